#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace valley {

// Owns one object of the current context.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Make(1, &name_); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// The sources come without their version line. `preamble` goes in front of both.
class GlProgram {
 public:
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble = "");
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }
  // For the program in use. A uniform that it does not have is ignored.
  void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLuint name_;
};

// The two triangles of a unit square.
inline const Vec2 kQuadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

// Binds the buffer and gives it new storage, so that nothing waits for draws that still read the old.
template <class Items>
void Fill(GLenum target, const GlBuffer& buffer, const Items& items, GLenum usage) {
  const auto bytes = std::as_bytes(std::span(items));
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

// Feeds a shader input from the bound array buffer. Bytes arrive as fractions.
void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);

// True when the current context draws with the processor.
bool IsSoftwareRasteriser();

}  // namespace valley
