/*
 * Holds two copies of a right's cells: stored, as last read or written, and current, which
 * toggle() changes. save() writes where the two differ and makes them equal again after the
 * commit, so pending changes are simply that difference.
 */
#include "frame/RightsMatrix.h"

#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace {

QString operatorColumn(int column) { return QStringLiteral("operator%1").arg(column + 1); }

} // namespace

void RightsMatrix::load(const QSqlDatabase& db)
{
    QList<Row> rows;
    Sql q(db, QStringLiteral("SELECT rightid, RightType, operator1, operator2, operator3, operator4, operator5, "
                             "operator6, operator7, operator8, operator9 FROM userrights ORDER BY rightid"));
    q.exec();
    while (q.next()) {
        Row r;
        r.rightId = int(q.integer(QStringLiteral("rightid")));
        r.rightType = q.text(QStringLiteral("RightType"));
        for (int c = 0; c < OperatorColumns; ++c) {
            // Read by position: two columns come before operator1, so c = 0 reads index 2 and c =
            // 8 reads index 10 (operator9). The SELECT must keep this order.
            const QVariant v = q.value(2 + c);
            r.stored[c] = v.isNull() ? Cell() : Cell(v.toLongLong() != 0);
        }
        r.current = r.stored;
        rows.append(r);
    }
    // Replaced only after the last row is read, so a failed read leaves the old rows.
    m_rows = rows;
}

int RightsMatrix::columnOf(int userId)
{
    return (userId >= 2 && userId <= OperatorColumns + 1) ? userId - 2 : -1;
}

bool RightsMatrix::toggle(int row, int userId)
{
    const int c = columnOf(userId);
    if (c < 0 || row < 0 || row >= m_rows.size()) return false;
    Cell& cell = m_rows[row].current[c];
    if (!cell) return false;
    cell = !*cell;
    return true;
}

bool RightsMatrix::hasPendingChanges() const
{
    for (const Row& r : m_rows)
        if (r.current != r.stored) return true;
    return false;
}

void RightsMatrix::save(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (const Row& r : m_rows) {
        for (int c = 0; c < OperatorColumns; ++c) {
            // Skipping empty cells also keeps the dereference below valid.
            if (r.current[c] == r.stored[c] || !r.current[c]) continue;
            // The column name comes from the column number, never from input.
            Sql q(db, QStringLiteral("UPDATE userrights SET %1 = :v WHERE rightid = :id").arg(operatorColumn(c)));
            q.bind(QStringLiteral(":v"), *r.current[c]).bind(QStringLiteral(":id"), r.rightId).exec();
        }
    }
    tx.commit();
    // After the commit, so a throw leaves the changes pending.
    for (Row& r : m_rows) r.stored = r.current;
}
