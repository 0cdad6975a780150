// Starts the app: downloads what it needs, then connects it to the page's canvas, input and clock.

import { App, sizeClassFor } from './app.js';
import { BackButton } from './back_button.js';
import { contentSizeFor, detectPlatform, onResize, pixelSizeOf } from './device.js';
import { DownloadError, Downloads } from './downloads.js';
import { FrameLoop } from './frame_loop.js';
import { listenForInput } from './input.js';
import { Painter } from './painter.js';
import createProgram from './quorvane.js';
import { Resources } from './resources.js';
import * as services from './services.js';

/** `fail` takes the id of the notice to show in the app's place, and the error. */
export function run(canvas, progress, fail) {
  const onError = (error) =>
    fail(error instanceof DownloadError ? 'download-failed' : 'run-failed', error);
  start(canvas, progress, onError).catch(onError);
}

async function start(canvas, progress, onError) {
  const downloads = new Downloads((share) => (progress.value = share));
  const resources = new Resources(downloads);
  const backButton = new BackButton();
  const page = { painter: new Painter(canvas), resources, services, backButton };

  const [program] = await Promise.all([
    downloads.get('quorvane.wasm').then((wasmBinary) => createProgram({ wasmBinary, page })),
    resources.loadCommon(),
  ]);
  const platform = detectPlatform();
  const contentSize = contentSizeFor(pixelSizeOf(canvas), platform);
  await resources.loadSizeClass(sizeClassFor(program, contentSize));

  const app = new App(program, platform, contentSize);
  const loop = new FrameLoop(app, onError);
  const fit = () =>
    loop.send(() => {
      const size = pixelSizeOf(canvas);
      Object.assign(canvas, size);
      app.resize(size);
      app.draw(); // Giving a canvas a size wipes it, and the next frame would come with a flicker.
    });
  fit();
  onResize(fit);
  canvas.addEventListener('contextrestored', fit);
  // A page that the browser shows again from its back-forward cache may come with its canvas
  // emptied, as in Safari, and an idle app would draw nothing more.
  addEventListener('pageshow', (event) => event.persisted && fit());
  listenForInput(canvas, backButton, app, loop);
  progress.remove();
}
