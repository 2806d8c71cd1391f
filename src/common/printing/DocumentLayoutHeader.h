#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LoginContext;
class ReportLayout;

// The heading block of the document print layouts: the company logo or the
// company lines centred, the company's own letterhead paper or the printed
// company heading (by the window kind's layout code), the company's tax
// registration line and the "CANCELLED" stamp `CLbl`. The "Prepared By: "
// line and the data come through ReportHandOver.
//
// A layout sets the parameters that differ from the A4 invoice's and runs
// apply() as part of its initialisation:
//
//   DocumentLayoutHeader h;
//   h.letterheadCodes = {11, 12};
//   h.printedCodes = {1, 2};
//   h.letterheadTopMargin = ctx.InvoiceTM;
//   h.apply(layout, ctx, ctx.InvoiceType, snapshot.cancelled);
class DocumentLayoutHeader {
public:
    // The layout codes under which the company prints on its own letterhead:
    // the top margin becomes letterheadTopMargin and the heading items are
    // hidden, their space left blank for the printed letterhead.
    QList<int> letterheadCodes;
    int letterheadTopMargin = 0;
    // The layout codes that print the company heading: the heading items are
    // shown and the company lines and the TRN line filled. Under any other
    // code the heading stays as designed.
    QList<int> printedCodes;

    // The company lines, each filled with its login-context text (CoName the
    // company name, CoAdd the address, CoTel the telephone line, CoEMail the
    // e-mail line).
    QStringList companyLines{QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"),
                             QStringLiteral("CoEMail")};
    // The items hidden on the letterhead (the company lines, the logo and
    // the heading band).
    QStringList letterheadItems{QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"),
                                QStringLiteral("CoEMail"), QStringLiteral("Logo"), QStringLiteral("HeadLine")};
    // The company's TRN line ("TRN : " and the number); empty for layouts
    // without one.
    QString trnItem = QStringLiteral("TRN");

    // "mylogo.jpg" of the working folder goes into `Logo`; without a picture
    // to print the company lines are centred across fullWidth. Off: the lines
    // stay as designed.
    bool logo = true;
    int fullWidth = 10080;

    void apply(ReportLayout& layout, const LoginContext& ctx, int layoutCode, bool cancelled) const;

    // The steps of apply(), for layouts that order them differently.
    // Returns whether a picture was loaded.
    bool logoOrCentred(ReportLayout& layout, const LoginContext& ctx) const;
    void heading(ReportLayout& layout, const LoginContext& ctx, int layoutCode) const;
    static void cancelledStamp(ReportLayout& layout, bool cancelled);

    // The login-context text of a company line (empty for other names).
    static QString companyText(const LoginContext& ctx, const QString& itemName);
    // "TRN : " followed by the company's number.
    static QString trnLine(const LoginContext& ctx);
};
