#pragma once

// File names: the rules a name given to the save dialog is checked against, and the names the
// dialog suggests for a result, made from what the user typed with everything unsafe left out.

#include <QString>

#include "core/results.h"

namespace amorine {

// The rules of the file systems a file name is checked against: Linux's, and Windows', which
// refuses more (device names such as CON or COM1, a dot or a blank at the end, < > : " | ? *).
enum class FileNameRules { Linux, Windows };

// The rules of the system the program runs on.
#ifdef Q_OS_WIN
inline constexpr FileNameRules kLocalFileNameRules = FileNameRules::Windows;
#else
inline constexpr FileNameRules kLocalFileNameRules = FileNameRules::Linux;
#endif

// Why a file cannot be given `name` (its name alone, without a folder) under `rules`, in
// Indonesian, or an empty text when it can. What only a look at the disk tells (an existing
// folder of that name, permissions) is not checked here.
QString FileNameProblem(const QString& name, FileNameRules rules);

// `text` with everything left out that is unsafe in a file name on common systems (path
// separators, wildcards, quotes, control and format characters), blanks folded to one, and no
// dot or blank at either end. May be empty.
QString FileNamePart(const QString& text);

// "Nickname-Nickname-YYYY-MM-DD.png", from the two nicknames and the day of the run. A suggested
// name is one every system takes, since the file may travel: one that Windows keeps for a device
// ("Aux.Budi-..." is AUX to it) starts with "_".
QString SuggestedCardName(const MatchCard& card);

// "Kepribadian-Nickname-YYYY-MM-DD.txt".
QString SuggestedReportName(const ReportCopy& report);

}  // namespace amorine
