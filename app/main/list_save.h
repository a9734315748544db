#pragma once

// "Save list as...": a file dialog over the window, then every listed module with its warnings written
// whole as CSV or JSON by the file's extension (list_export.h), a name with neither taking the kind
// chosen in the dialog. A file that could not be written is told in a box. What the rows say is the
// list's. GUI thread.
class CVornListCtrl;
class MessageBoxes;
class QWidget;

void SaveListAs(QWidget& window, const CVornListCtrl& list, MessageBoxes& boxes);
