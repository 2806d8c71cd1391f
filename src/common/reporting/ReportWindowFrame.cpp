#include "common/reporting/ReportWindowFrame.h"

#include "common/controls/EnterRuns.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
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
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

ReportWindowFrame::ReportWindowFrame(LoginContext& ctx, Description description, QAbstractItemModel* model, QWidget* parent)
    : ReportWindowFrame(ctx, std::move(description), model, nullptr, parent)
{
}

ReportWindowFrame::ReportWindowFrame(LoginContext& ctx, Description description, QAbstractItemModel* model,
                                     QAbstractItemModel* detailModel, QWidget* parent)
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
    sizeColumns(DetailGrid, m_description.columns);
    if (m_description.stretchColumn >= 0)
        DetailGrid->horizontalHeader()->setSectionResizeMode(m_description.stretchColumn, QHeaderView::Stretch);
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
    if (detailModel) {
        for (const QString& name : std::as_const(m_description.keyBoxes)) KeyBoxes.append(makeHiddenBox(name, this));
        Label2 = new QLabel(QStringLiteral("Detail"), this);
        Label2->setObjectName(QStringLiteral("Label2"));
        Label2->setAutoFillBackground(true);
        Label2->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224); font-weight: bold;"));
        detailModel->setParent(this);
        DetailGrid2 = makeGrid(QStringLiteral("DetailGrid2"), detailModel, this);
        sizeColumns(DetailGrid2, m_description.detailColumns);
        Frame1 = new ReportTotalsFrame(DetailGrid2, m_description.detailTotals, this);
        Frame1->setObjectName(QStringLiteral("Frame1"));
    }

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
    root->addWidget(DetailGrid, 3);
    root->addWidget(DetailTotals);
    if (DetailGrid2) {
        root->addWidget(Label2);
        DetailGrid2->setMinimumHeight(Twips::toPixels(1635, this));
        root->addWidget(DetailGrid2, 1);
        root->addWidget(Frame1);
        connect(DetailGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this, &ReportWindowFrame::detailRowChanged);
        connect(DetailGrid2, &QTableView::doubleClicked, this, &ReportWindowFrame::openDetailDocument);
    }

    connect(ViewBttn, &QPushButton::clicked, this, &ReportWindowFrame::onDisplay);
    // Enter in a selection box runs the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &ReportWindowFrame::onPrint);
    if (ExcelBttn) connect(ExcelBttn, &QPushButton::clicked, this, &ReportWindowFrame::onExcel);
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &ReportWindowFrame::currentRowChanged);
    connect(DetailGrid, &QTableView::doubleClicked, this, &ReportWindowFrame::openDocument);

    ApplyFormTheme(this);
}

void ReportWindowFrame::sizeColumns(QTableView* grid, const QList<Column>& columns)
{
    // Each column takes its width, but never less than its caption needs.
    QFont bold = grid->font();
    bold.setBold(true);
    for (int i = 0; i < columns.size(); ++i) {
        const QString caption = grid->model()->headerData(i, Qt::Horizontal).toString();
        const int need = QFontMetrics(bold).horizontalAdvance(caption.trimmed()) + 16;
        grid->setColumnWidth(i, std::max(Twips::toPixels(columns[i].widthTwips, this), need));
    }
}

void ReportWindowFrame::widenToValues(QTableView* grid, const QList<Column>& columns)
{
    // Dates and amounts are never cut.
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].align & Qt::AlignLeft) continue;
        int widest = grid->columnWidth(i);
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grid->model()->index(r, i).data().toString()) + 12);
        grid->setColumnWidth(i, widest);
    }
}

void ReportWindowFrame::fitColumns(QTableView* grid, const QList<Column>& columns)
{
    // What the captions and values added beyond the grid's width is taken
    // back from the left-aligned (name) columns, each in proportion to the
    // room it has above its caption, so every column shows without
    // scrolling where the names can spare it.
    widenToValues(grid, columns);
    QFont bold = grid->font();
    bold.setBold(true);
    int total = 0;
    QList<int> spare(columns.size(), 0);
    int spareAll = 0;
    for (int i = 0; i < columns.size(); ++i) {
        total += grid->columnWidth(i);
        if (!(columns[i].align & Qt::AlignLeft)) continue;
        const QString caption = grid->model()->headerData(i, Qt::Horizontal).toString();
        const int need = QFontMetrics(bold).horizontalAdvance(caption.trimmed()) + 16;
        spare[i] = std::max(0, grid->columnWidth(i) - need);
        spareAll += spare[i];
    }
    const int over = total - grid->viewport()->width();
    if (over <= 0 || spareAll == 0) return;
    const int take = std::min(over, spareAll);
    for (int i = 0; i < columns.size(); ++i) {
        if (spare[i] > 0) grid->setColumnWidth(i, grid->columnWidth(i) - take * spare[i] / spareAll - 1);
    }
}

QStringList ReportWindowFrame::masterKey(int) const { return {}; }
bool ReportWindowFrame::ShowDetail(const QStringList&) { return true; }
std::pair<qint64, int> ReportWindowFrame::detailDocument(int) const { return {0, 0}; }

void ReportWindowFrame::load()
{
    Filters->load();
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(m_ctx);
    if (QDateEdit* from = Filters->dateFrom(m_description.periodBox)) from->setDate(p.from);
    if (QDateEdit* to = Filters->dateTo(m_description.periodBox)) to->setDate(p.to);
    if (m_description.runAtLoad && ShowReport()) showResult();
}

void ReportWindowFrame::addFilterArea(QLayout* area) { m_root->insertLayout(m_root->indexOf(m_buttons), area); }

bool ReportWindowFrame::runChecks(bool print) { return checkSelection(print) && Filters->check(print); }

void ReportWindowFrame::fitColumns(const QList<int>& narrowable, int windowWidth)
{
    const int room = windowWidth - 2 * m_root->contentsMargins().left() - DetailGrid->verticalScrollBar()->sizeHint().width() - 4;
    int total = 0;
    for (int c = 0; c < DetailGrid->model()->columnCount(); ++c) {
        if (!DetailGrid->isColumnHidden(c)) total += DetailGrid->columnWidth(c);
    }
    const int excess = total - room;
    int share = 0;
    for (const int c : narrowable) share += DetailGrid->columnWidth(c);
    if (excess <= 0 || share <= 0) return;
    // Each gives up its share of the excess.
    for (const int c : narrowable) {
        const int width = DetailGrid->columnWidth(c);
        DetailGrid->setColumnWidth(c, std::max(60, width - excess * width / share));
    }
}

void ReportWindowFrame::addButton(QPushButton* button) { m_buttons->addWidget(button); }

void ReportWindowFrame::addAboveGrid(QLayout* line) { m_root->insertLayout(m_root->indexOf(DetailGrid), line); }

void ReportWindowFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_fitted) {
        m_fitted = true;
        fitColumns(DetailGrid, m_description.columns);
        if (DetailGrid2) fitColumns(DetailGrid2, m_description.detailColumns);
    }
    WindowPlacement::toTopLeft(this);
}

QSize ReportWindowFrame::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

void ReportWindowFrame::FillTotals() { DetailTotals->FillDetailTotals(); }

void ReportWindowFrame::showResult()
{
    widenToValues(DetailGrid, m_description.columns);
    FillTotals();
    QAbstractItemModel* model = DetailGrid->model();
    if (model->rowCount() > 0) DetailGrid->setCurrentIndex(model->index(0, 0));
    currentRowChanged();
}

void ReportWindowFrame::currentRowChanged()
{
    if (DetailGrid2) {
        // The key of the current master row goes into the key boxes; the
        // detail is read once for it, or emptied when there is no row.
        const QModelIndex m = DetailGrid->currentIndex();
        const QStringList key = m.isValid() ? masterKey(m.row()) : QStringList();
        bool complete = key.size() == KeyBoxes.size();
        for (int k = 0; k < KeyBoxes.size(); ++k) {
            const QString text = k < key.size() ? key[k] : QString();
            KeyBoxes[k]->setText(text);
            if (text.isEmpty()) complete = false;
        }
        ShowDetail(complete ? key : QStringList());
        widenToValues(DetailGrid2, m_description.detailColumns);
        Frame1->FillDetailTotals();
        QAbstractItemModel* detail = DetailGrid2->model();
        if (detail->rowCount() > 0) DetailGrid2->setCurrentIndex(detail->index(0, 0));
        detailRowChanged();
        return;
    }
    const QModelIndex i = DetailGrid->currentIndex();
    const auto [tranNo, tranType] = i.isValid() ? rowDocument(i.row()) : std::pair<qint64, int>{0, 0};
    LTranNo->setText(tranNo ? QString::number(tranNo) : QString());
    LTranType->setText(tranNo ? QString::number(tranType) : QString());
}

void ReportWindowFrame::detailRowChanged()
{
    const QModelIndex i = DetailGrid2->currentIndex();
    const auto [tranNo, tranType] = i.isValid() ? detailDocument(i.row()) : std::pair<qint64, int>{0, 0};
    LTranNo->setText(tranNo ? QString::number(tranNo) : QString());
    LTranType->setText(tranNo ? QString::number(tranType) : QString());
}

void ReportWindowFrame::openDetailDocument()
{
    if (m_description.detailDrill.isEmpty()) return;
    OpenDocumentByTranType(m_ctx, m_description.detailDrill, LTranNo->text(), LTranType->text());
}

void ReportWindowFrame::openDocument()
{
    if (m_description.drill.isEmpty()) return;
    if (DetailGrid2) {
        // LTranNo follows the detail grid; the master's row names its own.
        const QModelIndex i = DetailGrid->currentIndex();
        const auto [tranNo, tranType] = i.isValid() ? rowDocument(i.row()) : std::pair<qint64, int>{0, 0};
        if (tranNo) OpenDocumentByTranType(m_ctx, m_description.drill, QString::number(tranNo), QString::number(tranType));
        return;
    }
    OpenDocumentByTranType(m_ctx, m_description.drill, LTranNo->text(), LTranType->text());
}

void ReportWindowFrame::onDisplay()
{
    if (!runChecks(false)) return;
    if (ShowReport()) showResult();
    Filters->hideLists();
}

void ReportWindowFrame::onExcel()
{
    if (!runChecks(false)) return;
    if (!ShowReport()) return;
    showResult();
    Filters->hideLists();
    ExportToExcel();
}

void ReportWindowFrame::onPrint()
{
    if (!runChecks(true)) return;
    runPrint();
}

void ReportWindowFrame::runPrint()
{
    if (!ShowReport()) return;
    showResult();
    Filters->hideLists();
    PrintReport();
}
