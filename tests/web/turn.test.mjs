// A phone turned in the browser, in headless chromium: the puzzle on the page is laid out again
// when the viewport turns from portrait to landscape and back, as the window is on a resize. The
// dump shows the grid beside its header with cells a finger can hit, the words found stay found,
// a word is found by touch where the turned page shows it, the page's own pixels show the grid
// where the dump says, and turned back the letters are where they were.
//   node --test tests/web/turn.test.mjs
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { GamePage, locate, newPhonePage, playToPuzzle, readPuzzle, sharedBrowser, until } from './browser.mjs';
import { decodePng } from './png.mjs';
import { seed } from './reference.mjs';

// A 412 x 915 phone (CSS pixels) at one device pixel per CSS pixel, and the same on its side.
const portrait = { width: 412, height: 915 };
const landscape = { width: 915, height: 412 };

async function turnTo(game, viewport) {
  await game.page.setViewport({ ...viewport, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await until('the canvas to follow the turn', () => game.page.evaluate(
    (size) => canvas.width === size.width && canvas.height === size.height, viewport));
  await game.waitFrames(2);
}

// The first word still to find that the board spells, with where it lies.
function aWordOnTheBoard(puzzle) {
  for (const word of puzzle.words) {
    const path = locate(puzzle, word);
    if (path) return { word, path };
  }
  throw new Error('no word of the list lies on the board: ' + puzzle.words.join(' '));
}

// The page's own pixels at a point of the scene, as [r, g, b].
async function pixelAt(game, shot, point) {
  const onPage = await game.toPage(point);
  const x = Math.round(onPage.x);
  const y = Math.round(onPage.y);
  const at = (y * shot.width + x) * 4;
  return [shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]];
}

describe('a phone turned in the browser', () => {
  const shared = sharedBrowser();

  test('lays the puzzle out again on each turn, keeping what was found', async () => {
    const { page, log } = await newPhonePage(shared.chromium.browser, 1, portrait);
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}`);
    await game.driver('ads launch never');
    await game.driver('ads ingame never');
    await playToPuzzle(game, 'Countries', 12);

    const upright = readPuzzle(await game.dump());
    assert.equal(upright.size, 12);
    const first = aWordOnTheBoard(upright);
    await game.drag(first.path.from, first.path.to);
    const found = readPuzzle(await game.dump());
    assert.ok(!found.words.includes(first.word), `${first.word} was not found in portrait`);

    await turnTo(game, landscape);
    const turned = readPuzzle(await game.dump());
    assert.deepEqual(turned.letters, upright.letters, 'the same letters');
    assert.deepEqual(turned.words, found.words, 'the same words left to find');
    // The grid at the right of the 480 x 216 points the page shows, its cells at least 29 CSS
    // pixels wide; the word list beside it.
    const cell = (turned.columns[11] - turned.columns[0]) / 11;
    const cellOnPage = (await game.toPage({ x: cell, y: 0 })).x - (await game.toPage({ x: 0, y: 0 })).x;
    assert.ok(cellOnPage >= 29, `a cell of ${cellOnPage} CSS pixels`);
    assert.ok(turned.columns[0] > 240, `the grid starts at ${turned.columns[0]}, not at the right`);

    // The page's pixels: the grid's white backdrop where the dump puts the cells, a quarter of a
    // cell off each centre (clear of the letter), in most of them.
    const shot = decodePng(await page.screenshot({ clip: { x: 0, y: 0, ...landscape }, type: 'png' }));
    assert.equal(shot.width, landscape.width);
    let light = 0;
    for (let x = 0; x < 12; x += 3) {
      for (let y = 0; y < 12; y += 3) {
        const [r, g, b] = await pixelAt(game, shot, { x: turned.columns[x] + cell / 4, y: turned.rows[y] + cell / 4 });
        if (r > 200 && g > 200 && b > 200) light++;
      }
    }
    assert.ok(light >= 12, `only ${light} of 16 cells show the grid's backdrop where the dump puts them`);

    // A word dragged where the turned page shows it is found.
    const second = aWordOnTheBoard(turned);
    await game.drag(second.path.from, second.path.to);
    const afterSecond = readPuzzle(await game.dump());
    assert.ok(!afterSecond.words.includes(second.word), `${second.word} was not found in landscape`);

    // Turned back: the letters are where they were, the two words still found.
    await turnTo(game, portrait);
    const back = readPuzzle(await game.dump());
    assert.deepEqual(back.words, afterSecond.words);
    assert.equal(back.columns.length, upright.columns.length);
    for (let i = 0; i < back.columns.length; i++) {
      assert.ok(Math.abs(back.columns[i] - upright.columns[i]) < 0.01, `column ${i} at ${back.columns[i]}`);
      assert.ok(Math.abs(back.rows[i] - upright.rows[i]) < 0.01, `row ${i} at ${back.rows[i]}`);
    }
    await page.close();
  });
});
