#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The table's colours and the fonts of the windows, in one place.
namespace jadeleaf {

inline const QColor TableColour{0, 153, 0};
inline const QColor DeckColour{51, 102, 51};
inline const QColor ScoreBackground{0, 128, 0};

// The windows are laid out in pixels, so their fonts are sized in pixels too.
inline QFont pixelFont(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace jadeleaf
