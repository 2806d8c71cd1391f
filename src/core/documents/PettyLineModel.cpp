#include "core/documents/PettyLineModel.h"

#include "core/documents/CellRefusal.h"
#include "core/rows/ListCache.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

const QString SelectAccount = QStringLiteral("Select Account");

} // namespace

PettyLineModel::PettyLineModel(PettyLineConfig config, const ListCache& accounts, QObject* parent)
    : EditableLineModel(parent)
    , m_config(std::move(config))
    , m_accounts(accounts)
{
    padLines();
}

QString PettyLineModel::otherColumn() const
{
    return m_config.amountColumn.compare(QStringLiteral("Credit"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Debit")
                                                                                               : QStringLiteral("Credit");
}

void PettyLineModel::padLines()
{
    while (m_lines.size() < m_config.lineSlots) m_lines.append(PettyLine{});
}

void PettyLineModel::clear()
{
    beginResetModel();
    m_lines.clear();
    padLines();
    endResetModel();
}

void PettyLineModel::setStored(const QList<RowValues>& ledger)
{
    beginResetModel();
    m_lines.clear();
    const QString other = otherColumn();
    for (const RowValues& r : ledger) {
        if (!m_config.bothSides && !r.isNull(other)) continue;
        PettyLine l;
        l.accCode = r.text(QStringLiteral("AccCode"));
        l.accName = r.text(QStringLiteral("AccName"));
        l.accKey = r.integer(MasterReferences::ownKeyColumn(MasterReferences::Master::Account));
        l.desc = r.text(QStringLiteral("Desc"));
        l.serial = r.integer(QStringLiteral("Serial"));
        if (!r.isNull(m_config.amountColumn)) l.amount = r.amount(m_config.amountColumn);
        if (m_config.bothSides && !r.isNull(other)) l.otherAmount = r.amount(other);
        m_lines.append(l);
    }
    padLines();
    endResetModel();
}

QString PettyLineModel::barredRefusal(const QString& code) const
{
    bool ok = false;
    const qint64 n = code.trimmed().toLongLong(&ok);
    if (!ok || !m_config.barredAccounts.contains(n)) return {};
    return headerData(ColAccCode, Qt::Horizontal).toString().trimmed() + QStringLiteral(": ") + m_config.barredAccounts.value(n);
}

bool PettyLineModel::setAccount(int row, const QString& code, const QString& name, qint64 key)
{
    if (row < 0 || row >= m_lines.size() || !barredRefusal(code).isEmpty()) return false;
    m_lines[row].accCode = code;
    m_lines[row].accName = name;
    m_lines[row].accKey = key;
    emit dataChanged(index(row, ColAccCode), index(row, ColAccName));
    return true;
}

QList<MasterReferences::Chosen> PettyLineModel::chosenAccounts() const
{
    QList<MasterReferences::Chosen> out;
    for (int i = 0; i < m_lines.size(); ++i) {
        const PettyLine& l = m_lines[i];
        if (l.isBlank()) continue;
        out.append({MasterReferences::Master::Account, l.accCode, l.accKey, l.accName, QStringLiteral("account"), i + 1});
    }
    return out;
}

void PettyLineModel::setSideAmount(int row, bool debit, const Amount& amount)
{
    if (row < 0 || row >= m_lines.size() || !m_config.bothSides) return;
    const bool first = debit == (m_config.amountColumn.compare(QStringLiteral("Debit"), Qt::CaseInsensitive) == 0);
    m_lines[row].amount = first ? std::optional<Amount>(amount) : std::nullopt;
    m_lines[row].otherAmount = first ? std::nullopt : std::optional<Amount>(amount);
    emit dataChanged(index(row, ColAmount), index(row, ColOtherAmount));
}

Amount PettyLineModel::total() const
{
    Amount sum;
    for (const PettyLine& l : m_lines) sum += l.amount.value_or(Amount());
    return sum;
}

Amount PettyLineModel::otherTotal() const
{
    Amount sum;
    for (const PettyLine& l : m_lines) sum += l.otherAmount.value_or(Amount());
    return sum;
}

std::optional<Amount> PettyLineModel::amountOf(const QString& text)
{
    if (text.size() > MaxAmountText) return std::nullopt;
    const std::optional<Amount> a = plainNumber(text);
    if (!a) return std::nullopt;
    return a->roundedToCents();
}

bool PettyLineModel::holdsAmount(const std::optional<Amount>& amount) { return amount && *amount != Amount(); }

QString PettyLineModel::amountRefusal(const QString& caption, const QString& text) const
{
    if (m_config.emptyAmountClears && text.trimmed().isEmpty()) return {};
    if (amountOf(text)) return {};
    if (text.size() > MaxAmountText && plainNumber(text)) return CellRefusal::tooLong(caption, MaxAmountText);
    return CellRefusal::notANumber(caption, text);
}

const QSqlRecord* PettyLineModel::account(const QString& text) const
{
    // A code is digits (leading zeros allowed): 010001001 names 10001001.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 18 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return nullptr;
    return m_accounts.find(t.toLongLong());
}

PettyLineModel::EditDecision PettyLineModel::beforeEdit(int row, int column) const
{
    if (row < 0 || row >= m_lines.size()) return {false, std::nullopt};
    const bool noAccount = m_lines[row].isBlank();
    switch (column) {
    case ColAccCode: return {};
    case ColDesc:
        if (noAccount) return {false, Refusal{SelectAccount, QStringLiteral("Select account before entering description.")}};
        return {};
    case ColAmount:
    case ColOtherAmount: {
        if (column == ColOtherAmount && !m_config.bothSides) return {false, std::nullopt};
        if (noAccount) return {false, Refusal{SelectAccount, QStringLiteral("Select account before entering amount.")}};
        // A line is a debit or a credit: the second amount is refused
        // without a word. A 0 on the other side holds no amount and does not
        // stand in the way.
        if (m_config.bothSides && holdsAmount(column == ColAmount ? m_lines[row].otherAmount : m_lines[row].amount))
            return {false, std::nullopt};
        return {};
    }
    default: return {false, std::nullopt};
    }
}

QString PettyLineModel::refusal(int row, int column, const QString& text) const
{
    const QString caption = headerData(column, Qt::Horizontal).toString().trimmed();
    if (row < 0 || row >= m_lines.size()) return CellRefusal::notTyped(caption);
    switch (column) {
    case ColAccCode: {
        const QSqlRecord* found = account(text);
        if (!found) return CellRefusal::notFound(caption, QStringLiteral("account has the code"), text);
        return barredRefusal(found->value(QStringLiteral("AccCode")).toString());
    }
    case ColDesc: return text.size() <= MaxDescription ? QString() : CellRefusal::tooLong(caption, MaxDescription);
    case ColAmount: return amountRefusal(caption, text);
    case ColOtherAmount: return m_config.bothSides ? amountRefusal(caption, text) : CellRefusal::notTyped(caption);
    default: return CellRefusal::notTyped(caption);
    }
}

bool PettyLineModel::apply(int row, int column, const QString& text)
{
    if (!accepts(row, column, text)) return false;
    PettyLine& l = m_lines[row];
    switch (column) {
    case ColAccCode: {
        const QSqlRecord* r = account(text);
        l.accCode = r->value(QStringLiteral("AccCode")).toString();
        l.accName = r->value(QStringLiteral("AccName")).toString();
        l.accKey = r->value(QStringLiteral("AccKey")).toLongLong();
        emit dataChanged(index(row, ColAccCode), index(row, ColAccName));
        return true;
    }
    case ColDesc: l.desc = text; break;
    // An emptied cell (where taken) has no amount: amountOf gives none.
    case ColAmount:
    case ColOtherAmount: {
        std::optional<Amount>& side = column == ColAmount ? l.amount : l.otherAmount;
        std::optional<Amount>& other = column == ColAmount ? l.otherAmount : l.amount;
        side = amountOf(text);
        // An amount taken on one side clears a 0 left on the other, so the
        // line stays a debit or a credit.
        if (m_config.bothSides && side && !holdsAmount(other)) other.reset();
        emit dataChanged(index(row, ColAmount), index(row, columnCount() - 1));
        return true;
    }
    default: return false;
    }
    emit dataChanged(index(row, column), index(row, column));
    return true;
}

int PettyLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int PettyLineModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return m_config.bothSides ? ColOtherAmount + 1 : ColAmount + 1;
}

QVariant PettyLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size()) return {};
    const PettyLine& l = m_lines[index.row()];
    if (role == Qt::TextAlignmentRole && (index.column() == ColAmount || index.column() == ColOtherAmount))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == CellRefusal::NotTypedRole) return notTypedReason(index.row(), index.column());
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
    case ColAccCode: return l.accCode;
    case ColAccName: return l.accName;
    case ColDesc: return l.desc;
    case ColAmount:
    case ColOtherAmount: {
        const std::optional<Amount>& a = index.column() == ColAmount ? l.amount : l.otherAmount;
        if (!a) return QString();
        return role == Qt::EditRole ? a->format(u"0.00") : a->format(u"0.00;(0.00)");
    }
    default: return {};
    }
}

QString PettyLineModel::notTypedReason(int row, int column) const
{
    const QString caption = headerData(column, Qt::Horizontal).toString().trimmed();
    if (column == ColAccName) return CellRefusal::notTyped(caption, QStringLiteral("the account code"));
    if ((column == ColAmount || column == ColOtherAmount) && m_config.bothSides && !m_lines[row].isBlank()) {
        // The other side holds the line's amount.
        const QString other = headerData(column == ColAmount ? ColOtherAmount : ColAmount, Qt::Horizontal).toString().trimmed();
        return QStringLiteral("%1: this line holds its amount as a %2; a line is a debit or a credit. Empty the %3 "
                              "cell to give the amount here.")
            .arg(caption, other.toLower(), other);
    }
    return CellRefusal::notTyped(caption);
}

QVariant PettyLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    static const QString captions[] = {QStringLiteral(" Account Code"), QStringLiteral(" Account Name"),
                                       QStringLiteral("Description"), QStringLiteral("            Amount")};
    if (section >= 0 && section < m_config.captions.size()) return m_config.captions[section];
    if (m_config.bothSides && section >= ColAmount && section <= ColOtherAmount) {
        const bool debit = (section == ColAmount) == (m_config.amountColumn.compare(QStringLiteral("Debit"), Qt::CaseInsensitive) == 0);
        return debit ? QStringLiteral("             Debit") : QStringLiteral("             Credit");
    }
    return section >= 0 && section <= ColAmount ? captions[section] : QString();
}
