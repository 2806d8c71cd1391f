#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// How documents are numbered and how the rest of the program reads them:
// only the current year, never cancelled documents, stock only from
// documents that move stock and never of services.
namespace DocumentRules {

// The number a new document of the type takes: 1 when the type has no
// document in the year, else the highest number plus 1 (cancelled documents
// count). Bills of materials are numbered over all years.
qint64 nextDocNo(const QSqlDatabase& db, int tranType, int fyid);

// True when another document (any TranNo but exceptTranNo; 0 for none) of
// the type already has the number in the year (all years for bills of
// materials). A save runs this inside its write transaction.
bool docNoTaken(const QSqlDatabase& db, int tranType, int fyid, qint64 docNo, qint64 exceptTranNo = 0);

// Open balance of an invoice (payable: a bill): over its own open-item rows
// and the rows naming them (NamedDocuments::Item), of not-cancelled
// documents, the invoice amounts less everything settled. 0 for a document
// without open items.
Amount openBalance(const QSqlDatabase& db, bool payable, qint64 tranNo);
// Open balance of one open item (its own row's Serial): its rows' amounts
// less what they settle, over documents that are not cancelled. The one
// reading of an item's balance: the save's rules and openBalance read it.
Amount openItemBalance(const QSqlDatabase& db, bool payable, qint64 item);

// Stock balance of an item: stock in less stock out over the year's
// not-cancelled documents that move stock (services always 0).
// location 0 means all locations; upTo invalid means the whole year.
Amount itemBalance(const QSqlDatabase& db, const QString& itemCode, int fyid, int location = 0,
                   const QDate& upTo = QDate());

// The balance a line grid's stock panel shows and warns by: the stock lines
// of the code (any letter case) in the year's not-cancelled documents that
// move stock, whatever the item's category (services count) and whether the
// item is still in the catalogue.
Amount lineStockBalance(const QSqlDatabase& db, const QString& itemCode, int fyid);

// SQL conditions on a Transactions alias, to be joined with AND; the year
// condition names the placeholder :fyid.
namespace Filter {
QString currentYear(const QString& alias = QStringLiteral("Transactions"));   // alias.FYID = :fyid
QString notCancelled(const QString& alias = QStringLiteral("Transactions"));  // alias.Cancel = 0
QString movesStock(const QString& alias = QStringLiteral("Transactions"));    // alias.InvLedger = 0
// On a StockLevel3 (or StockLevel1/2) alias: not the service category.
QString notService(const QString& itemAlias = QStringLiteral("StockLevel3"));
} // namespace Filter

} // namespace DocumentRules
