#include "common/documents/OpenItemChooser.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/session/LoginContext.h"
#include "common/session/WindowRegistry.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

// The read-only list of the items: kind, number, date, amount, open.
class ChoicesTable : public QAbstractTableModel {
public:
    ChoicesTable(const QList<ItemChoice::Candidate>& items, QObject* parent)
        : QAbstractTableModel(parent)
        , m_items(items)
    {
    }

    void reload(bool payable)
    {
        beginResetModel();
        m_payable = payable;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 5; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        const ItemChoice::Candidate& i = m_items.at(index.row());
        const int c = index.column();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(c < 3 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        if (role != Qt::DisplayRole) return {};
        switch (c) {
        case 0: return ItemChoice::kindOf(m_payable, i.type);
        case 1: return m_payable ? i.vendor : QString::number(i.docNo);
        case 2: return i.date.toString(QStringLiteral("dd-MM-yyyy"));
        case 3: return i.amount.format(u"0.00;(0.00)");
        case 4: return i.open.format(u"0.00;(0.00)");
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        static const char* const captions[] = {"Kind", "Invoice No.", "Invoice Date", "Invoice Amount", "Balance Amount"};
        return QString::fromLatin1(captions[section]);
    }

private:
    const QList<ItemChoice::Candidate>& m_items;
    bool m_payable = false;
};

OpenItemChooser::OpenItemChooser(QWidget* parent)
    : PickerDialog(parent)
{
    setObjectName(Name);
    Prompt = new QLabel(this);
    Prompt->setObjectName(QStringLiteral("Prompt"));
    Prompt->setWordWrap(true);
    m_model = new ChoicesTable(m_items, this);
    ItemsGrid = makeGrid(QStringLiteral("ItemsGrid"), m_model, this);
    const int widths[] = {1800, 1500, 1395, 1605, 1785};
    int total = 0;
    for (int c = 0; c < 5; ++c) {
        ItemsGrid->setColumnWidth(c, Twips::toPixels(widths[c], this));
        total += widths[c];
    }
    ItemsGrid->installEventFilter(this);
    connect(ItemsGrid, &QTableView::doubleClicked, this, [this] { pick(); });

    auto* root = new QVBoxLayout(this);
    root->addWidget(Prompt);
    root->addWidget(ItemsGrid, 1);
    resize(Twips::toPixels(total + 900, this), Twips::toPixels(3600, this));
    ApplyFormTheme(this);
}

void OpenItemChooser::setChoices(bool payable, const QString& prompt, const QList<ItemChoice::Candidate>& items, Chosen chosen)
{
    setWindowTitle(payable ? QStringLiteral("Choose Bill") : QStringLiteral("Choose Invoice"));
    Prompt->setText(prompt);
    m_items = items;
    m_chosen = std::move(chosen);
    m_model->reload(payable);
    if (!m_items.isEmpty()) ItemsGrid->setCurrentIndex(m_model->index(0, 0));
}

void OpenItemChooser::pick()
{
    if (m_items.isEmpty()) return;
    const QModelIndex current = ItemsGrid->currentIndex();
    const ItemChoice::Candidate item = m_items.at(current.isValid() ? current.row() : 0);
    // Handed on once the list is closed: what takes it may look up again
    // and show a message of its own.
    const Chosen chosen = m_chosen;
    m_chosen = {};
    accept();
    close();
    if (chosen) chosen(item);
}

bool OpenItemChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ItemsGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pick();
            return true;
        }
    }
    return PickerDialog::eventFilter(watched, event);
}

void OpenItemChooser::offer(LoginContext& ctx, bool payable, const QString& prompt, const QList<ItemChoice::Candidate>& items,
                            Chosen chosen)
{
    if (!ctx.hasWindows() || items.isEmpty()) return;
    // Not over another modal window (a save's refusal, which says where the
    // list is found): the box stays undecided.
    if (QApplication::activeModalWidget()) return;
    WindowRegistry& windows = ctx.windows();
    if (!windows.isRegistered(Name))
        windows.registerWindow(Name, [](LoginContext&, QWidget* parent) -> QWidget* { return new OpenItemChooser(parent); });
    windows.open(Name, OpenMode::Modal, 0, [&](QWidget* w) {
        if (auto* list = qobject_cast<OpenItemChooser*>(w)) list->setChoices(payable, prompt, items, std::move(chosen));
    });
}
