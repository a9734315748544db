/*
 * Presents a held address assignment to a table view, one row per module. SetAssignment replaces
 * the held value and tells the view either that cells changed or that the table was reset,
 * depending on the row count. The view then asks data, which picks by role and takes its wording
 * from Text, so a cell and its tooltip cannot differ in how marks are written.
 */
#include "app/assign/assignment_preview_model.h"

#include "core/modules/cell_texts.h"
#include "core/modules/mac_text.h"

#include <array>

namespace {

// Indexed by Column, so the order has to follow that enum. A column added there without a heading
// here still compiles and leaves a null pointer.
constexpr std::array<const char*, CAssignmentPreviewModel::kColumnCount> kHeadings = {
    "MAC", "Current IP", "New IP", "New host name", "Marks"};

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CAssignmentPreviewModel::CAssignmentPreviewModel(QIcon markIcon, QObject* parent)
    : QAbstractTableModel(parent), markIcon(std::move(markIcon)) {}

void CAssignmentPreviewModel::SetAssignment(AddressAssignment next) {
    // The row count alone decides: three modules replaced by three others also take this path,
    // while going from none to three resets the table.
    if (next.modules.size() == assignment.modules.size()) {
        // The same modules with other values: the rows stay, and so do the view's selection and scroll.
        assignment = std::move(next);
        // With no rows the last row would be -1 and the index invalid, so there is nothing to
        // announce.
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
        }
        return;
    }
    beginResetModel();
    assignment = std::move(next);
    endResetModel();
}

// Cells have no children: a valid parent has no rows, as Qt expects of a table model.
int CAssignmentPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(assignment.modules.size());
}

int CAssignmentPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CAssignmentPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const AssignedModule& module = assignment.modules[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Text(module, index.column());
    case Qt::DecorationRole:
        if (index.column() == kNewIpColumn && !module.marks.empty()) {
            return markIcon;
        }
        return {};
    // The address cell shows the marks as its tooltip, which explains the icon. Without marks the
    // text is empty.
    case Qt::ToolTipRole:
        if (index.column() == kNewIpColumn || index.column() == kMarksColumn) {
            return Text(module, kMarksColumn);
        }
        return {};
    default:
        return {};
    }
}

QVariant CAssignmentPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) {
        return {};
    }
    return QString(kHeadings[static_cast<std::size_t>(section)]);
}

QString CAssignmentPreviewModel::Text(const AssignedModule& module, int column) const {
    switch (column) {
    case kMacColumn:
        return Latin1(FormatMacText(module.mac));
    case kCurrentIpColumn:
        // A missing current address is said in words, whereas a missing new one leaves its cell
        // empty.
        return module.currentIp ? Latin1(FormatDottedQuad(*module.currentIp))
                                : Latin1(std::string(kNotAvailableText));
    case kNewIpColumn:
        return module.newIp ? Latin1(FormatDottedQuad(*module.newIp)) : QString();
    case kNewHostNameColumn:
        return module.newHostName ? Latin1(*module.newHostName) : QString();
    case kMarksColumn: {
        QStringList marks;
        for (const std::string& mark : module.marks) {
            marks << Latin1(mark);
        }
        // Two marks "a" and "b" read "a; b".
        return marks.join("; ");
    }
    default:
        return {};
    }
}
