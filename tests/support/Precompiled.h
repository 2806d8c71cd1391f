// The headers most test files read: GoogleTest, the Qt widgets and test
// helpers they drive, and the session and widget helpers of the test support.
// Compiled once with the support library and reused by every test program
// (see tests/CMakeLists.txt); each test file still includes what it uses.
// Kept to what many files read: a larger header costs every file that
// loads it.
#pragma once

#include "support/GTestPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "data/Sql.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
