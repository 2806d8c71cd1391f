// A document window knows when it holds typing not yet saved, and every
// road by which another window puts a document in its place (a drill-down
// from a ledger, a find window, a conversion) asks it first: "No" keeps the
// typing and opens nothing, "Yes" shows the document. A window that shows
// what it showed when the document came up is not asked about.

#include "app/Registrations.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/FindDocumentForm.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/OpenDocumentByTranType.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class UnsavedChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(s.db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        s.ctx.reloadInvList();
        s.ctx.reloadAccList();
    }
    void TearDown() override { s.closeAllWindows(); }

    // Every registered document window, by its registry name.
    QStringList documentWindows()
    {
        QStringList names;
        for (const QString& name : s.host->names()) {
            if (qobject_cast<DocumentEntryForm*>(s.host->open(name, OpenMode::Child))) names << name;
            s.closeAllWindows();
            s.messages.clear();
        }
        return names;
    }

    DocumentEntryForm* open(const QString& name)
    {
        auto* w = qobject_cast<DocumentEntryForm*>(s.host->open(name, OpenMode::Child));
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        ui::settle();
        s.messages.clear();
        return w;
    }

    qint64 documents() const
    {
        return master::scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM Transactions")).toLongLong();
    }

    // A stored document of the window's kind (the till's own sale for the
    // till, which lists no other).
    qint64 stored(const QString& window, int type)
    {
        const qint64 tranNo = build::document(s.db(), {.type = type});
        if (window == WindowNames::SaleInvoicesPOS)
            master::scalar(s.db(), QStringLiteral("UPDATE Transactions SET Text12 = '0' WHERE TranNo = %1").arg(tranNo));
        return tranNo;
    }

    // Types a serial number into a new document: typing not yet saved.
    static void typeSerial(DocumentEntryForm* w)
    {
        ui::type(w, QStringLiteral("DocNo"), QStringLiteral("77"));
        ASSERT_TRUE(w->hasUnsavedChanges());
    }

    void expectAsked(DocumentEntryForm* w)
    {
        s.messages.expectOnly(ScriptedMessages::Kind::Question, DocumentEntryForm::UnsavedChangesTitle,
                              DocumentEntryForm::unsavedChangesQuestion(w->windowTitle(), QStringLiteral("77")));
    }

    // The typing still there, on a new document.
    static void expectTypingKept(DocumentEntryForm* w)
    {
        EXPECT_EQ(w->RecordMode, -1);
        EXPECT_EQ(w->DocNo->text(), QStringLiteral("77"));
        EXPECT_TRUE(w->hasUnsavedChanges());
    }

    TestSession s;
};

} // namespace

TEST_F(UnsavedChanges, EveryDocumentWindowTellsTypingFromWhatItShowed)
{
    for (const QString& name : documentWindows()) {
        SCOPED_TRACE(name.toStdString());
        DocumentEntryForm* w = open(name);
        ASSERT_NE(w, nullptr);
        // A new document, as it came up.
        EXPECT_FALSE(w->hasUnsavedChanges());

        // A box typed into; Cancel drops the typing.
        typeSerial(w);
        ui::click(w, QStringLiteral("CancelBttn"));
        EXPECT_FALSE(w->hasUnsavedChanges());

        // The Cancel tick, and the tick taken back: nothing is changed then.
        if (w->CancelOption->isVisibleTo(w)) {
            ui::tick(w, QStringLiteral("CancelOption"));
            EXPECT_TRUE(w->hasUnsavedChanges());
            ui::tick(w, QStringLiteral("CancelOption"));
            EXPECT_FALSE(w->hasUnsavedChanges());
        }

        // A line of the window's grid.
        if (auto* grid = w->findChild<ItemLineGrid*>(); grid && grid->isVisibleTo(w)) {
            ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
            s.messages.clear();
            EXPECT_TRUE(w->hasUnsavedChanges());
            ui::click(w, QStringLiteral("CancelBttn"));
            EXPECT_FALSE(w->hasUnsavedChanges());
        }
        if (auto* grid = w->findChild<PettyLineGrid*>(); grid && grid->isVisibleTo(w)) {
            ui::typeInGrid(grid, 0, PettyLineModel::ColAccCode, QString::number(AccSales));
            s.messages.clear();
            EXPECT_TRUE(w->hasUnsavedChanges());
            ui::click(w, QStringLiteral("CancelBttn"));
            EXPECT_FALSE(w->hasUnsavedChanges());
        }

        // A stored document, as it came up.
        const qint64 tranNo = stored(name, w->kind().tranType);
        ASSERT_EQ(OpenDocumentWindow(s.ctx, name, 0, tranNo), w);
        s.messages.clear();
        EXPECT_EQ(w->TranNo->text(), QString::number(tranNo));
        EXPECT_FALSE(w->hasUnsavedChanges());
        s.closeAllWindows();
    }
}

TEST_F(UnsavedChanges, ADrillDownAsksTheWindowItWouldReplaceTheTypingOf)
{
    for (const DrillTarget& t : DrillTargets::ledger()) {
        if (!t.opensDocument) continue;
        SCOPED_TRACE(t.window.toStdString());
        const qint64 tranNo = build::document(s.db(), {.type = t.tranType});
        const auto drill = [&] { return OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QString::number(tranNo), QString::number(t.tranType)); };
        DocumentEntryForm* w = open(t.window);
        ASSERT_NE(w, nullptr);
        typeSerial(w);

        s.messages.answerNo();
        EXPECT_FALSE(drill());
        expectAsked(w);
        expectTypingKept(w);

        s.messages.answerYes();
        EXPECT_TRUE(drill());
        expectAsked(w);
        EXPECT_EQ(w->TranNo->text(), QString::number(tranNo));
        EXPECT_FALSE(w->hasUnsavedChanges());

        // Nothing typed: the document is simply replaced.
        EXPECT_TRUE(drill());
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(UnsavedChanges, AFindWindowAsksTheWindowItWouldReplaceTheTypingOf)
{
    for (const QString& name : documentWindows()) {
        DocumentEntryForm* w = open(name);
        ASSERT_NE(w, nullptr);
        if (w->kind().findWindow.isEmpty()) {
            s.closeAllWindows();
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        const qint64 tranNo = stored(name, w->kind().tranType);
        typeSerial(w);
        const auto find = [&] {
            ui::click(w, QStringLiteral("EditBttn"));
            auto* f = qobject_cast<FindDocumentForm*>(s.host->find(w->kind().findWindow));
            EXPECT_NE(f, nullptr);
            if (!f) return f;
            EXPECT_TRUE(ui::showActive(f));
            ui::doubleClickCell(f->TranGrid, 0, 0);
            ui::settle();
            return f;
        };

        s.messages.answerNo();
        FindDocumentForm* f = find();
        ASSERT_NE(f, nullptr);
        expectAsked(w);
        expectTypingKept(w);
        // The find window stays, its list to choose from again.
        EXPECT_EQ(s.host->find(w->kind().findWindow), f);
        f->close();
        ui::settle();

        s.messages.answerYes();
        find();
        expectAsked(w);
        EXPECT_EQ(w->TranNo->text(), QString::number(tranNo));
        EXPECT_EQ(s.host->find(w->kind().findWindow), nullptr);
        s.closeAllWindows();
        master::scalar(s.db(), QStringLiteral("DELETE FROM Transactions"));
    }
}

TEST_F(UnsavedChanges, AConversionAsksTheWindowItWouldFillBeforeAnythingIsSaved)
{
    QStringList tried;
    for (const QString& name : documentWindows()) {
        DocumentEntryForm* source = open(name);
        ASSERT_NE(source, nullptr);
        QList<QPushButton*> buttons;
        for (QPushButton* b : source->findChildren<QPushButton*>()) {
            if (!source->conversionTarget(b).isEmpty() && b->isVisibleTo(source)) buttons << b;
        }
        for (QPushButton* b : buttons) {
            SCOPED_TRACE((name + u'/' + b->objectName()).toStdString());
            tried << name + u'/' + b->objectName();
            DocumentEntryForm* target = open(source->conversionTarget(b));
            ASSERT_NE(target, nullptr);
            typeSerial(target);
            ASSERT_EQ(open(name), source);
            const qint64 before = documents();

            s.messages.answerNo();
            ui::click(source, b->objectName());
            expectAsked(target);
            // Neither the source saved nor anything converted.
            EXPECT_EQ(documents(), before);
            EXPECT_TRUE(source->isEnabled());
            EXPECT_EQ(source->RecordMode, -1);
            expectTypingKept(target);
            s.host->close(source->conversionTarget(b));
            ui::settle();
            s.messages.clear();
        }
        s.closeAllWindows();
    }
    // Among them the routes of the sale invoice and of the purchase chain.
    for (const char* route : {"SaleInvoicesSimple/ConvertBttn2", "DeliveryChallans/ConvertBttn4", "Quotations/ConvertBttn",
                              "PurchaseOrders/ConvertBttn3", "GatePassesIn/ConvertBttn4"})
        EXPECT_TRUE(tried.contains(QString::fromLatin1(route))) << route;
}

// The window's own ways of putting another document on screen ask the same
// question: "<<" and ">>", "Retrieve Last Saved", Add over a stored document
// and Find. "No" keeps the typing and the document it was typed into; "Yes"
// shows what was asked for.
TEST_F(UnsavedChanges, EveryWayAWindowReplacesItsDocumentAsksFirst)
{
    enum class Start { New, First };
    struct Way {
        const char* button;
        Start start;
        // The document the way shows: the first or second stored one, or
        // (0) a new document.
        int target;
    };
    const Way ways[] = {
        {"PrevBttn", Start::New, 2},   // from a new document to the last one
        {"NextBttn", Start::First, 2}, // on to the next
        {"RetBttn", Start::First, 1},  // the document saved last, read again
        {"AddBttn", Start::First, 0},  // a new document over a stored one
        {"EditBttn", Start::New, 1},   // picked in the find window
    };
    int tried = 0;
    for (const QString& name : documentWindows()) {
        for (const Way& way : ways) {
            DocumentEntryForm* probe = open(name);
            ASSERT_NE(probe, nullptr);
            const DocumentKind kind = probe->kind();
            s.closeAllWindows();
            const QString button = QString::fromLatin1(way.button);
            if (button == QStringLiteral("EditBttn") && kind.findWindow.isEmpty()) continue;
            SCOPED_TRACE((name + u'/' + button).toStdString());
            master::scalar(s.db(), QStringLiteral("DELETE FROM Transactions"));
            const qint64 first = stored(name, kind.tranType);
            const qint64 second = stored(name, kind.tranType);
            const qint64 target = way.target == 0 ? 0 : way.target == 1 ? first : second;

            // The window as the way starts from; the one started on the
            // first document has it as the document saved last.
            DocumentEntryForm* w = nullptr;
            if (way.start == Start::First) {
                w = qobject_cast<DocumentEntryForm*>(OpenDocumentWindow(s.ctx, name, 0, first));
                ASSERT_NE(w, nullptr);
                ASSERT_TRUE(ui::showActive(w));
                ASSERT_EQ(w->TranNo->text(), QString::number(first));
            } else {
                w = open(name);
                ASSERT_NE(w, nullptr);
            }
            s.messages.clear();
            const QString startTranNo = w->TranNo->text();
            typeSerial(w);
            ++tried;

            const auto take = [&] {
                ui::click(w, button);
                if (button != QStringLiteral("EditBttn")) return;
                auto* f = qobject_cast<FindDocumentForm*>(s.host->find(kind.findWindow));
                ASSERT_NE(f, nullptr);
                ASSERT_TRUE(ui::showActive(f));
                // The list runs by serial number: the first document first.
                ui::doubleClickCell(f->TranGrid, 0, 0);
                ui::settle();
                if (auto* still = s.host->find(kind.findWindow)) still->close();
                ui::settle();
            };

            s.messages.answerNo();
            take();
            expectAsked(w);
            EXPECT_EQ(w->TranNo->text(), startTranNo);
            EXPECT_EQ(w->DocNo->text(), QStringLiteral("77"));
            EXPECT_TRUE(w->hasUnsavedChanges());

            s.messages.answerYes();
            take();
            expectAsked(w);
            EXPECT_EQ(w->TranNo->text(), target == 0 ? QString() : QString::number(target));
            EXPECT_FALSE(w->hasUnsavedChanges());
            s.closeAllWindows();
            s.messages.clear();
        }
    }
    EXPECT_GT(tried, 80);
}
