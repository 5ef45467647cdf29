#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

// Pictures carried as resources come at 1x and, named with Qt's "@2x" suffix,
// at 2x. On a screen whose device pixel ratio is above 1 the 2x one is used,
// with device pixel ratio 2, so it shows at the same logical size, but sharp.
QPixmap loadPicture(const QString &name);

// The same for the designs, whose pixmaps are given by name (see <pixmapfunction>).
QPixmap pictureFromResource(const char *name);

// The picture as a screen of density 2 would show it, for drawing into a 2x
// picture on any screen: a picture loaded above comes from its 2x resource,
// one made from such a picture (see rememberMadeFrom) is made again from that.
// Any other picture, or one that is 2x already, comes back as it is.
QPixmap densePicture(const QPixmap &picture);

// Tells densePicture that made was made from source by remake, which takes
// source at any density and gives made at that density.
void rememberMadeFrom(
    const QPixmap &made, const QPixmap &source, std::function<QPixmap(const QPixmap &)> remake);
