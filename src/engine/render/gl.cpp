/*
 * Builds shader programs from source, throwing an Error with the driver's messages when linking
 * fails, and holds small helpers for vertex attributes and for recognising a software renderer by
 * its name. The calls here act on the current context.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/error.h"

namespace valley {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view preamble, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", preamble, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  // The outcome is not looked at here, because a shader that failed to compile makes the link
  // fail, which the constructor checks.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while attached, so its log can still be read, and it
  // goes with the program.
  glDeleteShader(shader);
}

// What the driver has to say about the program and its shaders, on one line.
std::string Complaints(GLuint program) {
  std::array<char, 300> log{};
  std::array<GLuint, 2> shaders{};
  std::string line;
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  for (const GLuint shader : shaders) {
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    line += log.data();
  }
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  line += log.data();
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view preamble)
    : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, preamble, vertexSource);
  Attach(name_, GL_FRAGMENT_SHADER, preamble, fragmentSource);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  const std::string complaints = Complaints(name_);
  // The destructor does not run for a constructor that throws, so the program is deleted here,
  // after its logs are read.
  glDeleteProgram(name_);
  throw Error("the graphics driver refused a shader: {}", complaints);
}

void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Integer types are normalised, so an unsigned byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

bool IsSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* known) { return renderer.find(known) != renderer.npos; });
}

}  // namespace valley
