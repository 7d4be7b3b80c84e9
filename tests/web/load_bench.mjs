// Loads two sites in headless Chromium in turn, A B A B, each time in a fresh browser profile with
// nothing cached, and measures the time from navigation to the first frame that draws the window
// (the first WebGL draw of Qt's compositor, then the frame it lands in), and the bytes the server
// sent. Prints each figure's median and the ratios B / A; passes or fails nothing.
//
// Usage: node load_bench.mjs SITE_A SITE_B [RUNS]
import { spawn } from 'node:child_process';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(process.env.AMORINE_NODE_MODULES + '/');
const puppeteer = require('puppeteer-core');
const here = path.dirname(fileURLToPath(import.meta.url));

const [siteA, siteB, runsText] = process.argv.slice(2);
const runs = Number(runsText || 9);

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, 'site_server.py'), dir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (data) => resolve({ server, url: `http://127.0.0.1:${String(data).trim()}/` }));
    server.once('error', reject);
  });
}

const sites = [await serve(siteA), await serve(siteB)];
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Notes the first WebGL draw and the animation frame after it, when the browser shows it.
const firstPaintProbe = () => {
  for (const kind of [globalThis.WebGLRenderingContext, globalThis.WebGL2RenderingContext]) {
    if (!kind) continue;
    for (const name of ['drawArrays', 'drawElements']) {
      const original = kind.prototype[name];
      kind.prototype[name] = function (...args) {
        if (globalThis.__firstDraw === undefined) {
          globalThis.__firstDraw = performance.now();
          requestAnimationFrame(() => { globalThis.__firstPaint = performance.now(); });
        }
        return original.apply(this, args);
      };
    }
  }
};

async function loadOnce(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.evaluateOnNewDocument(firstPaintProbe);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => globalThis.__firstPaint !== undefined, { timeout: 120000 });
  const paint = await page.evaluate(() => globalThis.__firstPaint);
  await page.waitForNetworkIdle({ idleTime: 500, timeout: 60000 }).catch(() => {});
  await context.close();
  return { paint, bytes };
}

const results = [[], []];
try {
  for (let r = 0; r < runs; ++r) {
    for (const i of [0, 1]) results[i].push(await loadOnce(sites[i].url));
  }
} finally {
  await browser.close();
  for (const site of sites) site.server.kill();
}

const median = (values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const paint = results.map((list) => median(list.map((x) => x.paint)));
const bytes = results.map((list) => median(list.map((x) => x.bytes)));
console.log(`first paint ms   A ${paint[0].toFixed(0)}  B ${paint[1].toFixed(0)}  ratio ${(paint[1] / paint[0]).toFixed(2)}`);
console.log(`bytes received   A ${bytes[0]}  B ${bytes[1]}  ratio ${(bytes[1] / bytes[0]).toFixed(2)}`);
console.log('runs: ' + results.map((list, i) => (i ? 'B ' : 'A ') + list.map((x) => x.paint.toFixed(0)).join(' ')).join(' | '));
