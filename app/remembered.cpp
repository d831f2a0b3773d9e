/*
 * Stores small values in QSettings, under a key prefix for each purpose followed by the kind or
 * name. Each function opens its own QSettings, so nothing is kept between calls.
 */
#include "app/remembered.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace xuanhao {

namespace {

constexpr int kMostRecent = 8;

}  // namespace

QString LastFolder(const QString& kind) {
    const QString folder = QSettings().value(QStringLiteral("文件夹/") + kind).toString();
    // The home folder is used when no folder was saved or the saved one is no longer a directory.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberFolder(const QString& kind, const QString& filePath) {
    QSettings().setValue(QStringLiteral("文件夹/") + kind, QFileInfo(filePath).absolutePath());
}

QStringList RecentFiles(const QString& kind) {
    QStringList files = QSettings().value(QStringLiteral("最近/") + kind).toStringList();
    // Missing files are dropped from what is returned, not from the stored list.
    files.removeIf([](const QString& file) { return !QFileInfo(file).isFile(); });
    return files;
}

void AddRecentFile(const QString& kind, const QString& filePath) {
    // An absolute path makes the same file count once however it was reached. Duplicates are
    // removed and the list is cut to 8 entries, so a ninth file drops the oldest.
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList files = QSettings().value(QStringLiteral("最近/") + kind).toStringList();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMostRecent) files.removeLast();
    QSettings().setValue(QStringLiteral("最近/") + kind, files);
    RememberFolder(kind, path);
}

bool RememberedChoice(const QString& name, bool otherwise) {
    return QSettings().value(QStringLiteral("选择/") + name, otherwise).toBool();
}

void RememberChoice(const QString& name, bool on) { QSettings().setValue(QStringLiteral("选择/") + name, on); }

QByteArray SavedGeometry(const QString& window) {
    return QSettings().value(QStringLiteral("窗口/") + window).toByteArray();
}

void SaveGeometry(const QString& window, const QByteArray& geometry) {
    QSettings().setValue(QStringLiteral("窗口/") + window, geometry);
}

}  // namespace xuanhao
