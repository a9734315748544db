// A module list with the program's column layout, at a size that shows several rows.
#pragma once

#include "app/modules/vorn_list_ctrl.h"

#include "core/modules/column_table.h"

#include <QTest>

#include <gtest/gtest.h>

class ListCtrlFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(list.SetColumns(ModuleListColumnLayout()));
        list.resize(700, 300);
    }

    // Shown and laid out, for tests that click.
    void Show() {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    CVornListCtrl list;
};
