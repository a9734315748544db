/*
 * Sits as an event filter on the filter box and takes the key presses that lead into the list; a
 * false from OnKey lets the key go on to the box itself.
 */
#include "app/main/filter_keys.h"

#include "app/modules/vorn_list_ctrl.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

CFilterKeys::CFilterKeys(QLineEdit& filterBox, CVornListCtrl& list, std::function<void()> openSelectedRow)
    : QObject(&filterBox), list(list), openSelectedRow(std::move(openSelectedRow)) {
    filterBox.installEventFilter(this);
}

bool CFilterKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && OnKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool CFilterKeys::OnKey(const QKeyEvent& event) {
    // Enter on the keypad carries KeypadModifier; left in, it would count as a key with modifiers
    // and be passed on.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
        if (!list.SelectFirstRow()) {
            return false;
        }
        list.setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The filter has found the module; otherwise Enter acts as in the window.
        if (list.ShownRowCount() != 1 || !list.SelectFirstRow()) {
            return false;
        }
        // SelectFirstRow has succeeded by now, so the handler can act on the selection.
        openSelectedRow();
        return true;
    default:
        return false;
    }
}
