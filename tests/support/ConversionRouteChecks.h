#pragma once

#include "common/documents/PartyDocumentForm.h"
#include "support/TestSession.h"

#include <QStringList>

// One conversion button of a chain window: the source window, the button,
// the target's type and right, and the refusal of a ticked Cancel box.
struct ConversionRouteCase {
    const char* window;
    const char* button;
    int targetType;
    int right;
    const char* cancelled;
};

namespace conversionChecks {

// Clicks the route's button with the source's mark (the last write of a
// conversion) refused: the failure says the source "was saved but could
// not be converted", no document of the target's type is written, the
// stock lines grow by the source's own `sourceLines` only, the ledger and
// `openItemsTable` keep their rows, none of `markColumns` is set on the
// source, and the saved source stays on screen with its buttons on.
void expectFailedLastWriteStoresNothing(TestSession& s, PartyDocumentForm* w, const ConversionRouteCase& r,
                                        int sourceLines, const QString& openItemsTable, const QStringList& markColumns);

// The route's button refused first for the target's right, then (the right
// given back) for a ticked Cancel box; neither source nor target is saved.
void expectRightAndCancelRefused(TestSession& s, PartyDocumentForm* w, const ConversionRouteCase& r);

} // namespace conversionChecks
