#include "common/reporting/ReportWindowFrame.h"

#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/session/LoginContext.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ReportWindowFrame::ReportWindowFrame(LoginContext& ctx, Description description, QAbstractItemModel* model, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_description(std::move(description))
{
    setObjectName(m_description.name);
    setWindowTitle(m_description.caption);
    Label5 = makeHeading(QStringLiteral("Label5"), m_description.caption, this, 14);
    Filters = new ReportFilterBoxes(ctx, m_description.filters, m_description.checkOrder, this);
    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);
    if (m_description.excel) {
        ExcelBttn = makeButton(QStringLiteral("ExcelBttn"), QStringLiteral("Excel"), this);
        ExcelBttn->setToolTip(QStringLiteral("Export to Excel"));
    }
    model->setParent(this);
    DetailGrid = makeGrid(QStringLiteral("DetailGrid"), model, this);
    // Each column takes its width, but never less than its caption needs.
    QFont bold = DetailGrid->font();
    bold.setBold(true);
    for (int i = 0; i < m_description.columns.size(); ++i) {
        const QString caption = model->headerData(i, Qt::Horizontal).toString();
        const int need = QFontMetrics(bold).horizontalAdvance(caption.trimmed()) + 16;
        DetailGrid->setColumnWidth(i, std::max(Twips::toPixels(m_description.columns[i].widthTwips, this), need));
    }
    LTranNo = makeHiddenBox(QStringLiteral("LTranNo"), this);
    LTranType = makeHiddenBox(QStringLiteral("LTranType"), this);
    DetailTotals = new ReportTotalsFrame(DetailGrid, m_description.totals, this);
    DetailTotals->caption()->setObjectName(QStringLiteral("TotLbl"));
    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->setAlignment(Qt::AlignCenter);
    WaitPic->setFrameShape(QFrame::Box);
    WaitPic->setAutoFillBackground(true);
    WaitPic->hide();

    // Layout: the heading; the filter boxes three to a row (a party's code
    // and name, a period's two dates, or a list beside each box); the
    // buttons; the grid; the totals.
    auto* root = new QVBoxLayout(this);
    m_root = root;
    root->addWidget(Label5, 0, Qt::AlignLeft);
    auto* boxes = new QGridLayout;
    int slot = 0;
    for (const ReportFilterBoxes::Filter& f : m_description.filters) {
        const int row = slot / 3;
        const int col = (slot % 3) * 2;
        if (f.alwaysOn) {
            auto* caption = new QLabel(f.caption, this);
            caption->setObjectName(Filters->box(f.index)->objectName() + QStringLiteral("Lbl"));
            boxes->addWidget(caption, row, col);
        } else {
            boxes->addWidget(Filters->box(f.index), row, col);
        }
        auto* inputs = new QHBoxLayout;
        if (f.input == ReportFilterBoxes::Input::List) {
            Filters->list(f.index)->setMinimumWidth(Twips::toPixels(2400, this));
            inputs->addWidget(Filters->list(f.index), 1);
        } else if (f.input == ReportFilterBoxes::Input::Party || f.input == ReportFilterBoxes::Input::Item) {
            CodeLookupBox* l = Filters->lookup(f.index);
            l->codeBox()->setMaximumWidth(Twips::toPixels(1300, this));
            inputs->addWidget(l->codeBox());
            inputs->addWidget(l->nameBox(), 1);
        } else {
            inputs->addWidget(Filters->dateFrom(f.index));
            auto* endLbl = new QLabel(QStringLiteral("To"), this);
            endLbl->setObjectName(QStringLiteral("EndLbl"));
            inputs->addWidget(endLbl);
            inputs->addWidget(Filters->dateTo(f.index));
        }
        boxes->addLayout(inputs, row, col + 1);
        ++slot;
    }
    root->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    m_buttons = buttons;
    buttons->addStretch(1);
    buttons->addWidget(ViewBttn);
    buttons->addWidget(PrintBttn);
    if (ExcelBttn) buttons->addWidget(ExcelBttn);
    root->addLayout(buttons);
    root->addWidget(DetailGrid, 1);
    root->addWidget(DetailTotals);

    connect(ViewBttn, &QPushButton::clicked, this, &ReportWindowFrame::onDisplay);
    connect(PrintBttn, &QPushButton::clicked, this, &ReportWindowFrame::onPrint);
    if (ExcelBttn) connect(ExcelBttn, &QPushButton::clicked, this, &ReportWindowFrame::onExcel);
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &ReportWindowFrame::currentRowChanged);
    connect(DetailGrid, &QTableView::doubleClicked, this, &ReportWindowFrame::openDocument);

    ApplyFormTheme(this);
}

void ReportWindowFrame::load()
{
    Filters->load();
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(m_ctx);
    if (QDateEdit* from = Filters->dateFrom(m_description.periodBox)) from->setDate(p.from);
    if (QDateEdit* to = Filters->dateTo(m_description.periodBox)) to->setDate(p.to);
    if (m_description.runAtLoad && ShowReport()) showResult();
}

void ReportWindowFrame::addButton(QPushButton* button) { m_buttons->addWidget(button); }

void ReportWindowFrame::addAboveGrid(QLayout* line) { m_root->insertLayout(m_root->indexOf(DetailGrid), line); }

void ReportWindowFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
}

QSize ReportWindowFrame::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

void ReportWindowFrame::showResult()
{
    DetailTotals->FillDetailTotals();
    QAbstractItemModel* model = DetailGrid->model();
    if (model->rowCount() > 0) DetailGrid->setCurrentIndex(model->index(0, 0));
    currentRowChanged();
}

void ReportWindowFrame::currentRowChanged()
{
    const QModelIndex i = DetailGrid->currentIndex();
    const auto [tranNo, tranType] = i.isValid() ? rowDocument(i.row()) : std::pair<qint64, int>{0, 0};
    LTranNo->setText(tranNo ? QString::number(tranNo) : QString());
    LTranType->setText(tranNo ? QString::number(tranType) : QString());
}

void ReportWindowFrame::openDocument()
{
    if (m_description.drill.isEmpty()) return;
    OpenDocumentByTranType(m_ctx, m_description.drill, LTranNo->text(), LTranType->text());
}

void ReportWindowFrame::onDisplay()
{
    if (!Filters->check(false)) return;
    if (ShowReport()) showResult();
    Filters->hideLists();
}

void ReportWindowFrame::onExcel()
{
    if (!Filters->check(false)) return;
    if (!ShowReport()) return;
    showResult();
    Filters->hideLists();
    ExportToExcel();
}

void ReportWindowFrame::onPrint()
{
    if (!Filters->check(true)) return;
    if (!ShowReport()) return;
    showResult();
    Filters->hideLists();
    PrintReport();
}
