#pragma once

// Screens by name, and readable QString and QDate values, in test failures.

#include <QDate>
#include <QString>
#include <ostream>

#include "ui/screens/screen_mode.h"

namespace amorine {
inline std::ostream& operator<<(std::ostream& out, ScreenMode screen) {
  switch (screen) {
    case ScreenMode::Home:
      return out << "Home";
    case ScreenMode::Personality:
      return out << "Personality";
    case ScreenMode::Match:
      return out << "Match";
    case ScreenMode::About:
      return out << "About";
  }
  return out << "screen " << static_cast<int>(screen);
}
}  // namespace amorine

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDate& date, std::ostream* out) {
  *out << date.toString(Qt::ISODate).toStdString();
}
