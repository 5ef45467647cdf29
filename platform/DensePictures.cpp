#include "DensePictures.h"

#include "Pictures.h"

#include <QLabel>

DensePictures::DensePictures(QWidget *root)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QPixmap picture = label->pixmap();
        if (picture.isNull())
            continue;
        const QPixmap dense = densePicture(picture);
        if (dense.cacheKey() == picture.cacheKey())
            continue;
        m_shown.push_back({ label, picture, label->hasScaledContents() });
        if (!label->hasScaledContents()) {
            label->setPixmap(dense);
            continue;
        }
        // A label stretches its picture for its own screen's density: it gets
        // the picture stretched for density 2 instead, at its size.
        const qreal ratio = dense.devicePixelRatio();
        QPixmap stretched = QPixmap::fromImage(dense.toImage().scaled(
            label->contentsRect().size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        stretched.setDevicePixelRatio(ratio);
        label->setScaledContents(false);
        label->setPixmap(stretched);
    }
}

DensePictures::~DensePictures()
{
    for (const Shown &shown : m_shown)
        if (shown.label) {
            shown.label->setPixmap(shown.picture);
            shown.label->setScaledContents(shown.stretched);
        }
}
