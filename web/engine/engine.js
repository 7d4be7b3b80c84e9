// The page's way into the program's engine (typed in engine.d.ts): loads amorine_engine.wasm
// through the emscripten loader beside this file and wraps its C interface (engine_api.cpp) in
// plain JS values. The module's texts arrive as UTF-8; names go in as UTF-8 and the module turns
// them into the program's Windows-1252 bytes, refusing a name with a character outside the set.

import createAmorineEngine from './amorine_engine.js';

// The numbers of engine_api.cpp's lists and constants, in its order.
const List = { sayings: 0, about: 1, credits: 2, months: 3, aspects: 4, composed: 5 };
const COMPOSED_IDS = ['windowTitle', 'editionLine', 'teamLine'];
const REFUSED = -1e300;

export async function loadEngine(options = {}) {
  const init = {};
  if (options.wasmBinary) {
    init.wasmBinary = options.wasmBinary;
  } else if (options.wasmUrl) {
    init.locateFile = () => options.wasmUrl;
  } else if (typeof process === 'object' && process.versions && process.versions.node) {
    // node has no fetch for files: the bytes beside this module.
    const { readFile } = await import('node:fs/promises');
    init.wasmBinary = await readFile(new URL('amorine_engine.wasm', import.meta.url));
  }
  return wrap(await createAmorineEngine(init));
}

function wrap(m) {
  const heap = m.HEAPU8;  // the module's memory never grows, so this view stays valid
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();

  const text = (pointer) => {
    let end = pointer;
    while (heap[end] !== 0) ++end;
    return decoder.decode(heap.subarray(pointer, end));
  };

  const slotBytes = m._amorine_slot_bytes();
  const putName = (slot, name, what) => {
    if (typeof name !== 'string') throw new TypeError(`${what} is not a string`);
    const at = m._amorine_slot(slot);
    const { read, written } = encoder.encodeInto(name, heap.subarray(at, at + slotBytes - 1));
    if (read !== name.length) throw new RangeError(`${what} is too long`);
    heap[at + written] = 0;
  };

  const dayArgs = (day, what) => {
    if (!day || ![day.year, day.month, day.day].every(Number.isInteger)) {
      throw new TypeError(`${what} is not a day`);
    }
    return [day.year, day.month, day.day];
  };

  const list = (n) => {
    const items = [];
    const size = m._amorine_list_size(n);
    for (let i = 0; i < size; ++i) items.push(text(m._amorine_list_item(n, i)));
    return Object.freeze(items);
  };

  const pane = (n) => {
    const lines = [];
    const size = m._amorine_pane_size(n);
    for (let i = 0; i < size; ++i) lines.push(text(m._amorine_pane_line(n, i)));
    return lines;
  };

  const texts = {};
  for (let i = 0, count = m._amorine_text_count(); i < count; ++i) {
    texts[text(m._amorine_text_key(i))] = text(m._amorine_text(i));
  }
  list(List.composed).forEach((value, i) => { texts[COMPOSED_IDS[i]] = value; });
  const months = list(List.months);
  months.forEach((value, i) => { texts[`month${i + 1}`] = value; });
  Object.freeze(texts);

  const constant = (n) => m._amorine_constant(n);
  const aspectPercentText = (score) => text(m._amorine_aspect_percent_text(score));
  const aspectHint = (n, score) => text(m._amorine_aspect_hint(n, score));

  return Object.freeze({
    computeMatch(man, woman) {
      putName(0, man.fullName, "the man's full name");
      putName(1, man.nickName, "the man's nickname");
      putName(2, woman.fullName, "the woman's full name");
      putName(3, woman.nickName, "the woman's nickname");
      const result = m._amorine_compute_match(...dayArgs(man.birthDate, "the man's birth date"),
                                              ...dayArgs(woman.birthDate, "the woman's birth date"));
      if (result === REFUSED) {
        throw new RangeError('a name holds a character outside Windows-1252, or a date is out of range');
      }
      const aspects = [];
      for (let n = 0; n < 9; ++n) aspects.push(m._amorine_aspect(n));
      return {
        result,
        resultText: text(m._amorine_match_result_text(result)),
        aspects,
        aspectTexts: aspects.map(aspectPercentText),
        aspectHints: aspects.map((score, n) => aspectHint(n, score)),
        barHeights: aspects.map((score) => m._amorine_aspect_bar_height(score)),
        manCaption: text(m._amorine_match_caption(1)),
        womanCaption: text(m._amorine_match_caption(0)),
      };
    },

    buildReport(person, isBoy, today) {
      putName(0, person.fullName, 'the full name');
      putName(1, person.nickName, 'the nickname');
      const built = m._amorine_build_report(...dayArgs(person.birthDate, 'the birth date'),
                                            isBoy ? 1 : 0, ...dayArgs(today, 'today'));
      if (!built) {
        throw new RangeError('a name is empty or holds a character outside Windows-1252, or a date is out of range');
      }
      return { personality: pane(0), today: pane(1), caption: text(m._amorine_report_caption()) };
    },

    asWestern(name) {
      putName(0, name, 'the text');
      const pointer = m._amorine_as_western(0);
      return pointer ? text(pointer) : null;
    },

    advanceCounter: (counter) => m._amorine_advance_counter(counter),
    matchCountUpContinues: (result, counter) => m._amorine_match_continues(result, counter) !== 0,
    reportProgressContinues: (target, counter) => m._amorine_report_continues(target, counter) !== 0,
    oneDecimalText: (x) => text(m._amorine_one_decimal_text(x)),
    matchResultText: (result) => text(m._amorine_match_result_text(result)),
    progressText: (counter) => text(m._amorine_progress_text(counter)),
    progressWidth: (counter) => m._amorine_progress_width(counter),
    progressFullWidth: constant(5),
    reportTarget: constant(4),
    tickMilliseconds: constant(6),

    signCaption: (birthDate, who) =>
      text(m._amorine_sign_caption(...dayArgs(birthDate, 'the birth date'), who === 'Boy' ? 1 : 0)),
    aspectName: (n) => text(m._amorine_list_item(List.aspects, n)),
    aspectPercentText,
    aspectHint,
    aspectBarHeight: (score) => m._amorine_aspect_bar_height(score),
    indonesianDate: (day) => text(m._amorine_indonesian_date(...dayArgs(day, 'the day'))),
    runTime: (day, hour, minute) =>
      text(m._amorine_run_time(...dayArgs(day, 'the day'), hour, minute)),

    minNameLength: constant(0),
    fullNameLimit: constant(1),
    nickNameLimit: constant(2),
    reportNickNameLimit: constant(3),
    historyRules: Object.freeze({
      version: constant(16),
      entryLimit: constant(17),
      byteLimit: constant(18),
      signCaptionLimit: constant(19),
      idLimit: constant(20),
      percentDigitLimit: constant(21),
    }),
    isWestern: (codePoint) => m._amorine_is_western(codePoint) !== 0,
    strokeLetter: (codePoint) => {
      const plain = m._amorine_stroke_letter(codePoint);
      return plain ? String.fromCharCode(plain) : '';
    },

    texts,
    sayings: list(List.sayings),
    aboutLines: list(List.about),
    creditsLines: list(List.credits),
    months,
    creditsTrigger: Object.freeze({
      fullName: texts.creditsTriggerFullName,
      nickName: texts.creditsTriggerNickName,
    }),
    birthDateMin: Object.freeze({ year: constant(7), month: constant(8), day: constant(9) }),
    birthDateMax: Object.freeze({ year: constant(10), month: constant(11), day: constant(12) }),
    resetDay: Object.freeze({ year: constant(13), month: constant(14), day: constant(15) }),
  });
}
