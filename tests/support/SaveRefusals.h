#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "support/TestSession.h"

#include <QList>

#include <functional>

// One step of a table of save refusals: what the user mends before the save,
// and the refusal that save must give.
struct SaveRefusal {
    std::function<void()> mend;
    const char* refusal;
};

// Saves the window after each mend in turn and expects the refusals in that
// order, each titled "Cannot Save", with no document of the window's type
// written and Save still on.
void expectSaveRefusalsInOrder(TestSession& s, DocumentEntryForm* w, const QList<SaveRefusal>& steps);
