#include "common/controls/DocumentFieldBoxes.h"

#include "common/controls/Controls.h"
#include "data/Sql.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

QLineEdit* makeShownBox(const QString& name, QWidget* parent)
{
    auto* e = makeBox(name, parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    e->setPalette(p);
    return e;
}

QPlainTextEdit* makeNotesBox(const QString& name, QWidget* parent, int maxLength)
{
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    e->setTabChangesFocus(true);
    limitLength(e, maxLength);
    return e;
}

QComboBox* makeDropDownList(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    return c;
}

void fillIdList(QComboBox* list, const QSqlDatabase& db, const QString& sql)
{
    list->clear();
    Sql q(db, sql);
    q.exec();
    while (q.next()) list->addItem(q.value(1).toString(), QVariant::fromValue<qlonglong>(q.value(0).toLongLong()));
    list->setCurrentIndex(-1);
}

void selectById(QComboBox* list, qint64 id)
{
    const int i = list->findData(QVariant::fromValue<qlonglong>(id));
    list->setCurrentIndex(i);
    if (i < 0 && list->isEditable()) list->setEditText(QString());
}

qint64 boundId(const QComboBox* list)
{
    const QString text = list->currentText();
    if (text.isEmpty()) return 0;
    const int i = list->findText(text, Qt::MatchFixedString);
    return i < 0 ? 0 : list->itemData(i).toLongLong();
}

QStringList listEntries(const QComboBox* list)
{
    QStringList l;
    for (int i = 0; i < list->count(); ++i) l << list->itemText(i);
    return l;
}

void setIfChanged(QLineEdit* box, const QString& text)
{
    if (box->text() != text) box->setText(text);
}
