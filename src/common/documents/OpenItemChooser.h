#pragma once

#include "common/controls/PickerDialog.h"
#include "core/documents/ItemChoice.h"

#include <QList>

#include <functional>

class LoginContext;
class QLabel;
class QTableView;
class ChoicesTable;

// The list a typed number opens when it names more than one item the box
// cannot tell apart (ItemChoice): just those items, each with its kind, its
// number, date, amount and what is open of it. A double-click or Enter hands
// the item on its row to the box that asked and closes the list; Esc or the
// close box close it with nothing chosen, and the box stays undecided.
class OpenItemChooser : public PickerDialog {
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("OpenItemChooser");

    using Chosen = std::function<void(const ItemChoice::Candidate&)>;

    explicit OpenItemChooser(QWidget* parent = nullptr);

    // The items to list, what the number names them in (the prompt), and
    // what takes the item chosen.
    void setChoices(bool payable, const QString& prompt, const QList<ItemChoice::Candidate>& items, Chosen chosen);
    // Hands the current row's item on (nothing while the list is empty).
    void pick();

    const QList<ItemChoice::Candidate>& items() const { return m_items; }

    // Lists the items modally, through the login's window registry (the
    // list is registered there at its first use); a session without one,
    // or while another modal window is up, lists nothing, and the box stays
    // undecided.
    static void offer(LoginContext& ctx, bool payable, const QString& prompt, const QList<ItemChoice::Candidate>& items,
                      Chosen chosen);

    QLabel* Prompt;
    QTableView* ItemsGrid;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChoicesTable* m_model;
    QList<ItemChoice::Candidate> m_items;
    Chosen m_chosen;
};
