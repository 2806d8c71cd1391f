#include "support/MasterWindows.h"

#include "data/Sql.h"

#include <QSqlRecord>

namespace master {

QString tableRows(const QSqlDatabase& db, const QStringList& tables)
{
    QStringList out;
    for (const QString& table : tables) {
        Sql q(db, QStringLiteral("SELECT * FROM ") + table);
        q.exec();
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.query().record().count(); ++i) cells.append(q.value(i).toString());
            out.append(cells.join(u'|'));
        }
    }
    return out.join(u'\n');
}

QVariant scalar(const QSqlDatabase& db, const QString& text) { return Sql(db, text).scalar(); }

} // namespace master
