/*
 * Takes the program from the socket check to its exit status. A failed check or an unusable
 * command line ends it before the main window exists. Otherwise the window gets its options before
 * DoModal, which uses them while setting up, and the selection is read from it afterwards.
 */
#include "app/main/prober_app.h"

#include "app/main/command_line.h"
#include "app/main/exit_status.h"
#include "app/main/handoff.h"
#include "app/main/prober_dlg.h"

#include "app/resources/widget_message_boxes.h"

#include <QCoreApplication>

#include <ostream>

int CProberApp::InitInstance(std::span<const std::string> arguments) {
    if (!setup.probeSocketLayer()) {
        WidgetMessageBoxes(nullptr).Show(MessageIcon::Warning, kProgramCaption, "Socket init failed");
        return kExitFailure;
    }
    const CommandLineResult parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        *setup.errors << QCoreApplication::applicationName().toStdString() << ": " << parsed.error << '\n';
        return kExitUsage;
    }
    const CommandLine& commandLine = parsed.commandLine;

    CProberDlg mainWindow(setup.engineFile);
    mainWindow.SetExitCaption(commandLine.mode == ProgramMode::Picker ? "OK" : "Exit");
    mainWindow.SetProgramMode(commandLine.mode);
    if (commandLine.watchPeriod) {
        mainWindow.WatchFromStart(*commandLine.watchPeriod);
    }
    const ModalResult result = mainWindow.DoModal();
    // Closing a picker without choosing also gives Ok, with empty texts, so a handoff is attempted
    // then too.
    if (result == ModalResult::Ok && commandLine.mode == ProgramMode::Picker) {
        // Nothing is reported when the datagram cannot be sent: the caller simply hears nothing.
        SendHandoff(commandLine.handoffPort, HandoffText(mainWindow.SelectedIp(), mainWindow.SelectedMac()));
    }
    // Cancel comes back when the window could not be set up, because the engine failed to bind.
    return result == ModalResult::Ok ? kExitSuccess : kExitFailure;
}
