#pragma once

#include "common/controls/FloatingCodeList.h"
#include "data/AccountKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The rows of a floating account list: the level-3 accounts of the given
// types (every account when none is given) whose "code  name" (and, when
// asked, tax registration number) contains the typed text, by code, each
// shown as "code  name" (with the tax number, "code  name  number") with the
// name and the account's own key as its further columns "AccName" and
// "AccKey". The typed text is bound as a LIKE pattern (its % and _ act as
// wildcards). Accounts of a kind the box does not take (AccountKinds) are
// never offered, whatever the types given.
// Throws DbError.
QList<FloatingCodeList::Entry> accountListEntries(const QSqlDatabase& db, const QList<int>& accountTypes,
                                                  const QString& typed, bool searchTaxNumber = false,
                                                  AccountKinds::Takes takes = AccountKinds::Takes::Any);
