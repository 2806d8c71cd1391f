#include "core/documents/DocumentPosting.h"

Amount DocumentPosting::debits() const
{
    Amount sum;
    for (const LedgerLine& l : ledger) sum += l.debit.value_or(Amount());
    return sum;
}

Amount DocumentPosting::credits() const
{
    Amount sum;
    for (const LedgerLine& l : ledger) sum += l.credit.value_or(Amount());
    return sum;
}

bool DocumentPosting::writesAsThe(const DocumentPosting& other) const
{
    const auto unstamped = [](RowValues header) {
        for (const char* c : {"UserAdded", "TimeAdded", "UserEdited", "TimeEdited"}) header.remove(QString::fromLatin1(c));
        return header;
    };
    return unstamped(header) == unstamped(other.header) && lines == other.lines && ledger == other.ledger
           && settlements == other.settlements;
}

bool DocumentPosting::names(MasterReferences::Master master, const QString& code) const
{
    const bool textKey = MasterReferences::tableOf(master).textKey;
    const QString wanted = code.trimmed();
    if (wanted.isEmpty()) return false;
    const qint64 number = wanted.toLongLong();
    if (!textKey && number == 0) return false;
    const auto same = [&](const QVariant& v) {
        if (textKey) return v.toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
        return v.toString().trimmed().toLongLong() == number;
    };
    const auto anyRow = [&](const QList<RowValues>& rows, const QString& column) {
        for (const RowValues& r : rows) {
            if (r.contains(column) && same(r.value(column))) return true;
        }
        return false;
    };
    for (const MasterReferences::Reference& r : MasterReferences::all()) {
        if (r.master != master) continue;
        if (r.table == QLatin1String("Transactions")) {
            if (header.contains(r.column) && same(header.value(r.column))) return true;
        } else if (r.table == QLatin1String("StockFlow")) {
            if (anyRow(lines, r.column)) return true;
        } else if (r.table == QLatin1String("AgingDr") || r.table == QLatin1String("AgingCr")) {
            if (anyRow(settlements, r.column)) return true;
        } else if (r.table == QLatin1String("SubTransactions") && r.column == QLatin1String("AccCode")) {
            for (const LedgerLine& l : ledger) {
                if (!textKey && l.accCode == number) return true;
            }
        }
    }
    return false;
}
