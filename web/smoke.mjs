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
  // A fault in the page ends every wait at once rather than at its timeout.
  page.on('pageerror', (e) => {
    errors.push(String(e));
    page.evaluate((t) => { if (window.parkour) window.parkour.error = window.parkour.error || t; },
                  String(e)).catch(() => {});
  });
  let opened = Date.now(), playableAt = null;
  page.on('console', (m) => {
    // The loading screen shows the banner as it closes: from then on the world is playable.
    if (playableAt === null && m.text().includes('ShowBanner')) playableAt = Date.now() - opened;
    if (process.env.SMOKE_LOG || m.type() === 'error') console.log(`[${Date.now() - opened}] page: ${m.text()}`);
  });

  // The first frame the game draws, or the reason there is none.
  const firstFrame = async (timeoutMs) => {
    await page.waitForFunction(() => window.parkour && (window.parkour.frames >= 1 || window.parkour.error),
                               { timeout: timeoutMs, polling: 100 });
    return page.evaluate(() => ({ ...window.parkour }));
  };
  const waitFrames = (n) => page.waitForFunction((target) => window.parkour.frames >= target || window.parkour.error,
                                                 { timeout: 120000, polling: 100 }, n);

  opened = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  const first = await firstFrame(Number(process.env.SMOKE_TIMEOUT_MS || 180000));
  check(!first.error, `the game runs (${first.error || 'no error'})`);
  // Playable: the first frame drawn once a world's scene is up.
  await page.waitForFunction(() => window.parkour.error ||
      window.parkour.scenes.some((s) => /^World/.test(s.name) && window.parkour.frames > s.frame),
      { timeout: 120000, polling: 50 });
  const world = await page.evaluate(() => window.parkour.scenes.find((s) => /^World/.test(s.name)));
  check(!!world, `a world comes up (${world ? world.name : 'none'})`);
  console.log(`first frame ${Math.round(first.firstFrameMs)} ms, world scene up ` +
              `(${world && world.name}) ${world && Math.round(world.ms)} ms after the page opened`);

  const box = { w: 390, h: 844 };
  for (let i = 0; i < 300 && playableAt === null; i++) await sleep(100);
  check(playableAt !== null, `the loading screen closes (${playableAt} ms after the page opened)`);
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 10);
  await page.screenshot({ path: `${root}/smoke.png` });
  const feet = () => page.evaluate(() =>
    Module.ccall('parkour_player_position', 'string', [], []).split(' ').filter(Boolean).map(Number));
  await page.touchscreen.tap(box.w / 2, box.h / 2);
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 30);
  // A drag on the left of the screen walks the character (the stick follows the finger).
  const before = await feet();
  await page.touchscreen.touchStart(box.w * 0.25, box.h * 0.75);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(box.w * 0.25, box.h * 0.75 - i * 8);
    await sleep(50);
  }
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 60);
  await page.touchscreen.touchEnd();
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 30);
  const after = await feet();
  const walked = before.length === 3 && after.length === 3 ?
    Math.hypot(after[0] - before[0], after[2] - before[2]) : 0;
  check(walked > 1, `the drag walks the character (${walked.toFixed(2)} m)`);
  await page.screenshot({ path: `${root}/smoke-played.png` });

  const stats = await page.evaluate((from) => {
    const pick = (list) => {
      const ms = list.slice(from).sort((a, b) => a - b);
      return { median: ms[Math.floor(ms.length / 2)] || 0, p95: ms[Math.floor(ms.length * 0.95)] || 0 };
    };
    return { frames: window.parkour.frames, step: pick(window.parkour.frameMs),
             interval: pick(window.parkour.intervalMs), error: window.parkour.error };
  }, world ? world.frame : 0);
  check(!stats.error, `no fault while playing (${stats.error || 'none'})`);
  const f = (x) => x.toFixed(1);
  console.log(`frame time in the world: step median ${f(stats.step.median)} ms (95th ` +
              `${f(stats.step.p95)}), frame to frame median ${f(stats.interval.median)} ms ` +
              `(95th ${f(stats.interval.p95)}) over ${stats.frames} frames`);

  // A value stored now must come back after a reload, through the browser's save.
  const nonce = `smoke-${Date.now()}`;
  await page.evaluate((v) => new Promise((done) => {
    Module.onSaved = () => done();
    Module.ccall('parkour_set_string', null, ['string', 'string'], ['smoke_check', v]);
  }), nonce);
  opened = Date.now();
  await page.reload({ waitUntil: 'load' });
  const again = await firstFrame(Number(process.env.SMOKE_TIMEOUT_MS || 180000));
  check(!again.error, 'the game runs again after the reload');
  const stored = await page.evaluate(() =>
    Module.ccall('parkour_get_string', 'string', ['string'], ['smoke_check']));
  check(stored === nonce, `the stored value survives the reload (${stored})`);
  // Turned sideways on a dense screen, the canvas still fills it at the device's pixel ratio.
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true,
                           hasTouch: true, isLandscape: true });
  await waitFrames((await page.evaluate(() => window.parkour.frames)) + 10);
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width,
                                            document.getElementById('canvas').height]);
  check(canvas[0] === 844 * 3 && canvas[1] === 390 * 3,
        `the canvas follows a turn to landscape at pixel ratio 3 (${canvas.join('x')})`);
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);

  // Without WebGL 2 the page says so instead of loading the game.
  const bare = await puppeteer.launch({ executablePath: chromium, headless: true,
                                        args: ['--no-sandbox', '--disable-webgl', '--disable-3d-apis'] });
  try {
    const p = await bare.newPage();
    await p.goto(url, { waitUntil: 'load' });
    const text = await p.$eval('#status', (e) => e.textContent);
    check(/WebGL 2/.test(text), `without WebGL 2 the page says so ("${text}")`);
  } finally {
    await bare.close();
  }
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
