#pragma once

// The names the save dialog suggests for a result: made from what the user typed, so everything
// unsafe in a file name is left out.

#include <QString>

#include "results.h"

namespace amorine {

// `text` with everything left out that is unsafe in a file name on common systems (path
// separators, wildcards, quotes, control and format characters), blanks folded to one, and no
// dot or blank at either end. May be empty.
QString FileNamePart(const QString& text);

// "Nickname-Nickname-YYYY-MM-DD.png", from the two nicknames and the day of the run.
QString SuggestedCardName(const MatchCard& card);

// "Kepribadian-Nickname-YYYY-MM-DD.txt".
QString SuggestedReportName(const ReportCopy& report);

}  // namespace amorine
