#pragma once

#include "data/SettingsRow.h"

#include <QSqlDatabase>

// Which inward and which outward document kind move the stock, as chosen in
// the stock-movement settings. The stored code is inward × 10 + outward:
// inward 1 inward gate passes, 2 purchase bills; outward 1 outward gate
// passes, 2 delivery challans, 3 sale invoices. 0 stands for no choice.
struct StockMovementChoice {
    enum Inward { NoInward = 0, ByInwardGatePass = 1, ByPurchaseBill = 2 };
    enum Outward { NoOutward = 0, ByOutwardGatePass = 1, ByDeliveryChallan = 2, BySaleInvoice = 3 };

    int inward = NoInward;
    int outward = NoOutward;

    // The pair of a valid code; no choice on either side for any other code.
    static StockMovementChoice fromCode(int code);
    // The code of the chosen pair; 0 when either side has no choice.
    int code() const;

    // businessinfo.StockMovement as a window reads it. Throws DbError.
    static SettingsRow read(const QSqlDatabase& db);
    // The code of the row read (0 when Null).
    static int codeOf(const SettingsRow& row);
    // Stores the code in one transaction, unless it is the code read; a
    // code another login saved since it was read is not replaced but
    // refused (SettingsRow). Throws DbError.
    static void save(const QSqlDatabase& db, const SettingsRow& asRead, int code);

    bool operator==(const StockMovementChoice&) const = default;
};
