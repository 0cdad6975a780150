// Turns the browser's back button into the app's back key. The page stands on a second entry of its
// own in the history, the guard, so that going back lands on the page again. In a frame the history
// belongs to the page around the app, and is left alone.

const isFramed = window.top !== window;
const isOnGuard = () => history.state?.pagesBefore !== undefined;

export class BackButton {
  #guarded = isOnGuard(); // A reload stays on the guard.
  #pagesBefore = history.state?.pagesBefore ?? 0;
  #exiting = false;

  constructor() {
    // Noted in the entry, since a reload may find the history longer by the guard.
    if (!isFramed && history.length === 1) history.replaceState({ isFirstPage: true }, '');
  }

  listen(onBack) {
    if (isFramed) return;
    // Browsers skip over an entry that a page has added before the user touched it.
    for (const type of ['pointerup', 'keydown']) {
      addEventListener(type, () => this.#guard(), { capture: true });
    }
    // To return from another page is no press of the key, whichever entry it lands on.
    addEventListener('pagehide', () => (this.#guarded = false));

    addEventListener('popstate', () => {
      const wentBack = this.#guarded && !isOnGuard();
      this.#guarded = isOnGuard();
      if (!wentBack) return;
      this.#exiting = false;
      onBack();
      if (!this.#exiting) history.forward();
    });
  }

  /** With the guard in its history, a tab may only close itself if a script has opened it. */
  canExit() {
    const isFirstPage = isOnGuard() ? this.#pagesBefore === 0 : history.state?.isFirstPage;
    return !isFramed && (!isFirstPage || Boolean(window.opener));
  }

  /** Goes to the page before, or closes the tab. If the browser refuses, the app just runs on. */
  exit() {
    if (isFramed) return;
    this.#exiting = true;
    queueMicrotask(() => {
      if (this.#pagesBefore > 0) history.go(isOnGuard() ? -2 : -1);
      else window.close();
    });
  }

  #guard() {
    if (!isOnGuard()) {
      // Only once a new entry has cut off those ahead does the length tell what lies behind.
      history.pushState(null, '');
      this.#pagesBefore = history.length - 2;
      history.replaceState({ pagesBefore: this.#pagesBefore }, '');
    }
    this.#guarded = true;
  }
}
