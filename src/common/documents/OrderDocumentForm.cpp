#include "common/documents/OrderDocumentForm.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <QCheckBox>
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

// A bold, dark red label, as the conversion marks are shown.
void markLook(QLabel* label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(p);
}

} // namespace

OrderDocumentForm::OrderDocumentForm(LoginContext& ctx, Config config, QWidget* parent)
    : DocumentEntryForm(ctx, config.kind, parent)
    , m_config(std::move(config))
{
    setObjectName(m_config.name);
    setWindowTitle(m_config.caption);
    DocNo->setAlignment(Qt::AlignCenter);
    {
        QFont f = DocNo->font();
        f.setBold(true);
        f.setPointSize(12);
        DocNo->setFont(f);
        QPalette p = DocNo->palette();
        p.setColor(QPalette::Text, QColor(0, 0, 192));
        DocNo->setPalette(p);
    }
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));

    Party = new PartyFrame(ctx, m_config.party, this);
    PartyCodeTxt = Party->PartyCodeTxt;
    PartyNameTxt = Party->PartyNameTxt;
    PartyAddress = Party->PartyAddress;
    PartyTel = Party->PartyTel;
    PartyContact = Party->PartyContact;
    lblTRN = Party->lblTRN;
    PartyBal = Party->PartyBal;

    if (!m_config.d1Name.isEmpty()) {
        D1 = makeBox(m_config.d1Name, this, 250);
        D1->setAlignment(Qt::AlignCenter);
    }
    D1Dt = makeBox(QStringLiteral("D1Dt"), this, 250);
    D1Dt->setAlignment(Qt::AlignCenter);
    Terms = makeBox(QStringLiteral("Terms"), this, 250);
    if (m_config.job) JobList = makeChoiceList(QStringLiteral("JobList"), this);
    if (m_config.employee) EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    Party->fillAlso(Terms, EmpList);
    if (!m_config.conditionsColumn.isEmpty()) {
        Conditions = makeNotesBox(QStringLiteral("Conditions"), this);
        Conditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        TermsDef = makeButton(QStringLiteral("TermsDef"), QStringLiteral("Set as Default Terms && Conditions"), this);
        connect(TermsDef, &QPushButton::clicked, this, [this] { setDefaultConditions(); });
    }
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);

    ConvLbl = caption(this, QStringLiteral("Converted To:"));
    ConvLbl->setObjectName(QStringLiteral("ConvLbl"));
    markLook(ConvLbl);
    for (int i = 0; i < m_config.marks.size(); ++i) {
        auto* l = caption(this, m_config.marks[i].caption);
        l->setObjectName(QStringLiteral("ConvLbl%1").arg(i + 1));
        markLook(l);
        ConvLbls.append(l);
    }

    ItemLineConfig lines = m_config.lines;
    lines.lineSlots = kind().lineSlots;
    Grid = new ItemLineGrid(ctx, lines, this);
    Grid->partyCode = [this] { return PartyCodeTxt->text(); };
    Grid->partyName = [this] { return PartyNameTxt->text(); };
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    TExc = makeAmountBox(QStringLiteral("TExc"), this);
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);

    cmbPrint = new QComboBox(this);
    cmbPrint->setObjectName(QStringLiteral("cmbPrint"));
    cmbPrint->setVisible(m_config.templateListShown);

    CA = makeButton(QStringLiteral("CA"), m_config.newPartyCaption, this);
    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CA);
    addCommandButton(CI);
    connect(CA, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows() && !m_config.newPartyWindow.isEmpty())
            this->ctx().windows().open(m_config.newPartyWindow, OpenMode::Modal, m_config.newPartyRight);
    });
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });
    if (!m_config.settingsWindow.isEmpty()) {
        SetBttn = makeButton(QStringLiteral("SetBttn"), QStringLiteral("Print Settings"), this);
        connect(SetBttn, &QPushButton::clicked, this, [this] {
            if (this->ctx().hasWindows()) this->ctx().windows().open(m_config.settingsWindow, OpenMode::Modal);
        });
    }
    for (const Button& b : m_config.conversionButtons) {
        QPushButton* button = makeButton(b.name, b.caption, this);
        addCommandButton(button);
        ConvertButtons.append(button);
    }

    QList<QWidget*> selectAll{D1Dt, Terms, Desc};
    if (D1) selectAll << D1;
    if (Conditions) selectAll << Conditions;
    for (QWidget* w : selectAll) SelectAllOnFocus(w);

    buildLayout();
    ApplyFormTheme(this);
    fillLists();
    startWindow();
}

QPushButton* OrderDocumentForm::conversionButton(const QString& name) const
{
    for (QPushButton* b : ConvertButtons) {
        if (b->objectName() == name) return b;
    }
    return nullptr;
}

void OrderDocumentForm::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setSpacing(4);
    root->addWidget(makeHeading(QStringLiteral("Heading"), m_config.title, this, 14), 0, Qt::AlignHCenter);

    auto* top = new QHBoxLayout;
    auto* header = new QGridLayout;
    header->setVerticalSpacing(2);
    int r = 0;
    header->addWidget(caption(this, QStringLiteral("Serial No")), r, 0);
    header->addWidget(DocNo, r, 1);
    header->addWidget(caption(this, QStringLiteral("Date")), r, 2);
    header->addWidget(TrDate, r, 3);
    ++r;
    if (D1) {
        header->addWidget(caption(this, m_config.d1Caption), r, 0);
        header->addWidget(D1, r, 1, 1, 3);
        ++r;
    }
    header->addWidget(caption(this, m_config.d1DateCaption), r, 0);
    header->addWidget(D1Dt, r, 1, 1, 3);
    ++r;
    header->addWidget(caption(this, QStringLiteral("Terms of Payment")), r, 0);
    header->addWidget(Terms, r, 1, 1, 3);
    ++r;
    if (JobList) {
        header->addWidget(caption(this, QStringLiteral("Job No & Description")), r, 0);
        header->addWidget(JobList, r, 1, 1, 3);
        ++r;
    }
    if (EmpList) {
        header->addWidget(caption(this, QStringLiteral("Employee Reference")), r, 0);
        header->addWidget(EmpList, r, 1, 1, 3);
        ++r;
    }
    if (m_config.templateListShown) {
        header->addWidget(caption(this, QStringLiteral("Print Template")), r, 0);
        header->addWidget(cmbPrint, r, 1, 1, 3);
        ++r;
    }
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setRowStretch(r, 1);
    top->addLayout(header, 1);
    top->addWidget(Party, 1);
    root->addLayout(top);

    // Room for a dozen lines, and a window about as wide as the screen.
    Grid->setMinimumHeight(260);
    Party->setMinimumWidth(500);
    root->addWidget(Grid, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(caption(this, QStringLiteral("Amount in Words:")));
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
    auto* marks = new QVBoxLayout;
    marks->addWidget(CancelOption);
    marks->addWidget(ConvLbl);
    for (QLabel* l : std::as_const(ConvLbls)) marks->addWidget(l);
    marks->addStretch(1);
    bottom->addLayout(marks, 0, column + 1, 2, 1);
    for (int c = 0; c <= column; ++c) bottom->setColumnStretch(c, 1);
    root->addLayout(bottom);

    // Two rows of commands, so the window fits a 1024-pixel screen.
    QList<QPushButton*> order{PrevBttn, NextBttn, CA, CI, AddBttn, SaveBttn, CancelBttn, DelBttn};
    order += ConvertButtons;
    order << EditBttn << RetBttn;
    if (SetBttn) order << SetBttn;
    order << PrintBill[0];
    auto* buttons = new QGridLayout;
    const int perRow = (order.size() + 1) / 2;
    for (int i = 0; i < order.size(); ++i) buttons->addWidget(order[i], i / perRow, i % perRow);
    root->addLayout(buttons);
}

void OrderDocumentForm::fillLists()
{
    try {
        if (JobList) fillBoundList(JobList, ctx().ZELKconn, BoundListQueries::ActiveJobs);
        if (EmpList) fillBoundList(EmpList, ctx().ZELKconn, BoundListQueries::ActiveEmployees);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

QString OrderDocumentForm::defaultConditions() const
{
    // The column name is the kind's own, never typed by the user.
    Sql q(ctx().ZELKconn, QStringLiteral("SELECT %1 FROM businessinfo LIMIT 1").arg(m_config.conditionsColumn));
    return q.scalar().toString();
}

void OrderDocumentForm::setDefaultConditions()
{
    if (!Conditions) return;
    try {
        WriteTransaction tx(ctx().ZELKconn);
        Sql q(ctx().ZELKconn, QStringLiteral("UPDATE businessinfo SET %1 = :text").arg(m_config.conditionsColumn));
        q.bind(QStringLiteral(":text"), Conditions->toPlainText()).exec();
        tx.commit();
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void OrderDocumentForm::clearDocument()
{
    Grid->clear();
    if (D1) D1->setText(m_config.d1Default);
    D1Dt->clear();
    Party->clear();
    Terms->clear();
    if (JobList) selectById(JobList, 0);
    if (EmpList) selectById(EmpList, 0);
    Desc->clear();
    ConvLbl->hide();
    for (int i = 0; i < ConvLbls.size(); ++i) {
        ConvLbls[i]->clear();
        ConvLbls[i]->hide();
    }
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
    const RowValues& h = doc.header;
    Grid->setStored(doc.lines);
    if (D1) D1->setText(h.text(QStringLiteral("D1")));
    D1Dt->setText(h.text(QStringLiteral("D1Date")));
    // The lookup fills the party's details from the account; the texts the
    // document keeps are put back over them.
    Party->setCode(h.isNull(QStringLiteral("PartyCode")) ? QString() : h.text(QStringLiteral("PartyCode")));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setPlainText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    if (PartyContact) PartyContact->setText(h.text(QStringLiteral("Text6")));
    Terms->setText(h.text(QStringLiteral("Nature")));
    if (JobList) selectById(JobList, h.integer(QStringLiteral("JobIDFrom")));
    if (EmpList) selectById(EmpList, h.integer(QStringLiteral("EmpID")));
    if (Conditions) Conditions->setPlainText(h.text(QStringLiteral("Text8")));
    bool marked = false;
    for (int i = 0; i < ConvLbls.size(); ++i) {
        const QString mark = h.text(m_config.marks[i].column);
        ConvLbls[i]->setText(mark);
        ConvLbls[i]->setVisible(!mark.isEmpty());
        marked = marked || !mark.isEmpty();
    }
    ConvLbl->setVisible(marked);
    Desc->setPlainText(h.text(QStringLiteral("Desc")));
}

void OrderDocumentForm::DocumentTotals()
{
    const ::DocumentTotals::Boxes b = ::DocumentTotals::compute(m_config.totals, Grid->lines()->sums(), {}, TrDate->date(),
                                                                PartyCodeTxt->text(), ctx().CurrencyName);
    if (TExc->text() != b.TExc) TExc->setText(b.TExc);
    AmtWords->setText(b.AmtWords);
}

void OrderDocumentForm::finishEntry() { Grid->finishEditing(); }

OrderDocument OrderDocumentForm::document() const
{
    OrderDocument d;
    d.tranType = kind().tranType;
    d.docNo = DocNo->text();
    d.date = TrDate->date();
    d.terms = Terms->text();
    d.employee = EmpList ? boundId(EmpList) : 0;
    d.job = JobList ? boundId(JobList) : 0;
    d.remarks = Desc->toPlainText();
    d.d1 = D1 ? D1->text() : QString();
    d.d1Date = D1Dt->text();
    d.partyCode = PartyCodeTxt->text();
    d.partyName = PartyNameTxt->text();
    d.partyAddress = PartyAddress->toPlainText();
    d.partyTel = PartyTel->text();
    d.contact = PartyContact ? PartyContact->text() : QString();
    d.conditions = Conditions ? Conditions->toPlainText() : QString();
    d.total = TExc->text();
    d.cancelled = CancelOption->isChecked();
    d.lines = Grid->lines()->lines();
    return d;
}

std::optional<Refusal> OrderDocumentForm::checkDocument()
{
    OrderDocumentChecks::Input in;
    in.d1 = D1 ? D1->text() : QString();
    in.partyName = PartyNameTxt->text();
    if (JobList) {
        in.job = JobList->currentText();
        in.jobs = entryTexts(JobList);
    }
    if (EmpList) {
        in.employee = EmpList->currentText();
        in.employees = entryTexts(EmpList);
    }
    return OrderDocumentChecks::validate(in, {m_config.d1Required, m_config.partyRequired});
}

DocumentPosting OrderDocumentForm::postDocument()
{
    OrderDocumentRows::Context c;
    c.fyid = ctx().FYID;
    c.user = ctx().ZELKUser;
    c.now = QDateTime::currentDateTime();
    c.location = ctx().SLocation;
    c.quantityField = m_config.lines.quantityField;
    for (const Mark& m : m_config.marks) c.marks << m.column;
    return OrderDocumentRows::post(document(), c);
}
