// The running app, as the functions of exports.cpp offer it. Positions are in the canvas's pixels,
// and times are the page's, as `performance.now` gives them.

// In the order of the engine's enums of the same names.
export const Platform = { android: 0, ios: 1, other: 2 };
export const TouchPhase = { began: 0, moved: 1, ended: 2, cancelled: 3 };
export const Key = { back: 0, b: 1, other: 2 };
export const KeyPhase = { down: 0, up: 1 };

/** Which of the sets of pictures the app will use. */
export function sizeClassFor(program, contentSize) {
  return program._sizeClassFor(contentSize.width);
}

export class App {
  #program;
  #address;
  #startTime;

  constructor(program, platform, contentSize) {
    this.#program = program;
    this.#address = program._start(platform, contentSize.width, contentSize.height);
    this.#startTime = performance.now();
  }

  /** When `frame` next has something to do; infinity while the app is at rest. */
  nextDue() {
    return this.#startTime + this.#program._nextDue(this.#address);
  }

  /** Moves time on, and draws if that or any input has changed the screen. */
  frame(now) {
    this.#program._frame(this.#address, now - this.#startTime);
  }

  setNow(now) {
    this.#program._setNow(this.#address, now - this.#startTime);
  }

  draw() {
    this.#program._draw(this.#address);
  }

  resize({ width, height }) {
    this.#program._resize(this.#address, width, height);
  }

  touch(phase, id, { x, y }) {
    this.#program._touch(this.#address, phase, id, x, y);
  }

  cancelTouches() {
    this.#program._cancelTouches(this.#address);
  }

  wheel({ x, y }, distance) {
    this.#program._wheel(this.#address, x, y, distance);
  }

  key(key, phase) {
    this.#program._key(this.#address, key, phase);
  }
}
