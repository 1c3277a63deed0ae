#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

// The main window's placement is its outer rectangle, frame included, as the settings keep it.
namespace jadeleaf {

// A stored placement is used only if the window would show on some screen at a usable size.
bool placementUsable(const QRect &outer, const QList<QRect> &screens);

// On the first start the whole window, frame and status bar included, lies inside the free
// area of the screen.
QRect insideArea(const QRect &outer, const QRect &area);

// Where the window's own area goes, inside a frame of the given margins, for `outer`.
QRect clientGeometry(const QRect &outer, const QMargins &frame);

} // namespace jadeleaf
