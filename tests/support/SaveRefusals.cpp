#include "support/SaveRefusals.h"

#include "data/Sql.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QPushButton>

void expectSaveRefusalsInOrder(TestSession& s, DocumentEntryForm* w, const QList<SaveRefusal>& steps)
{
    const auto documents = [&] {
        Sql q(s.db(), QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = :t"));
        q.bind(QStringLiteral(":t"), w->kind().tranType);
        return q.scalar().toLongLong();
    };
    const qint64 before = documents();
    for (const SaveRefusal& step : steps) {
        step.mend();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                              QString::fromLatin1(step.refusal));
        EXPECT_EQ(documents(), before) << step.refusal;
        EXPECT_TRUE(w->SaveBttn->isEnabled()) << step.refusal;
    }
}
