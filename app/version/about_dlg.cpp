#include "app/version/about_dlg.h"

#include "core/version/about_version_text.h"
#include "core/version/cvfx_version_info.h"
#include "core/version/cvfx_version_res.h"

#include "app/resources/control_ids.h"
#include "app/resources/dialog_templates.h"
#include "app/resources/string_table.h"
#include "app/resources/template_builder.h"

#include <QPushButton>
#include <QString>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    controls = BuildTemplate(*this, AboutBoxTemplate());
    if (auto* ok = controls.Find<QPushButton>(kOkId)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
}

// Windows initialises a dialog after its controls exist and before it first shows; every way of
// showing a QDialog (exec, open, show) passes through here.
void CAboutDlg::setVisible(bool visible) {
    if (visible && !initialised) {
        initialised = true;
        if (OnInitDialog()) {
            if (auto* ok = controls.Find<QPushButton>(kOkId)) {
                ok->setFocus();
            }
        }
    }
    QDialog::setVisible(visible);
}

void CAboutDlg::DoDataExchange() {
    iconStatic = controls.Find<QLabel>(kAboutIconId);
    if (auto* version = controls.Find<QLabel>(kAboutVersionId)) {
        version->setText(QString::fromStdString(versionText));
    }
}

bool CAboutDlg::OnInitDialog() {
    // The template's own text of the version control is never shown: the still empty member replaces it.
    DoDataExchange();
    CVFXVersionRes record;
    {
        // Everything up to the end of this scope runs under the reader's locale.
        CVFXVersionInfo reader(platform::kCodePageUnicode, platform::kLanguageEnglishUnitedStates);
        setWindowTitle(QString::fromStdString(LoadString(kAboutCaptionString).value_or(std::string())));
        if (reader.Read(record)) {
            versionText = AboutVersionText(record.productVersion);
        }
        DoDataExchange();
    }
    return true;
}
