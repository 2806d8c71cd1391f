#pragma once

#include "cashbank/OpenItems.h"
#include "core/documents/EditableLineModel.h"
#include "core/rows/RowValues.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One row of a voucher's allocation grid: an open invoice (or bill) of the
// party and how the amount set against it splits into money, withholding
// tax, advance adjusted and discount. A row without an invoice is a blank
// slot, never stored; a bill picked with an empty supplier's number is a
// row all the same (it carries the bill's date).
struct AllocationRow {
    qint64 serial = 0;       // the stored settlement row's Serial; 0 for a new row
    QString invoice;         // the invoice number (bills: the supplier's number)
    qint64 billDocNo = 0;    // bills: the bill's own number
    QDate date;
    std::optional<Amount> payment;    // money received (paid): computed
    std::optional<Amount> whTaxRate;  // percent
    std::optional<Amount> whTax;
    std::optional<Amount> advAdj;
    std::optional<Amount> discount;
    std::optional<Amount> totPayment; // total credited (debited) to the party
    qint64 partyCode = 0;
    // The invoice (bill) the row settles, by its identity: the document of
    // the open item it was filled from and that item's own row, kept
    // whatever number it takes later; 0 for none known.
    qint64 named = 0;
    qint64 item = 0;
    // A number typed that names more than one open item of the party: the
    // row keeps the number and chooses none of them until one is picked
    // (ItemChoice); a save refuses it.
    bool undecided = false;

    bool isBlank() const { return invoice.isEmpty() && !date.isValid(); }
};

// The settlement rows of a cash or bank voucher with the rules of their
// cells (no widgets): an invoice number typed is looked up in the party's
// open items and brings its date and balance (a number of several open
// items brings none: the row is undecided until one is picked); the rate
// computes the withholding tax; the money column follows from the total
// less the deductions. Configured by side: receipts settle customers'
// invoices (AgingDr), payments suppliers' bills (AgingCr).
class AllocationModel : public EditableLineModel {
    Q_OBJECT
public:
    enum Column {
        ColInvoice = 0,
        ColDate,
        ColPayment,
        ColRate,
        ColWHTax,
        ColAdvAdj,
        ColDiscount,
        ColTotal,
        ColParty,   // hidden
        ColBillNo,  // hidden, bills only
    };
    // Amounts above this are refused.
    static constexpr qint64 MaxValue = 99999999;

    struct Config {
        OpenItemTable side = OpenItemTable::Receivable;
        int rowSlots = 50;
        QString paymentCaption; // caption of the money column
    };

    explicit AllocationModel(Config config, QObject* parent = nullptr);

    const Config& config() const { return m_config; }
    bool payable() const { return m_config.side == OpenItemTable::Payable; }

    // The party's open items a typed invoice number is looked up in.
    void setOpenItems(const QList<OpenItem>& items) { m_open = items; }
    const QList<OpenItem>& openItems() const { return m_open; }

    // Blank slots only (a new voucher).
    void clear();
    // A stored voucher's settlement rows, in their order, padded.
    void setStored(const QList<RowValues>& rows);
    // One stored settlement row as an allocation row of a side.
    static AllocationRow storedRow(const RowValues& row, bool payable);
    const QList<AllocationRow>& rows() const { return m_rows; }
    // Fills a row from an open item: number, date, party (bills: own
    // number), money and total its balance, deductions 0; the rate stays.
    void fillFromOpenItem(int row, const OpenItem& item);
    // The open items the number typed into a row names (OpenItems::numbered).
    QList<OpenItem> numbered(const QString& typed) const;
    // Money received (paid) of the row: total less tax, advance and
    // discount (empty cells count 0).
    void RecalcAllocationRow(int row);

    struct Sums {
        Amount payment;
        Amount whTax;
        Amount advAdj;
        Amount discount;
        Amount totPayment;
    };
    Sums sums() const;

    // Withholding tax on a total at a rate: a whole amount, the exact
    // product's half going to the even neighbour.
    static Amount withholdingTax(Amount total, Amount rate);

    EditDecision beforeEdit(int row, int column) const override;
    QString refusal(int row, int column, const QString& text) const override;
    bool apply(int row, int column, const QString& text) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A number typed into the row names more than one open item: the row
    // keeps it undecided; the window lists the items to pick one.
    void severalItemsTyped(int row);

private:
    // Keeps the number typed in the row with nothing chosen for it.
    void leaveUndecided(int row, const QString& typed, qint64 party);
    static std::optional<Amount> amountOf(const QString& text);
    void removeLine(int row) override { m_rows.removeAt(row); }
    void padLines() override;
    void rowChanged(int row);

    Config m_config;
    QList<AllocationRow> m_rows;
    QList<OpenItem> m_open;
};
