#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "pageengine/ReportLayout.h"
#include "reports/FilterClauses.h"
#include "reports/SalePurch.h"

class QSqlDatabase;

// The frame of a trade report with one row per item or per party, one class
// for both sides (ItemReport, PartyReport): the side's filter boxes, the
// grid's rows read by the report's query into its model (a RowsTableModel
// with setRows and rows), the print of the query's print data through the
// report's layout, and no double-click (a row is no document). The report
// adds its description and its spreadsheet copy.
template <typename Model>
class TradeRowsReport : public ReportWindowFrame {
public:
    using Row = typename Model::Row;

    // What a report reads and how it prints: its query's rows and print
    // data, and its print layout filled as it prints.
    struct Parts {
        QList<Row> (*read)(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);
        ReportData (*printData)(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);
        ReportLayout (*prepared)(const LoginContext& ctx, const SalePurch::Wording& wording);
    };

    FilterValues filterValues() const;
    const Model* model() const { return m_model; }

protected:
    TradeRowsReport(LoginContext& ctx, const Description& description, Model* model, const ReportSide& side, const Parts& parts,
                    QWidget* parent);

    bool ShowReport() override;
    void PrintReport() override;
    std::pair<qint64, int> rowDocument(int) const override { return {0, 0}; }

    ReportSide m_side;
    Model* m_model;

private:
    Parts m_parts;
};
