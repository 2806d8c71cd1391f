// The catalogue of the layout dump: every printed layout of the program, each
// built and filled by the very function its window (or print step) prints
// with (a prepared() beside the layout, or the layout function the print
// calls), fed sample choices and the sample documents of the print tests.
// An entry never builds or fills a layout itself: what it pins is then what
// the window prints, and a changed print moves its golden file.

#include "accounts/AccList.h"
#include "cashbank/PettyNote.h"
#include "cashbank/ReceiptPaymentNote.h"
#include "common/printing/TemplateReports.h"
#include "common/printing/VoucherLayout.h"
#include "common/printing/VoucherPrint.h"
#include "data/Amount.h"
#include "data/Codes.h"
#include "inventory/BarCodeSheetA4.h"
#include "inventory/BarCodesPrint.h"
#include "inventory/BrandPriceList.h"
#include "inventory/ChartOfInventoryList.h"
#include "inventory/ChartPriceList.h"
#include "inventory/InvBelowReorderRep.h"
#include "inventory/ServiceRateList.h"
#include "journal/AccLedger.h"
#include "journal/AccLedgerMulti.h"
#include "journal/JournalPrint.h"
#include "pageengine/ReportTemplate.h"
#include "production/JobCardRpt.h"
#include "production/JobLedger.h"
#include "production/ProductionNote.h"
#include "purchases/PurchaseOrderPrints.h"
#include "purchases/PurchasePrint.h"
#include "reports/ActivityInvoice.h"
#include "reports/ActivityParty.h"
#include "reports/AnalysisLayout.h"
#include "reports/ItemProfits.h"
#include "reports/OrderTrackingLayout.h"
#include "reports/SalePurch.h"
#include "reports/SalePurchDetail.h"
#include "reports/SalePurchItems.h"
#include "reports/SalePurchParty.h"
#include "reports/VoucherReportLayout.h"
#include "sales/DispatchPrints.h"
#include "sales/InvoiceReceiptRoll.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/OrderPrints.h"
#include "sales/SaleInvoicePrint.h"
#include "sales/SaleReturnPrint.h"
#include "sales/TillReceiptRoll.h"
#include "statements/AgingReport.h"
#include "statements/BalanceSheetQuery.h"
#include "statements/IncomeStatementQuery.h"
#include "statements/PartyBalances.h"
#include "statements/StatementLayouts.h"
#include "statements/TrialBalanceLayouts.h"
#include "stock/StockBalancePrint.h"
#include "stock/StockBinRpt.h"
#include "stock/StockBinRptMulti.h"
#include "stock/StockNote.h"
#include "support/LayoutDump.h"
#include "support/PartySnapshots.h"
#include "support/PrintSnapshots.h"
#include "support/WidestContent.h"
#include "years/OpeningAccounts.h"
#include "years/OpeningStock.h"

namespace layoutdump {

namespace {

using ByLine = ReportHandOver::ByLine;

// The period is a fixed text rather than one worked out from today, so this part of a layout does
// not move with the day the dump runs. The double spaces belong to the text handed on, and closing
// them up would change it.
const QString MarchPeriod = QStringLiteral("For The Period From  March 01, 2026  To  March 31, 2026");

// A text of the sample, or the widest the box it comes from takes.
QString text(Content c, const char* sample, int length = 100)
{
    // With the widest content the sample is ignored and just the length counts; with the sample
    // content it is the other way round. So text(c, "7 - Office chairs", 250) gives either that
    // text as it stands or widest::words(250), and the length describes the box, not the sample
    // beside it.
    return c == Content::Widest ? widest::words(length) : QString::fromUtf8(sample);
}
// A code of the sample, or the widest.
QString code(Content c, const char* sample) { return c == Content::Widest ? widest::code() : QString::fromUtf8(sample); }
// An amount as a box shows it, of the sample or the widest (a total).
QString figure(Content c, const char* sample) { return c == Content::Widest ? widest::shown(-widest::Total) : QString::fromUtf8(sample); }
// A sample document or heading, or the same at its widest.
template <class T>
T pick(Content c, T sample)
{
    // The sample comes in by value, so widening works on a copy that nobody else holds. Both
    // branches are compiled for each T, so a document type can pass through here once
    // widest::widened accepts it.
    return c == Content::Widest ? widest::widened(std::move(sample)) : sample;
}

// The layout codes of the login by which the document layouts pick their
// heading: printed (1, and 1 to 4 for the invoice sheets) or left blank for
// the company's own letterhead.
struct Codes {
    // Each default is the code for a printed heading, so an entry states the one it varies and
    // leaves the others at 1. The letterhead entries below use 11 for the quotation, 2 for the
    // purchase order and the challan, and 11 to 14 for the invoice sheets.
    int quote = 1;
    int order = 1;
    int challan = 1;
    int invoice = 1;
};

// Turns a set of codes into a step that writes them into a login. The set is captured by value,
// because callers pass temporaries such as codes({1, 1, 1, i.code}) and the returned function is
// called after those are gone. It writes all four codes, so none of them is left at what the login
// held before.
std::function<void(LoginContext&)> codes(const Codes& c)
{
    return [c](LoginContext& ctx) {
        ctx.QuoteType = c.quote;
        ctx.POType = c.order;
        ctx.DCType = c.challan;
        ctx.InvoiceType = c.invoice;
    };
}

// The last part of an entry's name. The reports below are added once for each side, and without it
// the two entries of a layout would share one name.
QString side(bool sale) { return sale ? QStringLiteral("sale") : QStringLiteral("purchase"); }

// Adds each report that has two sides for sales and then for purchases, followed by the analysis
// and the item profits. Nothing is built here: an entry keeps a function to be called later with a
// login. Those functions capture by value, as the loop variables no longer exist by then. Of these
// reports just the analysis uses the content choice; the others are given the same input for
// either content.
void tradeReports(QList<Entry>& e, Content c)
{
    for (const bool sale : {true, false}) {
        // One wording serves the four reports that follow. Each function takes its own copy, so
        // they cannot differ in the side or the period they name.
        const SalePurch::Wording w = SalePurch::wording(sale, MarchPeriod);
        e.append({QStringLiteral("SalePurch/") + side(sale), ByLine::PrintedBy, [w](const LoginContext& ctx) { return SalePurch::prepared(ctx, w); }});
        e.append({QStringLiteral("SalePurchDetail/") + side(sale), ByLine::PrintedBy, [w](const LoginContext& ctx) { return SalePurchDetail::prepared(ctx, w); }});
        e.append({QStringLiteral("SalePurchParty/") + side(sale), ByLine::PrintedBy, [w](const LoginContext& ctx) { return SalePurchParty::prepared(ctx, w); }});
        e.append({QStringLiteral("SalePurchItems/") + side(sale), ByLine::PrintedBy, [w](const LoginContext& ctx) { return SalePurchItems::prepared(ctx, w); }});
        const ReportSide rs = sale ? ReportSide::sale() : ReportSide::purchase();
        e.append({QStringLiteral("ActivityInvoice/") + side(sale), ByLine::PrintedBy, [rs](const LoginContext& ctx) { return ActivityInvoice::prepared(ctx, rs, Day); }});
        e.append({QStringLiteral("ActivityParty/") + side(sale), ByLine::PrintedBy, [rs](const LoginContext& ctx) { return ActivityParty::prepared(ctx, rs, Day); }});
        e.append({QStringLiteral("OrderTracking/") + side(sale), ByLine::PrintedBy, [rs](const LoginContext& ctx) { return OrderTrackingLayout::prepared(ctx, rs); }});
        e.append({QStringLiteral("VoucherReport/") + side(sale), ByLine::PrintedBy, [rs](const LoginContext& ctx) { return VoucherReportLayout::prepared(ctx, rs, MarchPeriod); }});
    }
    // The analysis in the wording of each of its windows: purchases, sales
    // and services, for a period or the year.
    for (const int wording : {1, 3, 5}) {
        // The flag after the item text is true for wordings 1 and 5 and false for 3, so the three
        // entries between them cover both of its values, while the same dates are passed each
        // time.
        e.append({QStringLiteral("PurchSaleAnalysis/%1").arg(wording), ByLine::PrintedBy, [wording, c](const LoginContext& ctx) {
                      return AnalysisLayout::prepared(
                          ctx, {wording, text(c, "Blue Pen"), wording != 3, QDate(2026, 3, 1), QDate(2026, 3, 31), Day});
                  }});
    }
    e.append({QStringLiteral("ItemProfits"), ByLine::PrintedBy, [](const LoginContext& ctx) { return ItemProfits::prepared(ctx, MarchPeriod); }});
}

// Adds four ledger layouts in a year form and a period form, then the journal, the job ledger and
// the job card. The snapshots are filled inside the functions, so the content choice is applied
// when an entry is built and no two entries share a snapshot.
void ledgers(QList<Entry>& e, Content c)
{
    for (const bool period : {false, true}) {
        const QString which = period ? QStringLiteral("/period") : QStringLiteral("/year");
        e.append({QStringLiteral("AccLedger") + which, ByLine::PrintedBy, [period, c](const LoginContext& ctx) {
                      AccLedger::Snapshot s;
                      s.code = code(c, "12001001");
                      s.name = text(c, "Harbour Stores");
                      s.period = period;
                      // Both dates are set in the year form as well, where period is false. The
                      // first lies thirty days before Day: a Day of 31 March would give 1 March.
                      s.from = Day.addDays(-30);
                      s.to = Day;
                      // Only the period form brings a balance forward. For the year the three
                      // opening texts stay as the snapshot starts them, so the dump has the layout
                      // both with and without them.
                      if (period) {
                          s.OBLbl1 = QStringLiteral("Balance Brought Forward  ");
                          s.OBLbl2 = figure(c, "750.00");
                          s.OBLbl3 = QStringLiteral("Debit");
                      }
                      s.Balance = figure(c, "1,234.50");
                      s.Status = QStringLiteral("Debit");
                      return AccLedger::prepared(ctx, s, Day);
                  }});
        e.append({QStringLiteral("AccLedgerMulti") + which, ByLine::PrintedBy, [period](const LoginContext& ctx) {
                      // The period flag goes in first and last, so both flags are off in the year
                      // entry and both on in the period entry. The dump therefore holds neither or
                      // both, not one alone; StockBinRptMulti below is called in the same way.
                      return AccLedgerMulti::prepared(ctx, {period, Day.addDays(-30), Day, period}, Day);
                  }});
        e.append({QStringLiteral("StockBinRpt") + which, ByLine::PrintedBy, [period, c](const LoginContext& ctx) {
                      StockBinRpt::Snapshot s;
                      s.code = code(c, "PEN01");
                      s.name = text(c, "Blue Pen");
                      s.period = period;
                      s.from = Day.addDays(-30);
                      s.to = Day;
                      // The location goes with the period, so two entries cover two choices at
                      // once: the year form without a location, the period form with one. The name
                      // is set in both, which leaves it to the layout whether it is shown.
                      s.location = period;
                      s.locationName = text(c, "Main Store");
                      if (period) {
                          s.OBLbl1 = QStringLiteral("Balance Brought Forward  ");
                          s.OBLbl2 = figure(c, "12.00");
                      }
                      s.Balance = figure(c, "(3.00)");
                      return StockBinRpt::prepared(ctx, s, Day);
                  }});
        e.append({QStringLiteral("StockBinRptMulti") + which, ByLine::PrintedBy, [period](const LoginContext& ctx) {
                      return StockBinRptMulti::prepared(ctx, {period, Day.addDays(-30), Day, period}, Day);
                  }});
    }
    e.append({QStringLiteral("GJ"), ByLine::PrintedBy, [](const LoginContext& ctx) { return JournalPrint::prepared(ctx, QDate(2026, 3, 1), Day); }});
    e.append({QStringLiteral("JobLedger"), ByLine::PrintedBy, [c](const LoginContext& ctx) {
                  // The length of 250 replaces the default of 100, so that the widest content
                  // fills this box instead of stopping short of it. The job card below does the
                  // same with 200.
                  return JobLedgerLayout::prepared(ctx, text(c, "7 - Office chairs", 250), figure(c, "(250.00)"));
              }});
    e.append({QStringLiteral("JobCardRpt"), ByLine::PreparedBy, [c](const LoginContext& ctx) { return JobCardRpt::prepared(ctx, text(c, "Sam Reed", 200)); }});
}

// Adds the trial balances, the two financial statements, the party balances and the aging reports.
// In the small tables a row gives a name beside the choices that lead to a layout. The name just
// labels the entry while the choices decide what is built, so the two have to be kept in step by
// hand.
void statements(QList<Entry>& e, Content c)
{
    // The four rows are the four combinations of the two flags. AccBalRpt, for example, has no
    // range and is six, and AccBalRptRange2 has a range and is not six.
    const struct {
        const char* name;
        bool range;
        bool six;
    } trialBalances[] = {{"AccBalRpt", false, true}, {"AccBalRpt2", false, false}, {"AccBalRptRange", true, true}, {"AccBalRptRange2", true, false}};
    for (const auto& t : trialBalances) {
        // The flags are copied out of the row because the table is local and gone by the time an
        // entry is called. A function that captured t by reference would read a dead array.
        const bool range = t.range;
        const bool six = t.six;
        e.append({QString::fromLatin1(t.name), ByLine::PrintedBy, [range, six, c](const LoginContext& ctx) {
                      TrialBalanceLayouts::Heading h;
                      h.from = QDate(2026, 3, 1);
                      h.to = Day;
                      // Just the figure widens; the word and the spaces around it stay, two before
                      // Debit and one before Credit, so the sample gives "1500.00  Debit ". The
                      // heading is filled whole for each row, whether or not the row has a range.
                      h.OpenBalance = figure(c, "1500.00") + QStringLiteral("  Debit ");
                      h.CloseBalance = figure(c, "12.00") + QStringLiteral(" Credit ");
                      return TrialBalanceLayouts::prepared(ctx, range, six, h);
                  }});
    }
    // The sheet is prepared from what BalOnDate returns for Day. No sample text goes in, so the
    // content choice plays no part.
    e.append({QStringLiteral("BalSheet"), ByLine::PrintedBy, [](const LoginContext& ctx) {
                  return StatementLayouts::preparedBalSheet(ctx, BalanceSheetQuery::BalOnDate({true, Day}, Day));
              }});
    e.append({QStringLiteral("IncStatement"), ByLine::PrintedBy, [](const LoginContext& ctx) {
                  // This c is the choice of the query, not the Content parameter of the same name.
                  // The function captures nothing, so the name is free inside it; capturing the
                  // outer c would make the two clash.
                  IncomeStatementQuery::Choice c;
                  c.mode = IncomeStatementQuery::Mode::Period;
                  c.DateFrom = QDate(2026, 1, 1);
                  c.DateTo = Day;
                  return StatementLayouts::preparedIncStatement(ctx, IncomeStatementQuery::PLSPeriod(c, Day));
              }});
    const struct {
        const char* name;
        PartyBalances::Kind kind;
    } balances[] = {{"AccBalRptCus", PartyBalances::Kind::Customers},
                    {"AccBalRptSup", PartyBalances::Kind::Vendors},
                    {"AccBalRptCash", PartyBalances::Kind::Cash}};
    for (const auto& b : balances) {
        const PartyBalances::Kind kind = b.kind;
        e.append({QString::fromLatin1(b.name), ByLine::PrintedBy, [kind, c](const LoginContext& ctx) {
                      return PartyBalances::prepared(ctx, kind,
                                                     {QDate(2026, 3, 1), Day, figure(c, "1500.00") + QStringLiteral("  Debit "),
                                                      figure(c, "12.00") + QStringLiteral(" Credit ")});
                  }});
    }
    // Two bucket choices and two wordings make four entries. AgingReport::name gives the part for
    // the buckets, and the suffix keeps the receivables and the payables of one layout apart.
    for (const bool ten : {true, false}) {
        for (const int wording : {AgingReport::Receivables, AgingReport::Payables}) {
            const AgingReport::Buckets buckets = ten ? AgingReport::Buckets::Ten : AgingReport::Buckets::Thirty;
            const QString which = wording == AgingReport::Receivables ? QStringLiteral("/receivables") : QStringLiteral("/payables");
            e.append({AgingReport::name(buckets) + which, ByLine::PrintedBy, [buckets, wording, c](const LoginContext& ctx) {
                          // The sample figures include a zero and a negative one, so the layout is
                          // given both. The widest content puts one and the same total into all
                          // four.
                          return AgingReport::prepared(ctx, buckets, wording,
                                                       {figure(c, "1234.50"), figure(c, "0.00"), figure(c, "-20.00"), figure(c, "98765.43")});
                      }});
        }
    }
}

// Adds the stock balances in both shapes, as quantities and as values, then the stock notes and
// the production note. A balance takes its name from layoutName with the same shape and flag that
// build it, so here name and layout cannot drift apart.
void stock(QList<Entry>& e, Content c)
{
    for (const bool values : {false, true}) {
        for (const auto shape : {StockBalancePrint::Shape::Grouped, StockBalancePrint::Shape::Range}) {
            // Values with a brand and a location, quantities without.
            e.append({StockBalancePrint::layoutName(shape, values), ByLine::PrintedBy, [shape, values, c](const LoginContext& ctx) {
                          StockBalancePrint::Headings h;
                          h.from = QDate(2026, 3, 1);
                          h.to = Day;
                          // The brand and location flags follow values, but the two names are
                          // filled in either way. The quantity entries thus also show what the
                          // layout does with a name whose flag is off.
                          h.brand = values;
                          h.brandName = text(c, "Acme");
                          h.location = values;
                          h.locationName = text(c, "Main Store");
                          return StockBalancePrint::prepared(ctx, shape, values, h);
                      }});
        }
    }
    // The rows hold references to the kinds, and the entries below keep pointers to them after
    // this table is gone. That requires the functions named here to hand out lasting objects; a
    // kind returned as a temporary would leave the pointer dangling.
    const struct {
        const char* name;
        const StockNote::Kind& kind;
        bool logo;
    } notes[] = {{"StockNote/add", StockNote::addAdjustment(), false},
                 {"StockNote/reduce", StockNote::reduceAdjustment(), false},
                 {"StockNote/transfer", StockNote::transfer(), false},
                 {"StockNote/transfer/logo", StockNote::transfer(), true}};
    for (const auto& n : notes) {
        const StockNote::Kind* kind = &n.kind;
        // One kind is used both to make the sample note and to print it, so the two match. The
        // last field asks for the logo, and the two transfer rows differ in nothing else but the
        // name.
        e.append({QString::fromLatin1(n.name), ByLine::UserName,
                  [kind, c](const LoginContext& ctx) { return StockNote::prepared(ctx, *kind, pick(c, build::stockNote(*kind))); }, n.logo});
    }
    e.append({QStringLiteral("ProdAssembly"), ByLine::UserName,
              [c](const LoginContext& ctx) { return ProductionNote::prepared(ctx, pick(c, build::productionRun())); }});
}

// Adds the lists, the price lists, the bar code labels and the opening balances. Some of these
// layouts take no login, so their functions leave the parameter unnamed. It still has to be there,
// since the entries are all called in the same way.
void inventory(QList<Entry>& e, Content c)
{
    // The charts and price lists fill nothing but the company name, the
    // currency captions and the by-line.
    e.append({QStringLiteral("AccList"), ByLine::PrintedBy, [](const LoginContext&) { return AccList::layout(); }});
    e.append({QStringLiteral("ChartOfInventoryList"), ByLine::PrintedBy, [](const LoginContext&) { return ChartOfInventoryList::layout(); }});
    e.append({QStringLiteral("ChartPriceList"), ByLine::PrintedBy, [](const LoginContext& ctx) { return ChartPriceList::prepared(ctx); }});
    e.append({QStringLiteral("BrandPriceList"), ByLine::PrintedBy, [](const LoginContext& ctx) { return BrandPriceList::prepared(ctx); }});
    e.append({QStringLiteral("ServiceRateList"), ByLine::PrintedBy, [](const LoginContext& ctx) { return ServiceRateList::prepared(ctx); }});
    e.append({QStringLiteral("InvBelowReorderRep"), ByLine::PrintedBy, [](const LoginContext&) { return InvBelowReorderRep::layout(); }});
    // A bar code the labels can draw, and one they print as text (Code 39
    // has no '_').
    for (const bool drawn : {true, false}) {
        // Inside the loop this variable hides the helper of the same name. The asterisks at both
        // ends are the start and stop characters of Code 39. A drawn code and its text partner
        // differ just in '-' against '_', so they are equally long: 8 characters in the sample, 22
        // in the widest.
        const QString code = c == Content::Widest ? (drawn ? QStringLiteral("*WM-2026-0888-MW-8808*") : QStringLiteral("*WM_2026_0888_MW_8808*"))
                                                  : (drawn ? QStringLiteral("*PEN-01*") : QStringLiteral("*PEN_01*"));
        const QString which = drawn ? QStringLiteral("/bars") : QStringLiteral("/text");
        e.append({QStringLiteral("BarCodesPrint") + which, ByLine::PrintedBy, [code](const LoginContext&) { return BarCodesPrint::prepared(code); }});
        e.append({QStringLiteral("BarCodesPrint2") + which, ByLine::PrintedBy, [code](const LoginContext&) { return BarCodeSheetA4::prepared(code); }});
    }
    e.append({QStringLiteral("AccOB"), ByLine::PrintedBy, [](const LoginContext& ctx) { return OpeningAccounts::layout(ctx); }});
    e.append({QStringLiteral("InvOB"), ByLine::PrintedBy,
              [c](const LoginContext& ctx) { return OpeningStock::layout(ctx, text(c, "Main Store")); }});
}

// Adds the receipt and payment notes, the petty notes and the vouchers. The names carry the number
// of the document type, so a type whose number changed would get its entries under other names.
void moneyNotes(QList<Entry>& e, Content c)
{
    for (const int type : {TranBankReceipt, TranBankPayment}) {
        for (const bool deductions : {false, true}) {
            // QString::arg writes the flag as 0 or 1, so each type has one entry ending in /0
            // without deductions and one ending in /1 with them.
            e.append({QStringLiteral("RecPay/%1/%2").arg(type).arg(deductions), ByLine::UserName, [type, deductions, c](const LoginContext& ctx) {
                          ReportRow note;
                          // The amounts have to add up. With deductions, 1,000,000 units received
                          // and 50,000 each of carriage and additional tax make the 1,100,000 of
                          // tramount. Without them both are zero and tramount equals what was
                          // received. The discount is zero in either case.
                          const Amount some = deductions ? Amount::fromUnits(50000) : Amount();
                          note.set(QStringLiteral("received"), QVariant::fromValue(Amount::fromUnits(1000000)))
                              .set(QStringLiteral("carriage"), QVariant::fromValue(some))
                              .set(QStringLiteral("additionaltax"), QVariant::fromValue(some))
                              .set(QStringLiteral("discount"), QVariant::fromValue(Amount()))
                              .set(QStringLiteral("tramount"), QVariant::fromValue(deductions ? Amount::fromUnits(1100000)
                                                                                             : Amount::fromUnits(1000000)));
                          return ReceiptPaymentNote::prepared(ctx, type, c == Content::Widest ? widest::widened(note) : note);
                      }});
        }
        // The petty note takes neither deductions nor content, so it stands outside the inner loop
        // and has one entry for each type.
        e.append({QStringLiteral("RecPayPetty/%1").arg(type), ByLine::UserName, [type](const LoginContext& ctx) { return PettyNote::prepared(ctx, type); }});
    }
    // Every document type's voucher, on the layout of its type.
    for (const int type : AllTranTypes) {
        const QString name = VoucherPrint::layoutFor(type);
        // A type for which its layout has no title gets no entry. A type added to AllTranTypes
        // joins the dump by itself once its layout has a title for it. The number follows the
        // layout's name because one layout may serve several types.
        if (VoucherLayout::title(name, type).isEmpty()) continue;
        e.append({QStringLiteral("%1/%2").arg(name).arg(type), ByLine::UserName,
                  [type](const LoginContext& ctx) { return VoucherPrint::prepared(ctx, type); }});
    }
}

// Adds six party documents through one helper, so that the plain and the letterhead entry of a
// document share the function that builds them. Three of the six have a letterhead form, which
// with the quotation's logo entry makes ten entries.
void partyDocuments(QList<Entry>& e, Content c)
{
    // Each with the company heading (code 1) and, where the layout has one,
    // on the company's letterhead.
    const auto document = [&e, c](const QString& name, int type, std::optional<Codes> letterhead,
                                  ReportLayout (*prepared)(const LoginContext&, const PartyDocumentSnapshot&)) {
        // The helper holds e by reference, as it is used up within this call, but the function it
        // makes lives on in the entry and captures by value. The local name build does not hide
        // the namespace in build::partySnapshot, since a name before :: is looked up among
        // namespaces and types.
        const auto build = [type, prepared, c](const LoginContext& ctx) { return prepared(ctx, pick(c, build::partySnapshot(type))); };
        e.append({name, ByLine::PreparedBy, build});
        // The two entries differ in their name and in the login codes; the false between them is
        // the logo flag. The plain entry sets no codes and so prints with those its login brings.
        if (letterhead) e.append({name + QStringLiteral("/letterhead"), ByLine::PreparedBy, build, false, codes(*letterhead)});
    };
    // Each set changes the code of its own document alone: 11 for the quotation here, 2 for the
    // challan and 2 for the purchase order further down. std::nullopt marks a layout that gets
    // just its plain entry.
    document(QStringLiteral("Quotation"), TranQuotation, Codes{11, 1, 1, 1}, Quotation::prepared);
    document(QStringLiteral("SaleOrder"), TranSaleOrder, std::nullopt, SaleOrder::prepared);
    document(QStringLiteral("DeliveryChallan"), TranDeliveryChallan, Codes{1, 1, 2, 1}, DeliveryChallan::prepared);
    document(QStringLiteral("OGP"), TranOutwardGatePass, std::nullopt, OGP::prepared);
    document(QStringLiteral("PurchaseOrder"), TranPurchaseOrder, Codes{1, 2, 1, 1}, PurchaseOrder::prepared);
    document(QStringLiteral("IGP"), TranInwardGatePass, std::nullopt, IGP::prepared);
    // Written out in full because the helper above has no parameter for the logo.
    e.append({QStringLiteral("Quotation/logo"), ByLine::PreparedBy,
              [c](const LoginContext& ctx) { return Quotation::prepared(ctx, pick(c, build::partySnapshot(TranQuotation))); }, true});
}

// A saved sale invoice for the receipt rolls: with or without a discount
// and VAT, paid in cash or by card.
InvoiceSnapshot rollInvoice(bool discountAndVat, bool card)
{
    InvoiceSnapshot i;
    i.tranNo = 78;
    i.docNo = QStringLiteral("13");
    i.date = Day;
    // The card choice changes the pay mode and nothing else, so a difference between two entries
    // that vary in it comes from the mode alone.
    i.payMode = card ? SaleInvoice::PayModeCreditCard : SaleInvoice::PayModeCash;
    i.partyName = QStringLiteral("Walk-in Customer");
    // The result of parse is dereferenced at once, so the texts must be amounts it can read. The
    // literals below use a comma for the thousands.
    const auto A = [](const char* text) { return *Amount::parse(QString::fromLatin1(text)); };
    // With discount and VAT the boxes follow one sum: 1,000.00 less 20.00 is 980.00, less 5.00 is
    // 975.00; 5% VAT on that is 48.75, held in Carriage, which makes 1,023.75, and 1,100.00
    // received leaves 76.25. Without them the total stays 1,000.00 and 100.00 is left. The figures
    // are typed in, not worked out, so a change to one must be carried through the rest.
    i.GrTot = A("1,000.00");
    i.Disc = discountAndVat ? A("20.00") : A("0.00");
    i.TExc = discountAndVat ? A("980.00") : A("1,000.00");
    i.Discount = discountAndVat ? A("5.00") : A("0.00");
    i.GTotal = discountAndVat ? A("975.00") : A("1,000.00");
    i.Carriage = discountAndVat ? A("48.75") : A("0.00");
    i.NetTotal = discountAndVat ? A("1,023.75") : A("1,000.00");
    i.Received = A("1,100.00");
    i.Balance = discountAndVat ? A("76.25") : A("100.00");
    i.AmtWords = QStringLiteral("Dirham One Thousand only.");
    return i;
}

// Adds the invoice sheets, the receipt rolls, the returns, the purchase bills and the shipped
// template. The sample document is fetched inside each function, so an entry that alters its copy,
// as the cancelled invoice does, leaves the others alone.
void tradeDocuments(QList<Entry>& e, Content c)
{
    using DocumentPrintDispatch::InvoicePrint;
    // The four sheet layouts of the sale invoice under their code, and the
    // same on the company's letterhead (the code plus 10).
    const struct {
        const char* name;
        InvoicePrint layout;
        int code;
    } invoices[] = {{"Invoice", InvoicePrint::Invoice, 1},
                    {"Invoice0", InvoicePrint::InvoiceA4NoDiscounts, 2},
                    {"Invoice01", InvoicePrint::InvoiceHalfSheetLandscape, 3},
                    {"Invoice02", InvoicePrint::InvoiceHalfSheetPortrait, 4}};
    for (const auto& i : invoices) {
        const InvoicePrint layout = i.layout;
        // The layout is passed outright, while the code reaches the print through the login. Both
        // come from one row of the table, so a sheet is printed under its own code.
        const auto build = [layout, c](const LoginContext& ctx) { return SaleInvoicePrint::prepared(layout, ctx, pick(c, build::invoiceSnapshot())); };
        e.append({QString::fromLatin1(i.name), ByLine::PreparedBy, build, false, codes({1, 1, 1, i.code})});
        // For Invoice01 the code 3 becomes 13 here; layout and document stay the same.
        e.append({QString::fromLatin1(i.name) + QStringLiteral("/letterhead"), ByLine::PreparedBy, build, false,
                  codes({1, 1, 1, i.code + 10})});
    }
    // This entry and the cancelled one set no codes, so they take the invoice code from the login
    // they are given.
    e.append({QStringLiteral("Invoice/logo"), ByLine::PreparedBy,
              [c](const LoginContext& ctx) { return SaleInvoicePrint::prepared(InvoicePrint::Invoice, ctx, pick(c, build::invoiceSnapshot())); }, true});
    e.append({QStringLiteral("Invoice/cancelled"), ByLine::PreparedBy, [c](const LoginContext& ctx) {
                  InvoiceSnapshot cancelled = pick(c, build::invoiceSnapshot());
                  // Marked after the content is picked, so both the sample and the widest invoice
                  // are printed as cancelled, whatever widening does to the document.
                  cancelled.cancelled = true;
                  return SaleInvoicePrint::prepared(InvoicePrint::Invoice, ctx, cancelled);
              }});
    // Four combinations on two rolls give eight entries. The first digit in the name stands for
    // discount and VAT, the second for the card: /1/0 has the discount and VAT and is paid in
    // cash.
    for (const bool discountAndVat : {false, true}) {
        for (const bool card : {false, true}) {
            const QString which = QStringLiteral("/%1/%2").arg(discountAndVat).arg(card);
            e.append({QStringLiteral("InvoiceReceiptRoll") + which, ByLine::PreparedBy, [discountAndVat, card, c](const LoginContext& ctx) {
                          return InvoiceReceiptRoll::prepared(ctx, pick(c, rollInvoice(discountAndVat, card)));
                      }});
            e.append({QStringLiteral("TillReceiptRoll") + which, ByLine::PreparedBy, [discountAndVat, card, c](const LoginContext& ctx) {
                          return TillReceiptRoll::prepared(ctx, pick(c, rollInvoice(discountAndVat, card)));
                      }});
        }
    }
    e.append({QStringLiteral("SReturn"), ByLine::PreparedBy,
              [c](const LoginContext& ctx) { return SaleReturnPrint::prepared(ctx, pick(c, build::saleReturnDocument())); }});
    // The flag asks for a bill with true and for a return with false, as PReturn does below. One
    // prepared() prints both.
    e.append({QStringLiteral("PurchaseBill"), ByLine::PreparedBy,
              [c](const LoginContext& ctx) { return PurchasePrint::prepared(ctx, pick(c, build::purchaseDocument(true))); }});
    e.append({QStringLiteral("PurchaseBill/logo"), ByLine::PreparedBy,
              [c](const LoginContext& ctx) { return PurchasePrint::prepared(ctx, pick(c, build::purchaseDocument(true))); }, true});
    e.append({QStringLiteral("PReturn"), ByLine::PreparedBy,
              [c](const LoginContext& ctx) { return PurchasePrint::prepared(ctx, pick(c, build::purchaseDocument(false))); }});
    // The fixed invoice template the program ships, as designed (a template
    // report composes its pages without the hand-over).
    e.append({QStringLiteral("rptInvoice7"), std::nullopt, [](const LoginContext&) {
                  return ReportTemplate::parse(TemplateReports::fixedInvoiceTemplate(), TemplateReports::FixedInvoiceFile).layout;
              }});
}

} // namespace

// Runs the groups in a fixed order on one list, so the entries come out in the same order each
// time. Nothing is filled yet: a layout is built when its entry is called, with the content choice
// captured here. A new group has to be called from this function, or its layouts stay out of the
// catalogue.
QList<Entry> entries(Content c)
{
    QList<Entry> e;
    tradeReports(e, c);
    ledgers(e, c);
    statements(e, c);
    stock(e, c);
    inventory(e, c);
    moneyNotes(e, c);
    partyDocuments(e, c);
    tradeDocuments(e, c);
    return e;
}

} // namespace layoutdump
