// The keys of a hardware keyboard, as the desktop has them: one row a duty.

export const KEY_TABLE = Object.freeze([
  { duty: 'personalityAnalyzer', alt: true, code: 'Digit1', shown: 'Alt+1' },
  { duty: 'matchIndicator', alt: true, code: 'Digit2', shown: 'Alt+2' },
  { duty: 'coupleGame', alt: true, code: 'Digit3', shown: 'Alt+3' },
  { duty: 'wiseWords', alt: true, code: 'Digit4', shown: 'Alt+4' },
  { duty: 'about', alt: true, code: 'Digit5', shown: 'Alt+5' },
  { duty: 'heart', ctrl: true, code: 'Enter', also: 'NumpadEnter', shown: 'Ctrl+Enter' },
  { duty: 'chooseBoy', ctrl: true, code: 'KeyB', shown: 'Ctrl+B' },
  { duty: 'chooseGirl', ctrl: true, code: 'KeyG', shown: 'Ctrl+G' },
  { duty: 'clearAll', ctrl: true, code: 'KeyL', shown: 'Ctrl+L' },
  { duty: 'copy', ctrl: true, code: 'KeyC', shown: 'Ctrl+C' },
  { duty: 'save', ctrl: true, code: 'KeyS', shown: 'Ctrl+S' },
  { duty: 'history', ctrl: true, code: 'KeyH', shown: 'Ctrl+H' },
]);

/**
 * The duty of a key press, or null. Digits go by the key's place (Alt+1 types "¡" on a Mac);
 * Ctrl stands for Cmd on a Mac too.
 * @param {{code: string, altKey: boolean, ctrlKey: boolean, metaKey: boolean, shiftKey: boolean}} event
 */
export function dutyOfKey(event) {
  const ctrl = event.ctrlKey || event.metaKey;
  if (event.shiftKey) return null;
  for (const row of KEY_TABLE) {
    if (event.code !== row.code && event.code !== row.also) continue;
    if (Boolean(row.alt) === event.altKey && Boolean(row.ctrl) === ctrl) return row.duty;
  }
  return null;
}
