/*
 * Lets the user pick one inward and one outward stock movement and stores the pair as a single
 * code. The constructor reads the stored row, decodes it with StockMovementChoice and checks the
 * matching buttons; onSave goes the other way, from the checked ids to a code. The row read at
 * opening is kept in m_read and passed to the save. The login context is updated only after the
 * database save has succeeded.
 */
#include "frame/InventorySettings.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "frame/StockMovementChoice.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

const QString InventorySettings::Caption = QStringLiteral("Inventory Movement Settings");

namespace {
// The id given to the group is the choice's own number, so checkedId() can be used directly as one
// half of a StockMovementChoice.
QRadioButton* option(const QString& name, const QString& caption, QButtonGroup* group, int id, QWidget* parent)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    group->addButton(r, id);
    return r;
}
} // namespace

InventorySettings::InventorySettings(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("InventorySettings"));
    setWindowTitle(Caption);
    buildControls();
    ApplyFormTheme(this);

    try {
        m_read = StockMovementChoice::read(m_ctx.ZELKconn);
        // m_stored stays 0 when the read throws; 0 is also the code of an incomplete pair, so no
        // button gets checked below.
        m_stored = StockMovementChoice::codeOf(m_read);
    } catch (const DbError& e) {
        // Without the stored code nothing may be saved over it.
        SaveBttn->setEnabled(false);
        m_ctx.messages().error(e);
    }
    // A code that is not one of the six chooses nothing in either group.
    const StockMovementChoice choice = StockMovementChoice::fromCode(m_stored);
    // The test also protects the array access: buildControls leaves slot 0 null, so a missing
    // choice must not be used as an index.
    if (choice.inward != StockMovementChoice::NoInward) InvIn[choice.inward]->setChecked(true);
    if (choice.outward != StockMovementChoice::NoOutward) InvOut[choice.outward]->setChecked(true);
}

void InventorySettings::buildControls()
{
    auto* heading = makeHeading(QStringLiteral("Heading"), Caption, this, 14);

    auto* inBox = new QGroupBox(QStringLiteral("Inwards Inventory Movement Through"), this);
    // Each box has its own group, so an inward and an outward button can be checked together while
    // the choices inside one group exclude each other.
    m_inGroup = new QButtonGroup(this);
    InvIn[1] = option(QStringLiteral("InvIn1"), QStringLiteral("Inwards Gate Passes"), m_inGroup,
                      StockMovementChoice::ByInwardGatePass, inBox);
    InvIn[2] = option(QStringLiteral("InvIn2"), QStringLiteral("Purchases"), m_inGroup, StockMovementChoice::ByPurchaseBill,
                      inBox);
    auto* inLayout = new QVBoxLayout(inBox);
    inLayout->addWidget(InvIn[1], 0, Qt::AlignLeft);
    inLayout->addWidget(InvIn[2], 0, Qt::AlignLeft);

    auto* outBox = new QGroupBox(QStringLiteral("Outwards Inventory Movement Through"), this);
    m_outGroup = new QButtonGroup(this);
    InvOut[1] = option(QStringLiteral("InvOut1"), QStringLiteral("Outwards Gate Passes"), m_outGroup,
                       StockMovementChoice::ByOutwardGatePass, outBox);
    InvOut[2] = option(QStringLiteral("InvOut2"), QStringLiteral("Delivery Challans"), m_outGroup,
                       StockMovementChoice::ByDeliveryChallan, outBox);
    InvOut[3] = option(QStringLiteral("InvOut3"), QStringLiteral("Sale Invoices"), m_outGroup,
                       StockMovementChoice::BySaleInvoice, outBox);
    auto* outLayout = new QVBoxLayout(outBox);
    for (int i = 1; i <= 3; ++i) outLayout->addWidget(InvOut[i], 0, Qt::AlignLeft);

    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(inBox);
    layout->addWidget(outBox);
    layout->addLayout(buttons);

    connect(SaveBttn, &QPushButton::clicked, this, &InventorySettings::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &InventorySettings::close);
}

void InventorySettings::onSave()
{
    // checkedId() is -1 when no button is checked, and std::max turns that into 0. Purchases with
    // nothing outward gives {2, 0}, an incomplete pair whose code is 0.
    const StockMovementChoice choice{std::max(m_inGroup->checkedId(), 0), std::max(m_outGroup->checkedId(), 0)};
    const int code = choice.code();
    // With a group left without a choice the stored code and the flags stay
    // as they were.
    if (code != 0) {
        try {
            StockMovementChoice::save(m_ctx.ZELKconn, m_read, code);
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
            // The window stays open with the choice intact, so the user can try again or cancel.
            return;
        }
        m_ctx.setStockMovement(code);
    }
    close();
}
