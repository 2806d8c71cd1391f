#include "common/controls/PartyFrame.h"

#include "core/documents/AccountBalanceText.h"
#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlRecord>

PartyFrame::PartyFrame(LoginContext& ctx, Config config, QWidget* window)
    : QGroupBox(config.caption, window)
    , m_ctx(ctx)
    , m_config(std::move(config))
{
    setObjectName(QStringLiteral("PartyFrame"));
    CodeLookupBox::Config c;
    c.accountTypes = {m_config.accountType};
    c.codeName = QStringLiteral("PartyCodeTxt");
    c.nameName = QStringLiteral("PartyNameTxt");
    c.listName = QStringLiteral("PartyList");
    c.timerName = QStringLiteral("PListTimer");
    c.listWidthTwips = m_config.listWidthTwips;
    c.typedNameCode = m_config.walkInCode;
    // The list floats over the window, so it belongs to the window; the
    // boxes sit in the frame.
    m_lookup = new CodeLookupBox(ctx, c, window);
    PartyCodeTxt = m_lookup->codeBox();
    PartyNameTxt = m_lookup->nameBox();
    PartyCodeTxt->setParent(this);
    PartyNameTxt->setParent(this);
    QFont bold = PartyCodeTxt->font();
    bold.setBold(true);
    PartyCodeTxt->setFont(bold);

    PartyAddress = makeNotesBox(QStringLiteral("PartyAddress"), this, 250);
    PartyAddress->setMaximumHeight(52);
    PartyTel = makeBox(QStringLiteral("PartyTel"), this, 100);
    PartyBal = makeAmountBox(QStringLiteral("PartyBal"), this);
    PartyBal->setFont(bold);
    QPalette p = PartyBal->palette();
    p.setColor(QPalette::Text, QColor(128, 0, 0));
    PartyBal->setPalette(p);
    SelectAllOnFocus({PartyNameTxt, PartyTel});
    SelectAllOnFocus(PartyAddress);

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    int r = 0;
    grid->addWidget(new QLabel(QStringLiteral("Code"), this), r, 0);
    grid->addWidget(PartyCodeTxt, r, 1);
    if (m_config.balance) {
        grid->addWidget(new QLabel(QStringLiteral("Balance"), this), r, 2);
        grid->addWidget(PartyBal, r, 3);
    } else {
        PartyBal->hide();
    }
    ++r;
    grid->addWidget(new QLabel(QStringLiteral("Name"), this), r, 0);
    grid->addWidget(PartyNameTxt, r, 1, 1, 3);
    ++r;
    grid->addWidget(new QLabel(QStringLiteral("Address"), this), r, 0);
    grid->addWidget(PartyAddress, r, 1, 1, 3);
    ++r;
    grid->addWidget(new QLabel(QStringLiteral("Telephone"), this), r, 0);
    grid->addWidget(PartyTel, r, 1, 1, m_config.taxNumber ? 1 : 3);
    if (m_config.taxNumber) {
        lblTRN = new QLabel(this);
        lblTRN->setObjectName(QStringLiteral("lblTRN"));
        grid->addWidget(new QLabel(QStringLiteral("TRN "), this), r, 2);
        grid->addWidget(lblTRN, r, 3);
    }
    if (m_config.contact) {
        ++r;
        PartyContact = makeBox(QStringLiteral("PartyContact"), this, 100);
        SelectAllOnFocus(PartyContact);
        grid->addWidget(new QLabel(QStringLiteral("Contact Person"), this), r, 0);
        grid->addWidget(PartyContact, r, 1, 1, 3);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(m_lookup, &CodeLookupBox::recognised, this, &PartyFrame::recognised);
    connect(m_lookup, &CodeLookupBox::cleared, this, &PartyFrame::cleared);
    if (m_config.balance) connect(m_lookup, &CodeLookupBox::codeChanged, this, &PartyFrame::showBalance);
}

void PartyFrame::fillAlso(QLineEdit* terms, QComboBox* employees)
{
    m_terms = terms;
    m_employees = employees;
}

void PartyFrame::setCode(const QString& code) { m_lookup->setCode(code); }

void PartyFrame::clear()
{
    setCode(QString());
    cleared();
}

void PartyFrame::recognised(const QSqlRecord& row)
{
    PartyAddress->setPlainText(row.value(QStringLiteral("Address")).toString());
    PartyTel->setText(row.value(QStringLiteral("Phone")).toString());
    if (PartyContact) PartyContact->setText(row.value(QStringLiteral("Contact")).toString());
    if (lblTRN) lblTRN->setText(row.value(QStringLiteral("SalesTaxRegnNo")).toString());
    if (m_terms) m_terms->setText(row.value(QStringLiteral("CreditTerms")).toString());
    if (m_employees) selectById(m_employees, row.value(QStringLiteral("EmpID")).toLongLong());
}

void PartyFrame::cleared()
{
    PartyNameTxt->clear();
    PartyAddress->clear();
    PartyTel->clear();
    if (PartyContact) PartyContact->clear();
    if (lblTRN) lblTRN->clear();
    if (m_terms) m_terms->clear();
    if (m_employees) selectById(m_employees, 0);
}

void PartyFrame::showBalance()
{
    try {
        PartyBal->setText(AccountBalanceText(m_ctx.ZELKconn, PartyCodeTxt->text(), m_ctx.FYID).text);
    } catch (const DbError& e) {
        PartyBal->setText(QStringLiteral("0.00"));
        m_ctx.messages().error(e);
    }
}
