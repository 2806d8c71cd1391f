#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class LoginContext;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QWidget;

// The filter boxes of a report window: numbered check boxes, each with the
// list of its choices. A ticked box enables its list; a list holds a valid
// choice only while its text is one of its entries. A box may depend on
// another (a sub-region on its main region): clearing the parent clears and
// disables the child, and the child's list is reloaded for the parent's
// choice (clearing its text or, where the box says so, keeping it). The check takes the boxes in the window's order and stops at the
// first ticked box without a valid choice, with that box's message.
//
// The lists are filled from fixed statements; the chosen values reach the
// report's query as bound values (value()), never as SQL text.
class ReportFilterBoxes : public QObject {
    Q_OBJECT
public:
    static constexpr int NoParent = -1000;

    enum class Input {
        List,   // a list of choices
        Party,  // an account lookup (code box and name box); valid while the name shows
        Period, // two dates; valid while the first is not after the second
        Item,   // the stock-item lookup (ICode and IName); valid while the name shows
    };

    struct Filter {
        int index = 0;        // the box's number: SelectionOpt<index>, or -1 for a lone box "SelectionOpt"
        QString caption;      // "Customer Type"
        QString listName;     // object name of its list: "SubList"
        QString rowsSql;      // the list's rows: first column the value, second the text shown
        QString message;      // the check's refusal and its title
        QString title;
        int parent = NoParent; // the box this one depends on (its rows bind :parent to the parent's value)
        bool enabled = true;  // the box is enabled at opening (a child starts disabled)
        QString printMessage; // the refusal on Print when it differs
        Input input = Input::List;
        QList<int> partyTypes;        // Party: the account types the pick list offers
        bool searchTaxNumber = false; // Party: the list also searches the tax number
        QString boxName;      // object name of the box when not numbered ("DateOpt")
        QString fromName;     // Period: object names of the two dates ("DateFrom", "DateTo")
        QString toName;
        // No box to tick: the input is always in use (the box stays ticked
        // and hidden, and the caption stands beside the input as a label).
        bool alwaysOn = false;
        bool focusAfterMessage = false; // List: the refusal shows before the list takes the focus
        // A refusal leaves the focus where it is (the list does not take it).
        bool keepFocus = false;
        // A child list keeps its text when the parent's choice refills it
        // (the text stays a valid choice only if the new rows hold it);
        // otherwise the refill clears it.
        bool keepTextOnRefill = false;
    };

    ReportFilterBoxes(LoginContext& ctx, const QList<Filter>& filters, const QList<int>& checkOrder, QWidget* window);

    QCheckBox* box(int index) const;
    QComboBox* list(int index) const;
    // The lookup of a Party box, the two dates of a Period box.
    class CodeLookupBox* lookup(int index) const;
    QDateEdit* dateFrom(int index) const;
    QDateEdit* dateTo(int index) const;
    // Ticked with a valid choice: the choice's value; otherwise none.
    std::optional<QVariant> value(int index) const;
    bool ticked(int index) const;
    // The first ticked box without a valid choice (in the check order) gets
    // its message and its list the focus; false then. A ticked period whose
    // first day lies after its last is refused after them (ReportPeriod).
    bool check(bool print = false);
    // The order of the check on Print, when it differs from the view order.
    void setPrintOrder(const QList<int>& order) { m_printOrder = order; }
    // Fills every list that does not depend on another (a failure is shown).
    void load();
    // Hides the floating lists of the lookups.
    void hideLists();

private:
    int position(int index) const;
    void toggled(int position, bool on);
    void reloadChildren(int parentIndex);
    void fill(int position, const QVariant& parentValue);

    LoginContext& m_ctx;
    QList<Filter> m_filters;
    QList<int> m_order;
    QList<int> m_printOrder;
    QList<QCheckBox*> m_boxes;
    QList<QComboBox*> m_lists;
    QList<class CodeLookupBox*> m_lookups;
    QList<QDateEdit*> m_from;
    QList<QDateEdit*> m_to;
};
