#include "common/documents/TotalsBoxes.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/Controls.h"
#include "common/controls/DocumentFieldBoxes.h"
#include "data/Columns.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

TotalsBoxes::TotalsBoxes(Messages& messages, DocumentTotals::Rule rule, bool quantity, QWidget* window)
    : QObject(window)
    , m_rule(rule)
{
    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Totals "), window);
    Qtotal = quantity ? makeAmountBox(QStringLiteral("Qtotal"), Frame1) : nullptr;
    GrTot = makeAmountBox(QStringLiteral("GrTot"), Frame1);
    Disc = makeAmountBox(QStringLiteral("Disc"), Frame1);
    TExc = makeAmountBox(QStringLiteral("TExc"), Frame1);

    TtlFrame = makeFrame(QStringLiteral("TtlFrame"), QString(), window);
    GTotal = makeAmountBox(QStringLiteral("GTotal"), TtlFrame);
    NetTotal = makeAmountBox(QStringLiteral("NetTotal"), TtlFrame);
    Balance = makeAmountBox(QStringLiteral("Balance"), TtlFrame);
    Discount = new AmountEntryBox(messages, {}, TtlFrame);
    Discount->setObjectName(QStringLiteral("Discount"));
    AmountEntryBox::Config vat;
    vat.allowMinus = true;
    vat.enterFormat = QStringLiteral("#0.00");
    vat.leaveFormat = QStringLiteral("#0.00; (#0.00)");
    vat.invalidMessage = QStringLiteral("Carriage must be a numeric figure.");
    vat.invalidTitle = QStringLiteral("Numeric Carriage");
    Carriage = new AmountEntryBox(messages, vat, TtlFrame);
    Carriage->setObjectName(QStringLiteral("Carriage"));
    Received = new AmountEntryBox(messages, {}, TtlFrame);
    Received->setObjectName(QStringLiteral("Received"));
    for (AmountEntryBox* b : {Discount, Carriage, Received}) {
        b->setAlignment(Qt::AlignRight);
        b->onChange = [this] {
            if (!m_busy && onChange) onChange();
        };
    }

    // Three lines are kept for the words, so the boxes around them stay
    // where they are however far the words wrap.
    AmtWords = makeWordsLabel(QStringLiteral("AmtWords"), window);
}

void TotalsBoxes::setQuietly(AmountEntryBox* box, const QString& text)
{
    if (box == Discount) m_limitedDiscount.reset();
    const bool was = m_busy;
    m_busy = true;
    box->setText(text);
    m_busy = was;
}

void TotalsBoxes::clear()
{
    for (AmountEntryBox* b : {Discount, Carriage, Received}) setQuietly(b, QStringLiteral("0.00"));
}

void TotalsBoxes::showStored(const RowValues& h)
{
    setQuietly(Discount, h.amount(Columns::Trade::Discount).format(u"#0.00; (#0.00)"));
    setQuietly(Carriage, h.amount(Columns::Trade::Vat).format(u"#0.00; (#0.00)"));
    setQuietly(Received, h.amount(Columns::Trade::Received).format(u"#0.00; (#0.00)"));
}

DocumentTotals::Boxes TotalsBoxes::boxes() const
{
    DocumentTotals::Boxes b;
    b.Qtotal = Qtotal ? Qtotal->text() : QString();
    b.GrTot = GrTot->text();
    b.Disc = Disc->text();
    b.TExc = TExc->text();
    b.GTotal = GTotal->text();
    b.Discount = Discount->text();
    b.Carriage = Carriage->text();
    b.NetTotal = NetTotal->text();
    b.Received = Received->text();
    b.Balance = Balance->text();
    b.AmtWords = AmtWords->text();
    b.figures = m_figures;
    return b;
}

void TotalsBoxes::compute(const ItemLineModel::Sums& sums, const QDate& date, const QString& partyCode,
                          const QString& currencyName)
{
    if (m_busy) return;
    m_busy = true;
    DocumentTotals::Boxes in = boxes();
    if (m_limitedDiscount && Discount->text() == *m_limitedDiscount) {
        in.Discount = m_typedDiscount;
        in.discountKept = true;
    }
    DocumentTotals::Boxes b = DocumentTotals::compute(m_rule, sums, in, date, partyCode, currencyName);
    const QString typed = b.Discount;
    if (limit) limit(b);
    if (b.typedDiscount || b.Discount != typed) {
        m_limitedDiscount = b.Discount;
        m_typedDiscount = b.typedDiscount.value_or(typed);
    } else {
        m_limitedDiscount.reset();
    }
    m_figures = b.figures;
    if (Qtotal) setIfChanged(Qtotal, b.Qtotal);
    setIfChanged(GrTot, b.GrTot);
    setIfChanged(Disc, b.Disc);
    setIfChanged(TExc, b.TExc);
    setIfChanged(Discount, b.Discount);
    setIfChanged(GTotal, b.GTotal);
    setIfChanged(Carriage, b.Carriage);
    setIfChanged(NetTotal, b.NetTotal);
    setIfChanged(Received, b.Received);
    setIfChanged(Balance, b.Balance);
    AmtWords->setText(b.AmtWords);
    m_busy = false;
}
