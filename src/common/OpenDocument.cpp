#include "common/OpenDocument.h"

#include "common/LoginContext.h"
#include "common/RightsCheck.h"
#include "common/WindowRegistry.h"

#include <QMetaObject>
#include <QWidget>

QWidget* OpenDocumentWindow(LoginContext& ctx, const QString& windowName, int viewRight, qint64 tranNo)
{
    if (viewRight != 0 && !RightsCheck(ctx, viewRight)) return nullptr;
    if (!ctx.hasWindows() || !ctx.windows().isRegistered(windowName)) return nullptr;
    ctx.LedgerRef = tranNo;
    ctx.LOpen = true;
    QWidget* w = ctx.windows().open(windowName, OpenMode::Child);
    if (!w || !QMetaObject::invokeMethod(w, "EditingRecord")) {
        ctx.LOpen = false;
        return nullptr;
    }
    return w;
}
