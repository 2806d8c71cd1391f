#include "data/OutsourcingCharges.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

namespace OutsourcingCharges {

namespace {

// What stands before the run's number.
QString prefix() { return tranTypeShort(TranProduction) + u' '; }

} // namespace

QString vendorNumber(qint64 docNo) { return prefix() + QString::number(docNo); }

void install(const QSqlDatabase& db)
{
    // The open item carries what the run moved on its party's ledger (its
    // credits less its debits there), so that the supplier's ledger and open
    // items agree whatever the header's boxes say. A cancelled run keeps no
    // open item; nor does one whose party is no supplier (the payables do
    // not read it).
    Sql add(db, QStringLiteral(
                    "INSERT INTO AgingCr (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, \"Return\", "
                    "Payment, WHTaxRt, WHTax, Discount, AdvAdj, TotPayment, FYID, VendorInvNo, %1) "
                    "SELECT c.TranNo, c.DocNo, c.DocNo, c.TranDate, c.TranDate, c.Party, :type, c.Charge, 0, 0, 0, 0, 0, 0, 0, "
                    "c.FYID, :prefix || c.DocNo, c.TranNo FROM ("
                    "SELECT t.TranNo, t.DocNo, t.TranDate, t.FYID, a.AccCode AS Party, "
                    "(SELECT COALESCE(SUM(COALESCE(s.Credit, 0)), 0) - COALESCE(SUM(COALESCE(s.Debit, 0)), 0) "
                    "FROM SubTransactions s WHERE s.TranNo = t.TranNo AND s.AccCode = a.AccCode) AS Charge "
                    "FROM Transactions t INNER JOIN AccLevel3 a ON a.AccCode = CAST(COALESCE(t.%2, '0') AS INTEGER) "
                    "WHERE t.TranType = :type AND t.Cancel = 0 AND a.Level1ID = :suppliers "
                    "AND NOT EXISTS (SELECT 1 FROM AgingCr o WHERE o.TranNo = t.TranNo)) c "
                    "WHERE c.Charge <> 0")
                    .arg(NamedDocuments::Named, Columns::Production::Party));
    add.bind(QStringLiteral(":type"), int(TranProduction))
        .bind(QStringLiteral(":prefix"), prefix())
        .bind(QStringLiteral(":suppliers"), int(AccTypeSuppliers))
        .exec();
}

} // namespace OutsourcingCharges
