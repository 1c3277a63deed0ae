#include "pictures.h"

namespace jadeleaf::pictures {

namespace {

QPixmap blank(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    return QIcon(blank(32, 32));
}

QPixmap aboutPicture()
{
    return blank(116, 110);
}

QPixmap quickInfoTitle()
{
    return blank(328, 29);
}

QPixmap resultsPicture()
{
    return blank(116, 110);
}

QPixmap endDialogPicture()
{
    return blank(94, 149);
}

QPixmap informationGlyph()
{
    return blank(16, 16);
}

QPixmap supportGlyph()
{
    return blank(16, 16);
}

} // namespace jadeleaf::pictures
