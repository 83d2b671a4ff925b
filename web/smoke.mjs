// The browser smoke test: headless Chromium loads the page from a server on 127.0.0.1 at a
// phone's upright size, waits for the first frame, taps and drives the character, saves a
// screenshot, stores a value, reloads and checks the value came back from the browser's save.
// node web/smoke.mjs <build/web> <chromium>   (puppeteer-core from NODE_PATH)
import { createRequire } from 'node:module';
import { serve } from './serve.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const [root = 'build/web', chromium = '/usr/bin/chromium'] = process.argv.slice(2);
const failures = [];
let passed = 0;
function check(ok, what) {
  if (ok) passed++; else failures.push(what);
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = await serve(root, '127.0.0.1', 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--ignore-gpu-blocklist', '--enable-webgl', '--mute-audio'],
});
let code = 1;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true,
                           hasTouch: true });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (process.env.SMOKE_LOG || m.type() === 'error') console.log(`page: ${m.text()}`); });

  // The first frame the game draws, or the reason there is none.
  const firstFrame = async (timeoutMs) => {
    await page.waitForFunction(() => window.parkour && (window.parkour.frames >= 1 || window.parkour.error),
                               { timeout: timeoutMs, polling: 100 });
    return page.evaluate(() => ({ ...window.parkour }));
  };
  const waitFrames = (n) => page.waitForFunction((target) => window.parkour.frames >= target,
                                                 { timeout: 120000, polling: 100 }, n);

  await page.goto(url, { waitUntil: 'load' });
  const first = await firstFrame(Number(process.env.SMOKE_TIMEOUT_MS || 180000));
  check(!first.error, `the game runs (${first.error || 'no error'})`);
  console.log(`first frame: ${Math.round(first.firstFrameMs)} ms after the page's script`);

  // Let the first scene hand over to the world, then play a little.
  await waitFrames(first.frames + 90);
  const box = { w: 390, h: 844 };
  await page.touchscreen.tap(box.w / 2, box.h / 2);
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 30);
  // A drag on the left of the screen walks the character (the stick follows the finger).
  await page.touchscreen.touchStart(box.w * 0.25, box.h * 0.75);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(box.w * 0.25, box.h * 0.75 - i * 8);
    await sleep(50);
  }
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 60);
  await page.touchscreen.touchEnd();
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 30);
  await page.screenshot({ path: `${root}/smoke.png` });

  const stats = await page.evaluate(() => {
    const ms = window.parkour.frameMs.slice(30).sort((a, b) => a - b);
    return { frames: window.parkour.frames, median: ms[Math.floor(ms.length / 2)] || 0,
             p95: ms[Math.floor(ms.length * 0.95)] || 0, error: window.parkour.error };
  });
  check(!stats.error, `no fault while playing (${stats.error || 'none'})`);
  console.log(`frame time (engine step, in wasm): median ${stats.median.toFixed(1)} ms, ` +
              `95th ${stats.p95.toFixed(1)} ms over ${stats.frames} frames`);

  // A value stored now must come back after a reload, through the browser's save.
  const nonce = `smoke-${Date.now()}`;
  await page.evaluate((v) => new Promise((done) => {
    Module.onSaved = () => done();
    Module.ccall('parkour_set_string', null, ['string', 'string'], ['smoke_check', v]);
  }), nonce);
  await page.reload({ waitUntil: 'load' });
  const again = await firstFrame(Number(process.env.SMOKE_TIMEOUT_MS || 180000));
  check(!again.error, 'the game runs again after the reload');
  const stored = await page.evaluate(() =>
    Module.ccall('parkour_get_string', 'string', ['string'], ['smoke_check']));
  check(stored === nonce, `the stored value survives the reload (${stored})`);
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
  code = failures.length ? 1 : 0;
} catch (e) {
  failures.push(String(e));
  console.log(`FAILED: ${e}`);
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(code);
