// Hands the app the mouse, fingers, wheel and keys, and keeps the browser from acting on them.

import { Key, KeyPhase, TouchPhase } from './app.js';

const mainButton = 0;
// For a wheel that counts in lines; three make a notch.
const lineHeight = 16;

export function listenForInput(canvas, backButton, app, loop) {
  listenForPointers(canvas, app, loop);
  listenForWheel(canvas, app, loop);

  for (const [type, phase] of [
    ['keydown', KeyPhase.down],
    ['keyup', KeyPhase.up],
  ]) {
    addEventListener(type, (event) => {
      if (event.ctrlKey || event.metaKey || event.altKey) return; // The browser's own shortcuts.
      if (event.repeat) return; // A key held down is still the one press.
      loop.send(() => app.key(event.key?.toLowerCase() === 'b' ? Key.b : Key.other, phase));
    });
  }
  backButton.listen(() =>
    loop.send(() => {
      app.key(Key.back, KeyPhase.down);
      app.key(Key.back, KeyPhase.up);
    }),
  );

  // Safari zooms and shows its magnifier whatever the style sheet says.
  for (const type of ['contextmenu', 'touchstart', 'gesturestart']) {
    canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
}

function listenForPointers(canvas, app, loop) {
  const send = (phase, event) =>
    loop.send(() => app.touch(phase, event.pointerId, positionOf(event, canvas)));

  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== mainButton) return;
    canvas.setPointerCapture(event.pointerId); // A drag may end outside the window.
    send(TouchPhase.began, event);
  });
  canvas.addEventListener('pointermove', (event) => {
    // While another button is held, the main one's release comes as a move.
    const released = event.pointerType === 'mouse' && !(event.buttons & 1);
    send(released ? TouchPhase.ended : TouchPhase.moved, event);
  });
  canvas.addEventListener('pointerup', (event) => send(TouchPhase.ended, event));
  canvas.addEventListener('pointercancel', (event) => send(TouchPhase.cancelled, event));

  const cancelAll = () => loop.send(() => app.cancelTouches());
  addEventListener('blur', cancelAll);
  document.addEventListener('visibilitychange', cancelAll);
}

function listenForWheel(canvas, app, loop) {
  const onWheel = (event) => {
    event.preventDefault();
    if (event.ctrlKey) return; // A pinch on a touchpad.
    const unit = [1, lineHeight, canvas.clientHeight][event.deltaMode];
    loop.send(() => app.wheel(positionOf(event, canvas), event.deltaY * unit * devicePixelRatio));
  };
  canvas.addEventListener('wheel', onWheel, { passive: false });
}

function positionOf(event, canvas) {
  const box = canvas.getBoundingClientRect();
  return {
    x: ((event.clientX - box.left) * canvas.width) / box.width,
    y: ((event.clientY - box.top) * canvas.height) / box.height,
  };
}
