// The name boxes take only what the engine's Western set holds, as the desktop's boxes do: a
// character the set lacks becomes its nearest letter, or is refused when it has none. The set and
// the plain twins of stroke letters come from the engine; Unicode's decompositions from the
// browser, which has them already.

const MARK = /^\p{M}$/u;
const CONTROL_OR_FORMAT = /^[\p{Cc}\p{Cf}]$/u;
const SPACE_SEPARATOR = /^\p{Zs}$/u;
const LINE_BREAKS = new Set([0x0a, 0x0d, 0x09, 0x0b, 0x0c, 0x85, 0x2028, 0x2029]);

const isMark = (c) => MARK.test(String.fromCodePoint(c));

function codePoints(text) {
  const points = [];
  for (let i = 0; i < text.length; ) {
    const c = text.codePointAt(i);
    points.push(c);
    i += c > 0xffff ? 2 : 1;
  }
  return points;
}

// Whether every code unit of a non-empty text is in the set (a surrogate never is).
function allWestern(text, set) {
  if (text === '') return false;
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    if ((unit >= 0xd800 && unit <= 0xdfff) || !set.isWestern(unit)) return false;
  }
  return true;
}

function nearestWestern(c, set) {
  const alone = String.fromCodePoint(c);
  if (SPACE_SEPARATOR.test(alone)) return ' ';
  const plain = set.strokeLetter(c);
  if (plain) return plain;

  const compatible = alone.normalize('NFKC');
  if (allWestern(compatible, set)) return compatible; // full-width letters, ligatures

  // The base letter with as many of its accents as still compose to a Western letter.
  const points = codePoints(alone.normalize('NFKD'));
  let result = '';
  for (let i = 0; i < points.length; ) {
    const base = points[i++];
    if (isMark(base)) continue;
    let letter;
    if (allWestern(String.fromCodePoint(base), set)) {
      letter = String.fromCodePoint(base);
    } else if (set.strokeLetter(base)) {
      letter = set.strokeLetter(base);
    } else {
      return '';
    }
    for (; i < points.length && isMark(points[i]); ++i) {
      const trial = (letter + String.fromCodePoint(points[i])).normalize('NFC');
      if (trial.length === 1 && allWestern(trial, set)) letter = trial;
    }
    result += letter;
  }
  return result;
}

/**
 * The text as a name box holds it. `set` gives isWestern(codePoint) and strokeLetter(codePoint).
 * @returns {{text: string, changed: boolean, refused: boolean}}
 */
export function fitToWestern(text, set) {
  const points = codePoints(text.normalize('NFC'));
  let out = '';
  let refused = false;
  for (let i = 0; i < points.length; ++i) {
    const c = points[i];
    if (LINE_BREAKS.has(c)) {
      if (c === 0x0d && points[i + 1] === 0x0a) ++i;
      out += ' ';
      continue;
    }
    if (c >= 0xd800 && c <= 0xdfff) {
      // half of a broken surrogate pair
      refused = true;
      continue;
    }
    const alone = String.fromCodePoint(c);
    if (CONTROL_OR_FORMAT.test(alone) || isMark(c)) continue;
    if (set.isWestern(c)) {
      out += alone;
      continue;
    }
    const nearest = nearestWestern(c, set);
    if (nearest === '') refused = true;
    out += nearest;
  }
  return { text: out, changed: out !== text, refused };
}

/**
 * What a box holds after an edit, as the desktop's validator decides: a refused edit is undone
 * (the box keeps `before`), a changed one is replaced by its fitted text with the caret after the
 * fitted part that stood before it.
 * @returns {{value: string, caret: number, notice: 'replaced'|'refused'|null}}
 */
export function filterEdit(before, after, caret, set) {
  const fit = fitToWestern(after, set);
  if (fit.refused) return { value: before, caret: -1, notice: 'refused' };
  if (!fit.changed) return { value: after, caret, notice: null };
  const head = fitToWestern(after.slice(0, caret), set).text.length;
  return { value: fit.text, caret: Math.min(head, fit.text.length), notice: 'replaced' };
}
