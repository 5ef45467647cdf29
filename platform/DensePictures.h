#pragma once

// While one lives, every picture label within a widget shows its 2x picture
// (see densePicture), at the same logical size, so that the widget painted
// into a 2x picture draws the 2x art rather than the screen's 1x art scaled
// up. The labels get their own pictures back when it goes.

#include <QPixmap>
#include <QPointer>
#include <vector>

class QLabel;
class QWidget;

class DensePictures
{
public:
    explicit DensePictures(QWidget *root);
    ~DensePictures();
    DensePictures(const DensePictures &) = delete;
    DensePictures &operator=(const DensePictures &) = delete;

private:
    struct Shown
    {
        QPointer<QLabel> label;
        QPixmap picture;
        bool stretched;
    };
    std::vector<Shown> m_shown;
};
