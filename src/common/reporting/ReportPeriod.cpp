#include "common/reporting/ReportPeriod.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"

#include <QWidget>

namespace ReportPeriod {

bool accepted(LoginContext& ctx, const QDate& from, const QDate& to, QWidget* focus)
{
    if (!reversed(from, to)) return true;
    ctx.messages().information(ReversedMessage, ReversedTitle);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace ReportPeriod
