#pragma once

// The filter box's keys that lead into the module list: Down and Tab go into the list at its first shown
// row (with no row shown Tab goes on to the next control as usual), and Enter, while the filter shows
// one row only, selects that row and acts on it as Enter on a selected row does (the window's handler).
// Keys with modifiers, and all others, stay the filter box's own.
#include <QObject>

#include <functional>

class CVornListCtrl;
class QKeyEvent;
class QLineEdit;

class CFilterKeys : public QObject {
public:
    // Watches the filter box's keys, as its child.
    CFilterKeys(QLineEdit& filterBox, CVornListCtrl& list, std::function<void()> openSelectedRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was taken here.
    bool OnKey(const QKeyEvent& event);

    CVornListCtrl& list;
    std::function<void()> openSelectedRow;
};
