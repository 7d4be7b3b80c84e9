// The one result type of the page: a finished match or report, what Riwayat keeps of it, what the
// card draws and what Ctrl+C copies. Pure: no DOM, no engine.

/**
 * @typedef {{year: number, month: number, day: number}} Day
 * @typedef {{fullName: string, nickName: string, birthDate: Day, signCaption: string}} RunPerson
 * @typedef {{kind: 'match', man: RunPerson, woman: RunPerson, percent: string,
 *            aspects: number[], aspectNames: string[], aspectTexts: string[],
 *            when: Date}} MatchResult
 * @typedef {{kind: 'report', person: RunPerson, isBoy: boolean, personality: string[],
 *            today: string[], when: Date}} ReportResult
 */

export function matchResult({ man, woman, percent, aspects, aspectNames, aspectTexts, when }) {
  return Object.freeze({
    kind: 'match',
    man,
    woman,
    percent,
    aspects: [...aspects],
    aspectNames: [...aspectNames],
    aspectTexts: [...aspectTexts],
    when,
  });
}

export function reportResult({ person, isBoy, personality, today, when }) {
  return Object.freeze({
    kind: 'report',
    person,
    isBoy,
    personality: [...personality],
    today: [...today],
    when,
  });
}

export function dayOf(date) {
  return { year: date.getFullYear(), month: date.getMonth() + 1, day: date.getDate() };
}

/** The text form of a result, line for line the desktop's, ending in a line break. */
export function resultText(result, words) {
  const lines = [];
  if (result.kind === 'match') {
    lines.push(`${words.programName} - ${words.matchTitle}`);
    lines.push(`${result.man.fullName} (${result.man.signCaption})`);
    lines.push(`${result.woman.fullName} (${result.woman.signCaption})`);
    lines.push(`${words.percentLabel}: ${result.percent} %`);
    lines.push('');
    result.aspectNames.forEach((name, n) => lines.push(`${name}: ${result.aspectTexts[n]}`));
    lines.push('');
    lines.push(`${words.dateLabel}: ${words.indonesianDate(dayOf(result.when))}`);
  } else {
    const p = result.person;
    lines.push(`${words.programName} - ${words.reportTitle}`);
    lines.push(`${p.fullName} (${p.nickName}) - ${p.signCaption}`);
    lines.push(`${words.dateLabel}: ${words.indonesianDate(dayOf(result.when))}`);
    lines.push('');
    lines.push(words.personalityCaption);
    lines.push(...result.personality);
    lines.push('');
    lines.push(words.todayCaption);
    lines.push(...result.today);
  }
  return lines.join('\n') + '\n';
}

const pad = (n, width = 2) => String(n).padStart(width, '0');

/** The file name the desktop suggests for a card: Nickname-Nickname-YYYY-MM-DD.png. */
export function cardFileName(result) {
  const d = result.when;
  const date = `${pad(d.getFullYear(), 4)}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
  const who =
    result.kind === 'match'
      ? `${result.man.nickName}-${result.woman.nickName}`
      : result.person.nickName;
  return `${who}-${date}`.replace(/[\\/:*?"<>|\x00-\x1f]/g, '_');
}
