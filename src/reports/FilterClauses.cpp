#include "reports/FilterClauses.h"

#include "data/Columns.h"
#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

namespace {

FilterClauses::Columns summaryColumns(const ReportSide& side)
{
    FilterClauses::Columns c;
    c.typeAsCodeRange = !side.isSale();
    return c;
}

} // namespace

QList<int> ReportSide::invoiceTypes() const { return NamedDocuments::invoiceSide(!isSale()); }

FilterClauses::FilterClauses(const ReportSide& side, const FilterValues& v)
    : FilterClauses(side, v, summaryColumns(side))
{
}

FilterClauses::FilterClauses(const ReportSide& side, const FilterValues& v, const Columns& c)
{
    if (v.category) add(QStringLiteral(" AND i.CatID = :category"), QStringLiteral(":category"), *v.category);
    if (v.subCategory) add(QStringLiteral(" AND i.SubCatID = :subcategory"), QStringLiteral(":subcategory"), *v.subCategory);
    if (v.partyType) {
        if (!c.typeAsCodeRange) {
            add(QStringLiteral(" AND a.Level2ID = :partytype"), QStringLiteral(":partytype"), *v.partyType);
        } else {
            // A party's code starts with its sub-type's five digits.
            add(QStringLiteral(" AND %1 >= :typefrom").arg(c.party), QStringLiteral(":typefrom"), *v.partyType * 1000);
            add(QStringLiteral(" AND %1 <= :typeto").arg(c.party), QStringLiteral(":typeto"), *v.partyType * 1000 + 999);
        }
    }
    if (v.party) add(QStringLiteral(" AND %1 = :party").arg(c.party), QStringLiteral(":party"), *v.party);
    if (side.isSale()) {
        if (v.region1) add(QStringLiteral(" AND a.Region1ID = :region1"), QStringLiteral(":region1"), *v.region1);
        if (v.region2) add(QStringLiteral(" AND a.Region2ID = :region2"), QStringLiteral(":region2"), *v.region2);
        if (v.sector) add(QStringLiteral(" AND a.SectorID = :sector"), QStringLiteral(":sector"), *v.sector);
        if (v.department)
            add(QStringLiteral(" AND e.Department = :department COLLATE NOCASE"), QStringLiteral(":department"), *v.department);
    }
    if (v.employee) add(QStringLiteral(" AND %1 = :employee").arg(c.employee), QStringLiteral(":employee"), *v.employee);
    if (v.period) {
        add(QStringLiteral(" AND %1 >= :datefrom").arg(c.date), QStringLiteral(":datefrom"), Dates::toVariant(v.period->first));
        add(QStringLiteral(" AND %1 <= :dateto").arg(c.date), QStringLiteral(":dateto"), Dates::toVariant(v.period->second));
    }
}

void FilterClauses::add(const QString& clause, const QString& placeholder, const QVariant& value)
{
    m_text += clause;
    m_values.append({placeholder, value});
}

void FilterClauses::bind(Sql& q) const
{
    for (const auto& [placeholder, value] : m_values) q.bind(placeholder, value);
}

TradeDocuments::TradeDocuments(const ReportSide& side, const FilterValues& filters)
    : m_side(side)
    , m_clauses(side, filters)
{
}

QString TradeDocuments::joins() const
{
    if (!m_side.isSale()) return {};
    return QStringLiteral(" LEFT JOIN Employees e ON e.EmpID = t.%1 INNER JOIN AccLevel3 a ON a.AccCode = t.%2")
        .arg(::Columns::Employee, ::Columns::Trade::Party);
}

QString TradeDocuments::where() const
{
    return QStringLiteral(" WHERE (t.TranType = %1 OR t.TranType = %2) AND t.Cancel = 0 AND t.FYID = :fyid")
               .arg(m_side.documentType)
               .arg(m_side.returnType)
           + m_clauses.text();
}

void TradeDocuments::bind(Sql& q, int fyid) const
{
    q.bind(QStringLiteral(":fyid"), fyid);
    m_clauses.bind(q);
}
