#pragma once

class QCoreApplication;

namespace xuanhao {

// Installs Qt's own Chinese translations, so that the standard dialogs (the
// file dialog, the overwrite question, the buttons of a box) speak Chinese,
// also under a C or English locale: the default locale becomes Chinese and
// the dialogs are Qt's own. Returns false when the translations are not
// installed on this machine.
bool LoadChineseDialogTexts(QCoreApplication& application);

}  // namespace xuanhao
