#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <utility>
#include <vector>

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

QPixmap loadDense(const QString &dense)
{
    QPixmap picture(dense);
    picture.setDevicePixelRatio(denseRatio);
    return picture;
}

// Where a picture came from: its 2x resource, and the steps that made it from that picture.
struct Origin
{
    QString dense;
    std::vector<std::function<QPixmap(const QPixmap &)>> remakes;
};

// By QPixmap::cacheKey(), which copies of a picture share.
QHash<qint64, Origin> &origins()
{
    static QHash<qint64, Origin> known;
    return known;
}

} // namespace

QPixmap loadPicture(const QString &name)
{
    const QString dense = denseName(name);
    if (!QFile::exists(dense))
        return QPixmap(name);
    QPixmap picture = qGuiApp->devicePixelRatio() > 1.0 ? loadDense(dense) : QPixmap(name);
    origins().insert(picture.cacheKey(), Origin { dense, {} });
    return picture;
}

QPixmap pictureFromResource(const char *name)
{
    return loadPicture(QString::fromUtf8(name));
}

QPixmap densePicture(const QPixmap &picture)
{
    if (picture.devicePixelRatio() >= denseRatio)
        return picture;
    const auto found = origins().constFind(picture.cacheKey());
    if (found == origins().constEnd())
        return picture;
    QPixmap dense = loadDense(found->dense);
    for (const auto &remake : found->remakes)
        dense = remake(dense);
    return dense;
}

void rememberMadeFrom(
    const QPixmap &made, const QPixmap &source, std::function<QPixmap(const QPixmap &)> remake)
{
    const auto found = origins().constFind(source.cacheKey());
    if (found == origins().constEnd())
        return;
    Origin origin = *found;
    origin.remakes.push_back(std::move(remake));
    origins().insert(made.cacheKey(), std::move(origin));
}
