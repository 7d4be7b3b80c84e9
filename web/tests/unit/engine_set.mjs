// The Western set the name rules go by, and the rules Riwayat keeps: the engine's own when a built
// one is at hand (AMORINE_WEB_ENGINE, AMORINE_ENGINE_DIR, or the site's build), otherwise this
// stand-in of the same answers: Windows-1252's characters, the desktop's plain twins of stroke
// letters, and the desktop's numbers (the engine's test checks the engine's against them).

import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const dirs = [
  process.env.AMORINE_WEB_ENGINE,
  process.env.AMORINE_ENGINE_DIR,
  join(root, 'build-web/dist/engine'),
].filter(Boolean);

async function realEngine() {
  for (const dir of dirs) {
    const wasm = join(dir, 'amorine_engine.wasm');
    if (!existsSync(wasm)) continue;
    const { loadEngine } = await import(pathToFileURL(join(dir, 'engine.js')).href);
    return loadEngine({ wasmBinary: new Uint8Array(readFileSync(wasm)) });
  }
  return null;
}

const HIGH = [
  0x20ac, 0x81, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160, 0x2039,
  0x152, 0x8d, 0x17d, 0x8f, 0x90, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc,
  0x2122, 0x161, 0x203a, 0x153, 0x9d, 0x17e, 0x178,
];
const STROKES = {
  0x110: 'D', 0x111: 'd', 0x126: 'H', 0x127: 'h', 0x131: 'i', 0x138: 'k', 0x141: 'L', 0x142: 'l',
  0x14a: 'N', 0x14b: 'n', 0x166: 'T', 0x167: 't', 0x180: 'b', 0x1b5: 'Z', 0x1b6: 'z', 0x1e4: 'G',
  0x1e5: 'g', 0x268: 'i', 0x289: 'u', 0x2010: '-', 0x2011: '-',
};
const standIn = {
  isWestern: (c) => c < 0x80 || (c > 0x9f && c <= 0xff) || HIGH.includes(c),
  strokeLetter: (c) => STROKES[c] ?? '',
  minNameLength: 3,
  fullNameLimit: 40,
  nickNameLimit: 15,
  reportNickNameLimit: 40,
  birthDateMin: { year: 100, month: 1, day: 1 },
  birthDateMax: { year: 9999, month: 12, day: 31 },
  historyRules: {
    version: 1, entryLimit: 200, byteLimit: 1024 * 1024, signCaptionLimit: 40, idLimit: 64,
    percentDigitLimit: 9,
  },
};

export const engine = await realEngine();
export const westernSet = engine ?? standIn;
export const usingEngine = engine !== null;
