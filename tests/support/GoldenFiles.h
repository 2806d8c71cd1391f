#pragma once

#include <QList>
#include <QString>

#include <utility>

// Golden files: texts a test produces, checked in under tests/ of the source
// tree and compared on every run, so that any change to what they pin shows
// as a failing test naming each file that moved. A deliberate change rewrites
// them in the same commit:
//
//   BRISCO_UPDATE_GOLDEN=1 scripts/test-one whole 'GoldenFiles.*'
namespace golden {

// The variable that turns comparing into rewriting.
inline constexpr const char* UpdateVariable = "BRISCO_UPDATE_GOLDEN";
// The command that rewrites every golden file.
inline const QString UpdateCommand = QStringLiteral("BRISCO_UPDATE_GOLDEN=1 scripts/test-one whole 'GoldenFiles.*'");

// A folder below tests/ of the source tree (never the build folder), such as
// "whole/golden/layouts".
QString folder(const QString& relative);

// Whether this run rewrites the golden files instead of comparing them
// (the variable set to anything but empty or "0").
bool updating();

// One produced text and the name of its golden file.
using Text = std::pair<QString, QString>;

// Compares the texts with the files of the folder, or, when updating,
// writes them there and removes the folder's other .txt files. Returns what
// differs, empty when nothing does: every text whose file differs (named,
// with its first differing lines), every text without a file, and every
// file of the folder that no text has.
QString compare(const QString& folder, const QList<Text>& texts);

} // namespace golden
