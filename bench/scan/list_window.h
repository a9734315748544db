// The main window's notification path, as the program builds it, around the real module list: the
// engine's notification function posts one event per code to the window and returns; the window thread
// takes one record per code-1 event with VORN_GetResponse and hands it to CVornListCtrl::AddModule. It
// notes when the list first holds the rows it was told to expect. The notification function finds the
// window through a process-wide pointer: one window per process.
#pragma once

#include "burst_clock.h"
#include "vorn_library.h"
#include "vorn_list_ctrl.h"

#include <QWidget>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class ListWindow : public QWidget {
    Q_OBJECT

public:
    explicit ListWindow(const lab::VornLibrary& engine);
    ~ListWindow() override;

    // The engine's notification function; posts to the window, if one exists.
    static void PostNotification(std::int32_t code);

    [[nodiscard]] CVornListCtrl& List() { return *list; }

    // Forgets the last burst; full runs once the list holds rows rows.
    void Expect(int rows, std::function<void()> full);
    [[nodiscard]] std::optional<BurstClock::time_point> FullAt() const { return fullAt; }

    // What the notification function saw since the last Expect.
    [[nodiscard]] static std::size_t Notified();
    [[nodiscard]] static std::optional<BurstClock::time_point> LastNotified();
    // Code-1 events for which VORN_GetResponse returned 0.
    [[nodiscard]] std::size_t Missed() const { return missed; }
    // Time spent in VORN_GetResponse and in AddModule since the last Expect.
    [[nodiscard]] BurstClock::duration InGetResponse() const { return inGetResponse; }
    [[nodiscard]] BurstClock::duration InAddModule() const { return inAddModule; }

protected:
    bool event(QEvent* event) override;

private:
    const lab::VornLibrary& engine;
    CVornListCtrl* list;
    int expectedRows = 0;
    std::function<void()> onFull;
    std::optional<BurstClock::time_point> fullAt;
    std::size_t missed = 0;
    BurstClock::duration inGetResponse{};
    BurstClock::duration inAddModule{};
};
