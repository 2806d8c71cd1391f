#include "support/KeyedPostings.h"

#include "support/Builders.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

#include <QSqlRecord>

namespace build {

DocumentPosting withItemKeys(const QSqlDatabase& db, DocumentPosting posting)
{
    for (RowValues& line : posting.lines) {
        if (line.integer(ItemLineModel::ItemKeyColumn) == 0)
            line.set(ItemLineModel::ItemKeyColumn, itemKey(db, line.text(QStringLiteral("ItemCode"))));
    }
    return posting;
}

namespace {

// The stored document shows the reference the header shows.
bool showsStored(const QSqlDatabase& db, qint64 tranNo, const NamedDocuments::Reference& r, const RowValues& h)
{
    if (tranNo == 0) return false;
    Sql q(db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = :tran"));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!q.next()) return false;
    const RowValues stored = RowValues::fromRecord(q.query().record());
    for (const QString& column : {QString(r.number), QString(r.date), QString(r.vendor)}) {
        if (!column.isEmpty() && stored.text(column).trimmed() != h.text(column).trimmed()) return false;
    }
    return true;
}

} // namespace

DocumentPosting withChosenItems(const QSqlDatabase& db, DocumentPosting posting, qint64 tranNo)
{
    RowValues& h = posting.header;
    const int type = int(h.integer(QStringLiteral("TranType")));
    const int fyid = int(h.integer(QStringLiteral("FYID")));
    const NamedDocuments::Reference* r = NamedDocuments::referenceOf(type);
    if (r && r->isReturn() && !h.contains(NamedDocuments::Named) && !h.text(r->number).trimmed().isEmpty()
        && !showsStored(db, tranNo, *r, h)) {
        const std::optional<NamedDocuments::Shown> shown =
            NamedDocuments::shown(*r, h.text(r->number), h.text(r->date), r->vendor.isEmpty() ? QString() : h.text(r->vendor),
                                  h.integer(Columns::Trade::Party), fyid);
        const std::optional<ItemOfKeys> chosen =
            shown ? itemOfKeys(db, r->payable(), shown->docNo, shown->date, shown->party, fyid, shown->vendor) : std::nullopt;
        h.set(NamedDocuments::Named, chosen ? chosen->document : qint64(0));
        if (chosen && chosen->item > 0) h.set(NamedDocuments::Item, chosen->item);
    }
    const bool voucher = type == TranCashReceipt || type == TranBankReceipt || type == TranCashPayment || type == TranBankPayment;
    if (!voucher) return posting;
    const bool payable = type == TranCashPayment || type == TranBankPayment;
    for (RowValues& row : posting.settlements) {
        if (row.integer(NamedDocuments::Named) > 0 || row.integer(NamedDocuments::Item) > 0 || row.integer(QStringLiteral("Serial")) > 0)
            continue;
        const std::optional<ItemOfKeys> chosen =
            itemOfKeys(db, payable, row.integer(QStringLiteral("DocNo")), row.date(QStringLiteral("TranDate")),
                       row.integer(QStringLiteral("PartyCode")), int(row.integer(QStringLiteral("FYID"))), row.text(QStringLiteral("VendorInvNo")));
        if (!chosen) continue;
        row.set(NamedDocuments::Named, chosen->document);
        if (chosen->item > 0) row.set(NamedDocuments::Item, chosen->item);
    }
    return posting;
}

} // namespace build
