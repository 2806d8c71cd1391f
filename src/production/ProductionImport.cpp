#include "production/ProductionImport.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Shares.h"
#include "data/Sql.h"

namespace ProductionImport {

std::optional<Refusal> refusal(const QString& productCode, const std::optional<Amount>& quantity)
{
    if (productCode.isEmpty() || !quantity || *quantity <= Amount()) return Refusal{RefusalTitle, RefusalText, {}};
    return std::nullopt;
}

Plan read(const QSqlDatabase& db, const QString& productCode, Amount quantity)
{
    // Every row is read before the window changes anything.
    // Each line keeps the key of the item under its code as read.
    Sql q(db, QStringLiteral("SELECT t.%1, t.%2, s.ItemCode, s.ItemName, s.StockOut, s.Unit, s.Rate, s.GrossAmt, i.ItemKey "
                             "FROM Transactions t INNER JOIN StockFlow s ON s.TranNo = t.TranNo "
                             "LEFT JOIN StockLevel3 i ON i.ItemCode = s.ItemCode "
                             "WHERE t.TranType = :type AND t.%3 = :code COLLATE NOCASE "
                             "ORDER BY s.Serial, t.DocNo, s.FlowId")
                  .arg(Columns::BillOfMaterial::Labour, Columns::BillOfMaterial::Overhead,
                       Columns::BillOfMaterial::ProductCode));
    q.bind(QStringLiteral(":type"), TranBillOfMaterial).bind(QStringLiteral(":code"), productCode).exec();
    Plan p;
    bool first = true;
    while (q.next()) {
        if (first) {
            // The bill's labour and overhead are for one unit: the run's
            // are the quantity at those prices, to the cent as the boxes
            // show them.
            p.labour = Shares::atPrice(quantity, q.amount(Columns::BillOfMaterial::Labour));
            p.overhead = Shares::atPrice(quantity, q.amount(Columns::BillOfMaterial::Overhead));
            first = false;
        }
        ItemLine l;
        l.itemCode = q.text(QStringLiteral("ItemCode"));
        l.itemKey = q.value(QStringLiteral("ItemKey")).toLongLong();
        l.itemName = q.text(QStringLiteral("ItemName"));
        l.unit = q.text(QStringLiteral("Unit"));
        l.rate = q.amount(QStringLiteral("Rate"));
        // A quantity scaled by the units made, kept to four decimals as
        // every quantity is.
        l.quantity = quantity * q.amount(QStringLiteral("StockOut"));
        // The amount is the imported quantity at the bill's rate, to the cent,
        // as a typed line's: scaling the bill's amount (already to the cent)
        // would scale its rounding too.
        l.gross = Shares::atPrice(*l.quantity, *l.rate);
        l.discountRate = Amount();
        l.discount = Amount();
        l.net = l.gross;
        p.lines.append(l);
    }
    return p;
}

Amount productRate(Amount costOfProduction, Amount quantity) { return costOfProduction.dividedBy(quantity); }

} // namespace ProductionImport
