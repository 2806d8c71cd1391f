#include "support/StoredAgain.h"

#include "core/documents/DocumentRead.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "support/KeyedPostings.h"

namespace build {

DocumentPosting postingOf(const StoredDocument& d)
{
    DocumentPosting p;
    p.header = d.header;
    p.header.remove(QStringLiteral("TranNo"));
    for (RowValues line : d.lines) {
        line.remove(QStringLiteral("TranNo"));
        p.lines << line;
    }
    for (const RowValues& l : d.ledger) {
        const auto amount = [&](const char* c) {
            return l.isNull(QString::fromLatin1(c)) ? std::nullopt : std::optional<Amount>(l.amount(QString::fromLatin1(c)));
        };
        p.ledger << LedgerLine{l.integer(QStringLiteral("AccCode")), l.text(QStringLiteral("AccName")), l.text(QStringLiteral("Desc")),
                               amount("Debit"), amount("Credit"), l.integer(QStringLiteral("Serial"))};
    }
    for (RowValues item : d.settlements) {
        item.remove(QStringLiteral("TranNo"));
        p.settlements << item;
    }
    return p;
}

QString saveAgain(const QSqlDatabase& db, const DocumentKind& kind, int fyid, qint64 tranNo,
                  const std::function<void(DocumentPosting&)>& edit)
{
    const DocumentStore store(db, kind, fyid);
    const std::optional<StoredDocument> d = store.load(tranNo);
    if (!d) return QStringLiteral("no stored document %1").arg(tranNo);
    DocumentPosting p = postingOf(*d);
    edit(p);
    try {
        const DocumentStore::SaveResult r = DocumentStore(db, kind, fyid).save(tranNo, withItemKeys(db, p), DocumentRead::of(*d));
        if (r.duplicateNumber) return QStringLiteral("duplicate number");
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

QString renumber(const QSqlDatabase& db, const DocumentKind& kind, int fyid, qint64 tranNo, qint64 docNo,
                 const QString& vendorInvoice)
{
    return saveAgain(db, kind, fyid, tranNo, [&](DocumentPosting& p) {
        p.header.set(QStringLiteral("DocNo"), docNo).set(Columns::SecondNumber, docNo);
        if (!vendorInvoice.isEmpty()) p.header.set(Columns::Purchase::VendorInvoice, vendorInvoice);
        // The document's own open item, the row of its own type.
        for (RowValues& r : p.settlements) {
            if (r.integer(QStringLiteral("TranType")) != kind.tranType) continue;
            r.set(QStringLiteral("DocNo"), docNo).set(QStringLiteral("DocNo2"), docNo);
            if (!vendorInvoice.isEmpty()) r.set(QStringLiteral("VendorInvNo"), vendorInvoice);
        }
    });
}

} // namespace build
