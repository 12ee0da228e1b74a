// The teacher's page in headless Chromium against a running class server:
//   node tests/server/teacher.mjs BASE_URL CHROMIUM OUT_DIR   (scripts/server.sh --test runs it)
// A teacher makes an account and a class; two devices join with its code and sync; the teacher
// sees the class, a child's figures and the CSV, and removes a child's data.
import { createRequire } from 'module';
import path from 'path';

const require = createRequire(process.env.PLAYWRIGHT_DIR + '/');
const { chromium } = require('playwright-core');
const [base, browserPath, out] = process.argv.slice(2);
const check = (ok, what) => { if (!ok) throw new Error(what); };

async function device(code, deviceId, childId, name, answers) {
  const token = crypto.randomUUID() + crypto.randomUUID();
  const joined = await fetch(base + 'api/join', { method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ code, device: deviceId, child: childId, name, token }) });
  check(joined.status === 201, 'join answered ' + joined.status);
  const { class: klass } = await joined.json();
  const synced = await fetch(base + 'api/classes/' + klass + '/sync', { method: 'POST',
    headers: { 'Content-Type': 'application/json', Authorization: 'Bearer ' + token },
    body: JSON.stringify({ answers }) });
  check(synced.status === 200, 'sync answered ' + synced.status);
}

const now = Math.floor(Date.now() / 1000);
const answer = (id, question, correct) => ({ id, at: now - 30 * id, mode: 1, operation: 'x', tier: 1, level: 1,
  question, answer: '56', correct, seconds: 3.5 });

const browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox', '--disable-gpu'] });
let failed = 0;
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  await page.goto(base + 'teacher');
  await page.fill('#email', 'teacher@school.example');
  await page.fill('#password', 'a long enough password');
  await page.click('#register');
  await page.waitForSelector('#classes:not([hidden])');
  await page.fill('#class-name', '3b');
  await page.click('#new-class-form button[type=submit]');
  await page.waitForSelector('#class:not([hidden])');
  const code = (await page.textContent('#class-code')).trim();
  check(/^[A-Z2-9]{8}$/.test(code), 'no join code shown: ' + code);

  await device(code, 'tablet-1', 'c-1', 'Mia', [answer(1, '7 × 8', false), answer(2, '7 × 8', false), answer(3, '6 × 6', true)]);
  await device(code, 'tablet-1', 'c-2', '<b>Zoë</b>', [answer(1, '3 × 4', true)]);
  await page.click('#back');
  await page.waitForSelector('#classes:not([hidden])');
  await page.click('#class-rows a');
  await page.waitForSelector('#child-rows tr:nth-child(2)');
  const names = await page.$$eval('#child-rows tr td:first-child', (tds) => tds.map((t) => t.textContent));
  check(names.includes('Mia') && names.includes('<b>Zoë</b>'), 'the class lists ' + JSON.stringify(names));
  check(await page.$('#child-rows b') === null, 'a child\'s name was taken as markup');
  await page.screenshot({ path: path.join(out, 'teacher-class.png') });

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#csv')]);
  const csv = await (await download.createReadStream()).toArray().then((parts) => Buffer.concat(parts).toString());
  check(csv.startsWith('child,when,mode,operation') && csv.split('\n').length === 6, 'the CSV is ' + csv);

  await page.click('text=Mia');
  await page.waitForSelector('#child:not([hidden])');
  const hardest = await page.textContent('#hard-rows');
  check(hardest.includes('7 × 8'), 'the hardest questions are ' + hardest);
  await page.screenshot({ path: path.join(out, 'teacher-child.png') });
  page.once('dialog', (d) => d.accept());
  await page.click('#remove');
  await page.waitForSelector('#class:not([hidden])');
  await page.waitForFunction(() => document.querySelectorAll('#child-rows tr').length === 1);

  // Another site's page cannot make the signed-in teacher's browser change anything.
  const forged = await page.evaluate(async () => (await fetch('/api/classes', { method: 'POST', credentials: 'same-origin',
    headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ name: 'forged' }) })).status);
  check(forged === 403, 'a request without the page\'s token answered ' + forged);
  check(problems.length === 0, 'the page failed: ' + problems.join('; '));
  console.log('ok   the teacher sees the class, a child and the CSV, and removes a child');
} catch (e) {
  failed = 1;
  console.log('FAIL the teacher\'s page: ' + e.message);
}
await browser.close();
console.log(`server page: ${1 - failed} passed, ${failed} failed`);
process.exit(failed);
