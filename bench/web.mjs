// Measures the web game in headless Chromium (bench/web.sh runs it):
//   - navigation to the first drawn frame, cold (a new browser profile each time, no offline
//     copy), median of several loads, and on a slow phone network also until the code the
//     first screens do not run is in;
//   - a steady frame of the level run at 1920x1080: the game's own work per frame (input,
//     engine frame, drawing, present) as the median and 95th percentile of 600 frames, and the
//     interval between the browser's animation frames, for the WebGL and the software renderer.
import { createRequire } from 'module';
import fs from 'fs';
import path from 'path';

const require = createRequire(process.env.PLAYWRIGHT_DIR + '/');
const { chromium } = require('playwright-core');
const [base, browserPath, out] = process.argv.slice(2);
const loads = Number(process.env.LOADS || 7);

const browser = await chromium.launch({
  executablePath: browserPath,
  args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage'],
});
const median = (v) => v.slice().sort((a, b) => a - b)[Math.floor(v.length / 2)];

// The common mobile test profile: 1.6 Mbps down, 750 kbps up, 150 ms round trip.
const slowPhoneNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

async function firstFrame(query, network = null) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  await page.goto(base + 'index.html' + query);
  await page.waitForFunction(() => window.starsums && window.starsums.firstFrameMs >= 0, null,
                             { timeout: 60000, polling: 10 });
  const ms = await page.evaluate(() => window.starsums.firstFrameMs);
  // The code the first screens do not run comes after the first frame.
  await page.waitForFunction(() => Module.starsumsLaterIn(), null, { timeout: 60000, polling: 10 });
  const rest = await page.evaluate(() => performance.now());
  await context.close();
  return network ? [ms, rest] : ms;
}

async function steadyFrame(query) {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(base + 'index.html?console' + query);
  await page.waitForFunction(() => window.starsums && window.starsums.frames > 2, null, { timeout: 60000 });
  const cmd = (line) => page.evaluate((l) => window.starsums.console(l), line);
  for (const line of ['prefs set anfang int 2', 'prefs set anfang3 int 2', 'prefs set spalter int 11',
                      'prefs set modus int 2', 'load 2', 'press Canvas/Tiers/Easy/Levels/1']) {
    await cmd(line);
  }
  // The question shows after the start countdown; then 600 frames of the running clock.
  await page.waitForFunction(() => window.starsums.console('get mmultip.o') === '2', null,
                             { timeout: 60000, polling: 50 });
  const start = await page.evaluate(() => window.starsums.frames);
  const raf = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const tick = (t) => { times.push(t); if (times.length < 601) requestAnimationFrame(tick); else resolve(times); };
    requestAnimationFrame(tick);
  }));
  const [med, p95, n] = (await page.evaluate(() => window.starsums.stats())).split(' ').map(Number);
  const scene = await cmd('scene');
  const frames = (await page.evaluate(() => window.starsums.frames)) - start;
  const gaps = raf.slice(1).map((t, i) => t - raf[i]);
  await page.screenshot({ path: path.join(out, 'level-run-1920' + query.replace(/&renderer=/, '-') + '.png') });
  await context.close();
  return { median: med, p95, timed: n, scene, frames, raf: median(gaps) };
}

const cold = [];
for (let i = 0; i < loads; i++) cold.push(await firstFrame(''));
console.log(`first frame after navigation (cold, ${loads} loads): median ${median(cold).toFixed(0)} ms, ` +
            `min ${Math.min(...cold).toFixed(0)} ms, max ${Math.max(...cold).toFixed(0)} ms`);
const slow = [], rest = [];
for (let i = 0; i < 3; i++) {
  const [ms, all] = await firstFrame('', slowPhoneNetwork);
  slow.push(ms);
  rest.push(all);
}
console.log(`first frame on a slow phone network (1.6 Mbps, 150 ms, 3 loads): median ${median(slow).toFixed(0)} ms, ` +
            `min ${Math.min(...slow).toFixed(0)} ms, max ${Math.max(...slow).toFixed(0)} ms (aim: 2500 ms); ` +
            `the rest of the code in after ${median(rest).toFixed(0)} ms`);
for (const [name, query] of [['WebGL renderer', '&renderer=webgl'], ['software renderer', '&renderer=software']]) {
  const s = await steadyFrame(query);
  console.log(`steady level-run frame at 1920x1080, ${name}: work median ${s.median.toFixed(2)} ms, ` +
              `95th percentile ${s.p95.toFixed(2)} ms (${s.timed} frames); animation frames every ` +
              `${s.raf.toFixed(1)} ms (scene ${s.scene})`);
}
await browser.close();
