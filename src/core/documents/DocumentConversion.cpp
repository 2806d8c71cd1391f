#include "core/documents/DocumentConversion.h"

#include "core/documents/DocumentChecks.h"
#include "core/documents/DocumentRows.h"
#include "core/documents/DocumentStore.h"
#include "core/documents/LineAmounts.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <QStringList>

namespace DocumentConversion {

QDate targetDate(const QDate& fyStart, const QDate& fyEnd, const QDate& today)
{
    if (today < fyStart) return fyStart;
    if (today > fyEnd) return fyEnd;
    return today;
}

QDate notBefore(const QDate& proposed, const QDate& sourceDate)
{
    return sourceDate.isValid() && proposed < sourceDate ? sourceDate : proposed;
}

Context fromSource(const Context& context, const StoredDocument& source)
{
    Context c = context;
    c.date = notBefore(c.date, source.header.date(QStringLiteral("TranDate")));
    return c;
}

QString dateText(const QDate& d) { return Dates::format(d, QStringLiteral("dd/MM/yyyy")); }

RowValues markText(const QString& column, int targetType, qint64 number)
{
    const NamedDocuments::Mark* mark = NamedDocuments::markOf(targetType);
    if (!mark) {
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("No conversion marks its source with a %1. Nothing was saved.").arg(tranTypeName(targetType)));
    }
    RowValues m;
    m.set(column, mark->prefix + QString::number(number));
    return m;
}

PostingContext postingContext(const Context& c)
{
    PostingContext p;
    p.fyid = c.fyid;
    p.user = c.user;
    p.now = c.now;
    p.invLedger = c.invLedger;
    p.currencySymbol = c.currencySymbol;
    return p;
}

RowValues convertedHeader(int tranType, qint64 number, const RowValues& source, const Context& c, bool movesNoStock,
                          qint64 location)
{
    const PostingContext p = postingContext(c);
    DocumentRows::Header f;
    f.tranType = tranType;
    f.docNo = number;
    f.date = c.date;
    f.remarks = source.text(Columns::Remarks);
    f.locationFrom = location;
    f.locationTo = location;
    f.total = source.amount(QStringLiteral("TrAmount"));
    f.cancelled = source.yes(QStringLiteral("Cancel"));
    f.invLedger = movesNoStock;
    RowValues h = DocumentRows::header(f, p);
    for (const Columns::Name column : {Columns::Trade::Terms, Columns::Trade::Account, Columns::Trade::Party,
                                       Columns::Trade::PartyName, Columns::Trade::PartyAddress, Columns::Trade::PartyTel})
        h.set(column, source.value(column));
    h.set(Columns::Trade::Balance, f.total);
    return h;
}

Priced price(const QList<RowValues>& stored, const QString& quantityField, const DocumentTotals::Rule& rule,
             const QDate& date, const QString& partyCode)
{
    Priced p;
    ItemLineModel::Sums sums;
    const bool included = rule.basis == DocumentTotals::VatBasis::Included;
    for (const RowValues& r : stored) {
        ItemLine l = ItemLineModel::fromStored(r, quantityField);
        const LineAmounts a = LineAmounts::compute(l.quantity, l.rate, l.discountRate, l.discount, included);
        l.gross = a.gross;
        l.discount = a.discount;
        l.net = a.net;
        sums.quantity += l.quantity.value_or(Amount());
        sums.gross += a.gross;
        sums.discount += a.discount;
        sums.net += a.net;
        p.lines << l;
    }
    DocumentTotals::Boxes typed;
    typed.Discount = typed.Carriage = typed.Received = QStringLiteral("0.00");
    p.totals = DocumentTotals::compute(rule, sums, typed, date, partyCode, QString());
    return p;
}

void totalAsShown(RowValues& header, const QList<RowValues>& lines, const QString& quantityField,
                  const DocumentTotals::Rule& rule, const QDate& date)
{
    // The lines summed as the window sums them once they are shown.
    ItemLineConfig config;
    config.quantityField = quantityField;
    config.lineSlots = 0;
    ItemLineModel shown(config);
    shown.setStored(lines);
    DocumentTotals::Rule r = rule;
    r.words = false;
    const DocumentTotals::Boxes b = DocumentTotals::compute(r, shown.sums(), {}, date, QString(), QString());
    // A total beyond what the program holds is refused by the store's own
    // check of the amounts; here it counts 0, as the window's does.
    const Amount total = b.figures.lineTotal.value_or(Amount());
    header.set(QStringLiteral("TrAmount"), total)
        .set(Columns::Generic::Balance, total)
        .set(Columns::TotalInWords, DocumentRows::storedWords(total));
}

void setPricedAmounts(QList<RowValues>& rows, const QList<ItemLine>& priced)
{
    for (int i = 0; i < rows.size() && i < priced.size(); ++i) {
        const ItemLine& l = priced[i];
        rows[i].set(QStringLiteral("GrossAmt"), l.gross.value_or(Amount()))
            .set(QStringLiteral("DiscAmt"), l.discount.value_or(Amount()))
            .set(QStringLiteral("ItemValue"), l.net.value_or(Amount()));
    }
}

std::optional<Refusal> totalBelowZero(Amount targetNetTotal, int sourceType, int targetType)
{
    if (targetNetTotal >= Amount()) return std::nullopt;
    return DocumentChecks::cannotSave(
        QStringLiteral("This %1's total is below zero: the %2 made from it would have a net total of %3. A net total "
                       "cannot be less than zero.")
            .arg(tranTypeName(sourceType).toLower(), tranTypeName(targetType).toLower(), targetNetTotal.toString2()));
}

QList<RowValues> copyLines(const QList<RowValues>& stored, qint64 location, qint64 job, const QStringList& furtherColumns)
{
    static const QStringList copied{QStringLiteral("Serial"),   QStringLiteral("ItemCode"), QStringLiteral("ItemName"),
                                    QStringLiteral("Packs"),    QStringLiteral("PackPcs"),  QStringLiteral("StockOut"),
                                    QStringLiteral("Unit"),     QStringLiteral("Rate"),     QStringLiteral("GrossAmt"),
                                    QStringLiteral("DiscRate"), QStringLiteral("DiscAmt"),  QStringLiteral("ItemValue"),
                                    ItemLineModel::ItemKeyColumn};
    QList<RowValues> lines;
    for (const RowValues& line : stored) {
        RowValues r;
        for (const QString& c : copied + furtherColumns) r.set(c, line.value(c));
        r.set(QStringLiteral("LocationID"), location).set(QStringLiteral("JobID"), job);
        lines.append(r);
    }
    return lines;
}

namespace {

// The source as a conversion's date rule reads it: its name, its date and
// the last day of the year the conversion writes into.
struct SourceDate {
    QString name;
    QDate date;
    QDate yearEnd;
};

std::optional<SourceDate> sourceDate(const QSqlDatabase& db, int fyid, qint64 sourceTranNo, int sourceType)
{
    Sql q(db, QStringLiteral("SELECT t.DocNo, t.TranDate, y.FinancialYearEnd FROM Transactions t LEFT JOIN FinancialYear y "
                             "ON y.FYID = :fy WHERE t.TranNo = :tran AND t.TranType = :type"));
    q.bind(QStringLiteral(":fy"), fyid)
        .bind(QStringLiteral(":tran"), sourceTranNo)
        .bind(QStringLiteral(":type"), sourceType)
        .exec();
    if (!q.next()) return std::nullopt;
    SourceDate s;
    s.name = tranTypeName(sourceType) + QStringLiteral(" No. ") + QString::number(q.value(0).toLongLong());
    s.date = Dates::fromSql(q.value(1));
    s.yearEnd = Dates::fromSql(q.value(2));
    if (!s.date.isValid()) return std::nullopt;
    return s;
}

} // namespace

Result write(const QSqlDatabase& db, int fyid, const Plan& plan, qint64 sourceTranNo, int sourceType)
{
    // The number is taken inside the write lock, so no other program can
    // take it before the target is stored.
    WriteTransaction tx(db);
    const std::optional<SourceDate> source = sourceDate(db, fyid, sourceTranNo, sourceType);
    if (source && source->yearEnd.isValid() && source->date > source->yearEnd) {
        throw DbError(DbError::Kind::Refused,
                      QStringLiteral("%1 is dated %2, after the financial year's last day (%3): a document made from it is "
                                     "never dated before it, and would lie outside the year. Change its date first. "
                                     "Nothing was saved.")
                          .arg(source->name, Dates::documentFormat(source->date), Dates::documentFormat(source->yearEnd)));
    }
    const qint64 number = DocumentRules::nextDocNo(db, plan.target.tranType, fyid);
    DocumentPosting target = plan.build(number);
    const QDate dated = target.header.date(QStringLiteral("TranDate"));
    if (source && dated.isValid() && dated < source->date) {
        throw DbError(DbError::Kind::Refused,
                      QStringLiteral("The %1 made from %2 (dated %4) cannot be dated %3, before it. Nothing was saved.")
                          .arg(tranTypeName(plan.target.tranType), source->name, Dates::documentFormat(dated),
                               Dates::documentFormat(source->date)));
    }
    if (plan.names != Names::Nothing) {
        qint64 named = sourceTranNo;
        if (plan.names == Names::SourcesReference) {
            Sql q(db, QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = :tran").arg(NamedDocuments::Named));
            q.bind(QStringLiteral(":tran"), sourceTranNo);
            named = q.scalar().toLongLong();
        }
        // A source whose reference names nothing leaves the target's texts
        // to name what they show.
        if (named > 0) target.header.set(NamedDocuments::Named, named);
    }
    DocumentStore store(db, plan.target, fyid);
    const DocumentStore::SaveResult saved = store.save(0, target);
    if (saved.duplicateNumber) {
        throw DbError(DbError::Kind::Constraint,
                      QStringLiteral("Another document already holds the number %1. Nothing was saved.").arg(number));
    }

    RowValues columns = plan.mark(number);
    if (!columns.isEmpty()) {
        // Each column marking the source keeps the target's identity beside
        // it: a mark column, or the source's own reference.
        const NamedDocuments::Reference* own = NamedDocuments::referenceOf(sourceType);
        const RowValues shown = columns;
        for (const QString& column : shown.columns()) {
            const Columns::Name named = NamedDocuments::markNamed(column);
            if (!named.isEmpty()) columns.set(named, saved.tranNo);
            else if (own && column.compare(own->number, Qt::CaseInsensitive) == 0) columns.set(NamedDocuments::Named, saved.tranNo);
        }
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << QStringLiteral("\"%1\" = :v%2").arg(columns.columns()[i]).arg(i);
        // The mark is the conversion's change of the source, not a save of it.
        sets << QStringLiteral("OuterChanges = OuterChanges + 1");
        Sql q(db, QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = :tran AND TranType = :type").arg(sets.join(u", ")));
        for (int i = 0; i < columns.size(); ++i) q.bind(QStringLiteral(":v%1").arg(i), columns.values()[i]);
        q.bind(QStringLiteral(":tran"), sourceTranNo).bind(QStringLiteral(":type"), sourceType).exec();
        if (q.rowsAffected() == 0) {
            throw DbError(DbError::Kind::Other,
                          QStringLiteral("The converted document is no longer in the company database; another user may "
                                         "have deleted it. Nothing was saved."));
        }
    }
    tx.commit();
    return {saved.tranNo, number};
}

} // namespace DocumentConversion
