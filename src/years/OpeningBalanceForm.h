#pragma once

#include "core/rows/RowValues.h"
#include "years/OpeningBalanceWindow.h"

#include <QByteArray>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <optional>

class LoginContext;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

// What the accounts and the inventory opening-balance windows share: the
// lines under the year's opening header in a grid, read afresh by Cancel and
// an emptied search box, stored only by Save (refused when another login
// changed them since they were read), searched by name with "Find Next",
// printed after a successful save, and carried forward from another year
// through OpeningBalanceWindow. The window builds its own controls, in its
// own order, and fills the hooks below with what its lines are.
class OpeningBalanceForm : public QWidget, public OpeningBalanceWindow {
public:
    // Reads the lines again (unsaved changes dropped).
    void readLines();
    // The opening header whose lines the window shows; none when the year has none.
    std::optional<qint64> tranNo() const { return m_tranNo; }

    QSize sizeHint() const override;

    // The carry-forward of another year's balances.
    QString headerNumberText() const override;
    QString windowCaption() const override { return windowTitle(); }
    bool hasUnsavedEdits() const override;
    void beginImport() override;
    void endImport() override;
    void importFailed() override;

    QLineEdit* TranNo = nullptr; // hidden: the opening header's number
    QLineEdit* SearchBox = nullptr;
    QPushButton* FindBttn = nullptr;
    QPushButton* ImportBal = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* PrintBill = nullptr;
    QTimer PrintTimer;

protected:
    OpeningBalanceForm(LoginContext& ctx, QWidget* parent);

    // Connects the search box, Find Next, Save, Cancel, Print, Ctrl+S and the
    // print timer; called once the window has built its controls.
    void connectCommands();

    // The grid of the lines.
    virtual QTableView* lineView() const = 0;
    // Ends an edit in progress in the grid.
    virtual void finishGridEditing() = 0;
    // The shown lines as a save would store them.
    virtual QList<RowValues> shownRows() const = 0;
    // The stored lines under the header, and their stamp put into `stamp`.
    virtual QList<RowValues> readStored(qint64 tranNo, std::optional<QByteArray>& stamp) = 0;
    // Stores the shown lines under the header; `read` is the stamp they were read with.
    virtual void storeLines(qint64 tranNo, const std::optional<QByteArray>& read) = 0;
    // Shows the lines in the grid and totals them.
    virtual void showLines(const QList<RowValues>& lines) = 0;
    // Whatever else must hold before a save; it says why when it does not.
    virtual bool readyToSave() { return true; }
    // Fills and shows the print of the stored lines.
    virtual void showPrint() = 0;
    // The buttons a save switches off and on.
    virtual QList<QPushButton*> saveCommands() const = 0;
    // The buttons an import switches off and on.
    virtual QList<QPushButton*> importCommands() const = 0;
    // The buttons given back once the print has been shown.
    virtual QList<QPushButton*> printCommands() const { return saveCommands(); }
    // The names of the lines, as the search reads them; empty for a blank line.
    virtual QStringList lineNames() const = 0;
    // The cell a found line becomes current at.
    virtual QModelIndex foundCell(int row) const = 0;

    virtual void onCancel();

    // Stores the lines; the save buttons come back at the end unless told
    // otherwise (and always after a failure, which is shown).
    bool SaveOpeningBalances(bool buttonsBack = true);
    int currentRow() const;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    LoginContext& m_ctx;
    std::optional<qint64> m_tranNo;

    static void enable(const QList<QPushButton*>& buttons, bool enabled);

private:
    void onPrint();
    void onPrintTimer();
    void onSearch(const QString& text);
    void onFindNext();
    // Moves to the first line from row `from` on whose name holds the
    // search text; no current line when none does.
    void findFrom(int from);

    // The stamp of the lines as read: a save refused when another login
    // changed them since.
    std::optional<QByteArray> m_read;
    // The lines as they were last read or saved, as a save would store them.
    QList<RowValues> m_asRead;
};
