#include "accounts/AccountFindList.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"

namespace AccountFindList {

QList<Row> read(const QSqlDatabase& db, int caType)
{
    const bool oneType = caType == AccTypeBanks || caType == AccTypeCustomers || caType == AccTypeSuppliers;
    QString text = QStringLiteral(
        "SELECT AccLevel3.AccCode, AccLevel3.AccCode || '  ' || COALESCE(AccLevel3.AccName, '') AS AccL3, AccLevel1.TypeID, "
        "AccLevel1.TypeID || '  ' || COALESCE(AccLevel1.Type, '') AS AccL1, AccLevel2.Level2ID, "
        "AccLevel2.Level2ID || '  ' || COALESCE(AccLevel2.L2AccName, '') AS AccL2 "
        "FROM (AccLevel1 INNER JOIN AccLevel2 ON AccLevel1.TypeID = AccLevel2.TypeID) "
        "INNER JOIN AccLevel3 ON AccLevel2.Level2ID = AccLevel3.Level2ID ");
    if (oneType) text += QStringLiteral("WHERE AccLevel1.TypeID = :t ");
    text += QStringLiteral("ORDER BY AccLevel3.AccCode");
    Sql q(db, text);
    if (oneType) q.bind(QStringLiteral(":t"), caType);
    q.exec();
    QList<Row> rows;
    while (q.next()) {
        rows.append(Row{q.integer(QStringLiteral("AccCode")), q.text(QStringLiteral("AccL3")), q.integer(QStringLiteral("TypeID")),
                        q.text(QStringLiteral("AccL1")), q.integer(QStringLiteral("Level2ID")), q.text(QStringLiteral("AccL2"))});
    }
    return rows;
}

QString callerWindow(int caType)
{
    switch (caType) {
    case 1:
        return WindowNames::ModifyAccounts;
    case AccTypeBanks:
        return WindowNames::ModifyBanks;
    case AccTypeCustomers:
        return WindowNames::ModifyCustomers;
    case AccTypeSuppliers:
        return WindowNames::ModifySuppliers;
    default:
        return {};
    }
}

bool matches(const Row& row, const QString& text)
{
    if (text.isEmpty()) return true;
    return row.AccL3.contains(text, Qt::CaseInsensitive) || row.AccL2.contains(text, Qt::CaseInsensitive)
        || row.AccL1.contains(text, Qt::CaseInsensitive);
}

} // namespace AccountFindList
