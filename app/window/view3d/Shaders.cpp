/*
 * Holds the shader sources as text and puts the opening lines on those that have variants. The lit
 * vertex shader hands world position, normal, texture coordinates and light-space position to the
 * lit fragment shader. That one has no #version line, and SHADOW_TAPS, MODE, TEXTURED, MATTE,
 * LAMPS and FOG must be defined ahead of it, since its #if lines test their values. The depth pair
 * and the lit pair both use uLightViewProj and must be given the same matrix, or shadows land in
 * the wrong place. The sky and rain shaders are complete as they stand.
 */
#include "app/window/view3d/Shaders.h"

#include <string>

namespace app::shaders {

// GLSL wants #version ahead of everything but blanks and comments, so the body must not bring its
// own; that leaves kLitVertex and kDepthVertex as the vertex bodies to pass here. INSTANCED is
// always defined, as 1 or 0, because the bodies test its value with #if and not whether it exists.
// With `instanced` true the text opens "#version 330 core", then "#define INSTANCED 1", then the
// body.
std::string vertexSource(const char* body, bool instanced) {
  // The brackets round the choice are needed, as + binds tighter than ?:, and the leading
  // std::string makes each + join text.
  return std::string("#version 330 core\n#define INSTANCED ") + (instanced ? "1" : "0") + "\n" + body;
}

// Preceded by its version and INSTANCED (see vertexSource): a copy drawn by instancing
// reads its matrices from its own attributes, every other body from the uniforms.
const char* const kLitVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
#if INSTANCED
in mat4 aModel;
in mat3 aNormalMatrix;
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLight;
void main() {
#if INSTANCED
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = aNormalMatrix * aNormal;
#else
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
#endif
  vWorld = world.xyz;
  vUv = aUv;
  vLight = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";

// Compiled once per look a body needs (see LitVariant): what a body does not use is not in
// its program at all, since a software renderer runs both sides of every branch.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uMetallic;
uniform float uSmoothness;
uniform vec3 uSunDirection;   // the way the light travels
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform vec3 uSkyColour;      // what a metal body mirrors of the sky around it
uniform sampler2DShadow uShadowMap;
uniform vec3 uEye;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform float uWet;           // 0 dry … 1 soaked: wet roads shine
uniform int uLampCount;
uniform vec4 uLampPosition[8];   // xyz, range
uniform vec4 uLampColour[8];     // rgb times intensity, cosine of the half cone (-2: all round)
uniform vec3 uLampDirection[8];
out vec4 fragColour;

#if SHADOW_TAPS > 0
float sunShadow(vec3 n) {
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float facing = dot(n, -uSunDirection);
  // Faces turned from the sun are dark anyway.
  if (facing <= 0.0) return 0.0;
  p.z -= 0.0015 + 0.003 * (1.0 - facing);
#if SHADOW_TAPS == 1
  return texture(uShadowMap, p);
#else
  vec2 texel = 1.5 / vec2(textureSize(uShadowMap, 0));
  return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z)));
#endif
}
#endif

#if MODE == 1
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

vec3 roadColour() {
  float grain = hash(floor(vWorld.xz * 6.0)) * 0.025;
  vec3 asphalt = vec3(0.23, 0.24, 0.26) + grain;
  if (vUv.x < 0.0) return asphalt;  // the round patches where stretches meet
  float edge = min(vUv.x, 1.0 - vUv.x);
  if (edge < 0.035 && edge > 0.015) return vec3(0.85);
  if (abs(vUv.x - 0.5) < 0.018 && fract(vUv.y / 6.0) < 0.5) return vec3(0.95, 0.8, 0.25);
  return asphalt;
}
#endif

void main() {
  vec4 base = uColor;
#if MODE == 1
  base.rgb = roadColour();
#endif
#if TEXTURED
  base *= texture(uTexture, vUv);
#endif
#if MODE == 2
  vec3 colour = base.rgb;
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(uEye - vWorld);
#if MODE == 1
  float smoothness = mix(0.2, 0.85, uWet);
#else
  float smoothness = uSmoothness;
#endif
  vec3 diffuseColour = base.rgb * (1.0 - uMetallic * 0.3);
  float lambert = max(dot(n, -uSunDirection), 0.0);
#if MATTE
  // Grass and rough walls: their highlight would not show, so it is not worked out.
  float highlight = 0.0;
#else
  float shininess = exp2(1.0 + smoothness * 9.0);
  float highlightStrength = mix(0.04, 0.9, uMetallic) * smoothness;
  vec3 halfway = normalize(toEye - uSunDirection);
  float highlight = pow(max(dot(n, halfway), 0.0), shininess) * highlightStrength * step(0.0, lambert);
#endif
#if SHADOW_TAPS > 0
  float shade = sunShadow(n);
#else
  float shade = 1.0;
#endif
  vec3 colour = diffuseColour * (uAmbient + uSunColour * lambert * shade) + uSunColour * highlight * shade;
  // No reflection maps: a metal body mirrors the sky's colour, more on its upper faces.
  colour += base.rgb * uSkyColour * uMetallic * smoothness * (0.35 + 0.25 * n.y);
#if LAMPS
  for (int i = 0; i < uLampCount; ++i) {
    vec3 d = uLampPosition[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-3);
    float reach = clamp(1.0 - dist / uLampPosition[i].w, 0.0, 1.0);
    float cone = 1.0;
    if (uLampColour[i].w > -1.5) cone = smoothstep(uLampColour[i].w, uLampColour[i].w + 0.08, dot(-l, uLampDirection[i]));
    // Lamps and headlights sit low and light the road at a graze: wrap the light round so
    // the ground they point at shows lit.
    float amount = clamp(dot(n, l) * 0.6 + 0.4, 0.0, 1.0) * reach * reach * cone;
#if MATTE
    colour += uLampColour[i].rgb * diffuseColour * amount;
#else
    vec3 h = normalize(toEye + l);
    colour += uLampColour[i].rgb * (diffuseColour * amount + pow(max(dot(n, h), 0.0), shininess) * highlightStrength * amount);
#endif
  }
#endif
#endif
#if FOG > 0
  float dist = length(uEye - vWorld);
#if FOG == 1
  float keep = clamp((300.0 - dist) / 300.0, 0.0, 1.0);
#elif FOG == 2
  float keep = exp(-uFogDensity * dist);
#else
  float keep = exp(-(uFogDensity * dist) * (uFogDensity * dist));
#endif
  colour = mix(uFogColour, colour, keep);
#endif
  fragColour = vec4(colour, base.a);
}
)";

// Takes positions to the light's clip space by the same steps as vLight in kLitVertex: model
// matrix first, then uLightViewProj. A change to how one of them places a body has to be made in
// the other too, or its shadow parts from it. sunShadow() in kLitFragment maps these coordinates
// from -1 … 1 to 0 … 1 (0 becomes 0.5) and pulls its own depth 0.0015 to 0.0045 nearer the light,
// so that a surface does not shadow itself through small differences in depth.
const char* const kDepthVertex = R"(
in vec3 aPosition;
#if INSTANCED
in mat4 aModel;
#else
uniform mat4 uModel;
#endif
uniform mat4 uLightViewProj;
void main() {
#if INSTANCED
  gl_Position = uLightViewProj * aModel * vec4(aPosition, 1.0);
#else
  gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0);
#endif
}
)";

// Writes no colour: the depth test stores the depth of gl_Position without help from the fragment
// shader. It takes no inputs, so this one text links with kDepthVertex in both its INSTANCED
// forms, and it carries its own #version because nothing is put in front of it.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// One triangle over the whole screen; each pixel looks out along its own direction.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uInverseViewProj * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProj * vec4(corner, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 0.9999, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
  vec3 d = normalize(vDirection);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 colour = mix(uHorizon, uZenith, pow(up, 0.6));
  float sun = max(dot(d, -uSunDirection), 0.0);
  colour += uSunColour * (pow(sun, 400.0) * 2.0 + pow(sun, 12.0) * 0.15);
  fragColour = vec4(colour, 1.0);
}
)";

// Streaks of rain in a box around the eye: each drop falls through the box and starts again
// at its top; aUv.x is 0 at a streak's head and 1 at its tail.
const char* const kRainVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
uniform mat4 uViewProj;
uniform vec3 uCentre;
uniform float uTime;
uniform float uLength;
const vec3 kBox = vec3(40.0, 20.0, 40.0);
const vec3 kFall = vec3(1.5, -14.0, 0.8);
out float vAlong;
void main() {
  vec3 p = aPosition * kBox;
  p.y = mod(p.y + kFall.y * uTime * (0.8 + 0.4 * aPosition.x), kBox.y);
  p.xz = mod(p.xz - uCentre.xz + kFall.xz * uTime, kBox.xz);
  vec3 world = uCentre + p - vec3(kBox.x, 0.0, kBox.z) * 0.5 - vec3(0.0, 6.0, 0.0);
  world -= normalize(kFall) * uLength * aUv.x;
  vAlong = aUv.x;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const kRainFragment = R"(#version 330 core
in float vAlong;
uniform vec4 uColour;
out vec4 fragColour;
void main() { fragColour = vec4(uColour.rgb, uColour.a * (1.0 - vAlong)); }
)";

}  // namespace app::shaders
