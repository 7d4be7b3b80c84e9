#pragma once

// Every fixed text the program shows, spelled once: the desktop window and the web page both read
// this table. Standard library only. The texts are Windows-1252 bytes, as the engine's and the
// report's are: the desktop turns them into QStrings through its one conversion (FromWestern),
// the web engine into UTF-8 at its edge. A row's key is the name the web page asks for it by.
//
// The rules of the names sit here too, and the few texts composed of rows (the window's title,
// the edition line, the captions, the Personality Analyzer's two panes), each composed by one
// function that both callers use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date.h"

namespace amorine {

struct ReportSections;

// The names' rules, wherever a name is typed, checked or read back.
inline constexpr int kLeastNameLength = 3;  // shorter names are refused before a run
inline constexpr int kMostFullNameLength = 40;
inline constexpr int kMostMatchNickNameLength = 15;
inline constexpr int kMostReportNickNameLength = 40;

// The history's rules: its file riwayat.json, which the web page reads and writes as well, and
// what one entry may hold beyond the names.
inline constexpr int kHistoryFileVersion = 1;
inline constexpr int kMostHistoryEntries = 200;  // the newest are kept
inline constexpr std::int64_t kHistoryFileMostBytes = 1024 * 1024;  // a larger file is not read
inline constexpr int kMostSignCaptionLength = 40;
inline constexpr int kMostHistoryIdLength = 64;
// Longest whole part of a percentage the engine's 32-bit result can give: 214748364.7.
inline constexpr int kMostPercentDigits = 9;

// The range of the birth dates' pickers.
inline constexpr Date kFirstBirthDate{100, 1, 1};
inline constexpr Date kLastBirthDate{9999, 12, 31};

// Where the input screens' birth dates stand after their inputs are reset, whatever the year.
inline constexpr Date kResetDay{1975, 1, 1};

// The texts by id, in the order of the rows of kTextRows.
enum class TextId : std::uint8_t {
  kProgramName,
  kWindowTitleTail,
  kEditionPrefix,
  kAuthorEmail,
  kAuthorWeb,
  kTeamEmail,
  kCompanyLine,
  kTeamPrefix,
  kSpecialThanks,
  kAboutTitle,
  kShortNameMessage,
  kReplacedNotice,
  kRefusedNotice,
  kCoupleGameNotice,
  kRunHint,
  kClearAll,
  kPleaseWait,
  kCompleted,
  kResultStart,
  kPercentSign,
  kMatchFullName,
  kMatchNickName,
  kMatchBirthday,
  kMatchFullNameMan,
  kMatchNickNameMan,
  kMatchBirthdayMan,
  kMatchFullNameWoman,
  kMatchNickNameWoman,
  kMatchBirthdayWoman,
  kReportFullName,
  kReportNickName,
  kReportBirthday,
  kBoy,
  kGirl,
  kPersonalityPane,
  kTodayPane,
  kBarLetter0,
  kBarLetter1,
  kBarLetter2,
  kBarLetter3,
  kBarLetter4,
  kBarLetter5,
  kBarLetter6,
  kBarLetter7,
  kBarLetter8,
  kBarHint0,
  kBarHint1,
  kBarHint2,
  kBarHint3,
  kBarHint4,
  kBarHint5,
  kBarHint6,
  kBarHint7,
  kBarHint8,
  kToolMinimize,
  kToolExit,
  kToolPersonalityAnalyzer,
  kToolMatchIndicator,
  kToolCoupleGame,
  kToolWiseWords,
  kToolAbout,
  kCreditsTitle,
  kCreditsTriggerFullName,
  kCreditsTriggerNickName,
  kKeysHeading,
  kKeyPersonalityAnalyzer,
  kKeyMatchIndicator,
  kKeyCoupleGame,
  kKeyWiseWords,
  kKeyHeart,
  kKeyChooseBoy,
  kKeyChooseGirl,
  kKeyCopy,
  kKeySave,
  kKeyHistory,
  kKeyMinimise,
  kKeyExit,
  kKeyList,
  kCardPercentLabel,
  kCardDateLabel,
  kHistoryKeep,
  kHistoryNewest,
  kHistoryHighest,
  kHistoryShow,
  kHistoryRemove,
  kHistoryClear,
  kHistoryClearQuestion,
  kHistoryReport,
  kHistoryAt,
  kHistoryTooLarge,
  kHistoryNotJson,
  kHistoryNotHistory,
  kHistoryNewer,
  kHistoryBadEntries,
  kHistoryBadEntriesKept,
  kHistoryBadEntriesOver,
  kHistoryTooMany,
  kHistoryAside,
  kHistoryNotRecorded,
  kHistoryNotRecordedYear,
  kHistoryStorageFailed,
  kOk,
  kCount
};

struct TextRow {
  TextId id;
  const char* key;
  const char* text;
};

// clang-format off
inline constexpr TextRow kTextRows[] = {
    {TextId::kProgramName,          "programName",         "Kalandra Amorine 2.5"},
    {TextId::kWindowTitleTail,      "windowTitleTail",     " - by Tarvenko - "},
    {TextId::kEditionPrefix,        "editionPrefix",       "Edisi khusus Bahasa Indonesia"},
    {TextId::kAuthorEmail,          "authorEmail",         "tarvenko@example.com"},
    {TextId::kAuthorWeb,            "authorWeb",           "www.example.com/tarvenko"},
    {TextId::kTeamEmail,            "teamEmail",           "pellum.team@example.com"},
    {TextId::kCompanyLine,          "companyLine",         "Kalandra Software Inc. - Tarvenko Software Development Studio"},
    {TextId::kTeamPrefix,           "teamPrefix",          "Pellum Programming Team - email : "},
    {TextId::kSpecialThanks,        "specialThanks",       "Special Thanks To"},
    {TextId::kAboutTitle,           "aboutTitle",          "About Kalandra Amorine 2.5"},
    {TextId::kShortNameMessage,     "shortNameMessage",    "Data nama belum diisi secara benar.\r\nPanjang minimal nama adalah 3 karakter."},
    // Told at a name box when typing or pasting brought characters the Western set cannot hold.
    {TextId::kReplacedNotice,       "replacedNotice",      "Karakter yang tidak dapat dipakai diganti dengan huruf terdekat."},
    {TextId::kRefusedNotice,        "refusedNotice",       "Karakter ini tidak dapat dipakai dalam nama."},
    {TextId::kCoupleGameNotice,     "coupleGameNotice",    "Maaf, fungsi ini belum tersedia di versi 2.5.\r\nSilakan menunggu versi selanjutnya."},
    {TextId::kRunHint,              "runHint",             "Press this button to execute Amorine"},
    {TextId::kClearAll,             "clearAll",            "Clear All"},
    {TextId::kPleaseWait,           "pleaseWait",          "Please wait"},
    {TextId::kCompleted,            "completed",           "Completed"},
    {TextId::kResultStart,          "resultStart",         "0.0"},
    {TextId::kPercentSign,          "percentSign",         "%"},
    {TextId::kMatchFullName,        "matchFullName",       "Full Name"},
    {TextId::kMatchNickName,        "matchNickName",       "Nickname"},
    {TextId::kMatchBirthday,        "matchBirthday",       "Birthday"},
    {TextId::kMatchFullNameMan,     "matchFullNameMan",    "Full Name (man)"},
    {TextId::kMatchNickNameMan,     "matchNickNameMan",    "Nickname (man)"},
    {TextId::kMatchBirthdayMan,     "matchBirthdayMan",    "Birthday (man)"},
    {TextId::kMatchFullNameWoman,   "matchFullNameWoman",  "Full Name (woman)"},
    {TextId::kMatchNickNameWoman,   "matchNickNameWoman",  "Nickname (woman)"},
    {TextId::kMatchBirthdayWoman,   "matchBirthdayWoman",  "Birthday (woman)"},
    {TextId::kReportFullName,       "reportFullName",      "Full Name"},
    {TextId::kReportNickName,       "reportNickName",      "NickName"},
    {TextId::kReportBirthday,       "reportBirthday",      "BirthDay"},
    {TextId::kBoy,                  "boy",                 "Boy"},
    {TextId::kGirl,                 "girl",                "Girl"},
    {TextId::kPersonalityPane,      "personalityPane",     "Kepribadian :"},
    {TextId::kTodayPane,            "todayPane",           "Hari Ini :"},
    {TextId::kBarLetter0,           "barLetter0",          "M"},
    {TextId::kBarLetter1,           "barLetter1",          "P"},
    {TextId::kBarLetter2,           "barLetter2",          "D"},
    {TextId::kBarLetter3,           "barLetter3",          "C"},
    {TextId::kBarLetter4,           "barLetter4",          "H"},
    {TextId::kBarLetter5,           "barLetter5",          "L"},
    {TextId::kBarLetter6,           "barLetter6",          "S"},
    {TextId::kBarLetter7,           "barLetter7",          "E"},
    {TextId::kBarLetter8,           "barLetter8",          "T"},
    // The bars' hints before the first run; a run replaces them with AspectHintOf.
    {TextId::kBarHint0,             "barHint0",            "Selera Musik"},
    {TextId::kBarHint1,             "barHint1",            "Pergaulan"},
    {TextId::kBarHint2,             "barHint2",            "Kedewasaan"},
    {TextId::kBarHint3,             "barHint3",            "Kecerdasan"},
    {TextId::kBarHint4,             "barHint4",            "Hobi"},
    {TextId::kBarHint5,             "barHint5",            "Lingkungan"},
    {TextId::kBarHint6,             "barHint6",            "Kesabaran"},
    {TextId::kBarHint7,             "barHint7",            "Emosi"},
    {TextId::kBarHint8,             "barHint8",            "Keterbukaan"},
    {TextId::kToolMinimize,         "toolMinimize",        " Minimize "},
    {TextId::kToolExit,             "toolExit",            " Exit "},
    {TextId::kToolPersonalityAnalyzer, "toolPersonalityAnalyzer", " Personality Analyzer "},
    {TextId::kToolMatchIndicator,   "toolMatchIndicator",  " Match Indicator "},
    {TextId::kToolCoupleGame,       "toolCoupleGame",      " Couple Game "},
    {TextId::kToolWiseWords,        "toolWiseWords",       " Wise Words "},
    {TextId::kToolAbout,            "toolAbout",           " About Kalandra Amorine 2.5 "},
    {TextId::kCreditsTitle,         "creditsTitle",        "Kalandra Amorine - Easter Egg"},
    // The full name and nickname that reveal the credits dialog, compared whole and exactly.
    {TextId::kCreditsTriggerFullName, "creditsTriggerFullName", "Kalandra Amorine"},
    {TextId::kCreditsTriggerNickName, "creditsTriggerNickName", "Tarvenko"},
    {TextId::kKeysHeading,          "keysHeading",         "Tombol pintas:"},
    // The keys' duties in F1's list; About is kAboutTitle, Clear All kClearAll.
    {TextId::kKeyPersonalityAnalyzer, "keyPersonalityAnalyzer", "Personality Analyzer"},
    {TextId::kKeyMatchIndicator,    "keyMatchIndicator",   "Match Indicator"},
    {TextId::kKeyCoupleGame,        "keyCoupleGame",       "Couple Game"},
    {TextId::kKeyWiseWords,         "keyWiseWords",        "Wise Words"},
    {TextId::kKeyHeart,             "keyHeart",            "Tombol hati layar ini"},
    {TextId::kKeyChooseBoy,         "keyChooseBoy",        "Pilih cowok"},
    {TextId::kKeyChooseGirl,        "keyChooseGirl",       "Pilih cewek"},
    {TextId::kKeyCopy,              "keyCopy",             "Salin hasil atau laporan"},
    {TextId::kKeySave,              "keySave",             "Simpan hasil atau laporan"},
    {TextId::kKeyHistory,           "keyHistory",          "Riwayat"},
    {TextId::kKeyMinimise,          "keyMinimise",         "Perkecil jendela"},
    {TextId::kKeyExit,              "keyExit",             "Keluar"},
    {TextId::kKeyList,              "keyList",             "Daftar ini"},
    // The result's text form: "Kecocokan: 53.0 %", "Tanggal: 18 Desember 2026".
    {TextId::kCardPercentLabel,     "cardPercentLabel",    "Kecocokan"},
    {TextId::kCardDateLabel,        "cardDateLabel",       "Tanggal"},
    // Riwayat. Placeholders %1, %2 ... are filled in order, as QString::arg fills them.
    {TextId::kHistoryKeep,          "historyKeep",         "Simpan riwayat di komputer ini"},
    {TextId::kHistoryNewest,        "historyNewest",       "Terbaru"},
    {TextId::kHistoryHighest,       "historyHighest",      "Tertinggi"},
    {TextId::kHistoryShow,          "historyShow",         "Tampilkan"},
    {TextId::kHistoryRemove,        "historyRemove",       "Hapus"},
    {TextId::kHistoryClear,         "historyClear",        "Hapus semua"},
    {TextId::kHistoryClearQuestion, "historyClearQuestion", "Hapus semua %1 hasil dari riwayat?"},
    // What a report's entry is called in the list, after the nickname.
    {TextId::kHistoryReport,        "historyReport",       "Kepribadian"},
    // Between an entry's day and its time (RunTimeOf).
    {TextId::kHistoryAt,            "historyAt",           ", pukul "},
    // A damaged history: one of these, then kHistoryAside, one blank between the sentences.
    {TextId::kHistoryTooLarge,      "historyTooLarge",     "Berkas riwayat lebih besar dari 1 MiB, jadi tidak dibaca. Semua entrinya dibuang."},
    {TextId::kHistoryNotJson,       "historyNotJson",      "Berkas riwayat rusak: isinya bukan JSON. Semua entrinya dibuang."},
    {TextId::kHistoryNotHistory,    "historyNotHistory",   "Berkas riwayat rusak: isinya bukan riwayat Kalandra Amorine. Semua entrinya dibuang."},
    {TextId::kHistoryNewer,         "historyNewer",        "Berkas riwayat dibuat oleh versi program yang lebih baru. %1 entri dapat dibaca dan tetap ada; %2 entri dibuang."},
    // Then kHistoryBadEntriesKept, or kHistoryBadEntriesOver where the rest are over the limit.
    {TextId::kHistoryBadEntries,    "historyBadEntries",   "Berkas riwayat berisi %1 entri yang tidak sah (misalnya tanggal di luar jangkauan, nama terlalu panjang atau karakter kendali)."},
    {TextId::kHistoryBadEntriesKept, "historyBadEntriesKept", "Entri itu dibuang; %1 entri lainnya tetap ada."},
    {TextId::kHistoryBadEntriesOver, "historyBadEntriesOver", "Entri itu dibuang. Sisanya %1 entri, lebih dari batas %2 entri: %3 entri terlama dibuang; %4 entri terbaru tetap ada."},
    {TextId::kHistoryTooMany,       "historyTooMany",      "Berkas riwayat berisi %1 entri, lebih dari batas %2 entri. %3 entri terlama dibuang; %4 entri terbaru tetap ada."},
    {TextId::kHistoryAside,         "historyAside",        "Berkas aslinya disimpan sebagai \"%1\" di folder yang sama."},
    {TextId::kHistoryNotRecorded,   "historyNotRecorded",  "Hasil ini tidak dicatat dalam riwayat karena isinya tidak dapat disimpan."},
    {TextId::kHistoryNotRecordedYear, "historyNotRecordedYear", "Hasil ini tidak dicatat dalam riwayat karena tanggal komputer menunjukkan tahun %1, sedangkan riwayat hanya dapat mencatat tanggal dari tahun %2 sampai %3. Periksalah tanggal dan jam komputer ini."},
    // The web page's: the browser's storage refused to read or keep the history.
    {TextId::kHistoryStorageFailed, "historyStorageFailed", "Riwayat tidak dapat dibaca atau disimpan di penyimpanan peramban ini. Riwayat tetap ada selama halaman ini terbuka, tetapi tidak tersimpan di perangkat ini."},
    // The button of a message, as Qt's message box shows it on the desktop.
    {TextId::kOk,                   "ok",                  "OK"},
};
// clang-format on

constexpr bool TextRowsInOrder() {
  std::size_t n = 0;
  for (const TextRow& row : kTextRows) {
    if (static_cast<std::size_t>(row.id) != n++) return false;
  }
  return n == static_cast<std::size_t>(TextId::kCount);
}
static_assert(TextRowsInOrder(), "one row per TextId, in the order of the ids");

// The text of `id`, as a layout row or a message takes it.
constexpr const char* ProgramText(TextId id) {
  return kTextRows[static_cast<std::size_t>(id)].text;
}

// The nine aspects' names, in the order of the chart's bars and of AspectScores.
inline constexpr std::array<const char*, 9> kAspectNames{
    "Selera Musik",         "Pergaulan",         "Kedewasaan",   "Kecerdasan",  "Kecocokan Hobi",
    "Kecocokan Lingkungan", "Tingkat Kesabaran", "Faktor Emosi", "Keterbukaan",
};

inline constexpr std::array<const char*, 12> kMonthNames{
    "Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
    "Juli",    "Agustus",  "September", "Oktober", "November", "Desember",
};

// The About pane's text, leading and trailing blanks included; the pane adds the author's e-mail
// and web addresses after it (AboutTextLines).
inline constexpr std::array<const char*, 15> kAboutText{
    "     Kalandra Amorine 2.5 adalah sebuah program",
    "ramalan. Adapun ramalan yang terprogram ",
    "merupakan hasil rangkuman dari sejumlah buku ",
    "astrologi yang kemudian dikomputerkan.",
    "     Menanggapi berbagai usul dan saran yang ",
    "diberikan setelah beredarnya versi 2.0, berbagai ",
    "kesalahan dan kelemahan program telah diperbaiki.",
    " ",
    "",
    "     Tak ada ramalan yang sempurna. Pada ",
    "hakekatnya semua ini cuma permainan saja, tidak ",
    "perlu dianggap serius. Just play it and have some ",
    "fun !!!",
    "",
    "Tarvenko",
};

inline constexpr std::array<const char*, 19> kWiseWords{
    "Life will be so beautiful with a right person to share with",
    "Maybe our hearts have the same favourite colours and found each other that way",
    "No words can exactly describe what love is, hearts just know",
    "Some things are better left unsaid, don't call them secrets, those are understanding",
    "True love is forever, it can feel no hurts, no pain, and full of forgiveness",
    "Make hopes as long as you can, cause your life will mean nothing when you stop hoping",
    "Trust your heart, and it will guide you to face this life",
    "Love is so unpredictable, don't try to plan it, just surf inside",
    "Love maybe blind, but can see in the dark",
    "Love will find its own way even in the dark",
    "The true beauty is not how your skin looks like, true beauty is what inside you",
    "Having a person to understand is better than many others who leave in hard condition",
    "May today be just the beginning of many wonderful days to come ...",
    "A person needs just 3 things : someone to love, someting to do, and something to hope for",
    "What night is night without a love inside, what day is day without a love beside",
    "You wouldn't know what life is before you fall deeply in love",
    "A sweet first meeting opened up two people's heart , love did the rest",
    "There's only one single thin line between love and hate",
    "Learn from yesterday, do your best today, plan for a better tomorrow",
};

// The captions of the credits dialog, Label1 .. Label5.
inline constexpr std::array<const char*, 5> kCreditsLines{
    "Tarvenko",
    "p r e s e n t s :",
    "Kalandra Amorine",
    "2.0",
    "dedicated to : Pellum programming team",
};

// The texts composed of rows.
std::string WindowTitle();  // the title the marquee scrolls: program name and author
std::string EditionLine();  // under the input screens: the edition and the author's web address
std::string TeamLine();     // About: the programming team and its e-mail address
std::vector<std::string> AboutTextLines();  // the About pane's 17 lines

// Name of the aspect at position n (0 .. 8); empty past the last.
std::string AspectNameOf(std::size_t n);

// An aspect score (per mille) as the chart's hints show it: whole per cent, truncated, "73 %".
std::string AspectPercentOf(std::int64_t score);

// A bar's hint after a run: "Selera Musik = 73 %".
std::string AspectHintOf(std::size_t n, std::int64_t score);

// The height in pixels of an aspect's bar in the chart.
int AspectBarHeight(std::int64_t score);

// The caption of a birthday's sign, with "Boy" or "Girl" after it: "Leo Boy", "Pisces Girl".
std::string SignCaptionOf(Date birthday, bool isBoy);

// A day as Indonesian texts write it: "29 Februari 2024"; empty for a month outside 1 .. 12.
std::string IndonesianDateOf(Date day);

// When a run happened, as Riwayat shows it: "18 Desember 2026, pukul 08.05".
std::string RunTimeOf(Date day, int hour, int minute);

// The Personality Analyzer's two panes: the person's sign under "Kepribadian :" (the report's
// first two sections), what today holds under "Hari Ini :" (the other five), line by line.
struct ReportPanes {
  std::vector<std::string> personality;
  std::vector<std::string> today;
};
ReportPanes PanesOf(const ReportSections& report);

}  // namespace amorine
