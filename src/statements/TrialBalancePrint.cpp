#include "statements/TrialBalancePrint.h"

#include "data/Dates.h"
#include "data/Sql.h"

#include <QHash>

namespace TrialBalancePrint {

namespace {

using AccountBalancesQuery::AccountBalance;
using AccountBalancesQuery::Selection;
using AccountBalancesQuery::side;
using TrialBalanceQuery::SixColumnRow;
using TrialBalanceQuery::TwoColumnRow;

QVariant money(const Amount& a) { return QVariant::fromValue(a); }
QVariant money(const std::optional<Amount>& a) { return a ? QVariant::fromValue(*a) : QVariant(); }

// The lines up to the last day of a group of accounts.
struct Sums {
    Amount debit;
    Amount credit;
    bool hasAccount = false;

    void add(const AccountBalance& b)
    {
        debit += b.closingDebit;
        credit += b.closingCredit;
        hasAccount = true;
    }
    void into(ReportRow& row) const
    {
        const Amount diff = debit - credit;
        row.set(QStringLiteral("TDebits"), money(debit))
            .set(QStringLiteral("TCredits"), money(credit))
            .set(QStringLiteral("TDiff"), money(diff))
            .set(QStringLiteral("TBalance"), money(diff.abs()))
            .set(QStringLiteral("TStatus"), side(diff));
    }
};

ReportRow sixRow(const SixColumnRow& r)
{
    ReportRow row;
    row.set(QStringLiteral("AccCode"), r.AccCode)
        .set(QStringLiteral("AccName"), r.AccName)
        .set(QStringLiteral("ODiff"), money(r.ODiff))
        .set(QStringLiteral("OBalance"), money(r.OBalance))
        .set(QStringLiteral("OStatus"), r.OStatus)
        .set(QStringLiteral("Debits"), money(r.Debits))
        .set(QStringLiteral("Credits"), money(r.Credits))
        .set(QStringLiteral("CDiff"), money(r.CDiff))
        .set(QStringLiteral("CBalance"), money(r.CBalance))
        .set(QStringLiteral("CStatus"), r.CStatus);
    return row;
}

// Debits and Credits empty on the other side; Debits2 and Credits2 with 0
// there, for the footers' sums.
ReportRow twoRow(const TwoColumnRow& r)
{
    ReportRow row;
    row.set(QStringLiteral("AccCode"), r.AccCode)
        .set(QStringLiteral("AccName"), r.AccName)
        .set(QStringLiteral("Debit1"), money(r.Debit1))
        .set(QStringLiteral("Credit1"), money(r.Credit1))
        .set(QStringLiteral("Diff"), money(r.Diff))
        .set(QStringLiteral("Debits"), money(r.Debits))
        .set(QStringLiteral("Credits"), money(r.Credits))
        .set(QStringLiteral("Debits2"), money(r.Debits.value_or(Amount())))
        .set(QStringLiteral("Credits2"), money(r.Credits.value_or(Amount())));
    return row;
}

} // namespace

ReportData grouped(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to, const Selection& selection, Form form,
                   const std::optional<ClosingStockPosting::Pair>& closing)
{
    const bool subType = selection.kind == Selection::Kind::SubType;
    const QList<AccountBalance> balances = AccountBalancesQuery::read(db, fyid, from, to, subType ? selection : Selection::all(),
                                                                      AccountBalancesQuery::RowRule::Every, closing);

    // The sums of each type (by the accounts' type) and sub-type.
    QHash<qint64, Sums> typeSums;
    QHash<qint64, Sums> subTypeSums;
    for (const AccountBalance& b : balances) {
        typeSums[b.level1].add(b);
        subTypeSums[b.level2].add(b);
    }

    ReportData types;
    if (subType) {
        // The chosen sub-type's type, carrying that sub-type's sums alone.
        Sql q(db, QStringLiteral("SELECT l1.TypeID, l1.Type FROM AccLevel1 l1 INNER JOIN AccLevel2 l2 ON l1.TypeID = l2.TypeID "
                                 "WHERE l2.Level2ID = :id"));
        q.bind(QStringLiteral(":id"), selection.id).exec();
        const Sums sums = subTypeSums.value(selection.id);
        while (q.next()) {
            if (!sums.hasAccount) continue;
            ReportRow row;
            row.set(QStringLiteral("TypeID"), q.integer(QStringLiteral("TypeID"))).set(QStringLiteral("Type"), q.text(QStringLiteral("Type")));
            sums.into(row);
            types.append(row);
        }
    } else {
        Sql q(db, QStringLiteral("SELECT TypeID, Type FROM AccLevel1 ") +
                      (selection.kind == Selection::Kind::MainType ? QStringLiteral("WHERE TypeID = :id ") : QString()) +
                      QStringLiteral("ORDER BY TypeID"));
        if (selection.kind == Selection::Kind::MainType) q.bind(QStringLiteral(":id"), selection.id);
        q.exec();
        while (q.next()) {
            const qint64 id = q.integer(QStringLiteral("TypeID"));
            const Sums sums = typeSums.value(id);
            if (!sums.hasAccount) continue;
            ReportRow row;
            row.set(QStringLiteral("TypeID"), id).set(QStringLiteral("Type"), q.text(QStringLiteral("Type")));
            sums.into(row);
            types.append(row);
        }
    }

    ReportData subTypes;
    {
        Sql q(db, QStringLiteral("SELECT Level2ID, L2AccName, TypeID FROM AccLevel2 ") +
                      (subType ? QStringLiteral("WHERE Level2ID = :id ") : QString()) + QStringLiteral("ORDER BY Level2ID"));
        if (subType) q.bind(QStringLiteral(":id"), selection.id);
        q.exec();
        while (q.next()) {
            const qint64 id = q.integer(QStringLiteral("Level2ID"));
            const Sums sums = subTypeSums.value(id);
            if (!sums.hasAccount) continue;
            ReportRow row;
            row.set(QStringLiteral("Level2ID"), id)
                .set(QStringLiteral("L2AccName"), q.text(QStringLiteral("L2AccName")))
                .set(QStringLiteral("TypeID"), q.integer(QStringLiteral("TypeID")));
            sums.into(row);
            subTypes.append(row);
        }
    }

    // The accounts by the window's rules, each under its sub-type (an
    // account without one is not printed).
    const TrialBalanceQuery::TrialBalance tb = TrialBalanceQuery::fromBalances(balances);
    ReportData accounts;
    if (form == Form::Six) {
        for (const SixColumnRow& r : tb.six) {
            if (r.Level2ID > 0) accounts.append(sixRow(r).set(QStringLiteral("Level2ID"), r.Level2ID));
        }
    } else {
        for (const TwoColumnRow& r : tb.two) {
            accounts.append(twoRow(r).set(QStringLiteral("Level1ID"), r.Level1ID).set(QStringLiteral("Level2ID"), r.Level2ID));
        }
    }
    ReportRows::relate(subTypes, accounts, QStringLiteral("Level2ID"), QStringLiteral("Level2ID"));
    ReportRows::relate(types, subTypes, QStringLiteral("TypeID"), QStringLiteral("TypeID"));
    return types;
}

ReportData range(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to, qint64 fromCode, qint64 toCode, Form form,
                 const std::optional<ClosingStockPosting::Pair>& closing)
{
    const TrialBalanceQuery::TrialBalance tb = TrialBalanceQuery::read(db, fyid, from, to, Selection::range(fromCode, toCode), closing);
    ReportData rows;
    if (form == Form::Six) {
        for (const SixColumnRow& r : tb.six) rows.append(sixRow(r).set(QStringLiteral("Level1ID"), r.Level1ID));
    } else {
        for (const TwoColumnRow& r : tb.two) rows.append(twoRow(r));
    }
    return rows;
}

ExcelExport::Sheet sheet(const TrialBalanceQuery::TrialBalance& shown, Form form, const QDate& from, const QDate& to,
                         const ShownTotals& totals)
{
    ExcelExport::Sheet s;
    s.title = QStringLiteral("Trial Balance");
    const QString code = QStringLiteral("acccode");
    const QString name = QStringLiteral("accname");
    if (form == Form::Six) {
        s.periodLine = QStringLiteral("From ") + Dates::headingFormat(from) + QStringLiteral(" To ") + Dates::headingFormat(to);
        s.columns = {
            {10, QStringLiteral("Acc Code"), code},
            {40, QStringLiteral("Account Name"), name},
            {12, QStringLiteral("Opening Balance"), QStringLiteral("obalance")},
            {8, QStringLiteral("Status"), QStringLiteral("ostatus")},
            {12, QStringLiteral("Debit"), QStringLiteral("debits")},
            {12, QStringLiteral("Credit"), QStringLiteral("credits")},
            {12, QStringLiteral("Closing Balance"), QStringLiteral("cbalance")},
            {8, QStringLiteral("Status"), QStringLiteral("cstatus")},
        };
        for (const SixColumnRow& r : shown.six) s.rows.append(sixRow(r));
        s.totals = {
            {QStringLiteral("obalance"), totals.OpenBalance},
            {QStringLiteral("debits"), totals.TotalDr},
            {QStringLiteral("credits"), totals.TotalCr},
            {QStringLiteral("cbalance"), totals.CloseBalance},
        };
    } else {
        s.periodLine = QStringLiteral("As On ") + Dates::headingFormat(to);
        s.columns = {
            {10, QStringLiteral("Acc Code"), code},
            {40, QStringLiteral("Account Name"), name},
            {12, QStringLiteral("Debit"), QStringLiteral("debits")},
            {12, QStringLiteral("Credit"), QStringLiteral("credits")},
        };
        for (const TwoColumnRow& r : shown.two) s.rows.append(twoRow(r));
        s.totals = {
            {QStringLiteral("debits"), totals.TDr},
            {QStringLiteral("credits"), totals.TCr},
        };
    }
    return s;
}

} // namespace TrialBalancePrint
