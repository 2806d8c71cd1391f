#include "accounts/ChartofAccounts.h"

#include "accounts/AccountPositioning.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

const QString ChartofAccounts::Caption = QStringLiteral("Chart of Accounts");
const QString ChartofAccounts::WindowName = QStringLiteral("ChartofAccounts");

namespace detail {

// Keeps the rows whose texts contain the search text.
class AccountFindFilter : public QSortFilterProxyModel {
public:
    AccountFindFilter(const QList<AccountFindList::Row>& rows, QObject* parent)
        : QSortFilterProxyModel(parent)
        , m_rows(rows)
    {
    }

    void setSearch(const QString& text)
    {
        m_text = text;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        return sourceRow < m_rows.size() && AccountFindList::matches(m_rows.at(sourceRow), m_text);
    }

private:
    const QList<AccountFindList::Row>& m_rows;
    QString m_text;
};

} // namespace detail

ChartofAccounts::ChartofAccounts(LoginContext& ctx, QWidget* parent)
    : PickerDialog(parent)
    , m_ctx(ctx)
    , m_caType(ctx.CAType)
{
    setObjectName(WindowName);
    setWindowTitle(Caption);

    auto* title = makeHeading(QStringLiteral("TitleLbl"), QStringLiteral("Chart of Accounts"), this, 16);

    auto* searchLabel = new QLabel(QStringLiteral("Search Account"), this);
    SearchBox = makeBox(QStringLiteral("SearchBox"), this, 250);
    RefBttn = makeButton(QStringLiteral("RefBttn"), QStringLiteral("Refresh"), this);
    ACode = makeBox(QStringLiteral("ACode"), this);
    ACode->hide();

    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("AccCode"), QStringLiteral("Account Name"), QStringLiteral("Level1ID"),
                                        QStringLiteral("Main Account Type"), QStringLiteral("Level2ID"), QStringLiteral("Sub Account Type")});
    m_filter = new detail::AccountFindFilter(m_rows, this);
    m_filter->setSourceModel(m_model);

    InvGrid = makeGrid(QStringLiteral("InvGrid"), m_filter, this);
    for (const int hidden : {0, 2, 4}) InvGrid->setColumnHidden(hidden, true);
    InvGrid->setColumnWidth(1, Twips::toPixels(5115, this));
    InvGrid->setColumnWidth(3, Twips::toPixels(4005, this));
    InvGrid->setColumnWidth(5, Twips::toPixels(4005, this));

    layOutSearchWindow(this, title, searchLabel, SearchBox, RefBttn, InvGrid);
    resize(Twips::toPixels(13800, this), Twips::toPixels(7200, this));

    connect(SearchBox, &QLineEdit::textEdited, this, &ChartofAccounts::search);
    connect(RefBttn, &QPushButton::clicked, this, &ChartofAccounts::refresh);
    connect(InvGrid, &QTableView::doubleClicked, this, &ChartofAccounts::choose);
    connect(InvGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &ChartofAccounts::currentRowChanged);

    ApplyFormTheme(this);
    reload();
}

ChartofAccounts::~ChartofAccounts() = default;

void ChartofAccounts::reload()
{
    QList<AccountFindList::Row> fresh;
    try {
        fresh = AccountFindList::read(m_ctx.ZELKconn, m_caType);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    m_filter->setSearch(QString());
    m_model->removeRows(0, m_model->rowCount());
    m_rows = fresh;
    for (const AccountFindList::Row& r : std::as_const(m_rows)) {
        QList<QStandardItem*> cells;
        cells << new QStandardItem(QString::number(r.AccCode)) << new QStandardItem(r.AccL3) << new QStandardItem(QString::number(r.TypeID))
              << new QStandardItem(r.AccL1) << new QStandardItem(QString::number(r.Level2ID)) << new QStandardItem(r.AccL2);
        m_model->appendRow(cells);
    }
    makeFirstRowCurrent();
}

void ChartofAccounts::search(const QString& text)
{
    // An emptied box shows every account again, read afresh.
    if (text.isEmpty()) {
        reload();
        return;
    }
    m_filter->setSearch(text);
    makeFirstRowCurrent();
}

void ChartofAccounts::refresh()
{
    SearchBox->clear();
    reload();
}

void ChartofAccounts::makeFirstRowCurrent()
{
    if (!InvGrid->currentIndex().isValid() && m_filter->rowCount() > 0) {
        InvGrid->setCurrentIndex(m_filter->index(0, 1));
    }
    currentRowChanged();
}

void ChartofAccounts::currentRowChanged()
{
    const QModelIndex index = InvGrid->currentIndex();
    ACode->setText(index.isValid() ? m_filter->index(index.row(), 0).data().toString() : QString());
}

void ChartofAccounts::choose()
{
    const QModelIndex index = InvGrid->currentIndex();
    if (!index.isValid() || ACode->text().isEmpty()) return;
    const int source = m_filter->mapToSource(index).row();
    if (source < 0 || source >= m_rows.size()) return;
    const AccountFindList::Row row = m_rows.at(source);
    const QString caller = AccountFindList::callerWindow(m_caType);
    if (m_ctx.hasWindows() && !caller.isEmpty()) {
        if (auto* target = dynamic_cast<AccountPositioning*>(m_ctx.windows().find(caller))) {
            target->showAccount(row.TypeID, row.Level2ID, row.AccCode);
        }
    }
    close();
}

void ChartofAccounts::keyPressEvent(QKeyEvent* event)
{
    // Enter presses no button; Esc closes the list (PickerDialog).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    PickerDialog::keyPressEvent(event);
}
