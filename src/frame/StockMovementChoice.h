#pragma once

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

    // businessinfo.StockMovement (0 when Null). Throws DbError.
    static int read(const QSqlDatabase& db);
    // Stores the code in one transaction. Throws DbError.
    static void save(const QSqlDatabase& db, int code);

    bool operator==(const StockMovementChoice&) const = default;
};
