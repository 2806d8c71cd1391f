// The layout "RecPayPetty": the note of a petty receipt or petty payment.
#include "cashbank/PettyNote.h"

#include "cashbank/CashBankNote.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace PettyNote {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Receipt / Payment Note"),
                                             {PageOrientation::Portrait, 1000, 1000, 300, 300, 9801, 9});
    l.reportHeader.set(QStringLiteral("Section4"), 0);

    // The note's heading on every page.
    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), 2880);
    CashBankNote::noteHeading(h, 9780, 4905);
    CashBankNote::chequeRows(h, 1872, {.caption = 1440, .nature = 1590, .number = 2295, .date = 1440, .bank = 8355});
    h.line(QStringLiteral("Line1"), 0, 2592, 9780, 0);
    h.label(QStringLiteral("PartyName"), QStringLiteral("Received From"), 0, 2592, 4320, 285).size(9).italic();
    h.label(QStringLiteral("AmtLbl"), QStringLiteral("Amount"), 7920, 2592, 1872, 285).right().size(9).italic();

    // One note per document row; its lines are the detail.
    ReportGroup& note = l.addGroup();
    note.header.set(QStringLiteral("GroupHeader1"), 0);
    note.footer.set(QStringLiteral("GroupFooter1"), 0);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 435);
    d.field(QStringLiteral("accname"), QStringLiteral("accname"), 0, 144, 7920, 285).size(9).bold().grows();
    d.field(QStringLiteral("amt"), QStringLiteral("amt"), 7920, 144, 1860, 285).right().size(9).bold().number(AmountFormat);
    // The line's description has no height of its own: a line without one
    // takes no extra room.
    d.field(QStringLiteral("desc"), QStringLiteral("desc"), 144, 432, 7776, 0).size(8.25).italic().grows();

    // The total, words and remarks on every page.
    ReportBand& f = l.pageFooter.set(QStringLiteral("Section3"), 3021);
    f.line(QStringLiteral("Line2"), 0, 144, 9780, 0);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Total"), 6336, 288, 1311, 285).right().size(9).bold().italic();
    f.field(QStringLiteral("tramount"), QStringLiteral("tramount"), 7632, 288, 2160, 285).right().size(9.75).bold().number(AmountFormat);
    f.label(QStringLiteral("Label6"), QStringLiteral("Amount in Words"), 0, 720, 1584, 285).size(9).italic();
    f.field(QStringLiteral("wordsamount"), QStringLiteral("wordsamount"), 1584, 720, 8208, 285).size(9).bold().grows();
    f.label(QStringLiteral("Label7"), QStringLiteral("Remarks"), 0, 1152, 1584, 285).size(9).italic();
    // The remarks of the document, not of the line above (item names are
    // found without regard to case, so it is not named after the field).
    f.field(QStringLiteral("Remarks"), QStringLiteral("Remarks"), 1584, 1152, 8208, 285).size(9).bold();
    CashBankNote::signatures(f, 2448, 2736);

    l.reportFooter.set(QStringLiteral("Section5"), 0);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, int docType)
{
    CashBankNote::fillHeading(l, ctx, docType);
    l.item(QStringLiteral("AmtLbl")).text = QStringLiteral("Amount ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Total ") + ctx.CurrencySymbol;
}

ReportLayout prepared(const LoginContext& ctx, int docType)
{
    ReportLayout l = layout();
    initialize(l, ctx, docType);
    return l;
}

} // namespace PettyNote
