// Runs in the page before it loads. Time stands still until a test moves it on, so that no test
// waits for the real clock or depends on the machine's speed.

(() => {
  let now = 0;
  let lastId = 0;
  let frames = [];
  const timeouts = new Map();

  performance.now = () => now;
  window.requestAnimationFrame = (call) => frames.push(call);
  window.clearTimeout = (id) => timeouts.delete(id);
  window.setTimeout = (call, delay) => {
    timeouts.set(++lastId, { call, due: now + delay });
    return lastId;
  };

  const isIdle = () => frames.length === 0 && timeouts.size === 0;

  function refresh(rate) {
    now += 1000 / rate;
    for (const [id, { call, due }] of [...timeouts]) {
      if (due <= now && timeouts.delete(id)) call();
    }
    const calls = frames;
    frames = [];
    for (const call of calls) call(now);
  }

  window.virtualClock = {
    /** Refreshes the display `rate` times a second until the page asks for nothing more. */
    settle(rate) {
      const start = now;
      while (!isIdle()) {
        if (now - start > 120_000) throw new Error('the page never comes to rest');
        refresh(rate);
      }
      return now - start;
    },
    skip: (time) => (now += time),
  };
})();
