#include "years/OpeningFYImport.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "years/CarryForward.h"
#include "years/OpeningBalanceWindow.h"
#include "years/OpeningHeader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const CarryForwardSide& CarryForwardSide::ofAccounts()
{
    static const CarryForwardSide s{WindowNames::OpeningFYAcc, WindowNames::OpeningBalancesAcc,
                                    QStringLiteral("NOTE: This will import all accounts balances from a previous year "
                                                   "selected, irrespective of whether their opening balances have already "
                                                   "been entered or not."),
                                    QStringLiteral("Are you sure, you want to import accounts balances?"), true};
    return s;
}

const CarryForwardSide& CarryForwardSide::ofStock()
{
    static const CarryForwardSide s{WindowNames::OpeningFYInv, WindowNames::OpeningBalancesInv,
                                    QStringLiteral("NOTE: This will import all items balances from a previous year "
                                                   "selected, irrespective of whether their opening balances have already "
                                                   "been entered or not."),
                                    QStringLiteral("Are you sure, you want to import items balances?"), false};
    return s;
}

OpeningFYImport::OpeningFYImport(LoginContext& ctx, const CarryForwardSide& side, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
    , m_side(side)
{
    setObjectName(side.windowName);
    setWindowTitle(QStringLiteral("Import Opening Balances"));
    Label2 = new QLabel(QStringLiteral("Select Financial Year to Import Balances from"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    FinYearList = makeChoiceList(QStringLiteral("FinYearList"), this);
    ImportBttn = makeButton(QStringLiteral("ImportBttn"), QStringLiteral("Import Balances"), this);
    Label1 = new QLabel(side.note, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2);
    auto* row = new QHBoxLayout;
    row->addWidget(FinYearList, 1);
    row->addWidget(ImportBttn);
    root->addLayout(row);
    root->addWidget(Label1);
    resize(460, 170);
    ApplyFormTheme(this);

    OBTimer.setSingleShot(true);
    OBTimer.setInterval(1000);
    connect(&OBTimer, &QTimer::timeout, this, [this] { onTimer(); });
    connect(ImportBttn, &QPushButton::clicked, this, [this] { onImport(); });

    try {
        fillBoundList(FinYearList, ctx.ZELKconn,
                      QStringLiteral("SELECT FYID, Abbreviation FROM FinancialYear ORDER BY Abbreviation"));
        if (side.accounts) CarryForward::addAccumulatedProfitAccount(ctx.ZELKconn);
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
}

OpeningBalanceWindow* OpeningFYImport::openingWindow() const
{
    if (!m_ctx.hasWindows()) return nullptr;
    return dynamic_cast<OpeningBalanceWindow*>(m_ctx.windows().find(m_side.openingWindow));
}

void OpeningFYImport::onImport()
{
    const qint64 source = boundId(FinYearList);
    const QString title = QStringLiteral("Financial Year");
    if (source == 0) {
        m_ctx.messages().information(QStringLiteral("Select correct financial year."), title);
        return;
    }
    if (source == m_ctx.FYID) {
        m_ctx.messages().information(QStringLiteral("Opening balances cannot be imported to the same financial year."), title);
        return;
    }

    OpeningBalanceWindow* opening = openingWindow();
    // The header the opening-balance window shows, and what it holds of
    // this side: an opening holds one set, so an import into a header that
    // holds any replaces it, after a question that says what goes.
    qint64 tranNo = 0;
    CarryForward::Held held;
    try {
        if (opening) tranNo = opening->headerNumberText().trimmed().toLongLong();
        else tranNo = OpeningHeader::find(m_ctx.ZELKconn, m_ctx.FYID).value_or(0);
        held = m_side.accounts ? CarryForward::heldAccounts(m_ctx.ZELKconn, tranNo) : CarryForward::heldStock(m_ctx.ZELKconn, tranNo);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    QString question = held.isEmpty() ? m_side.question
                                      : CarryForward::replaceQuestion(m_side.accounts, held, FinYearList->currentText().trimmed());
    // The opening-balance window reads its lines again after the import:
    // what was typed there and not saved is said to go too.
    if (opening && opening->hasUnsavedEdits())
        question = QStringLiteral("What you typed in %1 and did not save is dropped. ").arg(opening->windowCaption()) + question;
    if (!m_ctx.messages().question(question, QStringLiteral("Import Confirmation"))) return;

    if (opening) opening->beginImport();
    try {
        const std::optional<QByteArray> replacing = held.isEmpty() ? std::nullopt : std::optional<QByteArray>(held.stamp);
        if (m_side.accounts) CarryForward::accounts(m_ctx.ZELKconn, int(source), m_ctx.FYID, tranNo, replacing);
        else CarryForward::stock(m_ctx.ZELKconn, int(source), m_ctx.FYID, tranNo, replacing);
    } catch (const DbError& e) {
        // Nothing was stored; this window stays open for another try.
        if (opening) opening->importFailed();
        m_ctx.messages().error(e);
        return;
    }
    ImportBttn->setEnabled(false);
    OBTimer.start();
}

void OpeningFYImport::onTimer()
{
    if (OpeningBalanceWindow* opening = openingWindow()) opening->endImport();
    close();
}
