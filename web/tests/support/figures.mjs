// The desktop's figures for a table of pairs and people, as web_figures prints them (format 1), in
// the shape the browser check drives the page with: people with ISO birth dates (as a date box
// holds them), and what the desktop shows for them.
import fs from 'node:fs';

const pad = (n, width = 2) => String(n).padStart(width, '0');
export const isoDay = (day) => `${pad(day.year, 4)}-${pad(day.month)}-${pad(day.day)}`;

export function readFigures(file) {
  const figures = JSON.parse(fs.readFileSync(file, 'utf8'));
  if (figures.format !== 1) throw new Error(`${file}: figures of format ${figures.format}, not 1`);
  return figures;
}

const personOf = (p) => ({ fullName: p.fullName, nickName: p.nickName, birthDate: isoDay(p.birthDate) });

export function pairsOf(figures) {
  return (figures.pairs ?? []).map(({ input, expected: out }) => {
    return {
      man: personOf(input.man),
      woman: personOf(input.woman),
      expected: {
        resultText: out.resultText,
        aspectTexts: out.aspectTexts,
        aspectHints: out.aspectHints,
        manCaption: out.manCaption,
        womanCaption: out.womanCaption,
      },
    };
  });
}

export function peopleOf(figures) {
  return (figures.people ?? []).map(({ input, expected: out }) => {
    return {
      person: personOf(input.person),
      isBoy: input.isBoy,
      today: isoDay(input.today),
      expected: { caption: out.caption, personality: out.personality, today: out.today },
    };
  });
}

// The desktop's count-up texts for a result (its captions, then the result's own text), where the
// table has them.
export function countUpOf(figures, result) {
  const row = (figures.countUps ?? []).find((c) => c.result === result);
  return row ? [...row.captions, row.finalText] : null;
}

export function reportProgressOf(figures) {
  const p = figures.reportProgress;
  return p ? [...p.captions, p.finalText] : null;
}
