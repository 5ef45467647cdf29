#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>

namespace {

constexpr qreal denseRatio = 2.0;

// "x.png" becomes "x@2x.png"; a name without a suffix, such as a resource
// alias, gets it at the end.
QString denseName(const QString &name)
{
    const auto dot = name.lastIndexOf(QLatin1Char('.'));
    const auto slash = name.lastIndexOf(QLatin1Char('/'));
    const auto suffixAt = dot > slash ? dot : name.size();
    return name.left(suffixAt) + QStringLiteral("@2x") + name.mid(suffixAt);
}

} // namespace

QPixmap loadPicture(const QString &name)
{
    if (qGuiApp->devicePixelRatio() > 1.0) {
        if (const QString dense = denseName(name); QFile::exists(dense)) {
            QPixmap picture(dense);
            picture.setDevicePixelRatio(denseRatio);
            return picture;
        }
    }
    return QPixmap(name);
}

QPixmap pictureFromResource(const char *name)
{
    return loadPicture(QString::fromUtf8(name));
}
