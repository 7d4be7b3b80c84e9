// Every fixed text the page shows comes from the engine's table of the desktop's texts
// (core/program_texts.h); this is the one place that looks them up. A missing id shows as itself,
// so a gap is seen at once rather than papered over.

let table = Object.freeze({});

export function useTexts(texts) {
  table = texts;
}

export function text(id) {
  return Object.hasOwn(table, id) ? table[id] : id;
}

/** The words of the result's text form and its card, from the engine. */
export function resultWords(engine) {
  const t = (id) => (Object.hasOwn(engine.texts, id) ? engine.texts[id] : id);
  return {
    programName: t('programName'),
    // The screens' names as the toolbar's hints give them, without the hints' padding.
    matchTitle: t('toolMatchIndicator').trim(),
    reportTitle: t('toolPersonalityAnalyzer').trim(),
    percentLabel: t('cardPercentLabel'),
    dateLabel: t('cardDateLabel'),
    personalityCaption: t('personalityPane'),
    todayCaption: t('todayPane'),
    indonesianDate: (day) => engine.indonesianDate(day),
  };
}
