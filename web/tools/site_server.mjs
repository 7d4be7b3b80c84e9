// Serves a built site on 127.0.0.1 as a plain static server would: the right MIME types (a
// browser compiles WebAssembly as it arrives only when it comes as application/wasm, and takes a
// manifest only as application/manifest+json), and a file's precompressed .br copy when the
// browser accepts brotli and the copy is there. It counts the bytes it sends, so that a first
// visit's transfer can be measured, and can be cut off to stand for a lost network.
//
// As a program: node site_server.mjs FOLDER [PORT]   (PORT 0 picks a free one; 8000 by default)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

// Starts serving `folder`; resolves to { url, port, sent(), reset(), close() }.
export function serveSite(folder, { port = 0, host = '127.0.0.1' } = {}) {
  const root = path.resolve(folder);
  let sent = 0;
  const server = http.createServer((request, response) => {
    const finish = (status, headers, body) => {
      response.writeHead(status, headers);
      response.end(body);
      sent += body ? body.length : 0;
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      finish(405, { Allow: 'GET, HEAD' }, Buffer.from('method not allowed'));
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
      finish(400, {}, Buffer.from('bad request'));
      return;
    }
    let file = path.join(root, path.normalize(name));
    // Nothing outside the site is served, whatever the path says.
    if (file !== root && !file.startsWith(root + path.sep)) {
      finish(403, {}, Buffer.from('forbidden'));
      return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) {
      finish(404, { 'Content-Type': 'text/plain; charset=utf-8' }, Buffer.from('not found'));
      return;
    }
    const headers = {
      'Content-Type': mimeTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
      // The service worker decides what is kept; the browser's own cache stays out of the way,
      // so that a measured load fetches everything.
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    };
    let served = file;
    const accepted = String(request.headers['accept-encoding'] || '');
    if (/\bbr\b/.test(accepted) && fs.existsSync(file + '.br')) {
      served = file + '.br';
      headers['Content-Encoding'] = 'br';
    }
    if (fs.existsSync(file + '.br')) headers.Vary = 'Accept-Encoding';
    const body = fs.readFileSync(served);
    headers['Content-Length'] = String(body.length);
    finish(200, headers, request.method === 'HEAD' ? null : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const actual = server.address().port;
      resolve({
        url: `http://${host}:${actual}/`,
        port: actual,
        sent: () => sent,
        reset: () => {
          sent = 0;
        },
        close: () =>
          new Promise((done) => {
            server.closeAllConnections();
            server.close(() => done());
          }),
      });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port = '8000'] = process.argv.slice(2);
  if (!folder || !fs.existsSync(folder)) {
    console.error('usage: node site_server.mjs FOLDER [PORT]  (FOLDER must exist)');
    process.exit(2);
  }
  const site = await serveSite(folder, { port: Number(port) });
  console.log(site.url);
}
