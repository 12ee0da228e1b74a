// The web game in a real browser: headless Chromium plays it through real pointer, touch and
// key events on the canvas, reads the game through its console (?console), reloads it, and
// checks the pixels of what it shows.
//   node tests/web/play.mjs BASE_URL CHROMIUM OUT_DIR      (tests/web/run.sh sets it up)
// Every wait polls for a state with a bounded timeout; nothing sleeps for a fixed time.
import { createRequire } from 'module';
import { execFileSync } from 'child_process';
import fs from 'fs';
import path from 'path';

const require = createRequire(process.env.PLAYWRIGHT_DIR + '/');
const { chromium, devices } = require('playwright-core');
const [base, browserPath, out] = process.argv.slice(2);
const browserArgs = ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage'];

class Failure extends Error {}
const check = (ok, what) => { if (!ok) throw new Failure(what); };

// --- the page ---------------------------------------------------------------------------------

// A page of the game with its console, and a record of everything it reported as an error.
async function open(context, { query = 'console', started = 3 } = {}) {
  const page = await context.newPage();
  page.problems = [];
  page.warnings = [];
  page.on('pageerror', (e) => page.problems.push('page error: ' + e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') page.problems.push('console error: ' + m.text());
    // The browser's own notice about SDL's sound node is not the game's.
    if (m.type() === 'warning' && !/ScriptProcessorNode/.test(m.text())) page.warnings.push(m.text());
  });
  const response = await page.goto(base + 'index.html' + (query ? '?' + query : ''), { waitUntil: 'load', timeout: 60000 });
  check(response && response.ok(), 'the page did not load: ' + (response ? response.status() : 'no answer'));
  await startedUp(page, started);
  return page;
}

// Waits for the game's first frames; a page that reports an error stops the wait at once.
async function startedUp(page, frames) {
  await until('the game to draw ' + frames + ' frames', async () => {
    check(page.problems.length === 0, page.problems.join('; '));
    return page.evaluate((n) => !!window.starsums && window.starsums.frames >= n, frames);
  }, 60000);
}

function clean(page) {
  check(page.problems.length === 0, page.problems.join('; '));
}

const cmd = (page, line) => page.evaluate((l) => window.starsums.console(l), line);

// The value of a console answer "KEY=VALUE" or a plain answer.
async function value(page, line) {
  const a = await cmd(page, line);
  const eq = a.indexOf('=');
  return eq >= 0 && !a.startsWith('"') ? a.slice(eq + 1) : a;
}

async function until(what, predicate, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const got = await predicate();
    if (got) return got;
    if (Date.now() > end) throw new Failure('timed out after ' + timeout / 1000 + ' s waiting for ' + what);
    await new Promise((r) => setTimeout(r, 40));
  }
}

const scene = async (page) => Number(await cmd(page, 'scene'));
const waitScene = (page, n) => until('scene ' + n, async () => (await scene(page)) === n);
const frames = (page) => page.evaluate(() => window.starsums.frames);
async function waitFrames(page, n) {
  const from = await frames(page);
  await page.waitForFunction((f) => window.starsums.frames >= f, from + n, { timeout: 30000, polling: 20 });
}

// Where an object was last drawn, once it is drawn.
const rect = (page, objectPath) =>
  until(objectPath + ' on screen', () => page.evaluate((p) => window.starsums.where(p), objectPath));

async function click(page, objectPath) {
  const r = await rect(page, objectPath);
  await page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);
  await waitFrames(page, 2);
}

async function tap(page, objectPath) {
  const r = await rect(page, objectPath);
  await page.touchscreen.tap(r.x + r.w / 2, r.y + r.h / 2);
  await waitFrames(page, 2);
}

const synced = (page) =>
  until('the store written to the browser', () => page.evaluate(() => Module.starsumsSynced()));

// --- pixels -----------------------------------------------------------------------------------

// Shares of pixel kinds inside rectangles of a screenshot, decoded by the browser itself.
async function pixelShares(context, png, rects) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async ({ b64, rects }) => {
      const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
      const bitmap = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      const kinds = {
        white: (r, gr, b) => r > 235 && gr > 235 && b > 235,
        green: (r, gr, b) => gr > r + 40 && gr > b + 20,
        blue: (r, gr, b) => b > r + 40 && b > gr,
        gold: (r, gr, b) => r > 200 && gr > 140 && b < 110,
        dark: (r, gr, b) => r + gr + b < 200,
        saturated: (r, gr, b) => Math.max(r, gr, b) - Math.min(r, gr, b) > 60,
        page: (r, gr, b) => Math.abs(r - 0x2b) < 6 && Math.abs(gr - 0x59) < 6 && Math.abs(b - 0xc3) < 6,
      };
      const result = {};
      for (const [name, r] of Object.entries(rects)) {
        const x = Math.max(0, Math.round(r.x)), y = Math.max(0, Math.round(r.y));
        const w = Math.max(1, Math.min(bitmap.width - x, Math.round(r.w)));
        const h = Math.max(1, Math.min(bitmap.height - y, Math.round(r.h)));
        const data = g.getImageData(x, y, w, h).data;
        const counts = Object.fromEntries(Object.keys(kinds).map((k) => [k, 0]));
        const colours = new Set();
        for (let i = 0; i < data.length; i += 4) {
          for (const [k, f] of Object.entries(kinds)) if (f(data[i], data[i + 1], data[i + 2])) counts[k]++;
          colours.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3));
        }
        const n = data.length / 4;
        result[name] = Object.fromEntries(Object.entries(counts).map(([k, c]) => [k, c / n]));
        result[name].colours = colours.size;
      }
      return result;
    }, { b64: png.toString('base64'), rects });
  } finally {
    await page.close();
  }
}

async function picture(context, page, name, rects) {
  const png = await page.screenshot({ path: path.join(out, name + '.png') });
  return pixelShares(context, png, rects);
}

// --- the cases --------------------------------------------------------------------------------

const card = 'Canvas/Onboarding/Card/';

async function onboard(page) {
  await click(page, card + 'NameInput');
  await page.keyboard.type('Ada');
  const slider = await rect(page, card + 'AgeRow/Slider');
  const y = slider.y + slider.h / 2;
  await page.mouse.move(slider.x + slider.w * 0.15, y);
  await page.mouse.down();
  await page.mouse.move(slider.x + slider.w * 0.6, y, { steps: 8 });
  await page.mouse.up();
  await waitFrames(page, 2);
  await click(page, card + 'Fertig');
  await until('the name stored', async () => (await value(page, 'prefs get name')) === '"Ada"');
}

// Answers every question of the run in view with the right button (one by its key) until the
// run is won.
async function winTheRun(context, page) {
  let answered = 0;
  let shares = null;
  await until('the won run', async () => {
    if ((await value(page, 'get mmultip.geschafft')) === 'active') return true;
    if (answered < 10 && (await value(page, 'get mmultip.o')) === '2') {
      const right = await value(page, 'get mmultip.h');
      check(/^[1-4]$/.test(right), 'no right answer button in the question: ' + right);
      if (answered === 3) {
        const buttons = {};
        for (let i = 1; i <= 4; i++) buttons['answer' + i] = await rect(page, 'Canvas/Antworten/Answer' + i);
        shares = await picture(context, page, 'level-run', buttons);
      }
      const before = await value(page, 'get mmultip.punkte');
      if (answered === 5) {
        // A desktop browser's keys answer too: 1 to 4 press the answer buttons.
        await page.keyboard.press(right);
      } else {
        await click(page, 'Canvas/Antworten/Answer' + right);
      }
      await until('answer ' + (answered + 1) + ' counted',
                  async () => (await value(page, 'get mmultip.punkte')) !== before, 10000);
      answered++;
    }
    return false;
  }, 120000);
  return shares;
}

const cases = {
  async 'a name in other scripts fetches the faces it needs, and only then'(browser) {
    const faces = [];
    const again = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
    again.on('request', (r) => { if (r.url().includes('/fonts/')) faces.push(r.url().replace(/.*\/fonts\//, '')); });
    const game = await open(again);
    await waitFrames(game, 5);
    check(faces.length === 0, 'faces fetched before any name needed them: ' + faces.join(' '));
    await click(game, card + 'NameInput');
    // Chinese (three slices of the CJK face), Arabic (the whole DejaVu Sans has it, its cut in
    // the first download does not), a colour emoji.
    const name = '\u674e\u5c0f\u9f99 \u0633\u0627\u0631\u0629 \u{1F600}';
    await game.keyboard.type(name);
    await until('the name typed', async () => JSON.parse(await value(game, 'get name.Spielername')) === name);
    const wanted = ['cjk-6600.otf', 'cjk-5A00.otf', 'cjk-9E00.otf', 'emoji-1F600.ttf', 'DejaVuSans-all.ttf'];
    await until('the faces fetched: ' + wanted.join(' '), async () => wanted.every((f) => faces.includes(f)), 20000);
    check(faces.every((f) => wanted.includes(f)), 'more faces fetched than the name needs: ' + faces.join(' '));
    check((await value(game, 'get name.vonzehn')) === '"10/10"', 'the counter does not count what a reader sees');
    await waitFrames(game, 5);
    // Inside the field's border: the name's ink, and the emoji's yellow.
    const box = await rect(game, card + 'NameInput');
    const inner = { x: box.x + box.h * 0.2, y: box.y + box.h * 0.2, w: box.w - box.h * 0.4, h: box.h * 0.6 };
    const shot = await picture(again, game, 'name-in-other-scripts', { inner });
    check(shot.inner.gold > 0.01, 'the emoji is not drawn in colour: ' + JSON.stringify(shot.inner));
    check(shot.inner.dark > 0.02, 'the name is not drawn: ' + JSON.stringify(shot.inner));
    clean(game);
    await again.close();
  },

  async 'a level played with the pointer keeps its stars across a reload and a closed tab, offline'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
    let page = await open(context);
    const menu = await picture(context, page, 'menu-onboarding', {
      card: await rect(page, card.slice(0, -1)),
      done: await rect(page, card + 'Fertig'),
      corner: { x: 0, y: 700, w: 40, h: 20 },
    });
    check(menu.card.white > 0.4, 'the welcome card is not white: ' + JSON.stringify(menu.card));
    check(menu.done.green > 0.4, 'the Done button is not green: ' + JSON.stringify(menu.done));
    check(menu.card.colours > 30, 'the welcome card shows no text or artwork');
    check(menu.corner.blue > 0.8, 'the background is not blue: ' + JSON.stringify(menu.corner));

    const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    const silentBefore = await sound();
    await onboard(page);
    check(page.warnings.length === 0, 'the game wrote warnings on the page: ' + page.warnings.slice(0, 3).join(' | '));
    await until('sound running after the first click (it was ' + silentBefore + ')',
                async () => (await sound()) === 'running', 10000);
    await click(page, 'Canvas/Menu/Start');
    await waitScene(page, 3);
    await click(page, 'Canvas/Modes/Addition');
    await waitScene(page, 2);
    await click(page, 'Canvas/Tiers/Easy/Levels/1');
    await waitScene(page, 1);
    const run = await winTheRun(context, page);
    check(run, 'no picture of the level run was taken');
    for (let i = 1; i <= 4; i++) {
      const b = run['answer' + i];
      check(b.saturated > 0.5 && b.colours > 8, 'answer button ' + i + ' looks empty: ' + JSON.stringify(b));
    }
    const stars = await until('the stars awarded', async () => {
      const s = await value(page, 'prefs get -999add');
      return s.includes('absent') ? null : Number(s);
    });
    check(stars >= 1 && stars <= 3, 'stars out of range: ' + stars);
    // A win is booked whole once the child leaves its panel: back to the menu, as a child would.
    await until('the won panel\'s menu button', async () =>
      (await value(page, 'get auswahlmenue[0].m1')) === 'active');
    await click(page, 'Canvas/geschafft/LinksSlot/m1');
    await waitScene(page, 0);
    await synced(page);
    clean(page);

    page.problems = [];
    await page.reload({ waitUntil: 'load' });
    await startedUp(page, 3);
    check(Number(await value(page, 'prefs get -999add')) === stars, 'the stars are gone after a reload');
    check((await value(page, 'prefs get name')) === '"Ada"', 'the name is gone after a reload');
    const [about] = await Promise.all([context.waitForEvent('page', { timeout: 15000 }), click(page, 'Canvas/About')]);
    await about.waitForLoadState('load');
    check(about.url() === base + 'about.html', 'the about button opened ' + about.url());
    await about.close();
    await click(page, 'Canvas/Menu/Start');
    await waitScene(page, 3);
    await click(page, 'Canvas/Modes/Addition');
    await waitScene(page, 2);
    const level = 'schloss[level=1][schwierigkeit=]';
    check((await value(page, 'get ' + level + '.voll1')) === 'active', 'level 1 shows no stars on the map');
    check(Number(await value(page, 'get ' + level + '.anzahl')) === stars, 'level 1 shows other stars');
    await waitFrames(page, 5);
    const map = await picture(context, page, 'level-map', { level1: await rect(page, 'Canvas/Tiers/Easy/Levels/1') });
    check(map.level1.gold > 0.02, 'no gold stars drawn on level 1: ' + JSON.stringify(map.level1));
    clean(page);
    // The offline copy is complete once the worker is active.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.close();

    // A closed tab, opened again with no network at all.
    await context.setOffline(true);
    page = await open(context);
    check(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the offline page came from elsewhere');
    check(Number(await value(page, 'prefs get -999add')) === stars, 'the stars are gone after closing the tab');
    clean(page);
    await context.close();
  },

  async 'without storage the page says so once and the game plays from memory'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'de-DE' });
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', {
        get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); },
      });
    });
    const page = await open(context);
    const message = await page.locator('#message').innerText();
    check(message.startsWith('Dieser Browser speichert hier nichts'), 'no German storage message: ' + message);
    check((await value(page, 'prefs get sprache')) === '1', 'the browser language did not become German');
    check((await cmd(page, 'prefs set name string "Ole"')) === 'ok', 'the memory store takes no writes');
    check((await value(page, 'prefs get name')) === '"Ole"', 'the memory store lost a write');
    check((await cmd(page, 'get nosuch.field')).startsWith('error:'), 'a bad command gets no error line');
    check((await page.getAttribute('#full-screen', 'aria-label')) === 'Vollbild', 'no German full-screen button');
    await page.click('#full-screen');
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 10000 });
    await page.waitForFunction(() => document.getElementById('full-screen').hidden, null, { timeout: 10000 });
    await waitFrames(page, 10);
    clean(page);
    await context.close();
  },

  async 'without WebAssembly the page says so in the browser\'s language'(browser) {
    const context = await browser.newContext({ locale: 'sv-SE' });
    await context.addInitScript(() => { delete window.WebAssembly; });
    const page = await context.newPage();
    await page.goto(base + 'index.html');
    await page.waitForSelector('#message:not([hidden])', { timeout: 30000 });
    const message = await page.locator('#message').innerText();
    check(message.startsWith('Den här webbläsaren kan inte köra spelet'), 'no Swedish message: ' + message);
    await context.close();
  },

  async 'the system\'s reduced motion calms the game at start and on change, not the child\'s key'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, reducedMotion: 'reduce' });
    const page = await open(context);
    check(await cmd(page, 'get Animator[0].calm') === 'true', 'calm at start');
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await until('motion as designed after the change', async () => {
      await cmd(page, 'load 0');
      return (await cmd(page, 'get Animator[0].calm')) === 'false';
    });
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await until('calm again', async () => {
      await cmd(page, 'load 0');
      return (await cmd(page, 'get Animator[0].calm')) === 'true';
    });
    check(await cmd(page, 'prefs get calm_motion') === 'calm_motion absent', 'the child\'s key stays unset');
    clean(page);
    await context.close();
  },

  async 'a hidden page stops the game\'s time and saves, and goes on when shown'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await open(context);
    for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11',
                        'prefs set modus int 2', 'load 2', 'press Canvas/Tiers/Easy/Levels/1']) {
      check((await cmd(page, line)) === 'ok', line);
    }
    await until('the first question', async () => (await value(page, 'get mmultip.o')) === '2');
    const visibility = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    // A write and the page hidden at once, with no frame between them to commit it.
    await page.evaluate(() => {
      window.starsums.console('prefs set name string "Hidden"');
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const frozen = { frames: await frames(page), clock: await value(page, 'get timer.timerd') };
    await synced(page);
    const saved = await page.evaluate(() => new Promise((resolve, reject) => {
      const req = indexedDB.open('/store');
      req.onerror = () => reject(req.error);
      req.onsuccess = () => {
        const files = req.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').getAll();
        files.onsuccess = () => resolve(files.result.some((f) => f.contents &&
          new TextDecoder('latin1').decode(f.contents).includes('Hidden')));
        files.onerror = () => reject(files.error);
      };
    }));
    check(saved, 'the write made before hiding is not in the browser\'s storage');
    // Half a second of a hidden page: no frame, no time off the clock.
    const end = Date.now() + 500;
    await until('half a second', async () => Date.now() > end);
    check((await frames(page)) === frozen.frames, 'frames ran while hidden');
    check((await value(page, 'get timer.timerd')) === frozen.clock, 'the clock ran while hidden');
    await visibility(false);
    await waitFrames(page, 5);
    // The child comes back to a paused run, and plays on when ready.
    check((await value(page, 'get pause.pauseMenuUi')) === 'active', 'the run did not wait in its pause menu');
    check((await value(page, 'get timer.timerd')) === frozen.clock, 'the clock ran behind the pause menu');
    check((await cmd(page, 'call pause.Resume')) === 'ok', 'resume');
    await until('the clock running again', async () => (await value(page, 'get timer.timerd')) !== frozen.clock);
    clean(page);
    await context.close();
  },

  async 'questions are read with the browser\'s voice, and without one no speaker shows'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
    // The browser's speech synthesis stood in for: one English voice, each sentence heard for
    // a moment, and a way to take the voices away.
    await context.addInitScript(() => {
      const spoken = [];
      let voices = [{ lang: 'en-US', name: 'Test voice', localService: true }];
      let changed = null;
      window.spokenSentences = spoken;
      window.takeVoicesAway = () => { voices = []; if (changed) changed(); };
      window.SpeechSynthesisUtterance = function (text) { this.text = text; };
      Object.defineProperty(window, 'speechSynthesis', { configurable: true, value: {
        getVoices: () => voices,
        addEventListener: (name, fn) => { if (name === 'voiceschanged') changed = fn; },
        cancel: () => {},
        speak: (u) => {
          spoken.push({ text: u.text, lang: u.lang, volume: u.volume });
          setTimeout(() => { if (u.onend) u.onend(); }, 400);
        },
      } });
    });
    const page = await open(context);
    for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11',
                        'prefs set sprache int 2', 'prefs set volume float 0.7', 'prefs set read_aloud int 1',
                        'prefs set modus int 2', 'load 2', 'press Canvas/Tiers/Easy/Levels/1']) {
      check((await cmd(page, line)) === 'ok', line);
    }
    await until('the first question', async () => (await value(page, 'get mmultip.o')) === '2');
    await until('the question read aloud', () => page.evaluate(() => window.spokenSentences.length > 0));
    const said = await page.evaluate(() => window.spokenSentences[0]);
    check(said.lang === 'en-US', 'the sentence was not given the English voice: ' + JSON.stringify(said));
    check(/^(What is \d+ plus \d+\?|\d+ plus what number makes \d+\?|Which addition makes \d+\?)$/.test(said.text),
          'the question was not said in words: ' + JSON.stringify(said));
    check(Math.abs(said.volume - 0.7) < 0.01, 'the sentence was not said at the volume: ' + said.volume);
    check((await value(page, 'get ReadAloud.lautsprecher')) === 'active', 'no speaker on the card');
    await page.evaluate(() => window.takeVoicesAway());
    await until('the speaker gone', async () => (await value(page, 'get ReadAloud.lautsprecher')) === 'inactive');
    clean(page);
    await context.close();
  },

  async 'a corrupt stored state is kept aside and the game starts afresh'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await open(context);
    await cmd(page, 'prefs set name string "Zoe"');
    await waitFrames(page, 2);
    await synced(page);
    await page.evaluate(() => new Promise((resolve, reject) => {
      const req = indexedDB.open('/store');
      req.onerror = () => reject(req.error);
      req.onsuccess = () => {
        const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
        const files = tx.objectStore('FILE_DATA');
        const garbage = new TextEncoder().encode('this is no store at all. '.repeat(200));
        files.put({ timestamp: new Date(), mode: 33206, contents: garbage }, '/store/prefs.sqlite');
        files.delete('/store/prefs.sqlite-wal');
        tx.oncomplete = () => resolve();
        tx.onerror = () => reject(tx.error);
      };
    }));
    page.problems = [];
    await page.reload({ waitUntil: 'load' });
    await startedUp(page, 3);
    const files = await page.evaluate(() => Module.FS.readdir('/store'));
    check(files.includes('prefs.sqlite.broken-1'), 'the damaged store was not kept aside: ' + files.join(' '));
    check((await value(page, 'prefs get name')).includes('absent'), 'the fresh store is not empty');
    await rect(page, card.slice(0, -1));
    clean(page);
    await context.close();
  },

  async 'a store from before the pace column keeps its answers and takes new ones'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await open(context);
    // Two answers of a level run, written the way this build writes them.
    const answerTwice = async () => {
      for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11',
                          'prefs set modus int 2', 'load 2']) {
        check((await cmd(page, line)) === 'ok', line);
      }
      await waitScene(page, 2);
      await waitFrames(page, 3);
      check((await cmd(page, 'press Canvas/Tiers/Easy/Levels/1')) === 'ok', 'the first level would not open');
      await waitScene(page, 1);
      for (let answered = 0; answered < 2;) {
        if ((await value(page, 'get mmultip.o')) !== '2') { await waitFrames(page, 2); continue; }
        const before = await value(page, 'get mmultip.punkte');
        await cmd(page, 'press Canvas/Antworten/Answer' + await value(page, 'get mmultip.h'));
        await until('answer counted', async () => (await value(page, 'get mmultip.punkte')) !== before, 10000);
        answered++;
      }
      await cmd(page, 'load 0');
      await waitFrames(page, 3);
      await synced(page);
    };
    // The store file as the browser keeps it, looked at (and changed) with the system's SQLite.
    const storeFile = path.join(out, 'old-store.sqlite');
    const sql = (script) => execFileSync('python3', ['-c', `
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
${script}
db.commit()
db.close()`, storeFile], { encoding: 'utf8' }).trim();
    const readStore = async () => {
      const files = await page.evaluate(() => ['', '-wal'].map((end) => {
        const name = '/store/prefs.sqlite' + end;
        return Module.FS.analyzePath(name).exists ? Array.from(Module.FS.readFile(name)) : null;
      }));
      for (const [i, end] of ['', '-wal'].entries()) {
        fs.rmSync(storeFile + end, { force: true });
        if (files[i]) fs.writeFileSync(storeFile + end, Buffer.from(files[i]));
      }
      fs.rmSync(storeFile + '-shm', { force: true });
    };
    const columns = "print(','.join(r[1] for r in db.execute('PRAGMA table_info(history)')))";
    const rows = "print(db.execute('SELECT count(*) FROM history').fetchone()[0])";

    await answerTwice();
    await readStore();
    check(sql(columns).split(',').includes('pace'), 'this build writes no pace column');
    // Back to the table of an older build: no pace column, the same rows.
    sql("db.execute('PRAGMA journal_mode=DELETE')\ndb.execute('ALTER TABLE history DROP COLUMN pace')");
    const before = Number(sql(rows));
    check(before >= 2 && !sql(columns).split(',').includes('pace'), 'the older table was not made');
    const old = Array.from(fs.readFileSync(storeFile));
    await page.evaluate((contents) => new Promise((resolve, reject) => {
      const req = indexedDB.open('/store');
      req.onerror = () => reject(req.error);
      req.onsuccess = () => {
        const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
        const files = tx.objectStore('FILE_DATA');
        files.put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(contents) }, '/store/prefs.sqlite');
        files.delete('/store/prefs.sqlite-wal');
        tx.oncomplete = () => resolve();
        tx.onerror = () => reject(tx.error);
      };
    }), old);
    page.problems = [];
    await page.reload({ waitUntil: 'load' });
    await startedUp(page, 3);

    // The older file plays on: its answers stay, the new ones are kept beside them.
    await answerTwice();
    await readStore();
    check(sql(columns).split(',').includes('pace'),
          `the older table did not gain its pace column: ${sql(columns)}; ${sql(rows)} rows (${before} before); ${await cmd(page, 'log')}`);
    check(Number(sql(rows)) === before + 2, `answers lost or not kept: ${before} before, ${sql(rows)} after`);
    clean(page);
    await context.close();
  },

  async 'two children keep a store each in the browser\'s storage and the game opens on the picker'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await open(context);
    for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set name string "Ada"',
                        'child add "Ben"', 'child use "Ben"', 'prefs set anfang int 2',
                        'prefs set anfang3 int 2', 'prefs set name string "Ben"']) {
      check((await cmd(page, line)) === 'ok', line);
    }
    check((await cmd(page, 'child list')) === '["Ada","Ben"]', 'the children: ' + await cmd(page, 'child list'));
    await waitFrames(page, 2);
    await synced(page);
    page.problems = [];
    await page.reload({ waitUntil: 'load' });
    await startedUp(page, 3);
    check((await value(page, 'scene')) === '13', 'the game did not open on the picker');
    const stores = (await page.evaluate(() => Module.FS.readdir('/store')))
      .filter((f) => f === 'prefs.sqlite' || /^child-[0-9a-f]{32}\.sqlite$/.test(f));
    check(stores.length === 2, 'not one store per child: ' + stores.join(' '));
    check((await cmd(page, 'child use "Ada"')) === 'ok', 'child use Ada');
    check((await value(page, 'prefs get name')) === '"Ada"', 'Ada\'s store');
    check((await cmd(page, 'child use "Ben"')) === 'ok', 'child use Ben');
    check((await value(page, 'prefs get name')) === '"Ben"', 'Ben\'s store');
    clean(page);
    await context.close();
  },

  async 'fresh visits meet different first questions and gate products'(browser) {
    const first = async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await open(context);
      for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11',
                          'prefs set modus int 2', 'load 2', 'press Canvas/Tiers/Easy/Levels/1']) {
        check((await cmd(page, line)) === 'ok', line);
      }
      await until('the first question', async () => (await value(page, 'get mmultip.o')) === '2');
      const fields = ['x', 'y', 'ergebnis', 'h', 'e1', 'e2', 'e3', 'e4'];
      const seen = [];
      for (const f of fields) seen.push(await value(page, 'get mmultip.' + f));
      // The grown-ups' gate asks its first product of the visit.
      for (const line of ['load 0']) check((await cmd(page, line)) === 'ok', line);
      await waitScene(page, 0);
      check((await cmd(page, 'call elterntor.oeffnen')) === 'ok', 'the gate did not open');
      const gate = (await value(page, 'get elterntor.a')) + ' × ' + (await value(page, 'get elterntor.b'));
      clean(page);
      await context.close();
      return { question: seen.join(' '), gate };
    };
    // Two visits may meet one question or one product by chance, but hardly three visits.
    const visits = [await first(), await first(), await first()];
    const questions = new Set(visits.map((v) => v.question)), gates = new Set(visits.map((v) => v.gate));
    check(questions.size > 1, 'every visit began with the same question and answers: ' + visits[0].question);
    check(gates.size > 1, 'every visit\'s gate asked ' + visits[0].gate);
  },

  async 'a first visit fetches the deferred code after its first frame, and its screens work online and offline'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
    // A visitor's page, without the console.
    let page = await open(context, { query: '', started: 1 });
    const later = (await page.evaluate(() => fetch('later.txt').then((r) => r.text()))).split('\n').filter(Boolean);
    check(later.includes('starsums.deferred.wasm'), 'later.txt does not list the deferred code: ' + later.join(' '));
    await until('the deferred code in', () => page.evaluate(() => Module.starsumsLaterIn()));
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((e) =>
      ({ file: new URL(e.name).pathname.slice(1), early: e.startTime < window.starsums.firstFrameMs })));
    const early = fetched.filter((f) => f.early && later.includes(f.file)).map((f) => f.file);
    check(early.length === 0, 'fetched before the first frame: ' + early.join(' '));
    check(fetched.some((f) => f.file === 'starsums.deferred.wasm'), 'the deferred code was not fetched after the first frame');
    check(fetched.some((f) => f.early && f.file === 'starsums.wasm'), 'the page timed no fetch of its first code before the first frame, so the check above proves nothing');
    clean(page);
    await page.close();

    // The console, the grown-ups' screen and a level run are none of them on the first screens.
    const deferredScreens = async (p, answered) => {
      check((await cmd(p, 'get nosuch.field')).startsWith('error:'), 'a bad console command gets no error line');
      check((await cmd(p, 'load 12')) === 'ok', 'load 12');
      await waitScene(p, 12);
      // Its figures: the history holds the answers of the passes before.
      const answers = await value(p, 'get eltern.antworten');
      check(answers === String(answered), 'the grown-ups\' screen counts ' + answers + ' answers, not ' + answered);
      for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11',
                          'prefs set modus int 2', 'load 2', 'press Canvas/Tiers/Easy/Levels/1']) {
        check((await cmd(p, line)) === 'ok', line);
      }
      await until('the first question', async () => (await value(p, 'get mmultip.o')) === '2');
      const right = await value(p, 'get mmultip.h');
      await click(p, 'Canvas/Antworten/Answer' + right);
      await until('the answer counted', async () => Number(await value(p, 'get mmultip.punkte')) > 0, 10000);
      check((await cmd(p, 'load 0')) === 'ok', 'load 0');
      await waitScene(p, 0);
      clean(p);
    };
    page = await open(context);
    await deferredScreens(page, 0);
    await synced(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.close();
    await context.setOffline(true);
    page = await open(context);
    check(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the offline page came from elsewhere');
    await deferredScreens(page, 1);
    await context.close();
  },

  async 'a command that comes before the deferred code is in fetches it on the spot'(browser) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
    // The page's own fetch of the deferred code never answers.
    await context.addInitScript(() => {
      const fetch = window.fetch;
      window.fetch = (what, ...rest) => (String(what.url || what).includes('deferred') ? new Promise(() => {}) : fetch(what, ...rest));
    });
    const page = await open(context);
    check(!(await page.evaluate(() => Module.starsumsLaterIn())), 'the deferred code came in although its fetch hangs');
    check((await cmd(page, 'load 12')) === 'ok', 'load 12');
    await waitScene(page, 12);
    check(await page.evaluate(() => Module.starsumsLaterIn()), 'the deferred code was not fetched on the spot');
    check((await value(page, 'get eltern.leer')) === 'true', 'the grown-ups\' screen does not work');
    check(page.warnings.length === 0, 'the page wrote warnings: ' + page.warnings.slice(0, 3).join(' | '));
    clean(page);
    await context.close();
  },

  async 'a first visit downloads the game\'s files once'(browser) {
    const log = path.join(out, 'requests.log');
    const before = fs.existsSync(log) ? fs.readFileSync(log, 'utf8').split('\n').length - 1 : 0;
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await open(context);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until('the offline worker active', () => page.evaluate(() =>
      navigator.serviceWorker.getRegistration().then((r) => !!r && !!r.active && r.active.state === 'activated')));
    const fetched = fs.readFileSync(log, 'utf8').split('\n').slice(before, -1);
    const counts = {};
    for (const p of fetched) counts[p] = (counts[p] || 0) + 1;
    // The game's files come once; the page and its icon, a few kilobytes, may come twice, as
    // Chromium does not always hand the worker the copies its document and tab icon loaded.
    for (const file of ['/starsums.wasm', '/starsums.deferred.wasm', '/starsums.data', '/starsums.js', '/about.html',
                        '/manifest.webmanifest']) {
      check(counts[file] === 1, file + ' was fetched ' + (counts[file] || 0) + ' times: ' + JSON.stringify(counts));
    }
    for (const [file, n] of Object.entries(counts)) check(n <= 2, file + ' was fetched ' + n + ' times');
    clean(page);
    await context.close();
  },

  async 'a phone held upright shows Sumi asking to turn it, and the game waits until it is turned'(browser) {
    const phone = devices['iPhone 13'];
    check(phone && phone.viewport.height > phone.viewport.width, 'playwright knows no upright phone');
    const context = await browser.newContext({ ...phone, locale: 'de-DE' });
    // The game stops at its first frame, behind the picture.
    const page = await open(context, { started: 1 });
    const turn = await page.locator('#turn');
    await turn.waitFor({ state: 'visible', timeout: 10000 });
    const text = await turn.innerText();
    check(text.includes('Dreh dein Handy zur Seite!'), 'no German turning text: ' + text);
    check(await page.evaluate(() => !!document.querySelector('#turn .sumi svg')), 'no Sumi on the turning screen');
    const box = await turn.boundingBox();
    check(box.width >= phone.viewport.width && box.height >= phone.viewport.height, 'the turning screen is not full: ' + JSON.stringify(box));
    await page.screenshot({ path: path.join(out, 'phone-upright.png') });
    const frozen = await frames(page);
    const end = Date.now() + 400;
    await until('0.4 s', async () => Date.now() > end);
    check((await frames(page)) === frozen, 'the game ran behind the turning screen');
    // Turned: the picture goes, the game plays on at the phone's pixel ratio.
    await page.setViewportSize({ width: phone.viewport.height, height: phone.viewport.width });
    await turn.waitFor({ state: 'hidden', timeout: 10000 });
    await waitFrames(page, 5);
    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, ratio: devicePixelRatio };
    });
    check(Math.abs(size.w - size.cssW * size.ratio) <= 1 && Math.abs(size.h - size.cssH * size.ratio) <= 1,
          'the canvas does not hold device pixels: ' + JSON.stringify(size));
    await page.screenshot({ path: path.join(out, 'phone-turned.png') });
    clean(page);
    await context.close();
  },

  async 'a phone in landscape gets the phone map and an iPad the tablet map, by touch'(browser) {
    const phones = [
      { device: devices['Pixel 7 landscape'], map: 2 },
      { device: devices['iPad (gen 7) landscape'], map: 5 },
    ];
    for (const { device, map } of phones) {
      check(device, 'playwright knows no such device');
      const context = await browser.newContext({ ...device });
      const page = await open(context);
      for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11', 'load 0']) {
        check((await cmd(page, line)) === 'ok', line);
      }
      await waitFrames(page, 3);
      await tap(page, 'Canvas/Menu/Start');
      await waitScene(page, 3);
      await tap(page, 'Canvas/Modes/Addition');
      await waitScene(page, map);
      await waitFrames(page, 3);
      // The picture fills the whole page, whatever the pixel ratio.
      const { width: w, height: h } = device.viewport;
      const shot = await picture(context, page, 'map-' + w, {
        corner: { x: w * 0.75 * device.deviceScaleFactor, y: h * 0.75 * device.deviceScaleFactor,
                  w: w * 0.25 * device.deviceScaleFactor, h: h * 0.25 * device.deviceScaleFactor },
      });
      check(shot.corner.page < 0.2, 'the game does not fill the page: ' + JSON.stringify(shot.corner));
      clean(page);
      await context.close();
    }
  },
  async 'the page installs as an app, with no installability errors, and the installed app starts offline'() {
    // A private window offers no installation ("in-incognito"), so this case has a profile of
    // its own.
    const profile = fs.mkdtempSync(path.join(out, 'profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: browserPath, args: browserArgs, timeout: 60000, viewport: { width: 1280, height: 720 },
    });
    try {
      let page = await open(context);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      check(installabilityErrors.length === 0, 'installability errors: ' + JSON.stringify(installabilityErrors));
      const manifest = await cdp.send('Page.getAppManifest');
      check(manifest.errors.length === 0, 'manifest errors: ' + JSON.stringify(manifest.errors));
      // Every icon the manifest names is served as the picture it says it is.
      const icons = JSON.parse(manifest.data).icons;
      for (const size of ['192x192', '512x512']) {
        check(icons.some((i) => i.sizes === size && i.type === 'image/png' && (i.purpose || 'any').includes('any')),
              'no ' + size + ' PNG icon in the manifest');
      }
      check(icons.some((i) => (i.purpose || '').includes('maskable')), 'no maskable icon in the manifest');
      for (const icon of icons) {
        const got = await page.evaluate(async (src) => {
          const blob = await (await fetch(src)).blob();
          if (blob.type === 'image/svg+xml') return { type: blob.type };
          const bitmap = await createImageBitmap(blob);
          return { type: blob.type, size: bitmap.width + 'x' + bitmap.height };
        }, icon.src);
        check(got.type === icon.type, icon.src + ' is served as ' + got.type);
        if (icon.type === 'image/png') check(got.size === icon.sizes, icon.src + ' is ' + got.size);
      }
      clean(page);
      await page.close();

      // Installed as the browser installs it, then started from the installation with no network.
      const chrome = await context.browser().newBrowserCDPSession();
      const manifestId = base + 'index.html';
      await chrome.send('PWA.install', { manifestId, installUrlOrBundleUrl: manifestId });
      await chrome.send('PWA.getOsAppState', { manifestId });  // fails for an app not installed
      await context.setOffline(true);
      const [app] = await Promise.all([context.waitForEvent('page', { timeout: 30000 }),
                                       chrome.send('PWA.launch', { manifestId })]);
      app.problems = [];
      app.on('pageerror', (e) => app.problems.push('page error: ' + e.message));
      app.on('console', (m) => { if (m.type() === 'error') app.problems.push('console error: ' + m.text()); });
      await startedUp(app, 3);
      check(app.url() === manifestId, 'the installed app started at ' + app.url());
      check(await app.evaluate(() => !!navigator.serviceWorker.controller), 'the installed app did not start from its offline copy');
      // The welcome card of a first start, drawn (the app's address has no ?console to ask).
      await waitFrames(app, 5);
      const shot = await picture(context, app, 'installed-app', { card: { x: 240, y: 120, w: 800, h: 480 } });
      check(shot.card.white > 0.4, 'the installed app shows no welcome card: ' + JSON.stringify(shot.card));
      clean(app);
      await chrome.send('PWA.uninstall', { manifestId });
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  },
};

// --- running ----------------------------------------------------------------------------------

const browser = await chromium.launch({ executablePath: browserPath, args: browserArgs, timeout: 60000 });
let passed = 0, failed = 0;
for (const [name, run] of Object.entries(cases)) {
  if (process.env.WEB_TEST_ONLY && !name.includes(process.env.WEB_TEST_ONLY)) continue;
  const started = Date.now();
  try {
    let timer;
    await Promise.race([
      run(browser),
      new Promise((_, reject) => { timer = setTimeout(() => reject(new Failure('took longer than 240 s')), 240000); }),
    ]).finally(() => clearTimeout(timer));
    passed++;
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e instanceof Failure ? e.message : e.stack || e}`);
  }
}
await browser.close();
fs.writeFileSync(path.join(out, 'result.txt'), `${passed} passed, ${failed} failed\n`);
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
