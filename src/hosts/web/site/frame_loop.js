// Gives the app the real time, and a frame when it asks for one. With nothing to do it asks the
// browser for nothing until input comes or the next timer is due.

// Playback advances a step a frame, so this also sets its pace, on a display that shows at least
// 60 frames a second. On a slower one a run takes longer in proportion, while fades and slides,
// which go by the clock, keep their time.
const frameInterval = 16;
// After a late frame the next may come this soon, which keeps the pace on a display whose own
// interval does not divide ours.
const shortestInterval = 10;

export class FrameLoop {
  #app;
  #onError;
  #nextFrameTime = 0;
  #frameRequested = false;
  #timeout;
  #stopped = false;

  /** After an error the app is called no more, since its state is unknown. */
  constructor(app, onError) {
    this.#app = app;
    this.#onError = onError;
  }

  /** Everything that the page tells the app between frames goes through here. */
  send(tell) {
    this.#run(() => {
      this.#app.setNow(performance.now());
      tell();
    });
  }

  #run(work) {
    if (this.#stopped) return;
    try {
      work();
      this.#schedule();
    } catch (error) {
      this.#stopped = true;
      this.#onError(error);
    }
  }

  #schedule() {
    clearTimeout(this.#timeout);
    const wait = this.#app.nextDue() - performance.now();
    if (this.#frameRequested || wait === Infinity) return;
    if (wait > frameInterval) {
      this.#timeout = setTimeout(() => this.#requestFrame(), wait);
    } else {
      this.#requestFrame();
    }
  }

  #requestFrame() {
    this.#frameRequested = true;
    requestAnimationFrame((now) => {
      this.#frameRequested = false;
      this.#run(() => this.#frame(now));
    });
  }

  #frame(now) {
    if (now < this.#nextFrameTime) return;
    this.#nextFrameTime = Math.max(this.#nextFrameTime + frameInterval, now + shortestInterval);
    this.#app.frame(now);
  }
}
