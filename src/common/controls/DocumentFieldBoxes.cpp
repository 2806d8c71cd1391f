#include "common/controls/DocumentFieldBoxes.h"

#include "common/controls/Controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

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

void setIfChanged(QLineEdit* box, const QString& text)
{
    if (box->text() != text) box->setText(text);
}
