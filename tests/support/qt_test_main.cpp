// Test entry point for tests of Qt classes: one QApplication for the whole run, whose settings live in
// a directory of the run's own, so that no test reads or writes the user's settings.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv) {
    // Test discovery runs the executable at build time, outside the tests' environment: without a
    // display the QApplication would abort there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsHome;
    if (!settingsHome.isValid()) {
        std::cerr << "no temporary directory for the settings: " << settingsHome.errorString().toStdString()
                  << '\n';
        return 1;
    }
    // Also for the programs that a test starts.
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
