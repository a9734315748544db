// The rows of the Changes window: the change log's records in the order given (newest first), of which
// those that the filter keeps (change_history.h) are shown, each as its five texts. A model over the
// records, as the list of modules is. GUI thread.
#pragma once

#include "core/changes/change_log_read.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

class ChangeTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetChanges(std::vector<LoggedChange> changes);
    void SetFilter(const std::string& filter);

    // The records shown, in their order.
    [[nodiscard]] std::vector<LoggedChange> ShownChanges() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    void Refilter();

    std::vector<LoggedChange> changes;
    std::string filter;
    std::vector<std::size_t> shown; // indices into changes
};
