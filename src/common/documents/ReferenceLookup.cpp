#include "common/documents/ReferenceLookup.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace ReferenceLookup {

namespace {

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

} // namespace ReferenceLookup
