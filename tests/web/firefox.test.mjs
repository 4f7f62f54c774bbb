// The game's main paths (main-paths.mjs) in firefox (engines/firefox.mjs says how it is driven).
//   node --test tests/web/firefox.test.mjs
import { firefox } from './engines/firefox.mjs';
import { describeMainPaths } from './main-paths.mjs';

describeMainPaths(firefox);
