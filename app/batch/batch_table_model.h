#pragma once

// The batch view's table as a model: one row per planned module, the cells of batch_cells.h served
// from the controller's run, a row told changed as the controller says. GUI thread.
#include <QAbstractTableModel>

class BatchController;

class BatchTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The controller outlives the model.
    explicit BatchTableModel(const BatchController& controller, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void OnRowChanged(std::size_t row);

    const BatchController& controller;
};
