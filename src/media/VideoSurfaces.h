#pragma once

class QQuickItem;
class QQuickWindow;

namespace tarvex::VideoSurfaces {

// The items that show videos. Each binds the media framework to the window's graphics when it first enters the window,
// which holds the interface thread for tens of milliseconds. So they stay in their window for the rest of the run,
// hidden between videos, and a spare one is made while the application starts.

/// A surface in \a into, showing nothing, for one player to draw into.
QQuickItem* take(QQuickItem* into);

/// Hides the surface. Once \a player is gone, nothing draws into it any more and it is spare again.
void giveBack(QQuickItem* surface, QObject* player);

/// Makes a spare surface in \a window, unless it has one.
void prepare(QQuickWindow* window);

} // namespace tarvex::VideoSurfaces
