#include "inventory/InvValuation.h"

#include "common/controls/Controls.h"
#include "common/session/WindowNames.h"
#include "inventory/ItemSettingsModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

InvValuation::InvValuation(LoginContext& ctx, QWidget* parent)
    : ItemSettingsGrid(ctx, ItemSettingsStore::Kind::Valuation,
                       {WindowNames::InvValuation, QStringLiteral("Inventory Cost Valuation Method"),
                        QStringLiteral("Inventory Cost Valuation Method")},
                       parent)
{
    HintLbl = new QLabel(QStringLiteral("Double-click on selected item to change cost valuation method."), this);
    HintLbl->setObjectName(QStringLiteral("HintLbl"));
    HintLbl->setWordWrap(true);
    PPBttn = makeButton(QStringLiteral("PPBttn"), QStringLiteral("Set Manual Cost on all Items."), this);
    WABttn = makeButton(QStringLiteral("WABttn"), QStringLiteral("Set Weighted Average on all Items"), this);
    sidePanel()->addWidget(HintLbl);
    sidePanel()->addWidget(PPBttn);
    sidePanel()->addWidget(WABttn);
    sidePanel()->addStretch();

    connect(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) model()->toggleValuation(index.row());
    });
    connect(PPBttn, &QPushButton::clicked, this, [this] { model()->setValuationAll(false); });
    connect(WABttn, &QPushButton::clicked, this, [this] { model()->setValuationAll(true); });
    load();
}
