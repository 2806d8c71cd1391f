#pragma once

#include "core/documents/StoredNoteHeading.h"
#include "data/Amount.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class LoginContext;

// The printed note of a production run (ProdAssembly, "Production and
// Assembly Note"): the company name, the run's number, date and location,
// the product line in the PRODUCTION OUTPUT columns and the components in
// the INPUTS columns, then the cost build-up (material, labour, overhead,
// outsourcing with the party's name, goods manufactured), the remarks and
// the signatures.
namespace ProductionNote {

inline const QString LayoutName = QStringLiteral("ProdAssembly");

// A saved run as its note prints it: the stored header (the location's
// name, the charges, the outsourcing party's name) and one row per stored
// line: the product first, then the components by quantity consumed and
// Serial. A component fills Qty, unit, Rate, grossamt and valueout; the
// product Qtyout, unitout, Rateout, grossamtout and valuein; the other side
// stays empty (its value 0).
struct Snapshot : StoredNoteHeading {
    QString location;
    Amount labour;
    Amount overhead;
    Amount outsourcing;
    QString party;
    ReportData lines;

    // Throws DbError, also when there is no such run.
    static Snapshot read(const QSqlDatabase& db, qint64 tranNo);
};

ReportLayout layout();
// The run-time texts; the user's name and the lines come through the
// hand-over.
void initialize(ReportLayout& layout, const LoginContext& ctx, const Snapshot& run);
ReportLayout prepared(const LoginContext& ctx, const Snapshot& run);

// Shows the note modally over the run's lines.
void print(LoginContext& ctx, const Snapshot& run);

} // namespace ProductionNote
