#include "FocusRing.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

// A dark line outside a light one shows on any background: wood, strings, grid, lit
// and unlit markers.
const QColor ringOuter(0, 0, 0);
const QColor ringInner(255, 200, 0);

} // namespace

FocusRing::FocusRing(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // What lies under it gets the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool FocusRing::ringShown() const
{
    return m_ringWanted && hasFocus();
}

void FocusRing::placeOver(const QRect &area)
{
    if (area != geometry())
        setGeometry(area);
}

void FocusRing::wantRing(bool wanted)
{
    if (m_ringWanted == wanted)
        return;
    m_ringWanted = wanted;
    update();
}

void FocusRing::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        m_ringWanted = false;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        m_ringWanted = true;
        break;
    default: // back from another window, a menu or a pop-up: as it was
        break;
    }
    focusArrived();
    update();
}

void FocusRing::focusOutEvent(QFocusEvent *)
{
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!ringShown())
        return;
    QPainter painter(this);
    painter.setPen(ringOuter);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(ringInner);
    for (int inset = 1; inset < ringWidth; ++inset)
        painter.drawRect(rect().adjusted(inset, inset, -1 - inset, -1 - inset));
}
