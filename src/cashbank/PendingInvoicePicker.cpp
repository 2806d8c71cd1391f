/*
 * Shows a party's open items in a read-only grid with totals and hands the chosen one back to the
 * voucher window that asked. A request carries a document type; load() turns it into a window
 * name, finds that voucher window, takes the party and its items from it and refreshes model,
 * current row and totals in that order. The table model reads the picker's own list by reference,
 * so a change to the list has to be followed by reload(). Double-click and Enter both end in
 * pick(), which depends on the caller load() found.
 */
#include "cashbank/PendingInvoicePicker.h"

#include "cashbank/CashBankVoucherForm.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/ShortenedLabel.h"
#include "common/controls/Twips.h"
#include "common/reporting/ReportTotalsFrame.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Under this role the model returns an amount as an Amount instead of formatted text; the totals
// frame is given the same role.
constexpr int AmountRole = Qt::UserRole + 1;

} // namespace

// The read-only list of open items: number, date, the kind of item (which
// tells apart items of one number and date) and the eight amounts.
class OpenItemsTable : public QAbstractTableModel {
public:
    // Keeps a reference to the list, not a copy: the list must outlive the model's use of it.
    OpenItemsTable(const QList<OpenItem>& items, bool payable, QObject* parent)
        : QAbstractTableModel(parent)
        , m_items(items)
        , m_payable(payable)
    {
    }

    // Called after the owner has replaced the list. The reset makes attached views drop their
    // indexes and ask for rows again, so the current row has to be set anew afterwards.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : Columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        const OpenItem& i = m_items.at(index.row());
        const int c = index.column();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(c < FirstAmount ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        if (c == 0 && role == Qt::DisplayRole) return m_payable ? i.vendorInvNo : QString::number(i.docNo);
        if (c == 1 && role == Qt::DisplayRole) return i.date.toString(QStringLiteral("dd-MM-yyyy"));
        if (c == KindColumn && role == Qt::DisplayRole) return ItemChoice::kindOf(m_payable, i.type);
        // Past this line the column is an amount column, which keeps the array index below from
        // going negative.
        if (c < FirstAmount || (role != Qt::DisplayRole && role != AmountRole)) return {};
        const Amount amounts[] = {i.trAmounts, i.returns, i.payments, i.whTaxs,
                                  i.advAdjs,   i.discounts, i.totPayments, i.balance};
        // The array follows the column order: column 3 gives element 0, the invoice amount, and
        // column 10 gives element 7, the balance.
        const Amount a = amounts[c - FirstAmount];
        return role == AmountRole ? QVariant::fromValue(a) : QVariant(a.format(u"0.00;(0.00)"));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        static const char* const receipts[] = {"     Invoice No.", "   Invoice Date", "        Kind",      "   Invoice Amount",
                                               "      Returns",     "  Amount Rec.",    "     W.H. Tax",   "   Advance Adj.",
                                               "     Discount",     "    Total Credited", "    Balance Amount"};
        // The captions are written for receipts; for bills only columns 5 and 9 read differently.
        if (m_payable && section == FirstAmount + 2) return QStringLiteral("  Amount Paid");
        if (m_payable && section == FirstAmount + 6) return QStringLiteral("    Total Debited");
        return QString::fromLatin1(receipts[section]);
    }

    // The kind of each item stands beside its date; the amounts follow.
    static constexpr int KindColumn = 2;
    static constexpr int FirstAmount = 3;
    static constexpr int Columns = 11;

private:
    const QList<OpenItem>& m_items;
    bool m_payable;
};

// Builds the window with an empty list; the rows come with the first request. The side settles the
// object name, titles and captions here, while the items themselves come from the caller in
// load().
PendingInvoicePicker::PendingInvoicePicker(LoginContext& ctx, OpenItemTable side, QWidget* parent)
    : PickerDialog(parent)
    , m_ctx(ctx)
{
    const bool payable = side == OpenItemTable::Payable;
    setObjectName(payable ? BillsName : InvoicesName);
    setWindowTitle(payable ? QStringLiteral("Pending Purchase Invoices") : QStringLiteral("Pending Sale Invoices"));
    Label2 = makeHeading(QStringLiteral("Label2"),
                         payable ? QStringLiteral("PENDING PURCHASE INVOICES") : QStringLiteral("PENDING SALE INVOICES"), this, 14);
    PartyCodeLbl = new QLabel(this);
    PartyCodeLbl->setObjectName(QStringLiteral("PartyCodeLbl"));
    // A long name is cut short at the window's width and shows whole on hover.
    PartyNameLbl = new ShortenedLabel(this);
    PartyNameLbl->setObjectName(QStringLiteral("PartyNameLbl"));

    m_model = new OpenItemsTable(m_items, payable, this);
    InvoicesGrid = makeGrid(QStringLiteral("InvoicesGrid"), m_model, this);
    // The kind's column takes its room from the number, date and amount
    // columns, so that the list stays as wide as it was.
    const int widths[OpenItemsTable::Columns] = {1200, 1200, 1300, 1605, 1155, 1155, 1155, 1155, 1155, 1455, 1785};
    for (int c = 0; c < OpenItemsTable::Columns; ++c) InvoicesGrid->setColumnWidth(c, Twips::toPixels(widths[c], this));
    // The filter lets the picker see the grid's key presses before the grid does.
    InvoicesGrid->installEventFilter(this);
    connect(InvoicesGrid, &QTableView::doubleClicked, this, [this] { pick(); });

    // Each total box is tied to the model column it stands for, in the order of the amounts in
    // data(): BalTxt belongs to column 3 + 7 = 10, the balance.
    DetailTotals = new ReportTotalsFrame(InvoicesGrid,
                                         {{QStringLiteral("InvTxt"), OpenItemsTable::FirstAmount},
                                          {QStringLiteral("RetTxt"), OpenItemsTable::FirstAmount + 1},
                                          {QStringLiteral("RecTxt"), OpenItemsTable::FirstAmount + 2},
                                          {QStringLiteral("WHTxt"), OpenItemsTable::FirstAmount + 3},
                                          {QStringLiteral("AdvTxt"), OpenItemsTable::FirstAmount + 4},
                                          {QStringLiteral("DisTxt"), OpenItemsTable::FirstAmount + 5},
                                          {QStringLiteral("TotTxt"), OpenItemsTable::FirstAmount + 6},
                                          {QStringLiteral("BalTxt"), OpenItemsTable::FirstAmount + 7}},
                                         this, QStringLiteral(" Invoices"), AmountRole);

    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2, 0, Qt::AlignHCenter);
    auto* party = new QGridLayout;
    party->addWidget(new QLabel(QStringLiteral("Party Code:"), this), 0, 0);
    party->addWidget(PartyCodeLbl, 0, 1);
    party->addWidget(new QLabel(QStringLiteral("Party Name:"), this), 1, 0);
    party->addWidget(PartyNameLbl, 1, 1);
    party->setColumnStretch(1, 1);
    root->addLayout(party);
    root->addWidget(InvoicesGrid, 1);
    root->addWidget(DetailTotals);
    // The column widths add up to 14320 twips, so a width of 15135 leaves 815 for what surrounds
    // the columns.
    resize(Twips::toPixels(14235 + 900, this), Twips::toPixels(6600, this));

    ApplyFormTheme(this);
}

// The list is read again on each request, whether or not the window is just opening, because the
// party or its balances may have changed since.
void PendingInvoicePicker::showRequest(const WindowRequest& request, bool opening)
{
    Q_UNUSED(opening);
    load(request.tranType);
}

void PendingInvoicePicker::load(int tranType)
{
    // The caller is the voucher window of the document type being entered.
    const std::optional<CashBankKind> kind = CashBankKind::forType(tranType);
    // Cleared first, so that when no voucher window is found pick() has no caller and does
    // nothing.
    m_caller = nullptr;
    if (kind && m_ctx.hasWindows()) m_caller = qobject_cast<CashBankVoucherForm*>(m_ctx.windows().find(kind->name));
    if (!m_caller) return;
    PartyCodeLbl->setText(m_caller->PartyCode->text());
    PartyNameLbl->setText(m_caller->PartyAcc->text());
    try {
        // The caller reads the items, not the picker, so that a stored voucher's own settlements
        // are left out of the balances.
        m_items = m_caller->openItemsFor(m_caller->PartyCode->text().trimmed().toLongLong());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    m_model->reload();
    // A current row is set at once, so Enter works without a click; the list comes oldest first,
    // so this is the oldest item.
    if (!m_items.isEmpty()) InvoicesGrid->setCurrentIndex(m_model->index(0, 0));
    DetailTotals->FillDetailTotals();
}

void PendingInvoicePicker::pick()
{
    if (m_items.isEmpty() || !m_caller) return;
    const QModelIndex current = InvoicesGrid->currentIndex();
    // Without a current cell the first row is taken; the check above makes sure that there is one.
    const int row = current.isValid() ? current.row() : 0;
    m_caller->takePendingItem(m_items.at(row));
    accept();
    close();
}

bool PendingInvoicePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InvoicesGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate key codes. Reporting the event as handled
        // keeps the key from going on to the grid.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pick();
            return true;
        }
    }
    return PickerDialog::eventFilter(watched, event);
}
