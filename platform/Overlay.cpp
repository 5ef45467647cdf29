/*
 * A transparent layer that lets mouse events through and never takes focus.
 */
#include "Overlay.h"

Overlay::Overlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}
