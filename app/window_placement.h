#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace xuanhao {

// Where a window of `size` opens beside its owner within the screen's room
// (over as little of the owner as the room allows).
QPoint PlaceBeside(const QRect& room, const QRect& owner, const QSize& size);

// Moves the window beside its owner (the middle of the screen without one).
void PlaceBesideOwner(QWidget& window);

// Shrinks and moves the window, frame and all, into its screen's room.
void KeepOnScreen(QWidget& window);

}  // namespace xuanhao
