/*
 * Supplies the data that timed saves are built from, and a file-based start signal for programs
 * run side by side. addItems stores the items and remembers their keys; appendLines then builds
 * its lines from those keys without querying the database, so addItems has to come first.
 */
#include "support/SaveBench.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QThread>

#include <stdexcept>

namespace savebench {

void waitForStart()
{
    const QString start = qEnvironmentVariable("BRISCO_BENCH_START");
    if (start.isEmpty()) return;
    // The process id gives each waiting program its own ready file beside the shared start path.
    QFile ready(start + QStringLiteral(".ready.%1").arg(QCoreApplication::applicationPid()));
    if (ready.open(QIODevice::WriteOnly)) ready.close();
    while (!QFile::exists(start)) QThread::msleep(20);
}

namespace {

QHash<QString, qint64> keys;

} // namespace

QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i % Items, 4, 10, QChar(u'0')); }

void addItems(const QSqlDatabase& db)
{
    // Keys belong to one company's database, so those of an earlier company must go.
    keys.clear();
    for (int i = 0; i < Items; ++i) {
        const QString code = itemCode(i);
        build::item(db, code, QStringLiteral("Item %1").arg(i));
        keys.insert(code, build::itemKey(db, code));
    }
}

qint64 itemKey(const QString& code)
{
    // value() gives 0 for an unknown code, so 0 is taken to mean that the item was not added.
    const qint64 key = keys.value(code);
    if (key == 0) throw std::logic_error("no item " + code.toStdString() + " was added");
    return key;
}

// With count 3 and seed 1 the lines are ITEM0007 to ITEM0009, quantities 1, 2 and 3, and the total
// is 10.50 + 21.00 + 31.50 = 63.00.
Amount appendLines(QList<ItemLine>& lines, int count, int seed)
{
    Amount total;
    for (int l = 0; l < count; ++l) {
        ItemLine line;
        line.itemCode = itemCode(seed * 7 + l);
        line.itemKey = itemKey(line.itemCode);
        line.itemName = QStringLiteral("Item ") + line.itemCode;
        line.quantity = Amount::fromUnits(1 + l % 4);
        line.unit = QStringLiteral("Pcs");
        line.rate = Amount::fromCents(1050);
        line.gross = *line.quantity * *line.rate;
        line.discount = Amount();
        line.net = line.gross;
        total += *line.net;
        lines.append(line);
    }
    return total;
}

PostingContext context(const QString& currencySymbol)
{
    PostingContext c;
    c.fyid = 1;
    c.user = 1;
    c.now = QDateTime::currentDateTime();
    c.currencySymbol = currencySymbol;
    return c;
}

} // namespace savebench
