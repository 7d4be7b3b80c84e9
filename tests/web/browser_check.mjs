// The site in headless Chromium, as people use it: at a desktop size with a mouse and keyboard, and
// at a phone's size with touch. Checks that nothing is painted outside the heart, that a typed
// match counts up to the desktop program's result (its card is the same, pixel for pixel), that a
// report shows, that Riwayat keeps a run across a reload when ticked and nothing when not, and
// that the page loads again with the network cut. Screenshots go to the folder given.
//
// Usage: node browser_check.mjs SITE_DIR SHOTS_DIR REFERENCE_CARD.png
// (run by scripts/web test, which makes the reference card with the desktop program)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(process.env.AMORINE_NODE_MODULES + '/');
const puppeteer = require('puppeteer-core');
const pngjs = require('pngjs');
// A PNG's pixels, as RGBA rows.
const PNG = {
  read(bytes) {
    const image = pngjs.PNG.sync.read(bytes);
    image.pixel = (x, y) => {
      const i = (y * image.width + x) * 4;
      return [image.data[i], image.data[i + 1], image.data[i + 2]];
    };
    return image;
  },
};

const [siteDir, shotsDir, referenceCard] = process.argv.slice(2);
fs.mkdirSync(shotsDir, { recursive: true });

// The people of the desktop's reference card, their birth dates typed as the date boxes show
// them in headless Chromium, whose locale Qt reads as American (month/day/year).
const man = { full: 'Budi Santoso', nick: 'Budi', born: '8/17/1980' };
const woman = { full: 'Sri Wahyuni', nick: 'Yuni', born: '3/2/1982' };

// The window's outline, in layout pixels (ui/widgets/window_shape.cpp).
const leftHalf = [[254, 459], [132, 372], [83, 334], [55, 306], [25, 261], [17, 244], [9, 221],
  [3, 188], [0, 157], [1, 122], [5, 102], [10, 90], [29, 60], [53, 35], [74, 20], [104, 6],
  [142, 0], [167, 0], [190, 4], [212, 12], [228, 19], [242, 28], [254, 41]];
const polygon = leftHalf.concat(leftHalf.slice().reverse().map(([x, y]) => [511 - x, y]));
const beads = [[458, 10, 25, 25], [485, 10, 25, 25]];
const backdrop = [253, 232, 244];

function insidePolygon(px, py) {
  let inside = false;
  for (let i = 0, n = polygon.length; i < n; ++i) {
    const [x1, y1] = polygon[i];
    const [x2, y2] = polygon[(i + 1) % n];
    if ((y1 > py) !== (y2 > py) && px < x1 + ((py - y1) * (x2 - x1)) / (y2 - y1)) inside = !inside;
  }
  return inside;
}

function insideShape(x, y) {
  for (const [left, top, w, h] of beads) {
    const dx = (x - left - w / 2) / (w / 2);
    const dy = (y - top - h / 2) / (h / 2);
    if (dx * dx + dy * dy <= 1) return true;
  }
  return insidePolygon(x, y);
}

// Whether a layout point lies within `margin` layout pixels of the outline, either side.
function nearOutline(x, y, margin) {
  const here = insideShape(x, y);
  for (const [dx, dy] of [[margin, 0], [-margin, 0], [0, margin], [0, -margin]]) {
    if (insideShape(x + dx, y + dy) !== here) return true;
  }
  return false;
}

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(path.dirname(fileURLToPath(import.meta.url)), 'site_server.py'), siteDir, '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (data) => resolve({ server, port: Number(String(data).trim()) }));
    server.once('error', reject);
  });
}

const { server, port } = await startServer();
const site = `http://127.0.0.1:${port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'amorine-chromium-'));
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'amorine-downloads-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--lang=id-ID'],
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function openPage({ width, height, touch = false, scale = 1, mobile = false }, context = null) {
  const page = await (context || browser).newPage();
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') console.log('  page: ' + message.text());
  });
  page.on('pageerror', (error) => console.log('  page error: ' + error.message));
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: mobile, hasTouch: touch });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  return page;
}

async function load(page) {
  await page.goto(site, { waitUntil: 'load' });
  await waitReady(page);
}

async function waitReady(page) {
  await page.waitForFunction(() => globalThis.amorineProgram && document.getElementById('loading').hidden,
    { timeout: 120000 });
  await sleep(700);
}

// The canvas and how many CSS pixels a layout pixel takes.
async function geometry(page) {
  return page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, factor: r.width / 512 };
  });
}

async function at(page, x, y) {
  const g = await geometry(page);
  return { x: g.left + x * g.factor, y: g.top + y * g.factor };
}

async function click(page, x, y, touch) {
  const p = await at(page, x, y);
  if (touch) await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
  await sleep(250);
}

async function typeInto(page, x, y, text, touch) {
  await click(page, x, y, touch);
  // A phone's keyboard has no Ctrl; there the boxes are typed into empty.
  if (!touch) {
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
  }
  await page.keyboard.type(text, { delay: 30 });
  await sleep(100);
}

async function shot(page, name) {
  const file = path.join(shotsDir, name + '.png');
  await page.screenshot({ path: file });
  return PNG.read(fs.readFileSync(file));
}

// Every pixel of the canvas outside the heart shows the page's backdrop; a pixel or two at the
// outline may be either.
async function checkOutside(page, image, what) {
  const g = await geometry(page);
  const dpr = image.width / (await page.evaluate(() => window.innerWidth));
  let wrong = 0;
  let counted = 0;
  const x0 = Math.ceil(g.left * dpr);
  const y0 = Math.ceil(g.top * dpr);
  const x1 = Math.floor((g.left + g.width) * dpr);
  const y1 = Math.floor((g.top + g.height) * dpr);
  for (let py = y0; py < y1; ++py) {
    for (let px = x0; px < x1; ++px) {
      const lx = (px + 0.5) / dpr / g.factor - g.left / g.factor;
      const ly = (py + 0.5) / dpr / g.factor - g.top / g.factor;
      if (insideShape(lx, ly) || nearOutline(lx, ly, 1.5)) continue;
      ++counted;
      const [r, gr, b] = image.pixel(px, py);
      if (Math.abs(r - backdrop[0]) > 2 || Math.abs(gr - backdrop[1]) > 2 || Math.abs(b - backdrop[2]) > 2) ++wrong;
    }
  }
  check(counted > 1000 && wrong === 0, `${what}: nothing painted outside the heart (${wrong} of ${counted} pixels differ)`);
}

// The names typed; the dates typed with a keyboard, and on a phone left at the day the boxes
// show (a phone sets them with the calendar).
async function enterMatch(page, touch) {
  await click(page, 344, 32, touch);  // Match Indicator
  await typeInto(page, 105, 158, man.full, touch);
  await typeInto(page, 115, 183, man.nick, touch);
  if (!touch) await typeInto(page, 112, 211, man.born, touch);
  await typeInto(page, 395, 158, woman.full, touch);
  await typeInto(page, 395, 183, woman.nick, touch);
  if (!touch) await typeInto(page, 360, 211, woman.born, touch);
}

// Where Riwayat's box lies once the window is open (fitted to the heart's screen).
const keepBox = [44, 434];

async function openHistory(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyH');
  await page.keyboard.up('Control');
  await sleep(800);
}

// What the program keeps in the browser's storage for the site, or null where nothing is.
async function keptFiles(page) {
  return page.evaluate(async (folder) => {
    if (!(await indexedDB.databases()).some((db) => db.name === folder)) return null;
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(folder);
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const tx = request.result.transaction('FILE_DATA', 'readonly');
        const store = tx.objectStore('FILE_DATA');
        const keys = store.getAllKeys();
        const values = store.getAll();
        tx.oncomplete = () => {
          request.result.close();
          resolve(keys.result.map((key, i) => ({
            path: String(key),
            contents: values.result[i].contents ? new TextDecoder().decode(values.result[i].contents) : null,
          })));
        };
      };
    });
  }, '/home/web_user/.local/share');
}

async function waitForDownload(before, suffix) {
  for (let i = 0; i < 100; ++i) {
    const now = fs.readdirSync(downloads).filter((f) => f.endsWith(suffix) && !before.includes(f));
    if (now.length > 0) return path.join(downloads, now[0]);
    await sleep(100);
  }
  return null;
}

try {
  // At a desktop's size, with a mouse and keys.
  const desktop = await openPage({ width: 1024, height: 768 });
  await load(desktop);
  await checkOutside(desktop, await shot(desktop, 'desktop-home'), 'desktop, home screen');

  await enterMatch(desktop, false);
  await click(desktop, 254, 258, false);  // the heart
  await sleep(7000);                       // the count-up
  await checkOutside(desktop, await shot(desktop, 'desktop-match'), 'desktop, after a match');

  let before = fs.readdirSync(downloads);
  await desktop.keyboard.down('Control');
  await desktop.keyboard.press('KeyS');
  await desktop.keyboard.up('Control');
  const card = await waitForDownload(before, '.png');
  check(card !== null, 'Ctrl+S downloads the card');
  if (card) {
    const got = PNG.read(fs.readFileSync(card));
    const want = PNG.read(fs.readFileSync(referenceCard));
    fs.copyFileSync(card, path.join(shotsDir, 'card-browser.png'));
    // The same result draws the same card. Only the anti-aliased edges of the serif captions may
    // differ a little: the desktop's FreeType takes fontconfig's hinting, the browser's Qt its own.
    // Another figure, name or sign would differ by whole glyphs.
    let differing = 0;
    let most = 0;
    if (got.width === want.width && got.height === want.height) {
      for (let i = 0; i < got.data.length; i += 4) {
        const delta = Math.max(Math.abs(got.data[i] - want.data[i]), Math.abs(got.data[i + 1] - want.data[i + 1]),
          Math.abs(got.data[i + 2] - want.data[i + 2]));
        if (delta > 0) ++differing;
        most = Math.max(most, delta);
      }
    }
    const share = differing / (got.width * got.height);
    check(got.width === want.width && got.height === want.height && share < 0.01 && most <= 96,
      `the card has the desktop program's pixels (${got.width}x${got.height}; ${differing} pixels, ` +
      `${(share * 100).toFixed(2)} %, differ at glyph edges by at most ${most} of 255)`);
  }

  // A report: Personality Analyzer, the same man.
  await click(desktop, 297, 46, false);
  await typeInto(desktop, 158, 158, man.full, false);
  await typeInto(desktop, 158, 183, man.nick, false);
  await typeInto(desktop, 163, 211, man.born, false);
  await click(desktop, 93, 265, false);   // boy
  await click(desktop, 144, 264, false);  // the heart
  await sleep(9000);
  const report = await shot(desktop, 'desktop-report');
  await checkOutside(desktop, report, 'desktop, after a report');
  check((await keptFiles(desktop)) === null, 'nothing is stored before the box is ticked');

  // Riwayat: ticking the box keeps what was run, across a reload.
  await openHistory(desktop);
  await shot(desktop, 'desktop-riwayat');
  await click(desktop, ...keepBox, false);
  await sleep(1500);
  const kept = await keptFiles(desktop);
  const entries = (files) => {
    const file = files && files.find((f) => f.path.endsWith('/riwayat.json'));
    try {
      return file ? JSON.parse(file.contents).entries.length : -1;
    } catch (e) {
      return -2;
    }
  };
  check(entries(kept) === 2, `ticking the box keeps the two runs (${entries(kept)} kept)`);
  await desktop.keyboard.press('Escape');
  await sleep(300);

  await load(desktop);
  await openHistory(desktop);
  await shot(desktop, 'desktop-riwayat-after-reload');
  await desktop.keyboard.press('Escape');
  await sleep(300);
  // The program read them back: a new run (another nickname: the same run again would only
  // renew its entry) is kept beside them.
  await enterMatch(desktop, false);
  await typeInto(desktop, 395, 183, 'Sri', false);
  await click(desktop, 254, 258, false);
  await sleep(7000);
  await shot(desktop, 'desktop-match-after-reload');
  check(entries(await keptFiles(desktop)) === 3, `after a reload the kept runs are read back and a new one joins them (${entries(await keptFiles(desktop))})`);

  // Offline: the service worker has the site.
  await desktop.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1000);
  await desktop.setOfflineMode(true);
  let offline = true;
  try {
    await load(desktop);
  } catch (e) {
    offline = false;
  }
  check(offline, 'with the network cut, the page loads again from its offline copy');
  await shot(desktop, 'desktop-offline');
  await desktop.setOfflineMode(false);
  await desktop.close();

  // Without the tick nothing is kept, across a reload: a fresh browser profile.
  const fresh = await browser.createBrowserContext();
  const untouched = await openPage({ width: 1024, height: 768 }, fresh);
  await load(untouched);
  await enterMatch(untouched, false);
  await click(untouched, 254, 258, false);
  await sleep(7000);
  await load(untouched);
  check((await keptFiles(untouched)) === null, 'without the tick, nothing is kept across a reload');
  await fresh.close();

  // A phone held upright, with touch: the whole heart, sharp, no sideways scrolling.
  const phoneContext = await browser.createBrowserContext();
  const phone = await openPage({ width: 360, height: 740, touch: true, scale: 3, mobile: true }, phoneContext);
  await phone.setUserAgent('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36');
  await load(phone);
  const fits = await phone.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return r.left >= 0 && r.right <= window.innerWidth && r.top >= 0 && r.bottom <= window.innerHeight &&
      document.scrollingElement.scrollWidth <= window.innerWidth;
  });
  check(fits, 'phone: the whole heart shows, without sideways scrolling');
  await checkOutside(phone, await shot(phone, 'phone-home'), 'phone, home screen');
  await enterMatch(phone, true);
  await click(phone, 254, 258, true);
  await sleep(7000);
  await checkOutside(phone, await shot(phone, 'phone-match'), 'phone, after a match');
  await click(phone, 297, 46, true);
  await typeInto(phone, 158, 158, man.full, true);
  await typeInto(phone, 158, 183, man.nick, true);
  await click(phone, 93, 265, true);
  await click(phone, 144, 264, true);
  await sleep(9000);
  await shot(phone, 'phone-report');
  await phoneContext.close();
} finally {
  await browser.close();
  server.kill();
}

console.log(failures.length === 0 ? 'browser check: all passed' : `browser check: ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
