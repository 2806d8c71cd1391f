#include "common/documents/ReturnNoteParts.h"

#include "common/controls/DocumentFieldBoxes.h"
#include "core/documents/ItemLineModel.h"
#include "core/documents/ReturnLimits.h"
#include "core/rows/RowValues.h"
#include "data/Columns.h"
#include "data/DbError.h"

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
    const QString stored = header.text(Columns::Return::NoteKind).trimmed();
    box->setCurrentIndex(stored == u"1" ? NoteKindRateAdjustment : NoteKindReturn);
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

void holdCredit(DocumentTotals::Boxes& boxes, ItemLineModel& lines, const QSqlDatabase& db, OpenItemTable side,
                const std::function<std::optional<DocumentPosting>()>& draft, qint64 ownTranNo,
                const DocumentTotals::Rule& rule, const QDate& date, const QString& partyCode, const QString& currencyName)
{
    std::optional<ReturnLimits::Allowance> allowance;
    const bool linesChanged = lines.holdNets([&] {
        QList<std::optional<Amount>> figures;
        try {
            if (const std::optional<DocumentPosting> note = draft())
                allowance = ReturnLimits::allowance(db, side, *note, ownTranNo);
        } catch (const DbError&) {
            allowance.reset();
        } catch (const AmountOverflow&) {
            allowance.reset();
        }
        if (allowance)
            for (const Amount& v : std::as_const(allowance->lineValues)) figures << v;
        return figures;
    }, DocumentTotals::linesLeaveVatOut(rule.basis, date));
    // The typed boxes stay as the totals read them.
    if (linesChanged) boxes = DocumentTotals::compute(rule, lines.sums(), boxes, date, partyCode, currencyName);
    if (allowance) ReturnLimits::limitTotals(boxes, *allowance, rule, partyCode, currencyName);
}

} // namespace ReturnNoteParts
