#include "file_names.h"

#include <QStringList>

namespace amorine {
namespace {

bool UnsafeInName(QChar c) {
  static const QString kUnsafe = QStringLiteral("/\\:*?\"<>|");
  return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
         kUnsafe.contains(c);
}

// The safe parts joined with dashes; a part with nothing safe in it is left out.
QString JoinNameParts(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    const QString safe = FileNamePart(part);
    if (!safe.isEmpty()) kept << safe;
  }
  return kept.join(QLatin1Char('-'));
}

}  // namespace

QString FileNamePart(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (const QChar c : text) {
    if (c.isSpace()) {
      if (!kept.isEmpty() && !kept.endsWith(QLatin1Char(' '))) kept.append(QLatin1Char(' '));
    } else if (!UnsafeInName(c)) {
      kept.append(c);
    }
  }
  // A leading dot hides a file; a trailing dot or blank is dropped by some systems.
  while (!kept.isEmpty() &&
         (kept.front() == QLatin1Char('.') || kept.front() == QLatin1Char(' '))) {
    kept.remove(0, 1);
  }
  while (!kept.isEmpty() && (kept.back() == QLatin1Char('.') || kept.back() == QLatin1Char(' '))) {
    kept.chop(1);
  }
  return kept;
}

QString SuggestedCardName(const MatchCard& card) {
  return JoinNameParts({card.man.nickName, card.woman.nickName, card.date.toString(Qt::ISODate)}) +
         QStringLiteral(".png");
}

QString SuggestedReportName(const ReportCopy& report) {
  return JoinNameParts(
             {QStringLiteral("Kepribadian"), report.nickName, report.date.toString(Qt::ISODate)}) +
         QStringLiteral(".txt");
}

}  // namespace amorine
