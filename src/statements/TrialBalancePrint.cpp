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

QList<ReportColumn> columns(Form form)
{
    using Kind = ReportColumn::Kind;
    const QString grid = QStringLiteral("0.00;(0.00)");
    const QString printed = QStringLiteral("#,##0.00;(#,##0.00)");
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment centre = Qt::AlignHCenter;
    if (form == Form::Six) {
        return {
            {.caption = QStringLiteral("  Account Code"), .field = QStringLiteral("acccode"), .align = centre, .widthTwips = 1320,
             .print = {.item = QStringLiteral("Text15"), .left = 0, .width = 1005, .headingItem = QStringLiteral("Label3"),
                       .heading = QStringLiteral("Acc Code")},
             .sheet = {QStringLiteral("Acc Code"), 10}},
            {.caption = QStringLiteral("Account Name"), .field = QStringLiteral("accname"), .widthTwips = 4995,
             .print = {.item = QStringLiteral("Text1"), .left = 1008, .width = 2736, .headingItem = QStringLiteral("Label2"),
                       .heading = QStringLiteral("Account Name"), .headingWidth = 2580, .namedBy = QStringLiteral("acccode")},
             .sheet = {QStringLiteral("Account Name"), 40}},
            // The balances show without their sign; their totals sum the
            // signed differences.
            {.caption = QStringLiteral("   Opening Balance"), .field = QStringLiteral("obalance"), .kind = Kind::Amount, .format = grid,
             .align = right, .widthTwips = 1695, .sumField = QStringLiteral("ODiff"),
             .print = {.item = QStringLiteral("Text9"), .left = 3744, .width = 1152, .format = printed, .align = right,
                       .headingItem = QStringLiteral("Label1"), .heading = QStringLiteral("Opening Balance"), .headingWidth = 1725},
             .sheet = {QStringLiteral("Opening Balance"), 12}},
            {.caption = QStringLiteral(" Status"), .field = QStringLiteral("ostatus"), .align = centre, .widthTwips = 705,
             .print = {.item = QStringLiteral("Text10"), .left = 4896, .width = 720, .align = centre},
             .sheet = {QStringLiteral("Status"), 8}},
            {.caption = QStringLiteral("           Debit"), .field = QStringLiteral("debits"), .kind = Kind::Amount, .format = grid,
             .align = right, .widthTwips = 1605,
             .print = {.item = QStringLiteral("Text3"), .left = 5616, .width = 1296, .format = printed, .align = right,
                       .headingItem = QStringLiteral("Lbl1"), .heading = QStringLiteral("Debit"), .headingWidth = 1290},
             .sheet = {QStringLiteral("Debit"), 12}},
            {.caption = QStringLiteral("          Credit"), .field = QStringLiteral("credits"), .kind = Kind::Amount, .format = grid,
             .align = right, .widthTwips = 1605,
             .print = {.item = QStringLiteral("Text5"), .left = 6912, .width = 1296, .format = printed, .align = right,
                       .headingItem = QStringLiteral("Lbl2"), .heading = QStringLiteral("Credit"), .headingWidth = 1290},
             .sheet = {QStringLiteral("Credit"), 12}},
            {.caption = QStringLiteral("   Closing Balance"), .field = QStringLiteral("cbalance"), .kind = Kind::Amount, .format = grid,
             .align = right, .widthTwips = 1695, .sumField = QStringLiteral("CDiff"),
             .print = {.item = QStringLiteral("Text4"), .left = 8208, .width = 1152, .format = printed, .align = right,
                       .headingItem = QStringLiteral("Lbl3"), .heading = QStringLiteral("Closing Balance"), .headingWidth = 1725},
             .sheet = {QStringLiteral("Closing Balance"), 12}},
            {.caption = QStringLiteral(" Status"), .field = QStringLiteral("cstatus"), .align = centre, .widthTwips = 705,
             .print = {.item = QStringLiteral("Text6"), .left = 9360, .width = 720, .align = centre},
             .sheet = {QStringLiteral("Status"), 8}},
        };
    }
    // An account shows its net balance on its side only.
    return {
        {.caption = QStringLiteral("  Account Code"), .field = QStringLiteral("acccode"), .align = centre, .widthTwips = 1320,
         .print = {.item = QStringLiteral("Text15"), .left = 144, .width = 1005, .headingItem = QStringLiteral("Label3"),
                   .heading = QStringLiteral("Acc Code")},
         .sheet = {QStringLiteral("Acc Code"), 10}},
        {.caption = QStringLiteral("Account Name"), .field = QStringLiteral("accname"), .widthTwips = 9015,
         .print = {.item = QStringLiteral("Text1"), .left = 1152, .width = 5760, .headingItem = QStringLiteral("Label2"),
                   .heading = QStringLiteral("Account Name"), .headingWidth = 2580, .namedBy = QStringLiteral("acccode")},
         .sheet = {QStringLiteral("Account Name"), 40}},
        {.caption = QStringLiteral("               Debit"), .field = QStringLiteral("debits"), .kind = Kind::Amount, .format = grid,
         .align = right, .widthTwips = 1995, .blankWhenEmpty = true,
         .print = {.item = QStringLiteral("Text3"), .left = 7056, .width = 1440, .format = printed, .align = right,
                   .headingItem = QStringLiteral("Lbl1"), .heading = QStringLiteral("Debit")},
         .sheet = {QStringLiteral("Debit"), 12}},
        {.caption = QStringLiteral("              Credit"), .field = QStringLiteral("credits"), .kind = Kind::Amount, .format = grid,
         .align = right, .widthTwips = 1995, .blankWhenEmpty = true,
         .print = {.item = QStringLiteral("Text5"), .left = 8496, .width = 1455, .format = printed, .align = right,
                   .headingItem = QStringLiteral("Lbl2"), .heading = QStringLiteral("Credit"), .headingWidth = 1440},
         .sheet = {QStringLiteral("Credit"), 12}},
    };
}

ReportData rows(const TrialBalanceQuery::TrialBalance& shown, Form form)
{
    ReportData out;
    if (form == Form::Six) {
        for (const SixColumnRow& r : shown.six) out.append(sixRow(r));
    } else {
        for (const TwoColumnRow& r : shown.two) out.append(twoRow(r));
    }
    return out;
}

ExcelExport::Sheet sheet(const TrialBalanceQuery::TrialBalance& shown, Form form, const QDate& from, const QDate& to,
                         const ShownTotals& totals)
{
    return sheet(shown, form, from, to, totals, columns(form));
}

ExcelExport::Sheet sheet(const TrialBalanceQuery::TrialBalance& shown, Form form, const QDate& from, const QDate& to,
                         const ShownTotals& totals, const QList<ReportColumn>& columns)
{
    ExcelExport::Sheet s;
    s.title = QStringLiteral("Trial Balance");
    s.columns = ReportColumns::sheet(columns);
    s.rows = rows(shown, form);
    if (form == Form::Six) {
        s.periodLine = QStringLiteral("From ") + Dates::headingFormat(from) + QStringLiteral(" To ") + Dates::headingFormat(to);
        s.totals = {
            {QStringLiteral("obalance"), totals.OpenBalance},
            {QStringLiteral("debits"), totals.TotalDr},
            {QStringLiteral("credits"), totals.TotalCr},
            {QStringLiteral("cbalance"), totals.CloseBalance},
        };
    } else {
        s.periodLine = QStringLiteral("As On ") + Dates::headingFormat(to);
        s.totals = {
            {QStringLiteral("debits"), totals.TDr},
            {QStringLiteral("credits"), totals.TCr},
        };
    }
    return s;
}

} // namespace TrialBalancePrint
