'use strict';
// The page around Kalandra Amorine: loads the program with a progress bar, fits the heart to the
// screen, keeps Riwayat in the browser's storage for this site, and does for the program what a
// desktop's window system would (minimise, end, downloads, the share sheet). Every file comes from
// this site's own folder.
(() => {
  // The window's size in layout pixels, and the program's .wasm size (filled in by the build).
  const windowSize = { width: 512, height: 460 };
  const wasmBytes = Number('@WASM_SIZE@') || 0;
  // Where the program keeps what it is asked to keep (its data folder lies below); the browser's
  // database for it is named after this folder.
  const keptFolder = '/home/web_user/.local/share';

  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  let program = null;

  function show(panel) {
    for (const id of ['loading', 'minimised', 'closed', 'failed']) $(id).hidden = id !== panel;
  }

  function fail(text) {
    $('failure').textContent = 'Kalandra Amorine tidak dapat dimuat: ' + text;
    show('failed');
  }

  // The whole heart on the screen, never wider than designed: on a phone held upright the
  // window is drawn smaller, at the phone's own pixel density, so it stays sharp.
  function fitFactor() {
    const margin = 8;
    const width = document.documentElement.clientWidth - 2 * margin;
    const height = (window.visualViewport ? window.visualViewport.height : window.innerHeight) - 2 * margin;
    return Math.max(0.25, Math.min(1, width / windowSize.width, height / windowSize.height));
  }

  const factor = fitFactor();
  canvas.style.width = windowSize.width * factor + 'px';
  canvas.style.height = windowSize.height * factor + 'px';
  // Turning the phone later scales the drawn heart to fit again, without starting over.
  window.addEventListener('resize', () => {
    const now = fitFactor() / factor;
    $('stage').style.transform = now < 1 ? 'scale(' + now + ')' : '';
  });

  function progress(received) {
    const part = wasmBytes > 0 ? Math.min(1, received / wasmBytes) : 0;
    $('progress').style.width = Math.round(part * 100) + '%';
    $('status').textContent = 'Memuat\u2026 ' + Math.round(part * 100) + ' %';
  }

  async function fetchWasm(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status);
    if (!response.body || !wasmBytes) return response.arrayBuffer();
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      progress(received);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  function loadScript(url) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = url;
      script.onload = resolve;
      script.onerror = () => reject(new Error(url));
      document.body.append(script);
    });
  }

  // The browser's database for the kept folder exists only once something was kept: nothing is
  // stored before the user ticks the box.
  async function somethingKept() {
    if (!window.indexedDB) return false;
    if (!indexedDB.databases) return true;
    try {
      return (await indexedDB.databases()).some((db) => db.name === keptFolder);
    } catch (e) {
      return true;
    }
  }

  // Every change the program makes in the kept folder is written to the browser's storage: when
  // it closes a file it wrote, renames, removes or makes one.
  function keepChanges(module) {
    const FS = module.FS;
    let syncing = false;
    let again = false;
    const sync = () => {
      if (syncing) {
        again = true;
        return;
      }
      syncing = true;
      FS.syncfs(false, (error) => {
        if (error) console.warn('Riwayat could not be stored:', error);
        syncing = false;
        if (again) {
          again = false;
          sync();
        }
      });
    };
    let pending = false;
    const changed = () => {
      if (pending) return;
      pending = true;
      setTimeout(() => {
        pending = false;
        sync();
      }, 0);
    };
    const inKept = (path) => typeof path === 'string' && path.startsWith(keptFolder + '/');
    const wrap = (name, touches) => {
      const original = FS[name];
      FS[name] = function (...args) {
        const result = original.apply(this, args);
        if (touches(...args)) changed();
        return result;
      };
    };
    wrap('close', (stream) => stream && (stream.flags & 3) !== 0 && inKept(stream.path));
    for (const name of ['rename', 'unlink', 'rmdir', 'mkdir', 'chmod', 'truncate']) {
      wrap(name, (path, other) => inKept(path) || inKept(other));
    }
    // A tab closed right after a change still stores it.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && pending) sync();
    });
  }

  function download(file) {
    const url = URL.createObjectURL(file);
    const link = document.createElement('a');
    link.href = url;
    link.download = file.name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // What the program asks of the page (app/web/web_page.cpp).
  globalThis.amorinePage = {
    minimised() {
      show('minimised');
      $('restore').focus();
    },
    closed() {
      show('closed');
      $('again').focus();
    },
    confirm(caption, question) {
      return window.confirm(caption + '\n\n' + question);
    },
    canShareFiles() {
      try {
        const probe = new File([new Uint8Array(8)], 'kartu.png', { type: 'image/png' });
        return !!(navigator.canShare && navigator.share && navigator.canShare({ files: [probe] }));
      } catch (e) {
        return false;
      }
    },
    handOver(share, name, mime, bytes) {
      const file = new File([bytes], name, { type: mime });
      if (share && this.canShareFiles()) {
        navigator.share({ files: [file], title: 'Kalandra Amorine' }).catch((error) => {
          // Cancelling the share sheet is the user's choice; anything else gets the download.
          if (error.name !== 'AbortError') download(file);
        });
        return;
      }
      download(file);
    },
  };

  $('restore').addEventListener('click', () => {
    show(null);
    program._amorine_page_restore();
  });
  $('again').addEventListener('click', () => location.reload());
  $('retry').addEventListener('click', () => location.reload());

  // A long press on a phone opens the result's menu, as a right click does with a mouse (the
  // program reads the mouse through pointer events).
  canvas.addEventListener('contextmenu', (event) => {
    if (event.pointerType !== 'touch') return;
    const where = {
      bubbles: true, pointerId: 9, pointerType: 'mouse', isPrimary: true, button: 2,
      clientX: event.clientX, clientY: event.clientY, screenX: event.screenX, screenY: event.screenY,
    };
    canvas.dispatchEvent(new PointerEvent('pointerdown', { ...where, buttons: 2 }));
    canvas.dispatchEvent(new PointerEvent('pointerup', { ...where, buttons: 0 }));
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Offline use unavailable:', error));
  }

  async function start() {
    if (typeof WebAssembly !== 'object') {
      fail('peramban ini tidak mendukung WebAssembly.');
      return;
    }
    progress(0);
    const [wasm, kept] = await Promise.all([
      fetchWasm('kalandra-amorine.wasm').then((bytes) => WebAssembly.compile(bytes)),
      somethingKept(),
      loadScript('kalandra-amorine.js'),
    ]);
    $('status').textContent = 'Menyiapkan\u2026';
    program = await createQtAppInstance({
      qtContainerElements: [canvas],
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(wasm, imports).then((instance) => done(instance, wasm), (error) => fail(String(error)));
        return {};
      },
      preRun: [(module) => {
        module.ENV.QT_SCALE_FACTOR = String(factor);
        module.FS.mkdirTree(keptFolder);
        module.FS.mount(module.IDBFS, {}, keptFolder);
        // What was kept is read in before the program starts; the program's own changes are
        // watched only from then on, not the reading's.
        if (kept) {
          module.addRunDependency('kept');
          module.FS.syncfs(true, (error) => {
            if (error) console.warn('Riwayat could not be read:', error);
            keepChanges(module);
            module.removeRunDependency('kept');
          });
        } else {
          keepChanges(module);
        }
      }],
      onRuntimeInitialized() {
        show(null);
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (text) => fail(String(text)),
    });
    globalThis.amorineProgram = program;
  }

  start().catch((error) => fail(error && error.message ? error.message : String(error)));
})();
