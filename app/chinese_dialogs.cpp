#include "app/chinese_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace xuanhao {

bool LoadChineseDialogTexts(QCoreApplication& application) {
    // Whatever the system's locale (C, English): numbers, dates and sizes in
    // the dialogs as in Chinese, and Qt's own dialogs, which these texts
    // reach, never the desktop's, which follow the system's language.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* translator = new QTranslator(&application);
    if (!translator->load(chinese, QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace xuanhao
