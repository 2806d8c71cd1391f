#pragma once

#include <QString>

class LoginContext;
class QWidget;

// The open-a-document protocol every find window, ledger, report and
// conversion uses: the document kind's view right is tested, and the
// document window is asked through the window registry for the document
// by its TranNo: it comes up as a child window and loads it (a window that
// was closed loads it as it starts). An open window whose document holds
// unsaved changes asks first (unless askFirst is false: the caller asked
// it already); "No" keeps them and opens nothing. Returns the window, or
// nullptr when the right is refused, no window of that name is registered
// or the user kept the window's changes.
//
//   OpenDocumentWindow(ctx, QStringLiteral("SaleInvoicesSimple"), RightViewSaleInvoices, tranNo);
QWidget* OpenDocumentWindow(LoginContext& ctx, const QString& windowName, int viewRight, qint64 tranNo,
                            bool askFirst = true);
