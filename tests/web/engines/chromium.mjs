// Chromium for the browser tests' main paths: Debian's chromium in a window on the virtual display,
// holding sound back until the first user activation as a phone does (headless chromium lets a
// page sound at once, so there the sound test would see nothing), with touches as real touch
// events (Input.dispatchTouchEvent) and reads of the page through raw Runtime.evaluate, which,
// unlike puppeteer's evaluate, gives the page no user gesture.
import { frameSize, launchBrowser, newPhonePage, serve, ChromiumTab } from '../browser.mjs';
import { desktopEnvironment } from './desktop.mjs';

export const chromium = {
  name: 'chromium',
  features: { trustedTouch: true, touchCancel: true },
  serve: () => serve(),

  async launch() {
    const { browser, close } = await launchBrowser({
      headless: false, env: await desktopEnvironment(),
      args: ['--autoplay-policy=document-user-activation-required', '--window-size=800,1200'],
    });
    return {
      async newTab(frame = frameSize) {
        const { page, log } = await newPhonePage(browser, 1, frame);
        return new ChromiumTab(page, log, { userGesture: false });
      },
      close,
    };
  },
};
