import assert from 'node:assert/strict';
import { test } from 'node:test';

import { cardFileName, matchResult, reportResult, resultText } from '../../src/result.js';

const words = {
  programName: 'Kalandra Amorine 2.5',
  matchTitle: 'Match Indicator',
  reportTitle: 'Personality Analyzer',
  percentLabel: 'Kecocokan',
  dateLabel: 'Tanggal',
  personalityCaption: 'Kepribadian :',
  todayCaption: 'Hari Ini :',
  indonesianDate: (d) => `${d.day} ${['Januari', 'Februari', 'Maret'][d.month - 1]} ${d.year}`,
};
const when = new Date(2026, 2, 2, 9, 5);
const budi = { fullName: 'Budi Santoso', nickName: 'Budi', birthDate: { year: 1980, month: 8, day: 17 }, signCaption: 'Leo Boy' };
const sri = { fullName: 'Sri Wahyuni', nickName: 'Yuni', birthDate: { year: 1982, month: 3, day: 2 }, signCaption: 'Pisces Girl' };
const names = ['Selera Musik', 'Pergaulan', 'Kedewasaan', 'Kecerdasan', 'Kecocokan Hobi', 'Kecocokan Lingkungan', 'Tingkat Kesabaran', 'Faktor Emosi', 'Keterbukaan'];
const aspects = [562, 537, 544, 465, 475, 532, 489, 462, 435];

test("a match's text form is the desktop's, line for line", () => {
  const result = matchResult({
    man: budi, woman: sri, percent: '53.0', aspects, aspectNames: names,
    aspectTexts: aspects.map((a) => `${Math.trunc(a / 10)} %`), when,
  });
  assert.equal(
    resultText(result, words),
    [
      'Kalandra Amorine 2.5 - Match Indicator',
      'Budi Santoso (Leo Boy)',
      'Sri Wahyuni (Pisces Girl)',
      'Kecocokan: 53.0 %',
      '',
      'Selera Musik: 56 %', 'Pergaulan: 53 %', 'Kedewasaan: 54 %', 'Kecerdasan: 46 %',
      'Kecocokan Hobi: 47 %', 'Kecocokan Lingkungan: 53 %', 'Tingkat Kesabaran: 48 %',
      'Faktor Emosi: 46 %', 'Keterbukaan: 43 %',
      '',
      'Tanggal: 2 Maret 2026',
      '',
    ].join('\n'),
  );
  assert.equal(cardFileName(result), 'Budi-Yuni-2026-03-02');
});

test("a report's text form is the desktop's, both panes whole", () => {
  const result = reportResult({
    person: sri, isBoy: false, personality: ['o> Sifat Umum :', '   -> Romantis'],
    today: ['o> Keberuntungan :', '   Baik'], when,
  });
  assert.equal(
    resultText(result, words),
    'Kalandra Amorine 2.5 - Personality Analyzer\nSri Wahyuni (Yuni) - Pisces Girl\n' +
      'Tanggal: 2 Maret 2026\n\nKepribadian :\no> Sifat Umum :\n   -> Romantis\n\n' +
      'Hari Ini :\no> Keberuntungan :\n   Baik\n',
  );
  // A name a file system would not take whole still gives a name it takes.
  const odd = reportResult({ ...result, person: { ...sri, nickName: 'A/B:C' } });
  assert.equal(cardFileName(odd), 'A_B_C-2026-03-02');
});
