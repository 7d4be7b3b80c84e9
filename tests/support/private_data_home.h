#pragma once

// A data folder of the test's own for as long as the object lives, so that no test reads or
// writes the history of the machine's user, nor another test program's.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QUuid>

#ifdef Q_OS_WIN
// Windows has no XDG_DATA_HOME: the data folder is the user's application data, which Qt's test
// mode moves into qttest/ there. An organization name of its own gives this object a folder of
// its own, removed with it, so that test programs running side by side never share one.
class PrivateDataHome {
 public:
  PrivateDataHome() : savedOrganization_(QCoreApplication::organizationName()) {
    QStandardPaths::setTestModeEnabled(true);
    const QString organization =
        QStringLiteral("amorine-test-") + QUuid::createUuid().toString(QUuid::Id128);
    QCoreApplication::setOrganizationName(organization);
    // The folder of the organization, with or without the application's name after it.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    path_ = location.left(location.indexOf(organization) + organization.size());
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
