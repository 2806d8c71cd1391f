#include "stock/PrintBins.h"

#include "common/controls/BoundList.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "stock/MultiBinQuery.h"
#include "stock/StockBalanceRebuild.h"
#include "stock/StockBinRptMulti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString CategoryTitle = QStringLiteral("Select Category");

MultiLedgerPrintFrame::Description description()
{
    MultiLedgerPrintFrame::Description d;
    d.name = WindowNames::PrintBins;
    d.caption = QStringLiteral("Print Inventory Ledgers");
    d.heading = QStringLiteral("Print Inventory Ledgers");
    d.options[0] = QStringLiteral("All Inventory Items");
    d.options[1] = QStringLiteral("Inventory Category");
    d.options[2] = QStringLiteral("Range");
    d.subOption = QStringLiteral("Sub Category");
    d.groupsSql = QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> :service ORDER BY CatName");
    d.groupsValues = {{QStringLiteral(":service"), ServiceCategory}};
    // The range's ends pick from the stock items.
    d.lookup = CodeLookupBox::stockItem();
    d.lookup.listName = QStringLiteral("InvCodeList");
    d.rangeTitle = QStringLiteral("Select Item Code");
    d.rangeFromMessage = QStringLiteral("Select item code to start from.");
    d.rangeToMessage = QStringLiteral("Select item code to end at.");
    d.closeWhenRebuildFails = true;
    return d;
}

} // namespace

PrintBins::PrintBins(LoginContext& ctx, QWidget* parent)
    : MultiLedgerPrintFrame(ctx, description(), parent)
{
    load();
}

void PrintBins::rebuildStored() { StockBalanceRebuild::run(m_ctx.ZELKconn, m_ctx.FYID); }

void PrintBins::fillSubList()
{
    if (const auto cat = boundValue(MainList)) {
        fillBoundList(SubList, m_ctx.ZELKconn,
                      QStringLiteral("SELECT SubCatID, SubCatName FROM StockLevel2 WHERE CatID = :cat ORDER BY SubCatName"),
                      {{QStringLiteral(":cat"), *cat}});
    }
}

void PrintBins::print(const Choice& choice)
{
    MultiBinQuery::Selection sel;
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            const auto sub = boundValue(SubList);
            if (!sub) {
                m_ctx.messages().information(QStringLiteral("Select correct sub inventory category to print ledgers."), CategoryTitle);
                return;
            }
            sel.kind = MultiBinQuery::Selection::Kind::SubCategory;
            sel.subCatId = sub->toString();
        } else {
            const auto cat = boundValue(MainList);
            if (!cat) {
                m_ctx.messages().information(QStringLiteral("Select correct main inventory category to print ledgers."), CategoryTitle);
                return;
            }
            sel.kind = MultiBinQuery::Selection::Kind::Category;
            sel.catId = cat->toString();
        }
    } else if (LedgerOpt[2]->isChecked()) {
        sel.kind = MultiBinQuery::Selection::Kind::Range;
        sel.codeFrom = CodeFrom->text().trimmed();
        sel.codeTo = CodeTo->text().trimmed();
    }

    const StockBinRptMulti::Options o{choice.period, choice.from, choice.to, choice.newPage};
    MultiBinQry.clear();
    if (!readWaiting([&] {
            MultiBinQry = StockBinRptMulti::data(MultiBinQuery::read(m_ctx.ZELKconn, m_ctx.FYID, sel, o.from, choice.dates()));
        }))
        return;
    const ReportLayout layout = StockBinRptMulti::prepared(m_ctx, o, QDate::currentDate());
    ReportHandOver::show(m_ctx, layout, MultiBinQry, ReportHandOver::ByLine::PrintedBy);
}
