/*
 * Builds the QActions behind the list's context menu and connects them to the window's handlers,
 * to the copying here or to SaveListAs. A key is heard through the widget its action was added to,
 * within the action's shortcut context. Save, Apply plan and Changes are added to the window as
 * well as to the list, and so appear in the context menus of both. The Copy and Save connections
 * hold references to the window, the list and the message boxes, which therefore have to live as
 * long as the actions can fire.
 */
#include "app/main/list_actions.h"

#include "app/main/list_save.h"
#include "app/modules/vorn_list_ctrl.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <string>

namespace {

// The selected rows as text on the clipboard.
void CopySelectedRows(const CVornListCtrl& list) {
    const std::string text = list.Selection().ClipboardText();
    // With nothing to copy the clipboard keeps what it held.
    if (!text.empty()) {
        QGuiApplication::clipboard()->setText(
            QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
    }
}

} // namespace

void AddListActions(QWidget& window, CVornListCtrl& list, QLineEdit& filterBox, QAction* about,
                    MessageBoxes& boxes, const ListActionHandlers& handlers) {
    auto* configureAction = new QAction("Configure...", &list);
    configureAction->setShortcut(Qt::Key_F2);
    // The action belongs to the list, yet this context lets F2 work wherever the focus is in the
    // window.
    configureAction->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(configureAction, &QAction::triggered, &window, handlers.configure);
    auto* assign = new QAction("Assign addresses...", &list);
    assign->setShortcut(Qt::CTRL | Qt::Key_I);
    assign->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(assign, &QAction::triggered, &window, handlers.assign);
    auto* copy = new QAction("Copy", &list);
    copy->setShortcut(QKeySequence::Copy);
    // Only in the list: in the filter box Ctrl+C copies its own text.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QAction::triggered, &window, [&list] { CopySelectedRows(list); });
    auto* save = new QAction("Save list as...", &window);
    save->setShortcut(QKeySequence::Save);
    QObject::connect(save, &QAction::triggered, &window,
                     [&window, &list, &boxes] { SaveListAs(window, list, boxes); });
    window.addAction(save);
    auto* applyPlan = new QAction("Apply plan...", &window);
    applyPlan->setShortcut(QKeySequence::Open);
    QObject::connect(applyPlan, &QAction::triggered, &window, handlers.applyPlan);
    window.addAction(applyPlan);
    auto* changes = new QAction("Changes...", &window);
    QObject::connect(changes, &QAction::triggered, &window, handlers.changes);
    window.addAction(changes);
    auto* separator = new QAction(&list);
    separator->setSeparator(true);
    // The menu shows the actions in this order, so the separator has to come right before about.
    list.addActions({configureAction, assign, copy, save, applyPlan, changes, separator, about});
    list.setContextMenuPolicy(Qt::ActionsContextMenu);

    // The filter box's own, so that the window's context menu does not list it.
    auto* findFilter = new QAction(&filterBox);
    findFilter->setShortcut(QKeySequence::Find);
    findFilter->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(findFilter, &QAction::triggered, &filterBox, [&filterBox] {
        filterBox.setFocus(Qt::ShortcutFocusReason);
        // Selecting the old text lets the next typed character replace it.
        filterBox.selectAll();
    });
    filterBox.addAction(findFilter);
}
