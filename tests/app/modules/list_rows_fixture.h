// The rows of a module list taken in as the list takes them, and the texts of the rows shown.
#pragma once

#include "app/modules/list_rows.h"

#include "core/modules/column_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ListRowsFixture : public testing::Test {
protected:
    void TakeIn() {
        (void)rows.PrepareBatch();
        rows.AppendBatch();
        rows.MergeBatch();
    }

    std::vector<std::string> Shown(int column) const {
        std::vector<std::string> texts;
        for (const RowPosition position : rows.Shown()) {
            texts.push_back(ColumnText(column, rows.Record(position)));
        }
        return texts;
    }

    ListRows rows;
};
