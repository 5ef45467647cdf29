#pragma once

// What the tests of every folder read off markers: their look as the user
// sees it, and how often they are painted.

#include <QObject>
#include <QString>

class QEvent;
class TShape;

enum class Look
{
    Hidden,
    White,
    Navy,
    Black,
    Other
};

// Hidden: no fill, no outline. The others: solid fill and outline of that colour.
Look lookOf(const TShape &marker);
// "hidden", "white", "navy", "black", "other".
QString lookName(Look look);
// '.', 'W', 'N', 'B', '?': one character per marker, for rows of a diagram.
char lookLetter(Look look);

// Counts the paints a widget receives, once installed as its event filter.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
