// Every screen of the page, in toolbar order: what a newcomer reads first. Each screen is one
// module in screens/, mirroring the desktop's ui/screens/. The toolbar's other two buttons are no
// screens: the Couple Game button shows a notice and Wise Words another saying, which every screen
// shows (screens/wise_words.js).

export const SCREENS = Object.freeze([
  {
    mode: 'personality', // the desktop's ScreenMode 1
    toolbarButton: 1,
    module: 'screens/personality_analyzer.js',
    inputs: true, // name boxes, a birth date, "Clear All"
    runs: true, // a heart that starts a run, counted up by the timer
    result: 'report',
    recorded: true, // a finished run goes to Riwayat
  },
  {
    mode: 'match', // ScreenMode 2
    toolbarButton: 2,
    module: 'screens/match_indicator.js',
    inputs: true,
    runs: true,
    result: 'match',
    recorded: true,
  },
  {
    mode: 'about', // ScreenMode 5
    toolbarButton: 5,
    module: 'screens/about_panel.js',
    inputs: false,
    runs: false,
    result: null,
    recorded: false,
  },
]);

// The toolbar, button by button: a screen's button toggles it, the others act.
export const TOOLBAR = Object.freeze([
  { button: 1, duty: 'personalityAnalyzer', screen: 'personality' },
  { button: 2, duty: 'matchIndicator', screen: 'match' },
  { button: 3, duty: 'coupleGame', screen: null },
  { button: 4, duty: 'wiseWords', screen: null },
  { button: 5, duty: 'about', screen: 'about' },
]);

export const HOME = 'home';

/** The screen a toolbar button leads to from `current`: its own, or home when it is on display. */
export function toggledScreen(current, screen) {
  return current === screen ? HOME : screen;
}

export function findScreen(mode) {
  return SCREENS.find((s) => s.mode === mode) ?? null;
}

export function screenOfResult(kind) {
  return kind ? SCREENS.find((s) => s.result === kind) ?? null : null;
}
