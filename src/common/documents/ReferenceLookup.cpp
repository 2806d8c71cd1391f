#include "common/documents/ReferenceLookup.h"

#include "core/rows/RowValues.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "data/NamedDocuments.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace ReferenceLookup {

namespace {

// Where a reference box keeps the document it names and the text it was
// found for, whether the user has typed into it since its look-ups last
// ran, and that its typing is watched.
const char* const NamedProperty = "namedTranNo";
const char* const TextProperty = "namedText";
const char* const TypedProperty = "typedSinceLookUp";
const char* const WatchedProperty = "typingWatched";

// Typing into the box (keys, a paste, a cut), even the text it showed,
// forgets the document it kept: the next look-up goes by the number.
void watchTyping(QLineEdit* reference)
{
    if (reference->property(WatchedProperty).toBool()) return;
    reference->setProperty(WatchedProperty, true);
    QObject::connect(reference, &QLineEdit::textEdited, reference, [reference] {
        reference->setProperty(NamedProperty, QVariant());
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

    void lookUp()
    {
        m_reference->setProperty(TypedProperty, false);
        try {
            m_lookup();
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_reference && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) lookUp();
        }
        return false;
    }

private:
    LoginContext& m_ctx;
    QLineEdit* m_reference;
    std::function<void()> m_lookup;
};

} // namespace

void onLeaving(LoginContext& ctx, QLineEdit* reference, std::function<void()> lookup)
{
    reference->installEventFilter(new LeaveFilter(ctx, reference, std::move(lookup)));
}

void namingOnLeaving(LoginContext& ctx, QLineEdit* reference, NamingLookup lookup)
{
    onLeaving(ctx, reference, std::function<void()>([reference, lookup = std::move(lookup)] {
                  // The document chosen for this text stays chosen, even when
                  // it no longer stands: the save then says so. Typed again,
                  // the number is looked up afresh (nothing is kept).
                  const std::optional<qint64> was = named(reference);
                  const std::optional<qint64> found = lookup(was);
                  if (found || !was) remember(reference, found.value_or(0));
              }));
}

void finishTyping(QLineEdit* reference)
{
    if (!reference->property(TypedProperty).toBool()) return;
    QList<LeaveFilter*> lookUps;
    for (QObject* child : reference->children()) {
        if (auto* f = dynamic_cast<LeaveFilter*>(child)) lookUps << f;
    }
    for (LeaveFilter* f : lookUps) f->lookUp();
}

void remember(QLineEdit* reference, qint64 tranNo)
{
    watchTyping(reference);
    reference->setProperty(NamedProperty, tranNo > 0 ? QVariant::fromValue<qlonglong>(tranNo) : QVariant());
    reference->setProperty(TextProperty, reference->text());
    reference->setProperty(TypedProperty, false);
}

std::optional<qint64> named(const QLineEdit* reference)
{
    const QVariant tranNo = reference->property(NamedProperty);
    if (!tranNo.isValid() || reference->property(TextProperty).toString() != reference->text()) return std::nullopt;
    return tranNo.toLongLong();
}

void stamp(const QLineEdit* reference, RowValues& header)
{
    if (const std::optional<qint64> tranNo = named(reference)) header.set(NamedDocuments::Named, *tranNo);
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
    if (QLineEdit* box = referenceBox(window, tranType)) remember(box, header ? header->integer(NamedDocuments::Named) : 0);
}

void stampShown(const QWidget* window, int tranType, RowValues& header)
{
    if (const QLineEdit* box = referenceBox(window, tranType)) stamp(box, header);
}

} // namespace ReferenceLookup
