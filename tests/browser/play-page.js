// Plays a game page in headless Chromium (Debian's) through puppeteer-core, the way the browser
// test needs it: the page in its scripted mode (?manual&seed=N), started, one step, then each click
// made with the real mouse at stage pixels over the canvas (move, step, press, step, release,
// step: the headless runner's click), then N frames; the canvas saved as PNG.
//
//   node play-page.js URL OUT.png [--seed N] [--frames N] [--click X,Y]...
//
// Prints one line of JSON: the time from navigation to the first frame in the canvas, and the
// page's files with their sizes. Exits non-zero when the page fails, logs an error or never shows
// a frame.
'use strict';
const fs = require('fs');
const puppeteer = require('puppeteer-core');

function parse(argv) {
  const options = {url: argv[0], out: argv[1], seed: 1, frames: 30, clicks: []};
  if (!options.url || !options.out) throw new Error('usage: play-page.js URL OUT.png [--seed N] [--frames N] [--click X,Y]...');
  for (let i = 2; i < argv.length; i += 2) {
    const [option, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${option} needs a value`);
    if (option === '--seed') options.seed = Number(value);
    else if (option === '--frames') options.frames = Number(value);
    else if (option === '--click') options.clicks.push(value.split(',').map(Number));
    else throw new Error(`unknown option ${option}`);
  }
  return options;
}

async function main() {
  const options = parse(process.argv.slice(2));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Root needs --no-sandbox; nothing else is asked of the browser.
    args: ['--no-sandbox', '--mute-audio', '--window-size=1200,1000'],
  });
  const problems = [];
  const files = {};
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1200, height: 1000});
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console: ${message.text()}`);
    });
    page.on('response', async (response) => {
      const name = new URL(response.url()).pathname;
      try {
        files[name] = (await response.buffer()).length;
      } catch {
        files[name] = null;
      }
    });
    const url = new URL(options.url);
    url.searchParams.set('manual', '');
    url.searchParams.set('seed', String(options.seed));
    await page.goto(url.href, {waitUntil: 'load'});
    await page.waitForFunction(() => window.game && window.game.state !== 'loading', {timeout: 60000});
    const state = await page.evaluate(() => ({state: game.state, error: game.error, firstFrameMs: game.firstFrameMs}));
    if (state.state !== 'ready') throw new Error(`the page did not start: ${state.error}`);

    // The start button without the mouse: the pointer stays off the stage until the first click.
    await page.evaluate(() => document.getElementById('start').click());
    await page.waitForFunction(() => game.state === 'running');
    const step = (count) => page.evaluate((n) => game.step(n), count);
    await step(1);
    const box = await (await page.$('#stage')).boundingBox();
    for (const [x, y] of options.clicks) {
      await page.mouse.move(box.x + x, box.y + y);
      await step(1);
      await page.mouse.down();
      await step(1);
      await page.mouse.up();
      await step(1);
    }
    await page.evaluate((n) => game.frames(n), options.frames);
    const png = await page.evaluate(() => document.getElementById('stage').toDataURL('image/png'));
    fs.writeFileSync(options.out, Buffer.from(png.split(',')[1], 'base64'));
    const paused = await page.evaluate(() => Module._web_paused());
    if (paused) problems.push('the game was paused (the page had no focus)');
    console.log(JSON.stringify({firstFrameMs: Math.round(state.firstFrameMs), files}));
  } finally {
    await browser.close();
  }
  if (problems.length) throw new Error(problems.join('\n'));
}

main().catch((error) => {
  console.error(String(error && error.stack || error));
  process.exit(1);
});
