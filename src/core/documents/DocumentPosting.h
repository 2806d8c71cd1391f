#pragma once

#include "core/documents/ItemLineModel.h"
#include "core/rows/RowValues.h"
#include "data/Amount.h"
#include "data/MasterReferences.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One double-entry line of a document (a SubTransactions row). At most one
// of debit and credit is set (a general journal line may hold neither); the
// other stays empty.
struct LedgerLine {
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<Amount> debit;
    std::optional<Amount> credit;
    // The Serial of the stored line this line rewrites in place; 0 for a
    // new line.
    qint64 serial = 0;

    bool operator==(const LedgerLine&) const = default;
};

// Everything a document writes, as a plain value: built by the document
// kind's posting function from the document's fields, written by the
// DocumentStore. TranNo is filled in by the store on every row.
struct DocumentPosting {
    // The Transactions row: every column a new document writes.
    RowValues header;
    // Columns an edit leaves as they were stored (who and when added, marks
    // written by other windows).
    QStringList keptOnEdit;
    // The StockFlow lines in order; a line that carries the FlowId of a
    // stored line of the document updates that line, the others are added,
    // and stored lines not listed are removed.
    QList<RowValues> lines;
    // The SubTransactions rows in the order they are written: a line that
    // carries the Serial of a stored line of the document updates that line
    // (keeping its Serial), the others are added, and stored lines not
    // listed are removed.
    QList<LedgerLine> ledger;
    // The document's rows in its kind's open-item table (receivable or
    // payable): an invoice's own open item, a voucher's settlements of
    // invoices. A row that carries the Serial of a stored row of the document
    // updates that row, the others are added, and stored rows not listed are
    // removed.
    QList<RowValues> settlements;
    // The accounts and items the window's boxes and account lines were
    // filled from, with their own keys: the store refuses the save when the
    // posting names one of them by a code that no longer names it. The
    // window adds them (DocumentEntryForm); nothing of them is written.
    QList<MasterReferences::Chosen> chosen;

    Amount debits() const;
    Amount credits() const;

    // Whether the other posting writes the same rows: who wrote them and
    // when aside, since those follow the moment of the save.
    bool writesAsThe(const DocumentPosting& other) const;
    // Whether a row of the posting names the master (an account or an item)
    // by the code: a column of the header, a stock or double-entry line or
    // an open item that names such masters (MasterReferences::all()).
    bool names(MasterReferences::Master master, const QString& code) const;
};

// A stored document as read back: its header, its stock lines in Serial
// order, its double-entry lines in the order written and its rows of the
// open-item table in Serial order.
struct StoredDocument {
    RowValues header;
    QList<RowValues> lines;
    QList<RowValues> ledger;
    QList<RowValues> settlements;

    qint64 tranNo() const { return header.integer(QStringLiteral("TranNo")); }
    qint64 docNo() const { return header.integer(QStringLiteral("DocNo")); }
};

// What a posting takes from the login besides the document.
struct PostingContext {
    int fyid = 0;
    int user = 0;
    QDateTime now;
    int invLedger = 0;     // 1: the kind's documents do not move stock
    QString currencySymbol;
};
