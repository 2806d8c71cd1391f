#include "journal/PrintLedgers.h"

#include "common/controls/BoundList.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "journal/AccLedgerMulti.h"
#include "journal/MultiLedgerQuery.h"
#include "journal/RunningBalances.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString AccountTypeTitle = QStringLiteral("Select Account Type");
const QString AccountCodeTitle = QStringLiteral("Select Account Code");

MultiLedgerPrintFrame::Description description()
{
    MultiLedgerPrintFrame::Description d;
    d.name = WindowNames::PrintLedgers;
    d.caption = QStringLiteral("Print Accounts Ledgers");
    d.options[0] = QStringLiteral("All Accounts");
    d.options[1] = QStringLiteral("Main Account Type");
    d.options[2] = QStringLiteral("Range");
    d.subOption = QStringLiteral("Sub Type");
    d.groupsSql = QStringLiteral("SELECT a.TypeID, a.Type || ' (' || COALESCE(n.AccNatureTop, '') || ')' AS MainType "
                                 "FROM FSNature n INNER JOIN AccLevel1 a ON n.NatureID = a.NatureID ORDER BY MainType");
    d.lookup.listName = QStringLiteral("AccCodeList");
    d.lookup.timerName = QStringLiteral("IListTimer");
    d.lookup.hideIntervalMs = 200;
    d.rangeTitle = AccountCodeTitle;
    d.rangeFromMessage = QStringLiteral("Select account code to start from.");
    d.rangeToMessage = QStringLiteral("Select account code to end at.");
    return d;
}

} // namespace

PrintLedgers::PrintLedgers(LoginContext& ctx, QWidget* parent)
    : MultiLedgerPrintFrame(ctx, description(), parent)
{
    load();
}

void PrintLedgers::rebuildStored() { RunningBalances::rebuild(m_ctx.ZELKconn, m_ctx.FYID); }

void PrintLedgers::fillSubList()
{
    const qint64 type = boundId(MainList);
    if (type != 0) {
        fillBoundList(SubList, m_ctx.ZELKconn,
                      QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = :type ORDER BY L2AccName"),
                      {{QStringLiteral(":type"), QVariant::fromValue<qlonglong>(type)}});
    }
}

void PrintLedgers::print(const Choice& choice)
{
    MultiLedgerQuery::Selection sel;
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            sel.kind = MultiLedgerQuery::Selection::Kind::SubType;
            sel.level2Id = boundId(SubList);
            if (sel.level2Id == 0) {
                m_ctx.messages().information(QStringLiteral("Select correct sub account type to print ledgers."), AccountTypeTitle);
                return;
            }
        } else {
            sel.kind = MultiLedgerQuery::Selection::Kind::MainType;
            sel.typeId = boundId(MainList);
            if (sel.typeId == 0) {
                m_ctx.messages().information(QStringLiteral("Select correct main account type to print ledgers."), AccountTypeTitle);
                return;
            }
        }
    } else if (LedgerOpt[2]->isChecked()) {
        // A range whose first code is above its last selects no account.
        sel.kind = MultiLedgerQuery::Selection::Kind::Range;
        sel.from = CodeFrom->text().trimmed().toLongLong();
        sel.to = CodeTo->text().trimmed().toLongLong();
    }

    const AccLedgerMulti::Options o{choice.period, choice.from, choice.to, choice.newPage};
    MultiLedgersQry.clear();
    QList<MultiLedgerQuery::Account> accounts;
    if (!readWaiting([&] { accounts = MultiLedgerQuery::read(m_ctx.ZELKconn, m_ctx.FYID, sel, choice.dates()); })) return;
    if (accounts.isEmpty()) {
        m_ctx.messages().information(QStringLiteral("There is no account to print in this selection."),
                                     QStringLiteral("Print Accounts Ledgers"));
        return;
    }
    MultiLedgersQry = AccLedgerMulti::data(accounts);
    const ReportLayout layout = AccLedgerMulti::prepared(m_ctx, o, QDate::currentDate());
    ReportHandOver::show(m_ctx, layout, MultiLedgersQry, ReportHandOver::ByLine::PrintedBy);
}
