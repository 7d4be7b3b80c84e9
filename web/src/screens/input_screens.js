// What the Match Indicator and the Personality Analyzer share: the name boxes and their filter,
// the birth dates, "Clear All", the 3-character rule and the start and end of a run.

import { filterEdit } from '../name_filter.js';
import { dayOf } from '../result.js';
import { text } from '../texts.js';

const pad = (n, width = 2) => String(n).padStart(width, '0');

export function dayValue(day) {
  return `${pad(day.year, 4)}-${pad(day.month)}-${pad(day.day)}`;
}

/** The day a date box holds, or null while it holds none (a phone's wheel can clear it). */
export function dayOfValue(value) {
  const m = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(value);
  return m ? { year: +m[1], month: +m[2], day: +m[3] } : null;
}

export function today() {
  return dayOf(new Date());
}

export class InputScreens {
  /**
   * @param engine the loaded engine
   * @param ui {tip: Hints, message: (caption, text) => Promise, root: HTMLElement}
   */
  constructor(engine, ui) {
    this.engine = engine;
    this.ui = ui;
    this.clearAll = [];
    this.running = false;
    this.onRunStart = () => {};
    const clear = document.getElementById('lblClear');
    clear.addEventListener('click', () => this.pressClearAll());
  }

  onClearAll(action) {
    this.clearAll.push(action);
  }

  pressClearAll() {
    if (this.running) return;
    for (const action of this.clearAll) action();
  }

  /**
   * Wires a name box: its limit, the filter on whatever a keyboard commits (letters one by one,
   * whole words, an IME's composition once it ends, a paste), and `changed` after each change.
   */
  watchName(box, limit, changed) {
    box.maxLength = limit;
    let held = box.value;
    let composing = false;
    const apply = () => {
      const caret = box.selectionStart ?? box.value.length;
      const edit = filterEdit(held, box.value, caret, this.engine);
      let value = edit.value.slice(0, limit);
      if (value !== box.value) {
        box.value = value;
        const at = edit.caret < 0 ? value.length : Math.min(edit.caret, value.length);
        box.setSelectionRange(at, at);
      }
      if (edit.notice) {
        this.ui.tip.show(box, text(edit.notice === 'refused' ? 'refusedNotice' : 'replacedNotice'));
      }
      if (value !== held) {
        held = value;
        changed();
      }
    };
    box.addEventListener('compositionstart', () => (composing = true));
    box.addEventListener('compositionend', () => {
      composing = false;
      apply();
    });
    box.addEventListener('input', (event) => {
      if (composing || event.isComposing) return;
      apply();
    });
    // A value set by the page is the box's new held text.
    return {
      set(value) {
        box.value = value;
        if (value !== held) {
          held = value;
          changed();
        }
      },
    };
  }

  // A date box always holds a day, as the desktop's pickers do: a phone's wheel or a keyboard
  // that empties it gets the day it held back.
  watchDate(box, changed) {
    box.min = dayValue(this.engine.birthDateMin);
    box.max = dayValue(this.engine.birthDateMax);
    let held = box.value;
    const edited = () => {
      if (!dayOfValue(box.value)) {
        if (document.activeElement === box && box.validity.badInput) return; // still being typed
        box.value = held;
      }
      if (box.value !== held) {
        held = box.value;
        changed();
      }
    };
    box.addEventListener('change', edited);
    box.addEventListener('input', edited);
    box.addEventListener('blur', edited);
    return {
      set(value) {
        box.value = value;
        held = value;
      },
    };
  }

  /** Whether every name has the least length; otherwise the desktop's message, once. */
  namesLongEnough(names) {
    if (names.every((name) => name.length >= this.engine.minNameLength)) return true;
    this.ui.message(text('programName'), text('shortNameMessage'));
    return false;
  }

  /** Names as the engine takes them: the boxes' text, whatever the filter left there. */
  person(fullBox, nickBox, dateBox) {
    const birthDate = dayOfValue(dateBox.value);
    return { fullName: fullBox.value, nickName: nickBox.value, birthDate };
  }

  startRun() {
    // The controls rest while a run counts up; the live region and the timer go on.
    this.running = true;
    this.onRunStart();
    this.ui.root.setAttribute('aria-busy', 'true');
    for (const part of document.querySelectorAll('#heart section, #toolbar, #inputs-foot, .actions')) {
      part.inert = true;
    }
  }

  endRun() {
    this.running = false;
    this.ui.root.removeAttribute('aria-busy');
    for (const part of document.querySelectorAll('[inert]')) part.inert = false;
  }

  /**
   * After a run the desktop puts the focus into the first name box. A phone's keyboard would
   * cover the result then, so a touch screen shows the result instead.
   */
  focusAfterRun(box, result) {
    if (matchMedia('(pointer: coarse)').matches) {
      result.scrollIntoView({ block: 'nearest', behavior: 'auto' });
    } else {
      box.focus({ preventScroll: false });
    }
  }

  announce(message) {
    const live = document.getElementById('announce');
    live.textContent = '';
    // A new node in the live region, so the same text twice is read twice.
    requestAnimationFrame(() => (live.textContent = message));
  }
}

/** Whether the count-up should show its final text at once. */
export function reducedMotion() {
  return matchMedia('(prefers-reduced-motion: reduce)').matches;
}
