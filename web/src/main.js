// The page's start: the engine, the screens of screens.js, the toolbar, the keys and the one
// 25 ms timer that moves everything, as the desktop window's does.

import { loadEngine } from '../engine/engine.js';
import { HistoryStore, indexedDbStorage, memoryStorage } from './history/history_store.js';
import { HistoryView, button as actButton } from './history/history_view.js';
import { dutyOfKey } from './keys.js';
import { resultText } from './result.js';
import { resultWords, text, useTexts } from './texts.js';
import { AboutPanel } from './screens/about_panel.js';
import { InputScreens, today } from './screens/input_screens.js';
import { MatchIndicator } from './screens/match_indicator.js';
import { PersonalityAnalyzer } from './screens/personality_analyzer.js';
import { WiseWords } from './screens/wise_words.js';
import { HOME, SCREENS, TOOLBAR, findScreen, screenOfResult, toggledScreen } from './screens.js';
import { copyText, resultFile, shareOrDownload } from './sharing/sharing.js';
import { showCredits } from './window/credits.js';
import { Hints } from './window/hints.js';
import { showMessage } from './window/messages.js';
import { TitleMarquee } from './window/title.js';

const $ = (id) => document.getElementById(id);

/**
 * Fills every element that names a text by id: its text, its label. A page the build wrote them
 * into (data-rendered) is left as it is; otherwise only what differs is touched.
 */
function applyTexts(engine) {
  document.title = engine.texts.windowTitle;
  if (document.documentElement.hasAttribute('data-rendered')) return;
  const setText = (el, value) => {
    if (el.textContent !== value) el.textContent = value;
  };
  const setLabel = (el, value) => {
    if (el.getAttribute('aria-label') !== value) el.setAttribute('aria-label', value);
  };
  for (const el of document.querySelectorAll('[data-t]')) setText(el, text(el.dataset.t));
  for (const el of document.querySelectorAll('[data-t-label]')) {
    setLabel(el, text(el.dataset.tLabel).trim());
  }
  for (const el of document.querySelectorAll('[data-hint]:not([data-t-label])')) {
    setLabel(el, text(el.dataset.hint).trim());
  }
}

async function start() {
  // The service worker keeps the site once the page is up, so it takes nothing from the first
  // paint.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    if (document.readyState === 'complete') register();
    else addEventListener('load', register, { once: true });
  }
  // Named from this module, so that the address holds when the build bundles the modules into
  // this one file, away from the engine's folder.
  const engine = await loadEngine({
    wasmUrl: new URL('../engine/amorine_engine.wasm', import.meta.url).href,
  });
  useTexts(engine.texts);
  applyTexts(engine);
  const words = resultWords(engine);
  const root = $('heart');
  const hints = new Hints();
  const message = (caption, body) => showMessage(caption, body);

  const inputs = new InputScreens(engine, { tip: hints, message, root });
  const screens = {
    personality: new PersonalityAnalyzer(engine, inputs, { root }),
    match: new MatchIndicator(engine, inputs, { root }),
    about: new AboutPanel(engine),
  };
  const wise = new WiseWords(engine);
  wise.showFirstSaying();

  let mode = HOME;
  // The desktop's ShowScreen: one screen's controls visible, every result hidden, the entered
  // input screen reset, every date box at today.
  function showScreen(next) {
    mode = next;
    const entry = findScreen(next);
    for (const screen of SCREENS) $(`screen-${screen.mode}`).hidden = screen.mode !== next;
    $('shared').hidden = !entry?.inputs;
    $('inputs-foot').hidden = !entry?.inputs;
    root.dataset.screen = next;
    screens.match.hideResult();
    screens.personality.hideResult();
    if (entry?.inputs) screens[next].enter();
    screens.match.showBirthdays(today());
    screens.personality.showBirthday(today());
    updateShare();
  }

  const store = new HistoryStore(
    globalThis.indexedDB ? indexedDbStorage() : memoryStorage(),
    engine,
    text,
    (body) => message(text('programName'), body),
  );
  const history = new HistoryView(store, engine, (entry) => {
    const screen = screenOfResult(entry.kind).mode;
    if (mode !== screen) showScreen(screen);
    screens[screen].showEntry(entry);
    updateShare();
  });

  function current() {
    return screens.match.result() ?? screens.personality.result();
  }

  // The share and copy buttons of a result on display.
  function updateShare() {
    const result = current();
    const share = $('share');
    share.hidden = !result;
    if (!result) return;
    // The desktop's words for its keys Ctrl+S and Ctrl+C, which these buttons do.
    const shareLabel = text('keySave');
    const copyLabel = text('keyCopy');
    share.replaceChildren(
      actButton(shareLabel, async () => shareOrDownload(await resultFile(result, words))),
      actButton(copyLabel, () => copyText(result, words)),
    );
  }

  const finished = async (result) => {
    hints.hide();
    inputs.announce(resultText(result, words));
    updateShare();
    await store.record(toEntry(result));
  };
  screens.match.onFinished = finished;
  screens.personality.onFinished = finished;
  screens.personality.onCredits = (closed) => showCredits(engine, closed);

  const duties = {
    personalityAnalyzer: () => showScreen(toggledScreen(mode, 'personality')),
    matchIndicator: () => showScreen(toggledScreen(mode, 'match')),
    coupleGame: () => message(document.title, text('coupleGameNotice')),
    wiseWords: () => wise.showAnotherSaying(),
    about: () => showScreen(toggledScreen(mode, 'about')),
    heart: () => (mode === 'match' ? screens.match : screens.personality).pressHeart(),
    chooseBoy: () => screens.personality.choose(true),
    chooseGirl: () => screens.personality.choose(false),
    clearAll: () => inputs.pressClearAll(),
    copy: () => {
      const result = current();
      if (result) copyText(result, words);
      return Boolean(result);
    },
    save: async () => {
      const result = current();
      if (result) shareOrDownload(await resultFile(result, words));
      return Boolean(result);
    },
    history: () => history.open(),
  };
  for (const { button, duty } of TOOLBAR) {
    $(`imgTombol${button}`).addEventListener('click', () => {
      if (!inputs.running) duties[duty]();
    });
  }
  $('openHistory').addEventListener('click', () => history.open());

  document.addEventListener('keydown', (event) => {
    const duty = dutyOfKey(event);
    if (!duty || inputs.running || document.querySelector('dialog[open]')) return;
    // Ctrl+C with text selected in a box copies that text, as anywhere.
    if (duty === 'copy') {
      const selected = window.getSelection()?.toString() || selectionInBox();
      if (selected || !current()) return;
    }
    event.preventDefault();
    duties[duty]();
  });

  // The desktop's one timer, 25 ms: the title's marquee moves on every fifth tick. The page
  // ticks only while a count-up runs and moves the title on a timer of its own, five ticks long,
  // so that an idle page does nothing 35 times a second.
  const title = new TitleMarquee(engine.texts.windowTitle);
  setInterval(() => {
    for (let n = 0; n < 5; ++n) title.tick();
  }, engine.tickMilliseconds * 5);
  let ticker = 0;
  const tick = () => {
    screens.match.tick();
    screens.personality.tick();
    if (!screens.match.animating && !screens.personality.animating) {
      clearInterval(ticker);
      ticker = 0;
    }
  };
  inputs.onRunStart = () => {
    if (!ticker) ticker = setInterval(tick, engine.tickMilliseconds);
  };

  showScreen(HOME);
  root.classList.add('ready');
  // The buttons' pressed pictures wait until the page is up, then come before the first press.
  const warm = () => {
    for (const img of document.querySelectorAll('#toolbar img[loading="lazy"], .heart img[loading="lazy"]')) {
      img.loading = 'eager';
    }
  };
  const idle = globalThis.requestIdleCallback ?? ((f) => setTimeout(f, 1000));
  if (document.readyState === 'complete') idle(warm);
  else addEventListener('load', () => idle(warm), { once: true });
  await store.load();
}

function selectionInBox() {
  const el = document.activeElement;
  return el instanceof HTMLInputElement && el.selectionStart !== el.selectionEnd;
}

/** What Riwayat keeps of a result. */
function toEntry(result) {
  if (result.kind === 'match') {
    const { man, woman, percent, aspects, when } = result;
    return { kind: 'match', man, woman, percent, aspects, when };
  }
  return { kind: 'report', person: result.person, isBoy: result.isBoy, when: result.when };
}

start();
