#include "stock/StockDocumentForm.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/SelectAllOnFocus.h"
#include "core/documents/DocumentTotals.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"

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

StockDocumentForm::StockDocumentForm(LoginContext& ctx, DocumentKind kind, const QString& heading, ItemLineConfig grid,
                                     const StockNote::Kind& note, QWidget* parent)
    : DocumentEntryForm(ctx, std::move(kind), parent)
    , m_note(note)
{
    // Each show puts the window back at the work area's top-left corner.
    backToTopLeft = true;
    Label2 = makeHeading(QStringLiteral("Label2"), heading, this, 14);
    EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    Desc = makeBox(QStringLiteral("Desc"), this);
    SelectAllOnFocus(Desc);

    Grid = new ItemLineGrid(ctx, std::move(grid), this);
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Totals "), this);
    TInc = makeAmountBox(QStringLiteral("TInc"), Frame1);
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);

    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CI);
    // The items window reloads the item cache when it closes.
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });
}

QSize StockDocumentForm::sizeHint() const
{
    // Room for the grid's six columns, within a 1024 × 768 screen.
    return QSize(990, 640);
}

QLabel* StockDocumentForm::caption(const char* text) { return new QLabel(QString::fromUtf8(text), this); }

void StockDocumentForm::fillLists(const QList<QComboBox*>& jobLists, const QList<QComboBox*>& locationLists)
{
    try {
        fillBoundList(EmpList, ctx().ZELKconn, BoundListQueries::ActiveEmployees);
        for (QComboBox* list : jobLists) fillBoundList(list, ctx().ZELKconn, BoundListQueries::ActiveJobs);
        for (QComboBox* list : locationLists) fillBoundList(list, ctx().ZELKconn, BoundListQueries::Locations);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void StockDocumentForm::layOutWindow(const QList<HeaderBox>& boxes, const QList<QPushButton*>& buttons)
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2);

    // Slot 0 is the number and date; an even slot is the left of its row,
    // an odd one the right.
    auto* header = new QGridLayout;
    header->addWidget(caption("Serial No"), 0, 0);
    header->addWidget(DocNo, 0, 1);
    header->addWidget(caption("Date"), 0, 2);
    header->addWidget(TrDate, 0, 3);
    int slot = 1;
    for (const HeaderBox& b : boxes) {
        const int row = slot / 2;
        if (slot % 2 == 0) {
            header->addWidget(caption(b.caption), row, 0);
            header->addWidget(b.box, row, 1, 1, 3);
        } else {
            header->addWidget(caption(b.caption), row, 4);
            header->addWidget(b.box, row, 5);
        }
        ++slot;
    }
    const int remarksRow = (slot + 1) / 2;
    header->addWidget(caption("Remarks"), remarksRow, 0);
    header->addWidget(Desc, remarksRow, 1, 1, 3);
    header->addWidget(CancelOption, remarksRow, 4);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setColumnStretch(5, 2);
    root->addLayout(header);

    root->addWidget(Grid, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(caption("Amount in Words:"));
    bottom->addWidget(AmtWords, 1);
    auto* totals = new QHBoxLayout(Frame1);
    totals->addWidget(TInc);
    bottom->addWidget(Frame1);
    root->addLayout(bottom);

    auto* commands = new QGridLayout;
    int column = 0;
    for (QPushButton* b : buttons) {
        commands->addWidget(b, column / 6, column % 6);
        ++column;
    }
    root->addLayout(commands);
}

PostingContext StockDocumentForm::postingContext() const
{
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    return pc;
}

void StockDocumentForm::DocumentTotals()
{
    ::DocumentTotals::Rule rule;
    rule.summed = ::DocumentTotals::Rule::Summed::Gross;
    rule.rounding = ::DocumentTotals::Rule::Rounding::None;
    rule.vat = false;
    const ::DocumentTotals::Boxes b =
        ::DocumentTotals::compute(rule, Grid->lines()->sums(), {}, TrDate->date(), QString(), ctx().CurrencyName);
    TInc->setText(b.NetTotal);
    AmtWords->setText(b.AmtWords);
}

void StockDocumentForm::finishEntry() { Grid->finishEditing(); }

void StockDocumentForm::printDocument()
{
    // The note prints the document as saved, with the words the window
    // shows; however the print ends (a failure has been shown), a new
    // document follows.
    try {
        const StockNote::Snapshot saved = StockNote::Snapshot::read(ctx().ZELKconn, VoucherTranNo, m_note, AmtWords->text());
        StockNote::print(ctx(), m_note, saved);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
    NewDocument();
}
