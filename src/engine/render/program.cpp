/*
 * Builds a GL program from a fixed vertex shader and a fragment that defines Shade(), then lists
 * the uniforms it takes. Every failure throws, so a constructed Program is linked and its uniforms
 * are of the three known kinds.
 */
#include "engine/render/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// Applies no matrix: positions have to arrive in clip space already.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 pointPosition;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = pointPosition;
  uv = pointUv;
  color = pointColor;
})";

// A fmt pattern: the single braces take the fragment, and the doubled ones become plain braces.
// The #line makes compiler messages count from the fragment's own first line.
constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
out vec4 shaded;
#line 1
{}
void main() {{ shaded = Shade(); }})";

constexpr std::string_view kPlain = "vec4 Shade() { return texture(_MainTex, uv) * color; }";

using Text = std::array<char, 1024>;

void Compile(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Text log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // Once attached, the shader lives as long as the program holds it, so it can be marked for
  // deletion at once. The log is read before that.
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(log.data());
}

}  // namespace

Program::Program(std::string_view fragment) : handle(glCreateProgram()) {
  Compile(handle, GL_VERTEX_SHADER, kVertexSource);
  Compile(handle, GL_FRAGMENT_SHADER, fmt::format(kFragmentSource, fragment.empty() ? kPlain : fragment).c_str());
  glLinkProgram(handle);
  GLint linked = 0;
  glGetProgramiv(handle, GL_LINK_STATUS, &linked);
  Text text{};
  if (!linked) {
    glGetProgramInfoLog(handle, text.size(), nullptr, text.data());
    throw std::runtime_error(text.data());
  }

  // Lists just the active uniforms: one that is declared but never used may be missing.
  GLint count = 0;
  glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(handle, i, text.size(), nullptr, &size, &type, text.data());
    // A vec3, for example, is refused here, since Kind has no value for it.
    if (type != GL_SAMPLER_2D && type != GL_FLOAT_VEC4 && type != GL_FLOAT) {
      throw std::runtime_error(fmt::format("{} is not a sampler2D, a vec4 or a float", text.data()));
    }
    using enum Uniform::Kind;
    const auto kind = type == GL_SAMPLER_2D ? Texture : type == GL_FLOAT_VEC4 ? Color : Number;
    uniforms.push_back({text.data(), kind, glGetUniformLocation(handle, text.data())});
  }
}

}  // namespace engine
