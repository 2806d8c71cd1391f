/*
 * Turns the stored code into the chosen pair and back, with StockFlags::fromCode() deciding both
 * ways which codes count. Reading and saving go through SettingsRow.
 */
#include "frame/StockMovementChoice.h"

#include "data/Codes.h"

StockMovementChoice StockMovementChoice::fromCode(int code)
{
    if (!StockFlags::fromCode(code)) return {};
    // Code 23 gives inward 2 and outward 3.
    return {code / 10, code % 10};
}

int StockMovementChoice::code() const
{
    const int candidate = inward * 10 + outward;
    // Inward 1 and outward 3 make 13; a pair that StockFlags does not accept becomes 0.
    return StockFlags::fromCode(candidate) ? candidate : 0;
}

namespace {
const SettingsRow::Table& table()
{
    // Built once, on the first call.
    static const SettingsRow::Table t{QStringLiteral("businessinfo"),
                                      {{QStringLiteral("StockMovement"), QStringLiteral("inventory movement")}},
                                      QString(),
                                      QStringLiteral("the inventory movement settings")};
    return t;
}
} // namespace

SettingsRow StockMovementChoice::read(const QSqlDatabase& db) { return SettingsRow::read(db, table()); }

int StockMovementChoice::codeOf(const SettingsRow& row) { return row.value(QStringLiteral("StockMovement")).toInt(); }

void StockMovementChoice::save(const QSqlDatabase& db, const SettingsRow& asRead, int code)
{
    asRead.save(db, {{QStringLiteral("StockMovement"), code}});
}
