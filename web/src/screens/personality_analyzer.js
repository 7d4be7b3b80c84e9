// The Personality Analyzer: one person, boy or girl, the heart's run with its 44-tick progress,
// then the sign caption and the two panes, "Kepribadian :" and "Hari Ini :".

import { dayOf, reportResult } from '../result.js';
import { dayValue, reducedMotion, today } from './input_screens.js';

const $ = (id) => document.getElementById(id);
const progressBox = () => document.querySelector('[data-progress]');

export class PersonalityAnalyzer {
  constructor(engine, inputs, ui) {
    this.engine = engine;
    this.inputs = inputs;
    this.ui = ui;
    this.section = $('screen-personality');
    this.animating = false;
    this.counter = 0;
    this.shown = null;
    this.onFinished = () => {};
    this.onCredits = () => false;

    const changed = () => this.txtFullNameChange();
    this.fullName = inputs.watchName($('txtFullName'), engine.fullNameLimit, changed);
    this.nickName = inputs.watchName($('txtNickName'), engine.reportNickNameLimit, changed);
    this.birthday = inputs.watchDate($('dtpBirthday'), changed);
    inputs.onClearAll(() => {
      if (this.onDisplay()) this.clearPersonalityInputs();
    });
    for (const radio of [$('boy'), $('girl')]) {
      radio.addEventListener('change', () => this.selectPerson($('boy').checked));
    }
    $('imgTunggal').addEventListener('click', () => this.imgTunggalClick());
    this.applySelector(true);
  }

  onDisplay() {
    return !this.section.hidden;
  }

  result() {
    return this.onDisplay() ? this.shown : null;
  }

  isBoy() {
    return $('boy').checked;
  }

  clearPersonalityInputs() {
    this.fullName.set('');
    this.nickName.set('');
    this.birthday.set(dayValue(this.engine.resetDay));
    this.txtFullNameChange();
    $('txtFullName').focus();
  }

  enter() {
    this.clearPersonalityInputs();
    this.showBirthday(today());
  }

  showBirthday(day) {
    this.birthday.set(dayValue(day));
  }

  hideResult() {
    $('blkPersonal').hidden = true;
    $('bygPersonal').hidden = true;
    $('lblZodiak').hidden = true;
    progressBox().hidden = true;
    this.shown = null;
  }

  /** Ctrl+B and Ctrl+G, as a tap on a picture. */
  choose(boy) {
    if (!this.onDisplay() || this.inputs.running) return;
    const radio = $(boy ? 'boy' : 'girl');
    if (radio.checked) return;
    radio.checked = true;
    this.selectPerson(boy);
  }

  // The selection lives in the radio group; the chosen picture's frame is lowered.
  selectPerson(boy) {
    this.applySelector(boy);
    this.txtFullNameChange();
  }

  applySelector(boy) {
    $('bvlCowok').classList.toggle('down', boy);
    $('bvlCewek').classList.toggle('down', !boy);
    this.section.classList.toggle('man', boy);
    this.section.classList.toggle('woman', !boy);
    for (const id of ['txtFullName', 'txtNickName']) {
      $(id).style.color = boy ? 'var(--navy)' : 'var(--maroon)';
    }
    for (const id of ['lblFullName', 'lblNickName', 'lblBirthday', 'lblKepribadian', 'lblHariIni']) {
      $(id).style.color = boy ? 'var(--blue)' : 'var(--red)';
    }
  }

  pressHeart() {
    if (this.onDisplay() && !this.inputs.running) this.imgTunggalClick();
  }

  imgTunggalClick() {
    const person = this.inputs.person($('txtFullName'), $('txtNickName'), $('dtpBirthday'));
    if (!this.inputs.namesLongEnough([person.fullName, person.nickName])) return;
    // One reading of the clock, when the heart is pressed: the day the outlook is for and the
    // moment the run records, even when it ends after midnight.
    const when = new Date();
    this.run = { person, isBoy: this.isBoy(), day: dayOf(when), when };
    this.report = this.engine.buildReport(person, this.run.isBoy, this.run.day);
    this.counter = 0;
    this.animating = true;
    this.shown = null;
    $('blkPersonal').hidden = true;
    $('bygPersonal').hidden = true;
    $('lblZodiak').hidden = true;
    progressBox().hidden = false;
    this.inputs.startRun();
    if (reducedMotion()) while (this.animating) this.tick();
  }

  // 43 progress values, whatever the input, then the report.
  tick() {
    if (!this.animating) return;
    const e = this.engine;
    if (e.reportProgressContinues(e.reportTarget, this.counter)) {
      this.showProgress(e.progressText(this.counter), e.progressWidth(this.counter));
      this.counter = e.advanceCounter(this.counter);
      return;
    }
    this.animating = false;
    this.showProgress(e.texts.completed, e.progressFullWidth);
    const credits =
      this.run.person.fullName === e.creditsTrigger.fullName &&
      this.run.person.nickName === e.creditsTrigger.nickName;
    this.showReport(this.report, this.run.isBoy);
    this.shown = reportResult({
      person: { ...this.run.person, signCaption: this.report.caption },
      isBoy: this.run.isBoy,
      personality: this.report.personality,
      today: this.report.today,
      when: this.run.when,
    });
    this.inputs.endRun();
    if (credits) {
      this.onCredits(() => $('txtFullName').focus());
    } else {
      this.inputs.focusAfterRun($('txtFullName'), $('lblZodiak'));
    }
    this.onFinished(this.shown);
  }

  showProgress(caption, width) {
    $('lblGenerate').textContent = caption;
    const percent = Math.round((width / this.engine.progressFullWidth) * 100);
    $('indikatorDasar').setAttribute('aria-valuenow', String(percent));
    // Pixels of the desktop's bar on a wide screen, its share of the width on a phone.
    $('indikator').style.cssText = `--pw:${width}px;--pp:${(width / this.engine.progressFullWidth) * 100}%`;
  }

  showReport(report, boy) {
    const caption = $('lblZodiak');
    caption.textContent = report.caption;
    caption.style.color = boy ? 'var(--navy)' : 'var(--maroon)';
    caption.hidden = false;
    $('txtZod').textContent = report.personality.join('\n');
    $('txtHariIni').textContent = report.today.join('\n');
    $('txtZod').scrollTop = 0;
    $('txtHariIni').scrollTop = 0;
    $('blkPersonal').hidden = false;
    $('bygPersonal').hidden = false;
    progressBox().hidden = true;
  }

  /** A report from Riwayat: its person, built again for the day it was made. */
  showEntry(entry) {
    this.fullName.set(entry.person.fullName);
    this.nickName.set(entry.person.nickName);
    this.birthday.set(dayValue(entry.person.birthDate));
    $(entry.isBoy ? 'boy' : 'girl').checked = true;
    this.applySelector(entry.isBoy);
    const when = entry.when;
    const day = dayOf(when);
    const report = this.engine.buildReport(entry.person, entry.isBoy, day);
    this.showReport(report, entry.isBoy);
    this.shown = reportResult({
      person: { ...entry.person, signCaption: report.caption },
      isBoy: entry.isBoy,
      personality: report.personality,
      today: report.today,
      when,
    });
  }

  // Any change of an input hides the report on display.
  txtFullNameChange() {
    $('blkPersonal').hidden = true;
    $('bygPersonal').hidden = true;
    $('lblZodiak').hidden = true;
    this.shown = null;
  }
}
