/*
 * Implements MessageBoxPort with Qt message boxes. Every box has no parent, is modal for the whole
 * application, and runs through exec, so a call returns only after the box is closed.
 */
#include "app/qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace xuanhao {

namespace {

void ShowModal(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void QtMessageBoxes::ShowInformation(const std::string& caption, const std::string& text,
                                     int /*flags: the system passes 0, one OK button, no icon*/) {
    ShowModal(QMessageBox::NoIcon, caption, text);
}

void QtMessageBoxes::ShowFatalError(const std::string& text) {
    // A fatal error always has the same caption.
    ShowModal(QMessageBox::Critical, "xuanhao", text);
}

bool QtMessageBoxes::AskToGoOn(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::NoButton, nullptr);
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    // 否 is both the default and the escape button, so Enter and Escape answer no, and true comes
    // only from the 是 button.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace xuanhao
