// The game's main paths (main-paths.mjs) in chromium (engines/chromium.mjs says how it is driven).
//   node --test tests/web/chromium.test.mjs
import { chromium } from './engines/chromium.mjs';
import { describeMainPaths } from './main-paths.mjs';

describeMainPaths(chromium);
