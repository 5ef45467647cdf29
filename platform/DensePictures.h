#pragma once

// While one lives, every picture label within a widget paints its 2x picture
// (see densePicture) in place of its own, at the same logical size, so that the
// widget painted into a 2x picture draws the 2x art rather than the screen's 1x
// art scaled up. The labels themselves do not change.

#include <QHash>
#include <QObject>
#include <QPixmap>

class QLabel;
class QWidget;

class DensePictures : public QObject
{
public:
    explicit DensePictures(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, QPixmap> m_dense; // by label
};
