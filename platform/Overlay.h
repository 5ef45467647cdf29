#pragma once

// A see-through layer over other controls of its parent, for marks that may reach past
// the control they belong to. It paints only what a subclass paints, every mouse event
// goes through it to what lies under it, it never takes the focus, and screen readers
// leave it out as decoration: what it shows is told by the controls under it.

#include <QWidget>

class Overlay : public QWidget
{
    Q_OBJECT

public:
    explicit Overlay(QWidget *parent);
};
