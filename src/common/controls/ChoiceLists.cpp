/*
 * Loads combo boxes from id-and-text queries, storing each id as item data, through which a saved
 * id finds its entry and the box's text leads back to an id.
 */
#include "common/controls/ChoiceLists.h"

#include "data/Sql.h"

#include <QComboBox>

namespace ChoiceLists {

void fill(QComboBox* box, const QSqlDatabase& db, const QString& sql)
{
    box->clear();
    Sql q(db, sql);
    q.exec();
    while (q.next()) box->addItem(q.value(1).toString(), QVariant::fromValue<qlonglong>(q.value(0).toLongLong()));
    // Qt makes the first item added to an empty box current, so the choice is undone here.
    box->setCurrentIndex(-1);
}

void selectById(QComboBox* box, qint64 id)
{
    const int i = box->findData(QVariant::fromValue<qlonglong>(id));
    box->setCurrentIndex(i);
    if (i < 0 && box->isEditable()) box->setEditText(QString());
}

qint64 boundId(const QComboBox* box)
{
    // The text is read, not the current index, which can lag behind typing in an editable box.
    const QString text = box->currentText();
    if (text.isEmpty()) return 0;
    // The whole text must match; of entries with equal text, the topmost gives the id.
    const int i = box->findText(text, Qt::MatchFixedString);
    return i < 0 ? 0 : box->itemData(i).toLongLong();
}

QStringList entries(const QComboBox* box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
}

} // namespace ChoiceLists
