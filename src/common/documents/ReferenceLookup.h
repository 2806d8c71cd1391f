#pragma once

#include "core/documents/ItemChoice.h"
#include "data/NamedDocuments.h"

#include <QString>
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

// What a naming look-up answers for the text a box shows: the document it
// names and, for a return, the open item it takes back (found); nothing
// (neither found nor undecided: no document fits); or undecided, when the
// text fits several items the window cannot yet tell apart (the reason, as
// the save's refusal gives it), so that it is looked up again.
struct Answer {
    std::optional<NamedDocuments::Target> found;
    QString undecided;
    // Undecided between these items of one party (ItemChoice): when the
    // focus leaves the box, their list opens, and the one chosen is named by
    // the box as if found (the look-up runs on it by its identity). A save
    // lists nothing: it refuses with the reason.
    QList<ItemChoice::Candidate> choices;
    bool payable = false; // the items are bills
};

// A look-up that answers for the text gives the document's identity, and
// the box keeps it with the text it was found for: the reference names that
// document (and item), whatever number it takes later, until the user types
// into the box. While the box keeps it, every exit looks that document up
// again by its identity (the look-up is given it), never another of that
// number. A number typed (also the same number typed again, or pasted) is
// looked up afresh: the box then names the document that holds the number
// now.
// kept: runs once the box keeps the answer (what follows the document the
// reference names, such as a return's limits).
using NamingLookup = std::function<Answer(std::optional<NamedDocuments::Target> named)>;
void namingOnLeaving(LoginContext& ctx, QLineEdit* reference, NamingLookup lookup, std::function<void()> kept = {});

// The box names the document and item (a stored document as it was read)
// for the text it shows now; a document 0: its text names nothing.
void remember(QLineEdit* reference, const NamedDocuments::Target& named);
// The document (and item) the box names: the one kept for the text it
// shows; none when the user has typed into the box since, its text was
// changed, or nothing was found.
std::optional<NamedDocuments::Target> named(const QLineEdit* reference);
// Runs the look-ups of the box (onLeaving) when the user has typed into it
// since they last ran, as leaving it would: a save asked for from the box
// itself (Ctrl+S) reads what the number typed names now. Nothing for a box
// without look-ups.
void finishTyping(QLineEdit* reference);
// Runs the naming look-ups of the box unless they have answered for the
// text it shows (typed and saved at once, filled by the program, undecided
// before): a save hands the store what the window chose, and nothing is
// looked up by number at the save. The reason the text still names nothing
// the window can decide; none when it is decided.
std::optional<QString> settle(QLineEdit* reference);
// Writes into a header (its identity columns, data/NamedDocuments) what the
// box names: the document and item it found, 0 when its look-up found
// nothing for the text; nothing when it has not answered for the text, or
// shows a stored reference that named nothing it could be sure of (the
// store keeps that as it was).
void stamp(const QLineEdit* reference, RowValues& header);

// The same for the reference box of a document window (the box named as the
// column of its kind's reference, if it has one): remember what a stored
// header names as it is shown (none: a new document), settle it before a
// save, and stamp what the box names into the header a save writes.
void rememberShown(QWidget* window, int tranType, const RowValues* header);
std::optional<QString> settleShown(QWidget* window, int tranType);
void stampShown(const QWidget* window, int tranType, RowValues& header);

} // namespace ReferenceLookup
