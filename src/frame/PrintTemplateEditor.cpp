// The window "frmPrint" ("Print Settings"): the editor of one print template.
#include "frame/PrintTemplateEditor.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/printing/TemplateReports.h"
#include "data/DbError.h"
#include "frame/PrintTemplates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const QString PrintTemplateEditor::NameMissingText = QStringLiteral("Please enter a name");
const QString PrintTemplateEditor::FileMissingText = QStringLiteral("Selct a valid template file");

PrintTemplateEditor::PrintTemplateEditor(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print Settings"));

    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // Without this, pressing Enter on a typed document type would add it to the drop-down list.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    cmbType->addItems(TemplateReports::documentTypes());
    txtName = makeBox(QStringLiteral("txtName"), this);
    rptName = new QListWidget(this);
    rptName->setObjectName(QStringLiteral("rptName"));
    rptName->setSelectionMode(QAbstractItemView::SingleSelection);
    chkActive = new QCheckBox(QStringLiteral("Active"), this);
    chkActive->setObjectName(QStringLiteral("chkActive"));
    lblRef = new QLabel(this);
    lblRef->setObjectName(QStringLiteral("lblRef"));
    // The label serves as storage, not display: the list window writes the id into it before it
    // calls getData().
    lblRef->hide();
    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("Save Settings"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Document Type"), this), 0, 0);
    fields->addWidget(cmbType, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Template Name"), this), 1, 0);
    fields->addWidget(txtName, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Select The Report"), this), 2, 0, Qt::AlignTop);
    fields->addWidget(rptName, 2, 1);
    fields->addWidget(chkActive, 3, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblRef);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(460, 360);

    connect(Command1, &QPushButton::clicked, this, &PrintTemplateEditor::onSave);

    ApplyFormTheme(this);
    // Runs last because it touches the controls created above. It also fills the file list for the
    // first time and leaves the editor ready to add a template.
    clear();
}

// Rebuilding the list drops the selection, so selectedFile() is empty until a file is chosen
// again.
void PrintTemplateEditor::refreshFiles()
{
    rptName->clear();
    const QDir folder(TemplateReports::templateFolder(m_ctx));
    // *.rpt in any case of letters, as the file names come.
    rptName->addItems(folder.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString PrintTemplateEditor::selectedFile() const
{
    const QList<QListWidgetItem*> chosen = rptName->selectedItems();
    // Single selection allows at most one item, so the first is the chosen one.
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

void PrintTemplateEditor::clear()
{
    refreshFiles();
    lblRef->clear();
    // Forgets the row of the template edited before, so that a later save is not compared with it.
    m_read = SettingsRow();
    // Index and edit text are both reset because the box is editable and may hold a typed type
    // that matches no entry.
    cmbType->setCurrentIndex(-1);
    cmbType->clearEditText();
    txtName->clear();
    chkActive->setChecked(false);
}

void PrintTemplateEditor::getData()
{
    try {
        // An empty or non-numeric lblRef converts to id 0.
        const SettingsRow row = PrintTemplates::readRow(m_ctx.ZELKconn, lblRef->text().toLongLong());
        if (!row.exists()) return;
        // Set only once the row is known to exist, so m_read changes together with the controls
        // filled from it.
        m_read = row;
        // The Template made by of() carries no id; the id stays in lblRef, where updateData()
        // picks it up.
        const std::optional<PrintTemplates::Template> t = PrintTemplates::of(row);
        // findText() gives -1 for a type that is not in the list. The edit text has to be set
        // after the index, because changing the index replaces the text.
        cmbType->setCurrentIndex(cmbType->findText(t->type));
        cmbType->setEditText(t->type);
        txtName->setText(t->templateName);
        // A registered file that is no longer in the folder cannot be
        // chosen: the list then shows no file chosen.
        rptName->clearSelection();
        rptName->setCurrentRow(-1);
        // MatchFixedString compares the whole text without regard to case, so a stored "Quote.RPT"
        // finds "quote.rpt" in the folder. A later save then takes the folder's spelling, since
        // selectedFile() returns the text of the list item.
        const QList<QListWidgetItem*> found = rptName->findItems(t->file, Qt::MatchFixedString);
        if (!found.isEmpty()) {
            rptName->setCurrentItem(found.first());
            found.first()->setSelected(true);
        }
        chkActive->setChecked(t->active);
    } catch (const DbError& e) {
        m_ctx.messages().templateError(e);
    }
}

// The name is checked before the file, and the first failure ends the save with one message. The
// document type is not checked, so it may be empty.
void PrintTemplateEditor::onSave()
{
    if (txtName->text().isEmpty()) {
        m_ctx.messages().plain(NameMissingText);
        return;
    }
    if (selectedFile().isEmpty()) {
        m_ctx.messages().plain(FileMissingText);
        return;
    }
    // The id label alone decides between the two paths: filled means update, empty means add.
    if (!lblRef->text().isEmpty()) updateData();
    else saveData();
}

namespace {
// Leaves the id at 0: add() does not use it, and updateData() sets it afterwards.
PrintTemplates::Template fromControls(const QComboBox* type, const QLineEdit* name, const QString& file, const QCheckBox* active)
{
    PrintTemplates::Template t;
    t.type = type->currentText();
    t.templateName = name->text();
    t.file = file;
    t.active = active->isChecked();
    return t;
}
} // namespace

void PrintTemplateEditor::saveData()
{
    try {
        PrintTemplates::add(m_ctx.ZELKconn, fromControls(cmbType, txtName, selectedFile(), chkActive));
    } catch (const DbError& e) {
        m_ctx.messages().templateError(e);
        // Returning before close() keeps the window open with everything typed, so the user can
        // try again.
        return;
    }
    close();
}

void PrintTemplateEditor::updateData()
{
    PrintTemplates::Template t = fromControls(cmbType, txtName, selectedFile(), chkActive);
    t.id = lblRef->text().toLongLong();
    try {
        // False means that the row is gone and nothing was written; the editor stays open with its
        // contents.
        if (!PrintTemplates::update(m_ctx.ZELKconn, m_read, t)) return;
    } catch (const DbError& e) {
        m_ctx.messages().templateError(e);
        return;
    }
    close();
}
