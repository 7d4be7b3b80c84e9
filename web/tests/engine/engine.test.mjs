// The web engine under node, against the desktop's own figures.
//
//   node --test web/tests/engine/
//
// AMORINE_WEB_ENGINE: the folder holding engine.js, amorine_engine.js and amorine_engine.wasm
//   (web/engine/build.sh's output; by default build-web/engine/out of this checkout).
// AMORINE_WEB_FIGURES: the JSON that the desktop's web_figures program prints; without it the
//   comparison with the desktop's table is skipped, and says so.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { describe, test, before } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const engineDir = resolve(process.env.AMORINE_WEB_ENGINE || join(root, 'build-web/engine/out'));
const figuresPath = process.env.AMORINE_WEB_FIGURES;

const built = existsSync(join(engineDir, 'engine.js')) &&
              existsSync(join(engineDir, 'amorine_engine.wasm'));
const notBuilt = built ? false
  : `no engine in ${engineDir}: build it with web/engine/build.sh or set AMORINE_WEB_ENGINE`;

let engine;
before(async () => {
  if (!built) return;
  const { loadEngine } = await import(join(engineDir, 'engine.js'));
  engine = await loadEngine({ wasmBinary: readFileSync(join(engineDir, 'amorine_engine.wasm')) });
});

const day = (year, month, dayOfMonth) => ({ year, month, day: dayOfMonth });
const budi = { fullName: 'Budi Santoso', nickName: 'Budi', birthDate: day(1980, 8, 17) };
const yuni = { fullName: 'Sri Wahyuni', nickName: 'Yuni', birthDate: day(1982, 3, 2) };

// The count-up's texts tick by tick, the finishing tick's included, as the Match Indicator shows.
function matchCaptions(result) {
  const captions = [];
  let counter = 0;
  while (engine.matchCountUpContinues(result, counter)) {
    captions.push(engine.oneDecimalText(counter));
    counter = engine.advanceCounter(counter);
  }
  captions.push(engine.matchResultText(result));
  return captions;
}

function reportProgress() {
  const captions = [];
  const widths = [];
  let counter = 0;
  while (engine.reportProgressContinues(engine.reportTarget, counter)) {
    captions.push(engine.progressText(counter));
    widths.push(engine.progressWidth(counter));
    counter = engine.advanceCounter(counter);
  }
  return { captions, widths };
}

describe('the engine module', { skip: notBuilt }, () => {
  test('Budi and Yuni: 53.0 % and the nine aspects, as the desktop shows them', () => {
    const outcome = engine.computeMatch(budi, yuni);
    assert.equal(outcome.result, 530);
    assert.equal(outcome.resultText, '53.0');
    assert.deepEqual(outcome.aspects, [562, 537, 544, 465, 475, 532, 489, 462, 435]);
    assert.deepEqual(outcome.aspectTexts,
                     ['56 %', '53 %', '54 %', '46 %', '47 %', '53 %', '48 %', '46 %', '43 %']);
    assert.equal(outcome.aspectHints[0], 'Selera Musik = 56 %');
    // A run shown again from Riwayat draws its hints from the recorded scores alone.
    assert.deepEqual(outcome.aspects.map((score, n) => engine.aspectHint(n, score)), outcome.aspectHints);
    assert.equal(outcome.manCaption, 'Leo Boy');
    assert.equal(outcome.womanCaption, 'Pisces Girl');
  });

  test("the match count-up's texts tick by tick, in the extended arithmetic", () => {
    const captions = matchCaptions(734);
    assert.equal(captions.length, 158);
    assert.deepEqual(captions.slice(0, 8), ['0.0', '0.5', '0.9', '1.4', '1.9', '2.4', '2.8', '3.3']);
    assert.equal(captions[156], '73.3');
    assert.equal(captions[157], '73.4');
    const hundred = matchCaptions(1000);
    assert.equal(hundred.length, 214);
    assert.deepEqual(hundred.slice(212), ['99.6', '100.0']);
    assert.deepEqual(matchCaptions(0), ['0.0', '0.0']);
    assert.deepEqual(matchCaptions(-15), ['-1.5']);
  });

  test("the report's progress: 43 values, then Completed at full width", () => {
    const { captions, widths } = reportProgress();
    assert.equal(engine.reportTarget, 200);
    assert.equal(captions.length, 43);
    const rows = [[1, '0.0 %', 0], [2, '2.3 %', 7], [3, '4.7 %', 14], [4, '7.0 %', 21],
                  [11, '23.5 %', 71], [21, '47.0 %', 141], [31, '70.5 %', 212], [43, '98.7 %', 296]];
    for (const [tick, caption, width] of rows) {
      assert.equal(captions[tick - 1], caption, `tick ${tick}`);
      assert.equal(widths[tick - 1], width, `tick ${tick}`);
    }
    assert.equal(engine.texts.completed, 'Completed');
    assert.equal(engine.progressFullWidth, 300);
  });

  test('accented names cross into Windows-1252 and back unchanged', () => {
    for (const name of ['José María', 'Zoë Françoise', 'Šárka Žáková', 'Œdipe Dœuf', 'Ÿvette',
                        '€uro ‰', 'ÆØÅ æøå ß', 'Ñoño Peña']) {
      assert.equal(engine.asWestern(name), name);
    }
    // Characters without a byte are refused, never changed on the way.
    for (const name of ['Łukasz', 'Đỗ', 'Budi 😀', '東京', 'Bu\uD83Ddi']) {
      assert.equal(engine.asWestern(name), null, name);
    }
  });

  test('a name or a date the program cannot take is refused, not computed', () => {
    assert.throws(() => engine.computeMatch({ ...budi, fullName: 'Budi 😀' }, yuni), RangeError);
    assert.throws(() => engine.computeMatch({ ...budi, birthDate: day(1980, 13, 1) }, yuni),
                  RangeError);
    assert.throws(() => engine.computeMatch({ ...budi, birthDate: day(10000, 1, 1) }, yuni),
                  RangeError);
    assert.throws(() => engine.buildReport({ ...budi, nickName: '' }, true, day(2026, 12, 18)),
                  RangeError);
    assert.throws(() => engine.computeMatch({ ...budi, fullName: 'x'.repeat(200) }, yuni),
                  RangeError);
    assert.throws(() => engine.computeMatch({ ...budi, birthDate: '1980-08-17' }, yuni), TypeError);
    // The module stays sound after a refusal.
    assert.equal(engine.computeMatch(budi, yuni).result, 530);
  });

  test("the names' rules, the pickers' range and the fixed texts", () => {
    assert.equal(engine.minNameLength, 3);
    assert.equal(engine.fullNameLimit, 40);
    assert.equal(engine.nickNameLimit, 15);
    assert.equal(engine.reportNickNameLimit, 40);
    assert.deepEqual(engine.birthDateMin, day(100, 1, 1));
    assert.deepEqual(engine.birthDateMax, day(9999, 12, 31));
    assert.deepEqual(engine.resetDay, day(1975, 1, 1));
    assert.deepEqual({ ...engine.historyRules }, {
      version: 1, entryLimit: 200, byteLimit: 1024 * 1024, signCaptionLimit: 40, idLimit: 64,
      percentDigitLimit: 9,
    });
    assert.ok(Object.isFrozen(engine.historyRules));
    assert.equal(engine.sayings.length, 19);
    assert.equal(engine.aboutLines.length, 17);
    assert.equal(engine.creditsLines.length, 5);
    assert.deepEqual(engine.creditsTrigger, { fullName: 'Kalandra Amorine', nickName: 'Tarvenko' });
    assert.equal(engine.texts.windowTitle, 'Kalandra Amorine 2.5 - by Tarvenko - ');
    assert.equal(engine.texts.shortNameMessage,
                 'Data nama belum diisi secara benar.\r\nPanjang minimal nama adalah 3 karakter.');
    assert.equal(engine.indonesianDate(day(2024, 2, 29)), '29 Februari 2024');
    assert.equal(engine.runTime(day(2026, 12, 18), 8, 5), '18 Desember 2026, pukul 08.05');
    assert.equal(engine.runTime(day(2024, 2, 29), 23, 59), '29 Februari 2024, pukul 23.59');
    assert.equal(engine.runTime(day(2024, 2, 29), 24, 0), '', 'an hour no clock shows');
    assert.equal(engine.signCaption(day(1999, 12, 31), 'Girl'), 'Capricorn Girl');
    assert.equal(engine.aspectName(8), 'Keterbukaan');
    assert.equal(engine.aspectName(9), '');
    assert.equal(engine.isWestern(0x20ac), true);   // €
    assert.equal(engine.isWestern(0x81), true);     // a byte the set leaves undefined keeps its own
    assert.equal(engine.isWestern(0x0111), false);  // đ
    assert.equal(engine.strokeLetter(0x0111), 'd');
    assert.equal(engine.strokeLetter(0x41), '');
  });

  test('engine.d.ts names every text id the module gives, and no other', () => {
    const typing = readFileSync(join(root, 'web/engine/engine.d.ts'), 'utf8');
    const start = typing.indexOf('export type TextId');
    const union = typing.slice(start, typing.indexOf(';', start));
    const declared = [...union.replace(/\/\/.*$/gm, '').matchAll(/'([A-Za-z0-9]+)'/g)].map((m) => m[1]);
    assert.deepEqual([...declared].sort(), Object.keys(engine.texts).sort());
  });
});

describe("the desktop's figures", { skip: notBuilt || (!figuresPath &&
    'AMORINE_WEB_FIGURES is not set: run the desktop tree\'s web_figures and point it at its output') }, () => {
  let figures;
  before(() => { figures = JSON.parse(readFileSync(figuresPath, 'utf8')); });

  test('the table is the format this test reads', () => {
    assert.equal(figures.format, 1);
    assert.ok(figures.pairs.length >= 50);
    assert.ok(figures.people.length >= 20);
  });

  test('every pair: percentage, nine aspects, their texts, hints, bars and captions', () => {
    for (const [n, { input, expected }] of figures.pairs.entries()) {
      const outcome = engine.computeMatch(input.man, input.woman);
      assert.deepEqual(outcome, expected, `pair ${n}: ${input.man.fullName} & ${input.woman.fullName}`);
    }
  });

  test("every person: both panes' lines and the caption", () => {
    for (const [n, { input, expected }] of figures.people.entries()) {
      const outcome = engine.buildReport(input.person, input.isBoy, input.today);
      assert.deepEqual(outcome, expected, `person ${n}: ${input.person.fullName}`);
    }
  });

  test('the count-ups and the progress, tick by tick', () => {
    for (const { result, captions, finalText } of figures.countUps) {
      assert.deepEqual(matchCaptions(result), [...captions, finalText], `result ${result}`);
    }
    const progress = reportProgress();
    assert.equal(engine.reportTarget, figures.reportProgress.target);
    assert.deepEqual(progress.captions, figures.reportProgress.captions);
    assert.deepEqual(progress.widths, figures.reportProgress.widths);
    assert.equal(engine.texts.completed, figures.reportProgress.finalText);
    assert.equal(engine.progressFullWidth, figures.reportProgress.finalWidth);
  });

  test('the texts, sayings, About, credits and rules', () => {
    assert.deepEqual({ ...engine.texts }, figures.texts);
    assert.deepEqual([...engine.sayings], figures.sayings);
    assert.deepEqual([...engine.aboutLines], figures.aboutLines);
    assert.deepEqual([...engine.creditsLines], figures.creditsLines);
    assert.deepEqual({
      minNameLength: engine.minNameLength, fullNameLimit: engine.fullNameLimit,
      nickNameLimit: engine.nickNameLimit, reportNickNameLimit: engine.reportNickNameLimit,
    }, figures.rules);
    assert.deepEqual({ ...engine.historyRules }, figures.historyRules);
  });

  test("the filter's results are names the module takes as they are", () => {
    for (const { input, text, refused } of figures.filter) {
      assert.equal(engine.asWestern(text), text, `the fitted text of ${JSON.stringify(input)}`);
      if (!refused && text === input) assert.equal(engine.asWestern(input), input);
    }
  });
});
