#pragma once

#include "core/documents/DocumentTotals.h"
#include "core/rows/RowValues.h"

#include <QObject>

#include <functional>

class AmountEntryBox;
class Messages;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The totals area of a trade document window: the line sums under the grid
// (Frame1: Qtotal, GrTot, Disc, TExc), the totals frame (TtlFrame: GTotal,
// the additional discount, the VAT, NetTotal, the amount received or paid
// and Balance) and the amount in words. The three typed boxes run the
// window's totals on every change of their text; the totals written back
// never start another run. The window lays the boxes out.
class TotalsBoxes : public QObject {
    Q_OBJECT
public:
    // quantity: the window has the quantity sum (Qtotal); without it that
    // box is null.
    TotalsBoxes(Messages& messages, DocumentTotals::Rule rule, bool quantity, QWidget* window);

    QGroupBox* Frame1;
    QLineEdit* Qtotal;
    QLineEdit* GrTot;
    QLineEdit* Disc;
    QLineEdit* TExc;
    QGroupBox* TtlFrame;
    QLineEdit* GTotal;
    AmountEntryBox* Discount;
    AmountEntryBox* Carriage;
    QLineEdit* NetTotal;
    AmountEntryBox* Received;
    QLineEdit* Balance;
    QLabel* AmtWords;

    // The window's totals (run by a change of a typed box).
    std::function<void()> onChange;
    // Adjusts the computed boxes before they are shown (a return holds its
    // credit to what its invoice charged); none: shown as computed. A
    // discount it puts in the additional discount box is the totals' own:
    // until the user types over it, the next run reads what was typed
    // before (DocumentTotals::Boxes::discountKept).
    std::function<void(DocumentTotals::Boxes&)> limit;

    const DocumentTotals::Rule& rule() const { return m_rule; }
    void setRule(const DocumentTotals::Rule& rule) { m_rule = rule; }

    // A new document: the three typed boxes "0.00".
    void clear();
    // A stored document: its additional discount, VAT and amount received.
    void showStored(const RowValues& header);
    // Recomputes every box from the line sums and the typed boxes.
    void compute(const ItemLineModel::Sums& sums, const QDate& date, const QString& partyCode,
                 const QString& currencyName);
    // Writes a typed box without running the totals.
    void setQuietly(AmountEntryBox* box, const QString& text);
    // The boxes as they read now, with the figures they show.
    DocumentTotals::Boxes boxes() const;
    // The figures the boxes show since the last run of the totals: what the
    // checks and the posting read.
    const DocumentTotals::Figures& figures() const { return m_figures; }

private:
    DocumentTotals::Rule m_rule;
    DocumentTotals::Figures m_figures;
    bool m_busy = false;
    // The discount the limit put in the box, and what was typed before it.
    std::optional<QString> m_limitedDiscount;
    QString m_typedDiscount;
};
