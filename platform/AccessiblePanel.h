#pragma once

// What screen readers are shown of a panel: the controls a user reads or works,
// not the shapes and pictures drawn on it, which are decoration.

class QWidget;

// A shape, an overlay, or a label that shows a picture and no text.
bool isDecoration(const QWidget *control);

// Lets every panel show assistive tools its controls without the decoration. The
// accessibility objects are made only when such a tool asks for them.
void installAccessiblePanels();
