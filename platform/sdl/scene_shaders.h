#pragma once
// GLSL of the 3D pass: instanced meshes lit from above-left in view space,
// with the sticker patterns of platform::patterns.

namespace platform::sdl::shaders {

inline constexpr const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec3 vViewPosition;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vParams;
void main() {
  vec4 view = uView * iModel * vec4(aPosition, 1.0);
  vViewPosition = view.xyz;
  vNormal = mat3(uView) * mat3(iModel) * aNormal;
  vUv = aUv;
  vColor = iColor;
  vParams = iParams;
  gl_Position = uProjection * view;
}
)";

// iParams: x pattern, y gloss, z emission, w 1 for a cubie body.
inline constexpr const char* kSceneFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vViewPosition;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vParams;
out vec4 fragColor;

float Coverage(float distance) { return clamp(0.5 - distance / fwidth(distance), 0.0, 1.0); }

float Polygon(vec2 p, int sides, float radius, float turn) {
  float angle = atan(p.x, p.y) + turn;
  float sector = 6.2831853 / float(sides);
  return cos(floor(0.5 + angle / sector) * sector - angle) * length(p) - radius;
}

float StarDistance(vec2 p, float radius) {
  float sector = 6.2831853 / 5.0;
  float angle = mod(atan(p.x, p.y) + sector * 0.5, sector) - sector * 0.5;
  vec2 q = length(p) * vec2(cos(angle), abs(sin(angle)));
  vec2 tip = vec2(radius, 0.0);
  vec2 notch = radius * 0.45 * vec2(cos(sector * 0.5), sin(sector * 0.5));
  vec2 edge = notch - tip;
  vec2 toPoint = q - tip;
  float h = clamp(dot(toPoint, edge) / dot(edge, edge), 0.0, 1.0);
  float side = edge.x * toPoint.y - edge.y * toPoint.x;
  return length(toPoint - edge * h) * sign(side);
}

float Hash(float n) { return fract(sin(n) * 43758.5453); }

vec3 ApplyPattern(int pattern, vec3 base, vec2 uv) {
  vec2 p = uv * 2.0 - 1.0;
  float ink = 0.0;
  if (pattern == 1) ink = Coverage(length(p) - 0.42);
  else if (pattern == 2) ink = Coverage(Polygon(p + vec2(0.0, 0.1), 3, 0.3, 0.0));
  else if (pattern == 3) ink = Coverage(max(abs(p.x), abs(p.y)) - 0.36);
  else if (pattern == 4) ink = Coverage(min(max(abs(p.x) - 0.44, abs(p.y) - 0.13), max(abs(p.x) - 0.13, abs(p.y) - 0.44)));
  else if (pattern == 5) ink = Coverage(abs(p.x) + abs(p.y) - 0.5);
  else if (pattern == 6) ink = Coverage(StarDistance(p, 0.52));
  else if (pattern == 7) {
    float ring = sin((p.x + 0.18 * sin(p.y * 2.3 + 1.7)) * 18.0 + sin(p.y * 7.0) * 0.6);
    return base * (0.86 + 0.14 * ring);
  } else if (pattern == 8) {
    float vein = abs(sin(p.x * 3.1 + 2.2 * sin(p.y * 2.7 + p.x * 1.3)));
    return mix(base, base * 0.62, smoothstep(0.93, 1.0, 1.0 - vein + 0.9));
  } else if (pattern == 9) {
    float streak = Hash(floor(uv.y * 90.0));
    return base * (0.9 + 0.16 * streak);
  } else if (pattern == 10) {
    return base * (1.12 - 0.3 * uv.y);
  } else if (pattern == 11) {
    ink = 0.6 * step(0.5, fract((p.x + p.y) * 2.5));
  } else if (pattern == 12) {
    vec2 cell = fract(uv * 3.0) - 0.5;
    ink = Coverage(length(cell) - 0.2);
  }
  return mix(base, base * 0.25, ink);
}

void main() {
  vec3 n = normalize(vNormal);
  vec3 toLight = normalize(vec3(-0.3, 0.65, -0.7));
  vec3 toEye = normalize(-vViewPosition);
  vec3 base = ApplyPattern(int(vParams.x + 0.5), vColor.rgb, vUv);
  float diffuse = max(dot(n, toLight), 0.0);
  float gloss = vParams.y;
  vec3 halfway = normalize(toLight + toEye);
  float specular = gloss * pow(max(dot(n, halfway), 0.0), 12.0 + gloss * 90.0);
  vec3 lit = base * (0.5 + 0.55 * diffuse) + vec3(specular * 0.5);
  float glow = vParams.z;
  if (vParams.w > 0.5) {
    vec2 edge = min(vUv, 1.0 - vUv);
    glow *= 1.0 - smoothstep(0.0, 0.16, min(edge.x, edge.y));
  }
  fragColor = vec4(lit + vColor.rgb * glow, vColor.a);
}
)";

inline constexpr const char* kBackdropVertex = R"(#version 330 core
out float vHeight;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vHeight = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The stage under the cube: the camera's colour at the top, darker below.
inline constexpr const char* kBackdropFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = vec4(uColor.rgb * mix(0.53, 1.0, vHeight), 1.0); }
)";

}  // namespace platform::sdl::shaders
