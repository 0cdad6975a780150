// Runs in the page before it loads. Keeps in `window.drawn` the texts and pictures of the last
// frame, each with its middle in the window's coordinates and its size in the canvas's pixels.

(() => {
  const context = CanvasRenderingContext2D.prototype;

  function watch(method, note) {
    const original = context[method];
    context[method] = function (...args) {
      if (this.canvas.isConnected) note.apply(this, args);
      return original.apply(this, args);
    };
  }

  function place(on, x, y, size) {
    const transform = on.getTransform();
    const point = transform.transformPoint({ x, y });
    return {
      x: point.x / devicePixelRatio,
      y: point.y / devicePixelRatio,
      size: size * Math.hypot(transform.a, transform.b),
    };
  }

  watch('fillRect', () => (window.drawn = { texts: [], pictures: [] }));
  watch('fillText', function (text, x, y) {
    const size = parseFloat(this.font);
    const middle = place(this, x + this.measureText(text).width / 2, y - size / 3, size);
    window.drawn.texts.push({ text, ...middle });
  });
  watch('drawImage', function (...args) {
    const [left, top, width, height] = args.slice(-4);
    window.drawn.pictures.push(place(this, left + width / 2, top + height / 2, width));
  });
})();
