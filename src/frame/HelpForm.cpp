/*
 * Shows one help entry, read once while the window is being built. The constructor lays out the
 * controls, fetches the entry numbered by the context's HelpID through readEntry and fills the
 * controls from it, so HelpID must be set before the window is created.
 */
#include "frame/HelpForm.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpForm::HelpForm(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Troubleshooting"));

    HeadingLbl = new QLabel(this);
    HeadingLbl->setObjectName(QStringLiteral("HeadingLbl"));
    HeadingLbl->setWordWrap(true);
    QFont bold = HeadingLbl->font();
    bold.setBold(true);
    HeadingLbl->setFont(bold);
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Keeps the browser from following a clicked link by itself, which would replace the answer.
    RichTextBox1->setOpenLinks(false);
    IDTxt = makeBox(QStringLiteral("IDTxt"), this);
    IDTxt->setReadOnly(true);
    IDTxt->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HeadingLbl);
    layout->addWidget(RichTextBox1, 1);
    resize(560, 380);

    ApplyFormTheme(this);

    // Stays empty when the read throws, so after the message the window is still completed, with
    // blank texts.
    Entry entry;
    try {
        entry = readEntry(ctx.ZELKconn, ctx.HelpID);
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
    HeadingLbl->setText(entry.heading);
    if (Qt::mightBeRichText(entry.matter)) RichTextBox1->setHtml(entry.matter);
    else RichTextBox1->setPlainText(entry.matter);
    // Id 0 marks a missing entry and leaves the box empty.
    IDTxt->setText(entry.id ? QString::number(entry.id) : QString());
}

HelpForm::Entry HelpForm::readEntry(const QSqlDatabase& db, int id)
{
    Sql q(db, QStringLiteral("SELECT ID, Heading, Matter FROM helpindex WHERE ID = :id"));
    q.bind(QStringLiteral(":id"), id).exec();
    Entry e;
    if (q.next()) {
        e.id = q.value(0).toInt();
        e.heading = q.value(1).toString();
        e.matter = q.value(2).toString();
    }
    return e;
}
