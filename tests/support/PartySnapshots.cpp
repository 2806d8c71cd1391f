#include "support/PartySnapshots.h"

#include "common/session/LoginContext.h"
#include "common/printing/TemplateReports.h"
#include "data/Codes.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>

namespace build {

PartyDocumentSnapshot partySnapshot(int tranType, int lines)
{
    const bool inward = tranType == TranInwardGatePass || tranType == TranPurchaseOrder;
    const bool dispatch = tranType == TranInwardGatePass || tranType == TranOutwardGatePass || tranType == TranDeliveryChallan;
    PartyDocumentSnapshot s;
    RowValues& h = s.saved.header;
    h.set(QStringLiteral("TranNo"), qint64(40))
        .set(QStringLiteral("TranType"), tranType)
        .set(QStringLiteral("DocNo"), qint64(15))
        .set(QStringLiteral("TranDate"), QDate(2024, 3, 5))
        .set(QStringLiteral("Cancel"), false)
        .set(QStringLiteral("Nature"), "30 days")
        .set(QStringLiteral("Text1"), "Harbour Stores")
        .set(QStringLiteral("Text2"), "12 Quay Road")
        .set(QStringLiteral("Text3"), "555-0101")
        .set(QStringLiteral("D1"), "PO-9")
        .set(QStringLiteral("D1Date"), "01/03/2024")
        .set(QStringLiteral("D2"), "12")
        .set(QStringLiteral("D2Date"), "02/03/2024")
        .set(QStringLiteral("Desc"), "Handle with care");
    if (dispatch) {
        h.set(QStringLiteral("Text6"), "10:30").set(QStringLiteral("Text7"), "Van 12").set(QStringLiteral("Text8"), "O'Hara");
    } else {
        h.set(QStringLiteral("Text6"), "Ann Lee").set(QStringLiteral("Text8"), "Prices hold for 30 days.");
    }
    const QString quantity = inward ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
    for (int i = 1; i <= lines; ++i) {
        const bool pen = i == 1;
        const Amount rate = i <= 2 ? (pen ? Amount::fromCents(10520) : Amount::fromUnits(512)) : Amount::fromUnits(10);
        const Amount qty = i <= 2 ? Amount::fromUnits(2) : Amount::fromUnits(1);
        RowValues l;
        l.set(QStringLiteral("Serial"), i)
            .set(QStringLiteral("ItemName"), pen ? QStringLiteral("Blue Pen") : i == 2 ? QStringLiteral("Black Ink")
                                                                                    : QStringLiteral("Item %1").arg(i))
            .set(quantity, qty)
            .set(QStringLiteral("Unit"), "pcs")
            .set(QStringLiteral("Rate"), rate)
            .set(QStringLiteral("GrossAmt"), qty * rate)
            .set(QStringLiteral("Packing"), "Box of 10");
        s.saved.lines.append(l);
    }
    s.words = QStringLiteral("US Dollar one thousand, two hundred ninety-five and 70/100 only.");
    s.partyTrn = QStringLiteral("TRN-77");
    s.total = Amount::fromUnits(1234);
    return s;
}

void printTemplate(const LoginContext& ctx, const QString& type, const QString& name, const QString& file,
                   const QByteArray& text)
{
    if (!text.isEmpty()) {
        QDir().mkpath(TemplateReports::templateFolder(ctx));
        QFile f(TemplateReports::templatePath(ctx, file));
        if (f.open(QIODevice::WriteOnly)) f.write(text);
    }
    Sql q(ctx.ZELKconn, QStringLiteral("INSERT INTO tblPrint (type, templateName, template, active) VALUES (:t, :n, :f, '1')"));
    q.bind(QStringLiteral(":t"), type).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":f"), file).exec();
}

} // namespace build

QStringList printedBy(const ReportPage& page, const char* item)
{
    QStringList texts;
    for (const PageText* t : page.named(QString::fromLatin1(item))) texts << t->text;
    return texts;
}

void companyHeading(LoginContext& ctx)
{
    ctx.BizName = QStringLiteral("Acme Traders");
    ctx.BizAdd = QStringLiteral("1 Market Street");
    ctx.BizTel = QStringLiteral("Tel: 555-0100");
    ctx.BizEMail = QStringLiteral("E-Mail: sales@acme.test");
    ctx.trn = QStringLiteral("T-100");
    ctx.CurrencySymbol = QStringLiteral("USD");
    ctx.UName = QStringLiteral("Administrator");
}
