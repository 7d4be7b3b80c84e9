// The typed interface of web/engine/engine.js, the page's one way into the program's engine.
//
// engine.js is a hand-written ES module over the emscripten output (amorine_engine.js and
// amorine_engine.wasm, -sMODULARIZE -sEXPORT_ES6, built by web/engine/CMakeLists.txt with em++).
// The page never sees a pointer or a byte string: strings cross as UTF-8 JS strings; the
// program's Windows-1252 texts are turned into UTF-8 once, at the module's C++ edge. Names passed
// in must already hold only Windows-1252 characters (the page's name filter sees to it); a
// character outside the set is answered by a thrown RangeError, never by a silently changed name.
// The module checks no name length: the page applies minNameLength and the limits first, as the
// desktop does (a text over 127 UTF-8 bytes, far beyond any name the limits let through, is a
// RangeError). A birth date outside birthDateMin .. birthDateMax, or not a Day of whole numbers,
// is a RangeError or TypeError too; `today` may be any day of the years 1 .. 65535.
//
// loadEngine(): in a browser the wasm is fetched from beside engine.js (or from wasmUrl); under
// node pass wasmBinary (without it, engine.js reads the file beside itself).

export interface Day { year: number; month: number; day: number }          // 1-based month
export interface Person { fullName: string; nickName: string; birthDate: Day }

export interface MatchOutcome {
  result: number;          // MatchResult, per mille, integer (not clamped)
  resultText: string;      // MatchResultText(result): "53.0"
  aspects: number[];       // the nine AspectScores, per mille, chart order
  aspectTexts: string[];   // AspectPercentText of each: "56 %"
  aspectHints: string[];   // the bars' hints after a run: "Selera Musik = 56 %"
  barHeights: number[];    // the bars' heights in pixels at the desktop's scale (score x 4 / 100)
  manCaption: string;      // "Leo Boy"
  womanCaption: string;    // "Pisces Girl"
}

export interface ReportOutcome {
  personality: string[];   // the lines the desktop's "Kepribadian :" pane shows, in order
  today: string[];         // the lines the desktop's "Hari Ini :" pane shows, in order
  caption: string;         // sign caption with " Boy"/" Girl"
}

// The ids of `Engine.texts`: every fixed text the desktop shows, each a row of the one C++ table
// (core/program_texts.h, the row's key is the id), plus the texts composed of rows by the function
// the desktop calls too (marked *), plus the month names.
export type TextId =
  | 'programName'            // "Kalandra Amorine 2.5": message boxes' caption, card, report head
  | 'windowTitle'            // * "Kalandra Amorine 2.5 - by Tarvenko - ": the title marquee's text
  | 'windowTitleTail'        // " - by Tarvenko - "
  | 'editionLine'            // * "Edisi khusus Bahasa Indonesia www.example.com/tarvenko"
  | 'editionPrefix'          // "Edisi khusus Bahasa Indonesia"
  | 'authorEmail' | 'authorWeb' | 'teamEmail'
  | 'companyLine'            // About: "Kalandra Software Inc. - Tarvenko Software Development Studio"
  | 'teamLine'               // * About: "Pellum Programming Team - email : pellum.team@example.com"
  | 'teamPrefix'             // "Pellum Programming Team - email : "
  | 'specialThanks'          // About: "Special Thanks To"
  | 'aboutTitle'             // "About Kalandra Amorine 2.5" (the About panel's name, Alt+5's duty)
  | 'shortNameMessage'       // the 3-character rule's message (its line break is "\r\n")
  | 'replacedNotice'         // the name filter's notice: characters replaced
  | 'refusedNotice'          // the name filter's notice: a character refused
  | 'coupleGameNotice'       // the Couple Game button's message (its line break is "\r\n")
  | 'runHint'                // the hearts' hint: "Press this button to execute Amorine"
  | 'clearAll'               // "Clear All"
  | 'pleaseWait'             // "Please wait" (the progress frame's name)
  | 'completed'              // "Completed": the progress caption once the report is shown
  | 'resultStart'            // "0.0": the result before its count-up
  | 'percentSign'            // "%": beside the result
  | 'matchFullName' | 'matchNickName' | 'matchBirthday'        // "Full Name", "Nickname", "Birthday"
  | 'matchFullNameMan' | 'matchNickNameMan' | 'matchBirthdayMan'          // "Full Name (man)" ...
  | 'matchFullNameWoman' | 'matchNickNameWoman' | 'matchBirthdayWoman'    // "... (woman)"
  | 'reportFullName' | 'reportNickName' | 'reportBirthday'     // "Full Name", "NickName", "BirthDay"
  | 'boy' | 'girl'           // "Boy", "Girl": the selector's names and the captions' endings
  | 'personalityPane'        // "Kepribadian :"
  | 'todayPane'              // "Hari Ini :"
  | 'barLetter0' | 'barLetter1' | 'barLetter2' | 'barLetter3' | 'barLetter4'
  | 'barLetter5' | 'barLetter6' | 'barLetter7' | 'barLetter8'  // "M", "P", "D", "C", "H", "L", "S", "E", "T"
  | 'barHint0' | 'barHint1' | 'barHint2' | 'barHint3' | 'barHint4'
  | 'barHint5' | 'barHint6' | 'barHint7' | 'barHint8'          // the bars' hints before a run: "Selera Musik" ... "Hobi" ...
  | 'toolMinimize' | 'toolExit'                                // the frame's buttons' hints: " Minimize ", " Exit "
  | 'toolPersonalityAnalyzer' | 'toolMatchIndicator' | 'toolCoupleGame' | 'toolWiseWords'
  | 'toolAbout'              // the toolbar's hints, with the desktop's padding: " Personality Analyzer " ...
  | 'creditsTitle'           // "Kalandra Amorine - Easter Egg"
  | 'creditsTriggerFullName' | 'creditsTriggerNickName'       // "Kalandra Amorine", "Tarvenko"
  | 'keysHeading'            // "Tombol pintas:" (F1's list of keys)
  | 'keyPersonalityAnalyzer' | 'keyMatchIndicator' | 'keyCoupleGame' | 'keyWiseWords'  // Alt+1 .. Alt+4
  | 'keyHeart' | 'keyChooseBoy' | 'keyChooseGirl' | 'keyCopy' | 'keySave' | 'keyHistory'
  | 'keyMinimise' | 'keyExit' | 'keyList'                      // the keys' duties: "Tombol hati layar ini" ...
  | 'cardPercentLabel' | 'cardDateLabel'                      // the result's text form: "Kecocokan", "Tanggal"
  | 'historyKeep'            // Riwayat's box: "Simpan riwayat di komputer ini"
  | 'historyNewest' | 'historyHighest'                        // "Terbaru", "Tertinggi"
  | 'historyShow' | 'historyRemove' | 'historyClear'          // "Tampilkan", "Hapus", "Hapus semua"
  | 'historyClearQuestion'   // "Hapus semua %1 hasil dari riwayat?" (%1 the number of entries)
  | 'historyReport'          // a report's entry after its nickname: "Kepribadian"
  | 'historyAt'              // ", pukul ": between an entry's day and time (see runTime)
  | 'historyTooLarge' | 'historyNotJson' | 'historyNotHistory'  // a damaged store: what happened ...
  | 'historyNewer'           // ... %1 entries kept, %2 dropped
  | 'historyBadEntries'      // ... %1 impossible entries, then one of the next two
  | 'historyBadEntriesKept'  // %1 entries kept
  | 'historyBadEntriesOver' | 'historyTooMany'               // %1 entries, limit %2, %3 dropped, %4 kept
  | 'historyAside'           // ... and where it went: %1 the set-aside copy's name
  | 'historyNotRecorded'     // a run no store could hold
  | 'historyNotRecordedYear' // a run on a clock's year outside the range: %1 that year, %2 .. %3 the range
  | 'historyStorageFailed'   // the page's own: the browser's storage refused to read or keep Riwayat
  | 'ok'                     // "OK": a message's button, as the desktop's message box shows it
  | 'month1' | 'month2' | 'month3' | 'month4' | 'month5' | 'month6'
  | 'month7' | 'month8' | 'month9' | 'month10' | 'month11' | 'month12';   // "Januari" ... "Desember"

// The desktop's riwayat.json: its version, how many entries and bytes it holds, and an entry's
// lengths beyond the names (in characters; the percentage's whole part in digits).
export interface HistoryRules {
  version: number;            // 1
  entryLimit: number;         // 200, the newest kept
  byteLimit: number;          // 1 MiB (1048576); a larger file is not read
  signCaptionLimit: number;   // 40
  idLimit: number;            // 64
  percentDigitLimit: number;  // 9: "214748364.7", the engine's largest
}

export interface NameFit { text: string; changed: boolean; refused: boolean }

export interface Engine {
  computeMatch(man: Person, woman: Person): MatchOutcome;
  buildReport(person: Person, isBoy: boolean, today: Day): ReportOutcome;

  // count-up rules, exactly the desktop's (80-bit extended arithmetic inside)
  advanceCounter(counter: number): number;
  matchCountUpContinues(result: number, counter: number): boolean;
  reportProgressContinues(target: number, counter: number): boolean;
  oneDecimalText(x: number): string;
  matchResultText(result: number): string;
  progressText(counter: number): string;   // "12.3 %"
  progressWidth(counter: number): number;  // pixels at the desktop's scale
  progressFullWidth: number;               // 300: the bar's width once "Completed"
  reportTarget: number;                    // 200, as the desktop sets ReportTarget
  tickMilliseconds: number;                // 25: the desktop timer's interval

  signCaption(birthDate: Day, who: 'Boy' | 'Girl'): string;
  aspectName(n: number): string;           // 0 .. 8, chart order; "" past the last
  aspectPercentText(score: number): string; // "56 %"
  aspectHint(n: number, score: number): string; // a bar's hint: "Selera Musik = 56 %"
  aspectBarHeight(score: number): number;  // a bar's height in pixels at the desktop's scale
  indonesianDate(day: Day): string;        // "29 Februari 2024"
  runTime(day: Day, hour: number, minute: number): string;  // Riwayat's "29 Februari 2024, pukul 08.05"

  // names: the rules the desktop applies (minimum length 3, limits 40 full / 15 nick)
  minNameLength: number;
  fullNameLimit: number;        // 40, both screens
  nickNameLimit: number;        // 15, the Match Indicator's nicknames
  reportNickNameLimit: number;  // 40, the Personality Analyzer's nickname
  historyRules: HistoryRules;   // Riwayat's file and what one entry may hold
  isWestern(codePoint: number): boolean;       // in Windows-1252
  // `text` through the program's Windows-1252 bytes and back: the same text when every character
  // has a byte, null when one has none (the module takes such a name nowhere).
  asWestern(text: string): string | null;
  strokeLetter(codePoint: number): string;     // plain twin of a stroke letter, or ""

  // every fixed text the desktop shows, by id (see TextId), UTF-8
  texts: Readonly<Record<TextId, string>>;
  sayings: readonly string[];      // the nineteen Wise Words, in the desktop's order
  aboutLines: readonly string[];   // the About pane's 17 lines, blanks included
  creditsLines: readonly string[]; // Label1..Label5 of the credits dialog
  months: readonly string[];       // "Januari" .. "Desember"
  creditsTrigger: { fullName: string; nickName: string };  // compared whole and exactly
  birthDateMin: Day;               // 1 January 100, the desktop pickers' minimum
  birthDateMax: Day;               // 31 December 9999, the desktop pickers' maximum
  resetDay: Day;                   // 1 January 1975: where "Clear All" puts the birth dates
}

export function loadEngine(options?: { wasmBinary?: Uint8Array; wasmUrl?: string }): Promise<Engine>;
