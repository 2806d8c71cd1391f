#pragma once

#include <QList>
#include <QString>

class LoginContext;

// Where the document of one type opens from a list of posting lines: the
// right tested, the window, and whether the window is asked for the
// document (or only brought up, as the opening balances are).
struct DrillTarget {
    int tranType = 0;
    int right = 0;
    QString window;
    bool opensDocument = true;
};

// Opens the document behind a row of a list that carries its TranNo and
// TranType as text (a double-click on a ledger or report grid). Nothing
// happens when the row has no TranNo or its type is not in the table. The
// type's right is tested (a refused operator gets the rights message and
// nothing changes); then either the document opens in its window through
// the open-a-document protocol, or, for a type that opens no document, the
// window comes up asked for nothing. Returns whether a window came up.
bool OpenDocumentByTranType(LoginContext& ctx, const QList<DrillTarget>& table, const QString& tranNo, const QString& tranType);

namespace DrillTargets {
// The documents the account ledger and the journal report open: every
// posting document but the closing entry and the kinds without postings.
const QList<DrillTarget>& ledger();
// The documents the job ledger opens: the ledger's table without the gate
// passes and transfers (they post nothing to a job's accounts).
const QList<DrillTarget>& jobLedger();
// The documents the stock ledger opens: every document that moves stock;
// its opening-balance lines bring up the stock's opening balances.
const QList<DrillTarget>& stockLedger();
} // namespace DrillTargets
