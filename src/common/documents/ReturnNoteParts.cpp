#include "common/documents/ReturnNoteParts.h"

#include "common/controls/DocumentFieldBoxes.h"
#include "core/documents/ItemLineModel.h"
#include "core/documents/ReturnLimits.h"
#include "core/documents/ReturnNature.h"
#include "core/rows/RowValues.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/NamedDocuments.h"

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

namespace {

bool sameAmount(const RowValues& a, const RowValues& b, const QString& column)
{
    return a.amount(column) == b.amount(column);
}

// Whether the note the window would post is the stored one as it was read,
// as far as its credit goes: its nature, date, returned document, lines and
// additional discount (as it stored it, as its rows show it, or the one the
// totals showed for it left as it was).
bool asStored(const DocumentPosting& draft, const StoredDocument& stored, const DocumentTotals::Boxes& boxes,
              const QDate& date)
{
    const RowValues& h = draft.header;
    const RowValues& s = stored.header;
    if (h.text(Columns::Return::NoteKind).trimmed() != s.text(Columns::Return::NoteKind).trimmed()
        || h.integer(NamedDocuments::Named) != s.integer(NamedDocuments::Named)
        || date != s.date(QStringLiteral("TranDate")))
        return false;
    const Amount discount = boxes.figures.discount;
    if (!boxes.discountKept && discount != s.amount(Columns::Trade::Discount)
        && discount != ReturnLimits::shownDiscount(s, stored.lines))
        return false;
    // A VAT typed (before VAT was computed) as it stored it.
    if (date < DocumentTotals::vatStart() && boxes.figures.vat != s.amount(Columns::Trade::Vat)) return false;
    if (draft.lines.size() != stored.lines.size()) return false;
    for (qsizetype i = 0; i < draft.lines.size(); ++i) {
        const RowValues& a = draft.lines[i];
        const RowValues& b = stored.lines[i];
        const QString code = a.text(QStringLiteral("ItemCode")).trimmed();
        if (code.compare(b.text(QStringLiteral("ItemCode")).trimmed(), Qt::CaseInsensitive) != 0) return false;
        for (const char* column : {"StockIn", "StockOut", "Rate", "GrossAmt", "DiscAmt", "ItemValue"})
            if (!sameAmount(a, b, QString::fromLatin1(column))) return false;
    }
    return true;
}

} // namespace

void holdCredit(DocumentTotals::Boxes& boxes, ItemLineModel& lines, const QSqlDatabase& db, OpenItemTable side,
                const std::function<std::optional<DocumentPosting>()>& draft, qint64 ownTranNo,
                const StoredDocument* stored, const DocumentTotals::Rule& rule, const QDate& date, const QString& partyCode,
                const QString& currencyName)
{
    std::optional<ReturnLimits::Allowance> allowance;
    bool showStored = false;
    const bool linesChanged = lines.holdNets([&] {
        QList<std::optional<ItemLineModel::Held>> figures;
        try {
            if (const std::optional<DocumentPosting> note = draft()) {
                showStored = stored && asStored(*note, *stored, boxes, date);
                allowance = ReturnLimits::allowance(db, side, *note, ownTranNo);
            }
        } catch (const DbError&) {
            allowance.reset();
        } catch (const AmountOverflow&) {
            allowance.reset();
        }
        if (allowance && !showStored) {
            for (qsizetype i = 0; i < allowance->lineValues.size(); ++i)
                figures << ItemLineModel::Held{allowance->lineValues[i], allowance->lineCharges.value(i)};
        }
        return figures;
    }, DocumentTotals::linesLeaveVatOut(rule.basis, date));
    // The typed boxes stay as the totals read them.
    if (linesChanged) boxes = DocumentTotals::compute(rule, lines.sums(), boxes, date, partyCode, currencyName);
    if (showStored) {
        const RowValues& h = stored->header;
        const Amount net = h.amount(QStringLiteral("TrAmount"));
        const Amount vat = h.amount(Columns::Trade::Vat);
        const Amount discount = ReturnLimits::shownDiscount(h, stored->lines);
        DocumentTotals::showFigures(boxes, rule, {discount, net - vat, vat, net}, partyCode, currencyName);
        // Where the note credits all its invoice leaves it, its discount is
        // the one the hold shows and none was typed; otherwise the discount
        // it stored counts as typed.
        const bool held = allowance && net == allowance->net && discount != Amount();
        boxes.typedDiscount = DocumentTotals::shown(held ? Amount() : h.amount(Columns::Trade::Discount));
        return;
    }
    if (allowance) ReturnLimits::limitTotals(boxes, *allowance, rule, lines.sums(), date, partyCode, currencyName);
}

} // namespace ReturnNoteParts
