#include "core/documents/DocumentStore.h"

#include "core/documents/AmountLimits.h"
#include "core/documents/ConvertedDocument.h"
#include "core/documents/DocumentRead.h"
#include "core/documents/OpenItemRule.h"
#include "core/documents/ReturnedDocument.h"
#include "core/documents/ReturnLimits.h"

#include "data/AccountKinds.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
#include "data/KeptStatement.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <memory>

namespace {

QString quoted(const QString& column) { return u'"' + column + u'"'; }

// Prepared INSERT and UPDATE statements for rows of one table, taken for the
// length of one save so that the lines of a document reuse them (and kept
// for the connection, so that the next save does not prepare them again).
class RowWriter {
public:
    RowWriter(const QSqlDatabase& db, QString table)
        : m_db(db)
        , m_table(std::move(table))
    {
    }

    qint64 insert(const RowValues& row)
    {
        Sql& q = statement(QStringLiteral("I"), row.columns(), [&] {
            QStringList names;
            QStringList holders;
            for (int i = 0; i < row.size(); ++i) {
                names << quoted(row.columns()[i]);
                holders << holder(i);
            }
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, names.join(u", "), holders.join(u", "));
        });
        bindRow(q, row);
        q.exec();
        return q.lastInsertId();
    }

    // Updates the row whose keyColumn holds key (and, when given, whose
    // ownerColumn holds owner); returns the rows changed.
    int update(const RowValues& row, const QString& keyColumn, qint64 key, const QString& ownerColumn = {},
               qint64 owner = 0)
    {
        Sql& q = statement(QStringLiteral("U") + keyColumn + ownerColumn, row.columns(), [&] {
            QStringList sets;
            for (int i = 0; i < row.size(); ++i) sets << quoted(row.columns()[i]) + QStringLiteral(" = ") + holder(i);
            QString text = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :key").arg(m_table, sets.join(u", "), quoted(keyColumn));
            if (!ownerColumn.isEmpty()) text += QStringLiteral(" AND %1 = :owner").arg(quoted(ownerColumn));
            return text;
        });
        bindRow(q, row);
        q.bind(QStringLiteral(":key"), key);
        if (!ownerColumn.isEmpty()) q.bind(QStringLiteral(":owner"), owner);
        q.exec();
        return q.rowsAffected();
    }

private:
    // The placeholder of the i-th column (":v0", ":v1", ...), made once.
    static const QString& holder(int i)
    {
        static QStringList made;
        while (made.size() <= i) made << QStringLiteral(":v%1").arg(made.size());
        return made.at(i);
    }

    static void bindRow(Sql& q, const RowValues& row)
    {
        for (int i = 0; i < row.size(); ++i) q.bind(holder(i), row.values()[i]);
    }

    template <class MakeText>
    Sql& statement(const QString& kind, const QStringList& columns, MakeText makeText)
    {
        const QString key = kind + u'|' + columns.join(u',');
        auto it = m_statements.find(key);
        if (it == m_statements.end()) it = m_statements.insert(key, std::make_shared<KeptStatement>(m_db, makeText()));
        return **it.value();
    }

    QSqlDatabase m_db;
    QString m_table;
    QHash<QString, std::shared_ptr<KeptStatement>> m_statements;
};

// An amount to the cent, or to the ten-thousandth where it has more.
QString figure(Amount a)
{
    const bool cents = Amount::checked([a] { return a.roundedToCents(); }) == a;
    return a.format(cents ? u"#,##0.00; (#,##0.00)" : u"#,##0.0000; (#,##0.0000)").trimmed();
}

QString unbalancedText(Amount debits, Amount credits)
{
    const std::optional<Amount> difference = Amount::checked([&] { return (debits - credits).abs(); });
    return QStringLiteral("The debit and credit entries this document would post do not balance: debits %1, credits "
                          "%2%3. Check the amounts of its lines and totals (amounts are kept to the cent). Nothing "
                          "was saved.")
        .arg(figure(debits), figure(credits),
             difference ? QStringLiteral(", a difference of %1").arg(figure(*difference)) : QString());
}

// The keys an invoice's (bill's) own open-item row gives every row written
// against it: its number, date, party and year; a bill also its supplier's
// invoice number (compared without regard to case).
struct OpenItemKey {
    qint64 docNo = 0;
    QVariant date;
    QString vendor;
    qint64 party = 0;
    qint64 fyid = 0;

    bool operator==(const OpenItemKey& o) const
    {
        return docNo == o.docNo && date == o.date && vendor.compare(o.vendor, Qt::CaseInsensitive) == 0
            && party == o.party && fyid == o.fyid;
    }
};

// The document types whose open-item rows are invoices (bills) that others
// settle, by table.
QString invoiceSideTypes(bool payable) { return payable ? QStringLiteral("11, 21, 22") : QStringLiteral("11, 31, 32"); }

std::optional<OpenItemKey> ownKey(const QSqlDatabase& db, const QString& table, qint64 tranNo)
{
    const bool payable = table == QStringLiteral("AgingCr");
    KeptStatement kept(db, QStringLiteral("SELECT DocNo, TranDate, %1, PartyCode, FYID FROM %2 WHERE TranNo = :tran "
                                          "AND TranType IN (%3) ORDER BY Serial LIMIT 1")
                               .arg(payable ? QStringLiteral("COALESCE(VendorInvNo, '')") : QStringLiteral("''"), table,
                                    invoiceSideTypes(payable)));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!q.next()) return std::nullopt;
    return OpenItemKey{q.value(0).toLongLong(), q.value(1), q.value(2).toString(), q.value(3).toLongLong(),
                       q.value(4).toLongLong()};
}

// The condition on an open-item alias a that finds the rows of a key.
QString keyCondition(bool payable)
{
    QString c = QStringLiteral("a.DocNo = :doc AND a.TranDate = :date AND a.PartyCode = :party AND a.FYID = :fy");
    if (payable) c += QStringLiteral(" AND COALESCE(a.VendorInvNo, '') = :vendor COLLATE NOCASE");
    return c;
}

void bindKey(Sql& q, const OpenItemKey& k, bool payable)
{
    q.bind(QStringLiteral(":doc"), k.docNo)
        .bind(QStringLiteral(":date"), k.date)
        .bind(QStringLiteral(":party"), k.party)
        .bind(QStringLiteral(":fy"), k.fyid);
    if (payable) q.bind(QStringLiteral(":vendor"), k.vendor);
}

// Every document (by date) that is not cancelled and settles the invoice of
// the key, other than the invoice's own, by type name and number ("Cash
// Receipt No. 2").
QStringList settlersOf(const QSqlDatabase& db, const QString& table, const OpenItemKey& key, qint64 ownTranNo)
{
    const bool payable = table == QStringLiteral("AgingCr");
    Sql q(db, QStringLiteral("SELECT t.TranType, t.DocNo FROM %1 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                             "WHERE %2 AND a.TranNo <> :own AND t.Cancel = 0 GROUP BY t.TranNo ORDER BY t.TranDate, t.TranNo")
                  .arg(table, keyCondition(payable)));
    bindKey(q, key, payable);
    q.bind(QStringLiteral(":own"), ownTranNo).exec();
    QStringList names;
    while (q.next()) names << tranTypeName(q.value(0).toInt()) + QStringLiteral(" No. ") + QString::number(q.value(1).toLongLong());
    return names;
}

// "A", "A and B", "A, B and C"; none for no names.
std::optional<QString> listed(const QStringList& names)
{
    if (names.isEmpty()) return std::nullopt;
    if (names.size() == 1) return names.first();
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

std::optional<QString> settledBy(const QSqlDatabase& db, const QString& table, const OpenItemKey& key, qint64 ownTranNo)
{
    return listed(settlersOf(db, table, key, ownTranNo));
}

// Raises the version of the documents (other than the invoice's own) whose
// open-item rows carry the key.
void raiseSettlerVersions(const QSqlDatabase& db, const QString& openItems, const OpenItemKey& key, qint64 ownTranNo)
{
    const bool payable = openItems == QStringLiteral("AgingCr");
    Sql q(db, QStringLiteral("UPDATE Transactions SET Version = Version + 1, OuterChanges = OuterChanges + 1 WHERE TranNo IN "
                             "(SELECT a.TranNo FROM %1 a WHERE %2 AND a.TranNo <> :own)")
                  .arg(openItems, keyCondition(payable)));
    bindKey(q, key, payable);
    q.bind(QStringLiteral(":own"), ownTranNo).exec();
}

// The refusal of a save of an invoice (bill) that what settles it stops.
DbError settledError(int tranType, qint64 docNo, const QString& settlers, const QString& text)
{
    return DbError(DbError::Kind::Refused, tranTypeName(tranType) + QStringLiteral(" No. ") + QString::number(docNo)
                                               + QStringLiteral(" is settled by ") + settlers + text
                                               + QStringLiteral(" Nothing was saved."));
}

// After a save of an invoice (bill) that was open before: the rows other
// documents wrote against it follow its new number, date or supplier's
// invoice number. While a document that is not cancelled settles it, it may
// not lose its open item (be cancelled) or move to another party: refused,
// with every settling document named.
void followSettlements(const QSqlDatabase& m_db, const QString& openItems, int tranType, qint64 tranNo,
                       const OpenItemKey& before, bool cancelled)
{
    const bool payable = openItems == QStringLiteral("AgingCr");
    const std::optional<OpenItemKey> after = ownKey(m_db, openItems, tranNo);
    const std::optional<QString> settler = settledBy(m_db, openItems, before, tranNo);
    const auto refuse = [&](const QString& text) { throw settledError(tranType, before.docNo, *settler, text); };
    if (!after) {
        if (settler) refuse(cancelled ? QStringLiteral(" and cannot be cancelled.") : QStringLiteral(" and must stay open to it."));
        return;
    }
    if (after->party != before.party || after->fyid != before.fyid) {
        if (settler) refuse(QStringLiteral(" and cannot move to another party."));
        return;
    }
    if (!(*after == before)) {
        // The returns naming the invoice take its new keys into their own
        // headers (or a new date after theirs is refused), so that a later
        // save of one files its credit where its open item now stands.
        const auto returnKey = [](const OpenItemKey& k) {
            return ReturnedDocument::Key{k.docNo, Dates::fromSql(k.date), k.vendor, k.party, k.fyid};
        };
        ReturnedDocument::followInvoice(m_db, payable, tranType, returnKey(before), returnKey(*after), tranNo);
        // The rows settling the invoice follow its new number, date or
        // supplier's invoice number (and the documents holding them count
        // as changed, so that a window still showing them cannot write the
        // old key back).
        raiseSettlerVersions(m_db, openItems, before, tranNo);
        Sql q(m_db, QStringLiteral("UPDATE %1 AS a SET DocNo = :ndoc, TranDate = :ndate%2 WHERE %3 AND a.TranNo <> :own")
                        .arg(openItems, payable ? QStringLiteral(", VendorInvNo = :nvendor") : QString(),
                             keyCondition(payable)));
        bindKey(q, before, payable);
        q.bind(QStringLiteral(":ndoc"), after->docNo).bind(QStringLiteral(":ndate"), after->date).bind(QStringLiteral(":own"), tranNo);
        if (payable) q.bind(QStringLiteral(":nvendor"), after->vendor);
        q.exec();
    }
}

// What others settle of a saved invoice (bill) stays within its new amount:
// refused, with every settling document named.
void requireSettledWithin(const QSqlDatabase& m_db, const QString& openItems, int tranType, qint64 tranNo,
                          const OpenItemKey& before)
{
    const bool payable = openItems == QStringLiteral("AgingCr");
    const std::optional<OpenItemKey> after = ownKey(m_db, openItems, tranNo);
    if (!after) return;
    Sql b(m_db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(a.TrAmount, 0)), 0) - COALESCE(SUM(COALESCE(a.TotPayment, 0)), 0) "
                               "FROM %1 a INNER JOIN Transactions t ON t.TranNo = a.TranNo WHERE %2 AND t.Cancel = 0")
                    .arg(openItems, keyCondition(payable)));
    bindKey(b, *after, payable);
    if (Amount::fromVariant(b.scalar()) >= Amount()) return;
    if (const std::optional<QString> settler = settledBy(m_db, openItems, *after, tranNo)) {
        throw settledError(tranType, before.docNo, *settler,
                           QStringLiteral(" for more than its new amount; the amount cannot be less than what is settled."));
    }
}

} // namespace

DbError DocumentStore::goneError()
{
    return DbError(DbError::Kind::Other, QStringLiteral("This document is no longer in the company database; another "
                                                        "user may have deleted it. Nothing was saved."));
}

DocumentStore::DocumentStore(QSqlDatabase db, DocumentKind kind, int fyid)
    : m_db(std::move(db))
    , m_kind(std::move(kind))
    , m_fyid(fyid)
{
}

QString DocumentStore::yearCondition() const
{
    // The literal type condition lets SQLite use the numbering index.
    QString c = QStringLiteral("TranType = :type");
    if (numberedOverAllYears(m_kind.tranType)) c += QStringLiteral(" AND TranType = 95");
    else c += QStringLiteral(" AND FYID = :fyid AND TranType <> 95");
    if (!m_kind.browseCondition.isEmpty()) c += QStringLiteral(" AND (") + m_kind.browseCondition + u')';
    return c;
}

void DocumentStore::bindYear(Sql& q) const
{
    q.bind(QStringLiteral(":type"), m_kind.tranType);
    if (!numberedOverAllYears(m_kind.tranType)) q.bind(QStringLiteral(":fyid"), m_fyid);
}

QString DocumentStore::openItemTable() const
{
    switch (m_kind.openItems) {
    case OpenItemTable::Receivable: return QStringLiteral("AgingDr");
    case OpenItemTable::Payable: return QStringLiteral("AgingCr");
    case OpenItemTable::None: break;
    }
    return {};
}

qint64 DocumentStore::nextDocNo() const { return DocumentRules::nextDocNo(m_db, m_kind.tranType, m_fyid); }

int DocumentStore::count() const
{
    Sql q(m_db, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE ") + yearCondition());
    bindYear(q);
    return q.scalar().toInt();
}

std::optional<qint64> DocumentStore::last() const
{
    Sql q(m_db, QStringLiteral("SELECT TranNo FROM Transactions WHERE ") + yearCondition()
                    + QStringLiteral(" ORDER BY DocNo DESC, TranNo DESC LIMIT 1"));
    bindYear(q);
    const QVariant v = q.scalar();
    if (!v.isValid()) return std::nullopt;
    return v.toLongLong();
}

std::optional<qint64> DocumentStore::previous(qint64 docNo) const
{
    Sql q(m_db, QStringLiteral("SELECT TranNo FROM Transactions WHERE ") + yearCondition()
                    + QStringLiteral(" AND DocNo < :doc ORDER BY DocNo DESC, TranNo DESC LIMIT 1"));
    bindYear(q);
    q.bind(QStringLiteral(":doc"), docNo);
    const QVariant v = q.scalar();
    if (!v.isValid()) return std::nullopt;
    return v.toLongLong();
}

std::optional<qint64> DocumentStore::next(qint64 docNo) const
{
    Sql q(m_db, QStringLiteral("SELECT TranNo FROM Transactions WHERE ") + yearCondition()
                    + QStringLiteral(" AND DocNo > :doc ORDER BY DocNo ASC, TranNo ASC LIMIT 1"));
    bindYear(q);
    q.bind(QStringLiteral(":doc"), docNo);
    const QVariant v = q.scalar();
    if (!v.isValid()) return std::nullopt;
    return v.toLongLong();
}

std::optional<StoredDocument> DocumentStore::load(qint64 tranNo) const
{
    Sql h(m_db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = :tran AND ") + yearCondition());
    h.bind(QStringLiteral(":tran"), tranNo);
    bindYear(h);
    h.exec();
    if (!h.next()) return std::nullopt;
    StoredDocument doc;
    doc.header = RowValues::fromRecord(h.query().record());

    Sql l(m_db, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = :tran ORDER BY Serial, FlowId"));
    l.bind(QStringLiteral(":tran"), tranNo).exec();
    while (l.next()) doc.lines.append(RowValues::fromRecord(l.query().record()));

    Sql s(m_db, QStringLiteral("SELECT * FROM SubTransactions WHERE TranNo = :tran ORDER BY Serial"));
    s.bind(QStringLiteral(":tran"), tranNo).exec();
    while (s.next()) doc.ledger.append(RowValues::fromRecord(s.query().record()));

    const QString openItems = openItemTable();
    if (!openItems.isEmpty()) {
        Sql a(m_db, QStringLiteral("SELECT * FROM %1 WHERE TranNo = :tran ORDER BY Serial").arg(openItems));
        a.bind(QStringLiteral(":tran"), tranNo).exec();
        while (a.next()) doc.settlements.append(RowValues::fromRecord(a.query().record()));
    }
    return doc;
}

DocumentStore::SaveResult DocumentStore::save(qint64 tranNo, const DocumentPosting& posting, const std::optional<DocumentRead>& asRead)
{
    // The internal checks of what a posting function produced: amounts
    // within the program's limits, debits equal to credits.
    if (const std::optional<QString> tooLarge = AmountLimits::postingTooLarge(posting))
        throw DbError(DbError::Kind::Refused, *tooLarge + QStringLiteral(" Nothing was saved."));
    // Whoever built the lines (a window, a conversion, an import), a rate
    // below zero or a value against its quantity is not written.
    if (const std::optional<QString> fault = AmountLimits::stockSignFault(posting.lines))
        throw DbError(DbError::Kind::Refused, *fault + QStringLiteral(" Nothing was saved."));
    if (!m_kind.mayPostUnbalanced) {
        const std::optional<Amount> debits = Amount::checked([&] { return posting.debits(); });
        const std::optional<Amount> credits = Amount::checked([&] { return posting.credits(); });
        if (!debits || !credits)
            throw DbError(DbError::Kind::Refused, AmountLimits::documentTooLarge().text + QStringLiteral(" Nothing was saved."));
        if (*debits != *credits) throw DbError(DbError::Kind::Refused, unbalancedText(*debits, *credits));
    }

    WriteTransaction tx(m_db);
    requireUnchanged(asRead);
    const qint64 docNo = posting.header.integer(QStringLiteral("DocNo"));
    requireItemsUnderCodes(docNo, posting.lines);
    requireChosenUnderCodes(docNo, posting);
    AccountKinds::requireTaken(m_db, m_kind.tranType, posting.header.columns(), posting.header.values());
    if (DocumentRules::docNoTaken(m_db, m_kind.tranType, m_fyid, docNo, tranNo)) return {true, 0};
    // Whoever writes a return, it is not dated before what it returns.
    if (const std::optional<QString> early = ReturnedDocument::datedBefore(m_db, m_kind.tranType, posting.header))
        throw DbError(DbError::Kind::Refused, *early + QStringLiteral(" Nothing was saved."));

    // The invoice (bill) as the rows settling it know it before this save.
    const QString openItems = openItemTable();
    const std::optional<OpenItemKey> before =
        tranNo != 0 && !openItems.isEmpty() ? ownKey(m_db, openItems, tranNo) : std::nullopt;
    // The invoices and bills the document's rows name, before and after.
    OpenItemRule rule(m_db, m_kind.openItems);
    rule.noteDocument(tranNo);
    // A new document changes no row but its own: what an invoice its rows
    // name held before is what it holds after less this document's share,
    // which the check works out for the few it finds below zero (the rows
    // are noted as the new document's once it has its number). A stored
    // document's save may move other documents' rows (they follow its key),
    // so there every invoice its rows name is read before the write.
    const bool isNew = tranNo == 0;
    if (!isNew) rule.noteRows(posting.settlements);
    // What the returns naming it took back, if it is an invoice or bill.
    ReturnLimits::SoldDocumentRule returned(m_db, m_kind.openItems, m_kind.tranType);
    returned.note(tranNo);

    // The document as those naming it (converted from or into it) know it.
    const std::optional<ConvertedDocument::Key> named =
        isNew ? std::nullopt : ConvertedDocument::keyOf(m_db, m_kind.tranType, tranNo);

    RowWriter headers(m_db, QStringLiteral("Transactions"));
    if (isNew) {
        tranNo = headers.insert(posting.header);
        rule.noteNewDocument(tranNo);
    } else {
        RowValues changed = posting.header;
        for (const QString& kept : posting.keptOnEdit) changed.remove(kept);
        changed.remove(QStringLiteral("TranNo"));
        if (headers.update(changed, QStringLiteral("TranNo"), tranNo, QStringLiteral("TranType"), m_kind.tranType) == 0) {
            throw goneError();
        }
    }

    // Stock lines: changed lines keep their FlowId, new ones are added and
    // lines no longer on the document are removed.
    QSet<qint64> stored;
    {
        KeptStatement kept(m_db, QStringLiteral("SELECT FlowId FROM StockFlow WHERE TranNo = :tran"));
        Sql& q = *kept;
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        while (q.next()) stored.insert(q.value(0).toLongLong());
    }
    RowWriter lines(m_db, QStringLiteral("StockFlow"));
    for (RowValues line : posting.lines) {
        const qint64 flowId = line.integer(QStringLiteral("FlowId"));
        line.remove(QStringLiteral("FlowId"));
        line.remove(ItemLineModel::ItemKeyColumn);
        line.set(QStringLiteral("TranNo"), tranNo);
        if (flowId > 0 && stored.remove(flowId)) lines.update(line, QStringLiteral("FlowId"), flowId);
        else lines.insert(line);
    }
    if (!stored.isEmpty()) {
        Sql del(m_db, QStringLiteral("DELETE FROM StockFlow WHERE FlowId = :id"));
        for (const qint64 id : std::as_const(stored)) del.bind(QStringLiteral(":id"), id).exec();
    }

    // Double-entry lines: a line that names a stored line of the document
    // rewrites it in place, the others are added in order, and stored lines
    // no longer on the document are removed.
    QSet<qint64> storedLedger;
    {
        KeptStatement kept(m_db, QStringLiteral("SELECT Serial FROM SubTransactions WHERE TranNo = :tran"));
        Sql& q = *kept;
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        while (q.next()) storedLedger.insert(q.value(0).toLongLong());
    }
    if (!posting.ledger.isEmpty()) {
        KeptStatement keptAdd(m_db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                                                   "VALUES (:tran, :acc, :name, :desc, :dr, :cr)"));
        KeptStatement keptChange(m_db, QStringLiteral("UPDATE SubTransactions SET AccCode = :acc, AccName = :name, \"Desc\" = :desc, "
                                                      "Debit = :dr, Credit = :cr WHERE Serial = :serial AND TranNo = :tran"));
        Sql& add = *keptAdd;
        Sql& change = *keptChange;
        for (const LedgerLine& l : posting.ledger) {
            const bool inPlace = l.serial > 0 && storedLedger.remove(l.serial);
            Sql& q = inPlace ? change : add;
            q.bind(QStringLiteral(":tran"), tranNo)
                .bind(QStringLiteral(":acc"), l.accCode)
                .bind(QStringLiteral(":name"), l.accName)
                .bind(QStringLiteral(":desc"), l.desc)
                .bind(QStringLiteral(":dr"), l.debit)
                .bind(QStringLiteral(":cr"), l.credit);
            if (inPlace) q.bind(QStringLiteral(":serial"), l.serial);
            q.exec();
        }
    }
    if (!storedLedger.isEmpty()) {
        Sql del(m_db, QStringLiteral("DELETE FROM SubTransactions WHERE Serial = :serial"));
        for (const qint64 serial : std::as_const(storedLedger)) del.bind(QStringLiteral(":serial"), serial).exec();
    }

    // The document's open-item rows: a row keeping its Serial is updated in
    // place, new rows are added and rows no longer listed are removed. Rows
    // that other documents wrote against this one carry their own TranNo and
    // stay.
    if (!openItems.isEmpty()) {
        QSet<qint64> storedRows;
        {
            KeptStatement kept(m_db, QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = :tran").arg(openItems));
            Sql& q = *kept;
            q.bind(QStringLiteral(":tran"), tranNo).exec();
            while (q.next()) storedRows.insert(q.value(0).toLongLong());
        }
        RowWriter items(m_db, openItems);
        for (RowValues item : posting.settlements) {
            const qint64 serial = item.integer(QStringLiteral("Serial"));
            item.remove(QStringLiteral("Serial"));
            item.set(QStringLiteral("TranNo"), tranNo);
            if (serial > 0 && storedRows.remove(serial)) items.update(item, QStringLiteral("Serial"), serial);
            else items.insert(item);
        }
        if (!storedRows.isEmpty()) {
            Sql del(m_db, QStringLiteral("DELETE FROM %1 WHERE Serial = :serial").arg(openItems));
            for (const qint64 serial : std::as_const(storedRows)) del.bind(QStringLiteral(":serial"), serial).exec();
        }
        if (before) followSettlements(m_db, openItems, m_kind.tranType, tranNo, *before, posting.header.yes(QStringLiteral("Cancel")));
    }
    // The documents naming it by number and date, or by a mark, follow a
    // new number or date.
    if (named) {
        if (const std::optional<ConvertedDocument::Key> now = ConvertedDocument::keyOf(m_db, m_kind.tranType, tranNo))
            ConvertedDocument::follow(m_db, m_kind.tranType, tranNo, *named, *now);
    }
    returned.check(tranNo);
    if (before) requireSettledWithin(m_db, openItems, m_kind.tranType, tranNo, *before);
    if (m_kind.writtenCheck) {
        if (const std::optional<QString> refusal = m_kind.writtenCheck(m_db, tranNo))
            throw DbError(DbError::Kind::Refused, *refusal);
    }
    rule.check(tranNo);

    requireNamedMasters(tranNo, docNo);
    const qint64 version = storedVersion(tranNo);
    tx.commit();
    return {false, tranNo, version};
}

QString LineScope::tableName() const
{
    switch (table) {
    case Table::Ledger: return QStringLiteral("SubTransactions");
    case Table::Stock: return QStringLiteral("StockFlow");
    case Table::Receivable: return QStringLiteral("AgingDr");
    case Table::Payable: return QStringLiteral("AgingCr");
    }
    return {};
}

QString LineScope::keyColumn() const
{
    return table == Table::Stock ? QStringLiteral("FlowId") : QStringLiteral("Serial");
}

void DocumentStore::saveLines(qint64 tranNo, const LineScope& scope, const QList<RowValues>& rows,
                              const std::optional<QByteArray>& asRead)
{
    if (const std::optional<QString> tooLarge = AmountLimits::rowsTooLarge(scope.tableName(), rows))
        throw DbError(DbError::Kind::Refused, *tooLarge + QStringLiteral(" Nothing was saved."));
    if (scope.table == LineScope::Table::Stock) {
        if (const std::optional<QString> fault = AmountLimits::stockSignFault(rows))
            throw DbError(DbError::Kind::Refused, *fault + QStringLiteral(" Nothing was saved."));
    }
    WriteTransaction tx(m_db);
    Sql header(m_db, QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = :tran AND ") + yearCondition());
    header.bind(QStringLiteral(":tran"), tranNo);
    bindYear(header);
    const QVariant docNo = header.scalar();
    if (!docNo.isValid()) throw goneError();
    // Another login's save of the same lines since this window read them.
    if (asRead && linesStamp(m_db, tranNo, scope) != *asRead) throw DbError(DbError::Kind::Refused, linesChangedText(docNo.toLongLong()));
    if (scope.table == LineScope::Table::Stock) requireItemsUnderCodes(docNo.toLongLong(), rows);
    // Open items of a scope (a party's opening invoices) keep the rule of
    // every open item.
    const bool openItemScope = scope.table == LineScope::Table::Receivable || scope.table == LineScope::Table::Payable;
    OpenItemRule rule(m_db, !openItemScope ? OpenItemTable::None
                                           : scope.table == LineScope::Table::Payable ? OpenItemTable::Payable
                                                                                      : OpenItemTable::Receivable);
    const std::optional<qint64> party =
        scope.column == QStringLiteral("PartyCode") ? std::optional<qint64>(scope.value.toLongLong()) : std::nullopt;
    rule.noteDocument(tranNo, party);
    rule.noteRows(rows, party);

    // Table and column names come from the scope, never from input.
    const QString table = scope.tableName();
    const QString key = scope.keyColumn();
    QString where = QStringLiteral("TranNo = :tran");
    if (!scope.column.isEmpty()) where += QStringLiteral(" AND %1 = :scope").arg(quoted(scope.column));

    QSet<qint64> stored;
    {
        Sql q(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(key, table, where));
        q.bind(QStringLiteral(":tran"), tranNo);
        if (!scope.column.isEmpty()) q.bind(QStringLiteral(":scope"), scope.value);
        q.exec();
        while (q.next()) stored.insert(q.value(0).toLongLong());
    }
    RowWriter writer(m_db, table);
    for (RowValues row : rows) {
        const qint64 id = row.integer(key);
        row.remove(key);
        row.remove(ItemLineModel::ItemKeyColumn);
        row.set(QStringLiteral("TranNo"), tranNo);
        if (!scope.column.isEmpty()) row.set(scope.column, scope.value);
        if (id > 0 && stored.remove(id)) writer.update(row, key, id);
        else writer.insert(row);
    }
    if (!stored.isEmpty()) {
        Sql del(m_db, QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(table, key));
        for (const qint64 id : std::as_const(stored)) del.bind(QStringLiteral(":id"), id).exec();
    }
    // Lines written alone change the document as a whole.
    Sql raise(m_db, QStringLiteral("UPDATE Transactions SET Version = Version + 1 WHERE TranNo = :tran"));
    raise.bind(QStringLiteral(":tran"), tranNo).exec();
    requireNamedMasters(tranNo, docNo.toLongLong());
    rule.check(tranNo);
    tx.commit();
}

QString DocumentStore::documentName(qint64 docNo) const
{
    return tranTypeName(m_kind.tranType) + QStringLiteral(" No. ") + QString::number(docNo);
}

std::optional<QString> DocumentStore::settledRefusal(qint64 tranNo, const QString& what) const
{
    const QString openItems = openItemTable();
    if (openItems.isEmpty()) return std::nullopt;
    const std::optional<OpenItemKey> key = ownKey(m_db, openItems, tranNo);
    if (!key) return std::nullopt;
    const QStringList settlers = settlersOf(m_db, openItems, *key, tranNo);
    if (settlers.isEmpty()) return std::nullopt;
    const QString those = settlers.size() == 1 ? QStringLiteral("that document") : QStringLiteral("those documents");
    return documentName(key->docNo) + QStringLiteral(" is settled by ") + *listed(settlers) + QStringLiteral(" and cannot be ")
         + what + QStringLiteral(". Take it off ") + those + QStringLiteral(", or delete or cancel ") + those
         + QStringLiteral(", first.");
}

std::optional<QString> DocumentStore::deleteRefusal(qint64 tranNo) const
{
    if (std::optional<QString> settled = settledRefusal(tranNo, QStringLiteral("deleted"))) return settled;
    // A document that others name by its number and date (made from it) stays
    // while they do: its number given to a later document would name that
    // one in them. Cancelled, it keeps its number.
    const QStringList naming = ConvertedDocument::namedBy(m_db, m_kind.tranType, tranNo);
    if (naming.isEmpty()) return std::nullopt;
    const std::optional<ConvertedDocument::Key> key = ConvertedDocument::keyOf(m_db, m_kind.tranType, tranNo);
    const QString those = naming.size() == 1 ? QStringLiteral("that document") : QStringLiteral("those documents");
    return documentName(key ? key->docNo : 0) + QStringLiteral(" is named by ") + *listed(naming)
         + QStringLiteral(" and cannot be deleted: a document given its number later would be taken for it. Cancel it "
                          "instead, or take its number off ")
         + those + QStringLiteral(" first.");
}

std::optional<QString> DocumentStore::cancelRefusal(qint64 tranNo) const
{
    return settledRefusal(tranNo, QStringLiteral("cancelled"));
}

void DocumentStore::remove(qint64 tranNo, const std::optional<DocumentRead>& asRead)
{
    WriteTransaction tx(m_db);
    requireUnchanged(asRead);
    if (const std::optional<QString> refusal = deleteRefusal(tranNo)) throw DbError(DbError::Kind::Refused, *refusal);
    OpenItemRule rule(m_db, m_kind.openItems);
    rule.noteDocument(tranNo);
    Sql doc(m_db, QStringLiteral("SELECT DocNo, FYID FROM Transactions WHERE TranNo = :tran AND TranType = :type"));
    doc.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), m_kind.tranType).exec();
    const bool found = doc.next();
    const qint64 docNo = found ? doc.value(0).toLongLong() : 0;
    const qint64 fyid = found ? doc.value(1).toLongLong() : 0;
    Sql q(m_db, QStringLiteral("DELETE FROM Transactions WHERE TranNo = :tran AND TranType = :type"));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), m_kind.tranType).exec();
    if (found) ConvertedDocument::clearMarks(m_db, m_kind.tranType, docNo, fyid);
    rule.check(tranNo);
    tx.commit();
}

void DocumentStore::cancel(qint64 tranNo, const std::optional<DocumentRead>& asRead)
{
    WriteTransaction tx(m_db);
    requireUnchanged(asRead);
    if (const std::optional<QString> refusal = cancelRefusal(tranNo)) throw DbError(DbError::Kind::Refused, *refusal);
    OpenItemRule rule(m_db, m_kind.openItems);
    rule.noteDocument(tranNo);
    Sql q(m_db, QStringLiteral("UPDATE Transactions SET Cancel = 1 WHERE TranNo = :tran AND TranType = :type"));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), m_kind.tranType).exec();
    const QString openItems = openItemTable();
    if (!openItems.isEmpty() && q.rowsAffected() > 0) {
        Sql drop(m_db, QStringLiteral("DELETE FROM %1 WHERE TranNo = :tran").arg(openItems));
        drop.bind(QStringLiteral(":tran"), tranNo).exec();
    }
    rule.check(tranNo);
    tx.commit();
}

QByteArray DocumentStore::linesStamp(const QSqlDatabase& db, qint64 tranNo, const LineScope& scope)
{
    // Table and column names come from the scope, never from input.
    QString where = QStringLiteral("TranNo = :tran");
    if (!scope.column.isEmpty()) where += QStringLiteral(" AND %1 = :scope").arg(quoted(scope.column));
    Sql q(db, QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(scope.tableName(), where, scope.keyColumn()));
    q.bind(QStringLiteral(":tran"), tranNo);
    if (!scope.column.isEmpty()) q.bind(QStringLiteral(":scope"), scope.value);
    q.exec();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (q.next()) {
        const QSqlRecord r = q.query().record();
        for (int i = 0; i < r.count(); ++i) {
            // The ledgers write the running balances of lines they show.
            const QString name = r.fieldName(i);
            if (name == QLatin1String("Balance") || name == QLatin1String("Status")) continue;
            hash.addData(name.toUtf8());
            hash.addData(QByteArrayView("=", 1));
            hash.addData(r.isNull(i) ? QByteArray("\\N") : r.value(i).toString().toUtf8());
            hash.addData(QByteArrayView("\x1f", 1));
        }
        hash.addData(QByteArrayView("\x1e", 1));
    }
    return hash.result();
}

QString DocumentStore::linesChangedText(qint64 docNo) const
{
    const QString what = m_kind.tranType == TranOpeningBalance ? QStringLiteral("The opening balances")
                                                                : QStringLiteral("The lines of ") + documentName(docNo);
    return what + QStringLiteral(" were changed by another user after you opened them. Nothing was saved; open them again to "
                                 "see the change.");
}

void DocumentStore::requireUnchanged(const std::optional<DocumentRead>& asRead) const
{
    if (asRead) asRead->requireUnchanged(m_db, m_kind.tranType);
}

void DocumentStore::requireItemsUnderCodes(qint64 docNo, const QList<RowValues>& lines) const
{
    for (int i = 0; i < lines.size(); ++i) {
        const RowValues& line = lines[i];
        const qint64 key = line.integer(ItemLineModel::ItemKeyColumn);
        if (key == 0) continue;
        const MasterReferences::Chosen chosen{MasterReferences::Master::Item, line.text(QStringLiteral("ItemCode")), key,
                                              line.text(QStringLiteral("ItemName")), QStringLiteral("item"), i + 1};
        requireUnderCode(docNo, chosen);
    }
}

void DocumentStore::requireChosenUnderCodes(qint64 docNo, const DocumentPosting& posting) const
{
    for (const MasterReferences::Chosen& chosen : posting.chosen) {
        if (chosen.key == 0 || !posting.names(chosen.master, chosen.code)) continue;
        requireUnderCode(docNo, chosen);
    }
}

void DocumentStore::requireUnderCode(qint64 docNo, const MasterReferences::Chosen& chosen) const
{
    const std::optional<MasterReferences::MovedItem> moved = MasterReferences::moved(m_db, chosen.master, chosen.code, chosen.key);
    if (moved) throw MasterReferences::MovedError(documentName(docNo) + QStringLiteral(": ") + MasterReferences::movedText(chosen, *moved));
}

void DocumentStore::requireNamedMasters(qint64 tranNo, qint64 docNo) const
{
    const std::optional<MasterReferences::Missing> missing = MasterReferences::missingInDocument(m_db, tranNo);
    if (!missing) return;
    throw DbError(DbError::Kind::Refused, MasterReferences::missingText(documentName(docNo), *missing));
}

qint64 DocumentStore::storedVersion(qint64 tranNo) const
{
    KeptStatement q(m_db, QStringLiteral("SELECT Version FROM Transactions WHERE TranNo = :tran"));
    q->bind(QStringLiteral(":tran"), tranNo);
    return q->scalar().toLongLong();
}
