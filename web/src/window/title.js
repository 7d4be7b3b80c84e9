// The title marquee: the window's title moves one character to the left every fifth tick of the
// desktop's 25 ms timer, as its task bar button does; here it is the document's title.

export class TitleMarquee {
  constructor(title) {
    this.title = title;
    this.tickCount = 0;
    document.title = title;
  }

  tick() {
    // A page out of sight keeps its place in the text and moves on when seen again.
    if (document.hidden) return;
    this.tickCount = this.tickCount === 4 ? 0 : this.tickCount + 1;
    if (this.tickCount !== 0 || this.title.length < 2) return;
    this.title = this.title.slice(1) + this.title[0];
    document.title = this.title;
  }
}
