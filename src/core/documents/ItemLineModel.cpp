/*
 * Holds the lines of a stock document as a table and keeps the rules of their cells. A typed value
 * goes through apply, which asks refusal, stores the value and has computeLine work out gross,
 * discount and net; changed then redraws the row and signals that the totals, added up by sums,
 * are due again. Lines also arrive ready figured, from a stored document or another source, and
 * are not recomputed on the way in. holdNets can put other figures over a line's own, which it
 * keeps in ItemLine::own until the hold is let go.
 */
#include "core/documents/ItemLineModel.h"

#include "core/documents/AmountLimits.h"
#include "core/documents/CellRefusal.h"
#include "core/documents/LineAmounts.h"
#include "core/rows/ListCache.h"

#include <algorithm>

namespace {

const QString SelectItemTitle = QStringLiteral("Select Inventory Item");

QString selectItemText(const char* what)
{
    return QStringLiteral("Select inventory item before entering %1. If you want to enter a service, then give "
                          "'Service' in Item Code Column.")
        .arg(QString::fromLatin1(what));
}

// Keeps a NULL apart from a zero: NULL becomes no value and its cell stays empty, while a stored 0
// shows as 0.00.
std::optional<Amount> optionalAmount(const RowValues& row, const QString& column)
{
    if (row.isNull(column)) return std::nullopt;
    return row.amount(column);
}

// The display form puts a negative amount in parentheses, so -5 reads (5.00); the editor gets the
// plain form below instead.
QString shown(const std::optional<Amount>& a) { return a ? a->format(u"0.00;(0.00)") : QString(); }
QString plain(const std::optional<Amount>& a) { return a ? a->toPlain() : QString(); }

} // namespace

// Captions and widths are both looked up by column number, so their order has to follow the Column
// enum, hidden columns included.
ItemLineConfig ItemLineConfig::wideColumns()
{
    ItemLineConfig c;
    c.captions = {QStringLiteral("           Item Code"), QStringLiteral("flowid"),
                  QStringLiteral("  Description"),       QStringLiteral("           Quantity"),
                  QStringLiteral("  Unit"),              QStringLiteral("               Rate"),
                  QStringLiteral("             Amount"), QStringLiteral("Disc %"),
                  QStringLiteral("  Discount"),          QStringLiteral("Value Excl. Tax"),
                  QStringLiteral("                           Packing Detail")};
    c.widthsTwips = {1995, 1515, 5640, 1800, 600, 1800, 1995, 705, 1005, 1305, 3795};
    return c;
}

ItemLineConfig ItemLineConfig::costed(const QString& quantityField, const QString& priceColumn)
{
    ItemLineConfig c = wideColumns();
    c.quantityField = quantityField;
    c.priceColumn = priceColumn;
    c.hiddenColumns = {ItemLineModel::ColFlowId, ItemLineModel::ColDiscRate, ItemLineModel::ColDiscount,
                       ItemLineModel::ColNet, ItemLineModel::ColPacking};
    c.lineSlots = 200;
    c.stockPanel = false;
    c.shortStockWarning = false;
    c.vatInclusive = false;
    c.listPlacement = ListPlacement::BelowUpperRows;
    c.listHeightTwips = 3210;
    return c;
}

ItemLineModel::ItemLineModel(ItemLineConfig config, QObject* parent)
    : QAbstractTableModel(parent)
    , m_config(std::move(config))
{
    pad();
}

std::optional<Amount> ItemLineModel::number(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(text);
}

// Only ever adds slots: with 200 slots a document of 3 lines gets 197 blank ones, while one of 250
// lines keeps them all.
void ItemLineModel::pad()
{
    while (m_lines.size() < m_config.lineSlots) m_lines.append(ItemLine());
}

void ItemLineModel::clear()
{
    beginResetModel();
    m_lines.clear();
    pad();
    endResetModel();
    // The reset redraws the grid only; whoever runs the totals waits for this signal.
    emit linesChanged();
}

void ItemLineModel::setStored(const QList<RowValues>& lines)
{
    beginResetModel();
    m_lines.clear();
    for (const RowValues& r : lines) m_lines.append(fromStored(r, m_config.quantityField));
    pad();
    endResetModel();
    emit linesChanged();
}

// The amounts are taken as they were stored, not worked out from quantity and rate, so an opened
// document shows the figures it was saved with.
ItemLine ItemLineModel::fromStored(const RowValues& r, const QString& quantityField)
{
    ItemLine l;
    l.flowId = r.integer(QStringLiteral("FlowId"));
    l.itemCode = r.text(QStringLiteral("ItemCode"));
    l.itemKey = r.integer(ItemKeyColumn);
    l.itemName = r.text(QStringLiteral("ItemName"));
    l.quantity = optionalAmount(r, quantityField);
    l.unit = r.text(QStringLiteral("Unit"));
    l.rate = optionalAmount(r, QStringLiteral("Rate"));
    l.gross = optionalAmount(r, QStringLiteral("GrossAmt"));
    l.discountRate = optionalAmount(r, QStringLiteral("DiscRate"));
    l.discount = optionalAmount(r, QStringLiteral("DiscAmt"));
    l.net = optionalAmount(r, QStringLiteral("ItemValue"));
    l.packing = r.text(QStringLiteral("Packing"));
    l.serials = r.text(QStringLiteral("ProductSerials"));
    // Copies of what the document held when read. Later edits change itemCode and quantity but not
    // these, and a line without a quantity counts as 0 here.
    l.storedItem = l.itemCode;
    l.storedQuantity = l.quantity.value_or(Amount());
    l.storedLocation = r.integer(QStringLiteral("LocationID"));
    return l;
}

// Answers in one of three ways: allowed, refused with messages, or refused in silence. flags()
// relies on the difference, leaving a cell with a message editable so that the attempt can be made
// and the message shown.
ItemLineModel::EditDecision ItemLineModel::beforeEdit(int row, int column) const
{
    EditDecision d;
    if (row < 0 || row >= m_lines.size()) return {false, {}};
    const ItemLine& l = m_lines[row];
    switch (column) {
    case ColItemCode: break;
    case ColItemName:
    case ColQuantity:
    case ColRate:
    case ColDiscRate:
    case ColPacking:
        if (l.isBlank()) {
            const char* what = column == ColItemName ? "description"
                               : column == ColQuantity ? "quantity"
                               : column == ColRate     ? "rate"
                               : column == ColDiscRate ? "discount rate"
                                                       : "packing details";
            d.allowed = false;
            d.messages.append(Refusal{SelectItemTitle, selectItemText(what), {}});
        }
        break;
    case ColDiscount:
        if (l.isBlank()) {
            d.allowed = false;
            d.messages.append(Refusal{SelectItemTitle, selectItemText("discount amount"), {}});
        }
        // What counts is that a rate is present, not its size: a rate of 0 blocks the discount
        // amount too, and only a cleared one lets it in.
        if (l.discountRate) {
            d.allowed = false;
            d.messages.append(Refusal{QStringLiteral("Discount Error"),
                                      QStringLiteral("You cannot enter discount amount, if you have already given discount "
                                                     "rate in percent. If you want to give discount amount manually then "
                                                     "clear discount rate."),
                                      {}});
        }
        break;
    default: d.allowed = false; break; // unit and the computed amounts
    }
    return d;
}

bool ItemLineModel::accepts(int row, int column, const QString& text, const ListCache& items) const
{
    return row >= 0 && row < m_lines.size() && refusal(row, column, text, items).isEmpty();
}

// Each rule works on the typed text and the line as it stands, and changes nothing. apply() leans
// on an empty answer: it then reads the number or finds the item again without testing the result.
QString ItemLineModel::refusal(int row, int column, const QString& text, const ListCache& items) const
{
    const QString caption = m_config.captions.value(column).trimmed();
    if (row < 0 || row >= m_lines.size()) return CellRefusal::notTyped(caption);
    // A number not above max; empty text is no number.
    const auto within = [&](qint64 max) -> QString {
        // Checks the upper side only, and max itself is taken. The quantity and rate cases look at
        // the sign themselves.
        const auto n = number(text);
        if (!n) return CellRefusal::notANumber(caption, text);
        if (*n > Amount::fromUnits(max)) return CellRefusal::aboveLimit(caption, text, CellRefusal::limitText(Amount::fromUnits(max)));
        return {};
    };
    switch (column) {
    // The typed code is a LIKE pattern: the equal code, or with a wildcard
    // the first item in code order that fits it.
    case ColItemCode:
        if (!text.trimmed().isEmpty() && items.findLike(text.trimmed()) != nullptr) return {};
        return CellRefusal::notFound(caption, QStringLiteral("item has the code"), text);
    case ColItemName:
    case ColPacking: return text.size() <= 250 ? QString() : CellRefusal::tooLong(caption, 250);
    case ColQuantity:
        if (const QString r = within(MaxValue); !r.isEmpty()) return r;
        // The text is known to be a number here, since within() has returned nothing against it;
        // the same holds for the rate below.
        if (m_config.quantityNotBelowZero && number(text)->isNegative()) return CellRefusal::belowLimit(caption, text, QStringLiteral("0"));
        return {};
    // A rate is never negative: a line's value then has its quantity's
    // sign, so that stock and money move the same way.
    case ColRate:
        if (const QString r = within(MaxValue); !r.isEmpty()) return r;
        if (number(text)->isNegative()) return CellRefusal::belowLimit(caption, text, QStringLiteral("0"));
        return {};
    // Empty text is taken here, unlike for quantity and rate: it clears the rate, which opens the
    // discount amount for typing.
    case ColDiscRate: return text.trimmed().isEmpty() ? QString() : within(100);
    // The discount goes no further than the gross amount, on the side of
    // the line's sign: a line of a negative quantity is not made positive
    // by its discount. It counts to the cent (as the line takes it).
    case ColDiscount: {
        const auto typed = number(text);
        if (!typed) return CellRefusal::notANumber(caption, text);
        // Rounded before it is compared, so that the figure tested is the one apply() stores:
        // against a gross of 10.00, 10.004 counts as 10.00 and is taken, 10.006 counts as 10.01
        // and is refused. No value means that rounding went beyond what an Amount holds.
        const std::optional<Amount> cents = Amount::checked([&] { return typed->roundedToCents(); });
        // A line without a gross counts as 0, so any discount above zero is refused on it.
        const Amount gross = m_lines[row].gross.value_or(Amount());
        const QString limit = gross.format(u"#,##0.00; (#,##0.00)").trimmed();
        if (!cents) {
            return typed->isNegative() ? CellRefusal::belowLimit(caption, text, limit)
                                       : CellRefusal::aboveLimit(caption, text, limit);
        }
        const Amount n = *cents;
        // With a gross of -50.00, a discount of -50.00 is taken and -50.01 is refused.
        if (gross.isNegative()) return n < gross ? CellRefusal::belowLimit(caption, text, limit) : QString();
        if (n > gross) return CellRefusal::aboveLimit(caption, text, limit);
        return {};
    }
    default: return CellRefusal::notTyped(caption);
    }
}

// A quantity equal to what is available raises no warning, nor does text that is no number. The
// service code is matched without regard to case.
bool ItemLineModel::exceedsStock(int row, const QString& text, Amount available) const
{
    if (row < 0 || row >= m_lines.size()) return false;
    if (m_lines[row].itemCode.compare(ServiceCode, Qt::CaseInsensitive) == 0) return false;
    const auto n = number(text);
    return n && *n > available;
}

bool ItemLineModel::apply(int row, int column, const QString& text, const ListCache& items, bool pricesIncludeVat)
{
    // Everything that can refuse the value comes before the first write, so a refused value leaves
    // the line and its hold untouched.
    if (!accepts(row, column, text, items)) return false;
    ItemLine& l = m_lines[row];
    // A line a return holds is edited from its own figures: the hold lets
    // go, and the totals hold the line again as it then stands. A discount
    // typed over the one the hold showed is the line's own.
    if (l.own && column != ColDiscount) {
        // Only the two discount figures need to go back: net and gross are worked out again by
        // computeLine below.
        l.discountRate = l.own->discountRate;
        l.discount = l.own->discount;
    }
    switch (column) {
    // Returns at once because fillFromItem has already recomputed the line and sent the signals.
    case ColItemCode: fillFromItem(row, *items.findLike(text.trimmed()), pricesIncludeVat); return true;
    case ColItemName: l.itemName = text; break;
    case ColPacking: l.packing = text; break;
    case ColQuantity: l.quantity = number(text); break;
    case ColRate: l.rate = number(text); break;
    case ColDiscRate: l.discountRate = number(text); break;
    case ColDiscount: l.discount = number(text)->roundedToCents(); break;
    default: return false;
    }
    // Runs for a description or packing text as well, so any value taken ends a hold and signals
    // the totals.
    computeLine(row, pricesIncludeVat);
    return true;
}

// Replaces what belongs to the item and leaves the rest: flowId, packing, serials and the stored
// item, quantity and location stay, as does a discount rate already on the line, which computeLine
// then takes into account. The row has to exist; it is not checked here.
void ItemLineModel::fillFromItem(int row, const QSqlRecord& item, bool pricesIncludeVat)
{
    ItemLine& l = m_lines[row];
    l.itemCode = item.value(QStringLiteral("ItemCode")).toString();
    l.itemKey = item.value(ItemKeyColumn).toLongLong();
    l.itemName = item.value(QStringLiteral("ItemName")).toString();
    l.quantity = m_config.chosenQuantity;
    l.unit = item.value(QStringLiteral("Unit")).toString();
    l.rate = Amount::fromVariant(item.value(m_config.priceColumn));
    l.discount = Amount();
    computeLine(row, pricesIncludeVat);
}

// The one place where a line's amounts are calculated. VAT is taken into account only when both
// the caller and the grid's configuration say so; a costed grid ignores the setting.
void ItemLineModel::computeLine(int row, bool pricesIncludeVat)
{
    ItemLine& l = m_lines[row];
    const LineAmounts a = LineAmounts::compute(l.quantity, l.rate, l.discountRate, l.discount,
                                               pricesIncludeVat && m_config.vatInclusive);
    l.tooLarge = a.tooLarge;
    // A line that is too large loses its three amounts but keeps quantity, rate and discount rate,
    // so a smaller quantity brings the amounts back. A discount typed as an amount is gone by
    // then.
    l.gross = a.tooLarge ? std::nullopt : std::optional(a.gross);
    l.discount = a.tooLarge ? std::nullopt : std::optional(a.discount);
    l.net = a.tooLarge ? std::nullopt : std::optional(a.net);
    l.own.reset();
    changed(row);
}

void ItemLineModel::recomputeLines(bool pricesIncludeVat)
{
    // Each filled line sends its own linesChanged, so a listener hears as many signals as there
    // are filled lines.
    for (int row = 0; row < m_lines.size(); ++row)
        if (!m_lines[row].isBlank()) computeLine(row, pricesIncludeVat);
}

void ItemLineModel::setSerials(int row, const QString& serials)
{
    if (row < 0 || row >= m_lines.size()) return;
    // No signal is sent: no column shows the serials and no sum depends on them.
    m_lines[row].serials = serials;
}

// The totals are not signalled, as a blank line adds nothing to them.
void ItemLineModel::appendBlank()
{
    const int row = int(m_lines.size());
    beginInsertRows(QModelIndex(), row, row);
    m_lines.append(ItemLine());
    endInsertRows();
}

void ItemLineModel::placeLine(int row, const ItemLine& values)
{
    ItemLine& l = m_lines[row];
    l.itemCode = values.itemCode;
    l.itemKey = values.itemKey;
    l.itemName = values.itemName;
    l.quantity = values.quantity;
    l.unit = values.unit;
    l.rate = values.rate;
    l.gross = values.gross;
    l.discountRate = values.discountRate;
    l.discount = values.discount;
    l.net = values.net;
    // A kept copy would belong to the figures just replaced, and the next holdNets would bring
    // them back. tooLarge is copied along with the amounts it describes.
    l.own.reset();
    l.tooLarge = values.tooLarge;
    changed(row);
}

// The amount goes into gross and net without being compared with quantity × rate, and lasts until
// something recomputes the line. The row has to exist.
void ItemLineModel::priceLine(int row, Amount rate, Amount amount)
{
    ItemLine& l = m_lines[row];
    l.rate = rate;
    l.gross = amount;
    l.discountRate = Amount();
    l.discount = Amount();
    l.net = amount;
    l.own.reset();
    l.tooLarge = false;
    changed(row);
}

bool ItemLineModel::holdNets(const std::function<QList<std::optional<Held>>()>& held, bool pricesIncludeVat)
{
    const bool vatOut = pricesIncludeVat && m_config.vatInclusive;
    struct Shown {
        std::optional<Amount> discountRate, discount, net, gross;
        bool operator==(const Shown&) const = default;
    };
    QList<Shown> shown;
    for (ItemLine& l : m_lines) {
        // What the grid shows now is noted before any hold is let go, so that a line held again to
        // the same figures is not redrawn at the end.
        shown << Shown{l.discountRate, l.discount, l.net, l.gross};
        if (l.own) {
            l.discountRate = l.own->discountRate;
            l.discount = l.own->discount;
            l.net = l.own->net;
            l.gross = l.own->gross;
        }
        l.own.reset();
    }
    // Called only once every line has its own figures back, because it reads them; called earlier,
    // it would work from figures a former hold had set. It must not add, remove or reorder lines,
    // as shown is matched by row.
    const QList<std::optional<Held>> figures = held();
    bool any = false;
    int filled = 0;
    for (int row = 0; row < m_lines.size(); ++row) {
        ItemLine& l = m_lines[row];
        if (l.isBlank()) continue;
        // Counts filled lines, not rows: with an item in row 0, a blank row 1 and an item in row
        // 2, row 2 takes the second figure. Past the end of the list value() gives none, and the
        // line keeps its own figures.
        const std::optional<Held> figure = figures.value(filled++);
        if (figure && !l.tooLarge && l.gross) {
            // A charge given stands where it can: without VAT in the prices
            // the charge is the net itself, with it no less than the net.
            std::optional<Amount> charge = figure->charge;
            if (charge && (vatOut ? *charge < figure->net : *charge != figure->net)) charge.reset();
            const Amount gross = figure->gross.value_or(*l.gross);
            // For example, a gross of 100.00 with a net and a charge of 90.00, without VAT in the
            // prices, gives a discount of 10.00. If the subtraction goes beyond what an Amount
            // holds there is no discount, and the line is left unheld.
            const std::optional<Amount> discount = Amount::checked(
                [&] { return gross - (charge ? *charge : LineAmounts::chargeNetting(figure->net, vatOut)); });
            // A line that already has the figures asked for is not held, so it keeps its discount
            // rate instead of showing a bare amount.
            if (discount && (figure->net != l.net || gross != *l.gross || (charge && discount != l.discount))) {
                // Has to be saved before the lines below overwrite these figures; apply() and the
                // next holdNets restore from it.
                l.own = ItemLine::Own{l.discountRate, l.discount, l.net, l.gross};
                l.discountRate.reset();
                l.discount = discount;
                l.net = figure->net;
                l.gross = gross;
            }
        }
        if (Shown{l.discountRate, l.discount, l.net, l.gross} != shown[row]) {
            any = true;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    }
    return any;
}

void ItemLineModel::removeLines(QList<int> rows)
{
    // Highest row first, so that a removal does not shift the rows still to go: for rows 2 and 5,
    // row 5 goes while row 2 is still in place. A row named twice is reduced to one, else the line
    // that moved up into it would be removed as well.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    beginResetModel();
    for (const int r : std::as_const(rows)) {
        if (r >= 0 && r < m_lines.size() && !m_lines[r].isBlank()) m_lines.removeAt(r);
    }
    pad();
    endResetModel();
    emit linesChanged();
}

int ItemLineModel::filledLines() const
{
    return int(std::count_if(m_lines.cbegin(), m_lines.cend(), [](const ItemLine& l) { return !l.isBlank(); }));
}

// For changes within one row; steps that replace or shift rows reset the model and send
// linesChanged themselves.
void ItemLineModel::changed(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit linesChanged();
}

ItemLineModel::Sums ItemLineModel::sums() const
{
    Sums s;
    // One sum stops counting (and reads 0) once it is beyond the program;
    // the others go on.
    const auto add = [](Amount& sum, bool& tooLarge, const std::optional<Amount>& a) {
        // The flag is final for this run: later lines cannot restart a sum that was given up.
        if (tooLarge || !a) return;
        if (const std::optional<Amount> next = Amount::checked([&] { return sum + *a; })) {
            sum = *next;
        } else {
            sum = Amount();
            tooLarge = true;
        }
    };
    for (const ItemLine& l : m_lines) {
        // Added before the test below, so that the quantity of a line too large still counts.
        add(s.quantity, s.quantityTooLarge, l.quantity);
        if (l.tooLarge) {
            // One such line makes all three totals unknown, whatever the other lines hold; add()
            // skips them from here on.
            s.gross = s.discount = s.net = Amount();
            s.grossTooLarge = s.discountTooLarge = s.netTooLarge = true;
            continue;
        }
        add(s.gross, s.grossTooLarge, l.gross);
        add(s.discount, s.discountTooLarge, l.discount);
        add(s.net, s.netTooLarge, l.net);
    }
    s.tooLarge = s.quantityTooLarge || s.grossTooLarge || s.discountTooLarge || s.netTooLarge;
    return s;
}

// A valid parent is a cell, and cells of a table have no children, so both counts are 0 for it.
int ItemLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int ItemLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ItemLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size()) return {};
    const ItemLine& l = m_lines[index.row()];
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) {
        switch (c) {
        case ColItemName:
        case ColFlowId: return int(Qt::AlignLeft | Qt::AlignVCenter);
        case ColRate:
        case ColGross:
        case ColDiscount:
        case ColNet: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignCenter);
        }
    }
    if (role == CellRefusal::NotTypedRole) {
        const QString caption = m_config.captions.value(c).trimmed();
        switch (c) {
        case ColUnit: return CellRefusal::notTyped(caption, QStringLiteral("the item code"));
        case ColGross: return CellRefusal::notTyped(caption, QStringLiteral("quantity × rate"));
        case ColNet: return CellRefusal::notTyped(caption, QStringLiteral("the line's gross amount and discount"));
        default: return CellRefusal::notTyped(caption);
        }
    }
    // The item code fills the description: from the code of a line that
    // holds an item, Tab and Enter go on to the quantity, the next thing the
    // line needs typed (Shift+Tab reaches the description). The till keeps
    // its own walk (a blank line's description is where Enter prints).
    if (role == CellRefusal::NextColumnRole)
        return c == ColItemCode && !m_config.till && !l.isBlank() ? QVariant(int(ColQuantity)) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const bool edit = role == Qt::EditRole;
    switch (c) {
    case ColItemCode: return l.itemCode;
    case ColFlowId: return l.flowId > 0 ? QString::number(l.flowId) : QString();
    case ColItemName: return l.itemName;
    case ColQuantity: return edit ? plain(l.quantity) : shown(l.quantity);
    case ColUnit: return l.unit;
    case ColRate: return edit ? plain(l.rate) : shown(l.rate);
    case ColGross:
    case ColNet:
        // The notice is for display only; an editor must not start from it as if it were a value.
        if (l.tooLarge) return edit ? QString() : AmountLimits::TooLargeText;
        return edit ? plain(c == ColGross ? l.gross : l.net) : shown(c == ColGross ? l.gross : l.net);
    case ColDiscRate: return plain(l.discountRate);
    case ColDiscount: return edit ? plain(l.discount) : shown(l.discount);
    case ColPacking: return l.packing;
    default: return {};
    }
}

QVariant ItemLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return m_config.captions.value(section);
    // An empty text rather than the row numbers the base class would give.
    return QString();
}

Qt::ItemFlags ItemLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The unit, the computed amounts and the key take no typing (their edit
    // is refused without a word); a cell refused with a message takes it once
    // the line has what the message asks for.
    const EditDecision d = beforeEdit(index.row(), index.column());
    if (d.allowed || !d.messages.isEmpty()) f |= Qt::ItemIsEditable;
    return f;
}
