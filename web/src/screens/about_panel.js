// The About panel: the program's own words about itself, its maker and its team.

export class AboutPanel {
  constructor(engine) {
    this.section = document.getElementById('screen-about');
    document.getElementById('txtAbout').textContent = engine.aboutLines.join('\n');
  }

  onDisplay() {
    return !this.section.hidden;
  }
}
