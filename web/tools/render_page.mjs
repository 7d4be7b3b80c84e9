// Writes the engine's texts into the built page, so that its first paint shows them before any
// script runs (and a reader without scripts sees them too); the page fills them again on start.
// Also the page's description (the About text's opening) and the manifest's name.
//
// Usage: node render_page.mjs DIST   (DIST holds index.html, manifest.webmanifest, engine/)

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const dist = process.argv[2];
const engineDir = join(dist, 'engine');
const wasm = readdirSync(engineDir).find((f) => f.endsWith('.wasm'));
const { loadEngine } = await import(pathToFileURL(join(engineDir, 'engine.js')).href);
const engine = await loadEngine(
  wasm ? { wasmBinary: new Uint8Array(readFileSync(join(engineDir, wasm))) } : undefined,
);

const escape = (s) =>
  s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const text = (id) => {
  if (!Object.hasOwn(engine.texts, id)) {
    console.warn(`render_page: the engine has no text "${id}"`);
    return id;
  }
  return engine.texts[id];
};
const description = engine.aboutLines
  .slice(0, 4)
  .join(' ')
  .replace(/\s+/g, ' ')
  .trim();

let html = readFileSync(join(dist, 'index.html'), 'utf8');
// An element's text: <tag ... data-t="id" ...></tag>
html = html.replace(
  /(<([a-z0-9]+)\b[^>]*\sdata-t="(\w+)"[^>]*>)[^<]*(<\/\2>)/g,
  (_, open, tag, id, close) => `${open}${escape(text(id))}${close}`,
);
// Its name for assistive technology.
html = html.replace(/<[a-z0-9]+\b[^>]*\sdata-t-label="(\w+)"[^>]*>/g, (tag, id) =>
  tag.replace(/>$/, ` aria-label="${escape(text(id).trim())}">`),
);
html = html.replace(/<[a-z0-9]+\b[^>]*\sdata-hint="(\w+)"[^>]*>/g, (tag, id) =>
  tag.includes('aria-label=') ? tag : tag.replace(/>$/, ` aria-label="${escape(text(id).trim())}">`),
);
html = html.replace(/data-t-content="@about"/, `content="${escape(description)}"`);
html = html.replace('<html lang="id">', '<html lang="id" data-rendered>');
writeFileSync(join(dist, 'index.html'), html);

const manifestPath = join(dist, 'manifest.webmanifest');
const manifest = readFileSync(manifestPath, 'utf8')
  .replace('{{programName}}', JSON.stringify(text('programName')).slice(1, -1))
  .replace('{{description}}', JSON.stringify(description).slice(1, -1));
writeFileSync(manifestPath, manifest);
