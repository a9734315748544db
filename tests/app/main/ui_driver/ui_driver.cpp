// Plays the user inside a lanset process started by a test: loaded with LD_PRELOAD, it starts with the
// application and, on a short timer, reports every message box (caption and text, one line each on
// standard output) and presses its OK button, and reports the main window and ends it the way
// LANSET_TEST_DRIVER says:
//   select  the fake engine (libvorn.so beside the program) delivers one module, whose row is
//           selected before the Exit/OK button is pressed
//   ok      the Exit/OK button is pressed with nothing selected
//   close   the window gets a close request
// Only ever used with the fake engine libraries of the tests.
#include "tests/support/fake_engine/fake_engine_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

enum class Stage {
    WaitingForWindow,
    WaitingForRow,
    Done,
};

struct Driver {
    std::string plan;
    Stage stage = Stage::WaitingForWindow;
    std::unique_ptr<FakeEngine> engine;
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

void Report(const char* kind, const QString& first, const QString& second) {
    std::printf("%s\t%s\t%s\n", kind, first.toUtf8().constData(), second.toUtf8().constData());
    std::fflush(stdout);
}

QPushButton* ExitButton(QDialog& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() != "Scan") {
            return button;
        }
    }
    return nullptr;
}

void DeliverOneModule() {
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libvorn.so";
    Driver& driver = TheDriver();
    driver.engine = std::make_unique<FakeEngine>(beside);
    if (!driver.engine->IsOpen()) {
        Report("error", "no fake engine beside the program", QString::fromStdString(beside.string()));
        return;
    }
    VORN_ModuleScanResponseType record;
    std::memset(&record, 0xFF, sizeof record);
    record.ip = 0x0A010203; // 10.1.2.3
    record.ipValid = 1;
    const std::uint8_t mac[VORN_MAC_SIZE] = {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E};
    std::memcpy(record.mac, mac, sizeof mac);
    record.macValid = 1;
    driver.engine->QueueResponse(record);
    driver.engine->Notify(VORN_NOTIFY_RESPONSE);
}

void DriveMainWindow(QDialog& window, QTableView& list) {
    Driver& driver = TheDriver();
    QPushButton* exit = ExitButton(window);
    if (driver.stage == Stage::WaitingForWindow) {
        Report("window", window.windowTitle(), exit != nullptr ? exit->text() : QString());
        if (driver.plan == "select") {
            DeliverOneModule();
            driver.stage = Stage::WaitingForRow;
            return;
        }
    }
    if (driver.stage == Stage::WaitingForRow) {
        if (list.model()->rowCount() == 0) {
            return;
        }
        list.setCurrentIndex(list.model()->index(0, 0));
    }
    driver.stage = Stage::Done;
    if (driver.plan == "close") {
        window.close();
    } else if (exit != nullptr) {
        exit->click();
    }
}

void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Report("box", box->windowTitle(), box->text());
        box->button(QMessageBox::Ok)->click();
        return;
    }
    if (modal != nullptr || TheDriver().stage == Stage::Done) {
        return;
    }
    // The main window is a top-level window of its own, the one with the list.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QDialog*>(widget);
        if (window == nullptr || !window->isVisible()) {
            continue;
        }
        if (auto* list = window->findChild<QTableView*>()) {
            DriveMainWindow(*window, *list);
            return;
        }
    }
}

void StartDriver() {
    const char* plan = std::getenv("LANSET_TEST_DRIVER");
    TheDriver().plan = plan != nullptr ? plan : "";
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &Step);
    timer->start(5);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
