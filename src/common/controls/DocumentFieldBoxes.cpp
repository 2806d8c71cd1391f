/*
 * Lists made here belong to the parent given and refuse typed text.
 */
#include "common/controls/DocumentFieldBoxes.h"


#include <QComboBox>
#include <QLineEdit>

QComboBox* makeDropDownList(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    return c;
}

void setIfChanged(QLineEdit* box, const QString& text)
{
    // Skipping setText also keeps the box's cursor, selection and undo history.
    if (box->text() != text) box->setText(text);
}
