#include "inventory/ProductSerial.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/RightsCheck.h"
#include "common/controls/Twips.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "inventory/FormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

const QString ProductSerial::Caption = QStringLiteral("Product Serial Tracking");

ProductSerial::ProductSerial(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::ProductSerial);
    setWindowTitle(Caption);

    auto* title = makeTitle(Caption, this);
    auto* serialLabel = new QLabel(QStringLiteral("Serial No."), this);
    SerialTxt = makeBox(QStringLiteral("SerialTxt"), this);
    TrackBttn = makeButton(QStringLiteral("TrackBttn"), QStringLiteral("Search"), this);
    TranNo = makeBox(QStringLiteral("TranNo"), this);
    TranNo->hide();
    TranType = makeBox(QStringLiteral("TranType"), this);
    TranType->hide();
    for (const int i : {5, 6}) {
        TranLbl[i] = new QLabel(this);
        TranLbl[i]->setObjectName(QStringLiteral("TranLbl%1").arg(i));
    }

    m_model = new QStandardItemModel(0, 7, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Tran. No."), QStringLiteral("Date"), QStringLiteral("Item Code"),
                                        QStringLiteral("Item Name"), QStringLiteral("Party Name"), QStringLiteral("Address"),
                                        QStringLiteral("Telephone")});
    DetailGrid = makeGrid(QStringLiteral("DetailGrid"), m_model, this);
    const int widths[] = {1300, 1000, 1500, 3000, 2500, 3000, 1600};
    for (int c = 0; c < 7; ++c) DetailGrid->setColumnWidth(c, Twips::toPixels(widths[c], this));

    auto* lines = new QHBoxLayout;
    lines->addWidget(TranLbl[5]);
    lines->addStretch();
    lines->addWidget(TranLbl[6]);
    QVBoxLayout* outer = layOutSearchWindow(this, title, serialLabel, SerialTxt, TrackBttn, DetailGrid);
    outer->addLayout(lines);
    outer->addWidget(TranNo);
    outer->addWidget(TranType);
    resize(Twips::toPixels(14400, this), Twips::toPixels(7200, this));

    connect(TrackBttn, &QPushButton::clicked, this, &ProductSerial::search);
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &ProductSerial::currentRowChanged);
    connect(DetailGrid, &QTableView::doubleClicked, this, &ProductSerial::openDocument);

    ApplyFormTheme(this);
}

ProductSerial::~ProductSerial() = default;

void ProductSerial::showEvent(QShowEvent* event)
{
    SystemDialog::showEvent(event);
    if (m_placed) return;
    m_placed = true;
    FormParts::placeTopLeft(this);
}

void ProductSerial::search()
{
    // An empty text keeps the earlier result.
    if (SerialTxt->text().isEmpty()) return;
    QList<ProductSerialSearch::Row> rows;
    try {
        rows = ProductSerialSearch::find(m_ctx.ZELKconn, m_ctx.FYID, SerialTxt->text());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    m_rows = rows;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    m_model->removeRows(0, m_model->rowCount());
    for (const ProductSerialSearch::Row& r : std::as_const(m_rows)) {
        m_model->appendRow({makeCell(r.TranRefShort, centre), makeCell(Dates::format(r.TranDate, QStringLiteral("dd-MM-yy")), centre),
                            makeCell(r.ItemCode, centre), makeCell(r.ItemName, left), makeCell(r.Text1, left), makeCell(r.Text2, left),
                            makeCell(r.Text3, left)});
    }
    TranLbl[5]->setText(ProductSerialSearch::countText(int(m_rows.size())));
    if (!m_rows.isEmpty()) DetailGrid->setCurrentIndex(m_model->index(0, 0));
    currentRowChanged();
}

void ProductSerial::currentRowChanged()
{
    const QModelIndex at = DetailGrid->currentIndex();
    if (!at.isValid() || at.row() >= m_rows.size()) {
        TranNo->clear();
        TranType->clear();
        // The age line keeps its earlier text.
        return;
    }
    const ProductSerialSearch::Row& r = m_rows.at(at.row());
    TranNo->setText(QString::number(r.TranNo));
    TranType->setText(QString::number(r.TranType));
    TranLbl[6]->setText(ProductSerialSearch::ageText(r.TranDate, QDate::currentDate()));
}

void ProductSerial::openDocument()
{
    if (TranNo->text().isEmpty()) return;
    const auto target = ProductSerialSearch::documentWindow(TranType->text().toInt());
    if (!target) return;
    if (target->wholeYear) {
        // The year's opening stock: the window shows the whole year.
        if (!RightsCheck(m_ctx, target->viewRight)) return;
        if (m_ctx.hasWindows()) m_ctx.windows().open(target->window, OpenMode::Child);
        return;
    }
    OpenDocumentWindow(m_ctx, target->window, target->viewRight, TranNo->text().toLongLong());
}
