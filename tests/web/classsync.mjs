// The web game joins a class on a real class server, from another origin than the page, in
// headless Chromium: scripts/server.sh --web-test runs it in three phases on one browser
// profile, stopping the server between the first and the second and starting it again before
// the third:
//   node tests/web/classsync.mjs PHASE SITE_URL SERVER_URL CODE CHROMIUM PROFILE_DIR OUT_DIR
//   join     answers a level before any join (never sent), joins through the grown-ups' class
//            panel, answers another level and waits until the server acknowledged every answer
//   offline  (the server stopped) answers a level: the answers wait, the panel says why
//   back     (the server started again) the waiting answers are sent
//   crash    answers for a random moment, then the tab crashes (run several times)
//   settle   sends what waits, and copies the store's files to OUT_DIR/store
// Each phase writes what it saw to OUT_DIR/PHASE.json (how many answers were given so far, and
// how many before the join), for the script to compare with what the database holds.
import { createRequire } from 'module';
import fs from 'fs';
import path from 'path';

const require = createRequire(process.env.PLAYWRIGHT_DIR + '/');
const { chromium } = require('playwright-core');
const [phase, site, server, code, browserPath, profile, out] = process.argv.slice(2);

class Failure extends Error {}
const check = (ok, what) => { if (!ok) throw new Failure(what); };

async function until(what, predicate, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const got = await predicate();
    if (got) return got;
    if (Date.now() > end) throw new Failure('timed out after ' + timeout / 1000 + ' s waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

const context = await chromium.launchPersistentContext(profile, {
  executablePath: browserPath,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage'],
  viewport: { width: 1280, height: 720 },
  locale: 'en-US',
});
const problems = [];
const requests = [];
const page = context.pages()[0] || (await context.newPage());
page.on('pageerror', (e) => problems.push('page error: ' + e.message));
page.on('console', (m) => {
  // A stopped server is a refused connection the browser reports on its console itself.
  if (m.type() === 'error' && !(phase === 'offline' && /ERR_CONNECTION_REFUSED|Failed to load resource/.test(m.text())))
    problems.push('console error: ' + m.text());
});
page.on('request', (r) => { if (r.url().startsWith(server)) requests.push(r.method() + ' ' + r.url()); });

const cmd = (line) => page.evaluate((l) => window.starsums.console(l), line);
async function value(line) {
  const a = await cmd(line);
  const eq = a.indexOf('=');
  return eq >= 0 && !a.startsWith('"') ? a.slice(eq + 1) : a;
}
async function run(lines) {
  for (const line of lines) {
    const answer = await cmd(line);
    check(answer === 'ok', line + ': ' + answer);
  }
}
const frames = () => page.evaluate(() => window.starsums.frames);
async function waitFrames(n) {
  const from = await frames();
  await page.waitForFunction((f) => window.starsums.frames >= f, from + n, { timeout: 30000, polling: 20 });
}
const rect = (objectPath) => until(objectPath + ' on screen', () => page.evaluate((p) => window.starsums.where(p), objectPath));
async function click(objectPath) {
  const r = await rect(objectPath);
  await page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);
  await waitFrames(2);
}
const scene = async () => Number(await cmd('scene'));

// One level of the multiplication run, every question answered right; returns the answers given.
async function playALevel() {
  await run(['prefs set modus int 2', 'load 2', 'press Canvas/Tiers/Easy/Levels/1']);
  let answered = 0;
  await until('the won level', async () => {
    if ((await value('get mmultip.geschafft')) === 'active') return true;
    if ((await value('get mmultip.o')) === '2') {
      const right = await value('get mmultip.h');
      check(/^[1-4]$/.test(right), 'no right answer button: ' + right);
      const before = await value('get mmultip.punkte');
      // Between two questions the buttons wait a moment before they take a press again.
      const pressed = await cmd('press Canvas/Antworten/Answer' + right);
      if (pressed !== 'ok') {
        check(/inactive/.test(pressed), 'pressing answer ' + right + ': ' + pressed);
        return false;
      }
      await until('the answer counted', async () => (await value('get mmultip.punkte')) !== before, 10000);
      answered++;
    }
    return false;
  }, 120000);
  // The level's end is booked and written to the browser's storage before the tab closes.
  await run(['load 0']);
  return answered;
}

const panel = 'Canvas/ClassPanel/Card/';
async function openClassPanel() {
  await run(['load 12']);
  await until('the grown-ups\' screen', async () => (await scene()) === 12);
  await click('Canvas/Class');
  await rect(panel + 'Close');
}
const waiting = async () => {
  const text = await value('get ClassPanel.waiting');
  const m = /(\d+)/.exec(text);
  check(m, 'no count of answers still to send: ' + text);
  return Number(m[1]);
};

const saved = () => until('the store written to the browser', () => page.evaluate(() => Module.starsumsSynced()));
const record = (name, data) => fs.writeFileSync(path.join(out, name + '.json'), JSON.stringify(data) + '\n');
const recorded = (name) => JSON.parse(fs.readFileSync(path.join(out, name + '.json'), 'utf8'));

let failed = null;
try {
  const response = await page.goto(site + 'index.html?console', { waitUntil: 'load', timeout: 60000 });
  check(response && response.ok(), 'the page did not load');
  await until('the game\'s first frames', async () => {
    check(problems.length === 0, problems.join('; '));
    return page.evaluate(() => !!window.starsums && window.starsums.frames >= 3);
  }, 60000);
  check(new URL(site).origin !== new URL(server).origin, 'the page and the server share an origin');

  if (phase === 'join') {
    await run(['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11',
               'prefs set sprache int 2', 'prefs set name string "Ada"']);
    const before = await playALevel();
    check(before > 0, 'no answer given before the join');
    check(requests.length === 0, 'the game talked to the server before a join: ' + requests.join(', '));
    await openClassPanel();
    check((await value('get ClassPanel.who')).includes('Ada'), 'the panel does not say Ada joins');
    await click(panel + 'Join/Address');
    await page.keyboard.type(server);
    await click(panel + 'Join/Code');
    await page.keyboard.type(code.toLowerCase());
    await click(panel + 'Join/JoinButton');
    await until('the class joined', async () => (await value('get ClassPanel.klass')).includes('4b'), 20000);
    check(requests.some((r) => r.startsWith('POST ' + server + '/api/join')), 'no join request: ' + requests.join(', '));
    check(await waiting() === 0, 'answers from before the join are queued');
    await page.screenshot({ path: path.join(out, 'class-joined.png') });
    await run(['call ClassPanel.close']);
    const after = await playALevel();
    await openClassPanel();
    await until('every answer acknowledged', async () => (await waiting()) === 0, 30000);
    await saved();
    record('join', { before, total: before + after });
  } else if (phase === 'offline') {
    const { before, total } = recorded('join');
    const more = await playALevel();
    await openClassPanel();
    await until('the upload tried and failed', async () =>
      (await value('get ClassPanel.status')).includes('cannot be reached'), 30000);
    check(await waiting() === more, 'not every answer of the offline level waits: ' + (await waiting()) + ' of ' + more);
    await page.screenshot({ path: path.join(out, 'class-offline.png') });
    await saved();
    record('offline', { before, total: total + more });
  } else if (phase === 'back') {
    const { before, total } = recorded('offline');
    await openClassPanel();
    await until('the waiting answers sent', async () => (await waiting()) === 0, 60000);
    check(!(await value('get ClassPanel.status')).includes('cannot'), 'a problem is still shown');
    await saved();
    record('back', { before, total });
  } else if (phase === 'crash') {
    // The tab dies at a random moment while the child answers and the game syncs.
    await run(['prefs set modus int 2', 'load 2', 'press Canvas/Tiers/Easy/Levels/1']);
    await until('the first question', async () => (await value('get mmultip.o')) === '2', 60000);
    const end = Date.now() + 300 + Math.random() * 4000;
    let pressed = 0;
    while (Date.now() < end) {
      if ((await value('get mmultip.o')) === '2') {
        const right = await value('get mmultip.h');
        if (/^[1-4]$/.test(right) && (await cmd('press Canvas/Antworten/Answer' + right)) === 'ok') pressed++;
      } else if ((await value('get mmultip.geschafft')) === 'active') {
        await run(['load 2', 'press Canvas/Tiers/Easy/Levels/1']);
      }
    }
    // The renderer dies at once; the browser gives no answer to the command itself.
    const cdp = await context.newCDPSession(page);
    const crashed = page.waitForEvent('crash', { timeout: 10000 });
    cdp.send('Page.crash').catch(() => {});
    await crashed;
    await context.close().catch(() => {});
    console.log('ok   the web game\'s class sync, crash after ' + pressed + ' answers');
    process.exit(0);
  } else if (phase === 'settle') {
    await openClassPanel();
    await until('every answer sent after the crashes', async () => (await waiting()) === 0, 90000);
    await saved();
    // The store's files as the browser keeps them, for the script to compare with the server.
    const files = await page.evaluate(() => Module.FS.readdir('/store')
      .filter((n) => n !== '.' && n !== '..' && Module.FS.isFile(Module.FS.stat('/store/' + n).mode))
      .map((n) => [n, Array.from(Module.FS.readFile('/store/' + n))]));
    fs.mkdirSync(path.join(out, 'store'), { recursive: true });
    for (const [name, bytes] of files) fs.writeFileSync(path.join(out, 'store', name), Buffer.from(bytes));
  } else {
    throw new Failure('unknown phase ' + phase);
  }
  check(problems.length === 0, problems.join('; '));
} catch (e) {
  failed = e instanceof Failure ? e.message : e.stack || String(e);
  await page.screenshot({ path: path.join(out, phase + '-failed.png') }).catch(() => {});
}
await context.close();
if (failed) {
  console.log(`FAIL the web game's class sync, ${phase}: ${failed}`);
  process.exit(1);
}
console.log(`ok   the web game's class sync, ${phase}`);
