#include "common/documents/OpenDocumentWindow.h"

#include "common/documents/DocumentEntryForm.h"
#include "common/session/LoginContext.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowRegistry.h"

#include <QMetaObject>
#include <QWidget>

QWidget* OpenDocumentWindow(LoginContext& ctx, const QString& windowName, int viewRight, qint64 tranNo, bool askFirst)
{
    if (!ctx.hasWindows() || !ctx.windows().isRegistered(windowName)) return nullptr;
    if (viewRight != 0 && !RightsCheck(ctx, viewRight)) return nullptr;
    QWidget* open = ctx.windows().find(windowName);
    const bool wasOpen = open != nullptr;
    // The typing in an open window is not thrown away without a word.
    if (auto* form = qobject_cast<DocumentEntryForm*>(open); form && askFirst && !form->mayReplaceDocument(tranNo)) return nullptr;
    ctx.LedgerRef = tranNo;
    ctx.LOpen = true;
    QWidget* w = ctx.windows().open(windowName, OpenMode::Child);
    if (!w) {
        // Nobody took the request: no window may pick it up later on its own.
        ctx.LOpen = false;
        return nullptr;
    }
    // A window that starts now has loaded the document already; asking an
    // open one a second time would only repeat a "not found" message.
    if (wasOpen) QMetaObject::invokeMethod(w, "EditingRecord", Qt::DirectConnection);
    return w;
}
