// Runs in the page before it loads. Keeps in `window.runFrames` the page's time of each frame that
// shows a run's year, and of the first frame of its summary, which opens in place of the last year.

(() => {
  const context = CanvasRenderingContext2D.prototype;
  const fillText = context.fillText;
  window.runFrames = [];
  context.fillText = function (text, ...rest) {
    // The time box reads "0 yr" until a run's first frame, which reads "0 yrs".
    const year = /^(\d+) yrs$/.exec(text)?.[1];
    const shown = year ?? (text === 'Simulation Summary' ? 'summary' : undefined);
    if (shown !== undefined && this.canvas.isConnected && shown !== runFrames.at(-1)?.shown) {
      runFrames.push({ shown, time: performance.now() });
    }
    return fillText.call(this, text, ...rest);
  };
})();
