#include "MirroredGroup.h"

#include "Pictures.h"

#include <QImage>
#include <QLabel>

MirroredGroup::MirroredGroup(int mirrorSum)
    : m_mirrorSum(mirrorSum)
{ }

void MirroredGroup::add(QWidget *control)
{
    m_members.push_back({ control, control->geometry() });
}

QRect MirroredGroup::mirrored(const QRect &designed) const
{
    return { m_mirrorSum - designed.left() - designed.width(), designed.top(), designed.width(),
        designed.height() };
}

void MirroredGroup::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    for (const Member &member : m_members)
        member.control->setGeometry(mirrored ? this->mirrored(member.designed) : member.designed);

    if (mirrored) {
        // The pictures are taken as they are now, whichever resolution was chosen for them.
        for (const Member &member : m_members) {
            auto *label = qobject_cast<QLabel *>(member.control);
            if (!label || label->pixmap().isNull())
                continue;
            m_pictures.push_back({ label, label->pixmap() });
            label->setPixmap(flippedAsShown(*label));
        }
    } else {
        for (const Picture &picture : m_pictures)
            picture.label->setPixmap(picture.designed);
        m_pictures.clear();
    }
}

namespace {

// The picture flipped as a label of that size shows it, at the given density.
QPixmap flipped(const QPixmap &picture, QSize labelSize, bool stretched, qreal ratio)
{
    if (!stretched) {
        QPixmap mirror = QPixmap::fromImage(picture.toImage().mirrored(true, false));
        mirror.setDevicePixelRatio(picture.devicePixelRatio());
        return mirror;
    }
    // Stretched first, as the label stretches it, then flipped: a picture
    // flipped before stretching by an odd number of pixels would come out a
    // pixel off in places. The label shows a picture of its own size as it is.
    QPixmap mirror = QPixmap::fromImage(
        picture.toImage()
            .scaled(labelSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .mirrored(true, false));
    mirror.setDevicePixelRatio(ratio);
    return mirror;
}

} // namespace

QPixmap flippedAsShown(const QLabel &label)
{
    const QPixmap picture = label.pixmap();
    const QSize size = label.size();
    const bool stretched = label.hasScaledContents();
    QPixmap mirror = flipped(picture, size, stretched, label.devicePixelRatioF());
    // A 2x picture of the mirrored view is flipped from the 2x picture.
    rememberMadeFrom(mirror, picture, [size, stretched](const QPixmap &dense) {
        return flipped(dense, size, stretched, dense.devicePixelRatio());
    });
    return mirror;
}
