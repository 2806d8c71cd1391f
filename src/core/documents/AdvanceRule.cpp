#include "core/documents/AdvanceRule.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/KeptStatement.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

#include <algorithm>

namespace {

QString figure(Amount a) { return a.format(u"0.00"); }

QString documentName(int type, qint64 docNo) { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

Amount atLeastZero(Amount a) { return a < Amount() ? Amount() : a; }

} // namespace

AdvanceRule::AdvanceRule(QSqlDatabase db, OpenItemTable side)
    : m_db(std::move(db))
    , m_side(side)
{
}

QString AdvanceRule::moneyTypes() const
{
    return payable() ? NamedDocuments::typeList({TranCashPayment, TranBankPayment})
                     : NamedDocuments::typeList({TranCashReceipt, TranBankReceipt});
}

AdvanceRule::Shares AdvanceRule::sharesOf(qint64 tranNo) const
{
    Shares shares;
    // The advance its header takes (a receipt or payment of the side).
    {
        KeptStatement kept(m_db, QStringLiteral("SELECT %1, FYID, COALESCE(%2, 0) FROM Transactions WHERE TranNo = :tran "
                                                "AND Cancel = 0 AND TranType IN (%3)")
                                     .arg(Columns::CashBank::PartyAccount, Columns::CashBank::Advance, moneyTypes()));
        Sql& q = *kept;
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        while (q.next()) {
            const Amount advance = Amount::fromVariant(q.value(2));
            if (!advance.isZero()) shares[{q.value(0).toLongLong(), q.value(1).toInt()}].advance += advance;
        }
    }
    // What its open-item rows adjust.
    {
        KeptStatement kept(m_db, QStringLiteral("SELECT a.PartyCode, t.FYID, COALESCE(SUM(COALESCE(a.AdvAdj, 0)), 0) FROM %1 a "
                                                "INNER JOIN Transactions t ON t.TranNo = a.TranNo WHERE a.TranNo = :tran "
                                                "AND t.Cancel = 0 GROUP BY a.PartyCode, t.FYID")
                                     .arg(NamedDocuments::openItemTable(payable())));
        Sql& q = *kept;
        q.bind(QStringLiteral(":tran"), tranNo).exec();
        while (q.next()) {
            const Amount adjusted = Amount::fromVariant(q.value(2));
            if (!adjusted.isZero()) shares[{q.value(0).toLongLong(), q.value(1).toInt()}].adjusted += adjusted;
        }
    }
    return shares;
}

QMap<int, AdvanceRule::Share> AdvanceRule::partyYears(qint64 party) const
{
    QMap<int, Share> years;
    // The literal type condition lets SQLite use the numbering index.
    Sql advances(m_db, QStringLiteral("SELECT FYID, COALESCE(SUM(COALESCE(%1, 0)), 0) FROM Transactions WHERE TranType IN (%2) "
                                      "AND TranType <> 95 AND %3 = :party AND Cancel = 0 GROUP BY FYID")
                           .arg(Columns::CashBank::Advance, moneyTypes(), Columns::CashBank::PartyAccount));
    advances.bind(QStringLiteral(":party"), party).exec();
    while (advances.next()) years[advances.value(0).toInt()].advance = Amount::fromVariant(advances.value(1));

    Sql adjusted(m_db, QStringLiteral("SELECT t.FYID, COALESCE(SUM(COALESCE(a.AdvAdj, 0)), 0) FROM %1 a INNER JOIN Transactions t "
                                      "ON t.TranNo = a.TranNo WHERE a.PartyCode = :party AND t.Cancel = 0 GROUP BY t.FYID")
                           .arg(NamedDocuments::openItemTable(payable())));
    adjusted.bind(QStringLiteral(":party"), party).exec();
    while (adjusted.next()) years[adjusted.value(0).toInt()].adjusted = Amount::fromVariant(adjusted.value(1));
    return years;
}

QList<int> AdvanceRule::yearOrder(const QMap<int, Share>& years) const
{
    // The years as they run; one the company no longer lists comes last.
    QList<int> order;
    Sql q(m_db, QStringLiteral("SELECT FYID FROM FinancialYear ORDER BY FinancialYearStart, FYID"));
    q.exec();
    while (q.next()) {
        const int fyid = q.value(0).toInt();
        if (years.contains(fyid)) order << fyid;
    }
    for (const int fyid : years.keys()) {
        if (!order.contains(fyid)) order << fyid;
    }
    return order;
}

std::optional<AdvanceRule::Writer> AdvanceRule::writerOf(qint64 tranNo) const
{
    KeptStatement kept(m_db, QStringLiteral("SELECT TranType, DocNo, FYID, Cancel FROM Transactions WHERE TranNo = :tran"));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!q.next()) return std::nullopt;
    return Writer{q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toInt() != 0};
}

QString AdvanceRule::partyName(qint64 party) const
{
    Sql q(m_db, QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = :party"));
    q.bind(QStringLiteral(":party"), party);
    const QString name = q.scalar().toString().trimmed();
    return name.isEmpty() ? QString::number(party) : name;
}

QStringList AdvanceRule::adjusters(qint64 party, qint64 writer, const QList<int>& years) const
{
    Sql q(m_db, QStringLiteral("SELECT t.TranType, t.DocNo, t.FYID FROM %1 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                               "WHERE a.PartyCode = :party AND t.Cancel = 0 AND t.TranNo <> :writer "
                               "GROUP BY t.TranNo HAVING SUM(COALESCE(a.AdvAdj, 0)) <> 0 ORDER BY t.TranDate, t.TranNo")
                    .arg(NamedDocuments::openItemTable(payable())));
    q.bind(QStringLiteral(":party"), party).bind(QStringLiteral(":writer"), writer).exec();
    QStringList names;
    while (q.next()) {
        if (years.contains(q.value(2).toInt())) names << documentName(q.value(0).toInt(), q.value(1).toLongLong());
    }
    return names;
}

void AdvanceRule::note(qint64 tranNo)
{
    if (m_side == OpenItemTable::None || tranNo == 0) return;
    m_before = sharesOf(tranNo);
    m_noted = writerOf(tranNo);
}

void AdvanceRule::check(qint64 tranNo) const
{
    if (m_side == OpenItemTable::None || tranNo == 0) return;
    const Shares after = sharesOf(tranNo);
    if (after.isEmpty() && m_before.isEmpty()) return;

    // Only a write that takes an advance away from a party, or adjusts more
    // of its advances, can leave it short: the others are not read.
    QList<qint64> parties;
    const auto weigh = [&](const std::pair<qint64, int>& key) {
        const Share was = m_before.value(key);
        const Share now = after.value(key);
        if ((now.advance < was.advance || now.adjusted > was.adjusted) && !parties.contains(key.first)) parties << key.first;
    };
    for (auto it = m_before.keyBegin(); it != m_before.keyEnd(); ++it) weigh(*it);
    for (auto it = after.keyBegin(); it != after.keyEnd(); ++it) weigh(*it);
    std::sort(parties.begin(), parties.end());
    if (parties.isEmpty()) return;

    const std::optional<Writer> now = writerOf(tranNo);
    for (const qint64 party : std::as_const(parties)) checkParty(party, after, tranNo, now);
}

void AdvanceRule::checkParty(qint64 party, const Shares& after, qint64 tranNo, const std::optional<Writer>& now) const
{
    // The party's years as they stand after the write, with the writer's own
    // years (a deleted document's among them); before the write each held
    // what the writer held of it then instead of what it holds now.
    QMap<int, Share> years = partyYears(party);
    Share writerAfter, writerBefore;
    for (const auto& [shares, total] : {std::pair{&after, &writerAfter}, std::pair{&m_before, &writerBefore}}) {
        for (auto it = shares->cbegin(); it != shares->cend(); ++it) {
            if (it.key().first != party) continue;
            years[it.key().second];
            total->advance += it.value().advance;
            total->adjusted += it.value().adjusted;
        }
    }
    const QList<int> order = yearOrder(years);

    // What stands unadjusted at the end of each year, after the write and
    // before it; a year short of advances by more than before refuses.
    QList<Amount> standing;
    bool refused = false;
    Amount worse;
    {
        Amount nowRun, wasRun;
        for (const int fyid : order) {
            const Share y = years.value(fyid);
            const Share mine = after.value({party, fyid});
            const Share mineBefore = m_before.value({party, fyid});
            nowRun += y.advance - y.adjusted;
            wasRun += (y.advance - mine.advance + mineBefore.advance) - (y.adjusted - mine.adjusted + mineBefore.adjusted);
            standing << nowRun;
            const Amount shortNow = atLeastZero(-nowRun);
            const Amount shortBefore = atLeastZero(-wasRun);
            if (shortNow > shortBefore) {
                refused = true;
                worse = std::max(worse, shortNow - shortBefore);
            }
        }
    }
    if (!refused) return;

    const Writer writer = now ? *now : m_noted.value_or(Writer{});
    const QString writerName = documentName(writer.type, writer.docNo);
    const QString name = partyName(party);
    const QString against = payable() ? QStringLiteral("bills") : QStringLiteral("invoices");
    const qsizetype from = std::max<qsizetype>(0, order.indexOf(writer.fyid));
    const QStringList others = adjusters(party, tranNo, order.mid(from));
    const QString nothing = QStringLiteral(" Nothing was saved.");

    if (writerAfter.adjusted > writerBefore.adjusted) {
        // The writer adjusts more than stands: what it may adjust is what
        // stands from its year on, with its own adjustment put back.
        Amount room = standing.value(from);
        for (qsizetype i = from; i < standing.size(); ++i) room = std::min(room, standing[i]);
        room = atLeastZero(room + writerAfter.adjusted);
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 has %2 of advance standing; %3 would adjust %4 of advance against %5, "
                                                             "more than that.")
                                                      .arg(name, figure(room), writerName, figure(writerAfter.adjusted), against)
                                                  + nothing);
    }

    // The writer takes away an advance: one that others adjusted, or one
    // it adjusts itself, or (an advance below zero, given back) more than
    // stands.
    const QString advance = QStringLiteral("The advance of %1 %2 %3").arg(writerName, payable() ? QStringLiteral("to") : QStringLiteral("from"), name);
    const QString below = QStringLiteral("the advances of %1 would stand below what is adjusted of them against %2").arg(name, against);
    if (others.isEmpty() && (!now || now->cancelled)) {
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be %2: without its advance of %3, %4.")
                                                      .arg(writerName, now ? QStringLiteral("cancelled") : QStringLiteral("deleted"),
                                                           figure(writerBefore.advance), below)
                                                  + nothing);
    }
    if (others.isEmpty()) {
        throw DbError(DbError::Kind::Refused, advance
                                                  + QStringLiteral(" cannot be less than %1, or %2.").arg(figure(writerAfter.advance + worse), below)
                                                  + nothing);
    }
    const QString those = others.size() == 1 ? QStringLiteral("that document") : QStringLiteral("those documents");
    const QString adjustedBy = QStringLiteral(" is adjusted against %1 by %2").arg(against, listed(others));
    if (!now || now->cancelled) {
        throw DbError(DbError::Kind::Refused, advance + QStringLiteral(" (%1)").arg(figure(writerBefore.advance)) + adjustedBy
                                                  + QStringLiteral("; %1 cannot be %2. Take the advance adjusted off %3, or cancel %3, first.")
                                                        .arg(writerName, now ? QStringLiteral("cancelled") : QStringLiteral("deleted"), those)
                                                  + nothing);
    }
    throw DbError(DbError::Kind::Refused, advance + adjustedBy
                                              + QStringLiteral(" and cannot be less than %1.").arg(figure(writerAfter.advance + worse))
                                              + nothing);
}
