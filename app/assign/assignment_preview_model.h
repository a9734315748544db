// The preview of an address assignment as a table: per module its MAC, its current IP, its new IP and
// new host name, and the marks on the new address in words (with a warning icon on the address), in
// the order the modules get their addresses. Serves the texts of the assignment it holds. User-interface
// thread only.
#pragma once

#include "core/plan/address_assignment.h"

#include <QAbstractTableModel>
#include <QIcon>

class CAssignmentPreviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kMacColumn,
        kCurrentIpColumn,
        kNewIpColumn,
        kNewHostNameColumn,
        kMarksColumn,
        kColumnCount
    };

    explicit CAssignmentPreviewModel(QIcon markIcon, QObject* parent = nullptr);

    void SetAssignment(AddressAssignment next);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    [[nodiscard]] QString Text(const AssignedModule& module, int column) const;

    AddressAssignment assignment;
    QIcon markIcon;
};
