// Riwayat's list: newest or highest first, each entry shown again or removed, everything removed
// after one question, and the tick that keeps it in the browser's storage.

import { dayOf } from '../result.js';
import { text } from '../texts.js';
import { fill, sortedEntries } from './history.js';

const $ = (id) => document.getElementById(id);

export class HistoryView {
  /**
   * @param store a HistoryStore
   * @param engine for dates as the desktop writes them
   * @param show puts an entry back on its screen
   */
  constructor(store, engine, show) {
    this.store = store;
    this.engine = engine;
    this.show = show;
    this.order = 'newest';
    this.dialog = $('riwayat');
    $('keepHistory').addEventListener('change', async (event) => {
      const on = event.target.checked;
      await this.store.setKeeping(on);
      event.target.checked = this.store.keeping;
    });
    for (const [id, order] of [['orderNewest', 'newest'], ['orderHighest', 'highest']]) {
      $(id).addEventListener('click', () => {
        this.order = order;
        this.render();
      });
    }
    $('clearHistory').addEventListener('click', async () => {
      if (this.store.entries.length === 0) return;
      if (!confirm(fill(text('historyClearQuestion'), this.store.entries.length))) return;
      await this.store.clear();
      this.render();
    });
  }

  open() {
    if (this.dialog.open) return;
    this.render();
    this.dialog.showModal();
  }

  whenText(when) {
    return this.engine.runTime(dayOf(when), when.getHours(), when.getMinutes());
  }

  render() {
    $('keepHistory').checked = this.store.keeping;
    $('orderNewest').setAttribute('aria-pressed', String(this.order === 'newest'));
    $('orderHighest').setAttribute('aria-pressed', String(this.order === 'highest'));
    const list = $('riwayatList');
    list.replaceChildren();
    for (const entry of sortedEntries(this.store.entries, this.order)) {
      const li = document.createElement('li');
      const what = document.createElement('span');
      what.className = 'what';
      what.textContent =
        entry.kind === 'match'
          ? `${entry.man.nickName} & ${entry.woman.nickName} · ${entry.percent} %`
          : `${entry.person.nickName} · ${text('historyReport')}`;
      const when = document.createElement('span');
      when.className = 'when';
      when.textContent = this.whenText(entry.when);
      what.append(when);
      const showButton = button(text('historyShow'), () => {
        this.dialog.close();
        this.show(entry);
      });
      const removeButton = button(text('historyRemove'), async () => {
        await this.store.remove(entry.id);
        this.render();
      });
      li.append(what, showButton, removeButton);
      list.append(li);
    }
  }
}

/** A plain button that does `action`; the result's share and copy buttons are these too. */
export function button(label, action) {
  const b = document.createElement('button');
  b.type = 'button';
  b.className = 'act';
  b.textContent = label;
  b.addEventListener('click', action);
  return b;
}
