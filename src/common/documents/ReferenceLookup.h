#pragma once

#include <functional>

class LoginContext;
class QLineEdit;

// A document's reference box that names another document (an order, the
// bill or invoice a return note takes back) looks that document up when the
// focus leaves it for another box of the window: not when the window itself
// loses the focus, nor when a popup opens over it. Every such exit looks
// again.
namespace ReferenceLookup {

// Runs the look-up each time the focus leaves the reference box that way.
// A look-up that throws DbError has the failure shown and changes nothing
// more. The rule lives as long as the box.
void onLeaving(LoginContext& ctx, QLineEdit* reference, std::function<void()> lookup);

} // namespace ReferenceLookup
