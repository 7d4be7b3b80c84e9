// The Match Indicator: two people's names and birth dates, the run of the heart and the result,
// counted up tick by tick, then the chart of nine aspects and both signs.

import { matchResult } from '../result.js';
import { text } from '../texts.js';
import { dayValue, reducedMotion, today } from './input_screens.js';

// The letter labels' ids, in chart order, as the desktop names them.
const LETTERS = [
  'lblMusik', 'lblPergaulan', 'lblKedewasaan', 'lblKecerdasan', 'lblHobi',
  'lblLingkungan', 'lblKesabaran', 'lblEmosi', 'lblKeterbukaan',
];

const $ = (id) => document.getElementById(id);

export class MatchIndicator {
  constructor(engine, inputs, ui) {
    this.engine = engine;
    this.inputs = inputs;
    this.ui = ui;
    this.section = $('screen-match');
    this.hasil = $('lblHasil');
    this.chart = $('shpTampilan');
    this.boy = $('lblBoy');
    this.girl = $('lblGirl');
    this.animating = false;
    this.counter = 0;
    this.outcome = null;
    this.shown = null; // the result on display
    this.onFinished = () => {};

    const changed = () => this.txtNama1aChange();
    this.names = {};
    for (const [id, limit] of [
      ['txtNama1a', engine.fullNameLimit],
      ['txtNama1b', engine.nickNameLimit],
      ['txtNama2a', engine.fullNameLimit],
      ['txtNama2b', engine.nickNameLimit],
    ]) {
      this.names[id] = inputs.watchName($(id), limit, changed);
    }
    this.dates = {};
    for (const id of ['tglLahir1', 'tglLahir2']) this.dates[id] = inputs.watchDate($(id), changed);
    inputs.onClearAll(() => {
      if (this.onDisplay()) this.clearMatchInputs();
    });
    $('imgHeart').addEventListener('click', () => this.imgHeartClick());
    this.watchFocus();
  }

  // Made when first needed, so that the page's start does not wait for it.
  buildChart() {
    const list = $('bars');
    if (list.children.length) return;
    for (let n = 0; n < 9; ++n) {
      const li = document.createElement('li');
      li.innerHTML =
        `<span class="aspect-name"></span><span class="bar-track"><span class="bar" id="Shape${n + 1}"></span></span>` +
        `<span class="letter" id="${LETTERS[n]}" aria-hidden="true"></span><span class="aspect-pct"></span>`;
      li.querySelector('.letter').textContent = text(`barLetter${n}`);
      li.querySelector('.aspect-name').textContent = this.engine.aspectName(n);
      li.dataset.hint = '';
      li.setAttribute('data-hint-text', '');
      list.append(li);
    }
  }

  // The captions between the columns show whose field has the focus: blue the man's, red the
  // woman's, green nobody's.
  watchFocus() {
    const captions = {
      txtNama1a: ['lblNama1', 'var(--blue)'],
      txtNama1b: ['lblNama2', 'var(--blue)'],
      tglLahir1: ['lblBday', 'var(--blue)'],
      txtNama2a: ['lblNama1', 'var(--red)'],
      txtNama2b: ['lblNama2', 'var(--red)'],
      tglLahir2: ['lblBday', 'var(--red)'],
    };
    for (const [id, [caption, colour]] of Object.entries(captions)) {
      $(id).addEventListener('focus', () => ($(caption).style.color = colour));
      $(id).addEventListener('blur', () => ($(caption).style.color = ''));
    }
  }

  onDisplay() {
    return !this.section.hidden;
  }

  result() {
    return this.onDisplay() ? this.shown : null;
  }

  clearMatchInputs() {
    for (const box of Object.values(this.names)) box.set('');
    this.dates.tglLahir1.set(dayValue(this.engine.resetDay));
    this.dates.tglLahir2.set(dayValue(this.engine.resetDay));
    this.txtNama1aChange();
    $('txtNama1a').focus();
  }

  /** Entering the screen: empty names, today's dates, the focus in the first box. */
  enter() {
    this.clearMatchInputs();
    this.showBirthdays(today());
  }

  showBirthdays(day) {
    this.dates.tglLahir1.set(dayValue(day));
    this.dates.tglLahir2.set(dayValue(day));
  }

  hideResult() {
    this.chart.hidden = true;
    this.boy.hidden = true;
    this.girl.hidden = true;
    this.shown = null;
  }

  pressHeart() {
    if (this.onDisplay() && !this.inputs.running) this.imgHeartClick();
  }

  imgHeartClick() {
    const man = this.inputs.person($('txtNama1a'), $('txtNama1b'), $('tglLahir1'));
    const woman = this.inputs.person($('txtNama2a'), $('txtNama2b'), $('tglLahir2'));
    const names = [man.fullName, man.nickName, woman.fullName, woman.nickName];
    if (!this.inputs.namesLongEnough(names)) return;
    this.outcome = this.engine.computeMatch(man, woman);
    // The moment the run records is the heart's press, as on the desktop.
    this.run = { man, woman, when: new Date() };
    this.counter = 0;
    this.animating = true;
    this.shown = null;
    this.chart.hidden = true;
    this.inputs.startRun();
    if (reducedMotion()) while (this.animating) this.tick();
  }

  // One count-up value per tick until the counter passes the result; the tick after shows the
  // result with its chart and signs.
  tick() {
    if (!this.animating) return;
    const e = this.engine;
    if (e.matchCountUpContinues(this.outcome.result, this.counter)) {
      this.hasil.textContent = e.oneDecimalText(this.counter);
      this.counter = e.advanceCounter(this.counter);
      return;
    }
    this.showMatchResult(this.outcome);
    this.animating = false;
    this.inputs.endRun();
    const { man, woman } = this.run;
    this.shown = matchResult({
      man: { ...man, signCaption: this.outcome.manCaption },
      woman: { ...woman, signCaption: this.outcome.womanCaption },
      percent: this.outcome.resultText,
      aspects: this.outcome.aspects,
      aspectNames: this.outcome.aspects.map((_, n) => e.aspectName(n)),
      aspectTexts: this.outcome.aspectTexts,
      when: this.run.when,
    });
    this.inputs.focusAfterRun($('txtNama1a'), this.chart);
    this.onFinished(this.shown);
  }

  showMatchResult(outcome) {
    this.buildChart();
    this.hasil.textContent = outcome.resultText;
    const items = $('bars').children;
    outcome.aspects.forEach((score, n) => {
      const item = items[n];
      const bar = item.querySelector('.bar');
      // The bars stand on the chart's line, as on the desktop; a phone draws them lying down.
      const height = this.engine.aspectBarHeight(score);
      bar.style.cssText = `--h:${height}px;--w:${score / 10}%`;
      item.dataset.hint = outcome.aspectHints[n];
      item.querySelector('.aspect-pct').textContent = outcome.aspectTexts[n];
    });
    this.chart.hidden = false;
    this.boy.textContent = outcome.manCaption;
    this.girl.textContent = outcome.womanCaption;
    this.boy.hidden = false;
    this.girl.hidden = false;
  }

  /** A result from Riwayat, shown at once without the count-up. */
  showEntry(entry) {
    this.names.txtNama1a.set(entry.man.fullName);
    this.names.txtNama1b.set(entry.man.nickName);
    this.names.txtNama2a.set(entry.woman.fullName);
    this.names.txtNama2b.set(entry.woman.nickName);
    this.dates.tglLahir1.set(dayValue(entry.man.birthDate));
    this.dates.tglLahir2.set(dayValue(entry.woman.birthDate));
    const e = this.engine;
    // Drawn from what was recorded, as the desktop draws a run from Riwayat: nothing computed again.
    const outcome = {
      resultText: entry.percent,
      aspects: entry.aspects,
      aspectTexts: entry.aspects.map((a) => e.aspectPercentText(a)),
      aspectHints: entry.aspects.map((a, n) => e.aspectHint(n, a)),
      manCaption: entry.man.signCaption,
      womanCaption: entry.woman.signCaption,
    };
    this.showMatchResult(outcome);
    this.shown = matchResult({
      man: entry.man,
      woman: entry.woman,
      percent: entry.percent,
      aspects: entry.aspects,
      aspectNames: entry.aspects.map((_, n) => e.aspectName(n)),
      aspectTexts: outcome.aspectTexts,
      when: entry.when,
    });
  }

  // Any change of an input hides the result on display.
  txtNama1aChange() {
    this.hasil.textContent = text('resultStart');
    this.hideResult();
  }
}
