#pragma once

// Runs and entries for history tests, written the short way.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/history.h"
#include "tests/support/private_data_home.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace amorine {

// Named table rows: a row's name (letters and digits) is its test's name.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

// The sign caption does not matter to the rules; a fixed one keeps the tables short.
inline HistoryPerson Person(const QString& nickName, const QString& fullName, QDate birthDate,
                            const QString& signCaption = QStringLiteral("Leo Boy")) {
  return HistoryPerson{fullName, nickName, birthDate, signCaption};
}

inline MatchRun MatchRunOf(const HistoryPerson& man, const HistoryPerson& woman,
                           const QString& percent,
                           std::array<std::int64_t, 9> aspects = {500, 510, 520, 530, 540, 550, 560,
                                                                  570, 580}) {
  return MatchRun{man, woman, percent, aspects};
}

inline HistoryEntry MatchEntry(const QString& id, const QDateTime& when, const HistoryPerson& man,
                               const HistoryPerson& woman, const QString& percent) {
  return HistoryEntry{id, when, MatchRunOf(man, woman, percent)};
}

inline HistoryEntry ReportEntry(const QString& id, const QDateTime& when,
                                const HistoryPerson& person, bool isBoy) {
  return HistoryEntry{id, when, ReportRun{person, isBoy}};
}

inline QStringList Ids(const History& history) {
  QStringList ids;
  for (const HistoryEntry& entry : history.Entries()) ids.append(entry.id);
  return ids;
}

}  // namespace amorine
