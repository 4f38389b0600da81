#pragma once
// The 3D view's GLSL (version 330 core): the lit bodies, the roads, the unlit lines and
// lamps, the depth of the shadow map, the sky behind everything and the rain in front.
#include <string>

namespace app::shaders {

// How a body's fragments are coloured (uMode in the lit program).
enum Mode { kLit = 0, kRoad = 1, kUnlit = 2 };
constexpr int kMaxLamps = 8;

// The lit and depth vertex shaders come without their first lines: this puts them on, for
// bodies drawn one by one or copies drawn by instancing.
std::string vertexSource(const char* body, bool instanced);

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kRainVertex;
extern const char* const kRainFragment;

}  // namespace app::shaders
