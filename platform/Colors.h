#pragma once

#include <QColor>

// The navy of the key's markers, the group captions and the neck's letters.
inline const QColor navy { 0, 0, 128 };
