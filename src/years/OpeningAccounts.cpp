#include "years/OpeningAccounts.h"

#include "core/documents/DocumentStore.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "years/OpeningHeader.h"

namespace OpeningAccounts {

namespace {

const QStringList GroupAmounts = {QStringLiteral("Debits"), QStringLiteral("Credits"), QStringLiteral("Drs"), QStringLiteral("Crs")};

// A group's net balance and its side: a zero balance reads "Debit".
void addBalance(ReportData& groups)
{
    for (ReportRow& g : groups) {
        const Amount diff = g.value(QStringLiteral("Drs")).value<Amount>() - g.value(QStringLiteral("Crs")).value<Amount>();
        g.set(QStringLiteral("Diff"), QVariant::fromValue(diff));
        g.set(QStringLiteral("Bal"), QVariant::fromValue(diff.abs()));
        g.set(QStringLiteral("Status"), diff < Amount() ? QStringLiteral("Credit") : QStringLiteral("Debit"));
    }
}

// The lines the print counts: accounts still in the chart, under a type
// and a sub-type still there.
const QString ChartJoins = QStringLiteral("JOIN AccLevel3 a3 ON a3.AccCode = s.AccCode "
                                          "JOIN AccLevel1 a1 ON a1.TypeID = a3.Level1ID "
                                          "JOIN AccLevel2 a2 ON a2.Level2ID = a3.Level2ID ");

ReportData groups(const QSqlDatabase& db, int fyid, const QString& keys)
{
    Sql q(db, QStringLiteral("SELECT %1, SUM(s.Debit) AS Debits, SUM(s.Credit) AS Credits, "
                             "COALESCE(SUM(s.Debit), 0) AS Drs, COALESCE(SUM(s.Credit), 0) AS Crs "
                             "FROM Transactions t JOIN SubTransactions s ON s.TranNo = t.TranNo ")
                  .arg(keys)
              + ChartJoins
              + QStringLiteral("WHERE t.TranType = :type AND t.FYID = :fy GROUP BY %1 ORDER BY %2")
                    .arg(keys, keys.section(u',', 0, 0)));
    q.bind(QStringLiteral(":type"), int(TranOpeningBalance)).bind(QStringLiteral(":fy"), fyid).exec();
    ReportData out = ReportRows::read(q, GroupAmounts, ReportRows::NullAmounts::Empty);
    addBalance(out);
    return out;
}

} // namespace

int accountCount(const QSqlDatabase& db)
{
    return Sql(db, QStringLiteral("SELECT COUNT(a3.AccCode) FROM AccLevel1 a1 JOIN AccLevel3 a3 ON a1.TypeID = a3.Level1ID"))
        .scalar()
        .toInt();
}

QList<RowValues> lines(const QSqlDatabase& db, qint64 tranNo)
{
    // Each line with the key of the account its code names as it is read:
    // the save refuses it when the code has come to name another account
    // since.
    Sql q(db, QStringLiteral("SELECT s.*, (SELECT a.AccKey FROM AccLevel3 a WHERE a.AccCode = s.AccCode) AS %1 "
                             "FROM SubTransactions s WHERE s.TranNo = :tran ORDER BY s.Serial")
                  .arg(MasterReferences::ownKeyColumn(MasterReferences::Master::Account)));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    QList<RowValues> out;
    while (q.next()) out.append(RowValues::fromRecord(q.query().record()));
    return out;
}

QList<RowValues> rows(const QList<PettyLine>& lines)
{
    // The grid's first amount column is the debit.
    QList<RowValues> out;
    for (const PettyLine& l : lines) {
        if (l.isBlank()) continue;
        RowValues r;
        if (l.serial > 0) r.set(QStringLiteral("Serial"), l.serial);
        r.set(QStringLiteral("AccCode"), l.accCode.toLongLong())
            .set(MasterReferences::ownKeyColumn(MasterReferences::Master::Account), l.accKey)
            .set(QStringLiteral("AccName"), l.accName)
            .set(QStringLiteral("Desc"), LineDescription);
        if (l.amount) r.set(QStringLiteral("Debit"), *l.amount);
        else r.setNull(QStringLiteral("Debit"));
        if (l.otherAmount) r.set(QStringLiteral("Credit"), *l.otherAmount);
        else r.setNull(QStringLiteral("Credit"));
        out.append(r);
    }
    return out;
}

QString closingStockBarred()
{
    return QStringLiteral("the closing inventory account %1 takes no opening balance: its balance comes from the stock. "
                          "Give the opening stock in Inventory Opening Balances.")
        .arg(qint64(AccClosingStock));
}

void save(const QSqlDatabase& db, int fyid, qint64 tranNo, const QList<PettyLine>& lines, const std::optional<QByteArray>& asRead)
{
    // The closing stock's figure is the stock's own: no line carries an
    // opening balance for it, however the line came into the grid.
    for (int row = 0; row < lines.size(); ++row) {
        if (!lines[row].isBlank() && lines[row].accCode.trimmed().toLongLong() == AccClosingStock)
            throw DbError(DbError::Kind::Refused, QStringLiteral("Line %1: %2 Nothing was saved.").arg(row + 1).arg(closingStockBarred()));
    }
    DocumentStore(db, OpeningHeader::kind(), fyid).saveLines(tranNo, LineScope::ledger(), rows(lines), asRead);
}

QByteArray stamp(const QSqlDatabase& db, qint64 tranNo) { return DocumentStore::linesStamp(db, tranNo, LineScope::ledger()); }

ReportData printData(const QSqlDatabase& db, int fyid, qint64 tranNo)
{
    ReportData types = groups(db, fyid, QStringLiteral("a3.Level1ID, a1.Type"));
    ReportData subTypes = groups(db, fyid, QStringLiteral("a3.Level2ID, a3.Level1ID, a2.L2AccName"));

    Sql q(db, QStringLiteral("SELECT a3.AccCode, a3.AccName, s.Debit, s.Credit, a3.Level2ID FROM SubTransactions s ") + ChartJoins
                  + QStringLiteral("WHERE s.TranNo = :tran ORDER BY a3.AccCode, s.Serial"));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    // An empty side prints blank.
    const ReportData accounts = ReportRows::read(q, {QStringLiteral("Debit"), QStringLiteral("Credit")}, ReportRows::NullAmounts::Empty);

    ReportRows::relate(subTypes, accounts, QStringLiteral("Level2ID"), QStringLiteral("Level2ID"));
    ReportRows::relate(types, subTypes, QStringLiteral("Level1ID"), QStringLiteral("Level1ID"));
    return types;
}

ReportLayout layout(const LoginContext& ctx)
{
    const QString amounts = QStringLiteral("#,##0.00;(#,##0.00)");
    const QColor grey(0xE0, 0xE0, 0xE0);
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("AccOB"), QStringLiteral("Accounts Opening Balances"),
                                             {PageOrientation::Portrait, 1000, 700, 700, 700, 10080, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1005);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 360).center().size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Accounts Opening Balances"), 0, 360, 10080, 300)
        .center().size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 660, 10080, 300).center().size(12).bold().italic();

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    // Account type: a shaded line with its net balance and side.
    ReportGroup& types = l.addGroup();
    ReportBand& th = types.header.set(QStringLiteral("Section6"), 700);
    th.shade(QStringLiteral("Shape1"), 0, 288, 10080, 330, grey);
    th.field(QStringLiteral("Level1ID"), QStringLiteral("level1id"), 40, 318, 870, 285).size(11.25).bold().italic();
    th.field(QStringLiteral("Type"), QStringLiteral("type"), 1008, 318, 6192, 285).size(11.25).bold().italic();
    th.field(QStringLiteral("Bal1"), QStringLiteral("bal"), 7200, 318, 2148, 285).right().size(11.25).bold().number(amounts);
    th.field(QStringLiteral("Status1"), QStringLiteral("status"), 9360, 318, 720, 285).center().size(11.25).bold();
    types.footer.set(QStringLiteral("Section7"), 0);

    // Sub-type: its net balance and side, then the column headings.
    ReportGroup& subTypes = l.addGroup();
    ReportBand& sh = subTypes.header.set(QStringLiteral("Section8"), 575);
    sh.field(QStringLiteral("Level2ID"), QStringLiteral("level2id"), 0, 0, 1005, 270).size(9.75).bold().italic();
    sh.field(QStringLiteral("L2AccName"), QStringLiteral("l2accname"), 1008, 0, 6765, 270).size(9.75).bold().italic();
    sh.field(QStringLiteral("Bal2"), QStringLiteral("bal"), 7776, 0, 1590, 270).right().size(9.75).bold().number(amounts);
    sh.field(QStringLiteral("Status2"), QStringLiteral("status"), 9360, 0, 720, 270).center().size(9.75).bold();
    sh.shade(QStringLiteral("Shape3"), 0, 288, 10080, 255, grey);
    sh.label(QStringLiteral("Label1"), QStringLiteral("Acc Code"), 0, 288, 1005, 255).size(8.25).italic();
    sh.label(QStringLiteral("Label2"), QStringLiteral("Account Name"), 1008, 288, 5000, 255).size(8.25).italic();
    sh.label(QStringLiteral("Lbl1"), QString(), 6912, 288, 1590, 255).right().size(8.25).italic();
    sh.label(QStringLiteral("Lbl2"), QString(), 8496, 288, 1590, 255).right().size(8.25).italic();
    subTypes.footer.set(QStringLiteral("Section9"), 0);

    // Line of the opening header.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("AccCode"), QStringLiteral("acccode"), 0, 0, 1005, 285);
    d.field(QStringLiteral("AccName"), QStringLiteral("accname"), 1008, 0, 5910, 285);
    d.field(QStringLiteral("Debit"), QStringLiteral("debit"), 6912, 0, 1590, 285).right().number(amounts);
    d.field(QStringLiteral("Credit"), QStringLiteral("credit"), 8496, 0, 1560, 285).right().number(amounts);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 384);
    pf.line(QStringLiteral("Line1"), 0, 30, 10080, 0);
    pf.label(QStringLiteral("Label5"), QStringLiteral("Date %d"), 0, 80, 3000, 285).size(8.25).italic();
    pf.label(QStringLiteral("Label6"), QStringLiteral("Page  %p  of  %P"), 4032, 80, 2010, 285).size(8.25).italic().center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6192, 80, 3885, 285).size(8.25).italic().right();

    // The grand totals of the printed lines.
    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 435);
    rf.shade(QStringLiteral("Shape2"), 0, 60, 10080, 330, grey);
    rf.label(QStringLiteral("TtlLbl"), QString(), 5472, 90, 1290, 285).right().bold().italic();
    rf.sum(QStringLiteral("DebitTotal"), QStringLiteral("debit"), 6912, 90, 1590, 285).right().bold().number(amounts);
    rf.sum(QStringLiteral("CreditTotal"), QStringLiteral("credit"), 8496, 90, 1575, 285).right().bold().number(amounts);

    // The texts the layout sets when it opens.
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("ReportDate")).text = QStringLiteral("As On ") + Dates::format(ctx.FYStart, QStringLiteral("MMM dd, yyyy"));
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl1")).text = QStringLiteral("Debit ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl2")).text = QStringLiteral("Credit ") + ctx.CurrencySymbol;
    // An account name too long for its column is shortened: the code beside it
    // names the account.
    l.item(QStringLiteral("AccName")).shortensBeside(QStringLiteral("AccCode"));
    return l;
}

} // namespace OpeningAccounts
