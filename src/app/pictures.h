#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// The program's own pictures, drawn in code so that every pixel is ours and reviewable.
// Each call draws its picture afresh; like any QPixmap this needs a QGuiApplication.
namespace jadeleaf::pictures {

// The window and task-bar icon, in several sizes.
QIcon programIcon();
// The program icon painted into the square (0, 0, size, size): the nearest design at or below
// that size (the smallest below it), scaled, so the sizes programIcon() holds come out
// unchanged. The installed icon files are drawn with it, on any paint device.
void paintProgramIcon(QPainter &painter, int size);
// The program icon as the about box shows it, 116 x 110.
QPixmap aboutPicture();
// The title picture of the quick-information window, 328 x 29.
QPixmap quickInfoTitle();
// The results dialog's picture, 116 x 110: a garden scene with a red bridge.
QPixmap resultsPicture();
// The end dialog's picture, 94 x 149: a cut-out figure on a transparent background.
QPixmap endDialogPicture();
// The 16 x 16 glyph of the information button: a blue letter i on a tile-shaped badge.
QPixmap informationGlyph();
// The 16 x 16 glyph of the support button: a red letter S on a white badge.
QPixmap supportGlyph();

} // namespace jadeleaf::pictures
