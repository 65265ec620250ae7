/*
 * Draws pictures into a framebuffer of its own, using the context of a hidden window.
 * DrawAndFinish fits the buffers to the display, draws and waits for the GPU; Shoot does the same
 * and then reads the pixels back.
 */
#include "engine/render/offscreen.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/host/gl_window.h"
#include "engine/render/gl.h"
#include "engine/ui/ui.h"

namespace valley {

// A window without a display cannot change its size, so it only lends its context.
struct Offscreen::Canvas {
  // The window comes first because the members after it need its context, both when they are made
  // and when they are destroyed in reverse order.
  GlWindow window{{.size = {1, 1}, .hidden = true, .withoutDisplay = true}};
  Renderer renderer;
  GlFramebuffer target;
  GlRenderbuffer color, depth;
  PixelSize size{0};

  void Resize(PixelSize newSize) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorage(GL_RENDERBUFFER, format, newSize.x, newSize.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Until the new buffers prove usable the size counts as zero, so after a throw the next draw
    // with a real size tries again.
    size = {0, 0};
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw Error("cannot draw a picture of {}x{} pixels", newSize.x, newSize.y);
    }
    size = newSize;
  }
};

// The special members are defined here, where Canvas is complete, as unique_ptr requires.
Offscreen::Offscreen() : canvas_(std::make_unique<Canvas>()) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Shoot(Engine& engine) {
  DrawAndFinish(engine);
  return canvas_->renderer.ReadPicture(canvas_->size);
}

RenderStats Offscreen::DrawAndFinish(Engine& engine) {
  const Display& display = engine.GetDisplay();
  if (display.size != canvas_->size) canvas_->Resize(display.size);
  const RenderStats stats = canvas_->renderer.Draw(engine.GetScene(), engine.GetUi().Draw(), display);
  glFinish();
  return stats;
}

}  // namespace valley
