#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class LoginContext;
class QLineEdit;
class QWidget;
class RowValues;

// A document's reference box that names another document (an order, the
// bill or invoice a return note takes back) looks that document up when the
// focus leaves it for another box of the window: not when the window itself
// loses the focus, nor when a popup opens over it. Every such exit looks
// again; so does a save asked for while the focus is still in a box typed
// into (finishTyping).
namespace ReferenceLookup {

// Runs the look-up each time the focus leaves the reference box that way.
// A look-up that throws DbError has the failure shown and changes nothing
// more. The rule lives as long as the box.
void onLeaving(LoginContext& ctx, QLineEdit* reference, std::function<void()> lookup);

// A look-up that finds the document the box names gives its identity (its
// TranNo; none when nothing fits), and the box keeps it with the text it
// was found for: the reference names that document, whatever number it
// takes later, until the user types into the box. While the box keeps it,
// every exit looks that document up again by its identity (the look-up is
// given it), never another of that number. A number typed (also the same
// number typed again, or pasted) is looked up afresh: the box then names
// the document that holds the number now.
using NamingLookup = std::function<std::optional<qint64>(std::optional<qint64> named)>;
void namingOnLeaving(LoginContext& ctx, QLineEdit* reference, NamingLookup lookup);

// The box names the document tranNo (a stored document as it was read), for
// the text it shows now; 0 forgets.
void remember(QLineEdit* reference, qint64 tranNo);
// The document the box names: the one kept for the text it shows; none when
// the user has typed into the box since, its text was changed, or nothing
// was found.
std::optional<qint64> named(const QLineEdit* reference);
// Runs the look-ups of the box (onLeaving) when the user has typed into it
// since they last ran, as leaving it would: a save asked for from the box
// itself (Ctrl+S) reads what the number typed names now. Nothing for a box
// without look-ups.
void finishTyping(QLineEdit* reference);
// Writes into a header (its identity column, data/NamedDocuments) the
// document the box names, if any.
void stamp(const QLineEdit* reference, RowValues& header);

// The same for the reference box of a document window (the box named as the
// column of its kind's reference, if it has one): remember what a stored
// header names as it is shown (none: a new document), and stamp the
// document the box names into the header a save writes.
void rememberShown(QWidget* window, int tranType, const RowValues* header);
void stampShown(const QWidget* window, int tranType, RowValues& header);

} // namespace ReferenceLookup
