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
// found for.
const char* const NamedProperty = "namedTranNo";
const char* const TextProperty = "namedText";

class LeaveFilter : public QObject {
public:
    LeaveFilter(LoginContext& ctx, QLineEdit* reference, std::function<void()> lookup)
        : QObject(reference)
        , m_ctx(ctx)
        , m_reference(reference)
        , m_lookup(std::move(lookup))
    {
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
    void lookUp()
    {
        try {
            m_lookup();
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }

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
                  // it no longer stands: the save then says so.
                  const std::optional<qint64> was = named(reference);
                  const std::optional<qint64> found = lookup(was);
                  if (found || !was) remember(reference, found.value_or(0));
              }));
}

void remember(QLineEdit* reference, qint64 tranNo)
{
    reference->setProperty(NamedProperty, tranNo > 0 ? QVariant::fromValue<qlonglong>(tranNo) : QVariant());
    reference->setProperty(TextProperty, reference->text());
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
