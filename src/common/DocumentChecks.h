#pragma once

#include "common/DocumentKind.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A check before saving that failed: its message and title, and whether the
// focus goes to the serial number box.
struct Refusal {
    QString text;
    QString title = QStringLiteral("Cannot Save");
    bool focusDocNo = false;

    bool operator==(const Refusal&) const = default;
};

// The checks every document window runs first when it saves.
namespace DocumentChecks {

// A serial number as the checks accept it: a plain whole number of digits
// (blanks around it allowed), nothing else.
bool isSerialNumber(const QString& text);

struct Header {
    bool stored = false;   // a stored document is open (else a new one)
    qint64 tranNo = 0;     // the stored document's TranNo
    QString docNo;         // the serial number box
    QDate date;            // the document date
};

// In order: the number another document of the kind holds in the year, a
// date before or after the year (kinds that span years skip both), a number
// that is not numeric. A stored document keeps its own number. Throws DbError.
std::optional<Refusal> common(const QSqlDatabase& db, const DocumentKind& kind, int fyid, const QDate& fyStart,
                              const QDate& fyEnd, const Header& header);

} // namespace DocumentChecks
