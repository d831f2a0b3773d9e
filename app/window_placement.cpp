/*
 * Places and fits secondary windows within a screen's available geometry. PlaceBeside scores a
 * fixed list of candidate points by how much of the owner each would cover. PlaceBesideOwner
 * applies it to a window's frame, or centres the window when it has no parent. KeepOnScreen
 * shrinks a window and then moves it so that its frame lies inside its screen's room.
 */
#include "app/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace xuanhao {

QPoint PlaceBeside(const QRect& room, const QRect& owner, const QSize& size) {
    // Right of the main window, else left of it, else below or above it;
    // where it fits nowhere, within the screen where it hides the least of
    // the main window, so that the player can still reach it.
    constexpr int kGap = 8;
    // fitsX and fitsY are the largest left and top at which the window still ends inside room. In
    // a room spanning x 0..1919, a window 600 wide gives fitsX 1320. A window wider than room
    // falls back to room's left.
    const int fitsX = std::max(room.left(), room.right() + 1 - size.width());
    const int fitsY = std::max(room.top(), room.bottom() + 1 - size.height());
    const int besideY = owner.top();
    const int besideX = owner.left();
    const QPoint tries[] = {
        {owner.right() + 1 + kGap, besideY},
        {owner.left() - kGap - size.width(), besideY},
        {besideX, owner.bottom() + 1 + kGap},
        {besideX, owner.top() - kGap - size.height()},
        {fitsX, fitsY},
        {room.left(), fitsY},
        {fitsX, room.top()},
        {room.left(), room.top()},
    };
    QPoint best;
    qint64 leastHidden = -1;
    for (const QPoint& at : tries) {
        // Each try is clamped into room, so a try off the screen becomes the nearest point inside
        // it.
        const QPoint inside(std::clamp(at.x(), room.left(), fitsX),
                            std::clamp(at.y(), room.top(), fitsY));
        const QRect hidden = QRect(inside, size).intersected(owner);
        const qint64 area = hidden.isEmpty() ? 0 : qint64{hidden.width()} * hidden.height();
        // Only a strictly smaller overlap replaces the best, so among equal overlaps the earlier
        // try wins: right of the owner before left, then below, then above.
        if (leastHidden < 0 || area < leastHidden) {
            best = inside;
            leastHidden = area;
        }
    }
    return best;
}

void PlaceBesideOwner(QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    const QWidget* owner = window.parentWidget();
    // Without an owner, the window's own centre is put on the room's centre.
    window.move(owner == nullptr
                    ? room.center() - window.rect().center()
                    : PlaceBeside(room, owner->frameGeometry(), window.frameGeometry().size()));
}

void KeepOnScreen(QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    // frame is what the window system's frame adds around the client area. The client size is
    // capped so that client and frame together fit room.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(std::min(window.width(), room.width() - frame.width()),
                  std::min(window.height(), room.height() - frame.height()));
    const QSize outer = window.size() + frame;
    window.move(
        std::clamp(window.frameGeometry().x(), room.left(), room.right() + 1 - outer.width()),
        std::clamp(window.frameGeometry().y(), room.top(), room.bottom() + 1 - outer.height()));
}

}  // namespace xuanhao
