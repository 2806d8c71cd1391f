#include "common/session/Messages.h"

#include "data/DbError.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

void Messages::error(const DbError& e)
{
    if (e.kind() == DbError::Kind::Refused) information(e.description(), DbError::RefusedTitle);
    else plain(e.description());
}

namespace {
QWidget* parentWindow() { return QApplication::activeWindow(); }

// A box hands the keyboard back to the window it came from when it closes.
// A window manager does that on its own; without one the window would go on
// taking typed keys but no shortcut (Ctrl+S) until it is clicked.
class ReturnToWindow {
public:
    ReturnToWindow()
        : m_window(parentWindow())
    {
    }
    ~ReturnToWindow()
    {
        if (!m_window || !m_window->isVisible()) return;
        // Not past a modal window still open above it.
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_window) m_window->activateWindow();
    }
    ReturnToWindow(const ReturnToWindow&) = delete;
    ReturnToWindow& operator=(const ReturnToWindow&) = delete;

private:
    QPointer<QWidget> m_window;
};

QString appTitle(const QString& title)
{
    // A box with no title of its own shows no caption text.
    return title.isEmpty() ? QStringLiteral(" ") : title;
}
} // namespace

void QtMessages::information(const QString& text, const QString& title)
{
    const ReturnToWindow back;
    QMessageBox box(QMessageBox::Information, appTitle(title), text, QMessageBox::Ok, parentWindow());
    box.exec();
}

void QtMessages::plain(const QString& text)
{
    const ReturnToWindow back;
    QMessageBox box(QMessageBox::NoIcon, appTitle(QString()), text, QMessageBox::Ok, parentWindow());
    box.exec();
}

bool QtMessages::question(const QString& text, const QString& title)
{
    const ReturnToWindow back;
    QMessageBox box(QMessageBox::NoIcon, appTitle(title), text, QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtMessages::typedWord(const QString& prompt, const QString& title)
{
    const ReturnToWindow back;
    bool ok = false;
    const QString text = QInputDialog::getText(parentWindow(), appTitle(title), prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}
