#include "inventory/InvPrices.h"

#include "common/controls/Controls.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "inventory/ItemSettingsModel.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString MarginText = QStringLiteral("Set                  % Profit Margin on Purchase Price of all Items.");

} // namespace

InvPrices::InvPrices(LoginContext& ctx, QWidget* parent)
    : ItemSettingsGrid(ctx, ItemSettingsStore::Kind::Prices,
                       {WindowNames::InvPrices, QStringLiteral("Inventory Price Settings"), QStringLiteral("Inventory Price Settings")},
                       parent)
{
    // The margin box sits in the blank after "Set" of its caption.
    auto* panel = makeFrame(QStringLiteral("ProfitFrame"), QString(), this);
    ProfitLbl = new QLabel(MarginText, panel);
    ProfitLbl->setObjectName(QStringLiteral("ProfitLbl"));
    ProfitTxt = makeBox(QStringLiteral("ProfitTxt"), panel);
    ProfitTxt->setAlignment(Qt::AlignRight);
    UpdateBttn = makeButton(QStringLiteral("UpdateBttn"), QStringLiteral("Update"), panel);

    const QFontMetrics metrics(ProfitLbl->font());
    const int gapLeft = metrics.horizontalAdvance(QStringLiteral("Set "));
    const int gapWidth = metrics.horizontalAdvance(MarginText.mid(4, MarginText.indexOf(u'%') - 5));
    const int lineHeight = std::max(ProfitTxt->sizeHint().height(), metrics.height());
    ProfitLbl->setGeometry(8, 12, metrics.horizontalAdvance(MarginText) + 4, lineHeight);
    ProfitTxt->setGeometry(8 + gapLeft, 12, gapWidth, lineHeight);
    UpdateBttn->setGeometry(8, 20 + lineHeight, UpdateBttn->sizeHint().width(), UpdateBttn->sizeHint().height());
    panel->setMinimumSize(ProfitLbl->geometry().right() + 12, UpdateBttn->geometry().bottom() + 12);

    sidePanel()->addWidget(panel);
    sidePanel()->addStretch();
    connect(UpdateBttn, &QPushButton::clicked, this, &InvPrices::updatePrices);
    load();
}

void InvPrices::updatePrices()
{
    const std::optional<Amount> margin = ItemSettingsStore::margin(ProfitTxt->text());
    if (!margin) {
        m_ctx.messages().information(ItemSettingsStore::MarginRefusal, ItemSettingsStore::CannotUpdate);
        ProfitTxt->setFocus();
        return;
    }
    // Only the window's rows change; Save writes them, Cancel drops them.
    model()->applyMargin(*margin);
}
