#pragma once

// The history of finished runs ("Riwayat"): what each entry holds and the rules of the list. It
// lives in memory only; history_file.h keeps it on disk when the user asks for that.

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/program_texts.h"
#include "core/results.h"

namespace amorine {

// The history's name for a person of a run, which is the screens' and the card's one type.
using HistoryPerson = RunPerson;

struct HistoryEntry {
  QString id;      // stable and unique: what merging and removing go by
  // The date and time of the run as its clock showed them, with that clock's offset from UTC;
  // a report's outlook is built for its date. The list's order and which of two runs is newer go
  // by the moment itself, whatever time zone each was run under.
  QDateTime when;
  std::variant<MatchRun, ReportRun> run;

  const MatchRun* Match() const { return std::get_if<MatchRun>(&run); }
  const ReportRun* Report() const { return std::get_if<ReportRun>(&run); }
};

// What an entry may hold: what the window can record, and no more. History::Record takes nothing
// outside it and the file's reader drops anything outside it, so whatever is written reads back.
// The name lengths are the name boxes' most characters (kLeastNameLength and the limits in
// program_texts.h, where the captions' and ids' lengths sit too), the dates the date pickers'
// range, which is also the range the file's dates (with four-digit years) can hold.
inline const QDate kFirstHistoryDate{kFirstBirthDate.year, kFirstBirthDate.month,
                                    kFirstBirthDate.day};
inline const QDate kLastHistoryDate{kLastBirthDate.year, kLastBirthDate.month, kLastBirthDate.day};

// Whether `entry` keeps to those rules: names and captions of the boxes' lengths in characters of
// the Western set without control characters, dates in range, a percentage as the screen shows
// it and aspects of 0 to 1000 per mille.
bool IsSoundEntry(const HistoryEntry& entry);

// The message for a run of `when` that is not recorded because it breaks those rules. A date
// beyond the range (a clock past the year 9999, say) is named with its year.
QString NotRecordedMessage(const QDateTime& when);

// The percentage of a match with its sign, as the list shows it: "59.4 %".
QString PercentText(const MatchRun& match);

// A percentage text such as "59.4" in tenths (594); nothing for a text that is not one.
std::optional<std::int64_t> PercentTenths(const QString& percent);

// How the best-match rule and the replacing of entries compare names: blanks at the ends and
// runs of blanks inside do not count, nor does letter case ("  rUDI " is "Rudi"); accents do
// ("Andre" is not "André").
QString NameKey(const QString& name);

enum class HistoryOrder {
  Newest,   // "Terbaru": newest run first
  Highest,  // "Tertinggi": matches by percentage, highest first, then reports, newest first
};

// For a name that occurs in matches with two or more different partners: the partner of the
// highest percentage among them (the newest of equal ones).
struct BestMatch {
  QString name;      // the nickname as its newest match wrote it
  QString partner;   // the partner's nickname in the best match
  QString percent;   // "59.4"
  QString entryId;   // the best match's entry
  int partners = 0;  // how many different partners the name has
};

// "Kecocokan tertinggi untuk Rudi: Sinta (59.4 %)"
QString BestMatchText(const BestMatch& best);

class History {
 public:
  static constexpr std::size_t kLimit = kMostHistoryEntries;

  // A history that keeps at most `limit` entries; reading a file counts with a larger one.
  History() = default;
  explicit History(std::size_t limit) : limit_(limit) {}

  // Adds a finished run with a new id and returns it. A run with the same inputs on the same
  // day as an older entry replaces it: the same names (as NameKey compares them) and birth dates
  // in the same places, and for a report the same boy or girl. Beyond the limit the oldest go.
  // A run that is not IsSoundEntry is not added; the id is then empty.
  QString Record(const MatchRun& match, const QDateTime& when);
  QString Record(const ReportRun& report, const QDateTime& when);

  bool Remove(const QString& id);
  void Clear();

  // Newest first.
  const std::vector<HistoryEntry>& Entries() const { return entries_; }
  bool IsEmpty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  const HistoryEntry* Find(const QString& id) const;

  std::vector<const HistoryEntry*> Sorted(HistoryOrder order) const;

  // Every name with two or more partners, the one with most partners first (then the one whose
  // newest match is newest).
  std::vector<BestMatch> BestMatches() const;
  // The same for one name; nothing when it has fewer than two partners.
  std::optional<BestMatch> BestMatchFor(const QString& nickName) const;

  // Adds an entry as it is, id and all, under the same rules as Record; an entry whose id is
  // already here is left out.
  void Add(HistoryEntry entry);

  // Brings in what another copy of the program left in the file. `synced` holds the ids the
  // file had when this copy last read or wrote it, which tells the two kinds of absence apart:
  // - an entry of the file that is not here: new from the other copy when it is not in
  //   `synced`, removed here when it is (so it stays removed);
  // - an entry here that is not in the file: recorded here when it is not in `synced`, removed
  //   by the other copy when it is (so it goes here too).
  void MergeFile(const std::vector<HistoryEntry>& onFile, const QSet<QString>& synced);

 private:
  QString Record(HistoryEntry entry);
  void Insert(HistoryEntry entry);

  std::size_t limit_ = kLimit;
  std::vector<HistoryEntry> entries_;
  std::vector<QString> keys_;  // what makes each entry's run the same run as another's
};

}  // namespace amorine
