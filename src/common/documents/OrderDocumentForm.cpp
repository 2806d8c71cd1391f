#include "common/documents/OrderDocumentForm.h"

#include "common/controls/Controls.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

} // namespace

OrderDocumentForm::OrderDocumentForm(LoginContext& ctx, Config config, QWidget* parent)
    : PartyDocumentForm(ctx, config, parent)
    , m_order(std::move(config))
{
    if (!m_order.conditionsColumn.isEmpty()) {
        Conditions = makeNotesBox(QStringLiteral("Conditions"), this);
        Conditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        SelectAllOnFocus(Conditions);
        TermsDef = makeButton(QStringLiteral("TermsDef"), QStringLiteral("Set as Default Terms && Conditions"), this);
        connect(TermsDef, &QPushButton::clicked, this, [this] { setDefaultConditions(); });
    }
    finishWindow();
}

void OrderDocumentForm::buildLayout()
{
    QVBoxLayout* root = rootWithHeading();

    auto* top = new QHBoxLayout;
    auto* header = new QGridLayout;
    header->setVerticalSpacing(2);
    int r = 0;
    header->addWidget(caption(this, QStringLiteral("Serial No")), r, 0);
    header->addWidget(DocNo, r, 1);
    header->addWidget(caption(this, QStringLiteral("Date")), r, 2);
    header->addWidget(TrDate, r, 3);
    ++r;
    const auto row = [&](const QString& text, QWidget* box) {
        header->addWidget(caption(this, text), r, 0);
        header->addWidget(box, r, 1, 1, 3);
        ++r;
    };
    if (D1 && !m_order.d1AfterLists) row(config().d1Caption, D1);
    row(config().d1DateCaption, D1Dt);
    row(QStringLiteral("Terms of Payment"), Terms);
    if (JobList) row(QStringLiteral("Job No & Description"), JobList);
    if (EmpList) row(QStringLiteral("Employee Reference"), EmpList);
    if (D1 && m_order.d1AfterLists) row(config().d1Caption, D1);
    if (config().templateListShown) row(QStringLiteral("Print Template"), cmbPrint);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setRowStretch(r, 1);
    top->addLayout(header, 1);
    top->addWidget(Party, 1);
    root->addLayout(top);

    // A window about as wide as the screen; the lines take the height left.
    Party->setMinimumWidth(500);
    root->addWidget(Grid, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(caption(this, QStringLiteral("Amount in Words:")), 0, Qt::AlignTop);
    totals->addWidget(AmtWords, 1);
    auto* totalFrame = makeFrame(QStringLiteral("Frame1"), QString(), this);
    auto* tf = new QHBoxLayout(totalFrame);
    tf->setContentsMargins(4, 2, 4, 2);
    tf->addWidget(caption(totalFrame, QStringLiteral("Totals ")));
    TExc->setParent(totalFrame);
    tf->addWidget(TExc);
    totals->addWidget(totalFrame);
    root->addLayout(totals);

    auto* bottom = new QGridLayout;
    bottom->setVerticalSpacing(2);
    int column = 0;
    if (Conditions) {
        bottom->addWidget(caption(this, QStringLiteral("Terms & Conditions")), 0, 0);
        bottom->addWidget(TermsDef, 0, 1, Qt::AlignRight);
        bottom->addWidget(Conditions, 1, 0, 1, 2);
        Conditions->setMaximumHeight(64);
        column = 2;
    }
    bottom->addWidget(caption(this, QStringLiteral("Remarks")), 0, column);
    bottom->addWidget(Desc, 1, column);
    Desc->setMaximumHeight(64);
    bottom->addLayout(markColumn(), 0, column + 1, 2, 1);
    for (int c = 0; c <= column; ++c) bottom->setColumnStretch(c, 1);
    root->addLayout(bottom);

    root->addLayout(buttonRows(commandOrder()));
}

QList<QPushButton*> OrderDocumentForm::commandOrder() const
{
    QList<QPushButton*> order{PrevBttn, NextBttn, CA, CI, AddBttn, SaveBttn, CancelBttn, DelBttn};
    order += ConvertButtons;
    order << EditBttn << RetBttn;
    if (SetBttn) order << SetBttn;
    order << PrintBill[0];
    return order;
}

QList<QWidget*> OrderDocumentForm::fieldTabOrder() const
{
    QList<QWidget*> order{PartyCodeTxt, PartyNameTxt};
    if (PartyContact) order << PartyContact;
    order << PartyAddress << PartyTel;
    if (D1 && !m_order.d1AfterLists) order << D1;
    order << D1Dt << Terms;
    if (JobList) order << JobList;
    if (EmpList) order << EmpList;
    if (D1 && m_order.d1AfterLists) order << D1;
    order << Grid;
    if (Conditions) order << Conditions << TermsDef;
    order << Desc;
    return order;
}

QString OrderDocumentForm::defaultConditions() const
{
    // The column name is the kind's own, never typed by the user.
    Sql q(ctx().ZELKconn, QStringLiteral("SELECT %1 FROM businessinfo LIMIT 1").arg(m_order.conditionsColumn));
    return q.scalar().toString();
}

void OrderDocumentForm::setDefaultConditions()
{
    if (!Conditions) return;
    try {
        WriteTransaction tx(ctx().ZELKconn);
        Sql q(ctx().ZELKconn, QStringLiteral("UPDATE businessinfo SET %1 = :text").arg(m_order.conditionsColumn));
        q.bind(QStringLiteral(":text"), Conditions->toPlainText()).exec();
        tx.commit();
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void OrderDocumentForm::clearDocument()
{
    PartyDocumentForm::clearDocument();
    if (D1) D1->setText(m_order.d1Default);
    if (Conditions) {
        Conditions->clear();
        try {
            Conditions->setPlainText(defaultConditions());
        } catch (const DbError& e) {
            ctx().messages().error(e);
        }
    }
}

void OrderDocumentForm::showDocument(const StoredDocument& doc)
{
    PartyDocumentForm::showDocument(doc);
    if (PartyContact) PartyContact->setText(doc.header.text(Columns::Order::Contact));
    if (Conditions) Conditions->setPlainText(doc.header.text(Columns::Order::Conditions));
}

OrderDocument OrderDocumentForm::document() const
{
    OrderDocument d = commonDocument();
    d.conditions = Conditions ? Conditions->toPlainText() : QString();
    return d;
}

std::optional<Refusal> OrderDocumentForm::checkDocument()
{
    return OrderDocumentChecks::validate(checkInput(), {m_order.d1Required, config().partyRequired});
}

DocumentPosting OrderDocumentForm::postDocument()
{
    OrderDocumentRows::Context c;
    c.fyid = ctx().FYID;
    c.user = ctx().ZELKUser;
    c.now = QDateTime::currentDateTime();
    c.location = ctx().SLocation;
    c.quantityField = config().lines.quantityField;
    for (const Mark& m : config().marks) c.marks << m.column;
    return OrderDocumentRows::post(document(), c);
}
