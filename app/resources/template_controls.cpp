/*
 * Holds two maps from a control id to a pointer; a lookup that misses gives null and adds no
 * entry.
 */
#include "app/resources/template_controls.h"

#include "app/resources/control_template.h"

void TemplateControls::Add(int id, QWidget* widget) {
    if (id != kNoControlId) {
        // A repeated id replaces the earlier widget, so Find returns the last one added.
        widgets[id] = widget;
    }
}

void TemplateControls::AddRadioGroup(int firstId, QButtonGroup* group) {
    radioGroups[firstId] = group;
}

QWidget* TemplateControls::Find(int id) const {
    const auto found = widgets.find(id);
    return found == widgets.end() ? nullptr : found->second;
}

QButtonGroup* TemplateControls::RadioGroup(int firstId) const {
    const auto found = radioGroups.find(firstId);
    return found == radioGroups.end() ? nullptr : found->second;
}
