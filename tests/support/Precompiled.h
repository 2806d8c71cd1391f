// The headers most test files read: GoogleTest and the Qt widgets and test
// helpers they drive. Compiled once with the support library and reused by
// every test program (see tests/CMakeLists.txt); each test file still
// includes what it uses. Kept to what many files read: a larger header costs
// every file that loads it.
//
// Only headers from outside the checkout, and the one declaration every test
// program must see alike (the printers), are compiled in: a compiled header
// records the full paths of what it read, and the compiler cache serves one
// compiled header to every checkout of the project, so a header of the
// checkout compiled in here would be read a second time under its own path
// in another checkout (and its classes defined twice).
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
