#include "core/file_names.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace amorine {
namespace {

// Longest file name most Linux, macOS and Windows file systems take, in bytes of UTF-8.
constexpr qsizetype kLongestName = 255;

bool IsControl(QChar c) {
  return c.category() == QChar::Other_Control;
}

// What Windows names a device, in every folder: CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9
// (also with the superscript digits 1-3), in any case, also with an extension ("aux.png") and
// with blanks before it.
bool IsWindowsDeviceName(const QString& name) {
  QString stem = name.left(name.indexOf(QLatin1Char('.'))).toUpper();
  while (stem.endsWith(QLatin1Char(' '))) stem.chop(1);
  static const std::array<QString, 4> kDevices = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                                  QStringLiteral("AUX"), QStringLiteral("NUL")};
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  static const QString kPortDigits = QStringLiteral("123456789\u00B9\u00B2\u00B3");
  return stem.size() == 4 &&
         (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
         kPortDigits.contains(stem[3]);
}

// Why Windows refuses `name` beyond what Linux refuses, or an empty text.
QString WindowsNameProblem(const QString& name) {
  if (IsWindowsDeviceName(name)) {
    return QStringLiteral(
        "Nama berkas itu dipakai Windows untuk perangkat, seperti CON, NUL, COM1 atau LPT1.");
  }
  // Windows would drop them silently and save under another name.
  if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
    return QStringLiteral(
        "Nama berkas itu berakhir dengan titik atau spasi, yang tidak diterima Windows.");
  }
  static const QString kRefused = QStringLiteral("<>:\"|?*");
  if (std::any_of(name.begin(), name.end(), [](QChar c) { return kRefused.contains(c); })) {
    return QStringLiteral(
        "Nama berkas itu memuat karakter yang tidak diterima Windows: < > : \" | ? *");
  }
  return QString();
}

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

// `name`, or "_" and `name` where Windows takes it for a device.
QString TakenEverywhere(const QString& name) {
  return IsWindowsDeviceName(name) ? QLatin1Char('_') + name : name;
}

}  // namespace

QString FileNameProblem(const QString& name, FileNameRules rules) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
    return QStringLiteral("Nama berkas itu tidak dapat dipakai.");
  }
  // A line break pasted along with a name into the dialog, or another control character, makes a
  // name that can hardly be seen or typed again. No suggested name holds one.
  if (std::any_of(name.begin(), name.end(), IsControl)) {
    return QStringLiteral("Nama berkas itu memuat karakter kendali, seperti pindah baris.");
  }
  if (name.toUtf8().size() > kLongestName) {
    return QStringLiteral("Nama berkas itu terlalu panjang.");
  }
  return rules == FileNameRules::Windows ? WindowsNameProblem(name) : QString();
}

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
  return TakenEverywhere(
      JoinNameParts({card.man.nickName, card.woman.nickName, card.date.toString(Qt::ISODate)}) +
      QStringLiteral(".png"));
}

QString SuggestedReportName(const ReportCopy& report) {
  return TakenEverywhere(JoinNameParts({QStringLiteral("Kepribadian"), report.person.nickName,
                                        report.date.toString(Qt::ISODate)}) +
                         QStringLiteral(".txt"));
}

}  // namespace amorine
