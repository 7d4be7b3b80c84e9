// Wise Words: a saying about love always on display, another one at random on request.

export class WiseWords {
  constructor(engine, random = Math.random) {
    this.sayings = engine.sayings;
    this.random = random;
    this.label = document.getElementById('lblWise');
    this.index = -1;
  }

  draw() {
    return Math.floor(this.random() * this.sayings.length);
  }

  showFirstSaying() {
    this.index = this.draw();
    this.label.textContent = this.sayings[this.index];
  }

  // Each request shows another saying, each of the others with equal chance.
  showAnotherSaying() {
    let index = this.draw();
    while (index === this.index) index = this.draw();
    this.index = index;
    this.label.textContent = this.sayings[index];
  }
}
