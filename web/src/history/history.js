// Riwayat: the finished runs, newest first, and the versioned JSON the desktop writes them in
// (its riwayat.json), so that a file of either reads in the other. Pure: storage is history_store.js.
//
// The rules (the file's version, its entries and bytes, what an entry may hold: what the screens
// can record, and no more; the reader drops the rest) are the desktop's, from the engine: its
// historyRules, its names' rules and its pickers' years. `engine` below is the engine, or in
// tests a stand-in with those and isWestern.

export const FORMAT = 'kalandra-amorine-riwayat';

const pad = (n, width = 2) => String(n).padStart(width, '0');

export function dayText(day) {
  return `${pad(day.year, 4)}-${pad(day.month)}-${pad(day.day)}`;
}

/**
 * Local date and time with milliseconds and the clock's offset from UTC, as the desktop writes
 * `when` ("2026-12-31T23:59:59.500+07:00"): runs made under other time zones sort by their moment.
 */
export function whenText(date) {
  const offset = -date.getTimezoneOffset();
  const minutes = Math.abs(offset);
  return (
    `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}` +
    `T${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())}` +
    `.${pad(date.getMilliseconds(), 3)}` +
    `${offset < 0 ? '-' : '+'}${pad(Math.floor(minutes / 60))}:${pad(minutes % 60)}`
  );
}

function parseDay(text) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!m) return null;
  const day = { year: +m[1], month: +m[2], day: +m[3] };
  const check = new Date(2000, day.month - 1, day.day);
  check.setFullYear(day.year);
  if (check.getMonth() !== day.month - 1 || check.getDate() !== day.day) return null;
  return day;
}

// A `when` with an offset ("+07:00", "-0500", "Z") is that moment; one without, as files of
// before wrote it, is local time.
function parseWhen(text) {
  const m =
    /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?(Z|([+-])(\d{2}):?(\d{2}))?$/.exec(
      text,
    );
  if (!m || !parseDay(`${m[1]}-${m[2]}-${m[3]}`)) return null;
  const [h, min, s] = [+m[4], +m[5], +(m[6] ?? 0)];
  if (h > 23 || min > 59 || s > 59) return null;
  const ms = +(m[7] ?? '0').padEnd(3, '0');
  if (m[8] === undefined) {
    const date = new Date(2000, +m[2] - 1, +m[3], h, min, s, ms);
    date.setFullYear(+m[1]);
    return date;
  }
  const offset = m[8] === 'Z' ? 0 : (m[9] === '-' ? -1 : 1) * (+m[10] * 60 + +m[11]);
  if (+m[10] > 23 || +m[11] > 59) return null;
  const utc = new Date(Date.UTC(2000, +m[2] - 1, +m[3], h, min, s, ms));
  utc.setUTCFullYear(+m[1]);
  return new Date(utc.getTime() - offset * 60000);
}

/** The percentage text in tenths ("59.4" is 594), or null for a text that is not one. */
export function percentTenths(percent) {
  if (typeof percent !== 'string' || !/^\d+\.\d$/.test(percent)) return null;
  return Number(percent.replace('.', ''));
}

/** Whether `percent` is one the engine can give: its tenths, with no more whole digits than it. */
const isSoundPercent = (percent, engine) =>
  percentTenths(percent) !== null &&
  percent.length - 2 <= engine.historyRules.percentDigitLimit;

/** How names compare: blanks at the ends and runs of blanks do not count, nor letter case. */
export function nameKey(name) {
  return name.replace(/\s+/g, ' ').trim().toLowerCase();
}

function isSoundText(text, least, most, set) {
  if (typeof text !== 'string' || text.length < least || text.length > most) return false;
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    if (unit < 0x20 || (unit >= 0x7f && unit <= 0x9f)) return false;
    if ((unit >= 0xd800 && unit <= 0xdfff) || !set.isWestern(unit)) return false;
  }
  return true;
}

// The years the pickers take, which are also the years the file's four-digit dates can hold.
const isYearInRange = (year, engine) =>
  year >= engine.birthDateMin.year && year <= engine.birthDateMax.year;

function isSoundPerson(person, mostNickName, engine) {
  return (
    isSoundText(person.fullName, engine.minNameLength, engine.fullNameLimit, engine) &&
    isSoundText(person.nickName, engine.minNameLength, mostNickName, engine) &&
    person.birthDate !== null &&
    isYearInRange(person.birthDate.year, engine) &&
    isSoundText(person.signCaption, 1, engine.historyRules.signCaptionLimit, engine)
  );
}

/** Whether an entry keeps to what a screen can record. */
export function isSoundEntry(entry, engine) {
  if (!isSoundText(entry.id, 1, engine.historyRules.idLimit, engine)) return false;
  if (!(entry.when instanceof Date) || Number.isNaN(entry.when.getTime())) return false;
  if (!isYearInRange(entry.when.getFullYear(), engine)) return false;
  if (entry.kind === 'match') {
    return (
      isSoundPerson(entry.man, engine.nickNameLimit, engine) &&
      isSoundPerson(entry.woman, engine.nickNameLimit, engine) &&
      isSoundPercent(entry.percent, engine) &&
      entry.aspects.length === 9 &&
      entry.aspects.every((a) => Number.isInteger(a) && a >= 0 && a <= 1000)
    );
  }
  return entry.kind === 'report' && isSoundPerson(entry.person, engine.reportNickNameLimit, engine);
}

// ---- the JSON form ----

function personJson(p) {
  return {
    fullName: p.fullName,
    nickName: p.nickName,
    birthDate: dayText(p.birthDate),
    sign: p.signCaption,
  };
}

export function entryJson(entry) {
  const object = { id: entry.id, when: whenText(entry.when) };
  if (entry.kind === 'match') {
    return {
      ...object,
      kind: 'match',
      man: personJson(entry.man),
      woman: personJson(entry.woman),
      percent: entry.percent,
      aspects: [...entry.aspects],
    };
  }
  return { ...object, kind: 'report', person: personJson(entry.person), boy: entry.isBoy };
}

/** The file's text for these entries; `fileId` tells one file from a later one in its place. */
export function historyText(entries, fileId, engine) {
  const root = {
    format: FORMAT,
    version: engine.historyRules.version,
    file: fileId,
    entries: entries.map(entryJson),
  };
  return JSON.stringify(root, null, 4) + '\n';
}

const isObject = (v) => typeof v === 'object' && v !== null && !Array.isArray(v);

function personOf(value) {
  if (!isObject(value)) return null;
  const { fullName, nickName, birthDate, sign } = value;
  if (![fullName, nickName, birthDate, sign].every((s) => typeof s === 'string')) return null;
  return { fullName, nickName, birthDate: parseDay(birthDate), signCaption: sign };
}

function parsedEntry(value) {
  if (!isObject(value) || typeof value.id !== 'string' || typeof value.when !== 'string') {
    return null;
  }
  const base = { id: value.id, when: parseWhen(value.when) };
  if (value.kind === 'match') {
    const man = personOf(value.man);
    const woman = personOf(value.woman);
    const aspects = value.aspects;
    if (!man || !woman || typeof value.percent !== 'string' || !Array.isArray(aspects)) {
      return null;
    }
    if (aspects.length !== 9 || !aspects.every((a) => Number.isInteger(a))) return null;
    return { ...base, kind: 'match', man, woman, percent: value.percent, aspects: [...aspects] };
  }
  if (value.kind === 'report') {
    const person = personOf(value.person);
    if (!person || typeof value.boy !== 'boolean') return null;
    return { ...base, kind: 'report', person, isBoy: value.boy };
  }
  return null;
}

// ---- the rules of the list ----

function personKey(p) {
  return `${nameKey(p.fullName)}\x1f${nameKey(p.nickName)}\x1f${dayText(p.birthDate)}`;
}

function runKey(entry) {
  if (entry.kind === 'match') return `match\x1e${personKey(entry.man)}\x1e${personKey(entry.woman)}`;
  return `${entry.isBoy ? 'boy' : 'girl'}\x1e${personKey(entry.person)}`;
}

const sameDay = (a, b) =>
  a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();

/**
 * The list with `entry` added, newest first: the same run on the same day replaces the older one,
 * and beyond `limit` (the engine's historyRules.entryLimit, say) the oldest go. An entry whose id
 * is there already is left out.
 */
export function withEntry(entries, entry, limit) {
  if (entries.some((e) => e.id === entry.id)) return entries;
  const key = runKey(entry);
  const kept = [];
  for (const other of entries) {
    if (sameDay(other.when, entry.when) && runKey(other) === key) {
      if (other.when > entry.when) return entries; // the newer one stays
      continue;
    }
    kept.push(other);
  }
  const place = kept.findIndex((other) => other.when <= entry.when);
  kept.splice(place < 0 ? kept.length : place, 0, entry);
  return kept.slice(0, limit);
}

/** Newest first, or for 'highest' matches by percentage first, then reports. */
export function sortedEntries(entries, order) {
  if (order !== 'highest') return [...entries];
  const rank = (e) => (e.kind === 'match' ? percentTenths(e.percent) ?? 0 : -1);
  return [...entries].sort((a, b) => rank(b) - rank(a));
}

/**
 * What a stored text holds.
 * @returns {{problem: null|'tooLarge'|'notJson'|'notHistory'|'newer'|'badEntries'|'tooMany',
 *            entries: object[], dropped: number, overLimit: number, fileId: string}}
 */
export function readHistory(text, engine) {
  const rules = engine.historyRules;
  const none = { entries: [], dropped: -1, overLimit: 0, fileId: '' };
  if (new TextEncoder().encode(text).length > rules.byteLimit) return { ...none, problem: 'tooLarge' };
  let root;
  try {
    root = JSON.parse(text);
  } catch {
    return { ...none, problem: 'notJson' };
  }
  if (
    !isObject(root) ||
    root.format !== FORMAT ||
    typeof root.version !== 'number' ||
    !(root.version >= 1) ||
    !Array.isArray(root.entries)
  ) {
    return { ...none, problem: 'notHistory' };
  }
  const sound = [];
  for (const value of root.entries) {
    const entry = parsedEntry(value);
    if (entry && isSoundEntry(entry, engine)) sound.push(entry);
  }
  let all = [];
  for (const entry of sound) all = withEntry(all, entry, Infinity);
  const entries = all.slice(0, rules.entryLimit);
  const dropped = root.entries.length - entries.length;
  const overLimit = all.length - entries.length;
  let problem = null;
  if (root.version > rules.version) problem = 'newer';
  else if (dropped > overLimit) problem = 'badEntries';
  else if (overLimit > 0) problem = 'tooMany';
  return { problem, entries, dropped, overLimit, fileId: typeof root.file === 'string' ? root.file : '' };
}

/** `template` with %1, %2 ... replaced by `args` in order, as the desktop's QString::arg does. */
export const fill = (template, ...args) =>
  args.reduce((s, arg, i) => s.replaceAll(`%${i + 1}`, String(arg)), template);

/** Why a run was not recorded, as the desktop words it: the clock's year, or else its content. */
export function notRecordedMessage(when, t, engine) {
  const year = when instanceof Date ? when.getFullYear() : NaN;
  if (Number.isInteger(year) && !isYearInRange(year, engine)) {
    return fill(t('historyNotRecordedYear'), year, engine.birthDateMin.year, engine.birthDateMax.year);
  }
  return t('historyNotRecorded');
}

/**
 * The one message for a store with a problem, as the desktop words it; `asideName` is where the
 * original was put. `t` looks a text up by its id; `limit` is the entries a store holds.
 */
export function problemMessage(content, asideName, t, limit) {
  const aside = fill(t('historyAside'), asideName);
  const kept = content.entries.length;
  switch (content.problem) {
    case 'tooLarge':
      return `${t('historyTooLarge')} ${aside}`;
    case 'notJson':
      return `${t('historyNotJson')} ${aside}`;
    case 'notHistory':
      return `${t('historyNotHistory')} ${aside}`;
    case 'newer':
      return `${fill(t('historyNewer'), kept, content.dropped)} ${aside}`;
    case 'badEntries': {
      const bad = fill(t('historyBadEntries'), content.dropped - content.overLimit);
      if (content.overLimit === 0) return `${bad} ${fill(t('historyBadEntriesKept'), kept)} ${aside}`;
      const over = fill(t('historyBadEntriesOver'), kept + content.overLimit, limit, content.overLimit, kept);
      return `${bad} ${over} ${aside}`;
    }
    case 'tooMany':
      return `${fill(t('historyTooMany'), kept + content.overLimit, limit, content.overLimit, kept)} ${aside}`;
    default:
      return '';
  }
}

/** The name a damaged store is set aside under: riwayat-disisihkan-YYYYMMDD-HHMMSS.json. */
export function asideName(now, taken = () => false) {
  const stem =
    `riwayat-disisihkan-${pad(now.getFullYear(), 4)}${pad(now.getMonth() + 1)}${pad(now.getDate())}` +
    `-${pad(now.getHours())}${pad(now.getMinutes())}${pad(now.getSeconds())}`;
  for (let n = 1; ; ++n) {
    const name = `${stem}${n === 1 ? '' : `-${n}`}.json`;
    if (!taken(name)) return name;
  }
}
