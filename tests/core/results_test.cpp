#include "core/results.h"

#include <gtest/gtest.h>

#include "tests/core/sample_card.h"

namespace amorine {
namespace {

TEST(ResultCard, TextCarriesBothPeopleThePercentTheNineAspectsAndTheDate) {
  EXPECT_EQ(MatchCardText(KnownCard()),
            "Kalandra Amorine 2.5 - Match Indicator\n"
            "Budi Santoso (Leo Boy)\n"
            "Sari Dewi (Pisces Girl)\n"
            "Kecocokan: 73.4 %\n"
            "\n"
            "Selera Musik: 100 %\n"
            "Pergaulan: 0 %\n"
            "Kedewasaan: 50 %\n"
            "Kecerdasan: 73 %\n"
            "Kecocokan Hobi: 99 %\n"
            "Kecocokan Lingkungan: 0 %\n"
            "Tingkat Kesabaran: 1 %\n"
            "Faktor Emosi: 25 %\n"
            "Keterbukaan: 80 %\n"
            "\n"
            "Tanggal: 29 Februari 2024\n");
}

TEST(ResultText, ReportCarriesWhoWhenAndBothPanes) {
  ReportCopy report;
  report.person.fullName = QStringLiteral("Sari Dewi");
  report.person.nickName = QStringLiteral("Sari");
  report.person.signCaption = QStringLiteral("Pisces Girl");
  report.personality = QStringLiteral("baris satu\nbaris dua");
  report.today = QStringLiteral("hari ini");
  report.date = QDate(2024, 2, 29);
  EXPECT_EQ(PersonalityReportText(report),
            "Kalandra Amorine 2.5 - Personality Analyzer\n"
            "Sari Dewi (Sari) - Pisces Girl\n"
            "Tanggal: 29 Februari 2024\n"
            "\n"
            "Kepribadian :\n"
            "baris satu\n"
            "baris dua\n"
            "\n"
            "Hari Ini :\n"
            "hari ini\n");
}

}  // namespace
}  // namespace amorine
