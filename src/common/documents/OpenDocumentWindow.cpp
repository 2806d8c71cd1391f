#include "common/documents/OpenDocumentWindow.h"

#include "common/documents/DocumentEntryForm.h"
#include "common/session/LoginContext.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowRegistry.h"

#include <QWidget>

QWidget* OpenDocumentWindow(LoginContext& ctx, const QString& windowName, int viewRight, qint64 tranNo, bool askFirst)
{
    if (!ctx.hasWindows() || !ctx.windows().isRegistered(windowName)) return nullptr;
    if (viewRight != 0 && !RightsCheck(ctx, viewRight)) return nullptr;
    // The typing in an open window is not thrown away without a word.
    auto* open = qobject_cast<DocumentEntryForm*>(ctx.windows().find(windowName));
    if (open && askFirst && !open->mayReplaceDocument(tranNo)) return nullptr;
    return ctx.windows().openOn(windowName, OpenMode::Child, {.tranNo = tranNo});
}
