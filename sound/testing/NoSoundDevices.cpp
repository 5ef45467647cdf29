/*
 * Writes an empty ALSA configuration into the folder and points ALSA_CONFIG_PATH and PULSE_SERVER
 * there; this code creates no socket at that path.
 */
#include "NoSoundDevices.h"

#include <QFile>
#include <QTemporaryDir>

QString pointSoundNowhere(const QTemporaryDir &folder)
{
    // Returns empty before setting any variable.
    if (!folder.isValid())
        return {};
    QFile emptyAlsaConfig(folder.filePath(QStringLiteral("asound.conf")));
    if (!emptyAlsaConfig.open(QIODevice::WriteOnly))
        return {};
    emptyAlsaConfig.close();
    qputenv("ALSA_CONFIG_PATH", emptyAlsaConfig.fileName().toLocal8Bit());
    const QString socket = folder.filePath(QStringLiteral("pulse.sock"));
    qputenv("PULSE_SERVER", QByteArrayLiteral("unix:") + socket.toLocal8Bit());
    return socket;
}
