#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace xuanhao {

// What the window remembers across starts, in the program's settings: the
// folder last used for each kind of file, the files opened of late, the
// place of a window. The command line reads none of it.

// Where a file dialog for `kind` (方案, 历史, 检查, 保存) opens: the folder of
// the last file of that kind, else the home folder.
QString LastFolder(const QString& kind);
void RememberFolder(const QString& kind, const QString& filePath);

// The files of a kind opened of late, the latest first, those still there.
QStringList RecentFiles(const QString& kind);
// Puts a file first among the recent ones of its kind (and its folder as the last used).
void AddRecentFile(const QString& kind, const QString& filePath);

// A choice the player made in a menu (号码写两位), or `otherwise` before any.
bool RememberedChoice(const QString& name, bool otherwise);
void RememberChoice(const QString& name, bool on);

QByteArray SavedGeometry(const QString& window);
void SaveGeometry(const QString& window, const QByteArray& geometry);

}  // namespace xuanhao
