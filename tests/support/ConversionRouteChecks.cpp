#include "support/ConversionRouteChecks.h"

#include "core/rows/RowValues.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "support/DbFaults.h"
#include "support/StoredRows.h"
#include "support/Widgets.h"

#include <QPushButton>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

qint64 rows(TestSession& s, const QString& table)
{
    return Sql(s.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).scalar().toLongLong();
}

qint64 documents(TestSession& s, int type) { return stored::documents(s.db(), type); }

} // namespace

namespace conversionChecks {

void expectFailedLastWriteStoresNothing(TestSession& s, PartyDocumentForm* w, const ConversionRouteCase& r,
                                        int sourceLines, const QString& openItemsTable, const QStringList& markColumns)
{
    const qint64 flows = rows(s, QStringLiteral("StockFlow"));
    const qint64 entries = rows(s, QStringLiteral("SubTransactions"));
    const qint64 open = rows(s, openItemsTable);
    faults::refuseUpdates(s.db(), QStringLiteral("Transactions")); // the mark is the last write
    ui::click(w, QString::fromLatin1(r.button));
    EXPECT_TRUE(ui::waitFor([w] { return w->isEnabled() && w->RecordMode == 0; }));
    ui::settle();
    faults::restoreUpdates(s.db(), QStringLiteral("Transactions"));
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_TRUE(box.text.contains(QStringLiteral(" was saved but could not be converted"))) << box.text.toStdString();
    EXPECT_EQ(documents(s, r.targetType), 0);
    EXPECT_EQ(rows(s, QStringLiteral("StockFlow")), flows + sourceLines); // the source's own lines
    EXPECT_EQ(rows(s, QStringLiteral("SubTransactions")), entries);
    EXPECT_EQ(rows(s, openItemsTable), open);
    const RowValues source = stored::row(s.db(), QStringLiteral("Transactions"), w->LastSavedTranNo);
    for (const QString& mark : markColumns) EXPECT_EQ(source.text(mark), QString()) << mark.toStdString();
    // The saved source stays on screen with its buttons.
    EXPECT_TRUE(w->conversionButton(QString::fromLatin1(r.button))->isEnabled());
    EXPECT_TRUE(w->SaveBttn->isEnabled());
}

void expectRightAndCancelRefused(TestSession& s, PartyDocumentForm* w, const ConversionRouteCase& r)
{
    s.refuse(r.right);
    ui::click(w, QString::fromLatin1(r.button));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Not Allowed"),
                          QStringLiteral("You do not have access to ") + defaultRightName(r.right));
    s.allow(r.right);
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QString::fromLatin1(r.button));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                          QString::fromLatin1(r.cancelled));
    EXPECT_EQ(documents(s, w->kind().tranType), 0);
    EXPECT_EQ(documents(s, r.targetType), 0);
}

} // namespace conversionChecks
