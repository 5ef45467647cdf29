/*
 * Paints the pictures of labels with denser versions from densePicture. The constructor scans the
 * root's label descendants once and watches only those whose picture densePicture actually
 * replaced. For each watched label, the paint event is taken over and the dense picture drawn
 * where the label would put its own.
 */
#include "DensePictures.h"

#include "Pictures.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

DensePictures::DensePictures(QWidget *root)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QPixmap picture = label->pixmap();
        if (picture.isNull())
            continue;
        const QPixmap dense = densePicture(picture);
        // An equal cache key means densePicture returned the picture unchanged, so there is
        // nothing to replace and no filter is installed.
        if (dense.cacheKey() == picture.cacheKey())
            continue;
        m_dense.insert(label, dense);
        label->installEventFilter(this);
    }
}

bool DensePictures::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto *label = qobject_cast<QLabel *>(watched);
    const auto dense = m_dense.constFind(watched);
    if (!label || dense == m_dense.constEnd())
        return false;
    // Where the label puts its picture: stretched over its contents, or aligned in them.
    const QRect contents = label->contentsRect();
    // Logical size: a 64 by 64 picture at device pixel ratio 2 takes 32 by 32, so its place
    // matches the original's.
    const QSize size = (dense->deviceIndependentSize()).toSize();
    const QRect place = label->hasScaledContents()
        ? contents
        : QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, contents);
    QPainter painter(label);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, *dense);
    // Consuming the event stops the label's own paint, so the original picture is not drawn
    // beneath the dense one.
    return true;
}
