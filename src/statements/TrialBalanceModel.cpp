#include "statements/TrialBalanceModel.h"

namespace {

const char16_t* const GridFormat = u"0.00;(0.00)";

QString amountText(const std::optional<Amount>& a) { return a ? a->format(GridFormat) : QString(); }

} // namespace

TrialBalanceModel::TrialBalanceModel(Form form, QObject* parent)
    : QAbstractTableModel(parent)
    , m_form(form)
{
}

void TrialBalanceModel::setRows(const TrialBalanceQuery::TrialBalance& tb)
{
    beginResetModel();
    m_six = tb.six;
    m_two = tb.two;
    endResetModel();
}

void TrialBalanceModel::setSixRows(const QList<TrialBalanceQuery::SixColumnRow>& rows)
{
    beginResetModel();
    m_six = rows;
    m_two.clear();
    endResetModel();
}

QString TrialBalanceModel::codeAt(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    return QString::number(m_form == Form::Six ? m_six.at(row).AccCode : m_two.at(row).AccCode);
}

int TrialBalanceModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return int(m_form == Form::Six ? m_six.size() : m_two.size());
}

int TrialBalanceModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return m_form == Form::Six ? 8 : 4;
}

QVariant TrialBalanceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) {
        const bool amount = m_form == Form::Six ? (c == 2 || c == 4 || c == 5 || c == 6) : c >= 2;
        const bool centred = c == 0 || (m_form == Form::Six && (c == 3 || c == 7));
        return QVariant::fromValue(Qt::AlignVCenter | (amount ? Qt::AlignRight : centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    if (role == SignedRole && m_form == Form::Six) {
        const TrialBalanceQuery::SixColumnRow& r = m_six.at(index.row());
        switch (c) {
        case 2: return QVariant::fromValue(r.ODiff);
        case 4: return QVariant::fromValue(r.Debits);
        case 5: return QVariant::fromValue(r.Credits);
        case 6: return QVariant::fromValue(r.CDiff);
        }
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    if (m_form == Form::Six) {
        const TrialBalanceQuery::SixColumnRow& r = m_six.at(index.row());
        switch (c) {
        case 0: return QString::number(r.AccCode);
        case 1: return r.AccName;
        case 2: return r.OBalance.format(GridFormat);
        case 3: return r.OStatus;
        case 4: return r.Debits.format(GridFormat);
        case 5: return r.Credits.format(GridFormat);
        case 6: return r.CBalance.format(GridFormat);
        case 7: return r.CStatus;
        }
        return {};
    }
    const TrialBalanceQuery::TwoColumnRow& r = m_two.at(index.row());
    switch (c) {
    case 0: return QString::number(r.AccCode);
    case 1: return r.AccName;
    case 2: return amountText(r.Debits);
    case 3: return amountText(r.Credits);
    }
    return {};
}

QVariant TrialBalanceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList six = {QStringLiteral("  Account Code"), QStringLiteral("Account Name"), QStringLiteral("   Opening Balance"),
                                    QStringLiteral(" Status"), QStringLiteral("           Debit"), QStringLiteral("          Credit"),
                                    QStringLiteral("   Closing Balance"), QStringLiteral(" Status")};
    static const QStringList two = {QStringLiteral("  Account Code"), QStringLiteral("Account Name"),
                                    QStringLiteral("               Debit"), QStringLiteral("              Credit")};
    const QStringList& captions = m_form == Form::Six ? six : two;
    return section >= 0 && section < captions.size() ? QVariant(captions.at(section)) : QVariant();
}

QList<int> TrialBalanceModel::widthsTwips() const
{
    if (m_form == Form::Six) return {1320, 4995, 1695, 705, 1605, 1605, 1695, 705};
    return {1320, 9015, 1995, 1995};
}
