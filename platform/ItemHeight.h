#pragma once

class QComboBox;

// The height of a drop-down list's items in every window.
inline constexpr int listItemHeight = 13;

// Shows the items of a drop-down list's opened list at a fixed height.
void setItemHeight(QComboBox *list, int height);
