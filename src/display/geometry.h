#pragma once

#include "game/layout.h"

#include <QRect>
#include <QSize>

// The table's fixed measures, derived from the size of one tile image.
namespace jadeleaf {

inline constexpr int SideGap = 4;
inline constexpr int DeckHeight = 8 * TileStepY + 2 * DeckTopMargin + 4;          // 380
inline constexpr int PanelTop = 8 * TileStepY + 2 * DeckTopMargin + 46;           // 422
inline constexpr int TableWidth = 15 * TileStepX + 2 * DeckSideMargin + 48;       // 575
inline constexpr QRect DeckRect{DeckOriginX, DeckOriginY, DeckWidth, DeckHeight}; // client

// Design sizes of the main window's small controls.
inline constexpr int Panel1Width = 396;
inline constexpr int Panel2Width = 78;
inline constexpr int PanelHeight = 28;
inline constexpr QSize ViewButtonSize{24, 22};

// What follows the client size: the table height and the side window.
struct TableGeometry
{
    QSize client; // as last seen; (0, 0) before the first layout
    int TableHeight = 0;
    int SideWindowMaxWidth = 0; // may be zero or negative on a narrow window
    int SideWindowMaxHeight = 0;
    int SideWindowWidth = 0;
    int SideWindowHeight = 0;

    // Takes a new client size and the two side-window settings (0: the maximum).
    // Returns whether the client size differs from the last one seen.
    bool update(QSize clientSize, int statusBarHeight, int sideWindowWidthSetting,
                int sideWindowHeightSetting);

    QRect sideWindow() const { return {TableWidth, 21, SideWindowWidth, SideWindowHeight}; }
};

// Where the main window's controls go; the same for any client size.
struct ControlPlacement
{
    QRect Panel1;
    QRect Label1; // inside Panel1
    QRect Panel2;
    QRect StaticText1; // inside Panel2
    QRect StaticText2; // inside Panel2
    QRect ViewBtn1;
    QRect ViewBtn2;
};

ControlPlacement placeControls(int label1Height, int staticText1Width);

} // namespace jadeleaf
