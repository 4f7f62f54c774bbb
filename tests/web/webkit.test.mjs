// The game's main paths (main-paths.mjs) in webkit (engines/webkit.mjs says how it is driven).
//   node --test tests/web/webkit.test.mjs
import { webkit } from './engines/webkit.mjs';
import { describeMainPaths } from './main-paths.mjs';

describeMainPaths(webkit);
