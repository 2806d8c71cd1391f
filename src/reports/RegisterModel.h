#pragma once

#include "common/controls/RowsTableModel.h"
#include "reports/RegisterQuery.h"

#include <functional>
#include <memory>

class DbError;

// The register's rows for its grid, read from an open cursor a batch at a
// time as the grid scrolls: number (sale: the document number; purchase:
// the vendor's invoice number), date, party, item code and name, signed
// quantity, unit, rate, and the signed gross amount, discount and net
// amount. Amount cells also give their Amount under Qt::EditRole.
class RegisterModel : public RowsTableModel<QList<RegisterQuery::Row>> {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 11;
    static constexpr int BatchSize = 256;

    explicit RegisterModel(const ReportSide& side, QObject* parent = nullptr);
    ~RegisterModel() override;

    // Replaces the rows with the cursor's first batch; the rest follows as
    // the grid asks for it.
    void setCursor(std::unique_ptr<RegisterQuery::Cursor> cursor);
    // Reads the cursor to its end (for the print and the spreadsheet).
    void fetchAll();
    const QList<RegisterQuery::Row>& rows() const { return content(); }
    // The totals of the whole register (not only of the rows read so far).
    RegisterQuery::Totals totals() const { return m_cursor ? m_cursor->totals() : RegisterQuery::Totals{}; }
    // A failure while reading further rows (the rows read so far stay).
    void setFailureHandler(std::function<void(const DbError&)> handler) { m_failure = std::move(handler); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void append(int count);

    ReportSide m_side;
    std::unique_ptr<RegisterQuery::Cursor> m_cursor;
    std::function<void(const DbError&)> m_failure;
};
