// CAboutDlg: the modal About box on dialog template 100, with the application icon, the product version
// of the program's own file, the copyright line and OK. It initialises itself when it is first shown,
// reading the version afresh each time a box is made. Construct, run and destroy it on the GUI thread.
#pragma once

#include "app/resources/template_controls.h"

#include <QDialog>
#include <QLabel>

#include <string>

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // Shown by the version control (kAboutVersionId); empty until the box has read the version.
    std::string versionText;

protected:
    // Binds iconStatic to the icon control and writes versionText into the version control.
    void DoDataExchange();
    // Caption from string 105 and the version line; true gives the focus to the default button.
    [[nodiscard]] bool OnInitDialog();

private:
    QLabel* iconStatic = nullptr;
    TemplateControls controls;
    bool initialised = false;
};
