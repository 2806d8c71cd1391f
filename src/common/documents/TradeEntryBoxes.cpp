#include "common/documents/TradeEntryBoxes.h"

#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/documents/TotalsBoxes.h"

#include <QComboBox>
#include <QLineEdit>

namespace DocumentChecks {

TradeEntry tradeEntry(const CodeLookupBox& party, const TotalsBoxes& totals, const QComboBox* location,
                      const QComboBox* job, const QComboBox* employee)
{
    const auto choice = [](const QComboBox* list) { return Choice{list->currentText(), entryTexts(list)}; };
    TradeEntry e;
    e.partyCode = party.codeBox()->text();
    e.partyName = party.nameBox()->text();
    const DocumentTotals::Figures& f = totals.figures();
    e.netTotal = f.net.value_or(Amount());
    e.received = f.received.value_or(Amount());
    e.balance = f.balance.value_or(Amount());
    e.location = choice(location);
    e.job = choice(job);
    e.employee = choice(employee);
    return e;
}

} // namespace DocumentChecks
