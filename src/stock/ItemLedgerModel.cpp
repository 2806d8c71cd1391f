#include "stock/ItemLedgerModel.h"

#include "data/Dates.h"

namespace {

const char16_t* const Format = u"0.00;(0.00)";

} // namespace

void ItemLedgerModel::read(const QSqlDatabase& db, int fyid, const QString& itemCode, std::optional<std::pair<QDate, QDate>> period,
                           std::optional<qint64> location)
{
    refillContent([&](ItemLedger& ledger) { ItemLedgerQuery::read(ledger, db, fyid, itemCode, period, location); });
}

QVariant ItemLedgerModel::data(const QModelIndex& index, int role) const
{
    const ItemLedgerRow* r = index.isValid() ? row(index.row()) : nullptr;
    if (!r) return {};
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) {
        switch (c) {
        case ColParty:
        case ColLocation: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case ColDate:
        case ColRef:
        case ColUnit: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        default: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const bool edit = role == Qt::EditRole;
    const auto amount = [edit](const Amount& a) { return edit ? QVariant::fromValue(a) : QVariant(a.format(Format)); };
    const auto optional = [&](const std::optional<Amount>& a) { return a ? amount(*a) : QVariant(); };
    switch (c) {
    case ColDate: return Dates::format(r->tranDate, QStringLiteral("dd-MM-yy"));
    case ColRef: return r->tranRefShort;
    case ColParty: return r->text1;
    case ColLocation: return r->locationName;
    case ColIn: return optional(r->stockIn);
    case ColOut: return optional(r->stockOut);
    case ColUnit: return r->unit;
    case ColRate: return amount(r->rate);
    case ColGross: return amount(r->grossAmt);
    case ColDiscount: return amount(r->discAmt);
    case ColNet: return amount(r->itemValue);
    case ColBalance: return amount(r->balance);
    default: return {};
    }
}

QVariant ItemLedgerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    static const char* captions[] = {"      Date",    "  Tran. No.",    "Party Name",   "Location",   "   Quantity In",  " Quantity Out",
                                     "   Unit",       "       Rate",    "Gross Amount", "  Discount", "  Net Amount",    "  Balance Qty"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QString();
}
