#pragma once

#include <QSqlDatabase>

// The upkeep run at every start before anyone logs in: adds right 129 and
// document type 95 when missing, removes account and inventory rows that
// lack their parent codes, and hashes any password still stored as typed.
// One transaction. Throws DbError.
namespace StartupUpkeep {

void run(const QSqlDatabase& db);

} // namespace StartupUpkeep
