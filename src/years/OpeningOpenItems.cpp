#include "years/OpeningOpenItems.h"

#include "common/controls/Controls.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/FormTheme.h"
#include "core/documents/AmountLimits.h"
#include "common/documents/EditableLineGrid.h"
#include "common/documents/LineGridEditing.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "years/OpenItemModel.h"
#include "years/OpeningPartyRow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OpeningOpenItems::OpeningOpenItems(LoginContext& ctx, const OpenItemSide& side, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
    , m_side(side)
{
    setObjectName(side.windowName);
    setWindowTitle(side.caption);

    Label1 = new QLabel(side.pendingLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PartyTxt = makeLockedBox(QStringLiteral("PartyTxt"), this);
    PartyTxt->setAlignment(Qt::AlignLeft);
    m_model = new OpenItemModel(side, this);
    InvoicesGrid = new EditableLineGrid(ctx.messages(), m_model, this);
    InvoicesGrid->setObjectName(QStringLiteral("InvoicesGrid"));
    InvoicesGrid->verticalHeader()->setDefaultSectionSize(InvoicesGrid->fontMetrics().height() + 6);
    InvoicesGrid->setColumnWidth(OpenItemModel::ColNumber, 170);
    InvoicesGrid->setColumnWidth(OpenItemModel::ColDate, 120);
    InvoicesGrid->horizontalHeader()->setStretchLastSection(true);
    Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    Tot = makeAmountBox(QStringLiteral("Tot"), Frame1);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);

    auto* root = new QVBoxLayout(this);
    auto* party = new QHBoxLayout;
    party->addWidget(Label1);
    party->addWidget(PartyTxt, 1);
    root->addLayout(party);
    root->addWidget(InvoicesGrid, 1);
    auto* totals = new QHBoxLayout(Frame1);
    auto* totalLabel = new QLabel(QStringLiteral("Total"), Frame1);
    totalLabel->setObjectName(QStringLiteral("TLbl6"));
    totals->addWidget(totalLabel);
    totals->addWidget(Tot);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(SaveBttn);
    bottom->addWidget(CancelBttn);
    bottom->addStretch(1);
    bottom->addWidget(Frame1);
    root->addLayout(bottom);
    resize(560, 520);
    ApplyFormTheme(this);
    // Its totals show the largest total a document may hold whole.
    holdWidestFigures(this, AmountLimits::widestTotalText());

    connect(m_model, &OpenItemModel::linesChanged, this, [this] { TotalValue(); });
    connect(InvoicesGrid, &EditableLineGrid::escapePressed, this, [this] { TotalValue(); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { onSave(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { close(); });

    // The header number and the party come from the accounts opening-balance
    // window's current row.
    if (ctx.hasWindows()) m_row = dynamic_cast<OpeningPartyRow*>(ctx.windows().find(WindowNames::OpeningBalancesAcc));
    if (m_row) {
        m_tranNo = m_row->headerNumberText().trimmed().toLongLong();
        m_party = m_row->rowCode().trimmed().toLongLong();
        PartyTxt->setText(m_row->rowName());
    }
    try {
        m_model->read(ctx.ZELKconn, m_tranNo, m_party);
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
    TotalValue();
    InvoicesGrid->setCurrentIndex(m_model->index(0, OpenItemModel::ColNumber));
}

void OpeningOpenItems::TotalValue()
{
    m_total = Amount::checked([this] { return m_model->total(); });
    Tot->setText(m_total ? m_total->format(u"0.00; (0.00)") : AmountLimits::TooLargeText);
}

void OpeningOpenItems::onSave()
{
    // A refused value still in its cell stops the save and says why.
    if (refusedCellStopsSave(m_ctx.messages(), this)) return;
    InvoicesGrid->finishEditing();
    try {
        m_model->save(m_ctx.ZELKconn, m_ctx.FYID, m_tranNo, m_party);
    } catch (const DbError& e) {
        // Nothing was stored: the rows stay and no total is handed back.
        m_ctx.messages().error(e);
        return;
    }
    TotalValue();
    // A total beyond what the program holds is not handed back.
    if (m_row && m_total) m_row->takePartyTotal(m_side.totalIsDebit(), *m_total);
    close();
}
