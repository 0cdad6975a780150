// Waits for what a test expects to hear of, from a page or a process, and fails naming it after a
// bound.

import assert from 'node:assert/strict';

export class Waiter {
  #wake = () => {};

  /** To be called whenever what a test waits for may have come. */
  wake = () => this.#wake();

  async until(what, isDone, bound = 20_000) {
    const deadline = Date.now() + bound;
    const timer = setTimeout(this.wake, bound);
    try {
      while (!isDone()) {
        assert.ok(Date.now() < deadline, `waited ${bound} ms in vain for ${what}`);
        await new Promise((resolve) => (this.#wake = resolve));
      }
    } finally {
      clearTimeout(timer);
    }
  }
}
