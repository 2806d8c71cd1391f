/*
 * Edits the rights of one operator at a time on a matrix that holds all operator columns. The grid
 * model reads the matrix by reference, and the chosen user decides which status column is visible.
 * A double-click changes the matrix in memory, after which the model must be told so that the grid
 * redraws. Save writes the pending changes of all operators, and Cancel loads the matrix again.
 */
#include "frame/UserRights.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "frame/UserAccounts.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

const QString UserRights::Caption = QStringLiteral("User Rights Settings");
const QString UserRights::StatusHeading = QStringLiteral("   Right Allowed Status");
const QString UserRights::RefusedText = QStringLiteral("Not Allowed");

// The grid's view of the matrix: the id (hidden), the right's name and the
// nine operator status columns. Nothing can be typed into it.
class RightsGridModel : public QAbstractTableModel {
public:
    // Keeps a reference, not a copy: changes to the matrix are there at once, but views learn of
    // them only through rowChanged() or reset().
    explicit RightsGridModel(const RightsMatrix& matrix, QObject* parent)
        : QAbstractTableModel(parent)
        , m_matrix(matrix)
    {
    }

    // A valid parent is a cell, and cells of a table have no rows below them.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_matrix.rowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : UserRights::FirstStatusColumn + RightsMatrix::OperatorColumns;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        const RightsMatrix::Row& r = m_matrix.row(index.row());
        if (index.column() == 0) return r.rightId;
        if (index.column() == 1) return r.rightType;
        // The first status column shows cell 0, which belongs to user 2.
        const RightsMatrix::Cell& cell = r.current[index.column() - UserRights::FirstStatusColumn];
        // No and an empty cell both show as blank, yet a double-click turns No into the refusal
        // and leaves an empty cell as it is.
        return (cell && *cell) ? UserRights::RefusedText : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section == 0) return QStringLiteral("RightID");
        if (section == 1) return QStringLiteral(" Right Type");
        return UserRights::StatusHeading;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void reset()
    {
        // Nothing is changed in between: the pair makes the views ask again for the row count and
        // the cells, which load() may have replaced.
        beginResetModel();
        endResetModel();
    }

    // Announces the whole row, so the caller need not know which cell changed.
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

private:
    const RightsMatrix& m_matrix;
};

UserRights::UserRights(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("UserRights"));
    setWindowTitle(Caption);

    auto* heading = makeHeading(QStringLiteral("HeadingLbl"), Caption, this);

    LoginList = new QComboBox(this);
    LoginList->setObjectName(QStringLiteral("LoginList"));

    m_model = new RightsGridModel(m_matrix, this);
    RightsGrid = new QTableView(this);
    RightsGrid->setObjectName(QStringLiteral("RightsGrid"));
    RightsGrid->setModel(m_model);
    RightsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RightsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    RightsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    RightsGrid->verticalHeader()->hide();
    RightsGrid->setColumnHidden(0, true);
    RightsGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);

    auto* user = new QHBoxLayout;
    user->addWidget(new QLabel(QStringLiteral("Select User"), this));
    user->addWidget(LoginList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Double-click on selected right type to change right status."), this), 1);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(user);
    layout->addWidget(RightsGrid, 1);
    layout->addLayout(buttons);
    resize(640, 560);

    ApplyFormTheme(this);

    // The user's number goes along as item data, because the list is sorted by name and its
    // position says nothing about the operator column.
    for (const UserAccounts::User& u : UserAccounts::operatorsByName(m_ctx.ZELKconn)) LoginList->addItem(u.name, u.id);
    m_matrix.load(m_ctx.ZELKconn);
    m_model->reset();

    // Connected after the list is filled, since adding the first item already changes the current
    // index. The first display comes from the direct call below.
    connect(LoginList, &QComboBox::currentIndexChanged, this, &UserRights::onUserChanged);
    connect(RightsGrid, &QTableView::doubleClicked, this, &UserRights::onDoubleClick);
    connect(SaveBttn, &QPushButton::clicked, this, &UserRights::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &UserRights::onCancel);

    // The first operator by name.
    onUserChanged();
}

UserRights::~UserRights() = default;

// 0 stands for no selection; columnOf() turns it into -1, so neither the columns nor a cell
// change.
int UserRights::selectedUser() const { return LoginList->currentIndex() < 0 ? 0 : LoginList->currentData().toInt(); }

void UserRights::onUserChanged()
{
    const int column = RightsMatrix::columnOf(selectedUser());
    if (column < 0) return;
    // User 4 has column 2, so FirstStatusColumn + 2 stays visible and the other eight are hidden.
    // Pending changes in hidden columns are kept.
    for (int c = 0; c < RightsMatrix::OperatorColumns; ++c) RightsGrid->setColumnHidden(FirstStatusColumn + c, c != column);
}

void UserRights::onDoubleClick(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // The cell follows from the chosen user, not from the column clicked, so a double-click on the
    // right's name works too.
    if (m_matrix.toggle(index.row(), selectedUser())) m_model->rowChanged(index.row());
}

void UserRights::onSave()
{
    try {
        // Includes changes made for users chosen earlier. The grid needs no refresh, as it already
        // shows the current values.
        m_matrix.save(m_ctx.ZELKconn);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}

void UserRights::onCancel()
{
    try {
        // If this throws, the matrix keeps its rows and pending changes, and the reset below shows
        // those again.
        m_matrix.load(m_ctx.ZELKconn);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    m_model->reset();
}
