#include "frame/DashboardFigures.h"

#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"

const QString DashboardFigures::Nil = QStringLiteral("NIL");
const QString DashboardFigures::NotAvailable = QStringLiteral("N.A.");
const QString DashboardFigures::ItemsSuffix = QStringLiteral(" Items");

namespace {

Amount salesOfDay(const QSqlDatabase& db, int fyid, const QDate& day)
{
    Sql q(db, QStringLiteral("SELECT COALESCE(SUM(CASE WHEN TranType = :ret THEN -COALESCE(TrAmount,0) "
                             "ELSE COALESCE(TrAmount,0) END), 0) "
                             "FROM Transactions "
                             "WHERE TranType IN (:tax, :sale, :ret2) AND TranDate = :day AND Cancel = 0 AND FYID = :fyid"));
    q.bind(QStringLiteral(":ret"), int(TranSaleReturn))
        .bind(QStringLiteral(":tax"), int(TranSalesTaxInvoice))
        .bind(QStringLiteral(":sale"), int(TranSaleInvoice))
        .bind(QStringLiteral(":ret2"), int(TranSaleReturn))
        .bind(QStringLiteral(":day"), day)
        .bind(QStringLiteral(":fyid"), fyid);
    return Amount::fromVariant(q.scalar());
}

// Three sums of the expression over the lines, one per block (cash and
// banks, customers, vendors); tag keeps each use's placeholders apart.
QString blockSums(const QString& expr, const QString& tag)
{
    return QStringLiteral("SUM(CASE WHEN a.Level1ID IN (:cash%2, :banks%2) THEN %1 ELSE 0 END), "
                          "SUM(CASE WHEN a.Level1ID = :customers%2 THEN %1 ELSE 0 END), "
                          "SUM(CASE WHEN a.Level1ID = :suppliers%2 THEN %1 ELSE 0 END)")
        .arg(expr, tag);
}

// Lines of the blocks' accounts only.
const QString BlockAccounts = QStringLiteral("a.Level1ID IN (:cash, :banks, :customers, :suppliers)");

void bindBlockTypes(Sql& q, const QString& tag)
{
    q.bind(QStringLiteral(":cash") + tag, int(AccTypeCash))
        .bind(QStringLiteral(":banks") + tag, int(AccTypeBanks))
        .bind(QStringLiteral(":customers") + tag, int(AccTypeCustomers))
        .bind(QStringLiteral(":suppliers") + tag, int(AccTypeSuppliers));
}

// The cash, customer and vendor blocks. The balance at the end of the day
// covers every line of the year's documents dated up to the day (the year's
// opening balances included): the year's kept totals less the lines of the
// documents dated after the day, which are found by their date. The day's
// debits and credits come from the documents of the day alone, and the
// balance at the start of the day is the one at its end less the day's
// movement. Accounts without lines count 0.
void balancesOfDay(const QSqlDatabase& db, int fyid, const QDate& day, DashboardFigures& f)
{
    Sql year(db, QStringLiteral("SELECT %1 FROM AccountYearTotals y INNER JOIN AccLevel3 a ON a.AccCode = y.AccCode "
                                "WHERE y.FYID = :fyid AND %2")
                     .arg(blockSums(QStringLiteral("(y.Debit - y.Credit)"), QStringLiteral("A")), BlockAccounts));
    bindBlockTypes(year, QStringLiteral("A"));
    bindBlockTypes(year, QString());
    year.bind(QStringLiteral(":fyid"), fyid).exec();
    if (year.next()) {
        f.cash.closing = Amount::fromVariant(year.value(0));
        f.customers.closing = Amount::fromVariant(year.value(1));
        f.vendors.closing = Amount::fromVariant(year.value(2));
    }
    // The join order is fixed (documents by date first), so the lines of
    // the year's earlier documents are never read.
    Sql later(db, QStringLiteral("SELECT %1 FROM Transactions t "
                                 "CROSS JOIN SubTransactions s CROSS JOIN AccLevel3 a "
                                 "WHERE s.TranNo = t.TranNo AND a.AccCode = s.AccCode "
                                 "AND t.TranDate > :day AND +t.FYID = :fyid AND t.Cancel = 0 AND %2")
                      .arg(blockSums(QStringLiteral("(COALESCE(s.Debit,0) - COALESCE(s.Credit,0))"), QStringLiteral("L")),
                           BlockAccounts));
    bindBlockTypes(later, QStringLiteral("L"));
    bindBlockTypes(later, QString());
    later.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":day"), day).exec();
    if (later.next()) {
        f.cash.closing -= Amount::fromVariant(later.value(0));
        f.customers.closing -= Amount::fromVariant(later.value(1));
        f.vendors.closing -= Amount::fromVariant(later.value(2));
    }

    // The documents of the day are found by their date.
    Sql moves(db, QStringLiteral("SELECT %1 FROM Transactions t "
                                 "CROSS JOIN SubTransactions s CROSS JOIN AccLevel3 a "
                                 "WHERE s.TranNo = t.TranNo AND a.AccCode = s.AccCode "
                                 "AND t.TranDate = :day AND +t.FYID = :fyid AND t.Cancel = 0 AND %2")
                      .arg(blockSums(QStringLiteral("COALESCE(s.Debit,0)"), QStringLiteral("D")) + QStringLiteral(", ")
                               + blockSums(QStringLiteral("COALESCE(s.Credit,0)"), QStringLiteral("C")),
                           BlockAccounts));
    bindBlockTypes(moves, QStringLiteral("D"));
    bindBlockTypes(moves, QStringLiteral("C"));
    bindBlockTypes(moves, QString());
    moves.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":day"), day).exec();
    if (moves.next()) {
        f.cash.debits = Amount::fromVariant(moves.value(0));
        f.customers.debits = Amount::fromVariant(moves.value(1));
        f.vendors.debits = Amount::fromVariant(moves.value(2));
        f.cash.credits = Amount::fromVariant(moves.value(3));
        f.customers.credits = Amount::fromVariant(moves.value(4));
        f.vendors.credits = Amount::fromVariant(moves.value(5));
    }
    for (DashboardFigures::Balances* b : {&f.cash, &f.customers, &f.vendors})
        b->opening = b->closing - b->debits + b->credits;
}

// Items at or below their re-order level, among the active goods that have
// a stock line in the year: the year's kept stock of each item against its
// level (item codes are compared without regard to case).
int itemsAtOrBelowReorder(const QSqlDatabase& db, int fyid)
{
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel3 i INNER JOIN ItemYearStock y "
                             "ON y.ItemCode = i.ItemCode AND y.FYID = :fyid "
                             "WHERE y.Lines > 0 AND i.Status = 0 AND %1 "
                             "AND y.StockIn - y.StockOut <= COALESCE(i.ReorderLevel,0)")
                  .arg(DocumentRules::Filter::notService(QStringLiteral("i"))));
    q.bind(QStringLiteral(":fyid"), fyid);
    return q.scalar().toInt();
}

} // namespace

DashboardFigures DashboardFigures::compute(const QSqlDatabase& db, int fyid, const QDate& day)
{
    DashboardFigures f;
    f.sales = salesOfDay(db, fyid, day);
    balancesOfDay(db, fyid, day, f);
    f.belowReorder = itemsAtOrBelowReorder(db, fyid);
    return f;
}

QString DashboardFigures::amountText(Amount value, const QString& currencySymbol)
{
    if (value.isZero()) return Nil;
    return currencySymbol + u' ' + value.format(u"#,##0;(#,##0)");
}

QString DashboardFigures::countText(int count) { return QString::number(count) + ItemsSuffix; }

const QStringList& DashboardFigures::amountLabels()
{
    static const QStringList names = {
        QStringLiteral("SLbl"),  QStringLiteral("C1Lbl"), QStringLiteral("C2Lbl"), QStringLiteral("C3Lbl"),
        QStringLiteral("C4Lbl"), QStringLiteral("D1Lbl"), QStringLiteral("D2Lbl"), QStringLiteral("D3Lbl"),
        QStringLiteral("D4Lbl"), QStringLiteral("V1Lbl"), QStringLiteral("V2Lbl"), QStringLiteral("V3Lbl"),
        QStringLiteral("V4Lbl"),
    };
    return names;
}

QList<std::pair<QString, QString>> DashboardFigures::labelTexts(const Access& access, const QString& currencySymbol) const
{
    QList<std::pair<QString, QString>> texts;
    const auto put = [&](const QString& label, bool allowed, Amount shown) {
        texts.append({label, allowed ? amountText(shown, currencySymbol) : NotAvailable});
    };
    put(QStringLiteral("SLbl"), access.sales, sales);

    put(QStringLiteral("C1Lbl"), access.cash, cash.opening);
    put(QStringLiteral("C2Lbl"), access.cash, cash.debits);
    put(QStringLiteral("C3Lbl"), access.cash, -cash.credits);
    put(QStringLiteral("C4Lbl"), access.cash, cash.closing);

    put(QStringLiteral("D1Lbl"), access.customers, customers.opening);
    put(QStringLiteral("D2Lbl"), access.customers, customers.debits);
    put(QStringLiteral("D3Lbl"), access.customers, -customers.credits);
    put(QStringLiteral("D4Lbl"), access.customers, customers.closing);

    put(QStringLiteral("V1Lbl"), access.vendors, -vendors.opening);
    put(QStringLiteral("V2Lbl"), access.vendors, vendors.credits);
    put(QStringLiteral("V3Lbl"), access.vendors, -vendors.debits);
    put(QStringLiteral("V4Lbl"), access.vendors, -vendors.closing);

    texts.append({QStringLiteral("BelowLbl"), countText(belowReorder)});
    return texts;
}
