// The desktop program's side of the browser check: runs a match in the window, as typed, and saves
// its card as the desktop program saves it, for the check to hold the browser's download against.
// Prints the percentage shown.
// Usage: reference_card OUT.png FULL_NAME NICKNAME YYYY-MM-DD FULL_NAME NICKNAME YYYY-MM-DD
#include <QApplication>
#include <QDate>
#include <cstdio>

#include "tests/support/window_driver.h"
#include "ui/sharing/share_actions.h"

using namespace amorine;
using namespace amorine::harness;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 8) {
    std::fprintf(stderr, "usage: reference_card OUT.png NAME NICK DATE NAME NICK DATE\n");
    return 2;
  }
  const Person man{args[2], args[3], QDate::fromString(args[4], Qt::ISODate)};
  const Person woman{args[5], args[6], QDate::fromString(args[7], Qt::ISODate)};
  if (!man.birthday.isValid() || !woman.birthday.isValid()) {
    std::fprintf(stderr, "reference_card: dates are YYYY-MM-DD\n");
    return 2;
  }
  ProgramWindows windows;
  WindowDriver driver(windows.window);
  driver.EnterScreen(ScreenMode::Match);
  driver.EnterMatch(man, woman, Entry::Typed);
  driver.Click("imgHeart");
  driver.TickRunToEnd(0);
  const auto result = driver.MatchResult();
  if (!result) {
    std::fprintf(stderr, "reference_card: the match did not finish\n");
    return 1;
  }
  auto& share = driver.PartOf<ShareActions>();
  share.AskFileName = [&args](const SaveQuestion&) { return args[1]; };
  share.Save();
  std::printf("%s\n", qPrintable(result->percent));
  return 0;
}
