/*
 * Keeps finished runs in memory, newest first, with at most one run of the same inputs per day and
 * no more than limit_ entries. New runs come in through Record, which checks them with
 * IsSoundEntry; runs from a file come through MergeFile and Add, which go by id. Both paths end in
 * Insert, where the rules of order, replacing and limit are applied. keys_ runs parallel to
 * entries_, so whatever changes one must change the other at the same position. Sorted and
 * BestMatches store nothing and work out their results from entries_ on each call.
 */
#include "core/history.h"

#include <QHash>
#include <QUuid>
#include <algorithm>
#include <utility>

#include "core/program_texts.h"
#include "core/western_codec.h"

namespace amorine {
namespace {

// The sign caption is left out, so two runs that differ only in it count as the same run.
QString PersonKey(const HistoryPerson& person) {
  // The unit separator cannot occur in a name: names hold no control characters.
  return NameKey(person.fullName) + QChar(0x1F) + NameKey(person.nickName) + QChar(0x1F) +
         person.birthDate.toString(Qt::ISODate);
}

// What makes two runs "the same run": the same kind with the same inputs.
QString RunKey(const HistoryEntry& entry) {
  // The man's key comes before the woman's, so the same two people in swapped places make a
  // different run.
  if (const MatchRun* match = entry.Match()) {
    return QStringLiteral("match") + QChar(0x1E) + PersonKey(match->man) + QChar(0x1E) +
           PersonKey(match->woman);
  }
  const ReportRun& report = *entry.Report();
  return (report.isBoy ? QStringLiteral("boy") : QStringLiteral("girl")) + QChar(0x1E) +
         PersonKey(report.person);
}

// Add takes entries without checking them, so a percentage that does not parse can get here; it
// ranks as 0.
std::int64_t TenthsOrZero(const MatchRun& match) {
  return PercentTenths(match.percent).value_or(0);
}

bool InRange(const QDate& date) {
  return date.isValid() && date >= kFirstHistoryDate && date <= kLastHistoryDate;
}

// Text a box of this program could have held: no control characters, every character one the
// Western character set of the names has, and within the box's length.
bool IsSoundText(const QString& text, int least, int most) {
  if (text.size() < least || text.size() > most) return false;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) return false;
  }
  return ToWestern(text).has_value();
}

bool IsSoundPerson(const HistoryPerson& person, int mostNickName) {
  return IsSoundText(person.fullName, kLeastNameLength, kMostFullNameLength) &&
         IsSoundText(person.nickName, kLeastNameLength, mostNickName) &&
         InRange(person.birthDate) && IsSoundText(person.signCaption, 1, kMostSignCaptionLength);
}

bool IsSoundWhen(const QDateTime& when) {
  return when.isValid() && InRange(when.date());
}

}  // namespace

bool IsSoundEntry(const HistoryEntry& entry) {
  if (!IsSoundText(entry.id, 1, kMostHistoryIdLength) || !IsSoundWhen(entry.when)) return false;
  if (const MatchRun* match = entry.Match()) {
    return IsSoundPerson(match->man, kMostMatchNickNameLength) &&
           IsSoundPerson(match->woman, kMostMatchNickNameLength) &&
           PercentTenths(match->percent).has_value() &&
           std::all_of(match->aspects.begin(), match->aspects.end(),
                       [](std::int64_t aspect) { return aspect >= 0 && aspect <= 1000; });
  }
  const ReportRun& report = *entry.Report();
  return IsSoundPerson(report.person, kMostReportNickNameLength);
}

QString NotRecordedMessage(const QDateTime& when) {
  const QDate day = when.date();
  // Only a valid date outside the range gets the message with the year. An invalid date, or a run
  // refused for another reason, gets the general one.
  if (day.isValid() && !InRange(day)) {
    return FromWestern(ProgramText(TextId::kHistoryNotRecordedYear))
        .arg(day.year())
        .arg(kFirstHistoryDate.year())
        .arg(kLastHistoryDate.year());
  }
  return FromWestern(ProgramText(TextId::kHistoryNotRecorded));
}

QString PercentText(const MatchRun& match) {
  return match.percent + QStringLiteral(" %");
}

std::optional<std::int64_t> PercentTenths(const QString& percent) {
  const qsizetype point = percent.indexOf(QLatin1Char('.'));
  // Exactly one digit must follow the point: "59.4" has its point at 2 and size 4, which passes,
  // while "59", ".5" and "59.40" fail. The bound on the digits before the point also limits how
  // large the sum below can grow.
  if (point < 1 || point > kMostPercentDigits || point != percent.size() - 2) return std::nullopt;
  std::int64_t tenths = 0;
  for (qsizetype i = 0; i < percent.size(); ++i) {
    if (i == point) continue;
    const QChar c = percent[i];
    // A second point, as in "5..", passes the test of position and is refused here.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // For "59.4" this goes 5, 59, 594.
    tenths = tenths * 10 + (c.unicode() - u'0');
  }
  return tenths;
}

QString NameKey(const QString& name) {
  return name.simplified().toCaseFolded();
}

QString BestMatchText(const BestMatch& best) {
  // One arg() call with all three texts fills the places in a single pass, so a "%1" inside a name
  // is not filled in turn.
  return QStringLiteral("Kecocokan tertinggi untuk %1: %2 (%3 %)")
      .arg(best.name, best.partner, best.percent);
}

QString History::Record(const MatchRun& match, const QDateTime& when) {
  return Record(HistoryEntry{QUuid::createUuid().toString(QUuid::WithoutBraces), when, match});
}

QString History::Record(const ReportRun& report, const QDateTime& when) {
  return Record(HistoryEntry{QUuid::createUuid().toString(QUuid::WithoutBraces), when, report});
}

QString History::Record(HistoryEntry entry) {
  if (!IsSoundEntry(entry)) return QString();
  // Copied first, because the entry is moved away on the next line.
  QString id = entry.id;
  Insert(std::move(entry));
  return id;
}

bool History::Remove(const QString& id) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&id](const HistoryEntry& entry) { return entry.id == id; });
  if (found == entries_.end()) return false;
  // The key goes first: its position is worked out from `found`, which erasing from entries_ makes
  // invalid.
  keys_.erase(keys_.begin() + (found - entries_.begin()));
  entries_.erase(found);
  return true;
}

void History::Clear() {
  entries_.clear();
  keys_.clear();
}

// The pointer leads into entries_, so it must not be kept across a change of the history.
const HistoryEntry* History::Find(const QString& id) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&id](const HistoryEntry& entry) { return entry.id == id; });
  return found == entries_.end() ? nullptr : &*found;
}

std::vector<const HistoryEntry*> History::Sorted(HistoryOrder order) const {
  std::vector<const HistoryEntry*> sorted;
  sorted.reserve(entries_.size());
  for (const HistoryEntry& entry : entries_) sorted.push_back(&entry);
  if (order == HistoryOrder::Highest) {
    // Stable: entries of equal rank keep their newest-first order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const HistoryEntry* a, const HistoryEntry* b) {
                       const MatchRun* matchA = a->Match();
                       const MatchRun* matchB = b->Match();
                       // A match ranks before a report; two reports rank equal and so stay newest
                       // first.
                       if (matchA == nullptr || matchB == nullptr)
                         return matchA != nullptr && matchB == nullptr;
                       return TenthsOrZero(*matchA) > TenthsOrZero(*matchB);
                     });
  }
  return sorted;
}

std::vector<BestMatch> History::BestMatches() const {
  struct Tally {
    BestMatch best;
    // Below any percentage, so that even a first match of 0.0 % fills in `best`.
    std::int64_t bestTenths = -1;
    QSet<QString> partners;
    std::size_t firstSeen = 0;  // position of the name's newest match
  };
  QHash<QString, Tally> tallies;
  // QHash has no order of its own; this keeps the names in the order of their newest matches.
  std::vector<QString> order;
  const auto count = [&](const HistoryPerson& self, const HistoryPerson& partner,
                         const HistoryEntry& entry, std::int64_t tenths) {
    // Names are tallied by nickname alone, so people who share one share a tally.
    const QString key = NameKey(self.nickName);
    auto found = tallies.find(key);
    if (found == tallies.end()) {
      found = tallies.insert(key, Tally{});
      found->best.name = self.nickName.simplified();
      found->firstSeen = order.size();
      order.push_back(key);
    }
    found->partners.insert(NameKey(partner.nickName));
    // Entries come newest first, so of equal percentages the newest stays.
    if (tenths > found->bestTenths) {
      found->bestTenths = tenths;
      found->best.partner = partner.nickName.simplified();
      // std::get throws for a report; the loop below passes only matches.
      found->best.percent = std::get<MatchRun>(entry.run).percent;
      found->best.entryId = entry.id;
    }
  };
  for (const HistoryEntry& entry : entries_) {
    const MatchRun* match = entry.Match();
    if (match == nullptr) continue;
    const std::int64_t tenths = TenthsOrZero(*match);
    count(match->man, match->woman, entry, tenths);
    // With the same nickname on both sides, a second count would meet the same tally, partner and
    // percentage and add nothing.
    if (NameKey(match->woman.nickName) != NameKey(match->man.nickName)) {
      count(match->woman, match->man, entry, tenths);
    }
  }

  std::vector<BestMatch> best;
  std::vector<const Tally*> chosen;
  for (const QString& key : order) {
    // Every key in `order` is in the hash, so [] inserts nothing and the pointers in `chosen` stay
    // valid.
    const Tally& tally = tallies[key];
    if (tally.partners.size() >= 2) chosen.push_back(&tally);
  }
  // Stable, so names with equally many partners stay in the order of their newest matches.
  std::stable_sort(chosen.begin(), chosen.end(), [](const Tally* a, const Tally* b) {
    return a->partners.size() > b->partners.size();
  });
  for (const Tally* tally : chosen) {
    BestMatch line = tally->best;
    line.partners = static_cast<int>(tally->partners.size());
    best.push_back(line);
  }
  return best;
}

std::optional<BestMatch> History::BestMatchFor(const QString& nickName) const {
  const QString key = NameKey(nickName);
  for (const BestMatch& best : BestMatches()) {
    if (NameKey(best.name) == key) return best;
  }
  return std::nullopt;
}

void History::Add(HistoryEntry entry) {
  if (Find(entry.id) != nullptr) return;
  Insert(std::move(entry));
}

void History::MergeFile(const std::vector<HistoryEntry>& onFile, const QSet<QString>& synced) {
  QSet<QString> fileIds;
  for (const HistoryEntry& entry : onFile) fileIds.insert(entry.id);
  // The list is emptied and built again through Add. With A and B here, B and C in the file and A
  // and B in `synced`, A is dropped as removed by the other copy, B stays and C comes in. For an
  // id on both sides the entry held here wins, since Add leaves out the file's.
  std::vector<HistoryEntry> mine = std::exchange(entries_, {});
  keys_.clear();
  for (HistoryEntry& entry : mine) {
    if (fileIds.contains(entry.id) || !synced.contains(entry.id)) Add(std::move(entry));
  }
  for (const HistoryEntry& entry : onFile) {
    if (!synced.contains(entry.id)) Add(entry);
  }
}

void History::Insert(HistoryEntry entry) {
  QString key = RunKey(entry);
  const QDate day = entry.when.date();
  for (std::size_t n = 0; n < entries_.size();) {
    // The day is the one each run's own clock showed, while the comparison below goes by the
    // moment. After an erase `n` stays, as the next entry has moved into its place.
    if (entries_[n].when.date() == day && keys_[n] == key) {
      // The same run twice on one day: the newer one stays.
      if (entries_[n].when > entry.when) return;
      entries_.erase(entries_.begin() + n);
      keys_.erase(keys_.begin() + n);
    } else {
      ++n;
    }
  }
  // The first entry that is not newer: between 12:00 and 10:00, a run of 11:00 goes to position 1.
  // Of equal moments the one inserted last comes first.
  const auto place = std::find_if(entries_.begin(), entries_.end(),
                                  [&entry](const auto& other) { return other.when <= entry.when; });
  // Before entries_ changes, since inserting there makes `place` invalid.
  keys_.insert(keys_.begin() + (place - entries_.begin()), std::move(key));
  entries_.insert(place, std::move(entry));
  // The oldest are at the end, so a full list can drop the very entry just inserted. The cast is
  // made only once the size exceeds the limit, so a limit of the largest size_t never reaches it.
  if (entries_.size() > limit_) {
    const auto limit = static_cast<std::ptrdiff_t>(limit_);
    entries_.erase(entries_.begin() + limit, entries_.end());
    keys_.erase(keys_.begin() + limit, keys_.end());
  }
}

}  // namespace amorine
