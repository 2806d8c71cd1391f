#include "core/documents/ReturnHold.h"

#include "core/documents/ItemLineModel.h"
#include "core/documents/ReturnLimits.h"
#include "core/rows/RowValues.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/NamedDocuments.h"

namespace ReturnHold {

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

QString holdCredit(DocumentTotals::Boxes& boxes, ItemLineModel& lines, const QSqlDatabase& db, OpenItemTable side,
                   const std::function<std::optional<DocumentPosting>()>& draft, qint64 ownTranNo,
                   const StoredDocument* stored, const DocumentTotals::Rule& rule, const QDate& date, const QString& partyCode,
                   const QString& currencyName)
{
    std::optional<ReturnLimits::Allowance> allowance;
    std::optional<ReturnLimits::UnitsShort> unitsShort;
    QString shortBasis;
    qsizetype noteLines = 0;
    bool showStored = false;
    const bool linesChanged = lines.holdNets([&] {
        QList<std::optional<ItemLineModel::Held>> figures;
        try {
            if (const std::optional<DocumentPosting> note = draft()) {
                showStored = stored && asStored(*note, *stored, boxes, date);
                allowance = ReturnLimits::allowance(db, side, *note, ownTranNo);
                noteLines = note->lines.size();
                if (!allowance && !showStored) {
                    unitsShort = ReturnLimits::unitsShort(db, side, *note, ownTranNo);
                    if (unitsShort) shortBasis = ReturnLimits::basisNow(db, side, *note);
                }
            }
        } catch (const DbError&) {
            allowance.reset();
            unitsShort.reset();
        } catch (const AmountOverflow&) {
            allowance.reset();
            unitsShort.reset();
        }
        if (allowance && !showStored) {
            for (qsizetype i = 0; i < allowance->lineValues.size(); ++i)
                figures << ItemLineModel::Held{allowance->lineValues[i], allowance->lineCharges.value(i),
                                               allowance->lineGrosses.value(i)};
        }
        // Units none of which (or too few) is left to take back credit
        // nothing: their lines show no credit, the others their own nets,
        // until the note takes back what is left (its save says why).
        if (unitsShort) {
            for (qsizetype i = 0; i < noteLines; ++i) {
                if (unitsShort->lines.contains(i)) figures << ItemLineModel::Held{Amount(), Amount()};
                else figures << std::nullopt;
            }
        }
        return figures;
    }, DocumentTotals::linesLeaveVatOut(rule.basis, date));
    // The typed boxes stay as the totals read them.
    if (linesChanged) boxes = DocumentTotals::compute(rule, lines.sums(), boxes, date, partyCode, currencyName);
    if (showStored) {
        const RowValues& h = stored->header;
        const Amount net = h.amount(QStringLiteral("TrAmount"));
        const Amount vat = h.amount(Columns::Trade::Vat);
        // Its additional discount as it stored it (the rounding of a bill's
        // note to a whole amount, or an older program's hold, stands in no
        // box), so that it is saved again, cancelled or not, as it stood.
        const Amount discount = h.amount(Columns::Trade::Discount);
        DocumentTotals::showFigures(boxes, rule, {discount, net - vat, vat, net}, partyCode, currencyName);
        // Where the note credits all its invoice leaves it, its discount is
        // the one the hold shows and none was typed; otherwise the discount
        // it stored counts as typed.
        const bool held = allowance && net == allowance->net && discount != Amount();
        boxes.typedDiscount = DocumentTotals::shown(held ? Amount() : discount);
        return allowance ? allowance->basis : QString();
    }
    if (unitsShort) return shortBasis;
    if (!allowance) return {};
    ReturnLimits::limitTotals(boxes, *allowance, rule, lines.sums(), date, partyCode, currencyName);
    return allowance->basis;
}

} // namespace ReturnHold
