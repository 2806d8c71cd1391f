#include "common/documents/PartyDocumentForm.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/DocumentLists.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/RightIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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

PartyDocumentForm::PartyDocumentForm(LoginContext& ctx, Config config, QWidget* parent)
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
        D1 = makeBox(m_config.d1Name, this, m_config.d1MaxLength);
        D1->setAlignment(Qt::AlignCenter);
        SelectAllOnFocus(D1);
    }
    D1Dt = makeBox(QStringLiteral("D1Dt"), this, m_config.d1MaxLength);
    D1Dt->setAlignment(Qt::AlignCenter);
    Terms = makeBox(QStringLiteral("Terms"), this, 250);
    if (m_config.job) JobList = makeChoiceList(QStringLiteral("JobList"), this);
    if (m_config.employee) EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    Party->fillAlso(Terms, m_config.partyFillsEmployee ? EmpList : nullptr);
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);
    SelectAllOnFocus({D1Dt, Terms, Desc});

    ConvLbl = new QLabel(QStringLiteral("Converted To:"), this);
    ConvLbl->setObjectName(QStringLiteral("ConvLbl"));
    markLook(ConvLbl);
    for (int i = 0; i < m_config.marks.size(); ++i) {
        auto* l = new QLabel(m_config.marks[i].caption, this);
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
    // Three lines kept for the words: the totals beside them stay where they
    // are however far the words wrap.
    AmtWords = makeWordsLabel(QStringLiteral("AmtWords"), this);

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
        addCommandButton(SetBttn);
        connect(SetBttn, &QPushButton::clicked, this, [this] {
            if (this->ctx().hasWindows()) this->ctx().windows().open(m_config.settingsWindow, OpenMode::Modal);
        });
    }
    for (const Button& b : m_config.conversionButtons) {
        QPushButton* button = makeButton(b.name, b.caption, this);
        addCommandButton(button);
        ConvertButtons.append(button);
    }
}

void PartyDocumentForm::finishWindow()
{
    buildLayout();
    ApplyFormTheme(this);
    // The lines take the room the window leaves them, never less than
    // eight lines in the window's own look: under the words' three lines,
    // the totals, the notes and the commands the window fits a 1024 x 768
    // screen beneath the main window's title bar, nothing drawn over its
    // last lines.
    Grid->setMinimumHeight(Grid->horizontalHeader()->sizeHint().height() + 8 * Grid->verticalHeader()->defaultSectionSize()
                           + 2 * Grid->frameWidth());
    fillLists();
    startWindow();
}

QPushButton* PartyDocumentForm::conversionButton(const QString& name) const
{
    for (QPushButton* b : ConvertButtons) {
        if (b->objectName() == name) return b;
    }
    return nullptr;
}

QList<QWidget*> PartyDocumentForm::tabOrder() const
{
    QList<QWidget*> order{DocNo, TrDate};
    order += fieldTabOrder();
    order << CancelOption;
    const QList<QPushButton*> commands = commandOrder();
    if (!commands.contains(PrevBttn)) order << PrevBttn << NextBttn;
    for (QPushButton* b : commands) order << b;
    if (m_config.templateListShown) order << cmbPrint;
    return order;
}

QVBoxLayout* PartyDocumentForm::rootWithHeading()
{
    auto* root = new QVBoxLayout(this);
    root->setSpacing(4);
    root->addWidget(makeHeading(QStringLiteral("Heading"), m_config.title, this, 14), 0, Qt::AlignHCenter);
    return root;
}

QLayout* PartyDocumentForm::markColumn()
{
    auto* marks = new QVBoxLayout;
    marks->addWidget(CancelOption);
    marks->addWidget(ConvLbl);
    for (QLabel* l : std::as_const(ConvLbls)) marks->addWidget(l);
    marks->addStretch(1);
    return marks;
}

QLayout* PartyDocumentForm::buttonRows(const QList<QPushButton*>& order)
{
    // Two rows of commands, so the window fits a 1024-pixel screen.
    auto* buttons = new QGridLayout;
    const int perRow = int(order.size() + 1) / 2;
    for (int i = 0; i < order.size(); ++i) buttons->addWidget(order[i], i / perRow, i % perRow);
    return buttons;
}

void PartyDocumentForm::fillLists()
{
    fillHeaderLists(JobList, EmpList);
}

void PartyDocumentForm::takeVatBasis()
{
    // A total printed with its VAT follows the user's setting; the document
    // keeps no figure that could tell another basis.
    if (m_config.printsVat)
        m_config.totals.basis = ::DocumentTotals::basisFor(UserSettings::priceIncludesVat());
}

void PartyDocumentForm::clearDocument()
{
    takeVatBasis();
    Grid->clear();
    if (D1) D1->clear();
    D1Dt->clear();
    Party->clear();
    Terms->clear();
    if (JobList) selectById(JobList, 0);
    if (EmpList) selectById(EmpList, 0);
    Desc->clear();
    ConvLbl->hide();
    for (QLabel* l : std::as_const(ConvLbls)) {
        l->clear();
        l->hide();
    }
}

void PartyDocumentForm::showDocument(const StoredDocument& doc)
{
    takeVatBasis();
    const RowValues& h = doc.header;
    Grid->setStored(doc.lines);
    if (D1) D1->setText(h.text(Columns::Order::Reference));
    D1Dt->setText(h.text(Columns::Order::ReferenceDate));
    // The lookup fills the party's details from the account; the texts the
    // document keeps are put back over them.
    Party->setCode(h.isNull(Columns::Trade::Account) ? QString() : h.text(Columns::Trade::Account));
    PartyNameTxt->setText(h.text(Columns::Trade::PartyName));
    PartyAddress->setPlainText(h.text(Columns::Trade::PartyAddress));
    PartyTel->setText(h.text(Columns::Trade::PartyTel));
    Terms->setText(h.text(Columns::Trade::Terms));
    if (JobList) selectById(JobList, h.integer(Columns::JobFrom));
    if (EmpList) selectById(EmpList, h.integer(Columns::Employee));
    bool marked = false;
    for (int i = 0; i < ConvLbls.size(); ++i) {
        const QString mark = h.text(m_config.marks[i].column);
        ConvLbls[i]->setText(mark);
        ConvLbls[i]->setVisible(!mark.isEmpty());
        marked = marked || !mark.isEmpty();
    }
    ConvLbl->setVisible(marked);
    Desc->setPlainText(h.text(Columns::Remarks));
}

void PartyDocumentForm::DocumentTotals()
{
    const ::DocumentTotals::Boxes b = ::DocumentTotals::compute(m_config.totals, Grid->lines()->sums(), {}, TrDate->date(),
                                                                PartyCodeTxt->text(), ctx().CurrencyName);
    if (TExc->text() != b.TExc) TExc->setText(b.TExc);
    // What the box shows ("Too large" counts 0: such a document is refused).
    m_total = b.figures.lineTotal.value_or(Amount());
    AmtWords->setText(b.AmtWords);
}

void PartyDocumentForm::finishEntry() { Grid->finishEditing(); }

void PartyDocumentForm::printDocument()
{
    // The layout reads the document as it was saved, with what only the
    // window shows of it. However the print ends (a failure has been shown),
    // a new document follows.
    if (m_config.print) {
        try {
            std::optional<StoredDocument> saved = store().load(VoucherTranNo);
            if (!saved)
                throw DbError(DbError::Kind::Other, QStringLiteral("The saved document was not found; nothing was printed."));
            PartyDocumentSnapshot snapshot;
            snapshot.saved = std::move(*saved);
            snapshot.words = AmtWords->text();
            snapshot.partyTrn = lblTRN ? lblTRN->text() : QString();
            snapshot.total = m_total;
            snapshot.basis = m_config.totals.basis;
            m_config.print(ctx(), snapshot, cmbPrint);
        } catch (const DbError& e) {
            ctx().messages().error(e);
        }
    }
    NewDocument();
}

OrderDocument PartyDocumentForm::commonDocument() const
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
    d.total = m_total;
    d.cancelled = CancelOption->isChecked();
    d.lines = Grid->lines()->lines();
    return d;
}

OrderDocumentChecks::Input PartyDocumentForm::checkInput() const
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
    return in;
}
