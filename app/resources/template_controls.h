// The widgets that BuildTemplate made for one dialog, found by control id (ids other than
// kNoControlId), and the radio groups found by the id of their first button. The widgets and groups
// belong to the dialog; the pointers are valid while it lives.
#pragma once

#include <QButtonGroup>
#include <QWidget>

#include <map>

class TemplateControls {
public:
    void Add(int id, QWidget* widget);
    void AddRadioGroup(int firstId, QButtonGroup* group);

    // The widget of the control, or null when the template has none with that id.
    [[nodiscard]] QWidget* Find(int id) const;

    // The widget as the given class, or null when there is none or it is of another class.
    template <typename Widget> [[nodiscard]] Widget* Find(int id) const {
        return qobject_cast<Widget*>(Find(id));
    }

    // The group of radio buttons that starts with this control; a button's id in it is its radio index
    // (0 for the first), checkedId() is -1 while none is checked.
    [[nodiscard]] QButtonGroup* RadioGroup(int firstId) const;

private:
    std::map<int, QWidget*> widgets;
    std::map<int, QButtonGroup*> radioGroups;
};
