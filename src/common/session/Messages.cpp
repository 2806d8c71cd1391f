#include "common/session/Messages.h"

#include "common/session/KeyboardReturn.h"

#include "data/DbError.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

void Messages::failure(const QString& text, const QString& title, const QString& detail)
{
    information(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail, title);
}

void Messages::error(const DbError& e, const QString& title)
{
    if (e.kind() == DbError::Kind::Refused) information(e.description(), DbError::RefusedTitle);
    else if (const QString own = e.title(); !own.isEmpty()) failure(e.description(), own, e.detail());
    else failure(e.description(), title.isEmpty() ? ErrorTitle : title, e.statement());
}

void Messages::templateError(const DbError& e)
{
    if (e.kind() == DbError::Kind::Refused || !e.title().isEmpty()) error(e);
    else plain(e.description());
}

namespace {
QWidget* parentWindow() { return QApplication::activeWindow(); }

QString appTitle(const QString& title)
{
    // A box with no title of its own shows no caption text.
    return title.isEmpty() ? QStringLiteral(" ") : title;
}
} // namespace

void QtMessages::information(const QString& text, const QString& title)
{
    const KeyboardReturnScope back;
    QMessageBox box(QMessageBox::Information, appTitle(title), text, QMessageBox::Ok, parentWindow());
    box.exec();
}

void QtMessages::plain(const QString& text)
{
    const KeyboardReturnScope back;
    QMessageBox box(QMessageBox::NoIcon, appTitle(QString()), text, QMessageBox::Ok, parentWindow());
    box.exec();
}

bool QtMessages::question(const QString& text, const QString& title)
{
    const KeyboardReturnScope back;
    QMessageBox box(QMessageBox::NoIcon, appTitle(title), text, QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtMessages::failure(const QString& text, const QString& title, const QString& detail)
{
    const KeyboardReturnScope back;
    QMessageBox box(QMessageBox::Warning, appTitle(title), text, QMessageBox::Ok, parentWindow());
    box.setDetailedText(detail);
    box.exec();
}

QString QtMessages::typedWord(const QString& prompt, const QString& title)
{
    const KeyboardReturnScope back;
    bool ok = false;
    const QString text = QInputDialog::getText(parentWindow(), appTitle(title), prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}
