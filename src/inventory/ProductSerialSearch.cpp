#include "inventory/ProductSerialSearch.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"
#include "data/Sql.h"

namespace ProductSerialSearch {

QList<Row> find(const QSqlDatabase& db, int fyid, const QString& text)
{
    Sql q(db, QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, COALESCE(y.short, '') || ' ' || t.DocNo AS TranRefShort, t.TranType, "
                             "t.%1, t.%2, t.%3, t.FYID, f.ItemCode, f.ItemName, f.ProductSerials "
                             "FROM TranType y INNER JOIN (Transactions t INNER JOIN StockFlow f ON t.TranNo = f.TranNo) "
                             "ON y.TranType = t.TranType "
                             "WHERE t.FYID = :fy AND f.ProductSerials LIKE '%' || :text || '%' ESCAPE '\\' "
                             "ORDER BY t.TranDate, t.TranNo")
                  .arg(Columns::Trade::PartyName, Columns::Trade::PartyAddress, Columns::Trade::PartyTel));
    q.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":text"), SqlText::escapeLike(text)).exec();
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.TranNo = q.integer(QStringLiteral("TranNo"));
        r.DocNo = q.integer(QStringLiteral("DocNo"));
        r.TranDate = q.date(QStringLiteral("TranDate"));
        r.TranRefShort = q.text(QStringLiteral("TranRefShort"));
        r.TranType = int(q.integer(QStringLiteral("TranType")));
        r.Text1 = q.text(Columns::Trade::PartyName);
        r.Text2 = q.text(Columns::Trade::PartyAddress);
        r.Text3 = q.text(Columns::Trade::PartyTel);
        r.FYID = int(q.integer(QStringLiteral("FYID")));
        r.ItemCode = q.text(QStringLiteral("ItemCode"));
        r.ItemName = q.text(QStringLiteral("ItemName"));
        r.ProductSerials = q.text(QStringLiteral("ProductSerials"));
        rows.append(r);
    }
    return rows;
}

QString countText(int rows) { return QString::number(rows) + QStringLiteral(" Records Found."); }

QString ageText(const QDate& tranDate, const QDate& today)
{
    return QStringLiteral("No of days Passed ") + QString::number(tranDate.daysTo(today));
}

std::optional<DocumentWindow> documentWindow(int tranType)
{
    switch (tranType) {
    case TranOpeningBalance: return DocumentWindow{WindowNames::OpeningBalancesInv, RightInventoryOpening, true};
    case TranInwardGatePass: return DocumentWindow{WindowNames::GatePassesIn, RightViewInwardGatePasses};
    case TranPurchaseBill: return DocumentWindow{WindowNames::PurchaseBillsSimple, RightViewPurchases};
    case TranPurchaseReturn: return DocumentWindow{WindowNames::PurchaseReturns, RightViewPurchaseReturns};
    case TranOutwardGatePass: return DocumentWindow{WindowNames::GatePassesOut, RightViewOutwardGatePasses};
    case TranSaleInvoice: return DocumentWindow{WindowNames::SaleInvoicesSimple, RightViewSaleInvoices};
    case TranSaleReturn: return DocumentWindow{WindowNames::SaleReturns, RightViewSaleReturns};
    case TranProduction: return DocumentWindow{WindowNames::Production, RightViewProduction};
    case TranInventoryTransfer: return DocumentWindow{WindowNames::InventoryTransfers, RightViewTransfers};
    case TranAddAdjustment: return DocumentWindow{WindowNames::AddInventory, RightViewAdjustments};
    case TranReduceAdjustment: return DocumentWindow{WindowNames::ReduceInventory, RightViewAdjustments};
    case TranDeliveryChallan: return DocumentWindow{WindowNames::DeliveryChallans, RightViewDeliveryChallans};
    default: return std::nullopt;
    }
}

} // namespace ProductSerialSearch
