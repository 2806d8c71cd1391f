#include "journal/GeneralJournal.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/controls/Twips.h"
#include "common/documents/DocumentFormLayout.h"
#include "common/documents/DocumentLists.h"
#include "common/documents/PettyLineGrid.h"
#include "common/printing/VoucherPrint.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "journal/FindGJV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QComboBox* referenceList(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

DocumentChecks::Choice choiceOf(const QComboBox* list) { return {list->currentText(), entryTexts(list)}; }

} // namespace

DocumentKind GeneralJournal::documentKind()
{
    DocumentKind k;
    k.tranType = TranGeneralJournal;
    k.viewRight = RightViewGeneralJournal;
    k.entryRight = RightGeneralJournal;
    k.lineSlots = 200;
    k.docNoLength = 8;
    k.openItems = OpenItemTable::None;
    k.findWindow = FindGJV::Name;
    k.hasVoucher = true;
    return k;
}

GeneralJournal::GeneralJournal(LoginContext& ctx, QWidget* parent)
    : DocumentEntryForm(ctx, documentKind(), parent)
{
    // Each show puts the window back at the work area's top-left corner.
    backToTopLeft = true;
    setObjectName(WindowNames::GeneralJournal);
    setWindowTitle(QStringLiteral("General Journal Voucher"));
    Label1 = makeHeading(QStringLiteral("Label1"), QStringLiteral("GENERAL JOURNAL VOUCHER"), this, 14);

    DocNo->setAlignment(Qt::AlignCenter);
    Desc = makeBox(QStringLiteral("Desc"), this, 250);
    SelectAllOnFocus(Desc);
    JobList = referenceList(QStringLiteral("JobList"), this);
    EmpList = referenceList(QStringLiteral("EmpList"), this);

    // The journal has a voucher and no printed document of its own.
    PrintBill[0]->hide();

    PettyLineConfig lines;
    lines.amountColumn = QStringLiteral("Debit");
    lines.bothSides = true;
    // An amount on the wrong side is moved by emptying its cell.
    lines.emptyAmountClears = true;
    lines.lineSlots = kind().lineSlots;
    Grid = new PettyLineGrid(ctx, lines, 5820, 3330, this);
    Grid->setRowsWithListBelow(6);
    const int widths[] = {1500, 3300, 4300, 1700, 1700};
    for (int c = 0; c < 5; ++c) Grid->setColumnWidth(c, Twips::toPixels(widths[c], this));
    connect(Grid, &EditableLineGrid::cellCommitted, this, [this](int, int column) {
        if (column == PettyLineModel::ColAmount || column == PettyLineModel::ColOtherAmount) DocumentTotals();
    });
    connect(Grid, &EditableLineGrid::rowsRemoved, this, [this] { DocumentTotals(); });
    connect(Grid, &EditableLineGrid::escapePressed, this, [this] { DocumentTotals(); });

    TFrame = makeFrame(QStringLiteral("TFrame"), QString(), this);
    DTot = makeAmountBox(QStringLiteral("DTot"), TFrame);
    CTot = makeAmountBox(QStringLiteral("CTot"), TFrame);
    DiffLbl = caption(this, QString(), QStringLiteral("DiffLbl"));
    QPalette red = DiffLbl->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    DiffLbl->setPalette(red);
    // Three lines kept for the words: the totals beside them stay where they
    // are however far the words wrap.
    AmtWords = makeWordsLabel(QStringLiteral("AmtWords"), this);

    CA = makeButton(QStringLiteral("CA"), QStringLiteral("New Account"), this);
    addCommandButton(CA);
    // The chart of accounts window reloads the account cache when it closes;
    // the grid's list reads the chart itself and offers a new account at once.
    connect(CA, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyAccounts, OpenMode::Modal, RightChartOfAccounts);
    });

    buildLayout();
    ApplyFormTheme(this);
    fillLists();
    startWindow();
}

void GeneralJournal::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label1, 0, Qt::AlignHCenter);

    auto* header = new QGridLayout;
    header->addWidget(caption(this, QStringLiteral("Serial No"), QStringLiteral("TrLbl0")), 0, 0);
    header->addWidget(DocNo, 0, 1);
    header->addWidget(caption(this, QStringLiteral("Date"), QStringLiteral("TrLbl1")), 0, 2);
    header->addWidget(TrDate, 0, 3);
    header->addWidget(caption(this, QStringLiteral("Job No & Description"), QStringLiteral("TrLbl9")), 0, 4);
    header->addWidget(JobList, 0, 5);
    header->addWidget(caption(this, QStringLiteral("Description"), QStringLiteral("TrLbl4")), 1, 0);
    header->addWidget(Desc, 1, 1, 1, 3);
    header->addWidget(caption(this, QStringLiteral("Employee Reference"), QStringLiteral("TrLbl3")), 1, 4);
    header->addWidget(EmpList, 1, 5);
    header->setColumnStretch(3, 1);
    header->setColumnStretch(5, 1);
    root->addLayout(header);

    root->addWidget(Grid, 1);

    auto* totals = new QHBoxLayout(TFrame);
    totals->setContentsMargins(4, 2, 4, 2);
    totals->addWidget(caption(TFrame, QStringLiteral("Totals")));
    totals->addWidget(DTot);
    totals->addWidget(CTot);
    auto* under = new QGridLayout;
    under->addWidget(caption(this, QStringLiteral("Amount in Words:"), QStringLiteral("TrLbl6")), 0, 0, Qt::AlignTop);
    under->addWidget(AmtWords, 0, 1);
    under->addWidget(TFrame, 0, 2, Qt::AlignTop);
    under->addWidget(CancelOption, 1, 0);
    under->addWidget(DiffLbl, 1, 1, 1, 2, Qt::AlignRight);
    under->setColumnStretch(1, 1);
    root->addLayout(under);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> order = {PrevBttn, NextBttn, CA,     AddBttn, SaveBttn,
                                       CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[1]};
    for (QPushButton* b : order) buttons->addWidget(b);
    root->addLayout(buttons);

    QList<QWidget*> tabs = {DocNo, TrDate, JobList, Desc, EmpList, Grid, CancelOption};
    for (QPushButton* b : order) tabs << b;
    chainTabOrder(tabs);
}

void GeneralJournal::fillLists()
{
    fillHeaderLists(JobList, EmpList);
}

QSize GeneralJournal::sizeHint() const { return DocumentEntryForm::sizeHint().expandedTo(QSize(1000, 620)); }

JournalVoucher GeneralJournal::voucher() const
{
    JournalVoucher v;
    v.docNo = DocNo->text();
    v.date = TrDate->date();
    v.job = JobList->currentText().isEmpty() ? 0 : boundId(JobList);
    v.employee = EmpList->currentText().isEmpty() ? 0 : boundId(EmpList);
    v.desc = Desc->text();
    v.cancelled = CancelOption->isChecked();
    v.lines = Grid->lines()->lines();
    return v;
}

void GeneralJournal::clearDocument()
{
    Grid->clear();
    selectById(JobList, 0);
    selectById(EmpList, 0);
    Desc->clear();
}

void GeneralJournal::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    Grid->setStored(doc.ledger);
    // A job or employee no longer active leaves its box empty.
    selectById(JobList, h.integer(Columns::JobFrom));
    selectById(EmpList, h.integer(Columns::Employee));
    Desc->setText(h.text(Columns::Remarks));
}

void GeneralJournal::DocumentTotals()
{
    const QList<PettyLine>& lines = Grid->lines()->lines();
    m_totals = GeneralJournalChecks::totals(Amount::checked([&] { return GeneralJournalPosting::debits(lines); }),
                                                         Amount::checked([&] { return GeneralJournalPosting::credits(lines); }),
                                                         ctx().CurrencyName, ctx().CurrencySymbol);
    DTot->setText(m_totals.DTot);
    CTot->setText(m_totals.CTot);
    AmtWords->setText(m_totals.AmtWords);
    DiffLbl->setText(m_totals.DiffLbl);
}

void GeneralJournal::finishEntry()
{
    // A cell still in edit is taken by its rules, and the totals follow it.
    Grid->finishEditing();
    DocumentTotals();
}

std::optional<Refusal> GeneralJournal::checkDocument()
{
    return GeneralJournalChecks::check(choiceOf(JobList), choiceOf(EmpList), m_totals);
}

DocumentPosting GeneralJournal::postDocument()
{
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    return GeneralJournalPosting::post(voucher(), pc);
}

void GeneralJournal::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, TranGeneralJournal); }
