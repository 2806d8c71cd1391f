// The window "frmTemplate" ("Print Template List"): the registered print templates.
#include "frame/PrintTemplateListWindow.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "frame/PrintTemplates.h"
#include "frame/PrintTemplateEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The name given to the window registry to open the editor; PrintTemplateEditor sets the same text
// as its object name.
const QString EditorWindow = QStringLiteral("frmPrint");

} // namespace

PrintTemplateListWindow::PrintTemplateListWindow(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmTemplate"));
    setWindowTitle(QStringLiteral("Print Template List"));

    FG = new QTableWidget(0, ColumnCount, this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FG->setSelectionBehavior(QAbstractItemView::SelectRows);
    FG->setSelectionMode(QAbstractItemView::SingleSelection);
    FG->verticalHeader()->hide();
    FG->setHorizontalHeaderLabels({QString(), QStringLiteral("SN"), QStringLiteral("Type"), QStringLiteral("Name"),
                                   QStringLiteral("File"), QStringLiteral("Active"), QString()});
    // The id is hidden but has to stay in the grid, because editSelected() reads it from this
    // column.
    FG->setColumnHidden(ColId, true);
    FG->setColumnWidth(ColSN, Twips::toPixels(600, this));
    for (int c : {ColType, ColName, ColFile}) FG->setColumnWidth(c, Twips::toPixels(2000, this));

    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("Close"), this);
    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("Add New"), this);
    Command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("Delete"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FG, 1);
    layout->addLayout(buttons);
    resize(720, 400);

    // The clicked index is not passed on: a double-click has already made its row the current one,
    // and editSelected() works from the current row.
    connect(FG, &QAbstractItemView::doubleClicked, this, [this] { editSelected(); });
    connect(Command3, &QPushButton::clicked, this, [this] { editSelected(); });
    connect(Command2, &QPushButton::clicked, this, [this] { addNew(); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    ApplyFormTheme(this);
    // The only call of fill(), so templates added or changed in the editor later do not appear in
    // a list that is already open.
    fill();
}

void PrintTemplateListWindow::fill()
{
    QList<PrintTemplates::Template> templates;
    try {
        templates = PrintTemplates::all(m_ctx.ZELKconn);
    } catch (const DbError& e) {
        // After an error the list is still empty and the code carries on, which leaves a grid
        // without rows.
        m_ctx.messages().error(e);
    }
    FG->setRowCount(int(templates.size()));
    for (int r = 0; r < templates.size(); ++r) {
        const PrintTemplates::Template& t = templates[r];
        // The cells must follow the order of the Column enum and number exactly ColumnCount, since
        // the loop below indexes them by column. The serial number is the position in the list,
        // not a stored value: a template with id 17 in the third row shows 3.
        const QStringList cells{QString::number(t.id), QString::number(r + 1), t.type, t.templateName, t.file,
                                t.active ? QStringLiteral("Yes") : QStringLiteral("No"), QString()};
        // The grid takes ownership of each item.
        for (int c = 0; c < ColumnCount; ++c) FG->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void PrintTemplateListWindow::editSelected()
{
    const int row = FG->currentRow();
    // currentRow() is -1 when no row is current, and item() is null for a cell that was never
    // filled; in both cases nothing opens.
    if (row < 0 || !FG->item(row, ColId) || FG->item(row, ColId)->text().isEmpty()) return;
    const QString id = FG->item(row, ColId)->text();
    // The lambda holds its own copy of the id, so it depends neither on the grid nor on this
    // function's local variable when the registry runs it.
    m_ctx.windows().open(EditorWindow, OpenMode::Modeless, 0, [id](QWidget* w) {
        if (auto* editor = qobject_cast<PrintTemplateEditor*>(w)) {
            // The label must be filled first, because getData() takes the id from it.
            editor->lblRef->setText(id);
            editor->getData();
        }
    });
}

void PrintTemplateListWindow::addNew()
{
    m_ctx.windows().open(EditorWindow, OpenMode::Modeless, 0, [](QWidget* w) {
        // clear() also empties lblRef, so "Save Settings" adds a template even if this editor was
        // showing an existing one before.
        if (auto* editor = qobject_cast<PrintTemplateEditor*>(w)) editor->clear();
    });
}
