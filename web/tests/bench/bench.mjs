// The page's first visit against a floor page (one heading, one box, one button), both served the
// same way (brotli), in one interleaved run: what a phone on mobile data waits for and what
// Lighthouse's default mobile run says of each. Prints one table, the median of RUNS runs, with
// the machine's load average beside it.
//
// Usage: node bench.mjs SITE_DIR FLOOR_DIR [RUNS]
//   SITE_DIR and FLOOR_DIR are built sites with their .br copies (scripts/web bench makes both).
//   AMORINE_NODE_MODULES names the node_modules holding puppeteer-core and lighthouse;
//   CHROMIUM (or CHROME_PATH) the browser, /usr/bin/chromium by default.
//   SITE_READY / FLOOR_READY: the CSS selector whose first match marks a page ready for its first
//   tap: the page's heart once its engine is loaded and its controls wired (#heart.ready), the
//   floor's button once its script has enabled it.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serveSite } from '../../tools/site_server.mjs';

const modules = process.env.AMORINE_NODE_MODULES;
if (!modules) {
  console.error('bench: AMORINE_NODE_MODULES is not set (scripts/web bench sets it)');
  process.exit(2);
}
const require = createRequire(modules + '/');
const puppeteer = require('puppeteer-core');
const lighthouseCli = path.join(modules, 'lighthouse', 'cli', 'index.js');
const chromium = process.env.CHROMIUM || process.env.CHROME_PATH || '/usr/bin/chromium';

const [siteDir, floorDir, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || process.env.RUNS || 3);
if (!siteDir || !floorDir || !fs.existsSync(path.join(siteDir, 'index.html')) ||
    !fs.existsSync(path.join(floorDir, 'index.html')) || !(runs >= 1)) {
  console.error('usage: node bench.mjs SITE_DIR FLOOR_DIR [RUNS]  (both folders built, RUNS >= 1)');
  process.exit(2);
}

// Lighthouse's mobile profile (a mid-range phone on slow 4G) as DevTools applies it, for the one
// measure that is observed rather than simulated: the latency and throughput Lighthouse itself
// uses when it throttles through DevTools (150 ms round trips × 3.75, 1.6 Mbit/s × 0.9).
const phone = {
  latency: 150 * 3.75,
  download: (1638.4 * 0.9 * 1024) / 8,
  upload: (675 * 0.9 * 1024) / 8,
  cpu: 4,
  width: 412,
  height: 823,
  scale: 1.75,
  userAgent:
    'Mozilla/5.0 (Linux; Android 11; moto g power (2022)) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/119.0.0.0 Mobile Safari/537.36',
};
const chromeFlags = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];

const targets = [
  { name: 'floor page', dir: floorDir, ready: process.env.FLOOR_READY || '#tombol:enabled' },
  { name: 'Kalandra Amorine', dir: siteDir, ready: process.env.SITE_READY || '#heart.ready' },
];

const load = () => os.loadavg()[0];
const median = (values) => {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Bytes of the site as stored: each file's brotli copy where it has one (what a server sends).
function storedBytes(dir) {
  let total = 0;
  const walk = (d) => {
    for (const entry of fs.readdirSync(d, { withFileTypes: true })) {
      const file = path.join(d, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (!/\.(br|gz)$/.test(entry.name)) {
        total += fs.statSync(fs.existsSync(file + '.br') ? file + '.br' : file).size;
      }
    }
  };
  walk(dir);
  return total;
}

// One first visit in a fresh profile, nothing cached: the bytes the server sent until the
// network rests (the service worker's copy of the site included), and, under the phone's
// throttling, the time from navigation until the ready control is enabled.
async function firstVisit(target, server, throttled) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'amorine-bench-'));
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile,
    args: chromeFlags.filter((f) => f !== '--headless=new') });
  try {
    const page = await browser.newPage();
    await page.setUserAgent(phone.userAgent);
    await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: phone.scale,
      isMobile: true, hasTouch: true });
    const cdp = await page.createCDPSession();
    if (throttled) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: phone.latency,
        downloadThroughput: phone.download, uploadThroughput: phone.upload });
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: phone.cpu });
    }
    // Watches from the document's first moment, so the page's own timing is not disturbed by
    // polling from outside.
    await page.evaluateOnNewDocument((selector) => {
      const look = () => {
        if (globalThis.__tapReady === undefined && document.querySelector(selector)) {
          globalThis.__tapReady = performance.now();
        }
      };
      new MutationObserver(look).observe(document, { subtree: true, childList: true, attributes: true });
      document.addEventListener('DOMContentLoaded', look);
    }, target.ready);
    server.reset();
    await page.goto(server.url, { waitUntil: 'networkidle0', timeout: 120000 });
    await page.waitForFunction(() => globalThis.__tapReady !== undefined, { timeout: 120000 });
    const ready = await page.evaluate(() => globalThis.__tapReady);
    // The service worker keeps the site after the page has shown; its fetches count too.
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.getRegistration()
      .then((r) => r && navigator.serviceWorker.ready)).catch(() => {});
    await new Promise((r) => setTimeout(r, 1500));
    await page.waitForNetworkIdle({ idleTime: 1000, timeout: 60000 }).catch(() => {});
    return { bytes: server.sent(), ready: ready / 1000 };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

function lighthouse(url, outFile) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [lighthouseCli, url, '--output=json', `--output-path=${outFile}`,
      '--quiet', `--chrome-flags=${chromeFlags.join(' ')}`,
      '--only-categories=performance,accessibility,best-practices,seo'],
    { env: { ...process.env, CHROME_PATH: chromium }, stdio: ['ignore', 'ignore', 'pipe'] });
    let errors = '';
    child.stderr.on('data', (d) => (errors += d));
    child.on('close', (code) => {
      if (code !== 0 || !fs.existsSync(outFile)) {
        console.error(`bench: lighthouse failed for ${url} (${code}): ${errors.trim().slice(-500)}`);
        resolve(null);
        return;
      }
      const report = JSON.parse(fs.readFileSync(outFile, 'utf8'));
      const score = (id) => Math.round((report.categories[id]?.score ?? NaN) * 100);
      const audit = (id) => report.audits[id]?.numericValue ?? NaN;
      const failing = [];
      for (const id of ['accessibility', 'best-practices', 'seo']) {
        for (const ref of report.categories[id]?.auditRefs ?? []) {
          const a = report.audits[ref.id];
          if (ref.weight > 0 && a && a.score !== null && a.score < 1) failing.push(`${id}: ${ref.id}`);
        }
      }
      resolve({
        performance: score('performance'), accessibility: score('accessibility'),
        bestPractices: score('best-practices'), seo: score('seo'),
        lcp: audit('largest-contentful-paint') / 1000, cls: audit('cumulative-layout-shift'),
        tbt: audit('total-blocking-time'), interactive: audit('interactive') / 1000,
        fcp: audit('first-contentful-paint') / 1000, bytes: audit('total-byte-weight'), failing,
      });
    });
  });
}

const outDir = fs.mkdtempSync(path.join(os.tmpdir(), 'amorine-lighthouse-'));
const servers = [];
try {
  for (const target of targets) {
    target.server = await serveSite(target.dir);
    servers.push(target.server);
    target.stored = storedBytes(target.dir);
    target.results = [];
  }
  const loads = [load()];
  // Interleaved, so that the machine's load weighs on both alike.
  for (let run = 1; run <= runs; ++run) {
    for (const target of targets) {
      const bytes = await firstVisit(target, target.server, false);
      const tap = await firstVisit(target, target.server, true);
      const lh = await lighthouse(target.server.url, path.join(outDir, `${run}-${targets.indexOf(target)}.json`));
      const result = { sent: bytes.bytes, ready: tap.ready, ...(lh || {}), load: load() };
      loads.push(result.load);
      target.results.push(result);
      console.log(`run ${run}, ${target.name}: sent ${result.sent} B, ready for the first tap ` +
        `${result.ready.toFixed(2)} s, Lighthouse ${lh ? `${lh.performance}/${lh.accessibility}/` +
        `${lh.bestPractices}/${lh.seo}, LCP ${lh.lcp.toFixed(2)} s, CLS ${lh.cls.toFixed(3)}, ` +
        `TBT ${Math.round(lh.tbt)} ms, TTI ${lh.interactive.toFixed(2)} s` : 'failed'}; load ${result.load.toFixed(2)}`);
      if (lh && lh.failing.length) console.log(`  below 100 in: ${[...new Set(lh.failing)].join(', ')}`);
    }
  }

  const m = (target, key) => median(target.results.map((r) => r[key]));
  const range = (target, key, digits) => {
    const values = target.results.map((r) => r[key]).filter(Number.isFinite);
    return values.length ? values.map((v) => v.toFixed(digits)).join(' / ') : 'n/a';
  };
  const kb = (bytes) => (Number.isFinite(bytes) ? `${(bytes / 1024).toFixed(1)} KB` : 'n/a');
  const fixed = (v, d) => (Number.isFinite(v) ? v.toFixed(d) : 'n/a');
  const [floor, site] = targets;
  const rows = [
    ['bytes sent on a first visit (brotli), service worker included', (t) => kb(m(t, 'sent'))],
    ['the site as stored (each file\'s .br copy)', (t) => kb(t.stored)],
    ['ready for the first tap (page wired, under DevTools throttling), median', (t) => `${fixed(m(t, 'ready'), 2)} s`],
    ['ready for the first tap, each run', (t) => `${range(t, 'ready', 2)} s`],
    ['Lighthouse performance', (t) => fixed(m(t, 'performance'), 0)],
    ['Lighthouse accessibility', (t) => fixed(m(t, 'accessibility'), 0)],
    ['Lighthouse best practices', (t) => fixed(m(t, 'bestPractices'), 0)],
    ['Lighthouse SEO', (t) => fixed(m(t, 'seo'), 0)],
    ['largest contentful paint', (t) => `${fixed(m(t, 'lcp'), 2)} s`],
    ['cumulative layout shift', (t) => fixed(m(t, 'cls'), 3)],
    ['total blocking time', (t) => `${fixed(m(t, 'tbt'), 0)} ms`],
    ['time to interactive (Lighthouse)', (t) => `${fixed(m(t, 'interactive'), 2)} s`],
  ];
  console.log('');
  console.log(`Median of ${runs} interleaved run${runs > 1 ? 's' : ''}; Lighthouse 12.2.3, default mobile run ` +
    `(simulated slow 4G, 4× CPU); load average ${Math.min(...loads).toFixed(2)} to ${Math.max(...loads).toFixed(2)} ` +
    `(${os.cpus().length} cores)`);
  console.log('');
  console.log(`| | ${floor.name} | ${site.name} |`);
  console.log('|---|---|---|');
  for (const [label, cell] of rows) console.log(`| ${label} | ${cell(floor)} | ${cell(site)} |`);
  const lag = m(site, 'ready') - m(floor, 'ready');
  console.log('');
  console.log(`ready for the first tap after the floor page: ${fixed(lag, 2)} s (median)`);
} finally {
  for (const server of servers) await server.close();
  fs.rmSync(outDir, { recursive: true, force: true });
}
