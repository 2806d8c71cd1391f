#include "core/documents/DocumentReferences.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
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

using NamedDocuments::Item;
using NamedDocuments::Named;
using Key = SaveRule::Key;
using HeldItem = SaveRule::HeldItem;
using Choice = SaveRule::Choice;

const QString Nothing = QStringLiteral(" Nothing was saved.");

QString documentName(int type, qint64 docNo) { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }

QString datedText(const QDate& d) { return Dates::documentFormat(d); }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

QString thoseOf(const QStringList& names)
{
    return names.size() == 1 ? QStringLiteral("that document") : QStringLiteral("those documents");
}

bool isBill(int type) { return type == TranSalesTaxPurchase || type == TranPurchaseBill; }
bool isReturn(int type) { return type == TranSaleReturn || type == TranPurchaseReturn; }
bool isVoucher(int type)
{
    return type == TranCashReceipt || type == TranBankReceipt || type == TranCashPayment || type == TranBankPayment;
}
int returnType(bool payable) { return payable ? TranPurchaseReturn : TranSaleReturn; }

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
    case TranProduction: return QStringLiteral("production run");
    case TranSaleReturn:
    case TranPurchaseReturn: return QStringLiteral("return");
    case TranCashReceipt:
    case TranBankReceipt: return QStringLiteral("receipt");
    case TranCashPayment:
    case TranBankPayment: return QStringLiteral("payment");
    default: return QStringLiteral("document");
    }
}

bool sameVendor(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

bool sameKey(const Key& a, const Key& b, bool payable)
{
    return a.docNo == b.docNo && a.date == b.date && a.party == b.party && a.fyid == b.fyid && (!payable || sameVendor(a.vendor, b.vendor));
}

// "Sale Invoice No. 9 dated 10-01-2026", a bill with its supplier's number.
QString described(int type, qint64 docNo, const QDate& date, const QString& vendor)
{
    QString text = documentName(type, docNo);
    if (date.isValid()) text += QStringLiteral(" dated ") + datedText(date);
    if (isBill(type) && !vendor.isEmpty()) text += QStringLiteral(" (vendor invoice No. ") + vendor + u')';
    return text;
}

// An opening item as the refusals name it: "Opening invoice No. 100",
// "Opening bill OB-7".
QString openingName(bool payable, const Key& k)
{
    return payable ? QStringLiteral("Opening bill ") + k.vendor : QStringLiteral("Opening invoice No. ") + QString::number(k.docNo);
}

// --- documents and items as they stand ----------------------------------

// A stored document as a reference names it.
struct Standing {
    qint64 tranNo = 0;
    int type = 0;
    Key key;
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
    s.key.docNo = q.value(1).toLongLong();
    s.key.date = Dates::fromSql(q.value(2));
    if (isBill(s.type)) s.key.vendor = q.value(3).toString().trimmed();
    s.key.party = q.value(4).toLongLong();
    // A production run owes its outsourcing party, under the supplier's
    // number its open item carries.
    if (s.type == TranProduction) {
        s.key.vendor = OutsourcingCharges::vendorNumber(s.key.docNo);
        s.key.party = q.value(7).toString().trimmed().toLongLong();
    }
    s.key.fyid = q.value(5).toLongLong();
    s.cancelled = q.value(6).toInt() != 0;
    return s;
}

QString described(const Standing& s) { return described(s.type, s.key.docNo, s.key.date, s.key.vendor); }

// An item as it stands: its own row, and the document that holds it.
struct ItemShown {
    bool payable = false;
    qint64 serial = 0;
    qint64 document = 0;
    int documentType = 0;
    qint64 documentNo = 0;
    Key key;
    bool opening() const { return documentType == TranOpeningBalance; }
    QString name() const { return opening() ? openingName(payable, key) : documentName(documentType, documentNo); }
    QString describedText() const
    {
        if (!opening()) return described(documentType, documentNo, key.date, key.vendor);
        return name() + QStringLiteral(" dated ") + datedText(key.date);
    }
};

QString itemColumns(bool payable)
{
    return QStringLiteral("o.Serial, o.TranNo, t.TranType, t.DocNo, o.DocNo, o.TranDate, %1, o.PartyCode, o.FYID")
        .arg(payable ? QStringLiteral("COALESCE(o.VendorInvNo, '')") : QStringLiteral("''"));
}

ItemShown itemFrom(const Sql& q, bool payable)
{
    ItemShown i;
    i.payable = payable;
    i.serial = q.value(0).toLongLong();
    i.document = q.value(1).toLongLong();
    i.documentType = q.value(2).toInt();
    i.documentNo = q.value(3).toLongLong();
    i.key = Key{q.value(4).toLongLong(), Dates::fromSql(q.value(5)), q.value(6).toString(), q.value(7).toLongLong(),
                q.value(8).toLongLong()};
    return i;
}

// The items of one table whose own rows the condition picks (bound as
// :id), oldest row first.
QList<ItemShown> itemsWhere(const QSqlDatabase& db, bool payable, const QString& condition, qint64 id)
{
    KeptStatement kept(db, QStringLiteral("SELECT %1 FROM %2 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                                          "WHERE %3 AND o.TranType IN (%4) ORDER BY o.Serial")
                               .arg(itemColumns(payable), NamedDocuments::openItemTable(payable), condition,
                                    NamedDocuments::typeList(NamedDocuments::invoiceSide(payable))));
    Sql& q = *kept;
    q.bind(QStringLiteral(":id"), id).exec();
    QList<ItemShown> found;
    while (q.next()) found << itemFrom(q, payable);
    return found;
}

std::optional<ItemShown> itemShown(const QSqlDatabase& db, bool payable, qint64 serial)
{
    if (serial <= 0) return std::nullopt;
    const QList<ItemShown> found = itemsWhere(db, payable, QStringLiteral("o.Serial = :id"), serial);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// The items a document holds in one table, oldest row first.
QList<ItemShown> itemsHeld(const QSqlDatabase& db, bool payable, qint64 tranNo)
{
    return itemsWhere(db, payable, QStringLiteral("o.TranNo = :id"), tranNo);
}

// What an open-item row shows of the item it settles.
Key rowKey(const RowValues& row, bool payable)
{
    return Key{row.integer(QStringLiteral("DocNo")), row.date(QStringLiteral("TranDate")),
               payable ? row.text(QStringLiteral("VendorInvNo")).trimmed() : QString(), row.integer(QStringLiteral("PartyCode")),
               row.integer(QStringLiteral("FYID"))};
}

QList<HeldItem> heldItems(const QSqlDatabase& db, qint64 tranNo)
{
    QList<HeldItem> held;
    for (const bool payable : {false, true}) {
        for (const ItemShown& i : itemsHeld(db, payable, tranNo)) held << HeldItem{payable, i.serial, i.key, i.name(), i.opening()};
    }
    return held;
}

// --- who names what -----------------------------------------------------

// One document naming another, or an item of it: its header or its
// open-item rows.
struct Namer {
    qint64 tranNo = 0;
    int type = 0;
    qint64 docNo = 0;
    QDate date;
    bool cancelled = false;
    bool settles = false; // its open-item rows name it
    QString name() const { return documentName(type, docNo); }
};

QList<Namer> namersFrom(Sql& q)
{
    QList<Namer> found;
    while (q.next())
        found << Namer{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toLongLong(), Dates::fromSql(q.value(3)),
                       q.value(4).toInt() != 0, q.value(5).toInt() != 0};
    return found;
}

// What names the document: headers and open-item rows, itself aside.
QList<Namer> namersOf(const QSqlDatabase& db, qint64 tranNo)
{
    KeptStatement kept(db, QStringLiteral("SELECT h.TranNo, h.TranType, h.DocNo, h.TranDate, h.Cancel, "
                                          "h.TranNo IN (SELECT TranNo FROM AgingDr WHERE %1 = :own UNION SELECT TranNo FROM AgingCr "
                                          "WHERE %1 = :own) FROM Transactions h WHERE h.TranNo IN "
                                          "(SELECT TranNo FROM Transactions WHERE %1 = :own UNION SELECT TranNo FROM AgingDr "
                                          "WHERE %1 = :own UNION SELECT TranNo FROM AgingCr WHERE %1 = :own) AND h.TranNo <> :own "
                                          "ORDER BY h.TranDate, h.TranNo")
                               .arg(Named));
    Sql& q = *kept;
    q.bind(QStringLiteral(":own"), tranNo).exec();
    return namersFrom(q);
}

// What names one item: the returns taking back from it and the rows that
// settle it.
QList<Namer> namersOfItem(const QSqlDatabase& db, bool payable, qint64 serial)
{
    const QString table = NamedDocuments::openItemTable(payable);
    const QString own = NamedDocuments::typeList(NamedDocuments::invoiceSide(payable));
    KeptStatement kept(db, QStringLiteral("SELECT h.TranNo, h.TranType, h.DocNo, h.TranDate, h.Cancel, "
                                          "h.TranNo IN (SELECT TranNo FROM %1 WHERE %2 = :item AND TranType NOT IN (%3)) "
                                          "FROM Transactions h WHERE h.TranNo IN (SELECT TranNo FROM Transactions WHERE %2 = :item "
                                          "AND TranType = :returns UNION SELECT TranNo FROM %1 WHERE %2 = :item AND TranType NOT IN (%3)) "
                                          "ORDER BY h.TranDate, h.TranNo")
                               .arg(table, QString(Item), own));
    Sql& q = *kept;
    q.bind(QStringLiteral(":item"), serial).bind(QStringLiteral(":returns"), returnType(payable)).exec();
    return namersFrom(q);
}

QStringList namesOf(const QList<Namer>& namers, bool settlingOnly)
{
    QStringList names;
    for (const Namer& n : namers) {
        if (settlingOnly && (n.cancelled || !n.settles)) continue;
        names << n.name();
    }
    return names;
}

// --- the refusals -------------------------------------------------------

[[noreturn]] void refuse(const QString& text) { throw DbError(DbError::Kind::Refused, text); }

// A return's reference or a settlement row its writer gave anew without the
// identity it chose: a fault of the program (every writer hands over what
// its look-up or source chose), which fails the save rather than have it
// found by number.
[[noreturn]] void refuseUnnamed(const QString& self, const QString& what, const QString& identity)
{
    throw DbError(DbError::Kind::Other,
                  self + QStringLiteral(": %1 came to be written without the identity of the %2. Nothing was saved.").arg(what, identity));
}

// A reference an upgrade could not place, saved standing.
[[noreturn]] void refuseUnsure(const QString& self, const QString& asShown, int namedType, int selfType, bool wasCancelled)
{
    refuse(self + QStringLiteral(" names ") + asShown + QStringLiteral(", which was deleted before this company was upgraded: choose the ")
           + noun(namedType) + QStringLiteral(" again, or ")
           + (wasCancelled ? QStringLiteral("leave the %1 cancelled.") : QStringLiteral("cancel the %1.")).arg(noun(selfType)) + Nothing);
}

// A return that stands on a number naming no invoice (bill) of its party:
// its writer's look-up found none, and nothing is taken back from nothing,
// whatever the return credits.
[[noreturn]] void refuseNamingNothing(const QString& self, const NamedDocuments::Reference& r, const QString& number)
{
    const int namedType = r.named.last();
    const QString again = QStringLiteral(" Nothing was saved; type the number of the %1 it returns.").arg(noun(namedType));
    if (number.isEmpty()) refuse(self + QStringLiteral(" names no ") + noun(namedType) + u'.' + again);
    refuse(self + QStringLiteral(" names ") + tranTypeName(namedType) + QStringLiteral(" No. ") + number + QStringLiteral(", but no ")
           + noun(namedType) + (r.payable() ? QStringLiteral(" of this vendor") : QStringLiteral(" of this customer"))
           + QStringLiteral(" has that number this year.") + again);
}

// What names the document or item is moving to another party or year.
void refuseMove(const QString& name, const QList<Namer>& namers)
{
    if (namers.isEmpty()) return;
    const QStringList settlers = namesOf(namers, true);
    if (!settlers.isEmpty())
        refuse(name + QStringLiteral(" is settled by ") + listed(settlers) + QStringLiteral(" and cannot move to another party.") + Nothing);
    const QStringList names = namesOf(namers, false);
    refuse(name + QStringLiteral(" is named by ") + listed(names)
           + QStringLiteral(" and cannot move to another party: %1 would name a document of another party. Take its number off %2 first.")
                 .arg(thoseOf(names), names.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"))
           + Nothing);
}

// A return naming it would be dated before it.
void refuseRedate(const QString& name, const QDate& date, const QList<Namer>& namers)
{
    QStringList early;
    for (const Namer& n : namers) {
        if (!isReturn(n.type) || !n.date.isValid() || n.date >= date) continue;
        early << n.name() + QStringLiteral(" of ") + datedText(n.date);
    }
    if (early.isEmpty()) return;
    refuse(QStringLiteral("%1 cannot be dated %2: %3 %4 it, and a return cannot be dated before what it returns.")
               .arg(name, datedText(date), listed(early), early.size() == 1 ? QStringLiteral("returns") : QStringLiteral("return"))
           + Nothing);
}

// An item taken off its document while something names it: an opening
// item deleted from its grid, or a document that stands losing its own open
// item (a production run's charge taken off).
void refuseGone(const QString& name, bool opening, const QList<Namer>& namers)
{
    if (namers.isEmpty()) return;
    const QStringList settlers = namesOf(namers, true);
    const QStringList names = settlers.isEmpty() ? namesOf(namers, false) : settlers;
    const QString by = name + (settlers.isEmpty() ? QStringLiteral(" is named by ") : QStringLiteral(" is settled by ")) + listed(names);
    if (!opening) refuse(by + QStringLiteral(" and must stay open to it.") + Nothing);
    refuse(by + QStringLiteral(" and cannot be deleted. Take it off ") + thoseOf(names) + QStringLiteral(" first.") + Nothing);
}

// --- what follows a change ----------------------------------------------

// The cash line's narration of a return, as its posting writes it.
QString cashNarration(const RowValues& h, const NamedDocuments::Reference& r)
{
    QString text = h.text(Columns::Trade::PartyName) + QStringLiteral(" - Invoice No ")
                 + QString::number(h.integer(QStringLiteral("DocNo"))) + u'/' + h.text(r.number);
    if (!r.vendor.isEmpty()) text += u'/' + h.text(r.vendor);
    return text;
}

// A voucher's list of the invoices it settles ("9, 10, ") with each change
// made at once: a token naming one of the changed (its old number, or a
// bill's old supplier's number) takes the new one, as many times as the
// voucher has rows of it.
struct Relisting {
    QString old;
    QString now;
    int rows = 0;
    bool byVendor = false;
};

QString relisted(const QString& list, QList<Relisting> changes)
{
    QStringList tokens = list.split(QStringLiteral(", "));
    for (QString& t : tokens) {
        for (Relisting& c : changes) {
            if (c.rows == 0) continue;
            const bool same = c.byVendor ? sameVendor(t, c.old) : t.trimmed() == c.old;
            if (!same) continue;
            t = c.now;
            --c.rows;
            break;
        }
    }
    return tokens.join(QStringLiteral(", "));
}

// What follows the changes of one write: the renames of everything naming
// a document or an item that took a new key, gathered, then written once
// per naming document with its version raised as a change from outside (so
// that a window still showing the old texts cannot write them back). Column
// names come from the tables of references, never from input.
class Follow {
public:
    explicit Follow(QSqlDatabase db)
        : m_db(std::move(db))
    {
    }

    // The document took a new header key: refused when it moves while
    // named or a return naming it would be dated before it; else what names
    // the document alone (not one of its items that stands) follows it.
    void document(qint64 tranNo, int type, const Key& before, const Key& after)
    {
        const bool moved = after.party != before.party || after.fyid != before.fyid;
        const bool redated = after.date != before.date;
        if (sameKey(before, after, true)) return;
        const QList<Namer> namers = namersOf(m_db, tranNo);
        const QString self = documentName(type, before.docNo);
        if (moved) refuseMove(self, namers);
        if (redated) refuseRedate(self, after.date, namers);
        m_documents.append({tranNo, before, after});
    }

    // The items the document held before the write: one taken off while its
    // document stands, one moved or re-dated under what names it, is
    // refused; one given a new key takes what names it along.
    void items(qint64 tranNo, const QList<HeldItem>& before, bool cancelled)
    {
        if (before.isEmpty()) return;
        QHash<std::pair<bool, qint64>, Key> after;
        for (const HeldItem& i : heldItems(m_db, tranNo)) after.insert({i.payable, i.serial}, i.key);
        for (const HeldItem& was : before) {
            const auto now = after.constFind({was.payable, was.serial});
            if (now == after.cend()) {
                if (!cancelled) refuseGone(was.name, was.opening, namersOfItem(m_db, was.payable, was.serial));
                continue;
            }
            if (sameKey(was.key, *now, was.payable)) continue;
            const QList<Namer> namers = namersOfItem(m_db, was.payable, was.serial);
            if (was.key.party != now->party || was.key.fyid != now->fyid) refuseMove(was.name, namers);
            if (was.key.date != now->date) refuseRedate(was.name, now->date, namers);
            m_items.append({was, *now});
        }
    }

    void write()
    {
        for (const auto& d : std::as_const(m_documents)) renameDocumentNamers(d.tranNo, d.before, d.after);
        for (const auto& i : std::as_const(m_items)) renameItemNamers(i.was, i.now);
        relistVouchers();
        writeHeaders();
    }

private:
    struct DocumentChange {
        qint64 tranNo;
        Key before;
        Key after;
    };
    struct ItemChange {
        HeldItem was;
        Key now;
    };

    // The header of a return or converted document naming it: the texts
    // that show the reference, and a return's cash narration.
    void renameHeader(const RowValues& h, const Key& before, const Key& after)
    {
        const NamedDocuments::Reference* r = NamedDocuments::referenceOf(int(h.integer(QStringLiteral("TranType"))));
        if (!r) return;
        const qint64 namer = h.integer(QStringLiteral("TranNo"));
        RowValues renamed = h;
        auto& sets = m_headers[namer];
        QList<std::pair<QString, QVariant>> now;
        if (after.docNo != before.docNo) now.append({r->number, NamedDocuments::numberText(after.docNo)});
        if (after.date != before.date) now.append({r->date, NamedDocuments::dateText(after.date)});
        if (!sameVendor(after.vendor, before.vendor) && !r->vendor.isEmpty()) now.append({r->vendor, after.vendor});
        for (const auto& [column, value] : now) renamed.set(column, value);
        sets.append(now);
        if (!r->isReturn()) return;
        // The cash line's narration names the returned document too.
        Sql n(m_db, QStringLiteral("UPDATE SubTransactions SET \"Desc\" = :new WHERE TranNo = :tran AND AccCode = :cash "
                                   "AND \"Desc\" = :old"));
        n.bind(QStringLiteral(":new"), cashNarration(renamed, *r))
            .bind(QStringLiteral(":old"), cashNarration(h, *r))
            .bind(QStringLiteral(":cash"), qint64(AccCashInHand))
            .bind(QStringLiteral(":tran"), namer)
            .exec();
    }

    // The open-item rows the condition picks (of documents other than the
    // named one) take the new key; the vouchers among them relist it.
    void renameRows(bool payable, const QString& condition, const std::function<void(Sql&)>& bind, const Key& before, const Key& after)
    {
        const QString table = NamedDocuments::openItemTable(payable);
        QHash<qint64, int> rowsOf;
        {
            Sql q(m_db, QStringLiteral("SELECT TranNo, COUNT(*) FROM %1 r WHERE %2 GROUP BY TranNo").arg(table, condition));
            bind(q);
            q.exec();
            while (q.next()) rowsOf.insert(q.value(0).toLongLong(), q.value(1).toInt());
        }
        if (rowsOf.isEmpty()) return;
        // Each naming document counts as changed from outside.
        for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it) m_headers[it.key()];
        Sql q(m_db, QStringLiteral("UPDATE %1 AS r SET DocNo = :doc, TranDate = :date%2 WHERE %3")
                        .arg(table, payable ? QStringLiteral(", VendorInvNo = :vendor") : QString(), condition));
        q.bind(QStringLiteral(":doc"), after.docNo).bind(QStringLiteral(":date"), after.date);
        if (payable) q.bind(QStringLiteral(":vendor"), after.vendor);
        bind(q);
        q.exec();
        // A voucher lists the invoices it settles by number (a payment by the
        // supplier's number) in its header and narrations.
        const QString old = payable ? before.vendor : QString::number(before.docNo);
        const QString now = payable ? after.vendor : QString::number(after.docNo);
        if (old == now) return;
        for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it) m_relistings[it.key()].append({old, now, it.value(), payable});
    }

    void renameDocumentNamers(qint64 tranNo, const Key& before, const Key& after)
    {
        // The headers naming it, but for returns naming one of its items
        // that stands (that item's own change carries them).
        Sql q(m_db, QStringLiteral("SELECT * FROM Transactions WHERE %1 = :own AND TranNo <> :own").arg(Named));
        q.bind(QStringLiteral(":own"), tranNo).exec();
        while (q.next()) {
            const RowValues h = RowValues::fromRecord(q.query().record());
            const int type = int(h.integer(QStringLiteral("TranType")));
            if (isReturn(type) && itemShown(m_db, type == TranPurchaseReturn, h.integer(Item))) continue;
            renameHeader(h, before, after);
        }
        // The rows naming it alone.
        for (const bool payable : {false, true}) {
            const QString condition = QStringLiteral("r.%1 = :own AND r.TranNo <> :own AND NOT EXISTS (SELECT 1 FROM %2 o WHERE "
                                                     "o.Serial = r.%3 AND o.TranType IN (%4))")
                                          .arg(Named, NamedDocuments::openItemTable(payable), Item,
                                               NamedDocuments::typeList(NamedDocuments::invoiceSide(payable)));
            renameRows(payable, condition, [tranNo](Sql& s) { s.bind(QStringLiteral(":own"), tranNo); }, before, after);
        }
        // The marks naming it, when it takes a new number.
        if (after.docNo == before.docNo) return;
        for (const Columns::Name column : Columns::Trade::Marks) {
            Sql m(m_db, QStringLiteral("SELECT TranNo, %1 FROM Transactions WHERE %2 = :own AND TranNo <> :own")
                            .arg(column, NamedDocuments::markNamed(column)));
            m.bind(QStringLiteral(":own"), tranNo).exec();
            while (m.next())
                m_headers[m.value(0).toLongLong()].append({QString(column), NamedDocuments::renumberedMark(m.value(1).toString(), after.docNo)});
        }
    }

    void renameItemNamers(const HeldItem& was, const Key& now)
    {
        Sql q(m_db, QStringLiteral("SELECT * FROM Transactions WHERE %1 = :item AND TranType = :returns").arg(Item));
        q.bind(QStringLiteral(":item"), was.serial).bind(QStringLiteral(":returns"), returnType(was.payable)).exec();
        while (q.next()) renameHeader(RowValues::fromRecord(q.query().record()), was.key, now);
        const QString condition = QStringLiteral("r.%1 = :item AND r.TranType NOT IN (%2)")
                                      .arg(Item, NamedDocuments::typeList(NamedDocuments::invoiceSide(was.payable)));
        const qint64 serial = was.serial;
        renameRows(was.payable, condition, [serial](Sql& s) { s.bind(QStringLiteral(":item"), serial); }, was.key, now);
    }

    void relistVouchers()
    {
        for (auto it = m_relistings.cbegin(); it != m_relistings.cend(); ++it) {
            const qint64 voucher = it.key();
            Sql h(m_db, QStringLiteral("SELECT TranType, %1 FROM Transactions WHERE TranNo = :tran").arg(Columns::CashBank::Invoices));
            h.bind(QStringLiteral(":tran"), voucher).exec();
            if (!h.next() || !isVoucher(h.value(0).toInt())) continue;
            const QString list = h.value(1).toString();
            const QString relist = relisted(list, it.value());
            if (relist == list) continue;
            m_headers[voucher].append({QString(Columns::CashBank::Invoices), relist});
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

    void writeHeaders()
    {
        for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it) {
            QStringList assignments;
            for (int i = 0; i < it.value().size(); ++i) assignments << QStringLiteral("\"%1\" = :v%2").arg(it.value()[i].first).arg(i);
            assignments << QStringLiteral("Version = Version + 1") << QStringLiteral("OuterChanges = OuterChanges + 1");
            Sql u(m_db, QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = :tran").arg(assignments.join(u", ")));
            for (int i = 0; i < it.value().size(); ++i) u.bind(QStringLiteral(":v%1").arg(i), it.value()[i].second);
            u.bind(QStringLiteral(":tran"), it.key()).exec();
        }
    }

    QSqlDatabase m_db;
    QList<DocumentChange> m_documents;
    QList<ItemChange> m_items;
    // What changes on each naming document's header, and the relisting of
    // each voucher's invoices.
    QMap<qint64, QList<std::pair<QString, QVariant>>> m_headers;
    QMap<qint64, QList<Relisting>> m_relistings;
};

// --- what a reference names -------------------------------------------------

// Whether the writer handed over the identity of what a header or row
// names (0: it chose nothing).
bool identityGiven(const RowValues& row) { return row.contains(Named) && !row.isNull(Named); }

// The header's reference as the save gives it: chosen by its writer (a
// window's look-up, a conversion), else kept from the stored document while
// it shows the same texts. Texts given anew without an identity are a fault
// of a return's writer; a converted document's are found once by them.
Choice chooseReference(const QSqlDatabase& db, qint64 tranNo, const NamedDocuments::Reference& r, const RowValues& h,
                       const std::optional<NamedDocuments::Shown>& shown)
{
    const QString number = h.text(r.number);
    // A reference taken off names nothing, and is stored as naming nothing
    // (0): an empty identity is what an upgrade could not place.
    if (number.trimmed().isEmpty()) return Choice{qint64(0), 0, false, false};
    if (identityGiven(h)) {
        if (h.integer(Named) > 0) return Choice{h.integer(Named), h.integer(Item), true, false};
        return Choice{qint64(0), 0, false, false};
    }
    if (tranNo != 0) {
        Sql q(db, QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM Transactions WHERE TranNo = :tran")
                      .arg(r.number, r.date, r.vendor.isEmpty() ? QStringLiteral("''") : QString(r.vendor), Named, Item));
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        const QString vendor = r.vendor.isEmpty() ? QString() : h.text(r.vendor);
        const bool stored = q.next();
        if (stored && q.value(0).toString().trimmed() == number.trimmed() && q.value(1).toString().trimmed() == h.text(r.date).trimmed()
            && sameVendor(q.value(2).toString(), vendor)) {
            // The stored reference shown as it was: what it named, nothing
            // when it named nothing, and nothing it can be sure of when an
            // upgrade could not place it.
            if (q.value(3).isNull()) return Choice{std::nullopt, 0, false, r.isReturn()};
            if (q.value(3).toLongLong() == 0) return Choice{qint64(0), 0, false, false};
            return Choice{q.value(3).toLongLong(), q.value(4).toLongLong(), true, false};
        }
        // A return an upgrade could not place stays unsure, whatever else
        // its window changed, until its document is chosen again.
        if (stored && q.value(3).isNull() && r.isReturn()) return Choice{std::nullopt, 0, false, true};
    }
    if (r.isReturn()) return Choice{std::nullopt, 0, false, false, true};
    if (!shown) return Choice{qint64(0), 0, false, false};
    const std::optional<NamedDocuments::Target> t = NamedDocuments::resolve(db, r, *shown);
    if (!t) return Choice{qint64(0), 0, false, false};
    return Choice{t->document, 0, false, false};
}

// A chosen or kept header reference still shows what it names; a return's
// item is the one of its document that shows its texts.
Choice checkReference(const QSqlDatabase& db, const QString& self, const NamedDocuments::Reference& r,
                      const std::optional<NamedDocuments::Shown>& shown, const QString& asShown, const Choice& c)
{
    const int namedType = r.named.last();
    const QString again = QStringLiteral(" Nothing was saved; choose the %1 again.").arg(noun(namedType));
    const std::optional<Standing> x = standing(db, *c.document);
    if (!x) {
        refuse(self + QStringLiteral(" names ") + asShown
               + QStringLiteral(", which is no longer in the books: another user or window deleted it.") + again);
    }
    // A return is kept by its item (its invoice's own open item while it
    // stands, an opening item) and by its party too.
    std::optional<ItemShown> item;
    if (r.isReturn()) {
        item = itemShown(db, r.payable(), c.item);
        if (item && item->document != x->tranNo) item.reset();
        // An item chosen and since taken off its document that stands is
        // gone; a document named alone names the item that shows the texts.
        const bool chosenGone = c.item > 0 && !item;
        if (!item && !chosenGone && shown) {
            const std::optional<qint64> within = NamedDocuments::itemWithin(db, r.payable(), x->tranNo, *shown);
            if (within) item = itemShown(db, r.payable(), *within);
        }
        if (!item && (x->type == TranOpeningBalance || (chosenGone && !x->cancelled))) {
            refuse(self + QStringLiteral(" names ") + asShown
                   + QStringLiteral(", which is no longer in the books: another user or window deleted it%1.")
                         .arg(x->type == TranOpeningBalance ? QString() : QStringLiteral(", or cancelled it and took the tick off again"))
                   + again);
        }
    }
    const Key k = item ? item->key : x->key;
    const QString now = item ? item->describedText() : described(*x);
    const bool sameNumber = shown && k.docNo == shown->docNo && k.date == shown->date && (r.vendor.isEmpty() || sameVendor(k.vendor, shown->vendor));
    if (sameNumber && (!r.isReturn() || k.party == shown->party)) return Choice{x->tranNo, item ? item->serial : 0, true, false};

    QString text = self + QStringLiteral(" names ") + asShown;
    // Only the party differs: the document is the one shown, of another
    // party (moved since, or the note's party changed).
    if (sameNumber) text += QStringLiteral(", which is ") + now + QStringLiteral(" of another party.");
    else text += QStringLiteral(", which is now ") + now + (r.isReturn() && shown && k.party != shown->party ? QStringLiteral(" of another party.") : QStringLiteral("."));
    if (shown) {
        const std::optional<NamedDocuments::Target> holder = NamedDocuments::resolve(db, r, *shown);
        if (holder && (holder->document != x->tranNo || (item && holder->item != item->serial)))
            text += QStringLiteral(" Its number now names another %1.").arg(noun(namedType));
    }
    refuse(text + again);
}

// A settlement row's item as the save gives it: chosen by its writer, the
// return's own, else kept from the stored row while it shows the same keys;
// a row given anew without the item it settles is a fault of its writer.
struct StoredRow {
    Key key;
    QVariant named;
    QVariant item;
};

Choice chooseItem(const RowValues& row, bool payable, const QHash<qint64, StoredRow>& stored, const std::optional<Choice>& returned)
{
    if (returned) return *returned;
    if (row.integer(Item) > 0 || row.integer(Named) > 0) {
        Choice c{std::nullopt, row.integer(Item), true, false};
        if (row.integer(Named) > 0) c.document = row.integer(Named);
        return c;
    }
    const Key key = rowKey(row, payable);
    const auto it = stored.constFind(row.integer(QStringLiteral("Serial")));
    if (it != stored.cend() && sameKey(it->key, key, payable)) {
        if (it->named.isNull()) return Choice{std::nullopt, 0, false, true};
        if (it->named.toLongLong() == 0) return Choice{qint64(0), 0, false, false};
        return Choice{it->named.toLongLong(), it->item.toLongLong(), true, false};
    }
    return Choice{std::nullopt, 0, false, false, true};
}

// The type a settlement row's item is shown as: that of the document
// holding it, when it stands (an opening item as one; a production run's
// charge as the run). Of a document gone, what the row shows: a run's
// charge carries the run's own supplier's number ("PRD 5" under No. 5);
// any other row an invoice (a bill).
int itemType(bool payable, const std::optional<Standing>& document, const Key& shown)
{
    if (document && NamedDocuments::isItem(payable, document->type)) return document->type;
    if (payable && sameVendor(shown.vendor, OutsourcingCharges::vendorNumber(shown.docNo))) return TranProduction;
    return payable ? TranPurchaseBill : TranSaleInvoice;
}

// What a refusal asks to be chosen again for an item of the type: an
// opening item is chosen as an invoice (a bill).
QString itemNoun(bool payable, int type)
{
    if (type == TranOpeningBalance) return noun(payable ? TranPurchaseBill : TranSaleInvoice);
    return noun(type);
}

// A chosen or kept settlement still shows the item it names; one naming a
// document of several items alike, or whose item its document gave a new
// row, names the item of that document that shows its keys. shownType: the
// type its item is shown as (itemType).
Choice checkItem(const QSqlDatabase& db, const QString& self, const QString& asShown, bool payable, const Key& key, Choice c,
                 int shownType)
{
    const QString again = QStringLiteral(" Nothing was saved; choose the %1 again.").arg(itemNoun(payable, shownType));
    std::optional<ItemShown> item = itemShown(db, payable, c.item);
    if (!c.document && item) c.document = item->document;
    const std::optional<Standing> x = c.document ? standing(db, *c.document) : std::nullopt;
    if (!x) {
        refuse(self + QStringLiteral(": ") + asShown
               + QStringLiteral(", which it settles, is no longer in the books: another user or window deleted it.") + again);
    }
    if (item && item->document != x->tranNo) item.reset();
    // An item chosen and since taken off its document is gone; a document
    // named alone names its item that shows the keys.
    const bool chosenGone = c.item > 0 && !item;
    if (!item && !chosenGone) {
        if (const std::optional<qint64> within = NamedDocuments::itemWithin(db, payable, x->tranNo, key))
            item = itemShown(db, payable, *within);
    }
    if (!item && x->cancelled) {
        // A cancelled invoice (bill) holds no item: the row names the
        // document alone while it shows it, and settles nothing while it is
        // cancelled.
        if (sameKey(x->key, key, payable)) return Choice{x->tranNo, 0, true, false};
        QString now = described(*x);
        if (x->key.party != key.party) now += QStringLiteral(" of another party");
        refuse(self + QStringLiteral(": ") + asShown + QStringLiteral(", which it settles, is now ") + now + u'.' + again);
    }
    if (!item) {
        const QList<ItemShown> held = itemsHeld(db, payable, x->tranNo);
        if (held.size() != 1 || chosenGone) {
            refuse(self + QStringLiteral(": ") + asShown
                   + QStringLiteral(", which it settles, is no longer in the books: another user or window deleted it%1.")
                         .arg(chosenGone && !held.isEmpty() ? QStringLiteral(", or cancelled it and took the tick off again") : QString())
                   + again);
        }
        item = held.first();
    }
    if (sameKey(item->key, key, payable)) return Choice{x->tranNo, item->serial, true, false};
    QString now = item->describedText();
    if (item->key.party != key.party) now += QStringLiteral(" of another party");
    refuse(self + QStringLiteral(": ") + asShown + QStringLiteral(", which it settles, is now ") + now + u'.' + again);
}

// How a settlement row shows the item it settles, an item of a document of
// the type (itemType).
QString shownItem(bool payable, const Key& k, int type)
{
    if (type == TranOpeningBalance) return openingName(payable, k) + QStringLiteral(" dated ") + datedText(k.date);
    return described(type, k.docNo, k.date, k.vendor);
}

void setIdentity(RowValues& row, const Choice& c, bool withItem)
{
    if (c.document) row.set(Named, *c.document);
    else row.setNull(Named);
    if (!withItem) return;
    if (c.item > 0) row.set(Item, c.item);
    else row.setNull(Item);
}

// The condition that the item a column names (SQL) stands in the table.
QString standsSql(bool payable, const QString& column)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 o WHERE o.Serial = %2 AND o.TranType IN (%3))")
        .arg(NamedDocuments::openItemTable(payable), column, NamedDocuments::typeList(NamedDocuments::invoiceSide(payable)));
}

// A document taken out of cancellation has its items again, on new rows:
// the open-item rows that named its items while it was cancelled (a
// cancelled receipt's) name the item of it that shows their keys.
void takeBackRows(const QSqlDatabase& db, bool payable, qint64 tranNo)
{
    const QString table = NamedDocuments::openItemTable(payable);
    QList<std::pair<qint64, qint64>> rows;
    Sql q(db, QStringLiteral("SELECT r.Serial, r.DocNo, r.TranDate, %1, r.PartyCode, r.FYID FROM %2 r WHERE r.%3 = :own "
                             "AND r.TranNo <> :own AND r.TranType NOT IN (%4) AND NOT %5")
                  .arg(payable ? QStringLiteral("COALESCE(r.VendorInvNo, '')") : QStringLiteral("''"), table, Named,
                       NamedDocuments::typeList(NamedDocuments::invoiceSide(payable)), standsSql(payable, QStringLiteral("r.") + Item)));
    q.bind(QStringLiteral(":own"), tranNo).exec();
    while (q.next()) {
        const Key k{q.value(1).toLongLong(), Dates::fromSql(q.value(2)), q.value(3).toString(), q.value(4).toLongLong(), q.value(5).toLongLong()};
        if (const std::optional<qint64> item = NamedDocuments::itemWithin(db, payable, tranNo, k)) rows.append({q.value(0).toLongLong(), *item});
    }
    Sql set(db, QStringLiteral("UPDATE %1 SET %2 = :item WHERE Serial = :serial").arg(table, Item));
    for (const auto& [serial, item] : rows) set.bind(QStringLiteral(":item"), item).bind(QStringLiteral(":serial"), serial).exec();
}

// The same for the returns naming it.
void takeBackReturns(const QSqlDatabase& db, bool payable, qint64 tranNo)
{
    const NamedDocuments::Reference* r = NamedDocuments::referenceOf(returnType(payable));
    QList<std::pair<qint64, qint64>> headers;
    Sql q(db, QStringLiteral("SELECT h.TranNo, h.%1, h.%2, %3, h.%4, h.FYID FROM Transactions h WHERE h.%5 = :own "
                             "AND h.TranType = :type AND NOT %6")
                  .arg(r->number, r->date, r->vendor.isEmpty() ? QStringLiteral("''") : QStringLiteral("h.") + r->vendor,
                       Columns::Trade::Party, Named, standsSql(payable, QStringLiteral("COALESCE(h.%1, 0)").arg(Item))));
    q.bind(QStringLiteral(":own"), tranNo).bind(QStringLiteral(":type"), r->naming).exec();
    while (q.next()) {
        const std::optional<NamedDocuments::Shown> shown = NamedDocuments::shown(*r, q.value(1).toString(), q.value(2).toString(),
                                                                                 q.value(3).toString(), q.value(4).toLongLong(),
                                                                                 q.value(5).toLongLong());
        if (!shown) continue;
        if (const std::optional<qint64> item = NamedDocuments::itemWithin(db, payable, tranNo, *shown))
            headers.append({q.value(0).toLongLong(), *item});
    }
    Sql set(db, QStringLiteral("UPDATE Transactions SET %1 = :item WHERE TranNo = :tran").arg(Item));
    for (const auto& [tran, item] : headers) set.bind(QStringLiteral(":item"), item).bind(QStringLiteral(":tran"), tran).exec();
}

} // namespace

// --- the save rule ----------------------------------------------------------

SaveRule::SaveRule(QSqlDatabase db, const DocumentKind& kind, Written written)
    : m_db(std::move(db))
    , m_kind(kind)
    , m_written(written)
{
}

void SaveRule::before(qint64 tranNo, DocumentPosting& posting)
{
    if (tranNo != 0) {
        if (const std::optional<Standing> s = standing(m_db, tranNo)) {
            m_before = s->key;
            m_cancelledBefore = s->cancelled;
        }
        m_items = heldItems(m_db, tranNo);
    }
    nameReference(tranNo, posting);
    nameOpenItems(tranNo, posting);
    // Whoever writes a return, it is not dated before what it returns.
    if (const std::optional<QString> early = datedBefore(m_db, m_kind.tranType, posting.header)) refuse(*early + Nothing);
}

void SaveRule::nameReference(qint64 tranNo, DocumentPosting& posting)
{
    const NamedDocuments::Reference* r = NamedDocuments::referenceOf(m_kind.tranType);
    RowValues& h = posting.header;
    // A posting that does not write the reference keeps the stored one.
    if (!r || !h.contains(r->number)) return;
    const std::optional<NamedDocuments::Shown> shown =
        NamedDocuments::shown(*r, h.text(r->number), h.text(r->date), r->vendor.isEmpty() ? QString() : h.text(r->vendor),
                              h.integer(Columns::Trade::Party), h.integer(QStringLiteral("FYID")));
    const QString self = documentName(m_kind.tranType, h.integer(QStringLiteral("DocNo")));
    const int namedType = r->named.last();
    QString asShown = shown ? described(namedType, shown->docNo, shown->date, shown->vendor)
                            : tranTypeName(namedType) + QStringLiteral(" No. ") + h.text(r->number).trimmed();
    const bool live = !h.yes(QStringLiteral("Cancel"));

    Choice c = chooseReference(m_db, tranNo, *r, h, shown);
    // A return of an opening item shows it as one.
    if (shown && r->isReturn() && c.document && *c.document > 0) {
        if (const std::optional<Standing> x = standing(m_db, *c.document); x && x->type == TranOpeningBalance)
            asShown = openingName(r->payable(), *shown) + QStringLiteral(" dated ") + datedText(shown->date);
    }
    if (c.unnamed) refuseUnnamed(self, QStringLiteral("the reference to ") + asShown, noun(namedType) + QStringLiteral(" it was chosen for"));
    if (c.unsure && live) refuseUnsure(self, asShown, namedType, m_kind.tranType, m_cancelledBefore);
    if (r->isReturn() && live && c.document && *c.document == 0) refuseNamingNothing(self, *r, h.text(r->number).trimmed());
    if (c.check) c = checkReference(m_db, self, *r, shown, asShown, c);
    // A cancelled invoice (bill) sold nothing a return could take back.
    if (c.document && *c.document > 0 && r->isReturn() && live) {
        if (const std::optional<Standing> x = standing(m_db, *c.document); x && x->cancelled) {
            refuse(self + QStringLiteral(" names ") + described(*x)
                   + QStringLiteral(", which is cancelled: there is nothing to take back from it.") + Nothing);
        }
    }
    setIdentity(h, c, r->isReturn());
    m_named = c;
}

void SaveRule::keepOwnRows(qint64 tranNo, DocumentPosting& posting, bool payable) const
{
    // A whole document's own items keep their rows (what settles them
    // names them by those): its posting builds them without their keys, and
    // each takes the key of a stored item of the document, in order (a new
    // party for them is then a move, which what names them refuses). Lines
    // written alone (a party's opening items) hand over the key of every
    // stored row they keep: a row without one is a new item, and taking a
    // stored row for it would put it in the place of an item deleted in
    // the same save (or of another party's), under what settles that one.
    if (tranNo == 0 || m_written == Written::LinesAlone) return;
    QList<qint64> free;
    for (const ItemShown& i : itemsHeld(m_db, payable, tranNo)) free << i.serial;
    for (const RowValues& row : std::as_const(posting.settlements)) free.removeAll(row.integer(QStringLiteral("Serial")));
    for (RowValues& row : posting.settlements) {
        if (free.isEmpty()) break;
        if (!NamedDocuments::isItem(payable, int(row.integer(QStringLiteral("TranType"))))) continue;
        if (row.integer(QStringLiteral("Serial")) > 0) continue;
        row.set(QStringLiteral("Serial"), free.takeFirst());
    }
}

void SaveRule::nameOpenItems(qint64 tranNo, DocumentPosting& posting)
{
    if (m_kind.openItems == OpenItemTable::None) return;
    const bool payable = m_kind.openItems == OpenItemTable::Payable;
    if (posting.settlements.isEmpty()) {
        if (isReturn(m_kind.tranType)) keepCancelledParts(tranNo, posting, payable);
        return;
    }
    keepOwnRows(tranNo, posting, payable);

    // The stored rows: their keys and what they name.
    QHash<qint64, StoredRow> stored;
    if (tranNo != 0) {
        Sql q(m_db, QStringLiteral("SELECT Serial, DocNo, TranDate, %1, PartyCode, FYID, %2, %3 FROM %4 WHERE TranNo = :tran")
                        .arg(payable ? QStringLiteral("COALESCE(VendorInvNo, '')") : QStringLiteral("''"), Named, Item,
                             NamedDocuments::openItemTable(payable)));
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        while (q.next()) {
            stored.insert(q.value(0).toLongLong(), StoredRow{Key{q.value(1).toLongLong(), Dates::fromSql(q.value(2)), q.value(3).toString(),
                                                                 q.value(4).toLongLong(), q.value(5).toLongLong()},
                                                             q.value(6), q.value(7)});
        }
    }

    const bool live = !posting.header.yes(QStringLiteral("Cancel"));
    const QString self = documentName(m_kind.tranType, posting.header.integer(QStringLiteral("DocNo")));
    // A return's open item is filed under what its header names.
    const std::optional<Choice> returned = isReturn(m_kind.tranType) ? std::optional<Choice>(m_named) : std::nullopt;
    for (int i = 0; i < posting.settlements.size(); ++i) {
        RowValues& row = posting.settlements[i];
        if (NamedDocuments::isItem(payable, int(row.integer(QStringLiteral("TranType"))))) {
            // The document's own item: the store names it.
            row.remove(Named);
            row.remove(Item);
            continue;
        }
        const Key key = rowKey(row, payable);
        Choice c = chooseItem(row, payable, stored, returned);
        // The item is shown as an item of the document it names (an opening
        // item as one), whatever became of it since.
        std::optional<qint64> named = c.document;
        if ((!named || *named <= 0) && c.item > 0) {
            if (const std::optional<ItemShown> item = itemShown(m_db, payable, c.item)) named = item->document;
        }
        const std::optional<Standing> document = named && *named > 0 ? standing(m_db, *named) : std::nullopt;
        const int type = itemType(payable, document, key);
        const QString asShown = shownItem(payable, key, type) + QStringLiteral(" on line ") + QString::number(i + 1);
        if (c.unnamed)
            refuseUnnamed(self, QStringLiteral("line %1 (%2)").arg(i + 1).arg(shownItem(payable, key, type)), QStringLiteral("open item it settles"));
        if (c.unsure && live) refuseUnsure(self, asShown, type, m_kind.tranType, m_cancelledBefore);
        if (c.check && !returned) c = checkItem(m_db, self, asShown, payable, key, c, type);
        setIdentity(row, c, true);
    }
    if (returned && live) keepReturnParts(tranNo, posting, payable);
}

void SaveRule::keepReturnParts(qint64 tranNo, DocumentPosting& posting, bool payable) const
{
    // A return whose stored rows stand off the item its header names (an
    // older program settled it by number on items of one number and date,
    // and an upgrade moved it whole to one that held it, or cut it over
    // them) keeps them so on every save. Saved with what it settled, it
    // stands as it stood: each part on the item it was on, while that holds
    // it besides this return (a note taken out of cancellation, whatever
    // else settled the items meanwhile). Otherwise what it settles is shared
    // over the item its header names and the items alike its stored rows
    // settle, in that order, each taking up to what is open of it besides
    // this return and the last any rest. Every part names what the header
    // names, the invoice or bill its goods came from, which its limits count
    // it against. No return is cut anew.
    if (tranNo == 0 || posting.settlements.size() != 1) return;
    const RowValues row = posting.settlements.first();
    const qint64 named = row.integer(Item);
    if (named <= 0) return;
    const Key key = rowKey(row, payable);
    const QString table = NamedDocuments::openItemTable(payable);
    Sql q(m_db, QStringLiteral("SELECT %1, COALESCE(SUM(COALESCE(TotPayment, 0)), 0) - COALESCE(SUM(COALESCE(TrAmount, 0)), 0) "
                               "FROM %2 WHERE TranNo = :tran AND %1 IS NOT NULL GROUP BY %1 ORDER BY MIN(Serial)")
                      .arg(QString(Item), table));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    QList<ItemShown> items;
    QHash<qint64, Amount> own;
    while (q.next()) {
        const qint64 item = q.value(0).toLongLong();
        own.insert(item, Amount::fromVariant(q.value(1)));
        if (item == named) continue;
        if (const std::optional<ItemShown> twin = itemShown(m_db, payable, item); twin && sameKey(twin->key, key, payable)) items << *twin;
    }
    if (items.isEmpty()) return;
    const std::optional<ItemShown> first = itemShown(m_db, payable, named);
    if (!first) return;
    items.prepend(*first);

    // A cancelled note's rows settle nothing: what is open of an item is
    // then all its room.
    QList<Amount> room;
    for (const ItemShown& i : std::as_const(items))
        room << DocumentRules::openItemBalance(m_db, payable, i.serial) + (m_cancelledBefore ? Amount() : own.value(i.serial));
    const auto amount = [&row](const QString& column) -> std::optional<Amount> {
        if (!row.contains(column) || row.isNull(column)) return std::nullopt;
        return row.amount(column);
    };
    const NamedDocuments::Settled whole{row.amount(QStringLiteral("TotPayment")), amount(QStringLiteral("Payment")),
                                        amount(QStringLiteral("Return")), amount(QStringLiteral("WHTax")),
                                        amount(QStringLiteral("AdvAdj")), amount(QStringLiteral("Discount"))};
    if (whole.total <= Amount()) return;
    // As it stood: the same total, each part on its item, each held there.
    QList<std::pair<qsizetype, Amount>> parts;
    Amount stood;
    bool holds = true;
    for (qsizetype i = 0; i < items.size() && holds; ++i) {
        const Amount part = own.value(items[i].serial);
        if (part == Amount()) continue;
        holds = part > Amount() && part <= room[i];
        parts.append({i, part});
        stood += part;
    }
    if (!holds || parts.isEmpty() || stood != whole.total) parts = NamedDocuments::fillItems(room, whole.total);
    QList<Amount> totals;
    for (const auto& part : parts) totals << part.second;
    const QList<NamedDocuments::Settled> amounts = NamedDocuments::cutSettled(whole, totals);
    QList<RowValues> rows;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const ItemShown& item = items[parts[k].first];
        const NamedDocuments::Settled& a = amounts[k];
        RowValues part = row;
        part.set(Item, item.serial).set(QStringLiteral("TotPayment"), a.total);
        const auto set = [&part](const QString& column, const std::optional<Amount>& value) {
            if (value) part.set(column, *value);
        };
        set(QStringLiteral("Payment"), a.payment);
        set(QStringLiteral("Return"), a.returned);
        set(QStringLiteral("WHTax"), a.whTax);
        set(QStringLiteral("AdvAdj"), a.advAdj);
        set(QStringLiteral("Discount"), a.discount);
        rows << part;
    }
    posting.settlements = rows;
}

void SaveRule::keepCancelledParts(qint64 tranNo, DocumentPosting& posting, bool payable) const
{
    // A cancelled return settles nothing and its posting writes no open-item
    // row. One whose stored rows stand off the item its header names (see
    // keepReturnParts) keeps them while it is cancelled, where they settle
    // nothing, so that taken out of cancellation it stands as it stood; not
    // once it names another document.
    if (tranNo == 0 || !posting.header.yes(QStringLiteral("Cancel")) || !m_named.document || *m_named.document <= 0
        || m_named.item <= 0)
        return;
    Sql q(m_db, QStringLiteral("SELECT * FROM %1 WHERE TranNo = :tran ORDER BY Serial").arg(NamedDocuments::openItemTable(payable)));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    QList<RowValues> rows;
    bool off = false;
    while (q.next()) {
        const RowValues r = RowValues::fromRecord(q.query().record());
        if (r.integer(Named) != *m_named.document) return;
        if (r.integer(Item) != m_named.item) off = true;
        rows << r;
    }
    if (off) posting.settlements = rows;
}

void SaveRule::after(qint64 tranNo)
{
    if (!m_before && m_items.isEmpty()) return;
    const std::optional<Standing> now = standing(m_db, tranNo);
    if (!now) return;
    Follow follow(m_db);
    if (m_before) follow.document(tranNo, m_kind.tranType, *m_before, now->key);
    follow.items(tranNo, m_items, now->cancelled);
    follow.write();
    if (m_cancelledBefore && !now->cancelled) {
        for (const bool payable : {false, true}) {
            takeBackRows(m_db, payable, tranNo);
            takeBackReturns(m_db, payable, tranNo);
        }
    }
}

// --- who names a document ---------------------------------------------------

QStringList namedBy(const QSqlDatabase& db, qint64 tranNo) { return namesOf(namersOf(db, tranNo), false); }

QStringList settledBy(const QSqlDatabase& db, qint64 tranNo) { return namesOf(namersOf(db, tranNo), true); }

std::optional<QString> deleteRefusal(const QSqlDatabase& db, qint64 tranNo, const QString& named)
{
    const QStringList naming = namedBy(db, tranNo);
    if (naming.isEmpty()) return std::nullopt;
    return named + QStringLiteral(" is named by ") + listed(naming)
         + QStringLiteral(" and cannot be deleted: a document given its number later would be taken for it. Cancel it "
                          "instead, or take its number off ")
         + thoseOf(naming) + QStringLiteral(" first.");
}

std::optional<QString> itemName(const QSqlDatabase& db, bool payable, qint64 item)
{
    const std::optional<ItemShown> i = itemShown(db, payable, item);
    if (!i) return std::nullopt;
    return i->name();
}

QStringList itemSettledBy(const QSqlDatabase& db, bool payable, qint64 item) { return namesOf(namersOfItem(db, payable, item), true); }

QList<SaveRule::HeldItem> itemsOf(const QSqlDatabase& db, qint64 tranNo) { return heldItems(db, tranNo); }

void itemsWritten(const QSqlDatabase& db, qint64 tranNo, const QList<SaveRule::HeldItem>& before)
{
    Follow follow(db);
    follow.items(tranNo, before, false);
    follow.write();
}

namespace {

// The key as sameKey compares it.
ItemReplacement::Match matchOf(bool payable, const Key& k)
{
    return {payable, k.docNo, k.date.isValid() ? k.date.toJulianDay() : 0, payable ? k.vendor.trimmed().toCaseFolded() : QString(),
            k.party, k.fyid};
}

} // namespace

size_t qHash(const ItemReplacement::Match& m, size_t seed)
{
    return qHashMulti(seed, m.payable, m.docNo, m.day, m.vendor, m.party, m.fyid);
}

ItemReplacement::ItemReplacement(QList<SaveRule::HeldItem> held)
    : m_held(std::move(held))
    , m_taken(m_held.size(), false)
{
    for (qsizetype i = 0; i < m_held.size(); ++i) m_byKey[matchOf(m_held[i].payable, m_held[i].key)].append(i);
}

std::optional<qint64> ItemReplacement::take(bool payable, const SaveRule::Key& key)
{
    const auto it = m_byKey.find(matchOf(payable, key));
    if (it == m_byKey.end() || it->isEmpty()) return std::nullopt;
    const qsizetype i = it->takeFirst();
    m_taken[i] = true;
    return m_held[i].serial;
}

QList<SaveRule::HeldItem> ItemReplacement::left() const
{
    QList<SaveRule::HeldItem> left;
    for (qsizetype i = 0; i < m_held.size(); ++i) {
        if (!m_taken[i]) left << m_held[i];
    }
    return left;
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
    // What the header names by identity; a header without one is dated
    // against the date it shows.
    std::optional<NamedDocuments::Target> named;
    if (header.integer(Named) > 0) named = NamedDocuments::Target{header.integer(Named), header.integer(Item)};
    std::optional<Standing> x = named ? standing(db, named->document) : std::nullopt;
    // An opening item is dated by its own row.
    const std::optional<ItemShown> item = named ? itemShown(db, r->payable(), named->item) : std::nullopt;
    if (x && x->type == TranOpeningBalance) x.reset();
    const QDate date = item ? item->key.date : x ? x->key.date : shown ? shown->date : QDate();
    if (!date.isValid() || own >= date) return std::nullopt;
    const QString what = item && item->opening() ? item->name()
                       : x                       ? documentName(x->type, x->key.docNo)
                       : r->payable()            ? QStringLiteral("the purchase bill it names")
                                                 : QStringLiteral("the sale invoice it names");
    return QStringLiteral("A return cannot be dated before what it returns: %1 is dated %2.").arg(what, datedText(date));
}

} // namespace DocumentReferences
