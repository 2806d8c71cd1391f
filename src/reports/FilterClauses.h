#pragma once

#include "data/Columns.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Sql;

// The sides of the trade reports: sale (invoices and returns, customers)
// and purchase (bills and returns, vendors).
struct ReportSide {
    enum class Kind { Sale, Purchase };
    Kind kind = Kind::Sale;
    int documentType = 32; // invoice or bill
    int returnType = 35;   // its return
    qint64 partyType = 120;
    // The open items of the side's invoices (bills): their table and the
    // column that names an invoice beside its date and party (the bill's
    // supplier invoice number, a text).
    QString openItemTable = QStringLiteral("AgingDr");
    QString openItemKey = QStringLiteral("DocNo");
    // The money vouchers of the side: bank, then cash (receipts or
    // payments).
    QList<int> voucherTypes = {38, 39};
    // The orders of the side, the expression that names an order (the
    // customer's reference, or a purchase order's own number as text), the
    // documents that carry an order out, the column where they keep its
    // name, and the stock column of both.
    int orderType = 93;
    QString orderKey = QStringLiteral("t.%1").arg(::Columns::Order::Reference);
    QList<int> supplyTypes = {30, 31, 32, 94};
    QString supplyKey = ::Columns::Order::Reference;
    QString quantityColumn = QStringLiteral("StockOut");

    static ReportSide sale() { return {}; }
    static ReportSide purchase()
    {
        ReportSide s;
        s.kind = Kind::Purchase;
        s.documentType = 22;
        s.returnType = 25;
        s.partyType = 210;
        s.openItemTable = QStringLiteral("AgingCr");
        s.openItemKey = QStringLiteral("VendorInvNo");
        s.voucherTypes = {28, 29};
        s.orderType = 92;
        s.orderKey = QStringLiteral("CAST(t.DocNo AS TEXT)");
        s.supplyTypes = {20, 21, 22};
        s.supplyKey = ::Columns::Purchase::Source;
        s.quantityColumn = QStringLiteral("StockIn");
        return s;
    }
    bool isSale() const { return kind == Kind::Sale; }
    // The types of the open-item rows that stand for an invoice (bill)
    // itself, as every reader of open items takes them
    // (NamedDocuments::invoiceSide): brought forward, sales-tax and ordinary
    // invoices; on the purchase side also a production run's outsourcing
    // charge, owed to its party as a bill is.
    QList<int> invoiceTypes() const;
};

// What the ticked filter boxes of a report window hold: a value for each
// ticked box with a valid choice, none for the others.
struct FilterValues {
    std::optional<QString> category;    // box 8: the item's category code (items windows)
    std::optional<QString> subCategory; // box 9: the item's sub-category code
    std::optional<qint64> partyType;  // box 2: a sub-type (Level2ID) of the side's party type
    std::optional<qint64> party;      // box 0: the party's account code
    std::optional<qint64> region1;    // box 6
    std::optional<qint64> region2;    // box 7
    std::optional<qint64> sector;     // box 4
    std::optional<QString> department; // box 5
    std::optional<qint64> employee;   // box 1
    std::optional<std::pair<QDate, QDate>> period; // box 3, both days included
};

// The conditions the ticked boxes add to a report's query, in the reports'
// order (item category and sub-category on the item StockLevel3 i, where the
// query joins it; then sale: party type, party, regions, sector, department, employee,
// period; purchase: party type, party, employee, period), each with bound
// values. The sale side tests the customer's account (AccLevel3 a, joined
// on PartyCode2) and the document's employee (Employees e); the purchase
// side tests the vendor's type as the code range of its five-digit
// sub-type, without joining the account. The header is Transactions t.
class FilterClauses {
public:
    // The columns the clauses test, where a query reads another table than
    // the document header (an open-item table's party and date).
    struct Columns {
        QString party = QStringLiteral("t.%1").arg(::Columns::Trade::Party);
        QString employee = QStringLiteral("t.%1").arg(::Columns::Employee);
        QString date = QStringLiteral("t.TranDate");
        // The party type as the code range of its five-digit sub-type
        // (otherwise the sale side tests the joined account's Level2ID).
        bool typeAsCodeRange = false;
    };

    FilterClauses(const ReportSide& side, const FilterValues& values);
    FilterClauses(const ReportSide& side, const FilterValues& values, const Columns& columns);

    // " AND ..." for every ticked box (empty when none).
    const QString& text() const { return m_text; }
    void bind(Sql& q) const;

private:
    void add(const QString& clause, const QString& placeholder, const QVariant& value);

    QString m_text;
    QList<std::pair<QString, QVariant>> m_values;
};

// The year's invoices (bills) and returns of a side that are not cancelled
// and pass the filter boxes, as the trade reports read them (Transactions
// t): the sale side joins the customer's account (a document counts only
// when the account exists) and the document's employee, which the clauses
// test; the purchase side reads the documents alone. The document types are
// the side's own constants, not input.
class TradeDocuments {
public:
    TradeDocuments(const ReportSide& side, const FilterValues& filters);

    // " FROM Transactions t", the joins and the conditions.
    QString from() const { return QStringLiteral(" FROM Transactions t") + joins() + where(); }
    // The account and employee joins (none on the purchase side), for a
    // query that joins more tables around them.
    QString joins() const;
    // " WHERE": the side's two types, not cancelled, in the year :fyid, and
    // the clauses of the ticked boxes.
    QString where() const;
    // Binds the year and the values of the clauses.
    void bind(Sql& q, int fyid) const;

private:
    ReportSide m_side;
    FilterClauses m_clauses;
};
