#pragma once

#include <QString>
#include <QtGlobal>

class LoginContext;
class QWidget;

// The open-a-document request: a find window, a report or a trace asks a
// document window to show one stored document.
//
// After the view right (RightsCheck, with its refusal box; 0 tests none),
// ctx.LedgerRef is set to the document's TranNo and ctx.LOpen to true, the
// window is brought up as a child window through the registry, and its
// EditingRecord slot is called, which shows the document and resets LOpen
// (or says that the document is not found). Returns the window, or nullptr
// when the right is refused, no window of that name is registered, or the
// window cannot take the request; LOpen is then left false, so no window
// picks the request up later on its own.
QWidget* OpenDocumentWindow(LoginContext& ctx, const QString& windowName, int viewRight, qint64 tranNo);
