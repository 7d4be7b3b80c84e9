import assert from 'node:assert/strict';
import { test } from 'node:test';

import { KEY_TABLE, dutyOfKey } from '../../src/keys.js';
import { HOME, SCREENS, TOOLBAR, findScreen, screenOfResult, toggledScreen } from '../../src/screens.js';

const key = (code, mods = {}) => ({ code, altKey: false, ctrlKey: false, metaKey: false, shiftKey: false, ...mods });

test('the keys of the desktop, and nothing else', () => {
  const rows = [
    [key('Digit1', { altKey: true }), 'personalityAnalyzer'],
    [key('Digit5', { altKey: true }), 'about'],
    [key('Enter', { ctrlKey: true }), 'heart'],
    [key('NumpadEnter', { ctrlKey: true }), 'heart'],
    [key('KeyB', { ctrlKey: true }), 'chooseBoy'],
    [key('KeyG', { metaKey: true }), 'chooseGirl'], // Cmd on a Mac
    [key('KeyL', { ctrlKey: true }), 'clearAll'],
    [key('KeyC', { ctrlKey: true }), 'copy'],
    [key('KeyH', { ctrlKey: true }), 'history'],
    [key('Digit1'), null], // typing a digit in a box
    [key('Digit1', { ctrlKey: true }), null],
    [key('KeyC', { ctrlKey: true, shiftKey: true }), null],
    [key('KeyB', { altKey: true }), null],
    [key('Enter'), null],
  ];
  for (const [event, duty] of rows) assert.equal(dutyOfKey(event), duty, JSON.stringify(event));
  assert.equal(new Set(KEY_TABLE.map((r) => r.duty)).size, KEY_TABLE.length, 'one row a duty');
});

test('every screen has its toolbar button and its module; the toolbar toggles as the desktop', () => {
  for (const screen of SCREENS) {
    const button = TOOLBAR.find((b) => b.button === screen.toolbarButton);
    assert.equal(button.screen, screen.mode);
    assert.match(screen.module, /^screens\/\w+\.js$/);
    assert.equal(findScreen(screen.mode), screen);
    if (screen.result) assert.equal(screenOfResult(screen.result), screen);
  }
  assert.equal(screenOfResult(null), null);
  // from, button's screen -> to
  const rows = [
    [HOME, 'match', 'match'],
    ['match', 'match', HOME],
    ['match', 'personality', 'personality'],
    ['personality', 'about', 'about'],
    ['about', 'about', HOME],
  ];
  for (const [from, screen, to] of rows) assert.equal(toggledScreen(from, screen), to);
});
