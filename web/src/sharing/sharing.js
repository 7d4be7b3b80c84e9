// Sharing a result: a match as the desktop's picture card (PNG), a report as its text; through the
// phone's share sheet where the browser can share files, otherwise downloaded. Ctrl+C copies the
// text form.

import { cardFileName, dayOf, resultText } from '../result.js';

// The card's layout, in CSS pixels, as the desktop draws it.
const W = 420;
const H = 410;
const MARGIN = 16;
const FIRST_ROW_TOP = 194;
const ROW = 19;
const SANS = '"Amorine Sans",Arial,sans-serif';
const SERIF = '"Amorine Serif","Times New Roman",serif';
const COLOURS = {
  pink: '#fc98df', field: '#fdace4', accent: '#fe81e8', rose: '#7a0f58', purple: '#800080',
  navy: '#000080', maroon: '#800000', yellow: '#ffff00',
};

function loadImage(src) {
  return new Promise((resolve) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => resolve(null);
    img.src = src;
  });
}

// One line of text in its box, smaller where it would not fit, cut short only where even the
// smallest size is too wide.
function drawFitted(g, text, x, y, width, height, font, colour, align) {
  let { size } = font;
  const make = (s) => `${font.style ?? ''} ${s}px ${font.family}`;
  g.font = make(size);
  while (size > 10 && g.measureText(text).width > width) g.font = make(--size);
  let shown = text;
  while (shown.length > 1 && g.measureText(shown).width > width) shown = shown.slice(0, -2) + '…';
  g.fillStyle = colour;
  g.textAlign = align;
  g.textBaseline = 'middle';
  const at = align === 'center' ? x + width / 2 : align === 'right' ? x + width : x;
  g.fillText(shown, at, y + height / 2);
}

/** The card of a match result as PNG bytes. */
export async function matchCardPng(result, words, scale = 2) {
  const canvas = document.createElement('canvas');
  canvas.width = W * scale;
  canvas.height = H * scale;
  const g = canvas.getContext('2d');
  g.scale(scale, scale);
  const ground = g.createLinearGradient(0, 0, 0, H);
  ground.addColorStop(0, COLOURS.field);
  ground.addColorStop(1, COLOURS.pink);
  g.fillStyle = ground;
  g.fillRect(0, 0, W, H);
  g.lineWidth = 2;
  g.strokeStyle = COLOURS.rose;
  g.beginPath();
  g.roundRect(3, 3, W - 6, H - 6, 14);
  g.stroke();
  g.lineWidth = 1;
  g.strokeStyle = COLOURS.accent;
  g.beginPath();
  g.roundRect(7, 7, W - 14, H - 14, 11);
  g.stroke();

  const heart = await loadImage('assets/heart.svg');
  if (heart) g.drawImage(heart, 24, 16, 42, 38);
  drawFitted(g, words.programName, 74, 14, 330, 32, { size: 26, style: 'italic bold', family: SERIF }, COLOURS.purple, 'left');
  drawFitted(g, words.matchTitle, 76, 44, 320, 18, { size: 13, style: 'italic', family: SANS }, COLOURS.rose, 'left');
  g.strokeStyle = COLOURS.accent;
  g.lineWidth = 2;
  g.beginPath();
  g.moveTo(20, 70);
  g.lineTo(W - 20, 70);
  g.stroke();

  const person = (p, left, colour) => {
    drawFitted(g, p.fullName, left, 80, 170, 24, { size: 18, style: 'bold', family: SERIF }, colour, 'center');
    drawFitted(g, p.signCaption, left, 104, 170, 20, { size: 15, style: 'italic bold', family: SERIF }, colour, 'center');
  };
  person(result.man, MARGIN, COLOURS.navy);
  person(result.woman, W - MARGIN - 170, COLOURS.maroon);
  if (heart) g.drawImage(heart, W / 2 - 20, 84, 40, 36);

  // The result figure as the window shows it: yellow letters in a deep rose ring.
  g.font = `bold 36px ${SERIF}`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.lineJoin = 'round';
  g.lineWidth = 4;
  g.strokeStyle = COLOURS.rose;
  g.strokeText(`${result.percent} %`, W / 2, 152);
  g.fillStyle = COLOURS.yellow;
  g.fillText(`${result.percent} %`, W / 2, 152);

  g.fillStyle = COLOURS.field;
  g.strokeStyle = '#000';
  g.lineWidth = 2;
  g.beginPath();
  g.roundRect(MARGIN + 1, 185, W - 2 * MARGIN - 2, 184, 8);
  g.fill();
  g.stroke();
  result.aspects.forEach((score, n) => {
    const top = FIRST_ROW_TOP + ROW * n;
    drawFitted(g, result.aspectNames[n], 28, top, 140, ROW, { size: 12, family: SANS }, COLOURS.navy, 'left');
    const trackTop = top + (ROW - 10) / 2;
    g.fillStyle = '#fff';
    g.fillRect(170, trackTop, 170, 10);
    g.fillStyle = COLOURS.accent;
    g.fillRect(170, trackTop, (170 * Math.min(Math.max(score, 0), 1000)) / 1000, 10);
    g.strokeStyle = '#000';
    g.lineWidth = 1;
    g.strokeRect(170.5, trackTop + 0.5, 169, 9);
    drawFitted(g, result.aspectTexts[n], 346, top, 48, ROW, { size: 12, style: 'bold', family: SANS }, COLOURS.navy, 'right');
  });
  drawFitted(g, words.indonesianDate(dayOf(result.when)), MARGIN, 378, W - 2 * MARGIN, 20, { size: 12, family: SANS }, COLOURS.rose, 'center');
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}

/** The result as a file: a match's card, a report's text. */
export async function resultFile(result, words) {
  if (result.kind === 'match') {
    const png = await matchCardPng(result, words);
    return new File([png], `${cardFileName(result)}.png`, { type: 'image/png' });
  }
  return new File([resultText(result, words)], `${cardFileName(result)}.txt`, {
    type: 'text/plain',
  });
}

/** Whether this browser can hand a file to the share sheet. */
export function canShareFiles(file) {
  return typeof navigator.canShare === 'function' && navigator.canShare({ files: [file] });
}

export async function shareOrDownload(file) {
  if (canShareFiles(file)) {
    try {
      await navigator.share({ files: [file] });
      return 'shared';
    } catch (error) {
      if (error?.name === 'AbortError') return 'cancelled';
    }
  }
  const url = URL.createObjectURL(file);
  const a = document.createElement('a');
  a.href = url;
  a.download = file.name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10_000);
  return 'downloaded';
}

export async function copyText(result, words) {
  const text = resultText(result, words);
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}
