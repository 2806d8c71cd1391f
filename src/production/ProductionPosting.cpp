#include "production/ProductionPosting.h"

#include "common/documents/DocumentRows.h"
#include "data/Codes.h"

namespace ProductionPosting {

namespace {

// A box's amount as written: its numeric reading ("(12.00)" is -12).
Amount value(const QString& text) { return Amount::parse(text).value_or(Amount()); }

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
    const Amount material = value(run.material);
    const Amount labour = value(run.labour);
    const Amount overhead = value(run.overhead);
    const Amount outsourcing = value(run.outsourcing);
    const Amount goods = value(run.goods);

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
    p.header.set(QStringLiteral("PartyCode"), run.inputAccount)
        .set(QStringLiteral("PartyCode2"), run.outputAccount)
        .set(QStringLiteral("Text1"), run.inputName)
        .set(QStringLiteral("Text2"), run.outputName)
        .set(QStringLiteral("Text3"), QString::number(run.party))
        .set(QStringLiteral("Text4"), run.party != 0 ? run.partyName : QString())
        .set(QStringLiteral("Discount"), material)
        .set(QStringLiteral("Carriage"), labour)
        .set(QStringLiteral("Received"), overhead)
        .set(QStringLiteral("Balance"), outsourcing);
    p.keptOnEdit = DocumentRows::keptOnEdit();
    p.lines = DocumentRows::stockLines(run.components, QStringLiteral("StockOut"), run.location, run.job)
              + DocumentRows::stockLines(run.product, QStringLiteral("StockIn"), run.location, run.job);

    // The charges count when their box reads above 0 from its start.
    const auto charged = [](const QString& text) { return Amount::parseLeading(text) > Amount(); };
    p.ledger.append({run.outputAccount, run.outputName, run.remarks, goods, std::nullopt});
    p.ledger.append({run.inputAccount, run.inputName, run.remarks, std::nullopt, material});
    if (charged(run.labour)) p.ledger.append({AccLabourWages, QStringLiteral("Labour Wages"), run.remarks, std::nullopt, labour});
    if (charged(run.overhead))
        p.ledger.append({AccFactoryOverhead, QStringLiteral("Factory Overhead"), run.remarks, std::nullopt, overhead});
    if (charged(run.outsourcing)) p.ledger.append({run.party, run.partyName, run.remarks, std::nullopt, outsourcing});
    return p;
}

} // namespace ProductionPosting
