#pragma once

class QWidget;

namespace xuanhao {

// Enter (the keypad's too) clicks the focused button of the window, as Space
// does: a button otherwise lets Enter pass unheard.
void ClickFocusedButtonsOnEnter(QWidget& window);

}  // namespace xuanhao
