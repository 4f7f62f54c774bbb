// The word meanings in the browser, in headless chromium: the glossary is not in the first
// download but in the part of the assets fetched after the first frame, and the game copes with
// its coming later: a found band tapped before it has arrived says so, and tells the meaning once
// it has.
//   node --test tests/web/meanings.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { GamePage, locate, newPhonePage, readPuzzle, sharedBrowser, siteDir, until, visit } from './browser.mjs';
import { seed } from './reference.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
// The assets that follow the first frame (web/first-assets.txt lists those that come before).
const laterPart = 'veka-tolmik-more.data';
const glossary = JSON.parse(readFileSync(join(root, 'Resources/content/meanings_eng.json'), 'utf8'));
// What the card says before the glossary has come (MeaningCard::kNotArrivedText).
const notArrived = 'The meanings are still on their way: try again in a moment.';

// The texts of the meaning card on the screen, or null while none shows.
function cardTexts(dump) {
  let card = null;
  visit(dump.scene, (node) => {
    if (!card && node.class === 'MeaningCard') card = node;
  });
  if (!card) return null;
  const texts = [];
  visit(card, (node) => {
    if (node.type === 'Label') texts.push(node.text);
  });
  return texts;
}

// Finds the first word of the puzzle by a drag and returns it with the point of its second letter.
async function findFirstWord(game) {
  const puzzle = readPuzzle(await game.dump());
  const word = puzzle.words[0];
  const path = locate(puzzle, word);
  assert.ok(path, `${word} is not on the board`);
  await game.drag(path.from, path.to);
  const steps = word.length - 1;
  const second = { x: path.from.x + (path.to.x - path.from.x) / steps, y: path.from.y + (path.to.y - path.from.y) / steps };
  assert.ok(!readPuzzle(await game.dump()).words.includes(word), `${word} was not found`);
  return { word, second };
}

describe('the word meanings in headless chromium', () => {
  const shared = sharedBrowser();

  test('the glossary is not in the first download: it comes after the first frame', async () => {
    const build = JSON.parse(readFileSync(join(siteDir, 'build-files.json'), 'utf8'));
    assert.ok(build.files[laterPart] > 0, 'the later assets are a file of the build');
    const first = readFileSync(join(siteDir, 'veka-tolmik.data'));
    assert.equal(first.indexOf(Buffer.from(glossary.ANIMALS.CAT)), -1, 'the first download holds the glossary');
    assert.notEqual(readFileSync(join(siteDir, laterPart)).indexOf(Buffer.from(glossary.ANIMALS.CAT)), -1,
      'the later assets hold the glossary');

    // A context of its own: no copy kept by an earlier visit.
    const context = await shared.chromium.browser.createBrowserContext();
    const { page, log } = await newPhonePage(context);
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}&start=game`);
    const timing = await until('the glossary to be fetched', () => page.evaluate((file) => {
      const fetched = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith(file));
      const [firstFrame] = performance.getEntriesByName('vt-first-frame');
      return fetched && firstFrame && fetched.responseEnd > 0 ? { fetched: fetched.startTime, firstFrame: firstFrame.startTime } : null;
    }, laterPart));
    assert.ok(timing.fetched >= timing.firstFrame, `asked for at ${timing.fetched} ms, before the first frame at ${timing.firstFrame} ms`);
    await until('the glossary in the game\'s folder',
      () => page.evaluate(() => Module.FS.analyzePath('/assets/content/meanings_eng.json').exists));

    await game.driver('ads ingame never');
    const { word, second } = await findFirstWord(game);
    await game.tap(second);
    assert.deepEqual(cardTexts(await game.dump()), [word, glossary.ANIMALS[word]]);
    assert.ok(!log.some((line) => line.includes('did not load')), log.join('\n'));
    await context.close();
  });

  test('a band tapped before the glossary arrives says so, and tells the meaning once it has', async () => {
    const context = await shared.chromium.browser.createBrowserContext();
    const { page, log } = await newPhonePage(context);
    // The later assets (the glossary among them) are held back until the test lets them through;
    // past the service worker, whose copy would answer first.
    await page.setBypassServiceWorker(true);
    let release;
    const released = new Promise((done) => { release = done; });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().endsWith(laterPart)) {
        released.then(() => request.continue());
      } else {
        request.continue();
      }
    });
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}&start=game`);
    await game.driver('ads ingame never');
    const { word, second } = await findFirstWord(game);
    await game.tap(second);
    assert.deepEqual(cardTexts(await game.dump()), [word, notArrived]);
    // A card that says so goes by itself.
    await game.waitForGameTime((await game.dump()).time + 2.6);
    assert.equal(cardTexts(await game.dump()), null);

    release();
    await until('the glossary in the game\'s folder',
      () => page.evaluate(() => Module.FS.analyzePath('/assets/content/meanings_eng.json').exists));
    await game.tap(second);
    assert.deepEqual(cardTexts(await game.dump()), [word, glossary.ANIMALS[word]]);
    await context.close();
  });
});
