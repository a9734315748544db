// Test entry point for tests of Qt classes: one QApplication for the whole run, whose settings, change
// log and runtime files live in directories of the run's own: no test reads or writes the user's
// settings or change log, and none leaves behind the runtime directory that Qt otherwise makes in the
// temporary folder when the environment names none (runtime-<user>).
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
    QTemporaryDir stateHome;
    QTemporaryDir runtimeDirectory;
    for (const QTemporaryDir* directory : {&settingsHome, &stateHome, &runtimeDirectory}) {
        if (!directory->isValid()) {
            std::cerr << "no temporary directory: " << directory->errorString().toStdString() << '\n';
            return 1;
        }
    }
    // Also for the programs that a test starts.
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", stateHome.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeDirectory.path().toLocal8Bit());
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
