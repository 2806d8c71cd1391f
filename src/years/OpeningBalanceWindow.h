#pragma once

#include <QString>

// What the carry-forward windows use of the opening-balance window they are
// opened from (accounts or inventory).
class OpeningBalanceWindow {
public:
    virtual ~OpeningBalanceWindow() = default;

    // The text of the window's opening-header number box.
    virtual QString headerNumberText() const = 0;
    // The window's caption, as a question names it.
    virtual QString windowCaption() const = 0;
    // Whether its lines differ from those it last read or saved (lines
    // typed, changed or deleted and not saved), which an import drops.
    virtual bool hasUnsavedEdits() const = 0;
    // An import starts: the window's buttons go off and its grid stops
    // taking edits.
    virtual void beginImport() = 0;
    // The import is stored: the window reads its lines again, totals them
    // and gives its buttons back.
    virtual void endImport() = 0;
    // The import failed and stored nothing: the buttons and the grid come
    // back as they were, unsaved edits kept.
    virtual void importFailed() = 0;
};
