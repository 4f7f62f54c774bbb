// What the store's browser tests (store.test.mjs, store-kills.test.mjs) share: the game page
// opened with no ads over it, the puzzle chosen as the menus would, and reads of what the page
// says about the store.
import assert from 'node:assert/strict';
import { GamePage, locate, newPhonePage, readPuzzle, visit } from './browser.mjs';

export const seed = 7;

export async function openGame(server, browser, flags = '') {
  const { page, log } = await newPhonePage(browser);
  const game = new GamePage(page, log);
  await game.open(server.url, `&seed=${seed}` + flags);
  await keepAdsAway(game);
  return game;
}

// No ad comes over the screens under test.
export async function keepAdsAway(game) {
  for (const placement of ['launch', 'ingame', 'banner']) await game.driver(`ads ${placement} never`);
}

// The page's full-screen message, or '' while none shows.
export function shownMessage(page) {
  return page.$eval('#message', (box) => (getComputedStyle(box).display !== 'none'
    ? box.querySelector('.text').textContent : ''));
}

// The store's notice at the top of the page, or '' while none shows.
export function storeNotice(page) {
  return page.evaluate(() => {
    const notice = document.getElementById('store-notice');
    return notice && notice.style.display !== 'none' ? notice.textContent : '';
  });
}

// The texts of the game's notices about saved progress, over every screen.
export function gameNotices(dump) {
  const texts = [];
  for (const overlay of dump.overlays) {
    visit(overlay, (node) => {
      if (node.type === 'Label' && /rogress/.test(node.text)) texts.push(node.text);
    });
  }
  return texts;
}

// The category and grid the next game screen plays, chosen as the menus would.
export async function choosePuzzle(game, { level, category, grid, minutes }) {
  for (const line of [`set level-number int ${level}`, `set level-category string ${category}`,
    `set level-mode string Grid-${grid}`, `set gridsize int ${grid + 1}`, `set current-level-max-time int ${minutes}`,
    'set current-level-time int 0']) {
    await game.driver(line);
  }
  await game.storageSettled();
}

export async function findWord(game, word) {
  const path = locate(readPuzzle(await game.dump()), word);
  assert.ok(path, word + ' is on the board');
  await game.drag(path.from, path.to, { steps: 2 });
}
