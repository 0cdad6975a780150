// Runs in the page before it loads. Keeps in `window.drawn` the texts and pictures of the last
// frame, each with its middle in the window's coordinates and its size in the canvas's pixels, and
// for a text, the box that it covers on the canvas.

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
  /** What the box covers on the canvas, in its pixels: left, top, right and bottom. */
  function covered(on, left, top, right, bottom) {
    const transform = on.getTransform();
    const corners = [left, right].flatMap((x) => [top, bottom].map((y) => ({ x, y })));
    const points = corners.map((corner) => transform.transformPoint(corner));
    const [xs, ys] = [points.map(({ x }) => x), points.map(({ y }) => y)];
    return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
  }

  watch('fillText', function (text, x, y) {
    const size = parseFloat(this.font);
    const measure = this.measureText(text);
    const middle = place(this, x + measure.width / 2, y - size / 3, size);
    const [left, right] = [x - measure.actualBoundingBoxLeft, x + measure.actualBoundingBoxRight];
    const [top, bottom] = [y - measure.actualBoundingBoxAscent, y + measure.actualBoundingBoxDescent];
    window.drawn.texts.push({ text, ...middle, covers: covered(this, left, top, right, bottom) });
  });
  watch('drawImage', function (...args) {
    const [left, top, width, height] = args.slice(-4);
    window.drawn.pictures.push(place(this, left + width / 2, top + height / 2, width));
  });
})();
