/*
 * Derives the size-dependent measures of the table and the fixed places of the main window's small
 * controls. update takes each new client size and the two side-window settings; placeControls
 * depends only on two measured text sizes.
 */
#include "geometry.h"

namespace jadeleaf {

bool TableGeometry::update(QSize clientSize, int statusBarHeight, int sideWindowWidthSetting,
                           int sideWindowHeightSetting)
{
    // Compared before `client` is overwritten, so the result reports a change against the previous
    // layout.
    const bool changed = clientSize != client;
    client = clientSize;
    TableHeight = client.height() - statusBarHeight;
    SideWindowMaxWidth = client.width() - SideGap - TableWidth;
    // Example: a client of 800 x 600 with a 20-pixel status bar gives TableHeight 580, a maximum
    // width of 800 - 4 - 575 = 221 and a maximum height of 580 - 21 - 4 = 555.
    SideWindowMaxHeight = TableHeight - 21 - SideGap;
    // A setting of 0 means the maximum; any other value is taken as it stands.
    SideWindowWidth = sideWindowWidthSetting != 0 ? sideWindowWidthSetting : SideWindowMaxWidth;
    SideWindowHeight = sideWindowHeightSetting != 0 ? sideWindowHeightSetting : SideWindowMaxHeight;
    return changed;
}

ControlPlacement placeControls(int label1Height, int staticText1Width)
{
    ControlPlacement p;
    // Centres both panels and the 8-pixel gap between them across the deck width, from the same
    // left offset of 22 that buttonLeft uses.
    const int panel1Left = 22 + (DeckWidth - Panel1Width - Panel2Width - 8) / 2;
    p.Panel1 = {panel1Left, PanelTop, Panel1Width, PanelHeight};
    p.Label1 = {8, 6, Panel1Width - 16, label1Height};
    p.Panel2 = {panel1Left + Panel1Width + 8, PanelTop, Panel2Width, PanelHeight};
    p.StaticText1 = {6, 5, staticText1Width, 16};
    p.StaticText2 = {47, 5, 25, 16};
    const int buttonLeft = DeckWidth + 22 - ViewButtonSize.width() - DeckSideMargin;
    p.ViewBtn1 = {buttonLeft, DeckTopMargin + 21, ViewButtonSize.width(), ViewButtonSize.height()};
    // The second view button sits 24 pixels below the first, two more than a button's height.
    p.ViewBtn2 = {buttonLeft, p.ViewBtn1.top() + 24, ViewButtonSize.width(),
                  ViewButtonSize.height()};
    return p;
}

} // namespace jadeleaf
