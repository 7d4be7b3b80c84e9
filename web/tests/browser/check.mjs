// The built site in headless Chromium, as people use it: at a desktop's size with a mouse and
// keys, and at a phone's (360 × 740, touch, an Android browser) where text arrives as a phone's
// keyboard commits it. Checks what the page shows against the program's own engine and the
// desktop's figures, the phone layout's sizes, accessibility (axe-core) on every screen, the
// count-up, Riwayat in the browser's storage, copying, the credits and the offline copy.
// Screenshots go to the folder given.
//
// Usage: node check.mjs SITE_DIR SHOTS_DIR
//   AMORINE_NODE_MODULES  node_modules with puppeteer-core and axe-core (scripts/web test sets it)
//   AMORINE_WEB_FIGURES   the desktop's figures as JSON (web_figures' output); without it the
//                         table of pairs and people is not checked, and the check fails
//   CHROMIUM              the browser, /usr/bin/chromium by default
//   CHECK_ONLY            a regular expression: only the parts whose names match run
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serveSite } from '../../tools/site_server.mjs';
import { countUpOf, pairsOf, peopleOf, readFigures, reportProgressOf } from '../support/figures.mjs';

const modules = process.env.AMORINE_NODE_MODULES;
if (!modules) {
  console.error('check: AMORINE_NODE_MODULES is not set (scripts/web test sets it)');
  process.exit(2);
}
const require = createRequire(modules + '/');
const puppeteer = require('puppeteer-core');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const [siteDir, shotsDir] = process.argv.slice(2);
if (!siteDir || !shotsDir || !fs.existsSync(path.join(siteDir, 'index.html'))) {
  console.error('usage: node check.mjs SITE_DIR SHOTS_DIR  (SITE_DIR holds the built index.html)');
  process.exit(2);
}
fs.mkdirSync(shotsDir, { recursive: true });
const only = process.env.CHECK_ONLY ? new RegExp(process.env.CHECK_ONLY) : null;

// ---- reporting ----------------------------------------------------------------------------

let passed = 0;
const failures = [];
function check(ok, what, detail = '') {
  if (ok) {
    ++passed;
    console.log(`ok   ${what}`);
  } else {
    failures.push(what);
    console.log(`FAIL ${what}${detail ? `\n       ${String(detail).replace(/\n/g, '\n       ')}` : ''}`);
  }
  return ok;
}
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- the people and the sizes -----------------------------------------------------------------

// The desktop's own example: 53.0 %, Leo Boy and Pisces Girl.
const man = { fullName: 'Budi Santoso', nickName: 'Budi', birthDate: '1980-08-17' };
const woman = { fullName: 'Sri Wahyuni', nickName: 'Yuni', birthDate: '1982-03-02' };

const androidAgent =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/156.0.0.0 Mobile Safari/537.36';
const sizes = {
  desktop: { name: 'desktop', width: 1280, height: 800, scale: 1, mobile: false, touch: false },
  phone: { name: 'phone', width: 360, height: 740, scale: 3, mobile: true, touch: true, agent: androidAgent },
  tall: { name: 'phone-412', width: 412, height: 915, scale: 2.625, mobile: true, touch: true, agent: androidAgent },
};

// ---- the browser --------------------------------------------------------------------------------

const site = await serveSite(siteDir);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'amorine-check-'));
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'amorine-downloads-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--lang=id-ID'],
});
const pageErrors = [];

async function openPage(size, { context = null, reducedMotion = false, today = null } = {}) {
  const ctx = context || (await browser.createBrowserContext());
  await ctx.overridePermissions(site.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write',
    'clipboard-sanitized-write']);
  const page = await ctx.newPage();
  page.on('pageerror', (error) => pageErrors.push(`${size.name}: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') pageErrors.push(`${size.name}: console: ${message.text()}`);
  });
  if (size.agent) await page.setUserAgent(size.agent);
  await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.scale,
    isMobile: size.mobile, hasTouch: size.touch });
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: reducedMotion ? 'reduce' : 'no-preference' }]);
  if (today) {
    // The day the report's outlook is for: the clock moved to it, still running.
    await page.evaluateOnNewDocument((iso) => {
      const Real = Date;
      const offset = new Real(iso).getTime() - Real.now();
      class Shifted extends Real {
        constructor(...args) {
          if (args.length === 0) super(Real.now() + offset);
          else super(...args);
        }
        static now() {
          return Real.now() + offset;
        }
      }
      globalThis.Date = Shifted;
    }, today);
  }
  const cdp = await page.createCDPSession();
  // Downloads are the browser's, per context, for as long as the session that asked stays.
  const browserCdp = await browser.target().createCDPSession();
  await browserCdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads,
    browserContextId: ctx.id, eventsEnabled: false });
  return { page, cdp, context: ctx, size };
}

async function load(view) {
  await view.page.goto(site.url, { waitUntil: 'load', timeout: 60000 });
  await view.page.waitForSelector('#heart.ready', { timeout: 60000 });
}

async function shot(view, name) {
  // The pointer rests away from the controls, so that no hover hint covers what is shown.
  if (!view.size.touch) await view.page.mouse.move(1, 1);
  await view.page.screenshot({ path: path.join(shotsDir, `${name}.png`) });
}

// A tap on a phone, a click elsewhere; on the element's middle, as a person aims.
async function press(view, selector) {
  const handle = await view.page.waitForSelector(selector, { visible: true, timeout: 10000 });
  await handle.scrollIntoView();
  const box = await handle.boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  const viewport = view.page.viewport();
  if (x < 0 || y < 0 || x > viewport.width || y > viewport.height) {
    throw new Error(`${selector} lies off the screen, at ${Math.round(x)}, ${Math.round(y)}`);
  }
  // What a finger or the pointer meets there must be the control itself.
  const cover = await view.page.evaluate((px, py, sel) => {
    const hit = document.elementFromPoint(px, py);
    const target = document.querySelector(sel);
    if (hit && target.contains(hit)) return null;
    return hit ? `#${hit.id}`.replace(/^#$/, hit.className || hit.tagName) : 'nothing';
  }, x, y, selector);
  if (cover) check(false, `${view.size.name}: ${selector} can be reached`, `${cover} lies over its middle`);
  if (view.size.touch) await view.page.touchscreen.tap(x, y);
  else await view.page.mouse.click(x, y);
  await sleep(60);
}

// Text as a phone's keyboard commits it: a whole word at once, no key events.
async function commit(view, text) {
  await view.cdp.send('Input.insertText', { text });
}

// Empties a box as a person would: everything selected, then deleted.
async function empty(view, selector) {
  await view.page.focus(selector);
  await view.page.$eval(selector, (box) => box.select());
  await view.page.keyboard.press('Backspace');
}

async function typeName(view, selector, text) {
  await press(view, selector);
  await empty(view, selector);
  await commit(view, text);
}

// A birth date as the phone's date wheel leaves it: the box's value, then its input and change.
async function setDate(view, selector, iso) {
  await view.page.$eval(selector, (box, value) => {
    box.value = value;
    box.dispatchEvent(new Event('input', { bubbles: true }));
    box.dispatchEvent(new Event('change', { bubbles: true }));
  }, iso);
}

const value = (view, selector) => view.page.$eval(selector, (el) => el.value);
const textOf = (view, selector) => view.page.$eval(selector, (el) => el.textContent);
const shown = (view, selector) =>
  view.page.$eval(selector, (el) => !el.closest('[hidden]') && el.getClientRects().length > 0);

// The engine the page runs, loaded again beside it in the page: what the page should show.
async function engineFacts(view) {
  return view.page.evaluate(async () => {
    const { loadEngine } = await import(new URL('engine/engine.js', document.baseURI).href);
    const e = await loadEngine();
    return {
      texts: e.texts,
      sayings: [...e.sayings],
      aboutLines: [...e.aboutLines],
      creditsLines: [...e.creditsLines],
      creditsTrigger: { ...e.creditsTrigger },
      aspectNames: Array.from({ length: 9 }, (_, n) => e.aspectName(n)),
      tick: e.tickMilliseconds,
    };
  });
}

// The count-up's texts as the engine gives them for a result, and the report's progress.
async function expectedCountUp(view, result) {
  return view.page.evaluate(async (result) => {
    const { loadEngine } = await import(new URL('engine/engine.js', document.baseURI).href);
    const e = await loadEngine();
    const match = [];
    for (let c = 0; e.matchCountUpContinues(result, c); c = e.advanceCounter(c)) match.push(e.oneDecimalText(c));
    match.push(e.matchResultText(result));
    const progress = [];
    for (let c = 0; e.reportProgressContinues(e.reportTarget, c); c = e.advanceCounter(c)) progress.push(e.progressText(c));
    progress.push(e.texts.completed);
    return { match, progress };
  }, result);
}

// Records every text an element shows from now on, with the time it appeared.
async function watchTexts(view, selector) {
  await view.page.$eval(selector, (el) => {
    const seen = [{ text: el.textContent, at: performance.now() }];
    globalThis.__seen = seen;
    globalThis.__watcher?.disconnect();
    globalThis.__watcher = new MutationObserver(() => {
      if (el.textContent !== seen[seen.length - 1].text) seen.push({ text: el.textContent, at: performance.now() });
    });
    globalThis.__watcher.observe(el, { childList: true, characterData: true, subtree: true });
  });
}
const seenTexts = (view) => view.page.evaluate(() => globalThis.__seen);

async function waitRunEnds(view) {
  await view.page.waitForFunction(() => !document.getElementById('heart').hasAttribute('aria-busy'),
    { timeout: 30000, polling: 50 });
}

async function enterScreen(view, button, section) {
  if (await view.page.$eval(section, (el) => el.hidden)) await press(view, button);
  await view.page.waitForSelector(`${section}:not([hidden])`, { timeout: 5000 });
}

// The Match Indicator's boxes filled as a person fills them, the heart not yet pressed.
async function fillMatch(view, a, b) {
  await enterScreen(view, '#imgTombol2', '#screen-match');
  await typeName(view, '#txtNama1a', a.fullName);
  await typeName(view, '#txtNama1b', a.nickName);
  await setDate(view, '#tglLahir1', a.birthDate);
  await typeName(view, '#txtNama2a', b.fullName);
  await typeName(view, '#txtNama2b', b.nickName);
  await setDate(view, '#tglLahir2', b.birthDate);
}

async function runMatch(view, a, b) {
  await fillMatch(view, a, b);
  await press(view, '#imgHeart');
  await waitRunEnds(view);
}

// The Personality Analyzer's boxes and choice filled, the heart not yet pressed.
async function fillReport(view, person, boy) {
  await enterScreen(view, '#imgTombol1', '#screen-personality');
  await typeName(view, '#txtFullName', person.fullName);
  await typeName(view, '#txtNickName', person.nickName);
  await setDate(view, '#dtpBirthday', person.birthDate);
  const radio = boy ? '#boy' : '#girl';
  if (!(await view.page.$eval(radio, (r) => r.checked))) await press(view, boy ? '#bvlCowok' : '#bvlCewek');
}

async function runReport(view, person, boy) {
  await fillReport(view, person, boy);
  await press(view, '#imgTunggal');
  await waitRunEnds(view);
}

// What the page shows of a match and of a report. Run inside the page: they stand alone.
function readMatch() {
  const items = [...document.querySelectorAll('#bars li')];
  return {
    resultText: document.getElementById('lblHasil').textContent,
    aspectTexts: items.map((li) => li.querySelector('.aspect-pct').textContent),
    aspectHints: items.map((li) => li.dataset.hint),
    manCaption: document.getElementById('lblBoy').textContent,
    womanCaption: document.getElementById('lblGirl').textContent,
    chartShown: !document.getElementById('shpTampilan').hidden,
  };
}

function readReport() {
  return {
    caption: document.getElementById('lblZodiak').textContent,
    personality: document.getElementById('txtZod').textContent.split('\n'),
    today: document.getElementById('txtHariIni').textContent.split('\n'),
    shown: !document.getElementById('blkPersonal').hidden,
  };
}

const matchOnPage = (view) => view.page.evaluate(readMatch);
const reportOnPage = (view) => view.page.evaluate(readReport);

// Riwayat: Ctrl+H on a keyboard, its button on a phone.
async function openHistory(view) {
  if (view.size.touch) {
    await press(view, '#openHistory');
  } else {
    await view.page.keyboard.down('Control');
    await view.page.keyboard.press('KeyH');
    await view.page.keyboard.up('Control');
  }
  await view.page.waitForSelector('#riwayat[open]', { timeout: 5000 }).catch(() => {});
}

// The same runs at once, inside the page: each box given its text as a keyboard's commit does
// (an insertText edit, through the name filter), the dates set, the heart clicked; with reduced
// motion the run ends inside the click. One round trip a row, for the long table.
const handful = 3;
function fillAndRun(boxes, dates, heart, reader) {
  for (const d of document.querySelectorAll('dialog[open]')) d.close();
  for (const [id, text] of boxes) {
    const box = document.getElementById(id);
    box.focus();
    box.select();
    if (!document.execCommand('insertText', false, text)) throw new Error(`${id} took no text`);
  }
  for (const [id, iso] of dates) {
    const box = document.getElementById(id);
    box.value = iso;
    box.dispatchEvent(new Event('input', { bubbles: true }));
    box.dispatchEvent(new Event('change', { bubbles: true }));
  }
  document.getElementById(heart).click();
  return reader();
}

async function matchRowInPage(view, a, b) {
  return view.page.evaluate(`(${fillAndRun})(${JSON.stringify([['txtNama1a', a.fullName], ['txtNama1b', a.nickName],
    ['txtNama2a', b.fullName], ['txtNama2b', b.nickName]])}, ${JSON.stringify([['tglLahir1', a.birthDate], ['tglLahir2', b.birthDate]])},
    'imgHeart', ${readMatch})`);
}

async function reportRowInPage(view, person, boy) {
  await view.page.$eval(boy ? '#boy' : '#girl', (radio) => {
    if (radio.checked) return;
    radio.checked = true;
    radio.dispatchEvent(new Event('change', { bubbles: true }));
  });
  return view.page.evaluate(`(${fillAndRun})(${JSON.stringify([['txtFullName', person.fullName], ['txtNickName', person.nickName]])},
    ${JSON.stringify([['dtpBirthday', person.birthDate]])}, 'imgTunggal', ${readReport})`);
}

async function closeDialog(view, id) {
  await view.page.$eval(`#${id}`, (d) => d.open && d.close());
  await sleep(50);
}

// ---- what a phone's screen asks ------------------------------------------------------------------

// Text under 12 CSS px, tap targets under 44 × 44, and sideways scrolling, on what is on display.
async function measureLayout(view) {
  return view.page.evaluate(() => {
    const visible = (el) => {
      if (el.closest('[hidden], [inert]')) return false;
      const style = getComputedStyle(el);
      if (style.visibility === 'hidden' || style.display === 'none' || Number(style.opacity) === 0) return false;
      const r = el.getBoundingClientRect();
      return r.width > 0 && r.height > 0;
    };
    // Text only for screen readers is clipped to one pixel: never seen, never too small.
    const forReadersOnly = (el) => {
      const r = el.getBoundingClientRect();
      return r.width <= 1 && r.height <= 1;
    };
    const open = document.querySelector('dialog[open]');
    const scope = open || document.body;
    const small = [];
    const walker = document.createTreeWalker(scope, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.textContent.trim()) continue;
      const el = node.parentElement;
      if (!el || !visible(el) || forReadersOnly(el)) continue;
      if (el.closest('#heading')) continue; // the picture's text stand-in, transparent on a phone
      const size = parseFloat(getComputedStyle(el).fontSize);
      if (size < 12) small.push(`${el.id || el.className || el.tagName} "${node.textContent.trim().slice(0, 30)}" ${size}px`);
    }
    const targets = scope.querySelectorAll('button, input, select, textarea, a[href], summary, [tabindex]:not([tabindex="-1"]), [role="button"]');
    const tiny = [];
    for (const el of targets) {
      // A box inside its label is tapped through the label.
      const target = el.matches('input[type=radio], input[type=checkbox]') ? el.closest('label') || el : el;
      if (!visible(target) && !visible(el)) continue;
      if (el.matches('[role="region"]')) continue; // a scrolling text pane: a tap scrolls it
      const r = target.getBoundingClientRect();
      if (r.width < 44 - 0.5 || r.height < 44 - 0.5) tiny.push(`${el.id || el.textContent.trim().slice(0, 20) || el.tagName} ${r.width.toFixed(0)}×${r.height.toFixed(0)}`);
    }
    const sideways = document.scrollingElement.scrollWidth > window.innerWidth + 0.5;
    return { small, tiny, sideways, width: document.scrollingElement.scrollWidth };
  });
}

async function axe(view) {
  if (!(await view.page.evaluate(() => Boolean(globalThis.axe)))) await view.page.addScriptTag({ content: axeSource });
  return view.page.evaluate(async () => {
    const result = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(', ')}`);
  });
}

// One screen at one size: its screenshot, axe, and on a phone its sizes.
async function inspect(view, screen, { withAxe = true } = {}) {
  const where = `${view.size.name}, ${screen}`;
  await sleep(80);
  await shot(view, `${view.size.name}-${screen}`);
  if (withAxe) {
    const violations = await axe(view);
    check(violations.length === 0, `${where}: axe-core finds no violation`, violations.join('\n'));
  }
  const layout = await measureLayout(view);
  check(!layout.sideways, `${where}: no sideways scrolling`, `content ${layout.width}px wide`);
  if (view.size.mobile) {
    check(layout.small.length === 0, `${where}: no text under 12 px`, layout.small.join('\n'));
    check(layout.tiny.length === 0, `${where}: no tap target under 44 × 44 px`, layout.tiny.join('\n'));
  }
}

// ---- the parts --------------------------------------------------------------------------------

const parts = [];
const part = (name, run) => parts.push({ name, run });

// Everything a person meets at one size, screen by screen.
for (const size of [sizes.desktop, sizes.phone]) {
  part(`screens at ${size.name}`, async () => {
    // The count-up has a part of its own; here each run shows its result at once.
    const view = await openPage(size, { reducedMotion: true });
    await load(view);
    const facts = await engineFacts(view);
    const where = size.name;

    check((await textOf(view, '#lblWise')).length > 0 && facts.sayings.includes(await textOf(view, '#lblWise')),
      `${where}: the home screen shows one of the sayings`);
    // The marquee turns the window's title one character at a time.
    const titles = [await view.page.title()];
    await sleep(400);
    titles.push(await view.page.title());
    // (A document's title reads without its spaces at either end.)
    const turned = (t) => t.length >= facts.texts.windowTitle.trim().length - 1 && facts.texts.windowTitle.repeat(2).includes(t);
    check(titles.every(turned) && titles[0] !== titles[1], `${where}: the title is the program's marquee`, titles.join(' | '));
    check(await view.page.evaluate(() => document.documentElement.lang === 'id'), `${where}: the page says it is in Indonesian`);
    if (!size.mobile) {
      const heart = await view.page.$eval('#heart', (h) => {
        const r = h.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height, w: innerWidth, h: innerHeight };
      });
      check(heart.left >= 0 && heart.top >= 0 && heart.right <= heart.w && heart.bottom <= heart.h &&
        heart.width === 512 && heart.height === 460, `${where}: the whole heart shows, at the desktop window's 512 × 460`,
      JSON.stringify(heart));
    }
    await inspect(view, 'home');

    // Wise Words: another saying on request.
    const before = await textOf(view, '#lblWise');
    let changed = false;
    for (let i = 0; i < 6 && !changed; ++i) {
      await press(view, '#imgTombol4');
      const now = await textOf(view, '#lblWise');
      changed = now !== before && facts.sayings.includes(now);
    }
    check(changed, `${where}: Wise Words shows another of the sayings`);

    // The Couple Game notice, a message dialog.
    await press(view, '#imgTombol3');
    const notice = await view.page.$eval('#message', (d) => ({ open: d.open, text: document.getElementById('messageText').textContent }));
    check(notice.open && notice.text === facts.texts.coupleGameNotice.replace(/\r\n/g, '\n'),
      `${where}: the Couple Game button shows its notice`, notice.text);
    await inspect(view, 'message');
    await press(view, '#message button');
    check(!(await view.page.$eval('#message', (d) => d.open)), `${where}: OK closes the message`);

    // Phone keyboards: whole words committed at once, an IME's composition, the filter.
    await enterScreen(view, '#imgTombol2', '#screen-match');
    await typeName(view, '#txtNama1a', 'Budi Santoso');
    check((await value(view, '#txtNama1a')) === 'Budi Santoso', `${where}: a committed word arrives whole ("Budi Santoso")`,
      await value(view, '#txtNama1a'));
    await empty(view, '#txtNama1a');
    await view.cdp.send('Input.imeSetComposition', { text: 'Sr', selectionStart: 2, selectionEnd: 2 });
    await view.cdp.send('Input.imeSetComposition', { text: 'Sri', selectionStart: 3, selectionEnd: 3 });
    await commit(view, 'Sri');
    check((await value(view, '#txtNama1a')) === 'Sri', `${where}: an IME's composition arrives whole once committed`,
      await value(view, '#txtNama1a'));
    const filtered = [
      ['Zoë', 'Zoë', null],
      ['Đuro', 'Duro', 'replacedNotice'],
      ['Ana😀', '', 'refusedNotice'],
    ];
    for (const [typed, want, notice] of filtered) {
      await typeName(view, '#txtNama1a', typed);
      const got = await value(view, '#txtNama1a');
      const tip = await view.page.$eval('#tip', (t) => (t.hidden ? null : t.textContent));
      const wantTip = notice ? facts.texts[notice] : null;
      check(got === want && (notice ? tip === wantTip : tip === null || !tip.includes(facts.texts.replacedNotice)),
        `${where}: "${typed}" committed becomes "${want}"${notice ? ` with the ${notice}` : ''}`,
        `box "${got}", hint ${JSON.stringify(tip)}`);
    }
    // A paste goes through the same filter.
    await empty(view, '#txtNama1a');
    await view.page.$eval('#txtNama1a', (box) => {
      const data = new DataTransfer();
      data.setData('text/plain', 'Đorđe');
      box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    if ((await value(view, '#txtNama1a')) === '') await commit(view, 'Đorđe'); // a paste the page leaves to the browser
    check((await value(view, '#txtNama1a')) === 'Dorde', `${where}: a pasted name meets the filter`, await value(view, '#txtNama1a'));
    const dates = await view.page.evaluate(() => [...document.querySelectorAll('#screen-match input[type=date]')]
      .map((b) => `${b.min}..${b.max}`));
    check(dates.length === 2 && dates.every((d) => d === '0100-01-01..9999-12-31'),
      `${where}: the birth dates are date boxes with the desktop's range`, dates.join(', '));
    if (size.mobile) {
      const sizesPx = await view.page.evaluate(() => [...document.querySelectorAll('input.field')]
        .filter((b) => b.getClientRects().length).map((b) => parseFloat(getComputedStyle(b).fontSize)));
      check(sizesPx.length > 0 && sizesPx.every((px) => px >= 16), `${where}: the boxes' text is 16 px at least, so no phone zooms in`,
        sizesPx.join(', '));
    }
    const limits = await view.page.evaluate(() => [...document.querySelectorAll('#screen-match input[type=text]')].map((b) => b.maxLength));
    check(same(limits, [40, 40, 15, 15]) || same(limits.slice().sort(), [15, 15, 40, 40]),
      `${where}: the name boxes hold 40 and 15 characters`, limits.join(', '));
    await typeName(view, '#txtNama1a', 'x'.repeat(60));
    check((await value(view, '#txtNama1a')).length === 40, `${where}: a longer name is cut at the limit`);

    // The 3-character rule.
    await typeName(view, '#txtNama1a', 'Al');
    await press(view, '#imgHeart');
    const rule = await view.page.$eval('#message', (d) => ({ open: d.open, text: document.getElementById('messageText').textContent }));
    check(rule.open && rule.text === facts.texts.shortNameMessage.replace(/\r\n/g, '\n'),
      `${where}: a name under 3 characters gets the desktop's message`, rule.text);
    await closeDialog(view, 'message');

    // The desktop's example, counted up.
    await runMatch(view, man, woman);
    const shownMatch = await matchOnPage(view);
    check(shownMatch.resultText === '53.0' && shownMatch.manCaption === 'Leo Boy' && shownMatch.womanCaption === 'Pisces Girl' &&
      shownMatch.chartShown, `${where}: Budi Santoso and Sri Wahyuni match 53.0 %, Leo Boy and Pisces Girl`,
      JSON.stringify(shownMatch));
    if (size.mobile) {
      const inView = await view.page.evaluate(() => ['lblHasil', 'lblBoy', 'lblGirl'].every((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return r.top >= 0 && r.bottom <= innerHeight;
      }));
      check(inView, `${where}: the result and both signs are on screen once the count-up ends`);
    }
    const announced = await view.page.waitForFunction(() => document.getElementById('announce').textContent, { timeout: 2000 })
      .then((h) => h.jsonValue()).catch(() => '');
    check(announced.includes('53.0') && announced.includes('Leo Boy'), `${where}: the result is announced in the live region`, announced);
    await inspect(view, 'match');
    // The bars' hints: on hover on the desktop, on a tap on a phone.
    const bar = '#bars li:first-child';
    if (size.touch) {
      await press(view, bar);
    } else {
      // The letter under the bar, as on the desktop.
      const box = await (await view.page.$(`${bar} .letter`)).boundingBox();
      await view.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    }
    const hint = await view.page.waitForFunction(() => !document.getElementById('tip').hidden && document.getElementById('tip').textContent,
      { timeout: 2000 }).then((h) => h.jsonValue()).catch(() => null);
    const wantHint = await view.page.$eval(bar, (li) => li.dataset.hint);
    check(hint === wantHint && / = \d+ %$/.test(hint ?? ''), `${where}: a bar's hint shows its aspect and per cent (${hint})`);

    // A change of any input hides the result.
    await press(view, '#txtNama2b');
    await commit(view, 'a');
    check(!(await shown(view, '#shpTampilan')) && (await textOf(view, '#lblHasil')) === facts.texts.resultStart,
      `${where}: a change of an input hides the result`);

    // "Clear All".
    await press(view, '#lblClear');
    const cleared = await view.page.evaluate(() => ['txtNama1a', 'txtNama1b', 'txtNama2a', 'txtNama2b'].map((id) => document.getElementById(id).value));
    check(cleared.every((v) => v === ''), `${where}: "Clear All" empties the names`);

    // A report.
    await runReport(view, man, true);
    const report = await reportOnPage(view);
    check(report.shown && report.caption === 'Leo Boy' && report.personality.length > 1 && report.today.length > 1,
      `${where}: the Personality Analyzer shows Budi's report`, report.caption);
    await inspect(view, 'report');

    // About.
    await press(view, '#imgTombol5');
    const about = await textOf(view, '#txtAbout');
    check(facts.aboutLines.filter((l) => l.trim()).every((l) => about.includes(l.trim())), `${where}: About shows the About text`);
    await inspect(view, 'about');
    await press(view, '#imgTombol5');
    check((await view.page.$eval('#heart', (h) => h.dataset.screen)) === 'home', `${where}: the About button again leads home`);

    // Riwayat.
    await openHistory(view);
    check(await view.page.$eval('#riwayat', (d) => d.open), `${where}: Riwayat opens`);
    await inspect(view, 'riwayat');
    await closeDialog(view, 'riwayat');

    // The desktop's keys on a hardware keyboard.
    if (!size.touch) {
      const screenAfter = async (digit) => {
        await view.page.keyboard.down('Alt');
        await view.page.keyboard.press(`Digit${digit}`);
        await view.page.keyboard.up('Alt');
        await sleep(50);
        return view.page.$eval('#heart', (h) => h.dataset.screen);
      };
      const seenScreens = [await screenAfter(2), await screenAfter(1), await screenAfter(5), await screenAfter(5)];
      check(same(seenScreens, ['match', 'personality', 'about', 'home']), 'Alt+2, Alt+1 and Alt+5 switch the screens as the toolbar does',
        seenScreens.join(', '));
      await screenAfter(2);
      await typeName(view, '#txtNama1a', man.fullName);
      await typeName(view, '#txtNama1b', man.nickName);
      await typeName(view, '#txtNama2a', woman.fullName);
      await typeName(view, '#txtNama2b', woman.nickName);
      await view.page.keyboard.down('Control');
      await view.page.keyboard.press('Enter');
      await view.page.keyboard.up('Control');
      await waitRunEnds(view);
      check(await shown(view, '#shpTampilan'), 'Ctrl+Enter presses the heart');
    }

    // The credits.
    await runReport(view, { ...facts.creditsTrigger, birthDate: '1980-08-17' }, true);
    await view.page.waitForSelector('#credits[open]', { timeout: 5000 }).catch(() => {});
    const credits = await view.page.$eval('#credits', (d) => ({ open: d.open, text: d.textContent }));
    check(credits.open && facts.creditsLines.every((l) => credits.text.includes(l)),
      `${where}: the credits' name and nickname bring up the credits`);
    if (credits.open) await inspect(view, 'credits');
    await closeDialog(view, 'credits');

    await view.context.close();
  });
}

// What makes the site an app a phone offers to install.
part('manifest', async () => {
  const view = await openPage(sizes.phone);
  await load(view);
  const manifest = await view.page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const response = await fetch(link.href);
    return { type: response.headers.get('content-type'), body: await response.json(), theme: document.querySelector('meta[name=theme-color]')?.content };
  });
  const m = manifest.body;
  const icon = (size, purpose) => (m.icons ?? []).some((i) => i.sizes === `${size}x${size}` && (i.purpose ?? 'any').split(' ').includes(purpose));
  check(manifest.type === 'application/manifest+json' && m.name && m.short_name && m.display === 'standalone' && m.lang === 'id' &&
    m.theme_color && m.start_url && icon(192, 'any') && icon(512, 'any') && icon(512, 'maskable') && !m.name.includes('{{'),
  'the manifest names the app, its icons (192, 512, maskable), its colour, standalone display and Indonesian', JSON.stringify(m));
  const icons = await view.page.evaluate(async (list) => Promise.all(list.map(async (i) => {
    const r = await fetch(i.src);
    return `${i.src} ${r.status} ${r.headers.get('content-type')}`;
  })), m.icons ?? []);
  check(icons.every((i) => / 200 image\/png$/.test(i)), 'the manifest\'s icons are there', icons.join('\n'));
  await view.context.close();
});

// The count-up, tick by tick, and with reduced motion at once.
part('count-up', async () => {
  const view = await openPage(sizes.desktop);
  await load(view);
  const facts = await engineFacts(view);
  const expected = await expectedCountUp(view, 530);
  // The desktop's own captions where the figures have them, else the engine's.
  const figures = process.env.AMORINE_WEB_FIGURES && fs.existsSync(process.env.AMORINE_WEB_FIGURES)
    ? readFigures(process.env.AMORINE_WEB_FIGURES) : null;
  const desktopMatch = figures && countUpOf(figures, 530);
  const desktopProgress = figures && reportProgressOf(figures);
  check(!figures || same(desktopMatch ?? expected.match, expected.match) && same(desktopProgress ?? expected.progress, expected.progress),
    'the engine\'s count-up texts are the desktop\'s');
  await fillMatch(view, man, woman);
  await watchTexts(view, '#lblHasil');
  await press(view, '#imgHeart');
  await waitRunEnds(view);
  const seen = await seenTexts(view);
  const texts = seen.map((s) => s.text).filter((t, i, all) => i === 0 || t !== all[i - 1]);
  const want = (desktopMatch ?? expected.match).filter((t, i, all) => i === 0 || t !== all[i - 1]);
  check(same(texts, want), `the count-up shows the engine's texts tick by tick (${want.slice(0, 4).join(', ')}, … ${want.at(-1)}: ${want.length} texts)`,
    `seen: ${texts.join(' ')}`);
  const took = seen.at(-1).at - seen[1]?.at;
  check(took >= (want.length - 2) * facts.tick * 0.8, `the count-up takes a tick of ${facts.tick} ms for each text (${Math.round(took)} ms for ${want.length})`);

  await enterScreen(view, '#imgTombol1', '#screen-personality');
  await watchTexts(view, '#lblGenerate');
  await runReport(view, man, true);
  const progress = (await seenTexts(view)).map((s) => s.text).filter((t) => t !== '');
  const wantProgress = desktopProgress ?? expected.progress;
  check(same(progress.slice(-wantProgress.length), wantProgress),
    `the report's progress shows the engine's ${wantProgress.length} texts (${wantProgress[0]}, ${wantProgress[1]}, … ${wantProgress.at(-1)})`,
    `seen: ${progress.join(' | ')}`);
  await view.context.close();

  const calm = await openPage(sizes.desktop, { reducedMotion: true });
  await load(calm);
  await fillMatch(calm, man, woman);
  await watchTexts(calm, '#lblHasil');
  await press(calm, '#imgHeart');
  await waitRunEnds(calm);
  const calmTexts = (await seenTexts(calm)).map((s) => s.text);
  check(same(calmTexts.slice(1), ['53.0']) || same(calmTexts, ['53.0']),
    'with prefers-reduced-motion the final text shows at once', calmTexts.join(' '));
  await calm.context.close();
});

// Riwayat in the browser's storage, copying, saving, and the offline copy.
// A run records the moment its heart was pressed, as the desktop does: a report asked a moment
// before midnight is for that day and says so in Riwayat, though it ends on the next.
part('across midnight', async () => {
  const view = await openPage(sizes.desktop);
  await load(view);
  // A clock of the check's own, which stands still until the check moves it. One class for
  // the whole page, so that what the page made before a move is still a Date after it.
  await view.page.evaluate(() => {
    const Real = Date;
    globalThis.heldNow = Real.now();
    globalThis.Date = class extends Real {
      constructor(...args) {
        if (args.length === 0) super(globalThis.heldNow);
        else super(...args);
      }
      static now() {
        return globalThis.heldNow;
      }
    };
  });
  const holdClock = (iso) =>
    view.page.evaluate((at) => {
      globalThis.heldNow = new Date(at).getTime();
    }, iso);
  const lastWhen = () =>
    view.page.evaluate(() => {
      const items = [...document.querySelectorAll('#riwayatList .when')];
      return items.map((el) => el.textContent);
    });
  const expected = '31 Desember 2026, pukul 23.59';
  for (const [screen, heart, fill] of [
    ['personality', '#imgTunggal', () => fillReport(view, man, true)],
    ['match', '#imgHeart', () => fillMatch(view, man, woman)],
  ]) {
    await fill();
    await holdClock('2026-12-31T23:59:59.500');
    await press(view, heart);
    await holdClock('2027-01-01T00:00:00.574');
    await waitRunEnds(view);
    await openHistory(view);
    const times = await lastWhen();
    await closeDialog(view, 'riwayat');
    check(times.length > 0 && times.every((t) => t === expected),
      `${screen}: a run pressed at 23:59:59.5 that ends after midnight is recorded at its press ("${expected}")`,
      times.join('\n'));
  }
  await view.context.close();
});

part('keeping', async () => {
  const context = await browser.createBrowserContext();
  const view = await openPage(sizes.desktop, { context, reducedMotion: true });
  await load(view);
  const kept = () => view.page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('kalandra-amorine');
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => resolve({ error: String(request.error) });
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('files')) {
        db.close();
        resolve(null);
        return;
      }
      const get = db.transaction('files').objectStore('files').get('riwayat.json');
      get.onsuccess = () => {
        db.close();
        resolve(get.result ?? null);
      };
      get.onerror = () => resolve({ error: String(get.error) });
    };
  }));
  const entries = (text) => {
    try {
      return JSON.parse(text).entries.length;
    } catch {
      return -1;
    }
  };

  await runMatch(view, man, woman);
  // Ctrl+C: the text form of the result.
  await view.page.keyboard.down('Control');
  await view.page.keyboard.press('KeyC');
  await view.page.keyboard.up('Control');
  await sleep(200);
  const copied = await view.page.evaluate(() => navigator.clipboard.readText()).catch((e) => `(unreadable: ${e.message})`);
  check(/53\.0 %/.test(copied) && copied.includes('Budi Santoso') && copied.includes('Leo Boy') && copied.includes('Pisces Girl'),
    'Ctrl+C copies the result as text', copied);

  // Ctrl+S: where the browser cannot share files (desktop Chromium on Linux), the card downloads.
  const before = fs.readdirSync(downloads);
  await view.page.keyboard.down('Control');
  await view.page.keyboard.press('KeyS');
  await view.page.keyboard.up('Control');
  let card = null;
  for (let i = 0; i < 50 && !card; ++i) {
    await sleep(100);
    card = fs.readdirSync(downloads).find((f) => f.endsWith('.png') && !before.includes(f)) ?? null;
  }
  const bytes = card ? fs.readFileSync(path.join(downloads, card)) : Buffer.alloc(0);
  check(card !== null && bytes.subarray(1, 4).toString() === 'PNG' && bytes.length > 2000,
    `Ctrl+S downloads the card as a PNG (${card ?? 'none'}, ${bytes.length} bytes)`);
  if (card) fs.copyFileSync(path.join(downloads, card), path.join(shotsDir, 'card.png'));

  await runReport(view, man, true);
  check((await kept()) === null, 'nothing is stored before the box is ticked');
  await openHistory(view);
  await press(view, '#keepHistory');
  await sleep(300);
  check(entries(await kept()) === 2, `ticking the box keeps the two runs (${entries(await kept())} kept)`);
  await closeDialog(view, 'riwayat');

  await runMatch(view, man, { ...woman, nickName: 'Sri' });
  await sleep(200);
  check(entries(await kept()) === 3, 'a run that finishes once the box is ticked is kept at once');

  await load(view);
  await openHistory(view);
  const listed = await view.page.$$eval('#riwayatList li', (items) => items.length);
  check(listed === 3, `after a reload Riwayat reads back the three runs (${listed})`);
  await closeDialog(view, 'riwayat');

  // Offline: the service worker has the site.
  await view.page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(300);
  await view.page.setOfflineMode(true);
  let offline = true;
  try {
    await load(view);
    await runMatch(view, man, woman);
    offline = (await textOf(view, '#lblHasil')) === '53.0';
  } catch (e) {
    offline = false;
  }
  check(offline, 'with the network cut, the page loads again from its offline copy and runs');
  await shot(view, 'desktop-offline');
  await view.page.setOfflineMode(false);
  await context.close();

  // Without the tick nothing is kept, across a reload: a fresh profile.
  const fresh = await openPage(sizes.desktop, { reducedMotion: true });
  await load(fresh);
  await runMatch(fresh, man, woman);
  await load(fresh);
  const untouched = await fresh.page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('kalandra-amorine');
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('files').objectStore('files').get('riwayat.json');
      get.onsuccess = () => resolve(get.result ?? null);
      get.onerror = () => resolve(null);
    };
    request.onerror = () => resolve(null);
  }));
  check(untouched === null, 'without the tick, nothing is kept across a reload');
  await fresh.context.close();
});

// The desktop's figures, pair by pair and person by person, through the page's own controls.
part('figures', async () => {
  const file = process.env.AMORINE_WEB_FIGURES;
  if (!check(Boolean(file) && fs.existsSync(file), 'the desktop\'s figures are at hand (AMORINE_WEB_FIGURES)', file ?? 'not set')) return;
  const figures = readFigures(file);
  const pairs = pairsOf(figures);
  const people = peopleOf(figures);
  check(pairs.length >= 50 && people.length >= 20, `the table holds at least 50 pairs and 20 people (${pairs.length}, ${people.length})`);

  // Reduced motion: each run shows its result at once, so every row goes through the controls.
  const view = await openPage(sizes.desktop, { reducedMotion: true });
  await load(view);
  let matchWrong = [];
  for (const [n, pair] of pairs.entries()) {
    let got;
    if (n < handful) {
      await runMatch(view, pair.man, pair.woman);
      got = await matchOnPage(view);
    } else {
      await enterScreen(view, '#imgTombol2', '#screen-match');
      got = await matchRowInPage(view, pair.man, pair.woman);
    }
    const want = pair.expected;
    const ok = got.resultText === want.resultText && same(got.aspectTexts, want.aspectTexts) &&
      got.manCaption === want.manCaption && got.womanCaption === want.womanCaption &&
      (!want.aspectHints || same(got.aspectHints, want.aspectHints));
    if (!ok) matchWrong.push(`${pair.man.fullName} & ${pair.woman.fullName}: page ${JSON.stringify(got)} desktop ${JSON.stringify(want)}`);
  }
  check(matchWrong.length === 0, `the page's percentage, nine aspects and captions equal the desktop's for all ${pairs.length} pairs ` +
    `(${handful} through taps and the keyboard's commits, the rest as commits inside the page)`,
    matchWrong.slice(0, 3).join('\n'));
  await view.context.close();

  // The report's outlook is for a day: the page's clock is set to the figures' day.
  const byDay = new Map();
  for (const person of people) {
    if (!byDay.has(person.today)) byDay.set(person.today, []);
    byDay.get(person.today).push(person);
  }
  const reportWrong = [];
  let reportsDriven = 0;
  for (const [day, group] of byDay) {
    const dayView = await openPage(sizes.desktop, { reducedMotion: true, today: `${day}T12:00:00` });
    await load(dayView);
    for (const person of group) {
      let got;
      if (reportsDriven < handful) {
        ++reportsDriven;
        await runReport(dayView, person.person, person.isBoy);
        got = await reportOnPage(dayView);
      } else {
        await enterScreen(dayView, '#imgTombol1', '#screen-personality');
        got = await reportRowInPage(dayView, person.person, person.isBoy);
      }
      const want = person.expected;
      if (got.caption !== want.caption || !same(got.personality, want.personality) || !same(got.today, want.today)) {
        reportWrong.push(`${person.person.fullName} (${person.isBoy ? 'boy' : 'girl'}, ${day}): page ${JSON.stringify(got)} desktop ${JSON.stringify(want)}`);
      }
    }
    await dayView.context.close();
  }
  check(reportWrong.length === 0, `the page's report lines and captions equal the desktop's for all ${people.length} people ` +
    `(${handful} through taps, the rest inside the page)`,
    reportWrong.slice(0, 2).join('\n'));
});

// The phone held upright at another common size: screenshots for the README, sizes checked.
part('phone at 412', async () => {
  const view = await openPage(sizes.tall, { reducedMotion: true });
  await load(view);
  // axe has seen these screens at 360 already.
  await inspect(view, 'home', { withAxe: false });
  await runMatch(view, man, woman);
  await inspect(view, 'match', { withAxe: false });
  await runReport(view, man, true);
  await inspect(view, 'report', { withAxe: false });
  await view.context.close();
});

const started = Date.now();
try {
  for (const { name, run } of parts) {
    if (only && !only.test(name)) continue;
    console.log(`-- ${name}`);
    const at = Date.now();
    try {
      await run();
    } catch (error) {
      check(false, `${name}: runs to its end`, error.stack || error.message);
    }
    console.log(`   (${((Date.now() - at) / 1000).toFixed(1)} s)`);
  }
  check(pageErrors.length === 0, 'the page reports no error', [...new Set(pageErrors)].slice(0, 10).join('\n'));
} finally {
  await browser.close();
  await site.close();
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(downloads, { recursive: true, force: true });
}
console.log(`browser check: ${passed} passed, ${failures.length} failed (${((Date.now() - started) / 1000).toFixed(0)} s)`);
process.exit(failures.length === 0 ? 0 : 1);
