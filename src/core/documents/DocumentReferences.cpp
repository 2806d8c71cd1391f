#include "core/documents/DocumentReferences.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/KeptStatement.h"
#include "data/NamedDocuments.h"
#include "data/OutsourcingCharges.h"
#include "data/Sql.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlRecord>

namespace DocumentReferences {

namespace {

using NamedDocuments::Named;

const QString Nothing = QStringLiteral(" Nothing was saved.");

QString documentName(int type, qint64 docNo) { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }

QString datedText(const QDate& d) { return Dates::documentFormat(d); }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

bool isBill(int type) { return type == TranSalesTaxPurchase || type == TranPurchaseBill; }
bool isVoucher(int type)
{
    return type == TranCashReceipt || type == TranBankReceipt || type == TranCashPayment || type == TranBankPayment;
}

// What a document of the type is called where a refusal asks for it again.
QString noun(int type)
{
    switch (type) {
    case TranSalesTaxInvoice:
    case TranSaleInvoice: return QStringLiteral("invoice");
    case TranSalesTaxPurchase:
    case TranPurchaseBill: return QStringLiteral("bill");
    case TranPurchaseOrder: return QStringLiteral("purchase order");
    case TranSaleOrder: return QStringLiteral("sale order");
    case TranDeliveryChallan: return QStringLiteral("challan");
    case TranOpeningBalance: return QStringLiteral("opening item");
    default: return QStringLiteral("document");
    }
}

// A stored document as a reference names it.
struct Standing {
    qint64 tranNo = 0;
    int type = 0;
    qint64 docNo = 0;
    QDate date;
    QString vendor; // a bill's supplier's number
    qint64 party = 0;
    qint64 fyid = 0;
    bool cancelled = false;
};

std::optional<Standing> standing(const QSqlDatabase& db, qint64 tranNo)
{
    KeptStatement kept(db, QStringLiteral("SELECT TranType, DocNo, TranDate, %1, %2, FYID, Cancel, %3 FROM Transactions "
                                          "WHERE TranNo = :tran")
                               .arg(Columns::Purchase::VendorInvoice, Columns::Trade::Party, Columns::Production::Party));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!q.next()) return std::nullopt;
    Standing s;
    s.tranNo = tranNo;
    s.type = q.value(0).toInt();
    s.docNo = q.value(1).toLongLong();
    s.date = Dates::fromSql(q.value(2));
    if (isBill(s.type)) s.vendor = q.value(3).toString().trimmed();
    s.party = q.value(4).toLongLong();
    // A production run owes its outsourcing party, under the supplier's
    // number its open item carries.
    if (s.type == TranProduction) {
        s.vendor = OutsourcingCharges::vendorNumber(s.docNo);
        s.party = q.value(7).toString().trimmed().toLongLong();
    }
    s.fyid = q.value(5).toLongLong();
    s.cancelled = q.value(6).toInt() != 0;
    return s;
}

// The keys of a standing invoice's (bill's) own open item, which what
// settles it carries; none while it has none (cancelled).
std::optional<Standing> ownItem(const QSqlDatabase& db, const Standing& s, bool payable)
{
    KeptStatement kept(db, QStringLiteral("SELECT DocNo, TranDate, %1, PartyCode, FYID FROM %2 WHERE TranNo = :tran "
                                          "AND TranType = :type ORDER BY Serial LIMIT 1")
                               .arg(payable ? QStringLiteral("COALESCE(VendorInvNo, '')") : QStringLiteral("''"),
                                    payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr")));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), s.tranNo).bind(QStringLiteral(":type"), s.type).exec();
    if (!q.next()) return std::nullopt;
    Standing k = s;
    k.docNo = q.value(0).toLongLong();
    k.date = Dates::fromSql(q.value(1));
    k.vendor = q.value(2).toString();
    k.party = q.value(3).toLongLong();
    k.fyid = q.value(4).toLongLong();
    return k;
}

// "Sale Invoice No. 9 dated 10-01-2026", a bill with its supplier's number.
QString described(int type, qint64 docNo, const QDate& date, const QString& vendor)
{
    QString text = documentName(type, docNo);
    if (date.isValid()) text += QStringLiteral(" dated ") + datedText(date);
    if (isBill(type) && !vendor.isEmpty()) text += QStringLiteral(" (vendor invoice No. ") + vendor + u')';
    return text;
}

QString described(const Standing& s) { return described(s.type, s.docNo, s.date, s.vendor); }

bool sameVendor(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Whether the opening balances tranNo hold an opening item of the keys.
bool holdsOpeningItem(const QSqlDatabase& db, qint64 tranNo, bool payable, qint64 docNo, const QDate& date, qint64 party,
                      const QString& vendor)
{
    QString text = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = :tran AND TranType = :type AND DocNo = :doc "
                                  "AND TranDate = :date AND PartyCode = :party")
                       .arg(payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"));
    if (payable) text += QStringLiteral(" AND COALESCE(VendorInvNo, '') = :vendor COLLATE NOCASE");
    Sql q(db, text);
    q.bind(QStringLiteral(":tran"), tranNo)
        .bind(QStringLiteral(":type"), int(TranOpeningBalance))
        .bind(QStringLiteral(":doc"), docNo)
        .bind(QStringLiteral(":date"), date)
        .bind(QStringLiteral(":party"), party);
    if (payable) q.bind(QStringLiteral(":vendor"), vendor.isNull() ? QStringLiteral("") : vendor.trimmed());
    return q.scalar().toInt() > 0;
}

// One document naming another: its header or its open-item rows.
struct Namer {
    qint64 tranNo = 0;
    int type = 0;
    qint64 docNo = 0;
    QDate date;
    bool cancelled = false;
    QString name() const { return documentName(type, docNo); }
};

QList<Namer> namersOf(const QSqlDatabase& db, qint64 tranNo)
{
    KeptStatement kept(db, QStringLiteral("SELECT TranNo, TranType, DocNo, TranDate, Cancel FROM Transactions WHERE TranNo IN "
                                          "(SELECT TranNo FROM Transactions WHERE %1 = :own UNION SELECT TranNo FROM AgingDr "
                                          "WHERE %1 = :own UNION SELECT TranNo FROM AgingCr WHERE %1 = :own) AND TranNo <> :own "
                                          "ORDER BY TranDate, TranNo")
                               .arg(Named));
    Sql& q = *kept;
    q.bind(QStringLiteral(":own"), tranNo).exec();
    QList<Namer> found;
    while (q.next())
        found << Namer{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toLongLong(), Dates::fromSql(q.value(3)),
                       q.value(4).toInt() != 0};
    return found;
}

} // namespace

QStringList settledBy(const QSqlDatabase& db, qint64 tranNo)
{
    QStringList names;
    for (const Namer& n : namersOf(db, tranNo)) {
        if (n.cancelled) continue;
        Sql q(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM AgingDr WHERE TranNo = :t AND %1 = :own) + "
                                 "(SELECT COUNT(*) FROM AgingCr WHERE TranNo = :t AND %1 = :own)")
                      .arg(Named));
        q.bind(QStringLiteral(":t"), n.tranNo).bind(QStringLiteral(":own"), tranNo);
        if (q.scalar().toInt() > 0) names << n.name();
    }
    return names;
}

namespace {

// The cash line's narration of a return, as its posting writes it.
QString cashNarration(const RowValues& h, const NamedDocuments::Reference& r)
{
    QString text = h.text(Columns::Trade::PartyName) + QStringLiteral(" - Invoice No ")
                 + QString::number(h.integer(QStringLiteral("DocNo"))) + u'/' + h.text(r.number);
    if (!r.vendor.isEmpty()) text += u'/' + h.text(r.vendor);
    return text;
}

// A voucher's list of the invoices it settles ("9, 10, ") with the tokens
// naming one document (its old number, or a bill's old supplier's number)
// given the new one, as many as the voucher has rows naming it.
QString relisted(const QString& list, const QString& old, const QString& now, int rows, bool byVendor)
{
    QStringList tokens = list.split(QStringLiteral(", "));
    int left = rows;
    for (QString& t : tokens) {
        if (left == 0) break;
        const bool same = byVendor ? sameVendor(t, old) : t.trimmed() == old;
        if (!same) continue;
        t = now;
        --left;
    }
    return tokens.join(QStringLiteral(", "));
}

} // namespace

SaveRule::SaveRule(QSqlDatabase db, const DocumentKind& kind)
    : m_db(std::move(db))
    , m_kind(kind)
{
}

std::optional<SaveRule::Key> SaveRule::keyOf(qint64 tranNo) const
{
    const std::optional<Standing> s = standing(m_db, tranNo);
    if (!s) return std::nullopt;
    return Key{s->docNo, s->date, s->vendor, s->party, s->fyid, s->cancelled};
}

void SaveRule::before(qint64 tranNo, DocumentPosting& posting)
{
    if (tranNo != 0) m_before = keyOf(tranNo);
    nameReference(tranNo, posting);
    nameOpenItems(tranNo, posting);
    // Whoever writes a return, it is not dated before what it returns.
    if (const std::optional<QString> early = datedBefore(m_db, m_kind.tranType, posting.header))
        throw DbError(DbError::Kind::Refused, *early + Nothing);
}

void SaveRule::nameReference(qint64 tranNo, DocumentPosting& posting)
{
    const NamedDocuments::Reference* r = NamedDocuments::referenceOf(m_kind.tranType);
    RowValues& h = posting.header;
    // A posting that does not write the reference keeps the stored one.
    if (!r || !h.contains(r->number)) return;
    const QString number = h.text(r->number);
    const QString date = h.text(r->date);
    const QString vendor = r->vendor.isEmpty() ? QString() : h.text(r->vendor);
    const std::optional<NamedDocuments::Shown> shown =
        NamedDocuments::shown(*r, number, date, vendor, h.integer(Columns::Trade::Party), h.integer(QStringLiteral("FYID")));
    const qint64 chosen = h.integer(Named);
    const QString self = documentName(m_kind.tranType, h.integer(QStringLiteral("DocNo")));

    std::optional<qint64> named;
    bool check = false;
    if (number.trimmed().isEmpty()) {
        // A reference taken off names nothing.
    } else if (chosen > 0) {
        named = chosen;
        check = true;
    } else {
        bool kept = false;
        if (tranNo != 0) {
            Sql q(m_db, QStringLiteral("SELECT %1, %2, %3, %4 FROM Transactions WHERE TranNo = :tran")
                            .arg(r->number, r->date, r->vendor.isEmpty() ? QStringLiteral("''") : QString(r->vendor), Named));
            q.bind(QStringLiteral(":tran"), tranNo).exec();
            if (q.next() && q.value(0).toString().trimmed() == number.trimmed()
                && q.value(1).toString().trimmed() == date.trimmed() && sameVendor(q.value(2).toString(), vendor)) {
                // The stored reference shown as it was: it names what it
                // named, or nothing when its texts named nothing.
                kept = true;
                if (!q.value(3).isNull()) {
                    named = q.value(3).toLongLong();
                    check = true;
                }
            }
        }
        if (!kept && shown) named = NamedDocuments::resolve(m_db, *r, *shown);
    }

    const int namedType = r->named.last();
    const QString asShown = shown ? described(namedType, shown->docNo, shown->date, shown->vendor)
                                  : tranTypeName(namedType) + QStringLiteral(" No. ") + number.trimmed();
    const QString again = QStringLiteral(" Nothing was saved; choose the %1 again.").arg(noun(namedType));
    const bool live = !h.yes(QStringLiteral("Cancel"));
    if (check) {
        const std::optional<Standing> x = standing(m_db, *named);
        if (!x) {
            throw DbError(DbError::Kind::Refused,
                          self + QStringLiteral(" names ") + asShown + QStringLiteral(", which is no longer in the books: another "
                                                                                     "user or window deleted it.")
                              + again);
        }
        // A return's invoice (bill) is kept by its open item's keys while it
        // stands, and by its party too.
        const std::optional<Standing> item = r->isReturn() && x->type != TranOpeningBalance ? ownItem(m_db, *x, r->payable())
                                                                                          : std::nullopt;
        const Standing& k = item ? *item : *x;
        bool same = shown.has_value();
        if (same && x->type == TranOpeningBalance) {
            same = holdsOpeningItem(m_db, x->tranNo, r->payable(), shown->docNo, shown->date, shown->party, shown->vendor);
        } else if (same) {
            same = k.docNo == shown->docNo && k.date == shown->date && (r->vendor.isEmpty() || sameVendor(k.vendor, shown->vendor))
                && (!r->isReturn() || k.party == shown->party);
        }
        if (!same) {
            // Only the party differs: the document is the one shown, of
            // another party (moved since, or the note's party changed).
            const bool otherParty = shown && r->isReturn() && x->type != TranOpeningBalance && k.docNo == shown->docNo
                                 && k.date == shown->date && (r->vendor.isEmpty() || sameVendor(k.vendor, shown->vendor));
            QString text = self + QStringLiteral(" names ") + asShown;
            if (otherParty) text += QStringLiteral(", which is ") + described(k) + QStringLiteral(" of another party.");
            else text += QStringLiteral(", which is now ") + described(k) + (r->isReturn() && shown && k.party != shown->party
                                                                                ? QStringLiteral(" of another party.")
                                                                                : QStringLiteral("."));
            if (shown) {
                const std::optional<qint64> holder = NamedDocuments::resolve(m_db, *r, *shown);
                if (holder && *holder != x->tranNo) text += QStringLiteral(" Its number now names another %1.").arg(noun(namedType));
            }
            throw DbError(DbError::Kind::Refused, text + again);
        }
    }
    // A cancelled invoice (bill) sold nothing a return could take back.
    if (named && r->isReturn() && live) {
        if (const std::optional<Standing> x = standing(m_db, *named); x && x->cancelled) {
            throw DbError(DbError::Kind::Refused, self + QStringLiteral(" names ") + described(*x)
                                                      + QStringLiteral(", which is cancelled: there is nothing to take back "
                                                                       "from it.")
                                                      + Nothing);
        }
    }
    if (named) h.set(Named, *named);
    else h.setNull(Named);
    m_named = named;
}

void SaveRule::nameOpenItems(qint64 tranNo, DocumentPosting& posting)
{
    if (m_kind.openItems == OpenItemTable::None || posting.settlements.isEmpty()) return;
    const bool payable = m_kind.openItems == OpenItemTable::Payable;
    const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
    const QList<int> own = NamedDocuments::invoiceSide(payable);
    const bool isReturn = m_kind.tranType == TranSaleReturn || m_kind.tranType == TranPurchaseReturn;

    // The stored rows: their keys and what they name.
    struct Stored {
        QString key;
        QVariant named;
    };
    QHash<qint64, Stored> stored;
    const auto keyText = [](const QVariant& doc, const QDate& date, qint64 party, qint64 fyid, const QString& vendor) {
        return QStringLiteral("%1|%2|%3|%4|%5").arg(doc.toString(), Dates::toSql(date)).arg(party).arg(fyid).arg(vendor.trimmed().toLower());
    };
    if (tranNo != 0) {
        Sql q(m_db, QStringLiteral("SELECT Serial, DocNo, TranDate, PartyCode, FYID, %1, %2 FROM %3 WHERE TranNo = :tran")
                        .arg(payable ? QStringLiteral("COALESCE(VendorInvNo, '')") : QStringLiteral("''"), Named, table));
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        while (q.next()) {
            stored.insert(q.value(0).toLongLong(),
                          {keyText(q.value(1), Dates::fromSql(q.value(2)), q.value(3).toLongLong(), q.value(4).toLongLong(),
                                   q.value(5).toString()),
                           q.value(6)});
        }
    }

    const QString self = documentName(m_kind.tranType, posting.header.integer(QStringLiteral("DocNo")));
    for (int i = 0; i < posting.settlements.size(); ++i) {
        RowValues& row = posting.settlements[i];
        if (own.contains(int(row.integer(QStringLiteral("TranType"))))) {
            // The document's own open item names itself.
            row.remove(Named);
            continue;
        }
        const qint64 docNo = row.integer(QStringLiteral("DocNo"));
        const QDate date = row.date(QStringLiteral("TranDate"));
        const qint64 party = row.integer(QStringLiteral("PartyCode"));
        const qint64 fyid = row.integer(QStringLiteral("FYID"));
        const QString vendor = payable ? row.text(QStringLiteral("VendorInvNo")).trimmed() : QString();

        std::optional<qint64> named;
        bool check = false;
        if (row.integer(Named) > 0) {
            named = row.integer(Named);
            check = true;
        } else if (isReturn) {
            // A return's open item is filed under what its header names.
            named = m_named;
        } else {
            const qint64 serial = row.integer(QStringLiteral("Serial"));
            const auto it = stored.constFind(serial);
            if (serial > 0 && it != stored.cend() && it->key == keyText(docNo, date, party, fyid, vendor)) {
                if (!it->named.isNull()) {
                    named = it->named.toLongLong();
                    check = true;
                }
            } else {
                named = NamedDocuments::resolveOpenItem(m_db, payable, docNo, date, party, fyid, vendor);
            }
        }

        if (check) {
            const int shownType = payable ? TranPurchaseBill : TranSaleInvoice;
            const QString asShown = described(shownType, docNo, date, vendor) + QStringLiteral(" on line ") + QString::number(i + 1);
            const QString again = QStringLiteral(" Nothing was saved; choose the %1 again.").arg(noun(shownType));
            const std::optional<Standing> x = standing(m_db, *named);
            if (!x) {
                throw DbError(DbError::Kind::Refused, self + QStringLiteral(": ") + asShown
                                                          + QStringLiteral(", which it settles, is no longer in the books: "
                                                                           "another user or window deleted it.")
                                                          + again);
            }
            // An invoice that stands is settled under its own open item's
            // keys; a cancelled one under its header's.
            const std::optional<Standing> item = x->type == TranOpeningBalance ? std::nullopt : ownItem(m_db, *x, payable);
            const Standing& k = item ? *item : *x;
            const bool same = x->type == TranOpeningBalance
                                ? holdsOpeningItem(m_db, x->tranNo, payable, docNo, date, party, vendor)
                                : k.docNo == docNo && k.date == date && k.party == party && k.fyid == fyid
                                      && (!payable || sameVendor(k.vendor, vendor));
            if (!same) {
                QString now = described(*x);
                if (k.party != party) now += QStringLiteral(" of another party");
                throw DbError(DbError::Kind::Refused, self + QStringLiteral(": ") + asShown
                                                          + QStringLiteral(", which it settles, is now ") + now + u'.' + again);
            }
        }
        if (named) row.set(Named, *named);
        else row.setNull(Named);
    }
}

void SaveRule::after(qint64 tranNo)
{
    if (!m_before) return;
    if (const std::optional<Key> now = keyOf(tranNo)) follow(tranNo, *m_before, *now);
}

void SaveRule::follow(qint64 tranNo, const Key& before, const Key& after)
{
    // Opening balances hold many opening items under one header: what names
    // one of them names it by its own row, which its window keeps.
    if (m_kind.tranType == TranOpeningBalance) return;
    const bool renumbered = after.docNo != before.docNo;
    const bool redated = after.date != before.date;
    const bool revendored = !sameVendor(after.vendor, before.vendor);
    const bool moved = after.party != before.party || after.fyid != before.fyid;
    if (!renumbered && !redated && !revendored && !moved) return;
    const QList<Namer> namers = namersOf(m_db, tranNo);
    const QString self = documentName(m_kind.tranType, before.docNo);

    if (moved && !namers.isEmpty()) {
        {
            const QStringList settlers = settledBy(m_db, tranNo);
            if (!settlers.isEmpty()) {
                throw DbError(DbError::Kind::Refused, self + QStringLiteral(" is settled by ") + listed(settlers)
                                                          + QStringLiteral(" and cannot move to another party.") + Nothing);
            }
            QStringList names;
            for (const Namer& n : namers) names << n.name();
            throw DbError(DbError::Kind::Refused,
                          self + QStringLiteral(" is named by ") + listed(names)
                              + QStringLiteral(" and cannot move to another party: %1 would name a document of another "
                                               "party. Take its number off %2 first.")
                                    .arg(names.size() == 1 ? QStringLiteral("that document") : QStringLiteral("those documents"),
                                         names.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"))
                              + Nothing);
        }
    }

    if (redated) {
        QStringList early;
        for (const Namer& n : namers) {
            const NamedDocuments::Reference* r = NamedDocuments::referenceOf(n.type);
            if (!r || !r->isReturn() || !n.date.isValid() || n.date >= after.date) continue;
            early << n.name() + QStringLiteral(" of ") + datedText(n.date);
        }
        if (!early.isEmpty()) {
            throw DbError(DbError::Kind::Refused,
                          QStringLiteral("%1 cannot be dated %2: %3 %4 it, and a return cannot be dated before what it returns.")
                                  .arg(self, datedText(after.date), listed(early),
                                       early.size() == 1 ? QStringLiteral("returns") : QStringLiteral("return"))
                              + Nothing);
        }
    }

    // What changes on each naming document's header, written once with its
    // version raised as a change from outside (so that a window still
    // showing the old texts cannot write them back). Column names come from
    // the tables of references, never from input.
    QMap<qint64, QList<std::pair<QString, QVariant>>> headers;
    for (const Namer& n : namers) headers[n.tranNo];

    // The headers whose reference names the document.
    {
        Sql q(m_db, QStringLiteral("SELECT * FROM Transactions WHERE %1 = :own AND TranNo <> :own").arg(Named));
        q.bind(QStringLiteral(":own"), tranNo).exec();
        while (q.next()) {
            const RowValues h = RowValues::fromRecord(q.query().record());
            const NamedDocuments::Reference* r = NamedDocuments::referenceOf(int(h.integer(QStringLiteral("TranType"))));
            if (!r) continue;
            const qint64 namer = h.integer(QStringLiteral("TranNo"));
            RowValues renamed = h;
            auto& sets = headers[namer];
            if (renumbered) sets.append({r->number, NamedDocuments::numberText(after.docNo)});
            if (redated) sets.append({r->date, NamedDocuments::dateText(after.date)});
            if (revendored && !r->vendor.isEmpty()) sets.append({r->vendor, after.vendor});
            for (const auto& [column, value] : sets) renamed.set(column, value);
            if (r->isReturn()) {
                // The cash line's narration names the returned document too.
                Sql n(m_db, QStringLiteral("UPDATE SubTransactions SET \"Desc\" = :new WHERE TranNo = :tran AND AccCode = :cash "
                                           "AND \"Desc\" = :old"));
                n.bind(QStringLiteral(":new"), cashNarration(renamed, *r))
                    .bind(QStringLiteral(":old"), cashNarration(h, *r))
                    .bind(QStringLiteral(":cash"), qint64(AccCashInHand))
                    .bind(QStringLiteral(":tran"), namer)
                    .exec();
            }
        }
    }

    // The open-item rows filed under it, and the list of invoices of the
    // vouchers among them.
    for (const bool payable : {false, true}) {
        const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
        QHash<qint64, int> rowsOf;
        {
            Sql q(m_db, QStringLiteral("SELECT TranNo, COUNT(*) FROM %1 WHERE %2 = :own AND TranNo <> :own GROUP BY TranNo")
                            .arg(table, Named));
            q.bind(QStringLiteral(":own"), tranNo).exec();
            while (q.next()) rowsOf.insert(q.value(0).toLongLong(), q.value(1).toInt());
        }
        if (rowsOf.isEmpty()) continue;
        Sql q(m_db, QStringLiteral("UPDATE %1 SET DocNo = :doc, TranDate = :date%2 WHERE %3 = :own AND TranNo <> :own")
                        .arg(table, payable ? QStringLiteral(", VendorInvNo = :vendor") : QString(), Named));
        q.bind(QStringLiteral(":doc"), after.docNo).bind(QStringLiteral(":date"), after.date).bind(QStringLiteral(":own"), tranNo);
        if (payable) q.bind(QStringLiteral(":vendor"), after.vendor);
        q.exec();

        // A voucher lists the invoices it settles by number (a payment by
        // the supplier's number) in its header and narrations.
        const QString old = payable ? before.vendor : QString::number(before.docNo);
        const QString now = payable ? after.vendor : QString::number(after.docNo);
        if (old == now) continue;
        for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it) {
            const qint64 voucher = it.key();
            Sql h(m_db, QStringLiteral("SELECT TranType, %1 FROM Transactions WHERE TranNo = :tran").arg(Columns::CashBank::Invoices));
            h.bind(QStringLiteral(":tran"), voucher).exec();
            if (!h.next() || !isVoucher(h.value(0).toInt())) continue;
            const QString list = h.value(1).toString();
            const QString relist = relisted(list, old, now, it.value(), payable);
            if (relist == list) continue;
            headers[voucher].append({QString(Columns::CashBank::Invoices), relist});
            Sql l(m_db, QStringLiteral("SELECT Serial, \"Desc\" FROM SubTransactions WHERE TranNo = :tran"));
            l.bind(QStringLiteral(":tran"), voucher).exec();
            QList<std::pair<qint64, QString>> narrations;
            const QString was = QStringLiteral("Invoices ") + list;
            while (l.next()) {
                QString desc = l.value(1).toString();
                const qsizetype at = desc.indexOf(was);
                if (at < 0) continue;
                desc.replace(at, was.size(), QStringLiteral("Invoices ") + relist);
                narrations.append({l.value(0).toLongLong(), desc});
            }
            Sql n(m_db, QStringLiteral("UPDATE SubTransactions SET \"Desc\" = :desc WHERE Serial = :serial"));
            for (const auto& [serial, desc] : narrations) n.bind(QStringLiteral(":desc"), desc).bind(QStringLiteral(":serial"), serial).exec();
        }
    }

    // The marks naming it, when it takes a new number.
    if (renumbered) {
        for (const Columns::Name column : Columns::Trade::Marks) {
            Sql q(m_db, QStringLiteral("SELECT TranNo, %1 FROM Transactions WHERE %2 = :own AND TranNo <> :own")
                            .arg(column, NamedDocuments::markNamed(column)));
            q.bind(QStringLiteral(":own"), tranNo).exec();
            while (q.next())
                headers[q.value(0).toLongLong()].append({QString(column), NamedDocuments::renumberedMark(q.value(1).toString(), after.docNo)});
        }
    }

    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        QStringList assignments;
        for (int i = 0; i < it.value().size(); ++i) assignments << QStringLiteral("\"%1\" = :v%2").arg(it.value()[i].first).arg(i);
        assignments << QStringLiteral("Version = Version + 1") << QStringLiteral("OuterChanges = OuterChanges + 1");
        Sql u(m_db, QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = :tran").arg(assignments.join(u", ")));
        for (int i = 0; i < it.value().size(); ++i) u.bind(QStringLiteral(":v%1").arg(i), it.value()[i].second);
        u.bind(QStringLiteral(":tran"), it.key()).exec();
    }
}

QStringList namedBy(const QSqlDatabase& db, qint64 tranNo)
{
    QStringList names;
    for (const Namer& n : namersOf(db, tranNo)) names << n.name();
    return names;
}

std::optional<QString> deleteRefusal(const QSqlDatabase& db, qint64 tranNo, const QString& named)
{
    const QStringList naming = namedBy(db, tranNo);
    if (naming.isEmpty()) return std::nullopt;
    const QString those = naming.size() == 1 ? QStringLiteral("that document") : QStringLiteral("those documents");
    return named + QStringLiteral(" is named by ") + listed(naming)
         + QStringLiteral(" and cannot be deleted: a document given its number later would be taken for it. Cancel it "
                          "instead, or take its number off ")
         + those + QStringLiteral(" first.");
}

void removed(const QSqlDatabase& db, qint64 tranNo)
{
    for (const Columns::Name column : Columns::Trade::Marks) {
        Sql q(db, QStringLiteral("UPDATE Transactions SET %1 = '', %2 = NULL, OuterChanges = OuterChanges + 1 WHERE %2 = :gone")
                      .arg(column, NamedDocuments::markNamed(column)));
        q.bind(QStringLiteral(":gone"), tranNo).exec();
    }
}

std::optional<QString> datedBefore(const QSqlDatabase& db, int returnType, const RowValues& header)
{
    const NamedDocuments::Reference* r = NamedDocuments::referenceOf(returnType);
    if (!r || !r->isReturn()) return std::nullopt;
    const QDate own = header.date(QStringLiteral("TranDate"));
    if (!own.isValid()) return std::nullopt;
    const std::optional<NamedDocuments::Shown> shown =
        NamedDocuments::shown(*r, header.text(r->number), header.text(r->date), r->vendor.isEmpty() ? QString() : header.text(r->vendor),
                              header.integer(Columns::Trade::Party), header.integer(QStringLiteral("FYID")));
    std::optional<qint64> named;
    if (header.integer(Named) > 0) named = header.integer(Named);
    else if (shown) named = NamedDocuments::resolve(db, *r, *shown);
    std::optional<Standing> x = named ? standing(db, *named) : std::nullopt;
    // An opening item is dated by its own row, which the return shows.
    if (x && x->type == TranOpeningBalance) x.reset();
    const QDate date = x ? x->date : shown ? shown->date : QDate();
    if (!date.isValid() || own >= date) return std::nullopt;
    const QString what = x ? documentName(x->type, x->docNo)
                           : r->payable() ? QStringLiteral("the purchase bill it names") : QStringLiteral("the sale invoice it names");
    return QStringLiteral("A return cannot be dated before what it returns: %1 is dated %2.").arg(what, datedText(date));
}

} // namespace DocumentReferences
