// The page's memory of complete framebuffers (web/FramebufferStatus.js), over a stand-in for
// the browser's WebGL context that counts the status questions reaching it: a framebuffer found
// complete is asked about again only once something else is attached, never when incomplete.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import vm from 'node:vm';

const SCRIPT = readFileSync(new URL('../../web/FramebufferStatus.js', import.meta.url), 'utf8');
const COMPLETE = 0x8cd5;
const INCOMPLETE = 0x8cd6;

// A fresh context type with the memory installed on it, and one context of that type.
function context() {
  class WebGLRenderingContext {
    constructor() {
      this.asked = 0;
      this.answer = COMPLETE;
    }
    bindFramebuffer() {}
    framebufferTexture2D() {}
    framebufferRenderbuffer() {}
    checkFramebufferStatus() {
      this.asked++;
      return this.answer;
    }
  }
  WebGLRenderingContext.prototype.FRAMEBUFFER_COMPLETE = COMPLETE;
  const sandbox = {WebGLRenderingContext};
  vm.runInNewContext(SCRIPT, sandbox);
  return new WebGLRenderingContext();
}

const FRAMEBUFFER = 0x8d40;
const COLOUR = 0x8ce0;
const TEXTURE_2D = 0x0de1;

// One frame as SDL draws into a target: bind, attach the texture again, ask.
function frame(gl, framebuffer, texture) {
  gl.bindFramebuffer(FRAMEBUFFER, framebuffer);
  gl.framebufferTexture2D(FRAMEBUFFER, COLOUR, TEXTURE_2D, texture, 0);
  return gl.checkFramebufferStatus(FRAMEBUFFER);
}

test('each framebuffer is asked about once per attached texture while it is complete', () => {
  const cases = [
    {name: 'the same texture every frame', textures: ['a', 'a', 'a', 'a'], asked: 1},
    {name: 'a new texture (a new size)', textures: ['a', 'a', 'b', 'b'], asked: 2},
    {name: 'back to an earlier texture', textures: ['a', 'b', 'a'], asked: 3},
  ];
  for (const c of cases) {
    const gl = context();
    const framebuffer = {};
    const textures = {};
    const answers = c.textures.map((name) => frame(gl, framebuffer, textures[name] ||= {name}));
    assert.deepEqual(answers, c.textures.map(() => COMPLETE), c.name);
    assert.equal(gl.asked, c.asked, c.name);
  }
});

test('an incomplete framebuffer, the screen and a renderbuffer are always asked about', () => {
  const gl = context();
  const framebuffer = {};
  const texture = {};
  gl.answer = INCOMPLETE;
  assert.equal(frame(gl, framebuffer, texture), INCOMPLETE);
  assert.equal(frame(gl, framebuffer, texture), INCOMPLETE);
  assert.equal(gl.asked, 2, 'incomplete answers are not kept');
  gl.answer = COMPLETE;
  frame(gl, framebuffer, texture);
  frame(gl, framebuffer, texture);
  assert.equal(gl.asked, 3, 'complete from then on');
  gl.framebufferRenderbuffer(FRAMEBUFFER, COLOUR, 0x8d41, {});
  gl.checkFramebufferStatus(FRAMEBUFFER);
  assert.equal(gl.asked, 4, 'a renderbuffer attached instead');
  gl.bindFramebuffer(FRAMEBUFFER, null);
  gl.checkFramebufferStatus(FRAMEBUFFER);
  gl.checkFramebufferStatus(FRAMEBUFFER);
  assert.equal(gl.asked, 6, 'the screen is never remembered');
});

test('two framebuffers are remembered apart', () => {
  const gl = context();
  const first = {};
  const second = {};
  const texture = {};
  const other = {};
  for (let i = 0; i < 3; i++) {
    frame(gl, first, texture);
    frame(gl, second, other);
  }
  assert.equal(gl.asked, 2);
});
