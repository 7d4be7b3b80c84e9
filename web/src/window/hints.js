// The desktop's hints (tool tips), shown on hover as there, and on a tap and on focus too, where
// there is no pointer to rest.

import { text } from '../texts.js';

const SHOWN_MS = 2500;

export class Hints {
  constructor() {
    this.tip = document.getElementById('tip');
    this.timer = 0;
    this.owner = null;
    const hintOf = (target) => target.closest?.('[data-hint]');
    const show = (event) => {
      const el = hintOf(event.target);
      if (el) this.show(el, this.textOf(el));
    };
    document.addEventListener('pointerover', (e) => e.pointerType === 'mouse' && show(e));
    document.addEventListener('pointerout', (e) => {
      if (e.pointerType === 'mouse' && hintOf(e.target) === this.owner) this.hide();
    });
    document.addEventListener('pointerup', (e) => e.pointerType !== 'mouse' && show(e));
    document.addEventListener('focusin', (e) => {
      if (e.target.matches?.(':focus-visible')) show(e);
    });
    // Only the hint of what loses the focus goes: a tap on a bar shows its hint on pointerup,
    // and the box that had the focus loses it after that, as the tap's mouse events follow.
    document.addEventListener('focusout', (e) => {
      if (this.owner?.contains(e.target)) this.hide();
    });
    document.addEventListener('keydown', (e) => e.key === 'Escape' && this.hide());
  }

  // A hint names a text by id; a bar's hint after a run is the text itself.
  textOf(el) {
    const hint = el.dataset.hint;
    return el.hasAttribute('data-hint-text') ? hint : text(hint).trim();
  }

  show(el, message) {
    if (!message) return;
    this.owner = el;
    this.tip.textContent = message;
    this.tip.hidden = false;
    const box = el.getBoundingClientRect();
    const tip = this.tip.getBoundingClientRect();
    const left = Math.max(4, Math.min(box.left, innerWidth - tip.width - 4));
    // Above the control, where a finger on it does not cover the hint, unless there is no room.
    const above = box.top - tip.height - 4;
    const top = above < 4 ? box.bottom + 4 : above;
    this.tip.style.left = `${left}px`;
    this.tip.style.top = `${Math.max(4, top)}px`;
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.hide(), SHOWN_MS);
  }

  hide() {
    this.owner = null;
    this.tip.hidden = true;
  }
}
