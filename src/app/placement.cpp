/*
 * Checks and adjusts the main window's outer rectangle: placementUsable decides whether a stored
 * one may be reused, insideArea moves and shrinks one into a free screen area, and clientGeometry
 * takes the frame margins off it.
 */
#include "placement.h"

#include <algorithm>

namespace jadeleaf {

bool placementUsable(const QRect &outer, const QList<QRect> &screens)
{
    constexpr int Largest = 16384;
    constexpr int Visible = 32; // pixels of the window that must lie on a screen each way
    if (outer.width() < 1 || outer.height() < 1 || outer.width() > Largest ||
        outer.height() > Largest)
        return false;
    // An empty screen list gives false, so a stored placement is refused when no screen is known.
    return std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) {
        const QRect overlap = screen.intersected(outer);
        return overlap.width() >= Visible && overlap.height() >= Visible;
    });
}

QRect insideArea(const QRect &outer, const QRect &area)
{
    if (area.isEmpty())
        return outer;
    const QSize size = outer.size().boundedTo(area.size());
    // The size is bounded to the area first, so the upper bound never falls below area.left(); for
    // an area 0 to 1023 and an outer left of 900 and width 300, left becomes 724.
    const int left = std::clamp(outer.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(outer.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QRect clientGeometry(const QRect &outer, const QMargins &frame)
{
    return outer.marginsRemoved(frame);
}

} // namespace jadeleaf
