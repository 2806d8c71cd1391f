#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The print of the items below their re-order level: every category on a
// grey heading with column captions, and under it its listed items with
// their level and stock in hand. Printed from InvBelowReorder over
// BelowReorderList::printData through ctx.DetailRepRst.
namespace InvBelowReorderRep {

// The layout as designed, before its initialisation.
ReportLayout layout();

// Initialises the layout (company name, "Printed By: " line), previews it
// modally over the data in the hand-over member and empties the member
// after.
void show(LoginContext& ctx, ReportData& member);

} // namespace InvBelowReorderRep
