// GoogleTest main for tests that need the window layer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    // The window tests never need a display, also when CTest lists them at build time.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the window remembers goes to a folder of this run's own, never the player's.
    const QByteArray settings = QDir::tempPath().toLocal8Bit() + "/xuanhao-test-settings-" +
                                QByteArray::number(QCoreApplication::applicationPid());
    qputenv("XDG_CONFIG_HOME", settings);
    QDir(QString::fromLocal8Bit(settings)).removeRecursively();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("xuanhao"));
    QCoreApplication::setApplicationName(QStringLiteral("xuanhao-tests"));
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    QDir(QString::fromLocal8Bit(settings)).removeRecursively();
    return failed;
}
