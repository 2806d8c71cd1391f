#include "core/documents/DocumentStore.h"

#include "core/documents/AdvanceRule.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/DocumentRead.h"
#include "core/documents/DocumentReferences.h"
#include "core/documents/OpenItemRule.h"
#include "core/documents/ReturnLimits.h"

#include "data/AccountKinds.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
#include "data/KeptStatement.h"
#include "data/MasterReferences.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <functional>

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

// "A", "A and B", "A, B and C"; none for no names.
std::optional<QString> listed(const QStringList& names)
{
    if (names.isEmpty()) return std::nullopt;
    if (names.size() == 1) return names.first();
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

// The refusal of a save of an invoice (bill) that what settles it stops.
DbError settledError(int tranType, qint64 docNo, const QString& settlers, const QString& text)
{
    return DbError(DbError::Kind::Refused, tranTypeName(tranType) + QStringLiteral(" No. ") + QString::number(docNo)
                                               + QStringLiteral(" is settled by ") + settlers + text
                                               + QStringLiteral(" Nothing was saved."));
}

// An invoice (bill) that others settle stays open to them: while a document
// that is not cancelled settles it, it may not lose its open items (be
// cancelled), nor have one cut below zero and below what it was open
// before (an item an older program left below zero is saved again as it
// stands, as OpenItemRule lets it); refused, with every settling document
// named. (A move to another party is refused with every other reference:
// DocumentReferences.)
class SettledDocumentRule {
public:
    SettledDocumentRule(QSqlDatabase db, OpenItemTable side, int tranType)
        : m_db(std::move(db))
        , m_side(side)
        , m_tranType(tranType)
    {
    }

    void note(qint64 tranNo)
    {
        if (tranNo == 0 || m_side == OpenItemTable::None) return;
        for (const qint64 item : itemsOf(tranNo)) m_before.insert(item, DocumentRules::openItemBalance(m_db, payable(), item));
        KeptStatement q(m_db, QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = :tran"));
        q->bind(QStringLiteral(":tran"), tranNo);
        m_docNo = q->scalar().toLongLong();
    }

    void check(qint64 tranNo, bool cancelled) const
    {
        if (m_before.isEmpty()) return;
        const std::optional<QString> settlers = listed(DocumentReferences::settledBy(m_db, tranNo));
        if (!settlers) return;
        const QList<qint64> items = itemsOf(tranNo);
        if (items.isEmpty()) {
            throw settledError(m_tranType, m_docNo, *settlers,
                               cancelled ? QStringLiteral(" and cannot be cancelled.") : QStringLiteral(" and must stay open to it."));
        }
        // Each item stays open to what settles it.
        for (const qint64 item : items) {
            const Amount now = DocumentRules::openItemBalance(m_db, payable(), item);
            if (now >= Amount()) continue;
            if (const auto was = m_before.constFind(item); was != m_before.cend() && now >= *was) continue;
            const std::optional<QString> itemSettlers = listed(DocumentReferences::itemSettledBy(m_db, payable(), item));
            if (!itemSettlers) continue;
            throw DbError(DbError::Kind::Refused,
                          DocumentReferences::itemName(m_db, payable(), item).value_or(QString()) + QStringLiteral(" is settled by ")
                              + *itemSettlers
                              + QStringLiteral(" for more than its new amount; the amount cannot be less than what is settled. Nothing "
                                               "was saved."));
        }
    }

private:
    bool payable() const { return m_side == OpenItemTable::Payable; }

    // The document's own items.
    QList<qint64> itemsOf(qint64 tranNo) const
    {
        KeptStatement kept(m_db, QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = :tran AND TranType IN (%2) ORDER BY Serial")
                                     .arg(NamedDocuments::openItemTable(payable()),
                                          NamedDocuments::typeList(NamedDocuments::invoiceSide(payable()))));
        Sql& q = *kept;
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        QList<qint64> found;
        while (q.next()) found << q.value(0).toLongLong();
        return found;
    }

    QSqlDatabase m_db;
    OpenItemTable m_side;
    int m_tranType;
    // The document's items as it held them before the write, each with its
    // open balance then.
    QHash<qint64, Amount> m_before;
    qint64 m_docNo = 0;
};

// Writes a document's rows of one scope: a row carrying the key of a stored
// row of the scope (Serial, or FlowId for stock lines) updates that row in
// place, the other rows are added in order, and stored rows of the scope
// that are not listed are deleted. Rows of the document outside the scope
// stay. Table and column names come from the scope, never from input.
void syncRows(const QSqlDatabase& db, qint64 tranNo, const LineScope& scope, const QList<RowValues>& rows)
{
    const QString table = scope.tableName();
    const QString key = scope.keyColumn();
    const bool payable = scope.table == LineScope::Table::Payable;
    const bool openItems = payable || scope.table == LineScope::Table::Receivable;
    QString where = QStringLiteral("TranNo = :tran");
    if (!scope.column.isEmpty()) where += QStringLiteral(" AND %1 = :scope").arg(quoted(scope.column));

    QSet<qint64> stored;
    {
        KeptStatement kept(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(key, table, where));
        Sql& q = *kept;
        q.bind(QStringLiteral(":tran"), tranNo);
        if (!scope.column.isEmpty()) q.bind(QStringLiteral(":scope"), scope.value);
        q.exec();
        while (q.next()) stored.insert(q.value(0).toLongLong());
    }
    RowWriter writer(db, table);
    for (RowValues row : rows) {
        const qint64 id = row.integer(key);
        row.remove(key);
        row.remove(ItemLineModel::ItemKeyColumn);
        row.remove(MasterReferences::ownKeyColumn(MasterReferences::Master::Account));
        row.set(QStringLiteral("TranNo"), tranNo);
        if (!scope.column.isEmpty()) row.set(scope.column, scope.value);
        // An open item of the document's own names the document itself.
        if (openItems && NamedDocuments::isItem(payable, int(row.integer(QStringLiteral("TranType"))))) {
            row.set(NamedDocuments::Named, tranNo);
            row.setNull(NamedDocuments::Item);
        }
        if (id > 0 && stored.remove(id)) writer.update(row, key, id);
        else writer.insert(row);
    }
    if (!stored.isEmpty()) {
        Sql del(db, QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(table, key));
        for (const qint64 id : std::as_const(stored)) del.bind(QStringLiteral(":id"), id).exec();
    }
}

// The double-entry lines as SubTransactions rows: a line naming a stored
// line carries its Serial.
QList<RowValues> ledgerRows(const QList<LedgerLine>& ledger)
{
    QList<RowValues> rows;
    for (const LedgerLine& l : ledger) {
        RowValues r;
        if (l.serial > 0) r.set(QStringLiteral("Serial"), l.serial);
        r.set(QStringLiteral("AccCode"), l.accCode).set(QStringLiteral("AccName"), l.accName).set(QStringLiteral("Desc"), l.desc);
        if (l.debit) r.set(QStringLiteral("Debit"), *l.debit);
        else r.setNull(QStringLiteral("Debit"));
        if (l.credit) r.set(QStringLiteral("Credit"), *l.credit);
        else r.setNull(QStringLiteral("Credit"));
        rows << r;
    }
    return rows;
}

// One rule every save keeps: what it notes or refuses inside the write
// transaction before the document is written, and what it checks or
// follows once it is written (either step may be empty). A refusal throws,
// and the transaction writes nothing.
struct SaveRule {
    std::function<void()> before;
    std::function<void()> after;
};

} // namespace

struct DocumentStore::Writing {
    qint64 tranNo = 0;
    qint64 docNo = 0;
    // The kind as the write sees it (lines written alone: with the open-item
    // table of their scope).
    DocumentKind kind;
    // What is written: a whole document, or the lines of one scope in their
    // place (stock lines, open items).
    DocumentPosting posting;
    // Double-entry lines written alone, with their accounts' keys.
    QList<RowValues> accountLines;
    // Open items of one party only.
    std::optional<qint64> party;
    bool whole = false;
    // Refuses when another login changed what the window read.
    std::function<void()> unchanged;
};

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

    // Each line with the key of the item its code names as it is read, and
    // each double-entry line with its account's: a window that saves the
    // document again hands them back, so the save is refused when a code
    // has come to name another item or account since.
    Sql l(m_db, QStringLiteral("SELECT f.*, (SELECT i.ItemKey FROM StockLevel3 i WHERE i.ItemCode = f.ItemCode COLLATE NOCASE) AS %1 "
                               "FROM StockFlow f WHERE f.TranNo = :tran ORDER BY f.Serial, f.FlowId")
                    .arg(ItemLineModel::ItemKeyColumn));
    l.bind(QStringLiteral(":tran"), tranNo).exec();
    while (l.next()) doc.lines.append(RowValues::fromRecord(l.query().record()));

    Sql s(m_db, QStringLiteral("SELECT s.*, (SELECT a.AccKey FROM AccLevel3 a WHERE a.AccCode = s.AccCode) AS %1 "
                               "FROM SubTransactions s WHERE s.TranNo = :tran ORDER BY s.Serial")
                    .arg(MasterReferences::ownKeyColumn(MasterReferences::Master::Account)));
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

DocumentStore::SaveResult DocumentStore::save(qint64 tranNo, const DocumentPosting& given, const std::optional<DocumentRead>& asRead,
                                              const std::function<void()>& inside)
{
    // The internal checks of what a posting function produced: amounts
    // within the program's limits, debits equal to credits.
    if (const std::optional<QString> tooLarge = AmountLimits::postingTooLarge(given))
        throw DbError(DbError::Kind::Refused, *tooLarge + QStringLiteral(" Nothing was saved."));
    // Whoever built the lines (a window, a conversion, an import), a rate
    // below zero or a value against its quantity is not written.
    if (const std::optional<QString> fault = AmountLimits::stockSignFault(given.lines))
        throw DbError(DbError::Kind::Refused, *fault + QStringLiteral(" Nothing was saved."));
    if (!m_kind.mayPostUnbalanced) {
        const std::optional<Amount> debits = Amount::checked([&] { return given.debits(); });
        const std::optional<Amount> credits = Amount::checked([&] { return given.credits(); });
        if (!debits || !credits)
            throw DbError(DbError::Kind::Refused, AmountLimits::documentTooLarge().text + QStringLiteral(" Nothing was saved."));
        if (*debits != *credits) throw DbError(DbError::Kind::Refused, unbalancedText(*debits, *credits));
    }

    WriteTransaction tx(m_db);
    if (inside) inside();
    Writing w;
    w.tranNo = tranNo;
    w.docNo = given.header.integer(QStringLiteral("DocNo"));
    w.kind = m_kind;
    w.posting = given;
    w.whole = true;
    w.unchanged = [&] { requireUnchanged(asRead); };
    if (!written(w, [&] { return write(w.tranNo, w.posting); })) return {true, 0};
    const qint64 version = storedVersion(w.tranNo);
    tx.commit();
    return {false, w.tranNo, version};
}

bool DocumentStore::written(Writing& w, const std::function<qint64()>& write)
{
    const bool isNew = w.tranNo == 0;
    DocumentPosting& posting = w.posting;
    bool numberTaken = false;

    OpenItemRule openItems(m_db, w.kind.openItems);
    ReturnLimits::SoldDocumentRule returned(m_db, w.kind.openItems, w.kind.tranType);
    ReturnLimits::RestRule rest(m_db, w.kind.openItems, w.kind.tranType);
    SettledDocumentRule settled(m_db, w.kind.openItems, w.kind.tranType);
    AdvanceRule advances(m_db, w.kind.openItems);
    DocumentReferences::SaveRule references(
        m_db, w.kind, w.whole ? DocumentReferences::SaveRule::Written::Whole : DocumentReferences::SaveRule::Written::LinesAlone);
    // The rules of every write, a whole document's or a scope of its lines
    // written alone, in the order they refuse: each notes or refuses before
    // the write, and checks or follows after it.
    const QList<SaveRule> rules = {
        // Nobody changed the document (its lines) since the window read it.
        {[&] { w.unchanged(); }, {}},
        // Every line's item and every box's master is still under its code.
        {[&] { requireItemsUnderCodes(w.docNo, posting.lines); }, {}},
        {[&] { requireAccountsUnderCodes(w.docNo, w.accountLines); }, {}},
        {[&] { requireChosenUnderCodes(w.docNo, posting); }, {}},
        // Every account box holds a kind of account its posting keeps sound.
        {[&] {
             if (w.whole) AccountKinds::requireTaken(m_db, w.kind.tranType, posting.header.columns(), posting.header.values());
         },
         {}},
        // No other document of the kind holds the number in the year.
        {[&] { numberTaken = w.whole && DocumentRules::docNoTaken(m_db, w.kind.tranType, m_fyid, w.docNo, w.tranNo); }, {}},
        // What it names it names by identity; what names it, or an item of
        // it, follows it.
        {[&] { references.before(w.tranNo, posting); }, [&] { references.after(w.tranNo); }},
        // An invoice (bill) that others settle stays open to them.
        {[&] { settled.note(w.tranNo); }, [&] { settled.check(w.tranNo, posting.header.yes(QStringLiteral("Cancel"))); }},
        // While a return that took the last units of an item after others
        // stands, they and the invoice (bill) keep what it was worked out
        // from.
        {[&] { rest.note(w.tranNo, w.whole ? posting.header.integer(NamedDocuments::Named) : 0); },
         [&] { rest.check(w.tranNo); }},
        // An invoice, till sale or bill sells no less than its returns took
        // back (ReturnLimits).
        {[&] { returned.note(w.tranNo); }, [&] { returned.check(w.tranNo); }},
        // The kind's own check of what was written (a return's limits).
        {{},
         [&] {
             if (!w.kind.writtenCheck) return;
             if (const std::optional<QString> refusal = w.kind.writtenCheck(m_db, w.tranNo))
                 throw DbError(DbError::Kind::Refused, *refusal);
         }},
        // No invoice or bill is left open below zero. A new document
        // changes no row but its own, whose share the check works out; a
        // stored one's write may move others' rows, so every item its rows
        // name is read before the write.
        {[&] {
             openItems.noteDocument(w.tranNo, w.party);
             if (!isNew) openItems.noteRows(posting.settlements);
         },
         [&] {
             if (isNew) openItems.noteNewDocument(w.tranNo);
             openItems.check(w.tranNo);
         }},
        // A party's advances adjusted never exceed its advances standing.
        {[&] { advances.note(w.tranNo); }, [&] { advances.check(w.tranNo); }},
        // Every master it names is on record.
        {{}, [&] { requireNamedMasters(w.tranNo, w.docNo); }},
    };

    for (const SaveRule& rule : rules) {
        if (rule.before) rule.before();
        if (numberTaken) return false;
    }
    w.tranNo = write();
    for (const SaveRule& rule : rules) {
        if (rule.after) rule.after();
    }
    return true;
}

qint64 DocumentStore::write(qint64 tranNo, const DocumentPosting& posting)
{
    RowWriter headers(m_db, QStringLiteral("Transactions"));
    if (tranNo == 0) {
        tranNo = headers.insert(posting.header);
    } else {
        RowValues changed = posting.header;
        for (const QString& kept : posting.keptOnEdit) changed.remove(kept);
        changed.remove(QStringLiteral("TranNo"));
        if (headers.update(changed, QStringLiteral("TranNo"), tranNo, QStringLiteral("TranType"), m_kind.tranType) == 0) {
            throw goneError();
        }
    }
    // Rows that other documents wrote against this one (settling it) carry
    // their own TranNo and stay.
    syncRows(m_db, tranNo, LineScope{LineScope::Table::Stock, {}, {}}, posting.lines);
    syncRows(m_db, tranNo, LineScope::ledger(), ledgerRows(posting.ledger));
    if (m_kind.openItems != OpenItemTable::None) {
        const LineScope::Table openItems =
            m_kind.openItems == OpenItemTable::Payable ? LineScope::Table::Payable : LineScope::Table::Receivable;
        syncRows(m_db, tranNo, LineScope{openItems, {}, {}}, posting.settlements);
    }
    return tranNo;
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

    // The scope's lines go through the rules of every write, as the lines
    // of a document saved whole: those of its kind's table (a party's
    // opening invoices keep the rules of every open item and of what
    // settles them).
    Writing w;
    w.tranNo = tranNo;
    w.docNo = docNo.toLongLong();
    w.kind = m_kind;
    w.unchanged = [&] {
        // Another login's save of the same lines since this window read them.
        if (asRead && linesStamp(m_db, tranNo, scope) != *asRead) throw DbError(DbError::Kind::Refused, linesChangedText(w.docNo));
    };
    switch (scope.table) {
    case LineScope::Table::Stock: w.posting.lines = rows; break;
    case LineScope::Table::Ledger: w.accountLines = rows; break;
    case LineScope::Table::Receivable:
    case LineScope::Table::Payable:
        w.kind.openItems = scope.table == LineScope::Table::Payable ? OpenItemTable::Payable : OpenItemTable::Receivable;
        w.posting.settlements = rows;
        if (scope.column == QStringLiteral("PartyCode")) w.party = scope.value.toLongLong();
        break;
    }
    written(w, [&] {
        const QList<RowValues>& lines = scope.table == LineScope::Table::Stock  ? w.posting.lines
                                      : scope.table == LineScope::Table::Ledger ? w.accountLines
                                                                                : w.posting.settlements;
        syncRows(m_db, tranNo, scope, lines);
        // Lines written alone change the document as a whole.
        Sql raise(m_db, QStringLiteral("UPDATE Transactions SET Version = Version + 1 WHERE TranNo = :tran"));
        raise.bind(QStringLiteral(":tran"), tranNo).exec();
        return tranNo;
    });
    tx.commit();
}

QString DocumentStore::documentName(qint64 docNo) const
{
    return tranTypeName(m_kind.tranType) + QStringLiteral(" No. ") + QString::number(docNo);
}

std::optional<QString> DocumentStore::settledRefusal(qint64 tranNo, const QString& what) const
{
    if (openItemTable().isEmpty()) return std::nullopt;
    const QStringList settlers = DocumentReferences::settledBy(m_db, tranNo);
    if (settlers.isEmpty()) return std::nullopt;
    const QString those = settlers.size() == 1 ? QStringLiteral("that document") : QStringLiteral("those documents");
    return documentName(storedDocNo(tranNo)) + QStringLiteral(" is settled by ") + *listed(settlers)
         + QStringLiteral(" and cannot be ") + what + QStringLiteral(". Take it off ") + those
         + QStringLiteral(", or delete or cancel ") + those + QStringLiteral(", first.");
}

std::optional<QString> DocumentStore::deleteRefusal(qint64 tranNo) const
{
    if (std::optional<QString> settled = settledRefusal(tranNo, QStringLiteral("deleted"))) return settled;
    // A document that others name (a return, a converted document, a
    // voucher's settlement, saved or cancelled) stays while they do: its
    // number given to a later document would name that one in them.
    // Cancelled, it keeps its number.
    if (std::optional<QString> named = DocumentReferences::deleteRefusal(m_db, tranNo, documentName(storedDocNo(tranNo))))
        return named;
    // A return saved before the one that took the rest of what it credits.
    return ReturnLimits::RestRule::removalRefusal(m_db, m_kind.openItems, m_kind.tranType, tranNo, true);
}

std::optional<QString> DocumentStore::cancelRefusal(qint64 tranNo) const
{
    if (std::optional<QString> settled = settledRefusal(tranNo, QStringLiteral("cancelled"))) return settled;
    return ReturnLimits::RestRule::removalRefusal(m_db, m_kind.openItems, m_kind.tranType, tranNo, false);
}

void DocumentStore::remove(qint64 tranNo, const std::optional<DocumentRead>& asRead)
{
    WriteTransaction tx(m_db);
    requireUnchanged(asRead);
    if (const std::optional<QString> refusal = deleteRefusal(tranNo)) throw DbError(DbError::Kind::Refused, *refusal);
    OpenItemRule rule(m_db, m_kind.openItems);
    rule.noteDocument(tranNo);
    AdvanceRule advances(m_db, m_kind.openItems);
    advances.note(tranNo);
    Sql q(m_db, QStringLiteral("DELETE FROM Transactions WHERE TranNo = :tran AND TranType = :type"));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), m_kind.tranType).exec();
    // The marks it left on the documents it was made from go with it.
    if (q.rowsAffected() > 0) DocumentReferences::removed(m_db, tranNo);
    rule.check(tranNo);
    advances.check(tranNo);
    tx.commit();
}

void DocumentStore::cancel(qint64 tranNo, const std::optional<DocumentRead>& asRead)
{
    WriteTransaction tx(m_db);
    requireUnchanged(asRead);
    if (const std::optional<QString> refusal = cancelRefusal(tranNo)) throw DbError(DbError::Kind::Refused, *refusal);
    OpenItemRule rule(m_db, m_kind.openItems);
    rule.noteDocument(tranNo);
    AdvanceRule advances(m_db, m_kind.openItems);
    advances.note(tranNo);
    Sql q(m_db, QStringLiteral("UPDATE Transactions SET Cancel = 1 WHERE TranNo = :tran AND TranType = :type"));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), m_kind.tranType).exec();
    const QString openItems = openItemTable();
    if (!openItems.isEmpty() && q.rowsAffected() > 0) {
        Sql drop(m_db, QStringLiteral("DELETE FROM %1 WHERE TranNo = :tran").arg(openItems));
        drop.bind(QStringLiteral(":tran"), tranNo).exec();
    }
    rule.check(tranNo);
    advances.check(tranNo);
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
        const MasterReferences::Chosen chosen{MasterReferences::Master::Item, line.text(QStringLiteral("ItemCode")),
                                              line.integer(ItemLineModel::ItemKeyColumn), line.text(QStringLiteral("ItemName")),
                                              QStringLiteral("item"), i + 1};
        requireUnderCode(docNo, chosen);
    }
}

void DocumentStore::requireAccountsUnderCodes(qint64 docNo, const QList<RowValues>& lines) const
{
    for (int i = 0; i < lines.size(); ++i) {
        const RowValues& line = lines[i];
        const MasterReferences::Chosen chosen{MasterReferences::Master::Account, line.text(QStringLiteral("AccCode")),
                                              line.integer(MasterReferences::ownKeyColumn(MasterReferences::Master::Account)),
                                              line.text(QStringLiteral("AccName")), QStringLiteral("account"), i + 1};
        requireUnderCode(docNo, chosen);
    }
}

void DocumentStore::requireChosenUnderCodes(qint64 docNo, const DocumentPosting& posting) const
{
    for (const MasterReferences::Chosen& chosen : posting.chosen) {
        if (!posting.names(chosen.master, chosen.code)) continue;
        requireUnderCode(docNo, chosen);
    }
}

void DocumentStore::requireUnderCode(qint64 docNo, const MasterReferences::Chosen& chosen) const
{
    // Whoever wrote the line or filled the box (a window, a conversion, an
    // import) hands over the key of the master it was filled from: one
    // without it is a fault of the program, which fails the save rather
    // than pass it unchecked.
    if (chosen.key == 0) {
        const QString where = chosen.line > 0 ? QStringLiteral("line %1 (%2 %3)").arg(chosen.line).arg(chosen.what, chosen.code)
                                              : QStringLiteral("the %1 %2").arg(chosen.what, chosen.code);
        throw DbError(DbError::Kind::Other,
                      documentName(docNo)
                          + QStringLiteral(": %1 came to be written without the key of the %2 it was filled from. Nothing was saved.")
                                .arg(where, MasterReferences::tableOf(chosen.master).what));
    }
    const std::optional<MasterReferences::MovedItem> moved = MasterReferences::moved(m_db, chosen.master, chosen.code, chosen.key);
    if (moved) throw MasterReferences::MovedError(documentName(docNo) + QStringLiteral(": ") + MasterReferences::movedText(chosen, *moved));
}

void DocumentStore::requireNamedMasters(qint64 tranNo, qint64 docNo) const
{
    const std::optional<MasterReferences::Missing> missing = MasterReferences::missingInDocument(m_db, tranNo);
    if (!missing) return;
    throw DbError(DbError::Kind::Refused, MasterReferences::missingText(documentName(docNo), *missing));
}

qint64 DocumentStore::storedDocNo(qint64 tranNo) const
{
    KeptStatement q(m_db, QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = :tran"));
    q->bind(QStringLiteral(":tran"), tranNo);
    return q->scalar().toLongLong();
}

qint64 DocumentStore::storedVersion(qint64 tranNo) const
{
    KeptStatement q(m_db, QStringLiteral("SELECT Version FROM Transactions WHERE TranNo = :tran"));
    q->bind(QStringLiteral(":tran"), tranNo);
    return q->scalar().toLongLong();
}
