// Plays a game page in headless Chromium (Debian's) through puppeteer-core, for the browser test.
//
//   node play-page.js shot URL OUT.png [--seed N] [--frames N] [--click X,Y]...
//       The page in its scripted mode (?manual&seed=N): started, one step, then each click made
//       with the real mouse at stage pixels over the canvas (move, step, press, step, release,
//       step: the headless runner's click), then N frames; the canvas saved as PNG.
//   node play-page.js live URL
//       The page as a player gets it: "Click to start" clicked with the mouse, then two seconds of
//       play. The game must run on the page's own animation frames, unpaused, and its sound must
//       reach the audio worklet (both games start a sound at once).
//
// Prints one line of JSON: the time from navigation to the first frame in the canvas and the
// page's files with their sizes (shot), or what was seen while playing (live). Exits non-zero when
// the page fails, logs an error, or does not do what is asked.
'use strict';
const fs = require('fs');
const puppeteer = require('puppeteer-core');

function parseShot(argv) {
  const options = {url: argv[0], out: argv[1], seed: 1, frames: 30, clicks: []};
  if (!options.url || !options.out) throw new Error('shot needs URL and OUT.png');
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

// Opens `url`, waits for its first frame and runs `play(page, problems)`; returns its result.
async function withPage(url, play) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Root needs --no-sandbox; no sound is played aloud.
    args: ['--no-sandbox', '--mute-audio', '--window-size=1200,1000'],
  });
  const problems = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1200, height: 1000});
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console: ${message.text()}`);
    });
    page.files = {};
    page.on('response', async (response) => {
      try {
        page.files[new URL(response.url()).pathname] = (await response.buffer()).length;
      } catch {
        // a response without a body
      }
    });
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.game && window.game.state !== 'loading', {timeout: 60000});
    const state = await page.evaluate(() => ({state: game.state, error: game.error}));
    if (state.state !== 'ready') throw new Error(`the page did not start: ${state.error}`);
    const result = await play(page, problems);
    if (problems.length) throw new Error(problems.join('\n'));
    return result;
  } finally {
    await browser.close();
  }
}

async function shot(argv) {
  const options = parseShot(argv);
  const url = new URL(options.url);
  url.searchParams.set('manual', '');
  url.searchParams.set('seed', String(options.seed));
  return withPage(url.href, async (page, problems) => {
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
    if (await page.evaluate(() => Module._web_paused())) problems.push('the game was paused (the page had no focus)');
    const png = await page.evaluate(() => document.getElementById('stage').toDataURL('image/png'));
    fs.writeFileSync(options.out, Buffer.from(png.split(',')[1], 'base64'));
    return {firstFrameMs: Math.round(await page.evaluate(() => game.firstFrameMs)), files: page.files};
  });
}

async function live([url]) {
  return withPage(url, async (page, problems) => {
    const start = await (await page.$('#start')).boundingBox();
    await page.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
    await page.waitForFunction(() => game.state === 'running' && typeof audio !== 'undefined' && audio);
    // The loudest sample handed to the audio worklet from now on.
    await page.evaluate(() => {
      window.loudest = 0;
      const port = audio.node.port, post = port.postMessage.bind(port);
      port.postMessage = (block, transfer) => {
        for (const sample of block) window.loudest = Math.max(window.loudest, Math.abs(sample));
        post(block, transfer);
      };
    });
    const before = await page.evaluate(() => Module._web_frames_drawn());
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const seen = await page.evaluate((firstCount) => ({
      framesDrawn: Module._web_frames_drawn() - firstCount,
      paused: Module._web_paused() === 1,
      audio: audio.context.state,
      loudest: window.loudest,
    }), before);
    if (seen.paused) problems.push('the game is paused');
    if (seen.framesDrawn < 10) problems.push(`only ${seen.framesDrawn} frames drawn in 2 s`);
    if (seen.audio !== 'running') problems.push(`the audio context is ${seen.audio}`);
    if (!(seen.loudest > 0)) problems.push('no sound reached the audio worklet');
    return seen;
  });
}

const [mode, ...rest] = process.argv.slice(2);
const modes = {shot, live};
if (!modes[mode]) {
  console.error('usage: play-page.js shot URL OUT.png [--seed N] [--frames N] [--click X,Y]... | live URL');
  process.exit(2);
}
modes[mode](rest).then((result) => console.log(JSON.stringify(result)), (error) => {
  console.error(String(error && error.stack || error));
  process.exit(1);
});
