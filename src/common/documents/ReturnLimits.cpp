#include "common/documents/ReturnLimits.h"

#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Sql.h"

#include <QHash>
#include <QStringList>

namespace ReturnLimits {

namespace {

// One item of a document's lines: its quantity and value summed over its
// lines (codes compared without regard to case or surrounding blanks).
struct ItemSum {
    QString code;
    QString name;
    Amount quantity;
    Amount value;
};

struct Items {
    QStringList order; // keys in the order of the first line of each
    QHash<QString, ItemSum> sums;

    ItemSum value(const QString& key) const { return sums.value(key); }
};

Items linesOf(const QSqlDatabase& db, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT ItemCode, ItemName, COALESCE(StockIn, 0) + COALESCE(StockOut, 0), "
                             "COALESCE(ItemValue, 0) FROM StockFlow WHERE TranNo = :tran ORDER BY Serial, FlowId"));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    Items items;
    while (q.next()) {
        const QString code = q.value(0).toString().trimmed();
        if (code.isEmpty()) continue;
        const QString key = code.toUpper();
        if (!items.sums.contains(key)) {
            items.order << key;
            items.sums.insert(key, ItemSum{code, q.value(1).toString(), Amount(), Amount()});
        }
        ItemSum& s = items.sums[key];
        s.quantity += Amount::fromVariant(q.value(2));
        s.value += Amount::fromVariant(q.value(3));
    }
    return items;
}

QString itemName(const ItemSum& s) { return s.name.isEmpty() ? s.code : s.name + QStringLiteral(" (") + s.code + u')'; }

QString figure(Amount a) { return a.format(u"0.00"); }

} // namespace

std::optional<QString> check(const QSqlDatabase& db, OpenItemTable side, qint64 tranNo)
{
    if (side == OpenItemTable::None) return std::nullopt;
    const bool payable = side == OpenItemTable::Payable;
    const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
    const QString vendor = payable ? QStringLiteral("LOWER(COALESCE(a.VendorInvNo, ''))") : QStringLiteral("''");

    // The return's own open item names the invoice it returns.
    Sql own(db, QStringLiteral("SELECT a.PartyCode, a.DocNo, a.TranDate, a.FYID, %1, t.%3, t.TranType "
                               "FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                               "WHERE a.TranNo = :tran AND t.Cancel = 0 ORDER BY a.Serial LIMIT 1")
                    .arg(vendor, table, Columns::Return::NoteKind));
    own.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!own.next()) return std::nullopt;
    const bool rateAdjustment = own.value(5).toString().trimmed() == u"1";
    const int returnType = own.value(6).toInt();
    const QString sameInvoice =
        QStringLiteral("a.PartyCode IS :party AND a.DocNo IS :doc AND a.TranDate IS :date AND a.FYID IS :fy")
        + (payable ? QStringLiteral(" AND COALESCE(a.VendorInvNo, '') = :vendor COLLATE NOCASE") : QString());
    const auto bindInvoice = [&](Sql& q) {
        q.bind(QStringLiteral(":party"), own.value(0))
            .bind(QStringLiteral(":doc"), own.value(1))
            .bind(QStringLiteral(":date"), own.value(2))
            .bind(QStringLiteral(":fy"), own.value(3));
        if (payable) q.bind(QStringLiteral(":vendor"), own.value(4));
    };

    // The invoice (bill) itself, when it stands; an opening item has no lines.
    Sql invoice(db, QStringLiteral("SELECT t.TranNo, t.TranType, t.DocNo FROM %1 a INNER JOIN Transactions t "
                                   "ON t.TranNo = a.TranNo WHERE %2 AND t.Cancel = 0 AND a.TranType IN (%3) "
                                   "ORDER BY a.Serial LIMIT 1")
                        .arg(table, sameInvoice,
                             payable ? QStringLiteral("%1, %2").arg(int(TranSalesTaxPurchase)).arg(int(TranPurchaseBill))
                                     : QStringLiteral("%1, %2").arg(int(TranSalesTaxInvoice)).arg(int(TranSaleInvoice))));
    bindInvoice(invoice);
    invoice.exec();
    if (!invoice.next()) return std::nullopt;
    const QString invoiceName =
        tranTypeName(invoice.value(1).toInt()) + QStringLiteral(" No. ") + QString::number(invoice.value(2).toLongLong());
    const Items sold = linesOf(db, invoice.value(0).toLongLong());
    if (sold.order.isEmpty()) return std::nullopt;

    // What the other returns against it took back (goods returns) and
    // credited (every return).
    QHash<QString, Amount> takenBack;
    QHash<QString, Amount> credited;
    Sql others(db, QStringLiteral("SELECT DISTINCT a.TranNo, t.%3 FROM %1 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                  "WHERE %2 AND t.Cancel = 0 AND a.TranType = :type AND a.TranNo <> :tran")
                       .arg(table, sameInvoice, Columns::Return::NoteKind));
    bindInvoice(others);
    others.bind(QStringLiteral(":type"), returnType).bind(QStringLiteral(":tran"), tranNo).exec();
    while (others.next()) {
        const bool goods = others.value(1).toString().trimmed() != u"1";
        const Items lines = linesOf(db, others.value(0).toLongLong());
        for (const QString& key : lines.order) {
            if (goods) takenBack[key] += lines.value(key).quantity;
            credited[key] += lines.value(key).value;
        }
    }

    const QString nothing = QStringLiteral(" Nothing was saved.");
    const QString sells = payable ? QStringLiteral(" bought ") : QStringLiteral(" sold ");
    const QString tookBack = payable ? QStringLiteral(", and earlier returns sent back ") : QStringLiteral(", and earlier returns took back ");
    const QString takeBack = payable ? QStringLiteral("; this return cannot send back ") : QStringLiteral("; this return cannot take back ");
    const Items returned = linesOf(db, tranNo);
    for (const QString& key : returned.order) {
        const ItemSum r = returned.value(key);
        const bool onInvoice = sold.sums.contains(key);
        const ItemSum s = onInvoice ? sold.value(key) : ItemSum{r.code, r.name, Amount(), Amount()};
        if (!onInvoice) {
            return invoiceName + (payable ? QStringLiteral(" did not buy ") : QStringLiteral(" did not sell ")) + itemName(r)
                 + (payable ? QStringLiteral("; this return cannot send it back.") : QStringLiteral("; this return cannot take it back."))
                 + nothing;
        }
        const Amount taken = takenBack.value(key);
        if (r.quantity > s.quantity - taken) {
            QString text = invoiceName + sells + s.quantity.toPlain() + QStringLiteral(" of ") + itemName(s);
            if (taken != Amount()) text += tookBack + taken.toPlain() + QStringLiteral(" of them");
            return text + takeBack + r.quantity.toPlain() + u'.' + nothing;
        }
        // A goods return credits no more per unit than the invoice charged.
        if (!rateAdjustment && s.quantity > Amount()) {
            const Amount charged = Amount::fromRaw(divideRoundHalfAway(__int128(s.value.raw()) * r.quantity.raw(), s.quantity.raw()));
            if (r.value.roundedToCents() > charged.roundedToCents()) {
                return invoiceName + QStringLiteral(" charged ") + figure(charged) + QStringLiteral(" for ") + r.quantity.toPlain()
                     + QStringLiteral(" of ") + itemName(s) + QStringLiteral("; this return's ") + figure(r.value)
                     + QStringLiteral(" for them is more than that.") + nothing;
            }
        }
        // Every return together credits no more than the invoice charged.
        const Amount before = credited.value(key);
        if ((before + r.value).roundedToCents() > s.value.roundedToCents()) {
            QString text = invoiceName + QStringLiteral(" charged ") + figure(s.value) + QStringLiteral(" for ") + itemName(s);
            if (before != Amount())
                text += (payable ? QStringLiteral(", and earlier returns debited ") : QStringLiteral(", and earlier returns credited "))
                      + figure(before) + QStringLiteral(" of it");
            return text + QStringLiteral("; this return's ") + figure(r.value) + QStringLiteral(" is more than the ")
                 + figure(s.value - before) + QStringLiteral(" left.") + nothing;
        }
    }
    return std::nullopt;
}

} // namespace ReturnLimits
