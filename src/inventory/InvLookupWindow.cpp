#include "inventory/InvLookupWindow.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/controls/SelectAllOnFocus.h"
#include "inventory/FormParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormParts;

namespace {

constexpr int TextLimit = 200;

} // namespace

InvLookupWindow::InvLookupWindow(LoginContext& ctx, const Design& design, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(design.windowName);
    setWindowTitle(design.caption);

    auto* title = makeTitle(design.heading, this);
    LocList = makeList(QStringLiteral("LocList"), this, 240);
    LocName = makeBox(QStringLiteral("LocName"), this, TextLimit);
    LID = makeHiddenBox(QStringLiteral("LID"), this);
    AddBttn = makeButton(QStringLiteral("AddBttn"), QStringLiteral("Add"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(design.nameCaption, this), 0, 0);
    fields->addWidget(LocName, 0, 1);
    if (!design.descriptionColumn.isEmpty()) {
        LocDesc = new QPlainTextEdit(this);
        LocDesc->setObjectName(QStringLiteral("LocDesc"));
        LocDesc->setTabChangesFocus(true);
        LocDesc->setMaximumHeight(90);
        limitLength(LocDesc, TextLimit);
        fields->addWidget(new QLabel(QStringLiteral("Description"), this), 1, 0, Qt::AlignTop);
        fields->addWidget(LocDesc, 1, 1);
    }
    m_buttons = new QHBoxLayout;
    m_buttons->addWidget(AddBttn);
    m_buttons->addWidget(SaveBttn);
    m_buttons->addWidget(CancelBttn);
    m_buttons->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(m_buttons);
    right->addWidget(LID);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(LocList, 2);
    body->addLayout(right, 3);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(title);
    outer->addLayout(body, 1);
    // Tab in the order the controls stand: the description box was made
    // after the buttons, and Tab from the name would otherwise pass it by for
    // the buttons, where what is typed next is lost (a blank presses Save).
    QList<QWidget*> order{LocList, LocName};
    if (LocDesc) order << LocDesc;
    order << AddBttn << SaveBttn << CancelBttn;
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    m_frame = new MasterDataFrame(m_ctx, LocList, design.nameColumn, design.keyColumn, this);
    m_frame->bind(LocName, design.nameColumn);
    if (LocDesc) m_frame->bind(LocDesc, design.descriptionColumn);
    // The key is shown, never edited.
    m_frame->bind(LID, design.keyColumn, MasterDataFrame::EditLock::Free);
    m_frame->setButtons(AddBttn, SaveBttn, nullptr, nullptr);
    // Cancel reads the rows again and shows the first.
    connect(CancelBttn, &QPushButton::clicked, m_frame, [this] { m_frame->reload(); });
    m_frame->setFocusAfter(LocName, nullptr, nullptr);
    connect(m_frame, &MasterDataFrame::rowsChanged, this, &InvLookupWindow::updateControls);
    connect(m_frame, &MasterDataFrame::currentChanged, this, &InvLookupWindow::updateControls);
    connect(m_frame, &MasterDataFrame::stateChanged, this, &InvLookupWindow::updateControls);

    if (LocDesc) SelectAllOnFocus({LocName, LocDesc});
    else SelectAllOnFocus(LocName);
    resize(620, 360);
}

InvLookupWindow::~InvLookupWindow() = default;

const QSqlDatabase& InvLookupWindow::db() const { return m_ctx.ZELKconn; }

void InvLookupWindow::load()
{
    ApplyFormTheme(this);
    m_frame->reload();
    updateControls();
}

void InvLookupWindow::updateControls() { lockEditsOfShownRow(m_frame); }
