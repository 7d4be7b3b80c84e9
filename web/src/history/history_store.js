// Riwayat with its store: in memory always, in the browser's storage only once the user ticks
// "keep" (whether it is kept is whether the stored file exists, as on the desktop). Storage is a
// seam of named texts, so tests run it in memory; the page gives it IndexedDB.

import {
  asideName, historyText, isSoundEntry, notRecordedMessage, problemMessage, readHistory, withEntry,
} from './history.js';

export const FILE_NAME = 'riwayat.json';

/** Named texts in memory: the seam's shape, for tests and for a browser without IndexedDB. */
export function memoryStorage(initial = {}) {
  const files = new Map(Object.entries(initial));
  return {
    files,
    async get(name) {
      return files.get(name);
    },
    async put(name, text) {
      files.set(name, text);
    },
    async remove(name) {
      files.delete(name);
    },
    async names() {
      return [...files.keys()];
    },
  };
}

/** The same seam over IndexedDB: one object store of texts keyed by name. */
export function indexedDbStorage(indexedDB = globalThis.indexedDB) {
  let opened = null;
  const db = () =>
    (opened ??= new Promise((resolve, reject) => {
      const request = indexedDB.open('kalandra-amorine', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('files');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    }));
  const run = async (mode, act) => {
    const store = (await db()).transaction('files', mode).objectStore('files');
    return new Promise((resolve, reject) => {
      const request = act(store);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  };
  return {
    get: (name) => run('readonly', (s) => s.get(name)),
    put: (name, text) => run('readwrite', (s) => s.put(text, name)),
    remove: (name) => run('readwrite', (s) => s.delete(name)),
    names: () => run('readonly', (s) => s.getAllKeys()),
  };
}

export class HistoryStore {
  /**
   * @param storage the seam above
   * @param engine the engine: its Western set that sound names keep to, and the rules of Riwayat
   *   (historyRules), of the names and of the pickers' years
   * @param t looks up a text by id
   * @param showMessage receives each message, once
   */
  constructor(storage, engine, t, showMessage, now = () => new Date()) {
    this.storage = storage;
    this.engine = engine;
    this.t = t;
    this.showMessage = showMessage;
    this.now = now;
    this.entries = [];
    this.keeping = false;
    this.fileId = '';
  }

  /** Reads what is kept, if anything, into the list. A damaged store is set aside, once. */
  async load() {
    let text;
    try {
      text = await this.storage.get(FILE_NAME);
    } catch {
      return this.fail();
    }
    if (text === undefined) {
      this.keeping = false;
      return;
    }
    this.keeping = true;
    const content = readHistory(String(text), this.engine);
    if (content.problem) {
      const taken = new Set(await this.storage.names());
      const aside = asideName(this.now(), (name) => taken.has(name));
      await this.storage.put(aside, String(text));
      this.showMessage(problemMessage(content, aside, this.t, this.limit()));
      content.fileId = '';
    }
    for (const entry of content.entries) this.entries = withEntry(this.entries, entry, this.limit());
    this.fileId = content.fileId || newId();
    if (content.problem) await this.write();
  }

  /** Adds a finished run; written at once while keeping. A run no file could hold is told. */
  async record(run) {
    const entry = { ...run, id: newId() };
    if (!isSoundEntry(entry, this.engine)) {
      this.showMessage(notRecordedMessage(entry.when, this.t, this.engine));
      return;
    }
    this.entries = withEntry(this.entries, entry, this.limit());
    if (this.keeping) await this.write();
  }

  async remove(id) {
    this.entries = this.entries.filter((e) => e.id !== id);
    if (this.keeping) await this.write();
  }

  async clear() {
    this.entries = [];
    if (this.keeping) await this.write();
  }

  /** Ticking writes the store, unticking removes it; set-aside copies stay. */
  async setKeeping(on) {
    if (on) {
      this.fileId ||= newId();
      this.keeping = true;
      await this.write();
    } else {
      this.keeping = false;
      try {
        await this.storage.remove(FILE_NAME);
      } catch {
        /* nothing kept is what was asked */
      }
    }
    return this.keeping === on;
  }

  async write() {
    try {
      await this.storage.put(FILE_NAME, historyText(this.entries, this.fileId, this.engine));
    } catch {
      this.fail();
    }
  }

  limit() {
    return this.engine.historyRules.entryLimit;
  }

  fail() {
    this.keeping = false;
    this.showMessage(this.t('historyStorageFailed'));
  }
}

function newId() {
  return globalThis.crypto?.randomUUID?.() ?? `${Date.now()}-${Math.random().toString(16).slice(2)}`;
}
