// Plays the counting copy of the game (linked with every function counting whether it ran) to
// its first screens in headless Chromium, and writes what ran into OUT_DIR/*.prof, one file a
// visit, for scripts/web.sh to split the module by:
//   - a first visit on a fresh store and a visit after the welcome card was filled in;
//   - each with the WebGL and with the software renderer;
//   - each from the first frame through a few seconds of the screen with the pointer moving
//     over it, about as long as a slow network takes to bring the rest of the code.
//   node app/web/profile.mjs BASE_URL CHROMIUM OUT_DIR     (tests/web/run.sh sets it up)
import { createRequire } from 'module';
import fs from 'fs';
import path from 'path';

const require = createRequire(process.env.PLAYWRIGHT_DIR + '/');
const { chromium } = require('playwright-core');
const [base, browserPath, out] = process.argv.slice(2);
const idleMs = Number(process.env.PROFILE_IDLE_MS || 3000);

const browser = await chromium.launch({
  executablePath: browserPath,
  args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage'],
  timeout: 60000,
});

async function open(context, query) {
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (e) => page.problems.push(e.message));
  await page.goto(base + 'index.html' + query, { waitUntil: 'load', timeout: 60000 });
  await page.waitForFunction(() => window.starsums && window.starsums.frames >= 1, null, { timeout: 60000, polling: 10 });
  return page;
}

// The counts of one visit, as the counting module writes them into its memory.
async function profile(context, name, query) {
  const page = await open(context, query);
  // A pointer that wanders over the screen meanwhile, as a visitor's does.
  for (let i = 0; i <= 10; i++) {
    await page.mouse.move(80 + i * 110, 60 + i * 55, { steps: 4 });
    await page.waitForTimeout(idleMs / 10);
  }
  const bytes = await page.evaluate(() => {
    const write = Module.asm.__write_profile;
    const size = write(0, 0);
    const at = Module._malloc(size);
    write(at, size);
    const copy = Array.from(Module.HEAPU8.subarray(at, at + size));
    Module._free(at);
    return copy;
  });
  if (page.problems.length) throw new Error(name + ': ' + page.problems.join('; '));
  fs.writeFileSync(path.join(out, name + '.prof'), Buffer.from(bytes));
  await page.close();
}

// Fills in the welcome card as a child would: a name, the age slider, Done.
async function onboard(context) {
  const page = await open(context, '?console');
  const cmd = (line) => page.evaluate((l) => window.starsums.console(l), line);
  const where = async (p) => {
    for (let i = 0; i < 500; i++) {
      const r = await page.evaluate((q) => window.starsums.where(q), p);
      if (r) return r;
      await page.waitForTimeout(20);
    }
    throw new Error(p + ' never drawn');
  };
  const card = 'Canvas/Onboarding/Card/';
  let r = await where(card + 'NameInput');
  await page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);
  await page.keyboard.type('Ada');
  r = await where(card + 'AgeRow/Slider');
  await page.mouse.click(r.x + r.w * 0.6, r.y + r.h / 2);
  await page.waitForTimeout(200);
  r = await where(card + 'Fertig');
  await page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);
  for (let i = 0; ; i++) {
    if ((await cmd('prefs get name')).includes('"Ada"') && (await page.evaluate(() => Module.starsumsSynced()))) break;
    if (i > 500) throw new Error('the welcome card was not stored');
    await page.waitForTimeout(20);
  }
  await page.close();
}

const viewport = { width: 1280, height: 720 };
for (const renderer of ['webgl', 'software']) {
  const context = await browser.newContext({ viewport, locale: 'en-US', serviceWorkers: 'block' });
  await profile(context, 'fresh-' + renderer, '?renderer=' + renderer);
  await onboard(context);
  await profile(context, 'played-' + renderer, '?renderer=' + renderer);
  await context.close();
}
await browser.close();
