#pragma once

#include <optional>

#include "core/documents/EditableLineModel.h"
#include "core/rows/RowValues.h"
#include "data/Dates.h"
#include "years/OpenItemSide.h"

#include <QDate>
#include <QSqlDatabase>

// One opening unpaid invoice or bill of a party as the grid holds it.
struct OpenItemLine {
    qint64 serial = 0; // the stored row's key; 0 for a new row
    QString number;    // the invoice number (bills: the supplier's number)
    QDate date;
    std::optional<Amount> amount;

    // A row is stored only with both its number and its date.
    bool isStored() const { return !number.isEmpty() && date.isValid(); }
};

// The opening unpaid invoices (or bills) of one party under the year's
// opening header: number, date and amount per row, padded with blank rows
// to 100, with the rules of their cells and the rows Save writes. No
// widgets.
class OpenItemModel : public EditableLineModel {
    Q_OBJECT
public:
    enum Column { ColNumber = 0, ColDate, ColAmount, ColumnCount };
    static constexpr int Slots = 100;
    // Numbers and amounts above this are refused; so are longer supplier numbers.
    static constexpr qint64 MaxValue = 99999999;
    static constexpr int MaxSupplierNumber = 250;

    explicit OpenItemModel(const OpenItemSide& side, QObject* parent = nullptr);

    // The party's stored rows in the order first stored, padded.
    void read(const QSqlDatabase& db, qint64 tranNo, qint64 party);
    void setStored(const QList<RowValues>& rows);
    const QList<OpenItemLine>& lines() const { return m_lines; }
    // The sum of the amounts.
    Amount total() const;
    // The rows Save writes: those with a number and a date.
    QList<RowValues> rows(int fyid) const;
    // Writes the party's rows under the header in one transaction: rows
    // without a number or a date are dropped, a stored one of them deleted.
    // Refused when another login changed the party's rows since read().
    // Throws DbError.
    void save(const QSqlDatabase& db, int fyid, qint64 tranNo, qint64 party) const;

    // A date typed into a row's date cell, read as every date box reads
    // one (TypedDate); a day or a day and month alone take the rest from
    // the row's date.
    TypedDate typedDate(int row, const QString& text) const;

    EditDecision beforeEdit(int row, int column) const override;
    QString refusal(int row, int column, const QString& text) const override;
    bool apply(int row, int column, const QString& text) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void linesChanged();

protected:
    void removeLine(int row) override;
    void padLines() override;

private:
    void pad();

    const OpenItemSide& m_side;
    // The stamp of the party's open items as read (DocumentStore::linesStamp).
    std::optional<QByteArray> m_read;
    QList<OpenItemLine> m_lines;
};
