#pragma once

#include "statements/TrialBalanceQuery.h"

#include <QAbstractTableModel>

// The rows of one form of the trial balance for its grid: the six-column
// form (DetailGrid) or the two-column form (DetailGrid2), with the grid's
// captions. Amounts show "0.00;(0.00)"; an empty side stays empty.
class TrialBalanceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Form { Six, Two };

    explicit TrialBalanceModel(Form form, QObject* parent = nullptr);

    void setRows(const TrialBalanceQuery::TrialBalance& tb);
    // The six-column rows alone (the balance windows).
    void setSixRows(const QList<TrialBalanceQuery::SixColumnRow>& rows);
    // Under this role the amount columns of the six-column form give their
    // signed Amount: the opening and closing columns ODiff and CDiff, the
    // period columns their debits and credits (what totals are summed from).
    static constexpr int SignedRole = Qt::UserRole + 1;
    // The account code of a row, empty outside the rows.
    QString codeAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Column widths in twips, as the grids have them.
    QList<int> widthsTwips() const;

private:
    Form m_form;
    QList<TrialBalanceQuery::SixColumnRow> m_six;
    QList<TrialBalanceQuery::TwoColumnRow> m_two;
};
