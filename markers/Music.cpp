/*
 * Carries out the message records that show, hide and transpose the two marker kinds.
 * DefaultHandler reads Msg and changes only the marker's brush and pen styles, its fill, or its
 * stored note. The record itself is never written, so one record can be dispatched to many markers
 * in turn. Setting Note directly flushes pending repaints of the parent only when the value
 * actually changes.
 */
#include "Music.h"

#include "Repaint.h"

#include <QMouseEvent>

namespace {

// Steps one semitone at a time and wraps only on landing exactly on -1 or 12,
// so values outside 0..11 are carried along rather than corrected.
int transposed(int note, int steps)
{
    // With steps 0 the loop body never runs. Worked example: 0 down 13 reaches -1 on the first
    // step and becomes 11, and twelve more steps down land on 11 again.
    const int step = steps > 0 ? 1 : -1;
    for (int i = 0; i != steps; i += step) {
        note += step;
        if (note == -1)
            note = 11;
        if (note == 12)
            note = 0;
    }
    return note;
}

void makeHidden(TShape &marker)
{
    // Hiding changes only the styles, so the fill colour stays and a later show replaces it.
    marker.setBrushStyle(TShape::bsClear);
    marker.setPenStyle(TShape::psClear);
}

void makeShown(TShape &marker, const QColor &fill)
{
    marker.setBrushStyle(TShape::bsSolid);
    marker.setPenStyle(TShape::psSolid);
    marker.setBrushColor(fill);
}

void writeNote(QWidget &marker, int &stored, int note)
{
    // Returning early on an equal value leaves any repaint already pending untouched.
    if (stored == note)
        return;
    stored = note;
    processPendingRepaints(marker.parentWidget());
}

} // namespace

TMusic::TMusic(QWidget *parent)
    : TShape(parent)
{ }

void TMusic::setNote(int note)
{
    writeNote(*this, m_note, note);
}

void TMusic::DefaultHandler(TMessage &message)
{
    switch (message.Msg) {
    case msgShow:
        // Result 0 is the plain form: navy when LParam equals WParam. A positive Result with
        // LParam 1 is the key form, with key Result minus 12, so Result 15 marks Note 3. Any other
        // Result, such as a negative one, leaves the look as it was.
        if (message.Result == 0)
            makeShown(*this, message.LParam == message.WParam ? markerNavy : QColor(Qt::white));
        else if (message.Result > 0 && message.LParam == 1)
            makeShown(
                *this, message.Result - keyFormOffset == m_note ? markerNavy : QColor(Qt::white));
        break;
    case msgHide:
        makeHidden(*this);
        break;
    case msgTranspose:
        // WParam is taken as the signed step count; LParam and Result are not read here.
        m_note = transposed(m_note, message.WParam);
        break;
    default:
        break;
    }
}

void TMusic::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT OnDblClick(this);
}

TNote::TNote(QWidget *parent)
    : TShape(parent)
{ }

void TNote::setNote(int note)
{
    writeNote(*this, m_note, note);
}

void TNote::DefaultHandler(TMessage &message)
{
    switch (message.Msg) {
    case msgShow:
        // TNote takes only the plain form and fills black on a match, so the muted record (1, 1)
        // gives black and the open record (12, 1) white.
        if (message.Result == 0)
            makeShown(
                *this, message.LParam == message.WParam ? QColor(Qt::black) : QColor(Qt::white));
        break;
    case msgHide:
        makeHidden(*this);
        break;
    case msgTranspose:
        m_note = transposed(m_note, message.WParam);
        break;
    default:
        break;
    }
}
