/*
 * Lets Return and keypad Enter click a window's focused button, as Space does. A filter on the
 * window catches key presses that reach it, and if an enabled button of that same window has
 * focus, it clicks that button and eats the key.
 */
#include "app/enter_clicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace xuanhao {

namespace {

// Hears the keys a focused button let pass up to its window.
class EnterClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter carries the keypad flag, so that flag is masked off; any other modifier,
        // such as Ctrl or Shift, lets the key pass.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (button == nullptr || !button->isEnabled() || button->window() != watched) return false;
        button->animateClick();
        return true;
    }
};

}  // namespace

void ClickFocusedButtonsOnEnter(QWidget& window) { window.installEventFilter(new EnterClicks(&window)); }

}  // namespace xuanhao
