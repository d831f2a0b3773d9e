#pragma once

class QCoreApplication;

namespace xuanhao {

// Installs Qt's own Chinese translations, so that the standard dialogs (the
// file dialog, the overwrite question, the buttons of a box) speak Chinese.
// Returns false when they are not installed on this machine.
bool LoadChineseDialogTexts(QCoreApplication& application);

}  // namespace xuanhao
