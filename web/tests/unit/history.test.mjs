import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  FORMAT, historyText, isSoundEntry, readHistory, sortedEntries, withEntry,
} from '../../src/history/history.js';
import { FILE_NAME, HistoryStore, memoryStorage } from '../../src/history/history_store.js';
import { westernSet } from './engine_set.mjs';

const { version: VERSION, entryLimit: LIMIT, byteLimit } = westernSet.historyRules;

const budi = { fullName: 'Budi Santoso', nickName: 'Budi', birthDate: { year: 1980, month: 8, day: 17 }, signCaption: 'Leo Boy' };
const sri = { fullName: 'Sri Wahyuni', nickName: 'Yuni', birthDate: { year: 1982, month: 3, day: 2 }, signCaption: 'Pisces Girl' };
const match = (id, when, extra = {}) => ({
  id, when, kind: 'match', man: budi, woman: sri, percent: '53.0',
  aspects: [562, 537, 544, 465, 475, 532, 489, 462, 435], ...extra,
});
const report = (id, when) => ({ id, when, kind: 'report', person: sri, isBoy: false });

test("the stored text is the desktop's riwayat.json and reads back whole", () => {
  const entries = [match('m1', new Date(2026, 11, 18, 11, 30, 5, 7)), report('r1', new Date(2026, 11, 17, 8, 0))];
  const text = historyText(entries, 'file-1', westernSet);
  const root = JSON.parse(text);
  assert.deepEqual(Object.keys(root), ['format', 'version', 'file', 'entries']);
  assert.equal(root.format, FORMAT);
  assert.equal(root.version, VERSION);
  assert.deepEqual(root.entries[0], {
    id: 'm1', when: `2026-12-18T11:30:05.007${offsetText(new Date(2026, 11, 18))}`, kind: 'match',
    man: { fullName: 'Budi Santoso', nickName: 'Budi', birthDate: '1980-08-17', sign: 'Leo Boy' },
    woman: { fullName: 'Sri Wahyuni', nickName: 'Yuni', birthDate: '1982-03-02', sign: 'Pisces Girl' },
    percent: '53.0', aspects: [562, 537, 544, 465, 475, 532, 489, 462, 435],
  });
  assert.deepEqual(root.entries[1].boy, false);
  assert.match(text, /^\{\n {4}"format"/, 'indented by four, as Qt writes it');
  const back = readHistory(text, westernSet);
  assert.equal(back.problem, null);
  assert.equal(back.fileId, 'file-1');
  assert.deepEqual(back.entries, entries);
});

// This machine's offset from UTC on a day, as the desktop writes it after the time.
function offsetText(day) {
  const offset = -day.getTimezoneOffset();
  const pad = (n) => String(n).padStart(2, '0');
  return `${offset < 0 ? '-' : '+'}${pad(Math.floor(Math.abs(offset) / 60))}:${pad(Math.abs(offset) % 60)}`;
}

test('a time with an offset is its moment, one without is local time; runs sort by the moment', () => {
  const stored = (when) => JSON.stringify({
    format: FORMAT, version: VERSION, file: 'f',
    entries: [{ ...JSON.parse(historyText([match('m', new Date(2026, 0, 2))], 'f', westernSet)).entries[0], when }],
  });
  const rows = [
    ['2026-12-31T23:59:59.500+07:00', Date.UTC(2026, 11, 31, 16, 59, 59, 500)],
    ['2026-12-31T11:59:59.500-05:00', Date.UTC(2026, 11, 31, 16, 59, 59, 500)],
    ['2026-12-31T16:59:59.500Z', Date.UTC(2026, 11, 31, 16, 59, 59, 500)],
    ['2026-12-31T23:59:59.500+0530', Date.UTC(2026, 11, 31, 18, 29, 59, 500)],
    ['2026-12-31T23:59:59.500', new Date(2026, 11, 31, 23, 59, 59, 500).getTime()],
  ];
  for (const [when, moment] of rows) {
    const back = readHistory(stored(when), westernSet);
    assert.equal(back.problem, null, when);
    assert.equal(back.entries[0].when.getTime(), moment, when);
  }
  for (const when of ['2026-12-31T23:59:59+24:00', '2026-12-31T23:59:59+07:60', '2026-12-31T23:59:59+7']) {
    assert.equal(readHistory(stored(when), westernSet).problem, 'badEntries', when);
  }
  // Jakarta's evening run came before New York's morning one of the same day.
  const jakarta = { ...match('j', new Date(Date.UTC(2026, 11, 18, 13))), woman: { ...sri, nickName: 'Sari' } };
  const newYork = match('n', new Date(Date.UTC(2026, 11, 18, 14)));
  assert.deepEqual(sortedEntries(withEntry(withEntry([], newYork, LIMIT), jakarta, LIMIT), 'newest').map((e) => e.id), ['n', 'j']);
});

test('a damaged or foreign store is told apart, and what can be read is kept', () => {
  const good = JSON.parse(historyText([match('m1', new Date(2026, 0, 2))], 'f', westernSet));
  const withEntries = (list, version = VERSION) => JSON.stringify({ ...good, version, entries: list });
  const bad = { ...good.entries[0], id: 'bad', percent: '53' };
  const rows = [
    ['{"format":', 'notJson', 0],
    ['[]', 'notHistory', 0],
    [JSON.stringify({ format: 'something else', version: 1, entries: [] }), 'notHistory', 0],
    [JSON.stringify({ ...good, version: 0 }), 'notHistory', 0],
    [withEntries(good.entries, VERSION + 1), 'newer', 1],
    [withEntries([...good.entries, bad]), 'badEntries', 1],
    [withEntries([...good.entries, { ...bad, aspects: [1, 2] }]), 'badEntries', 1],
    [withEntries([...good.entries, { ...good.entries[0], id: 'x', man: { ...good.entries[0].man, nickName: 'Bu' } }]), 'badEntries', 1],
    [withEntries([...good.entries, { ...good.entries[0], id: 'y', when: '2026-02-30T10:00:00' }]), 'badEntries', 1],
    ['x'.repeat(byteLimit + 1), 'tooLarge', 0],
  ];
  for (const [text, problem, kept] of rows) {
    const content = readHistory(text, westernSet);
    assert.equal(content.problem, problem, text.slice(0, 60));
    assert.equal(content.entries.length, kept, text.slice(0, 60));
  }
  const many = Array.from({ length: LIMIT + 3 }, (_, n) =>
    match(`m${n}`, new Date(2026, 0, 1, 0, n), { woman: { ...sri, nickName: `Yuni${n}` } }));
  const content = readHistory(historyText(many, 'f', westernSet), westernSet);
  assert.equal(content.problem, 'tooMany');
  assert.equal(content.entries.length, LIMIT);
  assert.equal(content.overLimit, 3);
  assert.equal(content.entries[0].id, `m${LIMIT + 2}`, 'the newest stay');
});

test("an entry keeps to the desktop's lengths and years, up to each limit and not past it", () => {
  const { idLimit, signCaptionLimit, percentDigitLimit } = westernSet.historyRules;
  const when = new Date(2026, 0, 1);
  const at = (length) => 'x'.repeat(length);
  const nick = (length) => ({ woman: { ...sri, nickName: at(length) } });
  const born = (year) => ({ woman: { ...sri, birthDate: { year, month: 1, day: 1 } } });
  const rows = [
    [match(at(idLimit), when), true],
    [match(at(idLimit + 1), when), false],
    [match('m', when, { man: { ...budi, signCaption: at(signCaptionLimit) } }), true],
    [match('m', when, { man: { ...budi, signCaption: at(signCaptionLimit + 1) } }), false],
    [match('m', when, { percent: `${'9'.repeat(percentDigitLimit)}.9` }), true],
    [match('m', when, { percent: `${'9'.repeat(percentDigitLimit + 1)}.9` }), false],
    [match('m', when, nick(westernSet.nickNameLimit)), true],
    [match('m', when, nick(westernSet.nickNameLimit + 1)), false],
    [match('m', when, nick(westernSet.minNameLength - 1)), false],
    [report('r', when), true],
    [{ ...report('r', when), person: { ...sri, nickName: at(westernSet.reportNickNameLimit) } }, true],
    [{ ...report('r', when), person: { ...sri, nickName: at(westernSet.reportNickNameLimit + 1) } }, false],
    [match('m', when, born(westernSet.birthDateMin.year)), true],
    [match('m', when, born(westernSet.birthDateMin.year - 1)), false],
    [match('m', when, born(westernSet.birthDateMax.year + 1)), false],
  ];
  rows.forEach(([entry, sound], n) => assert.equal(isSoundEntry(entry, westernSet), sound, `row ${n}`));
});

test('the same run on the same day replaces the older entry; newest first; highest first', () => {
  const add = (list, entry) => withEntry(list, entry, LIMIT);
  let list = [];
  list = add(list, match('a', new Date(2026, 0, 1, 9)));
  list = add(list, report('b', new Date(2026, 0, 1, 10)));
  list = add(list, match('c', new Date(2026, 0, 1, 11), { man: { ...budi, fullName: '  budi   SANTOSO ' }, percent: '61.2' }));
  assert.deepEqual(list.map((e) => e.id), ['c', 'b'], 'names compare without case or extra blanks');
  list = add(list, match('d', new Date(2026, 0, 2, 8), { percent: '40.0' }));
  assert.deepEqual(list.map((e) => e.id), ['d', 'c', 'b']);
  assert.deepEqual(sortedEntries(list, 'highest').map((e) => e.id), ['c', 'd', 'b']);
});

test('the store keeps nothing before the tick, sets a damaged store aside with one message', async () => {
  const messages = [];
  const t = (id) => `<${id}%1>`;
  const now = () => new Date(2026, 11, 18, 11, 30, 0);
  const storage = memoryStorage();
  const store = new HistoryStore(storage, westernSet, t, (m) => messages.push(m), now);
  await store.load();
  await store.record(match(undefined, new Date(2026, 11, 18, 11, 0)));
  assert.equal(storage.files.size, 0, 'nothing stored before the tick');
  await store.setKeeping(true);
  assert.equal(readHistory(storage.files.get(FILE_NAME), westernSet).entries.length, 1);
  await store.record(report(undefined, new Date(2026, 11, 18, 11, 5)));

  const again = new HistoryStore(storage, westernSet, t, (m) => messages.push(m), now);
  await again.load();
  assert.equal(again.keeping, true);
  assert.equal(again.entries.length, 2, 'read back after a reload');
  await again.setKeeping(false);
  assert.equal(storage.files.has(FILE_NAME), false);

  const damaged = memoryStorage({ [FILE_NAME]: '{ not json' });
  const third = new HistoryStore(damaged, westernSet, t, (m) => messages.push(m), now);
  await third.load();
  assert.equal(messages.length, 1);
  assert.equal(messages[0], '<historyNotJson%1> <historyAsideriwayat-disisihkan-20261218-113000.json>');
  assert.equal(damaged.files.get('riwayat-disisihkan-20261218-113000.json'), '{ not json');
  assert.equal(readHistory(damaged.files.get(FILE_NAME), westernSet).problem, null, 'a sound store in its place');
  await third.load();
  assert.equal(messages.length, 1, 'told once');
});

test("a run the store cannot hold is told with the desktop's reason", async () => {
  const messages = [];
  const t = (id) => `<${id} %1 %2 %3>`;
  const store = new HistoryStore(memoryStorage(), westernSet, t, (m) => messages.push(m));
  const late = new Date(2026, 0, 1);
  late.setFullYear(10000);
  await store.record(match(undefined, late));
  await store.record(match(undefined, new Date(2026, 0, 1), { percent: 'x' }));
  await store.record(match(undefined, new Date(Number.NaN)));
  assert.deepEqual(messages, [
    '<historyNotRecordedYear 10000 100 9999>',
    '<historyNotRecorded %1 %2 %3>',
    '<historyNotRecorded %1 %2 %3>',
  ]);
  assert.equal(store.entries.length, 0);
});
