#include "stock/PrintBins.h"

#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "stock/MultiBinQuery.h"
#include "stock/StockBalanceRebuild.h"
#include "stock/StockBinRptMulti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

const QString CategoryTitle = QStringLiteral("Select Category");
const QString ItemCodeTitle = QStringLiteral("Select Item Code");

} // namespace

PrintBins::PrintBins(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::PrintBins);
    setWindowTitle(QStringLiteral("Print Inventory Ledgers"));

    WaitLbl = new QLabel(QStringLiteral("Updating Ledgers, Please Wait ......"), this);
    WaitLbl->setObjectName(QStringLiteral("WaitLbl"));
    WaitLbl2 = new QLabel(QStringLiteral("(This may take a few minutes.)"), this);
    WaitLbl2->setObjectName(QStringLiteral("WaitLbl2"));
    for (QLabel* l : {WaitLbl, WaitLbl2}) l->setAlignment(Qt::AlignCenter);
    QFont big = WaitLbl->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    WaitLbl->setFont(big);

    LFrame = new QFrame(this);
    LFrame->setObjectName(QStringLiteral("LFrame"));
    LFrame->setFrameShape(QFrame::StyledPanel);
    const char* options[] = {"All Inventory Items", "Inventory Category", "Range"};
    for (int i = 0; i < 3; ++i) {
        LedgerOpt[i] = new QRadioButton(QString::fromLatin1(options[i]), LFrame);
        LedgerOpt[i]->setObjectName(QStringLiteral("LedgerOpt%1").arg(i));
    }
    MainList = makeChoiceList(QStringLiteral("MainList"), LFrame);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Category"), LFrame);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = makeChoiceList(QStringLiteral("SubList"), LFrame);

    // The two ends of the range share one pick list of stock items.
    CodeLookupBox::Config c = CodeLookupBox::stockItem();
    c.codeName = QStringLiteral("CodeFrom");
    c.nameName = QStringLiteral("AccFrom");
    c.listName = QStringLiteral("InvCodeList");
    c.listWidthTwips = 4320;
    c.listHeightTwips = 1800;
    FromBox = new CodeLookupBox(ctx, c, this);
    c.codeName = QStringLiteral("CodeTo");
    c.nameName = QStringLiteral("AccTo");
    c.timerName = QStringLiteral("IListTimerTo");
    c.sharedList = FromBox->list();
    ToBox = new CodeLookupBox(ctx, c, this);
    CodeFrom = FromBox->codeBox();
    AccFrom = FromBox->nameBox();
    CodeTo = ToBox->codeBox();
    AccTo = ToBox->nameBox();

    PeriodOpt = new QCheckBox(QStringLiteral("For Period From"), LFrame);
    PeriodOpt->setObjectName(QStringLiteral("PeriodOpt"));
    LedgerDt[0] = datePicker(QStringLiteral("LedgerDt0"), LFrame);
    LedgerDt[1] = datePicker(QStringLiteral("LedgerDt1"), LFrame);
    NewPageOpt = new QCheckBox(QStringLiteral("Start Printing of Every Ledger on New Page"), LFrame);
    NewPageOpt->setObjectName(QStringLiteral("NewPageOpt"));
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), LFrame);

    auto* g = new QGridLayout(LFrame);
    g->addWidget(LedgerOpt[0], 0, 0, 1, 2);
    g->addWidget(LedgerOpt[1], 1, 0, 1, 2);
    g->addWidget(MainList, 1, 2, 1, 3);
    g->addWidget(SubTypeOpt, 2, 1);
    g->addWidget(SubList, 2, 2, 1, 3);
    g->addWidget(LedgerOpt[2], 3, 0, 1, 2);
    auto* fromLbl = new QLabel(QStringLiteral("From"), LFrame);
    auto* toLbl = new QLabel(QStringLiteral("To"), LFrame);
    g->addWidget(fromLbl, 4, 1, Qt::AlignRight);
    for (QWidget* w : std::initializer_list<QWidget*>{CodeFrom, AccFrom, CodeTo, AccTo}) w->setParent(LFrame);
    g->addWidget(CodeFrom, 4, 2);
    g->addWidget(AccFrom, 4, 3, 1, 2);
    g->addWidget(toLbl, 5, 1, Qt::AlignRight);
    g->addWidget(CodeTo, 5, 2);
    g->addWidget(AccTo, 5, 3, 1, 2);
    g->addWidget(PeriodOpt, 6, 0, 1, 2);
    g->addWidget(LedgerDt[0], 6, 2);
    auto* toDate = new QHBoxLayout;
    toDate->addWidget(new QLabel(QStringLiteral("To"), LFrame));
    toDate->addWidget(LedgerDt[1]);
    toDate->addStretch(1);
    g->addLayout(toDate, 6, 3, 1, 2);
    g->addWidget(NewPageOpt, 7, 0, 1, 5);
    g->addWidget(PrintBttn, 8, 4);
    g->setColumnMinimumWidth(0, 24);
    g->setColumnStretch(3, 1);

    auto* root = new QVBoxLayout(this);
    root->addStretch(1);
    root->addWidget(WaitLbl);
    root->addWidget(WaitLbl2);
    root->addWidget(LFrame);
    root->addStretch(1);
    setMinimumWidth(560);
    // The pick list floats over the panel, above its boxes.
    FromBox->list()->raise();

    for (QRadioButton* o : LedgerOpt) connect(o, &QRadioButton::clicked, this, &PrintBins::optionChosen);
    connect(MainList, &QComboBox::currentTextChanged, this, &PrintBins::categoryChanged);
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(PeriodOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(PrintBttn, &QPushButton::clicked, this, &PrintBins::onPrint);

    ApplyFormTheme(this);

    // The load: the categories, the default period, the opening state.
    try {
        fillBoundList(MainList, ctx.ZELKconn,
                      QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> :service ORDER BY CatName"),
                      {{QStringLiteral(":service"), ServiceCategory}});
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(ctx);
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);
    LedgerOpt[0]->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{MainList, SubTypeOpt, SubList, CodeFrom, CodeTo, AccFrom, AccTo, LedgerDt[0],
                                                      LedgerDt[1]})
        w->setEnabled(false);
    LFrame->hide();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(200);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &PrintBins::StockBalanceRebuild);
    Timer1.start();
}

bool PrintBins::LookupForFrom() const { return FromBox->servesList(); }

void PrintBins::StockBalanceRebuild()
{
    Timer1.stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ::StockBalanceRebuild::run(m_ctx.ZELKconn, m_ctx.FYID);
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        // Nothing was stored: cards printed now would show the balances of
        // an earlier rebuild, so the window closes after the message.
        m_ctx.messages().error(e);
        close();
        return;
    }
    QApplication::restoreOverrideCursor();
    WaitLbl->hide();
    WaitLbl2->hide();
    LFrame->show();
    LedgerOpt[0]->setFocus(Qt::OtherFocusReason);
}

void PrintBins::optionChosen()
{
    const bool category = LedgerOpt[1]->isChecked();
    const bool range = LedgerOpt[2]->isChecked();
    MainList->setEnabled(category);
    SubTypeOpt->setEnabled(category);
    SubList->setEnabled(false);
    if (!category) {
        MainList->setCurrentIndex(-1);
        MainList->setEditText(QString());
        SubTypeOpt->setChecked(false);
        SubList->setCurrentIndex(-1);
        SubList->setEditText(QString());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{CodeFrom, CodeTo, AccFrom, AccTo}) w->setEnabled(range);
}

void PrintBins::categoryChanged()
{
    // A category that matches an entry lists its sub-categories; every
    // change empties the sub-category's text.
    if (const auto cat = boundValue(MainList)) {
        try {
            fillBoundList(SubList, m_ctx.ZELKconn,
                          QStringLiteral("SELECT SubCatID, SubCatName FROM StockLevel2 WHERE CatID = :cat ORDER BY SubCatName"),
                          {{QStringLiteral(":cat"), *cat}});
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }
    SubList->setCurrentIndex(-1);
    SubList->setEditText(QString());
}

void PrintBins::onPrint()
{
    MultiBinQuery::Selection sel;
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            const auto sub = boundValue(SubList);
            if (!sub) {
                m_ctx.messages().information(QStringLiteral("Select correct sub inventory category to print ledgers."), CategoryTitle);
                return;
            }
            sel.kind = MultiBinQuery::Selection::Kind::SubCategory;
            sel.subCatId = sub->toString();
        } else {
            const auto cat = boundValue(MainList);
            if (!cat) {
                m_ctx.messages().information(QStringLiteral("Select correct main inventory category to print ledgers."), CategoryTitle);
                return;
            }
            sel.kind = MultiBinQuery::Selection::Kind::Category;
            sel.catId = cat->toString();
        }
    } else if (LedgerOpt[2]->isChecked()) {
        if (AccFrom->text().isEmpty()) {
            m_ctx.messages().information(QStringLiteral("Select item code to start from."), ItemCodeTitle);
            CodeFrom->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (AccTo->text().isEmpty()) {
            m_ctx.messages().information(QStringLiteral("Select item code to end at."), ItemCodeTitle);
            CodeTo->setFocus(Qt::OtherFocusReason);
            return;
        }
        sel.kind = MultiBinQuery::Selection::Kind::Range;
        sel.codeFrom = CodeFrom->text().trimmed();
        sel.codeTo = CodeTo->text().trimmed();
    }

    StockBinRptMulti::Options o;
    o.period = PeriodOpt->isChecked();
    o.from = LedgerDt[0]->date();
    o.to = LedgerDt[1]->date();
    o.newPage = NewPageOpt->isChecked();
    std::optional<std::pair<QDate, QDate>> period;
    if (o.period) period = std::make_pair(o.from, o.to);

    MultiBinQry.clear();
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        MultiBinQry = StockBinRptMulti::data(MultiBinQuery::read(m_ctx.ZELKconn, m_ctx.FYID, sel, o.from, period));
        QApplication::restoreOverrideCursor();
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        m_ctx.messages().error(e);
        return;
    }
    ReportLayout layout = StockBinRptMulti::layout();
    StockBinRptMulti::initialize(layout, m_ctx, o, QDate::currentDate());
    ReportHandOver::show(m_ctx, layout, MultiBinQry, ReportHandOver::ByLine::PrintedBy);
}
