#include "app/resources/template_builder.h"

#include "app/resources/app_icon.h"
#include "app/resources/dialog_font.h"
#include "app/resources/mnemonic_text.h"
#include "app/resources/pixel_rect_qt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <vector>

namespace {

// Windows draws an icon static at the icon's own size, whatever the template's extent.
constexpr int kIconSide = 32;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* CreateStandardWidget(const ControlTemplate& control, QWidget& parent) {
    const QString text = ToQString(control.text);
    switch (control.kind) {
    case ControlKind::PushButton:
        return new QPushButton(text, &parent);
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, &parent);
        button->setDefault(true);
        return button;
    }
    case ControlKind::StaticText: {
        // Without a buddy QLabel takes "&" literally, which is what a no-prefix static shows.
        const QString shown =
            HasStyle(control.style, ControlStyle::NoPrefix) ? text : ToQString(StripMnemonics(control.text));
        auto* label = new QLabel(shown, &parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::IconStatic: {
        auto* label = new QLabel(&parent);
        label->setPixmap(AppIcon().pixmap(kIconSide, kIconSide));
        return label;
    }
    case ControlKind::Edit:
        return new QLineEdit(&parent);
    case ControlKind::PasswordEdit: {
        auto* edit = new QLineEdit(&parent);
        edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, &parent);
    case ControlKind::RadioButton:
        return new QRadioButton(text, &parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text, &parent);
    case ControlKind::ListView:
    case ControlKind::IpAddress:
        break;
    }
    return nullptr;
}

QRect PlaceOf(const ControlTemplate& control, DialogBaseUnits base) {
    const PixelRect pixels = DialogUnitsToPixels(control.rect, base);
    if (control.kind == ControlKind::IconStatic) {
        return {pixels.x, pixels.y, kIconSide, kIconSide};
    }
    return ToQRect(pixels);
}

// The widgets that Tab visits for one control: the control itself; a compound control that hands its
// focus to one of its fields, which the tab order then moves as one block with its fields (left
// behind, its frame would stand in the chain apart from them and Tab would reach the fields through
// it out of order); or else the fields of a compound control, in their creation order.
void AppendTabStops(QWidget* widget, std::vector<QWidget*>& stops) {
    const QWidget* const proxy = widget->focusProxy();
    if ((widget->focusPolicy() & Qt::TabFocus) || (proxy != nullptr && widget->isAncestorOf(proxy))) {
        stops.push_back(widget);
        return;
    }
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (child->focusPolicy() & Qt::TabFocus) {
            stops.push_back(child);
        }
    }
}

} // namespace

TemplateControls BuildTemplate(QDialog& dialog, const DialogTemplate& dialogTemplate,
                               const ControlFactory& factory) {
    dialog.setFont(DialogFont(dialogTemplate));
    dialog.setWindowTitle(ToQString(dialogTemplate.caption));
    const DialogBaseUnits base = BaseUnitsOf(dialog.font());

    const PixelRect client = DialogUnitsToPixels(dialogTemplate.bounds, base);
    if (dialogTemplate.frame == DialogFrame::Fixed) {
        dialog.setFixedSize(client.width, client.height);
    } else {
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowMinMaxButtonsHint);
        dialog.resize(client.width, client.height);
    }

    TemplateControls controls;
    std::vector<QWidget*> tabStops;
    std::vector<QGroupBox*> groupBoxes;
    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        const bool custom = control.kind == ControlKind::ListView || control.kind == ControlKind::IpAddress;
        QWidget* widget =
            custom ? (factory ? factory(control, dialog) : nullptr) : CreateStandardWidget(control, dialog);
        if (control.kind != ControlKind::RadioButton && HasStyle(control.style, ControlStyle::Group)) {
            radioGroup = nullptr;
        }
        if (widget == nullptr) {
            continue;
        }
        if (widget->parentWidget() != &dialog) {
            widget->setParent(&dialog);
        }
        widget->setGeometry(PlaceOf(control, base));
        controls.Add(control.id, widget);
        AppendTabStops(widget, tabStops);

        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (radioGroup == nullptr || HasStyle(control.style, ControlStyle::Group)) {
                radioGroup = new QButtonGroup(&dialog);
                controls.AddRadioGroup(control.id, radioGroup);
            }
            radioGroup->addButton(radio, static_cast<int>(radioGroup->buttons().size()));
        }
        if (auto* groupBox = qobject_cast<QGroupBox*>(widget)) {
            groupBoxes.push_back(groupBox);
        }
    }

    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);
    }
    // The dialog opens with the focus on its first tab stop.
    if (!tabStops.empty()) {
        tabStops.front()->setFocus();
    }
    for (QGroupBox* groupBox : groupBoxes) {
        groupBox->lower();
    }
    return controls;
}
