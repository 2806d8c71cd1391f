#include "purchases/PurchaseKind.h"

#include "core/documents/ReturnLimits.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"

DocumentKind PurchaseKind::documentKind() const
{
    DocumentKind k;
    k.tranType = tranType;
    k.viewRight = browseRight;
    k.entryRight = menuRight;
    k.lineSlots = lineSlots;
    k.docNoLength = 9;
    k.openItems = OpenItemTable::Payable;
    k.findWindow = findWindow;
    // A debit note sends back no more than its bill bought, as its save
    // writes it.
    if (!isBill()) {
        k.writtenCheck = ReturnLimits::writtenCheck(OpenItemTable::Payable);
        k.workedOutAgain = ReturnLimits::workedOutAgain(OpenItemTable::Payable);
        k.heldBasis = ReturnLimits::heldBasis(OpenItemTable::Payable);
    }
    return k;
}

const PurchaseKind& PurchaseKind::bill()
{
    static const PurchaseKind k = [] {
        PurchaseKind b;
        b.which = Which::Bill;
        b.windowName = WindowNames::PurchaseBillsSimple;
        b.caption = QStringLiteral("Purchases");
        b.banner = QStringLiteral("PURCHASES");
        b.tranType = TranPurchaseBill;
        b.menuRight = RightPurchases;
        b.browseRight = RightBrowsePurchases;
        b.openRight = RightViewPurchases;
        b.lineSlots = 200;
        b.findWindow = QStringLiteral("FindPurchasesSimple");
        b.expenseAccount = AccPurchases;
        b.telephoneCaption = QStringLiteral("VAT REG No:");
        b.telephoneColumn = QStringLiteral("SalesTaxRegnNo");
        b.referenceCaption = QStringLiteral("Purchase Order No.");
        b.quantityField = QStringLiteral("StockIn");
        b.stockPanel = true;
        b.vatCaption = QStringLiteral("Purchse VAT 5%");
        b.quantityTotal = true;
        return b;
    }();
    return k;
}

const PurchaseKind& PurchaseKind::purchaseReturn()
{
    static const PurchaseKind k = [] {
        PurchaseKind r;
        r.which = Which::Return;
        r.windowName = WindowNames::PurchaseReturns;
        r.caption = QStringLiteral("Purchase Returns / Debit Notes");
        r.banner = QStringLiteral("PURCHASE RETURNS / DEBIT NOTES");
        r.tranType = TranPurchaseReturn;
        r.menuRight = RightPurchaseReturns;
        r.browseRight = RightViewPurchaseReturns;
        r.openRight = RightViewPurchaseReturns;
        r.lineSlots = 100;
        r.findWindow = QStringLiteral("FindPReturns");
        r.expenseAccount = AccPurchaseReturns;
        r.telephoneCaption = QStringLiteral("Telephone");
        r.telephoneColumn = QStringLiteral("Phone");
        r.referenceCaption = QStringLiteral("Purchase No.");
        r.referenceDateIsPicker = true;
        r.hasNoteType = true;
        r.hasTemplates = true;
        r.quantityField = QStringLiteral("StockOut");
        r.stockPanel = false;
        r.vatCaption = QStringLiteral("VAT 5%");
        r.quantityTotal = false;
        return r;
    }();
    return k;
}

DocumentTotals::Rule PurchaseKind::totals()
{
    DocumentTotals::Rule rule;
    rule.summed = DocumentTotals::Rule::Summed::NetValue;
    rule.rounding = DocumentTotals::Rule::Rounding::GrossAfterDiscount;
    rule.vat = true;
    rule.words = true;
    return rule;
}
