#include "common/documents/FindDocumentForm.h"

#include "common/controls/Controls.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowRegistry.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/controls/Twips.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

FindColumn FindColumn::serialNo(int widthTwips, const QString& caption)
{
    return {caption, QStringLiteral("DocNo"), Format::Text, Qt::AlignHCenter, widthTwips, true};
}

FindColumn FindColumn::date(const QString& caption, int widthTwips)
{
    return {caption, QStringLiteral("TranDate"), Format::Date, Qt::AlignHCenter, widthTwips, true};
}

FindColumn FindColumn::amount(const QString& caption, int widthTwips, const QString& field)
{
    return {caption, field, Format::Amount, Qt::AlignRight, widthTwips, false};
}

FindColumn FindColumn::status(const QString& caption, int widthTwips)
{
    return {caption, QStringLiteral("Cancel"), Format::Cancelled, Qt::AlignHCenter, widthTwips, false};
}

FindColumn FindColumn::text(const QString& caption, const QString& field, int widthTwips)
{
    return {caption, field, Format::Text, Qt::AlignLeft, widthTwips, false};
}

FindColumn FindColumn::centred(const QString& caption, const QString& field, int widthTwips)
{
    return {caption, field, Format::Text, Qt::AlignHCenter, widthTwips, false};
}

FindDocumentConfig FindDocumentConfig::of(const QString& name, const QString& caption, const QString& heading,
                                          int tranType, int viewRight, const QString& documentWindow)
{
    FindDocumentConfig c;
    c.name = name;
    c.caption = caption;
    c.heading = heading;
    c.tranType = tranType;
    c.viewRight = viewRight;
    c.documentWindow = documentWindow;
    return c;
}

void FindDocumentConfig::limitDates()
{
    earliestDate = QDate(2000, 1, 1);
    latestDate = QDate(2030, 12, 31);
}

void FindDocumentConfig::dispatchDocuments(const QString& orderColumn, const QString& party)
{
    searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Purchase Order No."), orderColumn),
        FindSearch::containing(party + QStringLiteral(" Name"), Columns::Trade::PartyName),
        FindSearch::containing(QStringLiteral("Vehicle"), Columns::Dispatch::Vehicle,
                               QStringLiteral("Give vehicle description to find.")),
        FindSearch::containing(QStringLiteral("Driver"), Columns::Dispatch::Driver, QStringLiteral("Give driver name to find.")),
    };
    columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("        Date"), 1200),
        FindColumn::centred(QStringLiteral("        P.O. No."), orderColumn, 1515),
        FindColumn::centred(QStringLiteral("   P.O. Date"), orderColumn + QStringLiteral("Date"), 1200),
        FindColumn::text(party, Columns::Trade::PartyName, 3495),
        FindColumn::text(QStringLiteral("Vehicle"), Columns::Dispatch::Vehicle, 2505),
        FindColumn::text(QStringLiteral("Driver"), Columns::Dispatch::Driver, 2505),
        FindColumn::status(QStringLiteral("    Status")),
    };
    list.location = false;
}

namespace {

QLineEdit* panelBox(QWidget* parent, const char* name)
{
    auto* e = makeBox(QString::fromLatin1(name), parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

const QString TimeFormat = QStringLiteral("dd-MM-yyyy hh:mm:ss");

QString shownTime(const QVariant& v)
{
    const QDateTime t = Dates::timestampFromSql(v);
    return t.isValid() ? t.toString(TimeFormat) : QString();
}

// The widest time the "On" boxes show: every digit its widest.
QString widestTime(const QFont& font)
{
    const QFontMetrics fm(font);
    QChar widest = u'0';
    for (QChar d = u'1'; d <= u'9'; d = QChar(d.unicode() + 1))
        if (fm.horizontalAdvance(d) > fm.horizontalAdvance(widest)) widest = d;
    QString text = TimeFormat;
    for (QChar& c : text)
        if (c.isLetter()) c = widest;
    return text;
}

QString cellText(const RowValues& row, const FindColumn& c)
{
    switch (c.format) {
    case FindColumn::Format::Text: return row.text(c.field);
    case FindColumn::Format::Date: return Dates::documentFormat(row.date(c.field));
    case FindColumn::Format::Amount: return row.amount(c.field).format(u"0.00;(0.00)");
    case FindColumn::Format::Cancelled: return row.yes(c.field) ? QStringLiteral("Cancelled") : QString();
    }
    return {};
}

} // namespace

FindDocumentForm::FindDocumentForm(LoginContext& ctx, FindDocumentConfig config, QWidget* parent)
    : PickerDialog(parent)
    , m_ctx(ctx)
    , m_config(std::move(config))
{
    setObjectName(m_config.name);
    setWindowTitle(m_config.caption);

    auto* heading = makeHeading(QStringLiteral("Heading"), m_config.heading, this, 14);

    ColList = new QComboBox(this);
    ColList->setObjectName(QStringLiteral("ColList"));
    for (const FindSearch& s : std::as_const(m_config.searches)) ColList->addItem(s.entry);
    ValueBox = makeBox(QStringLiteral("ValueBox"), this);
    TrDate = new QDateEdit(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    if (m_config.earliestDate.isValid() && m_config.latestDate.isValid())
        TrDate->setDateRange(m_config.earliestDate, m_config.latestDate);
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("FInd"), this);
    RefBttn = makeButton(QStringLiteral("RefBttn"), QStringLiteral("Refresh"), this);

    m_model = new QStandardItemModel(0, int(m_config.columns.size()), this);
    for (int i = 0; i < m_config.columns.size(); ++i) {
        auto* header = new QStandardItem(m_config.columns[i].caption);
        m_model->setHorizontalHeaderItem(i, header);
    }
    TranGrid = new QTableView(this);
    TranGrid->setObjectName(QStringLiteral("TranGrid"));
    TranGrid->setModel(m_model);
    TranGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TranGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TranGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TranGrid->setSortingEnabled(false);
    TranGrid->horizontalHeader()->setSectionsClickable(true);
    TranGrid->installEventFilter(this);
    for (int i = 0; i < m_config.columns.size(); ++i)
        TranGrid->setColumnWidth(i, Twips::toPixels(m_config.columns[i].widthTwips, this));

    TranNo = panelBox(this, "TranNo");
    TranNo->hide();
    ChqBank = panelBox(this, "ChqBank");
    Text2 = panelBox(this, "Text2");
    Text1 = panelBox(this, "Text1");
    Text3 = panelBox(this, "Text3");

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Find"), this));
    searchRow->addWidget(ColList);
    searchRow->addWidget(new QLabel(QStringLiteral("Value"), this));
    searchRow->addWidget(ValueBox, 1);
    searchRow->addWidget(TrDate);
    searchRow->addWidget(FindBttn);
    searchRow->addWidget(RefBttn);

    // Who added and who last edited the row, in one strip along the bottom.
    auto* panel = new QHBoxLayout;
    panel->addWidget(new QLabel(QStringLiteral("Added By User"), this));
    panel->addWidget(ChqBank, 1);
    panel->addWidget(new QLabel(QStringLiteral("On "), this));
    panel->addWidget(Text2, 1);
    panel->addWidget(new QLabel(QStringLiteral("Edited By User"), this));
    panel->addWidget(Text1, 1);
    panel->addWidget(new QLabel(QStringLiteral("On "), this));
    panel->addWidget(Text3, 1);
    auto* hint = new QLabel(m_config.sortHint, this);
    hint->setObjectName(QStringLiteral("SortHint"));

    auto* root = new QVBoxLayout(this);
    root->addWidget(heading);
    root->addLayout(searchRow);
    if (m_config.hintAboveGrid) root->addWidget(hint);
    root->addWidget(TranGrid, 1);
    if (!m_config.hintAboveGrid) root->addWidget(hint);
    root->addLayout(panel);


    connect(ColList, &QComboBox::activated, this, &FindDocumentForm::chooseColumn);
    connect(FindBttn, &QPushButton::clicked, this, &FindDocumentForm::find);
    connect(RefBttn, &QPushButton::clicked, this, &FindDocumentForm::refresh);
    connect(TranGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &FindDocumentForm::sortBy);
    connect(TranGrid, &QTableView::doubleClicked, this, [this] { openSelected(); });
    connect(TranGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FindDocumentForm::currentRowChanged);

    ApplyFormTheme(this);
    // The two "On" boxes show a whole date and time, in whatever font the
    // theme gave them; the window is made wide enough for them.
    for (QLineEdit* on : {Text2, Text3}) holdWidestFigure(on, widestTime(on->font()));
    refresh();
    ColList->setCurrentIndex(0);
    chooseColumn(0);
    TrDate->setDate(DefaultReportPeriod::date(m_ctx));

    // Wide enough for every column as the rows first fill them and for what
    // its boxes would like, within the screen (the list scrolls beyond it),
    // and never narrower than its boxes need (the whole times).
    int width = chromeWidth();
    for (int i = 0; i < m_config.columns.size(); ++i) width += TranGrid->columnWidth(i);
    int height = Twips::toPixels(7500, this);
    if (const QScreen* screen = this->screen()) height = qMin(height, screen->availableGeometry().height());
    resize(qMax(qMin(qMax(width, sizeHint().width()), screenWidth()), minimumSizeHint().width()), height);
}

FindDocumentForm::~FindDocumentForm() = default;

void FindDocumentForm::chooseColumn(int position)
{
    if (position < 0 || position >= m_config.searches.size()) return;
    // A window without a date search never shows its date box.
    const bool byDate = m_config.searches[position].kind == FindSearch::Kind::Date;
    TrDate->setVisible(byDate);
    ValueBox->setVisible(!byDate);
}

void FindDocumentForm::find()
{
    const int position = ColList->currentIndex();
    if (position < 0 || position >= m_config.searches.size()) return;
    const FindSearch& search = m_config.searches[position];
    const QString value = ValueBox->text();
    if (const std::optional<QString> refused = FindDocumentQuery::refusal(search, value)) {
        m_ctx.messages().information(*refused, QStringLiteral("Cannot Find"));
        if (ValueBox->isVisible()) ValueBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        showRows(FindDocumentQuery::read(m_ctx.ZELKconn, m_config.tranType, m_ctx.FYID, search, value, TrDate->date(),
                                         m_config.list));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}

void FindDocumentForm::refresh()
{
    try {
        showRows(FindDocumentQuery::read(m_ctx.ZELKconn, m_config.tranType, m_ctx.FYID, m_config.list));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}

void FindDocumentForm::sortBy(int column)
{
    if (column < 0 || column >= m_config.columns.size() || !m_config.columns[column].sorts) return;
    QList<RowValues> sorted = m_rows;
    FindDocumentQuery::sort(sorted, m_config.columns[column].field);
    showRows(std::move(sorted), TranNo->text().toLongLong());
}

void FindDocumentForm::showRows(QList<RowValues> rows, qint64 keepTranNo)
{
    m_rows = std::move(rows);
    m_model->removeRows(0, m_model->rowCount());
    int current = m_rows.isEmpty() ? -1 : 0;
    for (int r = 0; r < m_rows.size(); ++r) {
        const RowValues& row = m_rows[r];
        QList<QStandardItem*> cells;
        for (const FindColumn& c : std::as_const(m_config.columns)) {
            auto* item = new QStandardItem(cellText(row, c));
            item->setTextAlignment(c.alignment | Qt::AlignVCenter);
            item->setEditable(false);
            cells << item;
        }
        m_model->appendRow(cells);
        if (keepTranNo != 0 && row.integer(QStringLiteral("TranNo")) == keepTranNo) current = r;
    }
    if (current >= 0) TranGrid->setCurrentIndex(m_model->index(current, 0));
    fitColumns();
    currentRowChanged();
}

void FindDocumentForm::fitColumns()
{
    // A column is as wide as its set width, its heading or what it shows,
    // whichever is widest, so no heading or date is cut. Where that is too
    // wide for the screen, each column takes only what it shows.
    QList<int> content;
    QList<int> wide;
    int total = 0;
    for (int i = 0; i < m_config.columns.size(); ++i) {
        const int shown = qMax(static_cast<const QAbstractItemView*>(TranGrid)->sizeHintForColumn(i),
                               TranGrid->horizontalHeader()->sectionSizeHint(i));
        content << shown;
        wide << qMax(shown, Twips::toPixels(m_config.columns[i].widthTwips, this));
        total += wide.last();
    }
    const bool roomy = total + chromeWidth() <= screenWidth();
    for (int i = 0; i < m_config.columns.size(); ++i) TranGrid->setColumnWidth(i, roomy ? wide[i] : content[i]);
}

int FindDocumentForm::chromeWidth() const
{
    const QMargins m = layout()->contentsMargins();
    return TranGrid->verticalHeader()->sizeHint().width() + TranGrid->verticalScrollBar()->sizeHint().width()
           + 2 * TranGrid->frameWidth() + m.left() + m.right();
}

int FindDocumentForm::screenWidth() const
{
    const QScreen* s = screen();
    return s ? s->availableGeometry().width() : std::numeric_limits<int>::max();
}

void FindDocumentForm::currentRowChanged()
{
    const QModelIndex index = TranGrid->currentIndex();
    const bool has = index.isValid() && index.row() < m_rows.size();
    const RowValues row = has ? m_rows[index.row()] : RowValues();
    TranNo->setText(has ? row.text(QStringLiteral("TranNo")) : QString());
    ChqBank->setText(row.text(QStringLiteral("AddedBy")));
    Text2->setText(shownTime(row.value(QStringLiteral("TimeAdded"))));
    Text1->setText(row.text(QStringLiteral("EditedBy")));
    Text3->setText(shownTime(row.value(QStringLiteral("TimeEdited"))));
    // Each box shows its text from the start.
    for (QLineEdit* box : {ChqBank, Text2, Text1, Text3}) box->setCursorPosition(0);
}

void FindDocumentForm::openSelected()
{
    const qint64 tranNo = TranNo->text().toLongLong();
    if (tranNo == 0) return;
    // The protocol tests the view right (an operator refused stays here on
    // the same list) and asks the document window for the document.
    if (!OpenDocumentWindow(m_ctx, m_config.documentWindow, m_config.viewRight, tranNo)) return;
    close();
}

bool FindDocumentForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TranGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openSelected();
            return true;
        }
    }
    return PickerDialog::eventFilter(watched, event);
}

void FindDocumentForm::registerEach(WindowRegistry& registry, std::initializer_list<FindDocumentConfig (*)()> configs)
{
    for (FindDocumentConfig (*config)() : configs) {
        registry.registerWindow(config().name, [config](LoginContext& ctx, QWidget* parent) {
            return new FindDocumentForm(ctx, config(), parent);
        });
    }
}
