#pragma once

// What the main window keeps between runs, in the user's settings of organisation "Tervo", application
// "Lanset": its size and the place of its frame, the list's column widths, which of the further columns
// are shown, and the sort order. A value missing or unreadable leaves the window's own. Where the
// window opens is window_placement.h's rule; the window says when; the list's columns are the list's.
// GUI thread.
class CVornListCtrl;
class QWidget;

// The settings kept applied to the list and the window, which is placed on the screens it has now.
void RestoreWindowSettings(QWidget& window, CVornListCtrl& list);
// The window's and the list's settings kept for the next run. The window has closed: a failure to
// write them is told on standard error.
void KeepWindowSettings(const QWidget& window, const CVornListCtrl& list);
