#pragma once

// The list's context menu and the window's keys for what it offers: Configure... (F2), Assign
// addresses... (Ctrl+I), Copy (Ctrl+C, in the list only: the filter box copies its own text), Save list
// as... (Ctrl+S), Apply plan... (Ctrl+O), Changes..., then About below a line; and Ctrl+F, which puts
// the focus in the filter box. Copy and Save are done here; the rest is the window's (its handlers).
#include <functional>

class CVornListCtrl;
class MessageBoxes;
class QAction;
class QLineEdit;
class QWidget;

struct ListActionHandlers {
    std::function<void()> configure;
    std::function<void()> assign;
    std::function<void()> applyPlan;
    std::function<void()> changes;
};

// The actions are children of the window, the list and the filter box.
void AddListActions(QWidget& window, CVornListCtrl& list, QLineEdit& filterBox, QAction* about,
                    MessageBoxes& boxes, const ListActionHandlers& handlers);
