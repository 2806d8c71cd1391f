#pragma once

#include "core/documents/EditableLineModel.h"
#include "core/rows/RowValues.h"
#include "data/MasterReferences.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ListCache;

// One line of a voucher's petty grid: an account, a description and an
// amount on one side. A line without an account is a blank slot, never
// stored.
struct PettyLine {
    QString accCode;
    QString accName;
    QString desc;
    std::optional<Amount> amount;
    // The amount on the other side, in a grid with a debit and a credit
    // column (a line holds at most one of the two).
    std::optional<Amount> otherAmount;
    // The Serial of the stored SubTransactions row the line was read from;
    // 0 for a line typed since.
    qint64 serial = 0;
    // The own key (AccLevel3.AccKey) of the account the line was filled
    // with, as it stood under accCode then (for a line read from its stored
    // document, the account its code named at the read, AccKey of the row):
    // the save refuses the line when the code no longer names that
    // account, and fails a line without one.
    qint64 accKey = 0;

    bool isBlank() const { return accCode.isEmpty(); }
};

// What differs between the petty grids of the voucher windows.
struct PettyLineConfig {
    // The SubTransactions column the amount stands in (Credit where money
    // comes in, Debit where it goes out); stored lines whose other column is
    // empty are the grid's lines.
    QString amountColumn = QStringLiteral("Credit");
    int lineSlots = 100;
    // A Debit and a Credit column (amountColumn first, then the other side)
    // instead of one amount: every stored line of the document is a line of
    // the grid.
    bool bothSides = false;
    // An emptied amount cell is taken and clears the amount (otherwise an
    // amount cell takes numbers only).
    bool emptyAmountClears = false;
    // Header captions by column, where the grid has its own.
    QStringList captions;
    // Accounts no line may name, each with why (the closing inventory in the
    // opening balances, whose figure comes from the stock).
    QHash<qint64, QString> barredAccounts;
};

// The lines of a petty grid (an account from the chart, a description, an
// amount) with the rules of their cells. No widgets.
class PettyLineModel : public EditableLineModel {
    Q_OBJECT
public:
    // ColOtherAmount exists only in a grid with both sides.
    enum Column { ColAccCode = 0, ColAccName, ColDesc, ColAmount, ColOtherAmount };
    static constexpr int MaxDescription = 250;
    static constexpr int MaxAmountText = 14;

    // accounts: the cached level-3 accounts a typed code is looked up in.
    PettyLineModel(PettyLineConfig config, const ListCache& accounts, QObject* parent = nullptr);

    const PettyLineConfig& config() const { return m_config; }
    // The side the amount does not stand in.
    QString otherColumn() const;

    // Blank slots only (a new voucher).
    void clear();
    // The stored SubTransactions rows of a voucher: those whose other column
    // is empty, in their order, padded with blank slots.
    void setStored(const QList<RowValues>& ledger);
    const QList<PettyLine>& lines() const { return m_lines; }
    // Fills a line's account (a choice from the account list), with the
    // account's own key; false, and nothing changed, for an account the grid
    // bars (barredRefusal says why).
    bool setAccount(int row, const QString& code, const QString& name, qint64 key);
    // Why a line may not name the account: the Account Code column's
    // refusal; empty when it may.
    QString barredRefusal(const QString& code) const;
    // Whether the text names an account of the chart, as the Account Code
    // column reads a code (one the grid bars too).
    bool namesAccount(const QString& text) const { return account(text) != nullptr; }
    // The accounts the lines were filled with, by line (from 1), for the
    // save to check (DocumentPosting::chosen); stored lines left as read
    // are not among them.
    QList<MasterReferences::Chosen> chosenAccounts() const;
    // Puts an amount on one side of a line (a grid with both sides) and
    // empties the other side.
    void setSideAmount(int row, bool debit, const Amount& amount);
    // The sum of the amounts (lines without one add nothing), and of the
    // other side's amounts.
    Amount total() const;
    Amount otherTotal() const;

    // An amount as the grid takes it: a plain decimal number (see
    // plainNumber) of at most 14 characters, kept to the cent.
    static std::optional<Amount> amountOf(const QString& text);

    EditDecision beforeEdit(int row, int column) const override;
    QString refusal(int row, int column, const QString& text) const override;
    bool apply(int row, int column, const QString& text) override;
    bool isBlankLine(int row) const override { return m_lines.at(row).isBlank(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const class QSqlRecord* account(const QString& text) const;
    // Why a cell takes no typing as the line stands (NotTypedRole).
    QString notTypedReason(int row, int column) const;
    // Why an amount cell refuses the text; empty when it takes it.
    QString amountRefusal(const QString& caption, const QString& text) const;
    // An amount other than 0 (one that makes the line a debit or a credit).
    static bool holdsAmount(const std::optional<Amount>& amount);
    void removeLine(int row) override { m_lines.removeAt(row); }
    void padLines() override;

    PettyLineConfig m_config;
    const ListCache& m_accounts;
    QList<PettyLine> m_lines;
};
