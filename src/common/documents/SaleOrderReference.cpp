#include "common/documents/SaleOrderReference.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/Sql.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace SaleOrderReference {

namespace {

class Follower : public QObject {
public:
    Follower(LoginContext& ctx, QLineEdit* reference, QLineEdit* date, DateLookup lookup)
        : QObject(reference)
        , m_ctx(ctx)
        , m_reference(reference)
        , m_date(date)
        , m_lookup(std::move(lookup))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_reference && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fill();
        }
        return false;
    }

private:
    void fill()
    {
        try {
            const QString date = m_lookup(m_ctx.ZELKconn, m_reference->text(), m_ctx.FYID);
            if (!date.isEmpty()) m_date->setText(date);
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }

    LoginContext& m_ctx;
    QLineEdit* m_reference;
    QLineEdit* m_date;
    DateLookup m_lookup;
};

} // namespace

QString orderDate(const QSqlDatabase& db, const QString& reference, int fyid)
{
    if (reference.isEmpty()) return {};
    // The typed reference is a LIKE pattern (letter case ignored, its % and
    // _ acting as wildcards); of several orders that fit, the first saved
    // gives the date, so the same text always gives the same date.
    Sql q(db, QStringLiteral("SELECT TranDate FROM Transactions WHERE D1 LIKE :d1 "
                             "AND TranType = :type AND FYID = :fyid AND Cancel = 0 ORDER BY TranNo LIMIT 1"));
    q.bind(QStringLiteral(":d1"), reference).bind(QStringLiteral(":type"), int(TranSaleOrder)).bind(QStringLiteral(":fyid"), fyid);
    const QVariant v = q.scalar();
    if (!v.isValid()) return {};
    return Dates::format(Dates::fromSql(v), QStringLiteral("dd/MM/yyyy"));
}

void follow(LoginContext& ctx, QLineEdit* reference, QLineEdit* date)
{
    follow(ctx, reference, date, &orderDate);
}

void follow(LoginContext& ctx, QLineEdit* reference, QLineEdit* date, DateLookup lookup)
{
    reference->installEventFilter(new Follower(ctx, reference, date, std::move(lookup)));
}

} // namespace SaleOrderReference
