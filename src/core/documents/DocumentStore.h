#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentRead.h"
#include "core/documents/DocumentPosting.h"
#include "data/DbError.h"

#include <QSqlDatabase>
#include <QVariant>

#include <functional>

#include <optional>

// One line table of a stored document, or the part of it a window edits on
// its own: the double-entry lines, the stock lines at one location, the open
// items of one party.
struct LineScope {
    enum class Table { Ledger, Stock, Receivable, Payable };
    Table table = Table::Ledger;
    // The column and value narrowing the document's rows; empty for all.
    QString column;
    QVariant value;

    static LineScope ledger() { return {}; }
    static LineScope stockAt(qint64 location) { return {Table::Stock, QStringLiteral("LocationID"), location}; }
    static LineScope openItemsOf(Table table, qint64 party) { return {table, QStringLiteral("PartyCode"), party}; }

    QString tableName() const;
    // The key of a row: Serial, or FlowId for stock lines.
    QString keyColumn() const;
};

// Reads and writes the documents of one kind in one financial year (bills of
// materials: in every year). No widgets: the document windows, conversions
// and tests use it alike. Every write runs in one transaction, so a document
// is stored completely or not at all. Failures throw DbError.
class DocumentStore {
public:
    DocumentStore(QSqlDatabase db, DocumentKind kind, int fyid);

    const DocumentKind& kind() const { return m_kind; }

    // The failure of a write to a document that is no longer stored.
    static DbError goneError();

    // The number a new document takes: the highest of the year plus 1
    // (cancelled documents count), 1 for the first.
    qint64 nextDocNo() const;
    // Documents of the kind in the year.
    int count() const;
    // TranNo of the document with the highest number; none when there is none.
    std::optional<qint64> last() const;
    // TranNo of the document numbered just below or above docNo; none at the
    // beginning or the end.
    std::optional<qint64> previous(qint64 docNo) const;
    std::optional<qint64> next(qint64 docNo) const;

    // The whole document (header, stock lines, double-entry lines) when the
    // TranNo is a document of the kind in the year; read completely or not
    // at all.
    std::optional<StoredDocument> load(qint64 tranNo) const;

    struct SaveResult {
        bool duplicateNumber = false; // another document holds the number: nothing written
        qint64 tranNo = 0;            // the document's TranNo when stored
        qint64 version = 0;           // its version as stored
    };
    // Adds the document (tranNo 0) or rewrites the stored one: header, stock
    // lines, double-entry lines and open-item rows. Refuses, writing nothing, a
    // number another document of the kind holds in the year, and throws when
    // the stored document is gone, or a refusal (DbError::Kind::Refused) when
    // an amount of the posting is beyond the program's limits
    // (AmountLimits) or its debits and credits differ.
    //
    // An invoice, till sale or bill is refused when it sells less than the
    // returns naming it took back, or charges less for it than they credited
    // (ReturnLimits::SoldDocumentRule). While a return that took the last
    // units of an item after others stands, a save that moves what it was
    // worked out from (the others' figures or standing, the invoice's or
    // bill's figures) is refused naming it (ReturnLimits::RestRule). What a
    // document names (a return's
    // invoice or bill, a converted document's source, an open-item row's
    // invoice or bill) it names by identity, and a save is refused, naming
    // both, when that document is gone or no longer shows what the reference
    // shows; a document given a new number, date or supplier's invoice
    // number takes everything naming it along, and is refused when it moves
    // to another party while named, or when a return would then be dated
    // before it; a return dated before the document it names is refused
    // (DocumentReferences). A settlement row, or a return's reference, that
    // its writer gives anew without the identity of what it chose fails the
    // save as a fault of the program (DbError::Kind::Other): nothing is
    // settled by number at the save.
    //
    // Given the document as a window read it (asRead), the save is refused
    // when another login changed or deleted it since (DocumentRead). Every
    // save is refused, naming it, when the document names an account, item,
    // location, job or employee that is not on record (MasterReferences),
    // and, naming the line, when a line's code no longer names the item the
    // line was filled from (its item key: renamed, deleted, the code given
    // to another item); likewise, naming the box or the line, for the
    // accounts and items a window's boxes and account lines were filled from
    // (posting.chosen). These refusals are MasterReferences::MovedError.
    // inside: run inside the write transaction before anything is written
    // (a window working out again what it shows against what stands there);
    // it refuses by throwing.
    SaveResult save(qint64 tranNo, const DocumentPosting& posting, const std::optional<DocumentRead>& asRead = std::nullopt,
                    const std::function<void()>& inside = {});

    // Writes one scope of a stored document's lines, in one transaction and
    // without touching its header: a row carrying the key of a stored row of
    // the scope updates that row, the others are added, and stored rows of
    // the scope that are not listed are deleted. Rows of the document outside
    // the scope stay. Throws when the document is no longer stored, and
    // refuses (DbError::Kind::Refused) rows with an amount beyond the
    // program's limits (AmountLimits). Every rule of save() holds for the
    // lines as for a document saved whole: lines naming a master not on
    // record, stock (double-entry) lines whose code no longer names the item
    // (account) they were filled from, and open items (a party's opening
    // invoices) that what settles or names them would lose, be left
    // settling more than they hold, or follow to another party, are
    // refused; an open item given a new number or date takes what names it
    // along (DocumentReferences). Given the scope's stamp as the window read
    // its lines (asRead), refuses when another login changed those lines
    // since.
    void saveLines(qint64 tranNo, const LineScope& scope, const QList<RowValues>& rows,
                   const std::optional<QByteArray>& asRead = std::nullopt);
    // A fingerprint of one scope's stored lines: every column but the
    // running balances the ledgers write. Read it with the lines a window
    // shows, and give it back to saveLines.
    static QByteArray linesStamp(const QSqlDatabase& db, qint64 tranNo, const LineScope& scope);

    // Why the document may not be deleted, or cancelled: an invoice or bill
    // that a receipt, payment or return of the year settles (the message names
    // every document that does); none when it may. Nor is a document deleted
    // that any other names, saved or cancelled (a return its invoice, a bill
    // its purchase order, a cancelled receipt its invoice): the message names
    // them. Nor is a return deleted or cancelled while a return that took
    // the last units after it stands on what it credits
    // (ReturnLimits::RestRule).
    std::optional<QString> deleteRefusal(qint64 tranNo) const;
    std::optional<QString> cancelRefusal(qint64 tranNo) const;

    // Deletes the document's header; its lines and open items go with it, and
    // the "converted to" marks naming it on the documents it was made from
    // are cleared. Refuses (DbError::Kind::Refused) a settled invoice or bill,
    // and a document changed or deleted since asRead.
    void remove(qint64 tranNo, const std::optional<DocumentRead>& asRead = std::nullopt);
    // Marks the document cancelled, keeping every row but its open item.
    // Refuses a settled invoice or bill, and a document changed or deleted
    // since asRead, as remove() does.
    void cancel(qint64 tranNo, const std::optional<DocumentRead>& asRead = std::nullopt);

private:
    // One write going through the rules: a document saved whole, or a
    // scope of its lines written alone.
    struct Writing;
    // Runs every rule of a write around the write itself, inside its
    // transaction; false, with nothing written, when the number is taken.
    bool written(Writing& w, const std::function<qint64()>& write);
    QString yearCondition() const;
    void bindYear(class Sql& q) const;
    QString openItemTable() const;
    std::optional<QString> settledRefusal(qint64 tranNo, const QString& what) const;
    QString documentName(qint64 docNo) const;
    // The checks of a write inside its transaction: nobody changed the
    // document since the window read it; every master it names is on record.
    void requireUnchanged(const std::optional<DocumentRead>& asRead) const;
    void requireNamedMasters(qint64 tranNo, qint64 docNo) const;
    // Every stock line still names, by its code, the item it was filled from
    // (its key, ItemLineModel::ItemKeyColumn): a line whose item another
    // login gave a new code or deleted, or whose code it gave to another
    // item, is refused naming the line and the item.
    void requireItemsUnderCodes(qint64 docNo, const QList<RowValues>& lines) const;
    // The same for double-entry lines written alone (AccCode with its
    // account's key in AccKey).
    void requireAccountsUnderCodes(qint64 docNo, const QList<RowValues>& lines) const;
    // The same for the accounts and items the window's boxes and account
    // lines were filled from (DocumentPosting::chosen), where the posting
    // names them: the customer, vendor, account or product whose code
    // another login gave to another master is refused naming the box or
    // the line.
    void requireChosenUnderCodes(qint64 docNo, const DocumentPosting& posting) const;
    // Throws MasterReferences::MovedError when the code no longer names the
    // chosen master, and DbError (a fault of the program, not a refusal)
    // naming the line or box when its writer handed over no key.
    void requireUnderCode(qint64 docNo, const MasterReferences::Chosen& chosen) const;
    // Writes the header and syncs the stock lines, double-entry lines and
    // open-item rows; returns the document's TranNo.
    qint64 write(qint64 tranNo, const DocumentPosting& posting);
    qint64 storedDocNo(qint64 tranNo) const;
    qint64 storedVersion(qint64 tranNo) const;
    QString linesChangedText(qint64 docNo) const;

    QSqlDatabase m_db;
    DocumentKind m_kind;
    int m_fyid;
};
