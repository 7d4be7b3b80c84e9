import assert from 'node:assert/strict';
import { test } from 'node:test';

import { filterEdit, fitToWestern } from '../../src/name_filter.js';
import { usingEngine, westernSet } from './engine_set.mjs';

test(`the name filter gives the desktop's answers (set: ${usingEngine ? 'engine' : 'stand-in'})`, () => {
  // input, what the box holds, changed, refused: the desktop's own table
  const rows = [
    ['Budi Santoso', 'Budi Santoso', false, false],
    ['Zoë Ñúñez Øster', 'Zoë Ñúñez Øster', false, false],
    ['', '', false, false],
    ['Łukasz Żółć', 'Lukasz Zólc', true, false],
    ['Erdős', 'Erdos', true, false],
    ['Şükrü İnce', 'Sükrü Ince', true, false],
    ['Ștefan Đorđe', 'Stefan Dorde', true, false],
    ['Nguyễn Thị', 'Nguyên Thi', true, false],
    ['ǘ', 'ü', true, false],
    ['Ｂｕｄｉ', 'Budi', true, false],
    ['ﬁona', 'fiona', true, false],
    ['Zoe\u0308', 'Zoë', true, false],
    ['x\u0301y', 'xy', true, false],
    ['Budi\r\nSan\tto\nso', 'Budi San to so', true, false],
    ['Bu\x01di\x7f', 'Budi', true, false],
    ['Bu\u200ddi\u200e', 'Budi', true, false],
    ['Budi\u3000Santoso', 'Budi Santoso', true, false],
    ['Budi \u{1f600}', 'Budi ', true, true],
    ['王小明', '', true, true],
    ['שלום', '', true, true],
    ['محمد', '', true, true],
    ['Bu\ud800di', 'Budi', true, true], // half of a broken pair
  ];
  for (const [input, text, changed, refused] of rows) {
    assert.deepEqual(fitToWestern(input, westernSet), { text, changed, refused }, input);
  }
});

test('what a keyboard commits lands whole: letters, a whole word, a paste, an ended composition', () => {
  // before, after the commit, caret after it -> value, caret, notice
  const rows = [
    ['', 'B', 1, 'B', 1, null],
    ['', 'Budi', 4, 'Budi', 4, null], // a suggestion tapped, swipe typing, voice
    ['Budi ', 'Budi Santoso', 12, 'Budi Santoso', 12, null],
    ['', 'Łukasz', 6, 'Lukasz', 6, 'replaced'],
    ['Ana ', 'Ana ﬁona', 8, 'Ana fiona', 9, 'replaced'], // the ligature grows by one
    ['Sri', 'Sri王', 4, 'Sri', -1, 'refused'], // undone whole, as the desktop's validator does
    ['Sri', 'S\u{1f600}ri', 3, 'Sri', -1, 'refused'],
    ['Bdi', 'Budi', 2, 'Budi', 2, null], // a letter put in the middle
  ];
  for (const [before, after, caret, value, at, notice] of rows) {
    assert.deepEqual(filterEdit(before, after, caret, westernSet), { value, caret: at, notice }, after);
  }
});
