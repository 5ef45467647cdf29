#pragma once

#include <QPixmap>
#include <QString>

// Pictures carried as resources come at 1x and, named with Qt's "@2x" suffix,
// at 2x. On a screen whose device pixel ratio is above 1 the 2x one is used,
// with device pixel ratio 2, so it shows at the same logical size, but sharp.
QPixmap loadPicture(const QString &name);

// The same for the designs, whose pixmaps are given by name (see <pixmapfunction>).
QPixmap pictureFromResource(const char *name);
