#include "support/SaveBench.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QThread>

namespace savebench {

void waitForStart()
{
    const QString start = qEnvironmentVariable("BRISCO_BENCH_START");
    if (start.isEmpty()) return;
    QFile ready(start + QStringLiteral(".ready.%1").arg(QCoreApplication::applicationPid()));
    if (ready.open(QIODevice::WriteOnly)) ready.close();
    while (!QFile::exists(start)) QThread::msleep(20);
}

QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i % Items, 4, 10, QChar(u'0')); }

void addItems(const QSqlDatabase& db)
{
    for (int i = 0; i < Items; ++i) build::item(db, itemCode(i), QStringLiteral("Item %1").arg(i));
}

Amount appendLines(QList<ItemLine>& lines, int count, int seed)
{
    Amount total;
    for (int l = 0; l < count; ++l) {
        ItemLine line;
        line.itemCode = itemCode(seed * 7 + l);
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
