#pragma once

#include "core/documents/DocumentConversion.h"

class LoginContext;
class QWidget;

// The steps of a conversion that take the login or open windows: the
// button's refusals, the login's context, and the target's window.
namespace DocumentConversion {

// The conversion button's refusals, before anything is saved: the target's
// menu right (operators only), then a cancelled source (cancelledMessage,
// titled "Cannot Save"). True when the conversion may go on.
bool mayConvert(LoginContext& ctx, int targetRight, bool sourceCancelled, const QString& cancelledMessage);

// The context of a conversion that runs now under the login, its target
// carrying the stock-movement flag given.
Context contextOf(const LoginContext& login, int invLedger = 0);

// Opens the target's window on the new document (the open-a-document
// protocol; the target's menu right was tested by the button). A window
// holding unsaved changes asks first unless askFirst is false (the button
// asked it already). Returns the window, or nullptr when no window of that
// name is registered or the user kept the window's changes.
QWidget* openTarget(LoginContext& ctx, const QString& windowName, qint64 tranNo, bool askFirst = true);

} // namespace DocumentConversion
