// Runs in the page before it loads, for tests on the real clock. Keeps in `window.paintLog` the
// page's time of each frame that the app draws and the opacity of each text in it, in
// `window.lastAsked` when the page last asked the browser for a frame, and in `window.presses` the
// page's time of each finger or button that went down or up.

(() => {
  const context = CanvasRenderingContext2D.prototype;
  const { fillRect, fillText } = context;
  window.paintLog = [];
  window.lastAsked = 0;
  window.presses = [];

  // Each frame begins by clearing the whole canvas.
  context.fillRect = function (...args) {
    if (this.canvas.isConnected) paintLog.push({ time: performance.now(), alphas: {} });
    return fillRect.apply(this, args);
  };
  context.fillText = function (text, ...rest) {
    const alphas = paintLog.at(-1)?.alphas;
    if (this.canvas.isConnected && alphas) {
      alphas[text] = Math.max(alphas[text] ?? 0, this.globalAlpha);
    }
    return fillText.call(this, text, ...rest);
  };

  const requestAnimationFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = (call) => {
    lastAsked = performance.now();
    return requestAnimationFrame(call);
  };

  for (const type of ['pointerdown', 'pointerup']) {
    const note = () => presses.push({ type, time: performance.now() });
    addEventListener(type, note, { capture: true });
  }
})();
