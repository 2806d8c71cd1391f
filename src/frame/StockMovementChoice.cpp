#include "frame/StockMovementChoice.h"

#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

StockMovementChoice StockMovementChoice::fromCode(int code)
{
    if (!StockFlags::fromCode(code)) return {};
    return {code / 10, code % 10};
}

int StockMovementChoice::code() const
{
    const int candidate = inward * 10 + outward;
    return StockFlags::fromCode(candidate) ? candidate : 0;
}

int StockMovementChoice::read(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT StockMovement FROM businessinfo LIMIT 1"));
    return q.scalar().toInt();
}

void StockMovementChoice::save(const QSqlDatabase& db, int code)
{
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("UPDATE businessinfo SET StockMovement = :code"));
    q.bind(QStringLiteral(":code"), code).exec();
    tx.commit();
}
