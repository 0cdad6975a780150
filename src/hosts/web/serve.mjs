// A file server on localhost for trying and testing the site. It is not published with it.
// As a program: node serve.mjs FOLDER PORT

import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The page needs no other file to have a type, so that any server will do.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.txt': 'text/plain' };

/** Port 0 stands for any that is free. */
export async function serve(folder, port = 0, caching = 'no-cache') {
  const server = createServer(async (request, response) => {
    try {
      // Parsing resolves every "..", so the name cannot lead out of the folder.
      const name = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
      const contents = await readFile(path.join(folder, name));
      const type = types[path.extname(name)] ?? 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': caching }).end(contents);
    } catch {
      response.writeHead(404).end();
    }
  });
  await once(server.listen(port, '127.0.0.1'), 'listening');
  return { address: `http://localhost:${server.address().port}/`, close: () => server.close() };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  const { address } = await serve(folder, Number(port)).catch((error) => {
    if (error.code !== 'EADDRINUSE') throw error;
    console.error(`Port ${port} is taken, so another is used.`);
    return serve(folder);
  });
  console.log(`Quorvane is at ${address} (Ctrl+C stops the server)`);
}
