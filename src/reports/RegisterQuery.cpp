#include "reports/RegisterQuery.h"

#include "core/documents/ReturnNature.h"
#include "data/Columns.h"
#include "data/Database.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QHash>

#include <algorithm>
#include <exception>

namespace RegisterQuery {

namespace {

// A stored amount negated on a return line; an empty one counts 0.
QString signedSum(const ReportSide& side, const QString& column)
{
    return QStringLiteral("COALESCE(SUM(CASE WHEN t.TranType = %1 THEN -COALESCE(%2, 0) ELSE COALESCE(%2, 0) END), 0)")
        .arg(side.returnType)
        .arg(column);
}

} // namespace

Cursor::Cursor(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
    : m_side(side)
{
    const TradeDocuments documents(side, filters);
    // The lines of the register: the documents' stock lines.
    const QString body =
        QStringLiteral(" FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo") + documents.joins() + documents.where();
    m_connection = Database::uniqueConnectionName(QStringLiteral("register"));
    std::exception_ptr failure;
    try {
        const QSqlDatabase own = Database::openReader(db.databaseName(), m_connection);
        Sql::run(own, QStringLiteral("BEGIN"));
        m_inTransaction = true;
        Sql t(own, QStringLiteral("SELECT ") + signedSum(side, QStringLiteral("f.GrossAmt")) + QStringLiteral(" AS TEx, ")
                       + signedSum(side, QStringLiteral("f.DiscAmt")) + QStringLiteral(" AS TDisc, ")
                       + signedSum(side, QStringLiteral("f.ItemValue")) + QStringLiteral(" AS TIn") + body);
        documents.bind(t, fyid);
        t.exec();
        if (t.next()) {
            m_totals.TEx = t.amount(QStringLiteral("TEx"));
            m_totals.TDisc = t.amount(QStringLiteral("TDisc"));
            m_totals.TIn = t.amount(QStringLiteral("TIn"));
        }
        // The quantity of the document's own direction (out on a sale, in
        // on a bill) and what a return takes back (none on a rate
        // adjustment).
        const QString docQty = side.isSale() ? QStringLiteral("f.StockOut") : QStringLiteral("f.StockIn");
        const QString retQty =
            ReturnNature::quantityBack(QStringLiteral("t"), side.isSale() ? QStringLiteral("f.StockIn") : QStringLiteral("f.StockOut"));
        // The register's order: date, then the number (sale) or the vendor's
        // invoice number as text (purchase), then the line; the line's key
        // ends it, so every statement below gives the same order.
        const QString second = side.isSale() ? QStringLiteral("t.DocNo") : QStringLiteral("CAST(COALESCE(t.%1, '') AS TEXT)").arg(Columns::Purchase::VendorInvoice);
        const QString order = QStringLiteral(" ORDER BY t.TranDate, ") + second + QStringLiteral(", f.Serial, f.FlowId");
        // The order is worked out over the lines' keys alone (sorting whole
        // lines of a large year costs several times more); each batch then
        // reads its lines' details, in the same read transaction.
        //
        // The first page needs no order of the whole year: the first
        // documents in order (those with lines) give a bound (date and
        // number of the last of them), and the lines of the documents up to
        // that bound, ties included, are a beginning of the whole order. The
        // whole order is worked out only when the grid scrolls past them.
        const QString keys = QStringLiteral("SELECT f.FlowId") + body;
        m_keys = std::make_unique<Sql>(own, keys + order);
        documents.bind(*m_keys, fyid);
        const QString withLines = documents.from() + QStringLiteral(" AND EXISTS (SELECT 1 FROM StockFlow s WHERE s.TranNo = t.TranNo)");
        Sql bound(own, QStringLiteral("SELECT t.TranDate, ") + second + QStringLiteral(" AS Second") + withLines
                           + QStringLiteral(" ORDER BY t.TranDate, ") + second + QStringLiteral(" LIMIT 1 OFFSET %1").arg(FirstDocuments - 1));
        documents.bind(bound, fyid);
        bound.exec();
        if (bound.next()) {
            m_bounded = true;
            m_first = std::make_unique<Sql>(own, keys
                                                     + QStringLiteral(" AND t.TranDate <= :bdate AND (t.TranDate < :bdate2 OR ")
                                                     + second + QStringLiteral(" <= :bsecond)") + order);
            m_first->bind(QStringLiteral(":bdate"), bound.value(0))
                .bind(QStringLiteral(":bdate2"), bound.value(0))
                .bind(QStringLiteral(":bsecond"), bound.value(1));
        } else {
            m_first = std::make_unique<Sql>(own, keys + order);
        }
        documents.bind(*m_first, fyid);
        m_first->exec();
        QStringList marks;
        for (int i = 0; i < BatchKeys; ++i) marks << QStringLiteral(":k%1").arg(i);
        m_rows = std::make_unique<Sql>(
            own, QStringLiteral("SELECT f.FlowId, t.TranNo, t.TranType, t.DocNo, COALESCE(t.%1, '') AS %1, t.TranDate, COALESCE(t.%2, 0) AS %2, "
                                "COALESCE(t.%3, 0) AS %3, COALESCE(t.%4, '') AS %4, COALESCE(t.%5, '') AS %5, "
                                "COALESCE(t.%6, '') AS %6, COALESCE(f.Serial, 0) AS Serial, "
                                "COALESCE(f.ItemCode, '') AS ItemCode, COALESCE(f.ItemName, '') AS ItemName, ")
                         .arg(Columns::Generic::D1, Columns::Employee, Columns::Trade::Party, Columns::Trade::PartyName,
                              Columns::Trade::PartyAddress, Columns::SaleInvoice::DebitAccount)
                     + docQty + QStringLiteral(" AS Qty, ") + retQty + QStringLiteral(" AS RetQty, COALESCE(")
                     + docQty
                     + QStringLiteral(", 0) AS DocQty, COALESCE(f.Unit, '') AS Unit, COALESCE(f.Rate, 0) AS Rate, "
                                      "COALESCE(f.GrossAmt, 0) AS GrossAmt, COALESCE(f.DiscAmt, 0) AS DiscAmt, "
                                      "COALESCE(f.ItemValue, 0) AS ItemValue "
                                      "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo WHERE f.FlowId IN (")
                     + marks.join(QStringLiteral(", ")) + QStringLiteral(")"));
    } catch (...) {
        failure = std::current_exception();
    }
    // The connection is closed only once the handle above is gone.
    if (failure) {
        finish();
        std::rethrow_exception(failure);
    }
}

Cursor::~Cursor() { finish(); }

void Cursor::finish()
{
    m_atEnd = true;
    if (m_first) m_first->query().finish();
    if (m_keys) m_keys->query().finish();
    if (m_rows) m_rows->query().finish();
    m_first.reset();
    m_keys.reset();
    m_rows.reset();
    if (m_inTransaction) {
        QSqlDatabase own = QSqlDatabase::database(m_connection, false);
        if (own.isOpen()) QSqlQuery(QStringLiteral("COMMIT"), own);
        m_inTransaction = false;
    }
    if (!m_connection.isEmpty()) Database::close(m_connection);
    m_connection.clear();
}

QList<Row> Cursor::fetch(int count)
{
    QList<Row> out;
    if (m_atEnd) return out;
    try {
        while (out.size() < count && !m_atEnd) {
            // The next keys in order, at most one statement's worth.
            QList<qint64> keys;
            const int want = std::min<int>(BatchKeys, count - int(out.size()));
            while (keys.size() < want && !m_keysDone) {
                if (m_first) {
                    if (m_first->next()) {
                        keys.append(m_first->value(0).toLongLong());
                        ++m_served;
                        continue;
                    }
                    m_first->query().finish();
                    m_first.reset();
                    if (!m_bounded) {
                        m_keysDone = true;
                        break;
                    }
                    // Past the first page: the whole order, from where the
                    // first page ended.
                    m_keys->exec();
                    for (int skipped = 0; skipped < m_served && m_keys->next(); ++skipped) {
                    }
                }
                if (!m_keys->next()) {
                    m_keysDone = true;
                    break;
                }
                keys.append(m_keys->value(0).toLongLong());
                ++m_served;
            }
            if (!keys.isEmpty()) out += details(keys);
            if (m_keysDone) finish();
        }
    } catch (...) {
        finish();
        throw;
    }
    return out;
}

QList<Row> Cursor::details(const QList<qint64>& keys)
{
    // Unused places are filled with 0, which no line has.
    for (int i = 0; i < BatchKeys; ++i) m_rows->bind(QStringLiteral(":k%1").arg(i), i < keys.size() ? keys[i] : qint64(0));
    m_rows->exec();
    QHash<qint64, Row> byKey;
    byKey.reserve(keys.size());
    while (m_rows->next()) {
        const Sql& q = *m_rows;
        Row r;
        const qint64 flowId = q.value(0).toLongLong();
        r.TranNo = q.value(1).toLongLong();
        r.TranType = q.value(2).toInt();
        r.DocNo = q.value(3).toLongLong();
        r.D1 = q.value(4).toString();
        r.TranDate = Dates::fromSql(q.value(5));
        r.EmpID = q.value(6).toLongLong();
        r.PartyCode2 = q.value(7).toLongLong();
        r.Text1 = q.value(8).toString();
        r.Text2 = q.value(9).toString();
        r.DebitAccount = q.value(10).toString();
        r.Serial = q.value(11).toInt();
        r.ItemCode = q.value(12).toString();
        r.ItemName = q.value(13).toString();
        if (!q.value(14).isNull()) r.Qty = Amount::fromRaw(q.value(14).toLongLong());
        const Amount retQty = Amount::fromRaw(q.value(15).toLongLong());
        const Amount docQty = Amount::fromRaw(q.value(16).toLongLong());
        r.Unit = q.value(17).toString();
        r.Rate = Amount::fromRaw(q.value(18).toLongLong());
        r.GrossAmt = Amount::fromRaw(q.value(19).toLongLong());
        r.DiscAmt = Amount::fromRaw(q.value(20).toLongLong());
        r.ItemValue = Amount::fromRaw(q.value(21).toLongLong());
        const bool back = r.TranType == m_side.returnType;
        r.LineQty = back ? retQty : docQty;
        r.TotQty = back ? -retQty : docQty;
        r.TotExAmt = back ? -r.GrossAmt : r.GrossAmt;
        r.TotDiscount = back ? -r.DiscAmt : r.DiscAmt;
        r.TotInAmt = back ? -r.ItemValue : r.ItemValue;
        byKey.insert(flowId, std::move(r));
    }
    m_rows->query().finish();
    QList<Row> out;
    out.reserve(keys.size());
    for (const qint64 k : keys) out.append(byKey.value(k));
    return out;
}

QList<Row> readAll(Cursor& cursor)
{
    QList<Row> all;
    while (!cursor.atEnd()) all += cursor.fetch(4096);
    return all;
}

} // namespace RegisterQuery
