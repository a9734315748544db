// "Changes": the change log's history (core/changes) as a window over the main one, newest first in a
// table of Time, Program, MAC, Changes and Outcome, with a filter box that keeps the rows one of whose
// texts contains it, and "Export..." that writes the rows shown in the log's own CSV form. A log not
// written yet shows an empty table and a line that says so; a log that cannot be read, or lines of it
// that cannot, are said on that line too. The log is read once, as the window opens. GUI thread.
#pragma once

#include "core/changes/change_log_path.h"

#include <QDialog>

class ChangeTableModel;
class QLabel;
class QLineEdit;
class QTableView;

class CChangesDlg final : public QDialog {
    Q_OBJECT

public:
    CChangesDlg(QWidget* owner, const ChangeLogLocation& location);

private:
    void OnExport();

    ChangeTableModel* model = nullptr; // child of this window
    QLineEdit* filterBox = nullptr;
    QLabel* noteLine = nullptr;
    QTableView* table = nullptr;
};
