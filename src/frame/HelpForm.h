#pragma once

#include "common/controls/SystemDialog.h"
#include <QSqlDatabase>
#include <QString>

class LoginContext;
class QLabel;
class QLineEdit;
class QTextBrowser;

// The troubleshooting window: the heading and the answer of the help entry
// the welcome window chose (the context's HelpID), read afresh at every
// opening from helpindex. It only shows the entry; an entry that does not
// exist shows an empty heading and answer.
class HelpForm : public SystemDialog {
    Q_OBJECT
public:
    explicit HelpForm(LoginContext& ctx, QWidget* parent = nullptr);

    struct Entry {
        int id = 0;
        QString heading;
        QString matter; // plain text or HTML
    };
    // The entry with the number; an empty entry when there is none.
    // Throws DbError.
    static Entry readEntry(const QSqlDatabase& db, int id);

    // Controls, named as the window names them.
    QLabel* HeadingLbl = nullptr;
    QTextBrowser* RichTextBox1 = nullptr;
    QLineEdit* IDTxt = nullptr; // hidden: the entry's number

protected:
};
