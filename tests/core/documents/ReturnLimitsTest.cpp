#include "core/documents/DocumentStore.h"
#include "core/documents/ItemLineModel.h"
#include "core/documents/ReturnHold.h"
#include "core/documents/ReturnLimits.h"
#include "core/documents/ReturnNature.h"
#include "core/documents/TradePosting.h"
#include "core/documents/WorkedOutAgain.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

using DocumentTotals::VatBasis;

constexpr qint64 Customer = 12001002;
constexpr qint64 Vendor = 21001003;

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }
QString figure(Amount a) { return a.format(u"0.00"); }

// The figures a note's boxes show (line total, discount, gross total, VAT,
// net total), a figure in brackets below zero.
QList<Amount> shownFigures(const QStringList& shown)
{
    QList<Amount> f;
    for (const QString& text : shown) f << Amount::parse(text).value_or(Amount::fromUnits(-999999));
    return f;
}

// A line as typed: item, quantity and rate, and where given a discount
// rate or a discount.
struct Line {
    const char* code;
    const char* quantity;
    const char* rate;
    const char* discRate = nullptr;
    const char* discount = nullptr;
};

// One side's books on a company of their own: an invoice (or a bill) typed
// through the core's line arithmetic and totals, and its returns typed,
// held and saved as a return window does it, through the document store
// with the returns' own checks. A second connection on the same file stands
// for another program.
class Books {
public:
    Books(bool payable, VatBasis basis, bool wholeAmounts)
        : m_payable(payable)
    {
        m_rule.basis = basis;
        m_rule.words = false;
        if (wholeAmounts) m_rule.rounding = DocumentTotals::Rule::Rounding::GrossAfterDiscount;
        build::customer(db(), {payable ? Vendor : Customer, payable ? QStringLiteral("Vendor") : QStringLiteral("Customer")});
        m_other = m_company.openSecondConnection();
    }

    QSqlDatabase db() const { return m_company.db(); }
    QSqlDatabase other() const { return m_other; }
    bool payable() const { return m_payable; }
    OpenItemTable side() const { return m_payable ? OpenItemTable::Payable : OpenItemTable::Receivable; }
    int returnType() const { return m_payable ? TranPurchaseReturn : TranSaleReturn; }
    qint64 sold() const { return m_sold; }

    void item(const char* code) { build::item(db(), QString::fromLatin1(code), QStringLiteral("Item ") + QString::fromLatin1(code)); }

    // The document of the lines less an additional discount, on account.
    void sell(const QList<Line>& lines, const char* discount) { sellOn(db(), lines, discount); }
    // The document saved again on a connection with another additional
    // discount, as another program changes it.
    void resell(const QSqlDatabase& on, const char* discount) { sellOn(on, m_soldLines, discount); }

    void sellOn(const QSqlDatabase& on, const QList<Line>& lines, const char* discount)
    {
        m_soldLines = lines;
        ItemLineModel model(config());
        DocumentTotals::Boxes boxes = typed(model, lines, discount);
        const int type = m_payable ? TranPurchaseBill : TranSaleInvoice;
        DocumentPosting p = posting(model, boxes, type, 1, false);
        TradePosting::OpenItem a;
        a.tranType = type;
        a.docNo = a.docNo2 = 1;
        a.date = a.date2 = day();
        a.partyCode = party();
        a.trAmount = *boxes.figures.net;
        if (m_payable) a.vendorInvNo = QStringLiteral("V-1");
        p.settlements = {TradePosting::openItem(a, 1)};
        m_sold = DocumentStore(on, kind(type), 1).save(m_sold, p).tranNo;
        m_soldItem = Sql(db(), QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2").arg(table()).arg(m_sold)).scalar().toLongLong();
    }

    struct Note {
        qint64 tranNo = 0;
        QStringList shown; // line total, discount, gross total, VAT, net total
        std::optional<QString> refusal;
    };

    // A return of the lines typed and held on a connection, then saved on
    // it (moved: the refusal of a save that works the note out again
    // against returns another connection saved meanwhile).
    Note returned(const QList<Line>& lines, bool rateAdjustment = false, const char* discount = nullptr)
    {
        Typed t = typedReturn(db(), lines, rateAdjustment, discount);
        return save(db(), t);
    }

    // A note typed and held on one connection.
    struct Typed {
        std::unique_ptr<ItemLineModel> model;
        DocumentTotals::Boxes boxes;
        QString basis;    // what the hold last read of other documents
        QString discount; // the additional discount typed
        bool rateAdjustment = false;
        qint64 docNo = 0;
    };
    Typed typedReturn(const QSqlDatabase& on, const QList<Line>& lines, bool rateAdjustment, const char* discount = nullptr)
    {
        Typed t;
        t.model = std::make_unique<ItemLineModel>(config(true));
        t.rateAdjustment = rateAdjustment;
        t.boxes = typed(*t.model, lines, discount);
        if (discount) t.discount = QString::fromLatin1(discount);
        hold(on, t, 0, nullptr);
        return t;
    }
    // The totals worked out from the lines and the typed discount, then held
    // (as a window's totals run their hold each time).
    void hold(const QSqlDatabase& on, Typed& t, qint64 own, const StoredDocument* stored)
    {
        DocumentTotals::Boxes in;
        in.Discount = t.discount;
        t.boxes = DocumentTotals::compute(m_rule, t.model->sums(), in, day(), QString(), QString());
        t.basis = ReturnHold::holdCredit(
            t.boxes, *t.model, on, side(), [&] { return std::optional(notePosting(t)); }, own, stored, m_rule, day(), QString(),
            QString());
    }
    // Saves a typed note on a connection, inside its write transaction
    // worked out again as a window does.
    Note save(const QSqlDatabase& on, Typed& t, qint64 own = 0)
    {
        Note n;
        n.shown = shown(t.boxes);
        const DocumentPosting shownPosting = notePosting(t);
        std::optional<StoredDocument> stored;
        if (own) stored = DocumentStore(on, kind(returnType()), 1).load(own);
        try {
            const DocumentKind returns = kind(returnType());
            n.tranNo = DocumentStore(on, returns, 1)
                           .save(own, shownPosting, std::nullopt,
                                 WorkedOutAgain::atSave(returns, on, shownPosting, t.basis, own,
                                                        [&] {
                                                            hold(on, t, own, stored ? &*stored : nullptr);
                                                            return notePosting(t);
                                                        }))
                           .tranNo;
        } catch (const DbError& e) {
            n.refusal = e.message();
        }
        return n;
    }

    // A note saved with the figures it shows, as nothing it read was
    // written since: only the save's own checks hold it.
    Note saveAsShown(Typed& t)
    {
        t.basis = ReturnLimits::basisNow(db(), side(), notePosting(t));
        return save(db(), t);
    }

    // A stored note opened as its window shows it (its stored figures),
    // with the Cancel tick set or removed, and saved.
    Note saveAgain(qint64 tranNo, bool cancelled) { return saveAgainOn(db(), tranNo, cancelled); }
    Note saveAgainOn(const QSqlDatabase& on, qint64 tranNo, bool cancelled)
    {
        const StoredDocument stored = *DocumentStore(on, kind(returnType()), 1).load(tranNo);
        Typed t;
        t.model = std::make_unique<ItemLineModel>(config(true));
        t.model->setStored(stored.lines);
        t.rateAdjustment = ReturnNature::of(stored.header) == NoteKindRateAdjustment;
        t.docNo = stored.docNo();
        t.discount = DocumentTotals::shown(stored.header.amount(Columns::Trade::Discount));
        m_cancel = cancelled;
        hold(on, t, tranNo, &stored);
        Note n = save(on, t, tranNo);
        m_cancel = false;
        return n;
    }

    // A stored note with its lines typed anew (standing), held and saved as
    // its window does.
    Note retyped(qint64 tranNo, const QList<Line>& lines)
    {
        const StoredDocument stored = *DocumentStore(db(), kind(returnType()), 1).load(tranNo);
        Typed t;
        t.model = std::make_unique<ItemLineModel>(config(true));
        t.rateAdjustment = ReturnNature::of(stored.header) == NoteKindRateAdjustment;
        t.docNo = stored.docNo();
        t.boxes = typed(*t.model, lines, nullptr);
        hold(db(), t, tranNo, &stored);
        return save(db(), t, tranNo);
    }

    // A stored note deleted as its window deletes it: the store's refusal
    // first, then the delete.
    std::optional<QString> removed(qint64 tranNo)
    {
        DocumentStore store(db(), kind(returnType()), 1);
        try {
            if (std::optional<QString> refusal = store.deleteRefusal(tranNo)) return refusal;
            store.remove(tranNo);
        } catch (const DbError& e) {
            return e.message();
        }
        return std::nullopt;
    }

    // The document saved again with other lines or another additional
    // discount; its refusal, if any.
    std::optional<QString> resold(const QList<Line>& lines, const char* discount)
    {
        const QList<Line> before = m_soldLines;
        try {
            sellOn(db(), lines, discount);
        } catch (const DbError& e) {
            m_soldLines = before;
            return e.message();
        }
        return std::nullopt;
    }

    // The name a stored note goes by ("Sale Return No. 3").
    QString nameOf(qint64 tranNo) const
    {
        return tranTypeName(returnType()) + QStringLiteral(" No. ")
             + Sql(db(), QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(tranNo)).scalar().toString();
    }

    // What a stored note stores of its credit.
    QString creditOf(qint64 tranNo) const
    {
        QStringList rows;
        for (const char* sql : {"SELECT TrAmount, Discount, Carriage FROM Transactions WHERE TranNo = %1",
                                "SELECT ItemCode, GrossAmt, DiscAmt, ItemValue FROM StockFlow WHERE TranNo = %1 ORDER BY Serial"}) {
            Sql q(db(), QString::fromLatin1(sql).arg(tranNo));
            q.exec();
            while (q.next()) {
                QStringList v;
                for (int i = 0; i < q.query().record().count(); ++i) v << Amount::fromVariant(q.value(i)).toPlain();
                rows << v.join(u'|');
            }
        }
        return rows.join(u'\n');
    }

    // The standing returns against the document, summed, beside the
    // document's own figures: net total, VAT, additional discount, and the
    // value of each item (ofLines: its gross, discount and value).
    std::pair<QString, QString> standingAgainstSold(bool ofLines = false) const
    {
        const QString standing = QStringLiteral("t.TranType = %1 AND t.Cancel = 0").arg(returnType());
        const QString ofSold = QStringLiteral("t.TranNo = %1").arg(m_sold);
        const auto figures = [&](const QString& which) {
            QStringList out;
            Sql h(db(), QStringLiteral("SELECT SUM(t.TrAmount), SUM(t.Carriage), SUM(t.Discount) FROM Transactions t WHERE ") + which);
            h.exec();
            h.next();
            out << QStringLiteral("net ") + figure(Amount::fromVariant(h.value(0))) << QStringLiteral("VAT ") + figure(Amount::fromVariant(h.value(1)))
                << QStringLiteral("discount ") + figure(Amount::fromVariant(h.value(2)));
            Sql l(db(), QStringLiteral("SELECT f.ItemCode, SUM(f.ItemValue), SUM(f.GrossAmt), SUM(f.DiscAmt) FROM StockFlow f "
                                       "JOIN Transactions t ON t.TranNo = f.TranNo WHERE %1 GROUP BY f.ItemCode ORDER BY f.ItemCode")
                            .arg(which));
            l.exec();
            while (l.next()) {
                QString item = l.value(0).toString();
                if (ofLines) {
                    item += QStringLiteral(" gross ") + figure(Amount::fromVariant(l.value(2))) + QStringLiteral(" discount ")
                          + figure(Amount::fromVariant(l.value(3))) + QStringLiteral(" value");
                }
                out << item + u' ' + figure(Amount::fromVariant(l.value(1)));
            }
            return out.join(QStringLiteral(", "));
        };
        return {figures(standing), figures(ofSold)};
    }

    // How many returns of the side are stored.
    qint64 notes() const
    {
        return Sql(db(), QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(returnType())).scalar().toLongLong();
    }

    // The least discount of a line of the standing returns.
    Amount leastLineDiscount() const
    {
        return Amount::fromVariant(Sql(db(), QStringLiteral("SELECT MIN(f.DiscAmt) FROM StockFlow f JOIN Transactions t ON "
                                                            "t.TranNo = f.TranNo WHERE t.TranType = %1 AND t.Cancel = 0")
                                                 .arg(returnType()))
                                       .scalar());
    }

    void setCancelled(qint64 tranNo, bool cancelled)
    {
        Sql(db(), QStringLiteral("UPDATE Transactions SET Cancel = %1 WHERE TranNo = %2").arg(cancelled ? 1 : 0).arg(tranNo)).exec();
    }

private:
    static QDate day() { return QDate(QDate::currentDate().year(), 1, 15); }
    qint64 party() const { return m_payable ? Vendor : Customer; }
    QString table() const { return m_payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"); }

    // The lines of the document, and of its returns (which come back the
    // other way).
    ItemLineConfig config(bool ofReturn = false) const
    {
        ItemLineConfig c;
        c.quantityField = m_payable != ofReturn ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
        return c;
    }

    DocumentKind kind(int type) const
    {
        DocumentKind k;
        k.tranType = type;
        k.openItems = side();
        k.mayPostUnbalanced = true; // the ledger lines are not this test's
        if (type == returnType()) {
            k.writtenCheck = ReturnLimits::writtenCheck(side());
            k.workedOutAgain = ReturnLimits::workedOutAgain(side());
            k.heldBasis = ReturnLimits::heldBasis(side());
        }
        return k;
    }

    DocumentTotals::Boxes typed(ItemLineModel& model, const QList<Line>& lines, const char* discount)
    {
        const bool vatOut = m_rule.basis == VatBasis::Included;
        for (int row = 0; row < lines.size(); ++row) {
            if (row >= model.lines().size()) model.appendBlank();
            const Line& l = lines[row];
            ItemLine line;
            line.itemCode = QString::fromLatin1(l.code);
            line.itemKey = build::itemKey(db(), line.itemCode);
            line.itemName = QStringLiteral("Item ") + line.itemCode;
            line.quantity = A(l.quantity);
            line.rate = A(l.rate);
            if (l.discRate) line.discountRate = A(l.discRate);
            if (l.discount) line.discount = A(l.discount);
            model.placeLine(row, line);
            model.computeLine(row, vatOut);
        }
        DocumentTotals::Boxes b;
        b.Discount = discount ? QString::fromLatin1(discount) : QString();
        return DocumentTotals::compute(m_rule, model.sums(), b, day(), QString(), QString());
    }

    static QStringList shown(const DocumentTotals::Boxes& b) { return {b.TExc, b.Discount, b.GTotal, b.Carriage, b.NetTotal}; }

    DocumentPosting posting(const ItemLineModel& model, const DocumentTotals::Boxes& b, int type, qint64 docNo, bool rateAdjustment) const
    {
        TradePosting::Header h;
        h.tranType = type;
        h.docNo = QString::number(docNo);
        h.date = day();
        h.partyCode = QString::number(party());
        h.discount = b.figures.discount;
        h.carriage = *b.figures.vat;
        h.netTotal = *b.figures.net;
        h.balance = *b.figures.net;
        h.location = 1;
        h.cancelled = m_cancel;
        if (type == returnType()) h.texts = {{Columns::Return::NoteKind, rateAdjustment ? QStringLiteral("1") : QStringLiteral("0")}};
        if (m_payable && type == TranPurchaseBill) h.d1 = QStringLiteral("V-1");
        PostingContext ctx;
        ctx.fyid = 1;
        ctx.user = 1;
        ctx.now = QDateTime::currentDateTime();
        DocumentPosting p;
        p.header = TradePosting::header(h, ctx);
        p.lines = TradePosting::stockLines(model.lines(), model.config().quantityField, 1, 0);
        return p;
    }

    DocumentPosting notePosting(const Typed& t) const
    {
        const qint64 docNo = t.docNo ? t.docNo : DocumentRules::nextDocNo(db(), returnType(), 1);
        DocumentPosting p = posting(*t.model, t.boxes, returnType(), docNo, t.rateAdjustment);
        // The returned document as its number box shows it, and by identity.
        const NamedDocuments::Reference& r = *NamedDocuments::referenceOf(returnType());
        p.header.set(r.number, NamedDocuments::numberText(1)).set(r.date, NamedDocuments::dateText(day()));
        if (m_payable) p.header.set(r.vendor, QStringLiteral("V-1"));
        p.header.set(NamedDocuments::Named, m_sold).set(NamedDocuments::Item, m_soldItem);
        if (!m_cancel) {
            TradePosting::OpenItem a;
            a.tranType = returnType();
            a.docNo = 1;
            a.docNo2 = docNo;
            a.date = a.date2 = day();
            a.partyCode = party();
            a.returned = *t.boxes.figures.net;
            a.totPayment = *t.boxes.figures.net;
            if (m_payable) a.vendorInvNo = QStringLiteral("V-1");
            p.settlements = {TradePosting::openItem(a, 1)};
            p.settlements.first().set(NamedDocuments::Named, m_sold).set(NamedDocuments::Item, m_soldItem);
        }
        return p;
    }

    TempCompany m_company;
    QSqlDatabase m_other;
    bool m_payable = false;
    DocumentTotals::Rule m_rule;
    qint64 m_sold = 0;
    qint64 m_soldItem = 0;
    QList<Line> m_soldLines;
    bool m_cancel = false;
};

} // namespace

// Every unit of a document returned, goods returns and rate adjustments
// together, some cancelled and un-cancelled between, on both sides and under
// both VAT bases: the note that takes back the last units credits each item
// exactly what the document's lines sold it for less what the others
// credited (at the document's own prices, a cent of rounding at most on its
// lines), its VAT and its additional discount what is left of the
// document's; a rate adjustment prices units goods returns took back, up to
// what is left; a stored note is saved again, cancelled and un-cancelled as
// it stood; and the standing notes add up exactly to the document.
TEST(ReturnLimits, TheStandingReturnsOfEveryUnitCreditExactlyWhatTheDocumentSold)
{
    struct Step {
        enum What { Goods, Rate, Cancel, Uncancel, SavedAgain } what;
        QList<Line> lines = {};
        int note = -1;             // the note cancelled, un-cancelled or saved again
        const char* net = nullptr; // what the note credits (shown and stored)
        bool refused = false;      // its save is refused, nothing stored
        const char* discount = nullptr; // the additional discount typed on the note
        const char* says = nullptr;     // what its refusal names
        const char* stored = nullptr;   // its lines as stored: 0|gross|discount|value, a row each
    };
    struct Case {
        const char* name;
        bool payable;
        VatBasis basis;
        QList<Line> sold;
        const char* discount;
        QList<Step> steps;
        // Every unit back, the standing notes equal the document in each
        // figure; else (a note at a price of its own) in net total and
        // VAT.
        bool exactly = true;
    };
    const QList<Line> panels = {{"PA", "60", "49.95", "2.5"}, {"PB", "2", "10"}, {"PA", "9", "49.95"}};
    const QList<Line> firstPanels = {{"PB", "1", "10"}, {"PA", "50.5", "49.95", "2.5"}};
    const QList<Line> restOfPanels = {{"PA", "9.5", "49.95", "2.5"}, {"PA", "9", "49.95"}, {"PB", "1", "10"}};
    const Line rod = {"ROD", "1", "40", "7.5"};
    const Line rods = {"ROD", "2", "40", "7.5"};
    const Line lamp = {"LAMP", "1", "49.99"};
    // Notes 1 to 4 of rods and a lamp, note 2 cancelled and its rod taken
    // back by note 5 with the rest, then note 4 cancelled.
    const QList<Line> rodsAndLamps = {{"ROD", "5", "40", "7.5"}, {"LAMP", "2", "49.99", nullptr, "0.99"}};
    const QList<Step> notesOfRodsAndLamps = {{Step::Goods, {rod}},       {Step::Goods, {rod}},         {Step::Goods, {lamp}},
                                             {Step::Goods, {rods}},      {Step::Cancel, {}, 1},        {Step::Goods, {rods, lamp}},
                                             {Step::Cancel, {}, 3, nullptr, true, nullptr, "Return No. 5 first."}};
    const Line rodAsSold = {"ROD", "1", "40"};
    const QList<Line> everyLens = {{"IT11", "1.75", "456.65"}, {"IT01", "6", "62.89"}};
    const QList<Case> cases = {
        {"invoice, VAT in prices, a rate adjustment cancelled under the note that took the rest",
         false,
         VatBasis::Included,
         everyLens,
         nullptr,
         {{Step::Rate, {{"IT11", "1.75", "434.88"}}, -1, "761.04"},
          {Step::Goods, everyLens, -1, "415.44"},
          {Step::Cancel, {}, 0, nullptr, true, nullptr,
           "Sale Return No. 2 took back the last units of Sale Invoice No. 1 after this return, and credited what the returns "
           "standing then left of it: cancelling this return would change what that was worked out from. Cancel Sale Return "
           "No. 2 first. Nothing was saved."}}},
        {"bill rounded, a rate adjustment cancelled under the note that took the rest",
         true,
         VatBasis::Added,
         everyLens,
         nullptr,
         {{Step::Rate, {{"IT11", "1.75", "434.88"}}}, {Step::Goods, everyLens}, {Step::Cancel, {}, 0, nullptr, true, nullptr, "Cancel Purchase Return No. 2 first."}}},
        {"invoice, VAT in prices, the last note of an item saved again, cancelled, and un-cancelled after an earlier one",
         false,
         VatBasis::Included,
         {{"ROD", "3", "40", nullptr, "1"}},
         "5",
         {{Step::Goods, {rodAsSold}, -1, "37.92"},
          {Step::Goods, {rodAsSold}, -1, "37.92"},
          {Step::Goods, {rodAsSold}, -1, "37.91"},
          {Step::Cancel, {}, 0, nullptr, true, nullptr, "Return No. 3 first."},
          {Step::SavedAgain, {}, 2},
          {Step::Cancel, {}, 2},
          {Step::Cancel, {}, 0},
          {Step::Uncancel, {}, 2},
          {Step::Uncancel, {}, 0}}},
        {"bill rounded, VAT in prices, the last note of an item saved again, cancelled, and un-cancelled after an earlier one",
         true,
         VatBasis::Included,
         {{"ROD", "3", "40", nullptr, "1"}},
         "5",
         {{Step::Goods, {rodAsSold}},
          {Step::Goods, {rodAsSold}},
          {Step::Goods, {rodAsSold}},
          {Step::Cancel, {}, 0, nullptr, true, nullptr, "Return No. 3 first."},
          {Step::SavedAgain, {}, 2},
          {Step::Cancel, {}, 2},
          {Step::Cancel, {}, 0},
          {Step::Uncancel, {}, 2},
          {Step::Uncancel, {}, 0}}},
        {"invoice, VAT in prices, the rest after a note at a price of its own below",
         false,
         VatBasis::Included,
         {{"IT24", "2", "36.38"}},
         "11.29",
         {{Step::Goods, {{"IT24", "1", "34.63"}}, -1, "30.46", false, "3.97"}, {Step::Goods, {{"IT24", "1", "36.38"}}, -1, "30.45"}},
         false},
        // 5 at 15,432.1234 is 77,160.62; 4 at it are 61,728.49 (a cent
        // below their share, which the first note's totals take), 1 is
        // 15,432.12: the note of the last takes the rest of the gross.
        {"invoice, an item sold without a discount: the note of its last units takes the rest of its gross",
         false,
         VatBasis::Added,
         {{"BIG", "5", "15432.1234"}},
         nullptr,
         {{Step::Goods, {{"BIG", "4", "15432.1234"}}, -1, "64814.92", false, nullptr, nullptr, "0|61728.49|0|61728.49"},
          {Step::Goods, {{"BIG", "1", "15432.1234"}}, -1, "16203.73", false, nullptr, nullptr, "0|15432.13|0|15432.13"}}},
        {"invoice, an item at two prices, the rest as sold, VAT on top", false, VatBasis::Added, panels, "12.34",
         {{Step::Goods, firstPanels}, {Step::Goods, restOfPanels}}},
        {"invoice, an item at two prices, the rest as sold, VAT in prices", false, VatBasis::Included, panels, "12.34",
         {{Step::Goods, firstPanels}, {Step::Goods, restOfPanels}}},
        {"bill, an item at two prices, the rest as sold, rounded", true, VatBasis::Added, panels, "12.34",
         {{Step::Goods, firstPanels}, {Step::Goods, restOfPanels}}},
        {"bill rounded, a rate adjustment, then every unit back",
         true,
         VatBasis::Added,
         {{"IT16", "10.75", "172.93"}, {"IT03", "26", "143.11"}},
         nullptr,
         {{Step::Rate, {{"IT16", "2", "172.93"}, {"IT03", "1", "143.11"}}, -1, "513.45"},
          {Step::Goods, {{"IT16", "1", "172.93"}}, -1, "181.58"},
          {Step::Goods, {{"IT16", "9.75", "172.93"}, {"IT03", "26", "143.11"}}, -1, "5163.97"}}},
        {"invoice, every unit back, then a rate adjustment of what is left",
         false,
         VatBasis::Added,
         {{"LAMP", "4", "30"}},
         nullptr,
         {{Step::Goods, {{"LAMP", "1", "20"}}, -1, "21.00"},
          {Step::Goods, {{"LAMP", "1", "35"}}, -1, "31.50"},
          {Step::Goods, {{"LAMP", "2", "30"}}, -1, "63.00"},
          {Step::Rate, {{"LAMP", "1", "12"}}, -1, "10.50"},
          // Nothing left: refused, not held to nothing.
          {Step::Rate, {{"LAMP", "1", "12"}}, -1, nullptr, true}}},
        {"invoice, VAT in prices, cancels and un-cancels",
         false,
         VatBasis::Included,
         rodsAndLamps,
         "3.33",
         notesOfRodsAndLamps + QList<Step>{{Step::SavedAgain, {}, 4},
                                           {Step::Cancel, {}, 4},
                                           {Step::Cancel, {}, 3},
                                           {Step::Uncancel, {}, 3},
                                           {Step::Uncancel, {}, 4}}},
        {"bill rounded, VAT in prices, cancels and un-cancels",
         true,
         VatBasis::Included,
         rodsAndLamps,
         "3.33",
         notesOfRodsAndLamps + QList<Step>{{Step::Cancel, {}, 4}, {Step::Cancel, {}, 3}, {Step::Uncancel, {}, 3}, {Step::Uncancel, {}, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books books(c.payable, c.basis, c.payable);
        for (const char* code : {"PA", "PB", "IT16", "IT03", "LAMP", "ROD", "IT11", "IT01", "IT24", "BIG"}) books.item(code);
        books.sell(c.sold, c.discount);
        QList<qint64> notes;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(int(step.what) * 100 + step.note);
            switch (step.what) {
            case Step::Goods:
            case Step::Rate: {
                const Books::Note n = books.returned(step.lines, step.what == Step::Rate, step.discount);
                if (step.refused) {
                    EXPECT_TRUE(n.refusal.has_value()) << n.shown.join(u' ').toStdString();
                    break;
                }
                ASSERT_EQ(n.refusal, std::nullopt) << n.refusal->toStdString();
                notes << n.tranNo;
                if (step.net) {
                    EXPECT_EQ(n.shown.value(4), QString::fromLatin1(step.net));
                }
                EXPECT_EQ(books.creditOf(n.tranNo).section(u'|', 0, 0), A(n.shown.value(4).toLatin1()).toPlain());
                if (step.stored) {
                    EXPECT_EQ(books.creditOf(n.tranNo).section(u'\n', 1), QString::fromLatin1(step.stored));
                }
                // Its rows add up: line total less discount is the gross
                // total, and with the VAT the net total (but on a bill
                // rounded to a whole amount, whose rounding stands in no
                // box).
                if (!c.payable) {
                    const QList<Amount> f = shownFigures(n.shown);
                    EXPECT_EQ(f[0] - f[1], f[2]) << n.shown.join(u' ').toStdString();
                    EXPECT_EQ(f[2] + f[3], f[4]) << n.shown.join(u' ').toStdString();
                }
                break;
            }
            case Step::Cancel:
            case Step::Uncancel:
            case Step::SavedAgain: {
                const qint64 note = notes[step.note];
                const QString before = books.creditOf(note);
                const Books::Note n = books.saveAgain(note, step.what == Step::Cancel);
                EXPECT_EQ(n.refusal.has_value(), step.refused) << (n.refusal ? n.refusal->toStdString() : std::string());
                if (step.says) {
                    EXPECT_TRUE(n.refusal && n.refusal->contains(QString::fromLatin1(step.says))) << (n.refusal ? n.refusal->toStdString() : std::string());
                }
                // Nothing but the cancel changes.
                EXPECT_EQ(books.creditOf(note), before) << n.shown.join(u' ').toStdString();
                break;
            }
            }
        }
        // Every unit is back.
        const auto [standing, sold] = books.standingAgainstSold();
        if (c.exactly) {
            EXPECT_EQ(standing, sold);
        } else {
            EXPECT_EQ(standing.section(QStringLiteral(", "), 0, 1), sold.section(QStringLiteral(", "), 0, 1));
        }
    }
}

// Every unit of a document back through notes of split quantities at its
// prices (four-decimal rates, so that the notes' grosses round apart from
// the document line's: 1.5 at 15,432.1234 is 23,148.19, while 0.5 and 1 at
// it are 7,716.06 and 15,432.12), with and without line discounts and an
// additional discount, on both sides and under both VAT bases (a bill
// rounded to a whole amount): the note of the last units takes what the
// others left of each item in its line's gross, discount and value, so
// that the standing notes give back the document to the cent in every
// figure; no line shows a discount below zero, each note's rows add up,
// and the last note opened again saves what it stored.
TEST(ReturnLimits, NotesOfSplitQuantitiesGiveBackEveryCentOfTheDocumentOnceEveryUnitIsBack)
{
    struct Split {
        const char* sold;           // the quantity of 0001 the document sells
        QList<const char*> notes;   // what each note takes back of it
    };
    const QList<Split> splits = {{"1.5", {"0.5", "1"}}, {"2.3", {"1.5", "0.125", "0.675"}}};
    for (const bool payable : {false, true}) {
        for (const VatBasis basis : {VatBasis::Added, VatBasis::Included}) {
            for (const Split& split : splits) {
                for (const bool discounted : {false, true}) {
                    for (const char* additional : {static_cast<const char*>(nullptr), "1234.56"}) {
                        SCOPED_TRACE(QStringLiteral("%1, %2, %3 in %4 notes, %5line discounts, additional discount %6")
                                         .arg(payable ? QStringLiteral("bill rounded") : QStringLiteral("invoice"),
                                              basis == VatBasis::Added ? QStringLiteral("VAT on top") : QStringLiteral("VAT in prices"),
                                              QString::fromLatin1(split.sold), QString::number(split.notes.size()),
                                              discounted ? QString() : QStringLiteral("no "),
                                              additional ? QString::fromLatin1(additional) : QStringLiteral("none"))
                                         .toStdString());
                        Books books(payable, basis, payable);
                        books.item("0001");
                        books.item("0002");
                        const char* drumRate = discounted ? "2.5" : nullptr;
                        const char* boltRate = discounted ? "3.3" : nullptr;
                        books.sell({{"0001", split.sold, "15432.1234", drumRate}, {"0002", "7", "3.4567", boltRate}}, additional);
                        qint64 last = 0;
                        for (qsizetype n = 0; n < split.notes.size(); ++n) {
                            QList<Line> lines = {{"0001", split.notes[n], "15432.1234", drumRate}};
                            if (n == 0) lines << Line{"0002", "2.5", "3.4567", boltRate};
                            if (n == split.notes.size() - 1) lines << Line{"0002", "4.5", "3.4567", boltRate};
                            const Books::Note note = books.returned(lines);
                            ASSERT_EQ(note.refusal, std::nullopt) << note.refusal->toStdString();
                            // Its rows add up (on a rounded bill the rounding
                            // stands between line total less discount and
                            // gross total).
                            const QList<Amount> f = shownFigures(note.shown);
                            if (!payable) EXPECT_EQ(f[0] - f[1], f[2]) << note.shown.join(u' ').toStdString();
                            EXPECT_EQ(f[2] + f[3], f[4]) << note.shown.join(u' ').toStdString();
                            last = note.tranNo;
                        }
                        const auto [standing, sold] = books.standingAgainstSold(true);
                        EXPECT_EQ(standing, sold);
                        EXPECT_GE(books.leastLineDiscount(), Amount());
                        const QString stored = books.creditOf(last);
                        EXPECT_EQ(books.saveAgain(last, false).refusal, std::nullopt);
                        EXPECT_EQ(books.creditOf(last), stored);
                    }
                }
            }
        }
    }
}

// A note typed on one connection while another saves a return of the same
// invoice: worked out again inside its save's transaction, the note is
// refused saying that its figures moved, and held again it takes the rest.
TEST(ReturnLimits, ANoteWorkedOutBeforeAnotherProgramSavesOneIsHeldAgainAtItsSave)
{
    for (const bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "debit notes" : "credit notes");
        Books books(payable, VatBasis::Added, false);
        books.item("ROD");
        books.sell({{"ROD", "3", "40", "7.5"}}, "5");
        ASSERT_EQ(books.returned({{"ROD", "1", "40", "7.5"}}).refusal, std::nullopt);
        Books::Typed mine = books.typedReturn(books.db(), {{"ROD", "1", "40", "7.5"}}, false);
        Books::Typed theirs = books.typedReturn(books.other(), {{"ROD", "1", "40", "7.5"}}, false);
        ASSERT_EQ(books.save(books.other(), theirs).refusal, std::nullopt);
        const Books::Note refused = books.save(books.db(), mine);
        ASSERT_TRUE(refused.refusal.has_value());
        EXPECT_EQ(*refused.refusal,
                  QStringLiteral("Another return of %1 No. 1 was saved or cancelled since this return's figures were worked out: "
                                 "its totals are now 35.34 + 1.76 VAT = 37.10, where they were 35.33 + 1.77 VAT = 37.10. Check the "
                                 "figures it shows now and save again. Nothing was saved.")
                      .arg(payable ? QStringLiteral("Purchase Bill") : QStringLiteral("Sale Invoice")));
        ASSERT_EQ(books.save(books.db(), mine).refusal, std::nullopt);
        const auto [standing, sold] = books.standingAgainstSold();
        EXPECT_EQ(standing, sold);
    }
}

// What moved a note's figures, as its save's refusal names it: the
// document itself changed by another program (its additional discount),
// another return of it saved, or both.
TEST(ReturnLimits, TheRefusalOfANoteWhoseFiguresMovedNamesWhatMovedThem)
{
    for (const bool payable : {false, true}) {
        const QString document = payable ? QStringLiteral("Purchase Bill No. 1") : QStringLiteral("Sale Invoice No. 1");
        struct Case {
            const char* name;
            bool documentChanged;
            bool returnSaved;
            QString moved;
        };
        const QList<Case> cases = {
            {"the document changed", true, false, document + QStringLiteral(" was changed since")},
            {"another return saved", false, true, QStringLiteral("Another return of ") + document + QStringLiteral(" was saved or cancelled since")},
            {"both", true, true, document + QStringLiteral(" was changed, and another return of it saved or cancelled, since")},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(payable ? "debit notes, " : "credit notes, ") + c.name);
            Books books(payable, VatBasis::Added, false);
            books.item("ROD");
            books.sell({{"ROD", "3", "40", "7.5"}}, "2");
            // Typed as the second note: the other's makes it the last.
            ASSERT_EQ(books.returned({{"ROD", "1", "40", "7.5"}}).refusal, std::nullopt);
            Books::Typed mine = books.typedReturn(books.db(), {{"ROD", "1", "40", "7.5"}}, false);
            if (c.documentChanged) books.resell(books.other(), "0.03");
            if (c.returnSaved) {
                Books::Typed theirs = books.typedReturn(books.other(), {{"ROD", "1", "40", "7.5"}}, false);
                ASSERT_EQ(books.save(books.other(), theirs).refusal, std::nullopt);
            }
            const Books::Note refused = books.save(books.db(), mine);
            ASSERT_TRUE(refused.refusal.has_value()) << refused.shown.join(u' ').toStdString();
            EXPECT_TRUE(refused.refusal->startsWith(c.moved + QStringLiteral(" this return's figures were worked out: its totals are now ")))
                << refused.refusal->toStdString();
            // Shown again, it saves.
            EXPECT_EQ(books.save(books.db(), mine).refusal, std::nullopt);
        }
    }
}

// Every unit of the document is back at prices of the notes' own below the
// document's, so that some of its total is left: a note that takes back no
// unit (no line at all, or a line of no quantity) is no note of the last
// units. Worked out as its window works it out it credits nothing, and
// saved with the rest of the total it is refused, on both sides and under
// both VAT bases.
TEST(ReturnLimits, ANoteThatTakesBackNoUnitCreditsNothing)
{
    struct Case {
        const char* name;
        bool payable;
        VatBasis basis;
        QList<Line> sold;
        QList<Line> returned; // every unit, below the document's price
        const char* left;     // what the returned notes leave of its net total
        const char* leftVat;
    };
    const QList<Case> cases = {
        {"invoice, VAT on top", false, VatBasis::Added, {{"ROD", "2", "40"}}, {{"ROD", "2", "30"}}, "21.00", "1.00"},
        {"invoice, VAT in prices", false, VatBasis::Included, {{"ROD", "1", "40"}}, {{"ROD", "1", "30"}}, "10.00", "0.48"},
        {"bill, VAT on top", true, VatBasis::Added, {{"LAMP", "1", "30"}}, {{"LAMP", "1", "20"}}, "10.50", "0.50"},
        {"bill, VAT in prices", true, VatBasis::Included, {{"LAMP", "1", "40"}}, {{"LAMP", "1", "30"}}, "10.00", "0.48"},
    };
    for (const Case& c : cases) {
        const QString item = QString::fromLatin1(c.sold.first().code);
        for (const QList<Line>& nothing : {QList<Line>{}, QList<Line>{{c.sold.first().code, "0", c.sold.first().rate}}}) {
            SCOPED_TRACE(std::string(c.name) + (nothing.isEmpty() ? ", no line" : ", a line of no quantity"));
            for (const bool rateAdjustment : {false, true}) {
                SCOPED_TRACE(rateAdjustment ? "rate adjustment" : "goods return");
                Books books(c.payable, c.basis, false);
                books.item(c.sold.first().code);
                books.sell(c.sold, nullptr);
                ASSERT_EQ(books.returned(c.returned).refusal, std::nullopt);

                // As its window works it out and saves it: nothing.
                const Books::Note empty = books.returned(nothing, rateAdjustment);
                ASSERT_EQ(empty.refusal, std::nullopt) << empty.refusal->toStdString();
                EXPECT_EQ(empty.shown, (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
                EXPECT_EQ(books.creditOf(empty.tranNo).section(u'\n', 0, 0), QStringLiteral("0|0|0"));

                // Saved with what the others left, as no window shows it: the
                // save's own check refuses it, and stores nothing.
                Books::Typed forged = books.typedReturn(books.db(), nothing, rateAdjustment);
                forged.boxes.figures.net = A(c.left);
                forged.boxes.figures.vat = A(c.leftVat);
                const Books::Note refused = books.saveAsShown(forged);
                ASSERT_TRUE(refused.refusal.has_value()) << "a note of no unit credited " << c.left;
                EXPECT_EQ(refused.tranNo, 0);
            }
        }
    }
}

// A goods return that takes back the last units of an item after other
// returns credits what they left of it: while it stands they keep their
// figures and standing and the document its figures, by every route (a
// delete, a cancel, an un-cancel, a rate or quantity edited down, the
// document saved with other figures, another program's cancel), and each
// change is refused naming it. Once it is cancelled the others change
// freely; typed again it takes what they leave then, so that every unit
// back, the standing returns credit exactly what the document charged. A
// return that took every unit alone, or one of no unit, holds nothing.
// Both sides, both VAT bases.
TEST(ReturnLimits, AReturnThatTookTheRestHoldsTheOthersAndTheDocument)
{
    struct Step {
        enum What { Goods, Rate, Cancel, Uncancel, Delete, Retype, Resell, OtherCancel } what;
        int note = -1;              // the note changed
        QList<Line> lines = {};     // what is typed (a new note, a note typed anew, the document)
        int refusedBy = -1;         // refused naming this note ("Cancel … first.")
        const char* discount = nullptr; // the document's additional discount, saved again
        const char* says = nullptr;     // refused saying this
    };
    struct Scenario {
        const char* name;
        QList<Line> sold;
        QList<Step> steps;
    };
    const Line w1 = {"W1", "1", "10"};
    const QList<Line> w1Sold = {{"W1", "2", "10"}};
    // Note 0 takes back one unit, note 1 prices both two less, note 2 takes
    // back the last unit and credits what the two left.
    const QList<Step> w1Notes = {{Step::Goods, -1, {w1}}, {Step::Rate, -1, {{"W1", "2", "2"}}}, {Step::Goods, -1, {w1}}};
    const QList<Scenario> scenarios = {
        {"every route under the note that took the rest",
         w1Sold,
         w1Notes
             + QList<Step>{
                 {Step::Delete, 1, {}, 2},
                 {Step::Cancel, 1, {}, 2},
                 {Step::Cancel, 0, {}, 2},
                 {Step::Delete, 0, {}, 2},
                 {Step::OtherCancel, 0, {}, 2},
                 {Step::OtherCancel, 1, {}, 2},
                 {Step::Retype, 1, {{"W1", "2", "0.5"}}, 2},
                 {Step::Retype, 1, {{"W1", "0", "2"}}, 2},
                 {Step::Retype, 0, {{"W1", "1", "8"}}, 2},
                 {Step::Resell, -1, {{"W1", "2", "11"}}, 2},
                 // The note that took the rest itself is saved again, and
                 // cancelled and un-cancelled as it stood; cancelled, the
                 // others change freely.
                 {Step::Uncancel, 2},
                 {Step::Cancel, 2},
                 {Step::Uncancel, 2},
                 {Step::Cancel, 2},
                 {Step::Cancel, 1},
                 {Step::Cancel, 0},
                 {Step::Uncancel, 0},
                 {Step::Delete, 1},
                 // Un-cancelled as it stood it would take the last unit at
                 // the document's price for less than is left; typed again
                 // it takes what the others leave now.
                 {Step::Uncancel, 2, {}, -1, nullptr, "what it was worked out from changed while it was cancelled"},
                 {Step::Retype, 2, {w1}},
             }},
        {"a note at a price of its own cancelled under the rest",
         {{"W2", "3", "10"}},
         {{Step::Goods, -1, {{"W2", "1", "5"}}},
          {Step::Goods, -1, {{"W2", "1", "10"}}},
          {Step::Goods, -1, {{"W2", "1", "15"}}},
          {Step::Cancel, 0, {}, 2},
          {Step::Cancel, 1, {}, 2},
          {Step::Retype, 0, {{"W2", "1", "4"}}, 2},
          {Step::Cancel, 2},
          {Step::Cancel, 0},
          {Step::Retype, 2, {{"W2", "1", "10"}}},
          {Step::Goods, -1, {{"W2", "1", "10"}}}}},
        {"a note of no unit before the note that took the rest",
         w1Sold,
         {{Step::Goods, -1, {{"W1", "0", "10"}}},
          {Step::Goods, -1, {w1}},
          {Step::Goods, -1, {w1}},
          {Step::Cancel, 0},
          {Step::Uncancel, 0},
          {Step::Cancel, 1, {}, 2}}},
        {"a rate adjustment after a return of every unit at a price of its own, and a note of no unit",
         {{"ROD", "2", "40"}},
         {{Step::Goods, -1, {{"ROD", "2", "30"}}},
          {Step::Rate, -1, {{"ROD", "2", "10"}}},
          {Step::Goods, -1, {{"ROD", "0", "40"}}},
          {Step::Cancel, 1},
          {Step::Uncancel, 1}}},
        {"the last units of the whole document, another item's return before it",
         {{"W1", "2", "10"}, {"W2", "1", "10"}},
         {{Step::Goods, -1, {{"W1", "2", "10"}}},
          {Step::Goods, -1, {{"W2", "1", "10"}}},
          {Step::Cancel, 0, {}, 1},
          {Step::Resell, -1, {{"W1", "2", "10"}, {"W2", "1", "11"}}, 1},
          {Step::Cancel, 1},
          {Step::Cancel, 0},
          {Step::Resell, -1, {{"W1", "2", "10"}, {"W2", "1", "11"}}},
          // Returned anew, the last takes what the first leaves.
          {Step::Goods, -1, {{"W1", "2", "10"}}},
          {Step::Goods, -1, {{"W2", "1", "11"}}}}},
        {"a return of an item not yet all back changes freely beside the rest of another",
         {{"W1", "2", "10"}, {"W2", "2", "10"}},
         {{Step::Goods, -1, {w1}},
          {Step::Goods, -1, {w1}},
          {Step::Goods, -1, {{"W2", "1", "10"}}},
          {Step::Retype, 2, {{"W2", "1", "9"}}},
          {Step::Cancel, 2},
          {Step::Cancel, 0, {}, 1},
          {Step::Retype, 2, {{"W2", "1", "10"}}},
          {Step::Goods, -1, {{"W2", "1", "10"}}}}},
    };
    for (const bool payable : {false, true}) {
        for (const VatBasis basis : {VatBasis::Added, VatBasis::Included}) {
            for (const Scenario& c : scenarios) {
                SCOPED_TRACE(std::string(payable ? "debit notes, " : "credit notes, ")
                             + (basis == VatBasis::Added ? "VAT on top, " : "VAT in prices, ") + c.name);
                Books books(payable, basis, false);
                for (const char* code : {"W1", "W2", "ROD"}) books.item(code);
                books.sell(c.sold, nullptr);
                QList<qint64> notes;
                for (qsizetype i = 0; i < c.steps.size(); ++i) {
                    const Step& step = c.steps[i];
                    SCOPED_TRACE(i);
                    // What every note and the document store before the step.
                    const auto stored = [&] {
                        QStringList all{books.creditOf(books.sold())};
                        for (const qint64 n : std::as_const(notes))
                            all << books.creditOf(n)
                                       + Sql(books.db(), QStringLiteral("SELECT COALESCE(SUM(Cancel), -1) FROM Transactions WHERE TranNo = %1").arg(n))
                                             .scalar()
                                             .toString();
                        return all;
                    };
                    const QStringList before = stored();
                    std::optional<QString> refusal;
                    switch (step.what) {
                    case Step::Goods:
                    case Step::Rate: {
                        const Books::Note n = books.returned(step.lines, step.what == Step::Rate);
                        refusal = n.refusal;
                        if (!n.refusal) notes << n.tranNo;
                        break;
                    }
                    case Step::Cancel:
                    case Step::Uncancel: refusal = books.saveAgain(notes[step.note], step.what == Step::Cancel).refusal; break;
                    case Step::OtherCancel: refusal = books.saveAgainOn(books.other(), notes[step.note], true).refusal; break;
                    case Step::Delete: refusal = books.removed(notes[step.note]); break;
                    case Step::Retype: refusal = books.retyped(notes[step.note], step.lines).refusal; break;
                    case Step::Resell: refusal = books.resold(step.lines, step.discount); break;
                    }
                    if (step.refusedBy < 0 && !step.says) {
                        EXPECT_EQ(refusal, std::nullopt) << refusal->toStdString();
                        continue;
                    }
                    ASSERT_TRUE(refusal.has_value());
                    const QString says = step.says ? QString::fromLatin1(step.says)
                                                   : QStringLiteral("Cancel ") + books.nameOf(notes[step.refusedBy]) + QStringLiteral(" first.");
                    EXPECT_TRUE(refusal->contains(says)) << refusal->toStdString();
                    EXPECT_EQ(stored(), before);
                }
                // Every unit back, the standing notes credit the document
                // exactly.
                const auto [standing, sold] = books.standingAgainstSold();
                EXPECT_EQ(standing, sold);
            }
        }
    }
}

// A return takes goods back: a line below zero would bring them in (a box
// into stock at no cost through a debit note, and a later note could then
// send back more boxes than the document sold). Its save is refused naming
// the line, also where another line of its item keeps the item's sum above
// zero, for a rate adjustment too; a line of no quantity stands.
TEST(ReturnLimits, AReturnLineBelowZeroIsRefusedNamingItsLine)
{
    struct Case {
        const char* name;
        QList<Line> lines;
        bool rateAdjustment;
        const char* line; // the line the refusal names; none: saved
    };
    const QList<Case> cases = {
        {"a box brought in at no cost", {{"ROD", "4", "25"}, {"BOX", "-1", "0"}}, false, "line 2 (item BOX), -1"},
        {"below zero beside a line of its item", {{"ROD", "3", "25"}, {"BOX", "1", "80"}, {"ROD", "-1", "25"}}, false,
         "line 3 (item ROD), -1"},
        {"a rate adjustment", {{"BOX", "-0.5", "10"}}, true, "line 1 (item BOX), -0.5"},
        {"a line of no quantity", {{"ROD", "1", "25"}, {"BOX", "0", "80"}}, false, nullptr},
    };
    for (const bool payable : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(payable ? "debit note, " : "credit note, ") + c.name);
            Books books(payable, VatBasis::Added, false);
            books.item("ROD");
            books.item("BOX");
            books.sell({{"ROD", "4", "25"}, {"BOX", "1", "80"}}, nullptr);
            const Books::Note n = books.returned(c.lines, c.rateAdjustment);
            if (!c.line) {
                EXPECT_EQ(n.refusal, std::nullopt) << n.refusal->toStdString();
                EXPECT_EQ(books.notes(), 1);
                continue;
            }
            EXPECT_EQ(n.refusal, QStringLiteral("The quantity of %1, is below zero: a return only %2 (a quantity of 0 %3 nothing). "
                                                "Nothing was saved.")
                                     .arg(QString::fromLatin1(c.line), payable ? QStringLiteral("sends goods back") : QStringLiteral("takes goods back"),
                                          payable ? QStringLiteral("debits") : QStringLiteral("credits")));
            EXPECT_EQ(books.notes(), 0);
        }
    }
}

// Two programs take back the last units of one document at once: the one
// saved second is refused saying how many of the item are left (none, or
// fewer than it takes back), not asking to check figures it cannot save;
// worked out again it credits nothing for those units, and its next save is
// refused too.
TEST(ReturnLimits, UnitsAnotherProgramTookBackAreNamedAsGoneAndCreditNothing)
{
    struct Case {
        const char* name;
        const char* before; // the rods a note took back before both were typed
        const char* theirs; // the rods the other program takes back
        const char* mine;
        const char* left; // what the refusal says of the rods left
    };
    const QList<Case> cases = {
        {"none left", "1", "2", "1", "No unit of Item ROD (ROD) is left of %1 to %2: it %3 3, and its other returns %4 3 of them; this "
                                     "return cannot %2 1."},
        {"too few left", nullptr, "2", "1.5", "Only 1 of Item ROD (ROD) is left of %1 to %2: it %3 3, and its other returns %4 2 of "
                                              "them; this return cannot %2 1.5."},
    };
    for (const bool payable : {false, true}) {
        const QString document = payable ? QStringLiteral("Purchase Bill No. 1") : QStringLiteral("Sale Invoice No. 1");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(payable ? "debit notes, " : "credit notes, ") + c.name);
            Books books(payable, VatBasis::Added, false);
            books.item("ROD");
            books.sell({{"ROD", "3", "40", "7.5"}}, "5");
            if (c.before) {
                ASSERT_EQ(books.returned({{"ROD", c.before, "40", "7.5"}}).refusal, std::nullopt);
            }
            Books::Typed mine = books.typedReturn(books.db(), {{"ROD", c.mine, "40", "7.5"}}, false);
            ASSERT_NE(mine.boxes.NetTotal, QStringLiteral("0.00"));
            Books::Typed theirs = books.typedReturn(books.other(), {{"ROD", c.theirs, "40", "7.5"}}, false);
            ASSERT_EQ(books.save(books.other(), theirs).refusal, std::nullopt);
            const qint64 stored = books.notes();

            const Books::Note refused = books.save(books.db(), mine);
            EXPECT_EQ(refused.refusal, QStringLiteral("Another return of %1 was saved or cancelled since this return's figures were "
                                                      "worked out. ")
                                               .arg(document)
                                           + QString::fromLatin1(c.left).arg(document, payable ? QStringLiteral("send back") : QStringLiteral("take back"),
                                                                             payable ? QStringLiteral("bought") : QStringLiteral("sold"),
                                                                             payable ? QStringLiteral("sent back") : QStringLiteral("took back"))
                                           + QStringLiteral(" Nothing was saved."));
            // Shown now: no credit for rods it cannot take back.
            EXPECT_EQ(mine.boxes.NetTotal, QStringLiteral("0.00"));
            EXPECT_EQ(mine.model->line(0).net, Amount());
            EXPECT_TRUE(books.save(books.db(), mine).refusal.has_value());
            EXPECT_EQ(books.notes(), stored);
        }
    }
}
