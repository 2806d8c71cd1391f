#include "common/documents/PartyBalanceBox.h"

#include "core/documents/AccountBalanceText.h"
#include "common/controls/CodeLookupBox.h"
#include "core/documents/DocumentPosting.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/Columns.h"
#include "data/DbError.h"

#include <QLineEdit>

PartyBalanceBox::PartyBalanceBox(LoginContext& ctx, CodeLookupBox* party, QLineEdit* box, QObject* parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_party(party)
    , m_box(box)
{
    connect(m_party, &CodeLookupBox::codeChanged, this, &PartyBalanceBox::refresh);
}

void PartyBalanceBox::prepare(const StoredDocument& doc)
{
    m_prepared = AccountBalanceText(m_ctx.ZELKconn, doc.header.text(Columns::Trade::Party), m_ctx.FYID).text;
}

void PartyBalanceBox::hold() { m_held = true; }

void PartyBalanceBox::showPrepared()
{
    m_held = false;
    m_box->setText(m_prepared);
}

void PartyBalanceBox::refresh()
{
    if (m_held) return;
    try {
        m_box->setText(AccountBalanceText(m_ctx.ZELKconn, m_party->codeBox()->text(), m_ctx.FYID).text);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}
