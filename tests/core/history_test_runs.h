#pragma once

// Runs and entries for history tests, written the short way.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/history.h"

#ifdef Q_OS_WIN
// Windows has no XDG_DATA_HOME: the data folder is the user's application data, which Qt's test
// mode moves into qttest/ there. An organization name of its own gives this object a folder of
// its own, removed with it, so that test programs running side by side never share one.
class PrivateDataHome {
 public:
  PrivateDataHome() : savedOrganization_(QCoreApplication::organizationName()) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("amorine-test-") +
                                          QUuid::createUuid().toString(QUuid::Id128));
    path_ = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).path();
    valid_ = QDir().mkpath(path_);
  }
  ~PrivateDataHome() {
    QDir(path_).removeRecursively();
    QCoreApplication::setOrganizationName(savedOrganization_);
  }
  PrivateDataHome(const PrivateDataHome&) = delete;
  PrivateDataHome& operator=(const PrivateDataHome&) = delete;

  bool IsValid() const { return valid_; }
  QString Path() const { return path_; }

 private:
  QString savedOrganization_;
  QString path_;
  bool valid_ = false;
};
#else
// XDG_DATA_HOME in a temporary folder for as long as it lives, then as it was.
class PrivateDataHome {
 public:
  PrivateDataHome() : saved_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()));
  }
  ~PrivateDataHome() {
    if (saved_.isNull()) {
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", saved_);
    }
  }
  PrivateDataHome(const PrivateDataHome&) = delete;
  PrivateDataHome& operator=(const PrivateDataHome&) = delete;

  bool IsValid() const { return home_.isValid(); }
  QString Path() const { return home_.path(); }

 private:
  QTemporaryDir home_;
  QByteArray saved_;
};
#endif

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
