#pragma once

#include "common/controls/CodeLookupBox.h"

#include <QDate>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class LoginContext;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The frame of the windows that print the ledgers of many rows at once
// (accounts, stock items): every row, those of a group or of one of its
// sub-groups, or a range of codes, for the year or a period of it, each
// ledger on a new page if asked. When it opens it first rebuilds the running
// balances the prints show as stored (rebuildStored), showing the wait
// labels meanwhile; only then can the user choose and print. A window
// describes itself once and fills in what is its own: the rebuild, the
// sub-groups of a group and the print.
class MultiLedgerPrintFrame : public QWidget {
    Q_OBJECT
public:
    struct Description {
        QString name;       // registry and object name
        QString caption;    // window caption
        QString heading;    // the heading inside the window, over the panel (none when empty)
        QString options[3]; // every row, a group, a range
        QString subOption;  // the check that narrows a group to a sub-group
        // The groups of MainList: a query of id and text, with its values.
        QString groupsSql;
        QVariantMap groupsValues;
        // The range's pick list (its kind and the names of the list and the
        // timer); the frame names the boxes and shares the list between the
        // two ends.
        CodeLookupBox::Config lookup;
        // The messages of a range missing its first or its last code.
        QString rangeTitle;
        QString rangeFromMessage;
        QString rangeToMessage;
        // True: a failed rebuild is shown and closes the window, whose prints
        // would show stale balances. False: the window stays, and prints the
        // balances of the last rebuild.
        bool closeWhenRebuildFails = false;
    };

    // The period and page choices of a print.
    struct Choice {
        bool period = false;
        QDate from;
        QDate to;
        bool newPage = false;
        // The period to read, when one is chosen.
        std::optional<std::pair<QDate, QDate>> dates() const;
    };

    MultiLedgerPrintFrame(LoginContext& ctx, Description description, QWidget* parent = nullptr);

    // The rebuild that Timer1 runs; shows the selection panel when done.
    void rebuild();
    // True when the pick list of the two code boxes serves CodeFrom.
    bool ListForFrom() const;

    QLabel* WaitLbl;
    QLabel* WaitLbl2;
    QFrame* LFrame;
    QRadioButton* LedgerOpt[3];
    QComboBox* MainList;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    CodeLookupBox* FromBox;
    CodeLookupBox* ToBox;
    QLineEdit* CodeFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccFrom;
    QLineEdit* AccTo;
    QCheckBox* PeriodOpt;
    QDateEdit* LedgerDt[2];
    QCheckBox* NewPageOpt;
    QPushButton* PrintBttn;
    QTimer Timer1;

protected:
    // Call at the end of the window's constructor: the groups, the default
    // period and the opening state; then the rebuild starts.
    void load();

    // The window's own steps. rebuildStored rebuilds the stored balances;
    // fillSubList fills SubList with the sub-groups of the group MainList
    // names (both throw DbError, which the frame shows). print reads and
    // shows the ledgers of the selection: a range has both its codes by
    // then; a group is the window's to check.
    virtual void rebuildStored() = 0;
    virtual void fillSubList() = 0;
    virtual void print(const Choice& choice) = 0;

    // Runs a read under the wait cursor; a failure is shown and false
    // returned.
    bool readWaiting(const std::function<void()>& read);

    LoginContext& m_ctx;

private:
    void optionChosen();
    void mainChanged();
    void onPrint();

    Description m_description;
};
