#include "common/documents/DocumentConversionSteps.h"

#include "common/documents/OpenDocumentWindow.h"
#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"

namespace DocumentConversion {

bool mayConvert(LoginContext& ctx, int targetRight, bool sourceCancelled, const QString& cancelledMessage)
{
    if (!RightsCheck(ctx, targetRight)) return false;
    if (sourceCancelled) {
        ctx.messages().information(cancelledMessage, RefusalTitle);
        return false;
    }
    return true;
}

Context contextOf(const LoginContext& login, int invLedger)
{
    Context c;
    c.fyid = login.FYID;
    c.user = login.ZELKUser;
    c.now = QDateTime::currentDateTime();
    c.date = targetDate(login.FYStart, login.FYEnd, c.now.date());
    c.location = login.SLocation;
    c.invLedger = invLedger;
    c.currencySymbol = login.CurrencySymbol;
    c.pricesIncludeVat = UserSettings::priceIncludesVat();
    return c;
}

QWidget* openTarget(LoginContext& ctx, const QString& windowName, qint64 tranNo, bool askFirst)
{
    return OpenDocumentWindow(ctx, windowName, 0, tranNo, askFirst);
}

} // namespace DocumentConversion
