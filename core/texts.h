#pragma once

// Texts that several places of the program show, as Qt strings; the texts themselves and their
// composition are those of program_texts.h.

#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace amorine {

// The program's name and edition, as message boxes, the card and the report text head them.
QString ProgramName();

// The screens' names as the toolbar's hints give them, without the hints' padding: the card and
// the text forms name the screen a result comes from by them.
QString MatchIndicatorName();
QString PersonalityAnalyzerName();

// Name of the aspect at position n (0 .. 8, the order of the chart's bars), as the chart's hints
// name it; empty past the last.
QString AspectName(std::size_t n);

// An aspect score (per mille) as the chart's hints show it: whole per cent, truncated, "73 %".
QString AspectPercentText(std::int64_t score);

// The caption of a birthday's sign, with "Boy" or "Girl" after it: "Leo Boy", "Pisces Girl".
QString SignCaption(const QDate& birthday, bool isBoy);

// A day as Indonesian texts write it: "29 Februari 2024"; empty for an invalid date.
QString IndonesianDate(const QDate& date);

}  // namespace amorine
