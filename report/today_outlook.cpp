#include "report/today_outlook.h"

#include <span>
#include <string_view>

#include "engine/match.h"
#include "engine/sign_pairs.h"

namespace amorine {
namespace {

// clang-format off
constexpr std::array<std::int32_t, 16> DayGapRanks = {
//  gap 0  1  2  3  4   5  6   7  8   9  10  11  12  13  14  15
        5, 3, 6, 9, 2, 11, 8, 13, 0, 15, 12,  1, 14, 10,  7,  4};
constexpr std::array<std::int32_t, 7> MonthGapRanks = {
//  gap 0  1   2   3  4  5  6
        3, 6, 10, 12, 1, 9, 4};
// clang-format on
constexpr std::int32_t OtherMonthGapRank = 7;

// clang-format off
constexpr std::array<std::string_view, 25> KeberuntunganTexts = {  // bands 1..25
    "     Faktor luck kurang",                                  //  1
    "     Jangan berspekulasi",                                 //  2
    "     Kurang menguntungkan",                                //  3
    "     Cari yang aman saja",                                 //  4
    "     Dapat rejeki yang nggak diduga",                      //  5
    "     Mengejutkan",                                         //  6
    "     Nggak jelas",                                         //  7
    "     Ya begitu lah",                                       //  8
    "     Jangan takut untuk mencoba",                          //  9
    "     Nggak terlalu diperlukan",                            // 10
    "     Seorang teman memberi peluang",                       // 11
    "     Jangan lewatkan kesempatan yang baik",                // 12
    "     Mungkin besok lebih baik",                            // 13
    "     Seperti yang diharapkan",                             // 14
    "     Apa lagi sih yang kamu mau ?",                        // 15
    "     Enggak kurang",                                       // 16
    "     Ada kejutan menyenangkan",                            // 17
    "     Banyak kejutan menyenangkan",                         // 18
    "     This is your lucky day !",                            // 19
    "     Very good !",                                         // 20
    "     Not bad at all",                                      // 21
    "     Semua berjalan dengan baik",                          // 22
    "     Pertimbangkan semuanya dengan baik",                  // 23
    "     Just do your best !",                                 // 24
    "     Tak terduga",                                         // 25
};

constexpr std::array<std::string_view, 21> KesehatanTexts = {  // bands 0..20
    "     Hati-hati, banyak gangguan",                          //  0
    "     Kurang sehat",                                        //  1
    "     Kondisi lagi lemah, jangan terlalu lelah",            //  2
    "     Jaga kesehatan baik-baik",                            //  3
    "     Tidak terlalu prima",                                 //  4
    "     Biasa saja",                                          //  5
    "     Banyak olah raga dong !",                             //  6
    "     Lumayan bagus !",                                     //  7
    "     Good condition !",                                    //  8
    "     Sehat dan prima",                                     //  9
    "     Kamu dalam kondisi puncak hari ini",                  // 10
    "     Kurangi makanan berminyak",                           // 11
    "     Kelihatannya perlu diet",                             // 12
    "     Swimming will be good for you",                       // 13
    "     Saatnya periksa kesehatan",                           // 14
    "     Cuaca kurang baik, jangan lupa jaketnya",             // 15
    "     Kurangi kegiatan yang melelahkan",                    // 16
    "     Harus banyak istirahat",                              // 17
    "     Everything's fine",                                   // 18
    "     Sangat baik",                                         // 19
    "     Ya, begitulah",                                       // 20
};

constexpr std::array<std::string_view, 21> KeuanganTexts = {  // bands 0..20
    "     Sangat buruk, berhati-hatilah !",                     //  0
    "     Kurang baik, berhati-hatilah !",                      //  1
    "     Kurang baik, hindari pengeluaran yang tidak perlu",   //  2
    "     Banyak pengeluaran",                                  //  3
    "     Lumayan, pas-pasan",                                  //  4
    "     Biasa saja",                                          //  5
    "     Cool, semuanya OK",                                   //  6
    "     Ada pemasukan lumayan",                               //  7
    "     Baik, asal jangan boros",                             //  8
    "     Lagi makmur",                                         //  9
    "     Lebih baik tinggal kartu ATM di rumah",               // 10
    "     Amat sangat baik, mungkin ada lotere yang akan kamu menangkan",  // 11
    "     Besar pasak daripada tiang",                          // 12
    "     Banyak godaan",                                       // 13
    "     Kurangi pengeluaran yang tidak perlu",                // 14
    "     Irit dong !",                                         // 15
    "     Enggak perlu yang mahal, yang penting fungsinya",     // 16
    "     Lancar-lancar aja",                                   // 17
    "     Lumayan, bisa nambah tabungan",                       // 18
    "     Nabung dong !",                                       // 19
    "     Kantong tebal",                                       // 20
};

constexpr std::array<std::string_view, 21> PergaulanTexts = {  // bands 0..20
    "     Gaul dong, jangan diam saja !",                       //  0
    "     Ada masalah",                                         //  1
    "     Ada pertemuan dengan teman lama",                     //  2
    "     Bertemu orang yang tak diduga",                       //  3
    "     Fun & funky",                                         //  4
    "     Biasa lah, heboh",                                    //  5
    "     Ada yang ngajakin jalan-jalan",                       //  6
    "     Gaul itu sehat !",                                    //  7
    "     Ada masalah sama teman dekat",                        //  8
    "     Ada kesalah-pahaman",                                 //  9
    "     Saatnya berdamai",                                    // 10
    "     Dapat teman baru",                                    // 11
    "     Makin kompak",                                        // 12
    "     Jangan bikin keributan",                              // 13
    "     Happy selalu",                                        // 14
    "     Seorang teman minta bantuan",                         // 15
    "     Ada yang cemburu karena seorang teman terlalu dekat", // 16
    "     Jangan terbawa emosi",                                // 17
    "     Gaul sih boleh, tapi harus pandai atur waktu",        // 18
    "     Mesti saling percaya",                                // 19
    "     Just fine !",                                         // 20
};

constexpr std::array<std::string_view, 26> LoveStoryTexts = {  // bands 0..25
    "     Ada cobaan, kamu harus tabah menghadapinya",          //  0
    "     Jangan terlalu cemburu",                              //  1
    "     Sebuah pendekatan yang manis diperlukan",             //  2
    "     Sebuah peluang baik terlepas",                        //  3
    "     Jangan terlalu memaksakan diri",                      //  4
    "     Santai aja, semua ada waktunya",                      //  5
    "     Doi perlu perhatian lebih",                           //  6
    "     Jangan bertengkar",                                   //  7
    "     Agak kaku",                                           //  8
    "     Ada yang memberi perhatian",                          //  9
    "     Hari-hari biasa",                                     // 10
    "     Cinta bersemi lagi",                                  // 11
    "     Manis dan mesra",                                     // 12
    "     Baik-baik saja",                                      // 13
    "     Dalam masa penyesuaian",                              // 14
    "     Semuanya beres",                                      // 15
    "     Rencana berjalan mulus",                              // 16
    "     Situasi mendukung",                                   // 17
    "     Saatnya berterus-terang",                             // 18
    "     Katakan sejujurnya",                                  // 19
    "     Beri dia kesempatan sekali lagi",                     // 20
    "     Cinta itu penuh maaf dan pengertian",                 // 21
    "     Saling pengertian",                                   // 22
    "     Berbunga-bunga",                                      // 23
    "     Merangkai sesuatu yang baru",                         // 24
    "     All just perfect !",                                  // 25
};
// clang-format on

// Luck and health grade the folded month gap itself; the other three grade its rank.
enum class MonthBasis { Gap, Rank };

struct OutlookSection {
  std::vector<std::string> ReportSections::*lines;
  std::int32_t dayFactor;
  MonthBasis monthBasis;
  std::int32_t monthFactor;
  std::int32_t yearFactor;  // 0: the section has no year term
  std::int32_t letterFactor;
  std::int32_t affinityFactor;
  std::int32_t weightFactor;
  std::int32_t divisor;
  std::int32_t firstBand;  // band of texts[0]
  std::span<const std::string_view> texts;
};

constexpr MonthBasis ByGap = MonthBasis::Gap;
constexpr MonthBasis ByRank = MonthBasis::Rank;

// clang-format off
constexpr std::array<OutlookSection, 5> OutlookSections = {{
//   lines                           day  month   k  yr ltr aff wgt div 1st texts
    {&ReportSections::Keberuntungan,  45, ByGap, 14,  8,  7, 12, 14,  4,  1, KeberuntunganTexts},
    {&ReportSections::Kesehatan,      56, ByGap,  9,  3, 12, 11,  9,  5,  0, KesehatanTexts},
    {&ReportSections::Keuangan,       49, ByRank, 9,  0, 22, 11,  9,  5,  0, KeuanganTexts},
    {&ReportSections::Pergaulan,      40, ByRank, 9,  4, 12, 10, 25,  5,  0, PergaulanTexts},
    {&ReportSections::LoveStory,      51, ByRank, 9,  6, 12,  8, 14,  4,  0, LoveStoryTexts},
}};
// clang-format on

// A factor scaled by the closeness of one component, divided on its own.
std::int32_t Scaled(const GapFold& fold, std::int32_t gap, std::int32_t factor) {
  return (fold.threshold - gap) * factor / fold.divisor;
}

}  // namespace

std::int32_t DayGapRank(std::int32_t dayGap) {
  if (dayGap < 0 || dayGap >= static_cast<std::int32_t>(DayGapRanks.size())) return 0;
  return DayGapRanks[static_cast<std::size_t>(dayGap)];
}

std::int32_t MonthGapRank(std::int32_t monthGap) {
  if (monthGap < 0 || monthGap >= static_cast<std::int32_t>(MonthGapRanks.size())) {
    return OtherMonthGapRank;
  }
  return MonthGapRanks[static_cast<std::size_t>(monthGap)];
}

std::array<std::int32_t, 5> TodayOutlookSums(const TodayOutlookInput& input) {
  const std::int32_t dayGap = FoldedGap(input.birthday.day, input.today.day, kDayFold);
  const std::int32_t monthGap = FoldedGap(input.birthday.month, input.today.month, kMonthFold);
  const std::int32_t yearGap = FoldedGap(input.birthday.year, input.today.year, kYearFold);
  const std::int32_t letterGap =
      FoldedGap(UpperCase(input.fullNameInitial), UpperCase(input.nickNameInitial), kInitialFold);
  const std::int32_t dayRank = DayGapRank(dayGap);
  const std::int32_t monthRank = MonthGapRank(monthGap);
  const std::int32_t weight = PairWeight(input.todayPairCode);

  // Each term is divided on its own; C++ division truncates toward zero, as the bands require.
  std::array<std::int32_t, 5> sums{};
  for (std::size_t i = 0; i < OutlookSections.size(); ++i) {
    const OutlookSection& s = OutlookSections[i];
    const std::int32_t monthValue = s.monthBasis == MonthBasis::Gap ? monthGap : monthRank;
    // The day counts by the rank of its gap, in place of the gap.
    sums[i] =
        Scaled(kDayFold, dayRank, s.dayFactor) + Scaled(kMonthFold, monthValue, s.monthFactor) +
        Scaled(kYearFold, yearGap, s.yearFactor) + Scaled(kInitialFold, letterGap, s.letterFactor) +
        input.affinity * s.affinityFactor / 100 + weight * s.weightFactor / 840;
  }
  return sums;
}

std::array<std::int32_t, 5> TodayOutlookBands(const TodayOutlookInput& input) {
  std::array<std::int32_t, 5> bands = TodayOutlookSums(input);
  for (std::size_t i = 0; i < bands.size(); ++i) bands[i] /= OutlookSections[i].divisor;
  return bands;
}

void AppendTodayOutlook(const TodayOutlookInput& input, ReportSections& sections) {
  const std::array<std::int32_t, 5> bands = TodayOutlookBands(input);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const OutlookSection& s = OutlookSections[i];
    const std::int32_t index = bands[i] - s.firstBand;
    if (index < 0 || index >= static_cast<std::int32_t>(s.texts.size())) continue;
    (sections.*s.lines).emplace_back(s.texts[static_cast<std::size_t>(index)]);
  }
}

}  // namespace amorine
