#include "production/ProductionPosting.h"

#include "core/documents/DocumentRows.h"
#include "core/documents/TradePosting.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/OutsourcingCharges.h"

namespace ProductionPosting {

namespace {

QList<RowValues> withQuantityIn(const QList<RowValues>& lines, const QString& column)
{
    QList<RowValues> out;
    for (const RowValues& l : lines) {
        if (!l.isNull(column)) out.append(l);
    }
    return out;
}

} // namespace

QList<RowValues> components(const QList<RowValues>& lines) { return withQuantityIn(lines, QStringLiteral("StockOut")); }
QList<RowValues> product(const QList<RowValues>& lines) { return withQuantityIn(lines, QStringLiteral("StockIn")); }

DocumentPosting post(const ProductionRun& run, const PostingContext& context)
{
    const Amount material = run.material;
    const Amount labour = run.labour;
    const Amount overhead = run.overhead;
    const Amount outsourcing = run.outsourcing;
    const Amount goods = run.goods;

    DocumentRows::Header h;
    h.tranType = TranProduction;
    h.docNo = run.docNo.trimmed().toLongLong();
    h.date = run.date;
    h.employee = run.employee;
    h.jobFrom = run.job;
    h.jobTo = run.job;
    h.remarks = run.remarks;
    h.locationFrom = run.location;
    h.locationTo = run.location;
    h.total = goods;
    h.cancelled = run.cancelled;
    h.invLedger = false;

    DocumentPosting p;
    p.header = DocumentRows::header(h, context);
    p.header.set(Columns::Production::InputAccount, run.inputAccount)
        .set(Columns::Production::OutputAccount, run.outputAccount)
        .set(Columns::Production::InputAccountName, run.inputName)
        .set(Columns::Production::OutputAccountName, run.outputName)
        .set(Columns::Production::Party, QString::number(run.party))
        .set(Columns::Production::PartyName, run.party != 0 ? run.partyName : QString())
        .set(Columns::Production::Material, material)
        .set(Columns::Production::Labour, labour)
        .set(Columns::Production::Overhead, overhead)
        .set(Columns::Production::Outsourcing, outsourcing);
    p.keptOnEdit = DocumentRows::keptOnEdit();
    p.lines = DocumentRows::stockLines(run.components, QStringLiteral("StockOut"), run.location, run.job)
              + DocumentRows::stockLines(run.product, QStringLiteral("StockIn"), run.location, run.job);

    // Each charge the cost of production counts is credited to its account,
    // a negative one (a bill of materials may carry it) debited with its
    // size, so that the run balances whatever the signs.
    const auto charge = [&](qint64 account, const QString& name, Amount amount) {
        if (amount.isZero()) return;
        if (amount.isNegative()) p.ledger.append({account, name, run.remarks, -amount, std::nullopt});
        else p.ledger.append({account, name, run.remarks, std::nullopt, amount});
    };
    p.ledger.append({run.outputAccount, run.outputName, run.remarks, goods, std::nullopt});
    p.ledger.append({run.inputAccount, run.inputName, run.remarks, std::nullopt, material});
    charge(AccLabourWages, QStringLiteral("Labour Wages"), labour);
    charge(AccFactoryOverhead, QStringLiteral("Factory Overhead"), overhead);
    charge(run.party, run.partyName, outsourcing);

    // The outsourcing charge is owed to the party as a bill is: its open
    // item, under the run's number and date, of what the party is credited
    // (a charge below zero, debited, stands below zero). A cancelled run
    // keeps none.
    if (!run.cancelled && run.party != 0 && !outsourcing.isZero()) {
        TradePosting::OpenItem a;
        a.tranType = TranProduction;
        a.docNo = h.docNo;
        a.docNo2 = h.docNo;
        a.vendorInvNo = OutsourcingCharges::vendorNumber(h.docNo);
        a.date = run.date;
        a.date2 = run.date;
        a.partyCode = run.party;
        a.trAmount = outsourcing;
        p.settlements = {TradePosting::openItem(a, context.fyid)};
    }
    return p;
}

} // namespace ProductionPosting
