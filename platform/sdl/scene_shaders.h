/*
 * Keeps the GLSL source for two programs as string constants: one for instanced scene meshes, one
 * for the backdrop behind them. Scene data runs from per-instance attributes through the vertex
 * stage, which places and lights the mesh, to the fragment body, which applies one pattern, then
 * the rounded cut, then the edge glow. The preprocessor picks those steps, so PATTERN, ROUNDED and
 * EDGE_GLOW have to be defined ahead of the body. The strings carry no #version line; one has to
 * come first, before the defines. Outputs and inputs pair up by name, type and flat qualifier, so
 * a change to one stage needs the same change in the other.
 */
#pragma once
// GLSL of the 3D pass: instanced meshes lit from above-left in view space,
// with the sticker patterns of platform::patterns. Software renderers run
// every branch of a shader for every pixel, so the fragment shader is compiled
// once per look it is asked for (PATTERN, EDGE_GLOW) instead of branching, and
// the light, the same across a flat sticker, is worked out per vertex.

namespace platform::sdl::shaders {

// iModel fills locations 3 to 6, so iColor starts at 7. With iExtent 0.5 the unit cube keeps its
// size; with 1.5 on an axis a vertex at 0.4 moves to 1.4 and one at 0.5 to 1.5, so the bevel stays
// 0.1 wide. vCell then runs from 0 to 3, with whole numbers at cell borders, which the edge glow
// relies on. Normals use iModel directly, which suits rotation and uniform scale only. The 1e-3
// keeps the hue finite for black. vLit repeats the fragment stage's formula for patterned looks,
// so the two must change together.
inline constexpr const char* kSceneVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams;  // x gloss, y emission, z 1 for a cubie body, w corner radius
layout(location = 9) in vec4 iExtent;  // xyz half size in cells, w 1 for a box of bodies
uniform mat4 uView;
uniform mat4 uProjection;
centroid out vec2 vUv;
out vec4 vColor;
out float vLight;
out vec3 vAdded;
out vec4 vLit;  // the plain look's colour, lit: one input instead of three
flat out vec3 vEdgeGlow;
flat out float vCorner;
out vec3 vCell;
out vec3 vLocalNormal;
flat out float vBoxed;
void main() {
  // A box of cells keeps the unit cube's bevel: only the flat parts stretch.
  vec3 local = aPosition + sign(aPosition) * (iExtent.xyz - 0.5);
  vCell = local + iExtent.xyz;
  vLocalNormal = aNormal;
  vBoxed = iExtent.w;
  vec4 view = uView * iModel * vec4(local, 1.0);
  vec3 n = normalize(mat3(uView) * mat3(iModel) * aNormal);
  vec3 toLight = normalize(vec3(-0.3, 0.65, -0.7));
  vec3 toEye = normalize(-view.xyz);
  float diffuse = max(dot(n, toLight), 0.0);
  float gloss = iParams.x;
  float specular = gloss * pow(max(dot(n, normalize(toLight + toEye)), 0.0), 12.0 + gloss * 90.0);
  // Mostly ambient: a face turned from the light keeps its sticker colours
  // recognisable (red and orange apart), and the light still shapes the cube.
  vLight = 0.84 + 0.16 * diffuse;
  // A body glows along its edges only (the fragment shader fades it in), in its own hue at full
  // brightness so that a near-black body still lights up; anything else glows all over.
  vec3 hue = iColor.rgb / max(max(iColor.r, iColor.g), max(iColor.b, 1e-3));
  vEdgeGlow = hue * iParams.y * iParams.z;
  vAdded = vec3(specular * 0.5) + iColor.rgb * iParams.y * (1.0 - iParams.z);
  vLit = vec4(iColor.rgb * vLight + vAdded, iColor.a);
  vUv = aUv;
  vCorner = iParams.w;
  vColor = iColor;
  gl_Position = uProjection * view;
}
)";

// Preceded by the PATTERN, ROUNDED and EDGE_GLOW defines.
inline constexpr const char* kSceneFragmentBody = R"(
centroid in vec2 vUv;
in vec4 vColor;
in float vLight;
in vec3 vAdded;
in vec4 vLit;
flat in vec3 vEdgeGlow;
flat in float vCorner;
in vec3 vCell;
in vec3 vLocalNormal;
flat in float vBoxed;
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
  // Negative inside: the centre lies to the left of the edge from tip to notch.
  return -length(toPoint - edge * h) * sign(side);
}

float Hash(float n) { return fract(sin(n) * 43758.5453); }

// Symbols are printed dark on a light colour and light on a dark one;
// surfaces modulate the colour itself.
vec3 Ink(vec3 base, float ink) {
  float light = dot(base, vec3(0.2126, 0.7152, 0.0722));
  vec3 print = mix(base * 0.25, mix(base, vec3(1.0), 0.75), step(light, 0.4));
  return mix(base, print, ink);
}

vec3 Pattern(vec3 base, vec2 uv) {
  vec2 p = uv * 2.0 - 1.0;
#if PATTERN == 1
  return Ink(base, Coverage(length(p) - 0.42));
#elif PATTERN == 2
  return Ink(base, Coverage(Polygon(p + vec2(0.0, 0.1), 3, 0.3, 0.0)));
#elif PATTERN == 3
  return Ink(base, Coverage(max(abs(p.x), abs(p.y)) - 0.36));
#elif PATTERN == 4
  return Ink(base, Coverage(min(max(abs(p.x) - 0.44, abs(p.y) - 0.13), max(abs(p.x) - 0.13, abs(p.y) - 0.44))));
#elif PATTERN == 5
  return Ink(base, Coverage(abs(p.x) + abs(p.y) - 0.5));
#elif PATTERN == 6
  return Ink(base, Coverage(StarDistance(p, 0.52)));
#elif PATTERN == 7
  float ring = sin((p.x + 0.18 * sin(p.y * 2.3 + 1.7)) * 18.0 + sin(p.y * 7.0) * 0.6);
  return base * (0.86 + 0.14 * ring);
#elif PATTERN == 8
  // Thin dark veins where two wavy fields cross zero, over a faint cloud.
  float vein = 1.0 - smoothstep(0.0, 0.09, abs(sin(p.x * 3.1 + 2.2 * sin(p.y * 2.7 + p.x * 1.3))));
  float hair = 1.0 - smoothstep(0.0, 0.05, abs(sin(p.y * 4.3 + 1.7 * sin(p.x * 3.3 + 0.6))));
  vec3 cloud = base * (0.95 + 0.07 * sin(p.y * 3.0 + p.x * 2.0 + sin(p.x * 5.0)));
  return mix(cloud, base * 0.5, max(vein * 0.75, hair * 0.35));
#elif PATTERN == 9
  return base * (0.9 + 0.16 * Hash(floor(uv.y * 90.0)));
#elif PATTERN == 10
  return base * (1.12 - 0.3 * uv.y);
#elif PATTERN == 11
  return Ink(base, 0.6 * step(0.5, fract((p.x + p.y) * 2.5)));
#elif PATTERN == 12
  return Ink(base, Coverage(length(fract(uv * 3.0) - 0.5) - 0.2));
#else
  return base;
#endif
}

// A sticker is one quad: its rounded corners are cut here, with an edge one
// pixel wide that fades into the dark body.
float RoundedCoverage(vec2 uv, float corner) {
  vec2 q = abs(uv * 2.0 - 1.0) - (1.0 - corner);
  return Coverage(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - corner);
}

void main() {
#if PATTERN == 0
  vec3 lit = vLit.rgb;
  float alpha = vLit.a;
#else
  vec3 lit = Pattern(vColor.rgb, vUv) * vLight + vAdded;
  float alpha = vColor.a;
#endif
#if ROUNDED
  // Stickers only: a program without this discard lets early depth tests skip the bodies they hide.
  float inside = RoundedCoverage(vUv, vCorner);
  if (inside <= 0.0) discard;
  lit *= mix(0.15, 1.0, inside);
#endif
#if EDGE_GLOW
  vec2 edge = min(vUv, 1.0 - vUv);
  float toEdge = min(edge.x, edge.y);
  // On a box, every cell's edges glow (the axis the face looks along has none),
  // and its bevel from the middle out, as a single body's does.
  vec3 n = abs(vLocalNormal);
  float flatness = max(max(n.x, n.y), n.z);
  vec3 toCellEdge = 0.5 - abs(fract(vCell) - 0.5) + step(flatness, n);
  float onBox = min(3.5 * min(min(toCellEdge.x, toCellEdge.y), toCellEdge.z), (flatness - 0.7071) * 1.13);
  toEdge = mix(toEdge, onBox, vBoxed);
  lit += vEdgeGlow * (1.0 - smoothstep(0.0, 0.16, toEdge));
#endif
  fragColor = vec4(lit, alpha);
}
)";

inline constexpr const char* kBackdropVertex = R"(out float vHeight;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vHeight = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The stage under the cube: the camera's colour at the top, darker below.
inline constexpr const char* kBackdropFragment = R"(in float vHeight;
uniform vec4 uColor;
uniform float uBottomShade;
out vec4 fragColor;
void main() { fragColor = vec4(uColor.rgb * mix(uBottomShade, 1.0, vHeight), 1.0); }
)";

}  // namespace platform::sdl::shaders
