#include "common/documents/ReferenceLookup.h"

#include "common/documents/OpenItemChooser.h"

#include "core/rows/RowValues.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "data/NamedDocuments.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace ReferenceLookup {

namespace {

// Where a reference box keeps the document (and item) it names and the
// text they answer for, whether the user has typed into it since its
// look-ups last ran, that its typing is watched, that it names documents
// (its look-up answers), that it shows a stored reference naming nothing
// (unsure: nothing an upgrade could be sure of), and why its text is
// undecided.
const char* const NamedProperty = "namedTranNo";
const char* const ItemProperty = "namedItem";
const char* const TextProperty = "namedText";
const char* const TypedProperty = "typedSinceLookUp";
const char* const WatchedProperty = "typingWatched";
const char* const NamingProperty = "namesDocuments";
const char* const KeptProperty = "keptAsStored";
const char* const UnsureProperty = "keptUnsure";
const char* const UndecidedProperty = "undecidedWhy";
// Set while the look-ups run because the focus left the box (not for a
// save): only then does an undecided number list its items.
const char* const LeavingProperty = "lookingUpOnLeaving";

// Typing into the box (keys, a paste, a cut), even the text it showed,
// forgets the document it kept: the next look-up goes by the number.
void watchTyping(QLineEdit* reference)
{
    if (reference->property(WatchedProperty).toBool()) return;
    reference->setProperty(WatchedProperty, true);
    QObject::connect(reference, &QLineEdit::textEdited, reference, [reference] {
        reference->setProperty(NamedProperty, QVariant());
        reference->setProperty(KeptProperty, false);
        reference->setProperty(UnsureProperty, false);
        reference->setProperty(TypedProperty, true);
    });
}

class LeaveFilter : public QObject {
public:
    LeaveFilter(LoginContext& ctx, QLineEdit* reference, std::function<void()> lookup)
        : QObject(reference)
        , m_ctx(ctx)
        , m_reference(reference)
        , m_lookup(std::move(lookup))
    {
        watchTyping(reference);
    }

    void lookUp(bool leaving = false)
    {
        m_reference->setProperty(TypedProperty, false);
        m_reference->setProperty(LeavingProperty, leaving);
        try {
            m_lookup();
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
        m_reference->setProperty(LeavingProperty, false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_reference && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) lookUp(true);
        }
        return false;
    }

private:
    LoginContext& m_ctx;
    QLineEdit* m_reference;
    std::function<void()> m_lookup;
};

// The look-ups have answered for the text the box shows.
bool answered(const QLineEdit* reference)
{
    const QVariant text = reference->property(TextProperty);
    return text.isValid() && !reference->property(TypedProperty).toBool() && text.toString() == reference->text();
}

// The box shows a stored reference that named nothing, as it was read.
bool kept(const QLineEdit* reference) { return reference->property(KeptProperty).toBool() && answered(reference); }

void runLookUps(QLineEdit* reference)
{
    QList<LeaveFilter*> lookUps;
    for (QObject* child : reference->children()) {
        if (auto* f = dynamic_cast<LeaveFilter*>(child)) lookUps << f;
    }
    for (LeaveFilter* f : lookUps) f->lookUp();
}

// The text fits items the window cannot tell apart yet: it names nothing
// until it is looked up again.
void leaveUndecided(QLineEdit* reference, const QString& why)
{
    reference->setProperty(NamedProperty, QVariant());
    reference->setProperty(TextProperty, QVariant());
    reference->setProperty(UndecidedProperty, why);
}

} // namespace

void onLeaving(LoginContext& ctx, QLineEdit* reference, std::function<void()> lookup)
{
    reference->installEventFilter(new LeaveFilter(ctx, reference, std::move(lookup)));
}

namespace {

// The user chose one of the items the text fits from their list: the box
// names it as if the look-up had found it (the look-up runs on it by its
// identity), unless the box was typed into or answered since.
void takeChoice(QLineEdit* reference, const QString& text, const NamedDocuments::Target& chosen, const NamingLookup& lookup,
                const std::function<void()>& then)
{
    if (reference->text() != text || answered(reference)) return;
    remember(reference, chosen);
    const Answer answer = lookup(chosen);
    if (answer.found) remember(reference, *answer.found);
    if (then) then();
}

// Lists the items an undecided text fits, once the focus has gone where it
// was going; the one chosen is named by the box.
void offerChoices(LoginContext& ctx, QLineEdit* reference, const Answer& answer, const NamingLookup& lookup,
                  const std::function<void()>& then)
{
    const QString text = reference->text();
    const QString prompt = answer.payable
                               ? QStringLiteral("Purchase No. %1 fits more than one bill of the vendor: choose the one this note returns.")
                                     .arg(text.trimmed())
                               : QStringLiteral("Sale Invoice No. %1 fits more than one invoice of the customer: choose the one this note "
                                                "returns.")
                                     .arg(text.trimmed());
    QPointer<QLineEdit> box(reference);
    QTimer::singleShot(0, reference, [&ctx, box, text, prompt, answer, lookup, then] {
        if (!box || box->text() != text || answered(box)) return;
        OpenItemChooser::offer(ctx, answer.payable, prompt, answer.choices, [&ctx, box, text, lookup, then](const ItemChoice::Candidate& c) {
            if (!box) return;
            try {
                takeChoice(box, text, c.named, lookup, then);
            } catch (const DbError& e) {
                ctx.messages().error(e);
            }
        });
    });
}

} // namespace

void namingOnLeaving(LoginContext& ctx, QLineEdit* reference, NamingLookup lookup, std::function<void()> then)
{
    reference->setProperty(NamingProperty, true);
    onLeaving(ctx, reference, std::function<void()>([&ctx, reference, lookup = std::move(lookup), then = std::move(then)] {
                  // A stored reference that named nothing is never looked
                  // up again while it shows what it showed.
                  if (kept(reference)) return;
                  // The document chosen for this text stays chosen, even when
                  // it no longer stands: the save then says so. Typed again,
                  // the number is looked up afresh (nothing is kept).
                  const std::optional<NamedDocuments::Target> was = named(reference);
                  const Answer answer = lookup(was);
                  if (answer.found) remember(reference, *answer.found);
                  else if (!was && !answer.undecided.isEmpty()) leaveUndecided(reference, answer.undecided);
                  else if (!was) remember(reference, NamedDocuments::Target{});
                  // Several items fit that nothing the document shows tells
                  // apart: none is taken; leaving the box lists them.
                  if (!answer.found && !was && !answer.choices.isEmpty() && reference->property(LeavingProperty).toBool())
                      offerChoices(ctx, reference, answer, lookup, then);
                  if (then) then();
              }));
}

void finishTyping(QLineEdit* reference)
{
    if (!reference->property(TypedProperty).toBool()) return;
    runLookUps(reference);
}

std::optional<QString> settle(QLineEdit* reference)
{
    if (!reference->property(NamingProperty).toBool() || answered(reference)) return std::nullopt;
    runLookUps(reference);
    if (answered(reference)) return std::nullopt;
    // Still undecided; a look-up that failed has shown its failure.
    return reference->property(UndecidedProperty).toString();
}

void remember(QLineEdit* reference, const NamedDocuments::Target& target)
{
    watchTyping(reference);
    reference->setProperty(NamedProperty, target.document > 0 ? QVariant::fromValue<qlonglong>(target.document) : QVariant());
    reference->setProperty(ItemProperty, QVariant::fromValue<qlonglong>(target.document > 0 ? target.item : 0));
    reference->setProperty(TextProperty, reference->text());
    reference->setProperty(TypedProperty, false);
    reference->setProperty(KeptProperty, false);
    reference->setProperty(UnsureProperty, false);
    reference->setProperty(UndecidedProperty, QVariant());
}

std::optional<NamedDocuments::Target> named(const QLineEdit* reference)
{
    const QVariant tranNo = reference->property(NamedProperty);
    if (!tranNo.isValid() || reference->property(TextProperty).toString() != reference->text()) return std::nullopt;
    return NamedDocuments::Target{tranNo.toLongLong(), reference->property(ItemProperty).toLongLong()};
}

void stamp(const QLineEdit* reference, RowValues& header)
{
    if (!answered(reference)) return;
    if (kept(reference) && reference->property(UnsureProperty).toBool()) return;
    const std::optional<NamedDocuments::Target> target = named(reference);
    header.set(NamedDocuments::Named, target ? target->document : qint64(0));
    if (target && target->item > 0) header.set(NamedDocuments::Item, target->item);
}

namespace {

QLineEdit* referenceBox(const QWidget* window, int tranType)
{
    const NamedDocuments::Reference* r = NamedDocuments::referenceOf(tranType);
    if (!r) return nullptr;
    return window->findChild<QLineEdit*>(QString(r->number));
}

} // namespace

void rememberShown(QWidget* window, int tranType, const RowValues* header)
{
    QLineEdit* box = referenceBox(window, tranType);
    if (!box) return;
    const qint64 document = header ? header->integer(NamedDocuments::Named) : 0;
    remember(box, NamedDocuments::Target{document, header ? header->integer(NamedDocuments::Item) : 0});
    if (!header || document > 0) return;
    // A stored reference that named nothing keeps naming nothing; one an
    // upgrade could not place is left to the store, which refuses it.
    box->setProperty(KeptProperty, true);
    box->setProperty(UnsureProperty, header->isNull(NamedDocuments::Named));
}

std::optional<QString> settleShown(QWidget* window, int tranType)
{
    QLineEdit* box = referenceBox(window, tranType);
    if (!box) return std::nullopt;
    return settle(box);
}

void stampShown(const QWidget* window, int tranType, RowValues& header)
{
    if (const QLineEdit* box = referenceBox(window, tranType)) stamp(box, header);
}

} // namespace ReferenceLookup
