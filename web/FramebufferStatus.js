// SDL draws each frame into its kept frame: it binds that framebuffer, attaches the texture again
// and asks for the framebuffer's status. In a browser the question is a round trip to the GPU
// process that waits until all the drawing before it is done: under a software GPU most of a
// frame's time. A framebuffer's status changes only with what is attached to it (the kept frame's
// texture is made once per size), so a framebuffer found complete is asked about again only once
// something else is attached to it.
(function () {
  if (typeof WebGLRenderingContext === 'undefined') return;
  const gl = WebGLRenderingContext.prototype;
  const bind = gl.bindFramebuffer;
  const attachTexture = gl.framebufferTexture2D;
  const attachRenderbuffer = gl.framebufferRenderbuffer;
  const check = gl.checkFramebufferStatus;
  const bound = new WeakMap();         // context -> its bound framebuffer
  const attached = new WeakMap();      // framebuffer -> what was last attached to it
  const completeWith = new WeakMap();  // framebuffer -> what it was found complete with
  const same = (a, b) => a && b && a.attachment === b.attachment &&
    a.textureTarget === b.textureTarget && a.texture === b.texture && a.level === b.level;

  gl.bindFramebuffer = function (target, framebuffer) {
    bind.call(this, target, framebuffer);
    bound.set(this, framebuffer);
  };
  gl.framebufferTexture2D = function (target, attachment, textureTarget, texture, level) {
    attachTexture.call(this, target, attachment, textureTarget, texture, level);
    const framebuffer = bound.get(this);
    if (framebuffer) attached.set(framebuffer, {attachment, textureTarget, texture, level});
  };
  gl.framebufferRenderbuffer = function (target, attachment, renderbufferTarget, renderbuffer) {
    attachRenderbuffer.call(this, target, attachment, renderbufferTarget, renderbuffer);
    const framebuffer = bound.get(this);
    if (framebuffer) attached.delete(framebuffer);
  };
  gl.checkFramebufferStatus = function (target) {
    const framebuffer = bound.get(this);
    const now = framebuffer && attached.get(framebuffer);
    if (now && same(now, completeWith.get(framebuffer))) return this.FRAMEBUFFER_COMPLETE;
    const status = check.call(this, target);
    if (now && status === this.FRAMEBUFFER_COMPLETE) completeWith.set(framebuffer, now);
    return status;
  };
})();
