#include "common/documents/ReturnNoteParts.h"

#include "common/controls/DocumentFieldBoxes.h"
#include "core/documents/ReturnNature.h"
#include "core/rows/RowValues.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>

namespace ReturnNoteParts {

QComboBox* makeNatureBox(const QString& goodsReturnedCaption, QWidget* parent)
{
    QComboBox* box = makeDropDownList(QStringLiteral("NoteType"), parent);
    box->addItems({goodsReturnedCaption, QStringLiteral("Rate Adjustment (No Change in Inventory)")});
    return box;
}

void showNature(QComboBox* box, const RowValues& header)
{
    box->setCurrentIndex(ReturnNature::of(header));
}

NoteKind nature(const QComboBox* box)
{
    return box->currentIndex() == NoteKindRateAdjustment ? NoteKindRateAdjustment : NoteKindReturn;
}

QDateEdit* makeReturnedDateBox(const QString& name, QWidget* parent)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(ReturnedDateFormat);
    return box;
}

void showReturnedDate(QDateEdit* box, const QString& text)
{
    const QDate d = readReturnedDate(text);
    if (d.isValid()) box->setDate(d);
}

} // namespace ReturnNoteParts
