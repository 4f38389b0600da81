#include "app/window/ViewBlur.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {

// The copies drawn over the sharp view, and how much of each shows.
const ImVec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, -0.7f}};
constexpr float kCopyAlpha = 0.3f;
constexpr int kTrianglesPerBatch = 10000;  // well under the 65536 vertices of 16-bit indices

ImU32 faded(ImU32 c) {
  const auto a = static_cast<ImU32>(static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xFF) * kCopyAlpha);
  return (c & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
}

}  // namespace

DrawMark markDrawList(const ImDrawList& list) { return {list.CmdBuffer.Size, list.IdxBuffer.Size}; }

void blurSince(ImDrawList& list, DrawMark from, float radius) {
  if (radius <= 0) return;
  // The triangles drawn since the mark, as vertices (the commands may each start their
  // indices at a vertex offset of their own). All of them use the font atlas: the map draws
  // no pictures of its own.
  std::vector<ImDrawVert> drawn;
  for (int c = std::max(from.commands - 1, 0); c < list.CmdBuffer.Size; ++c) {
    const ImDrawCmd& cmd = list.CmdBuffer[c];
    const auto first = std::max<unsigned>(cmd.IdxOffset, static_cast<unsigned>(from.indices));
    const unsigned end = cmd.IdxOffset + cmd.ElemCount;
    for (unsigned i = first; i < end; ++i) drawn.push_back(list.VtxBuffer[cmd.VtxOffset + list.IdxBuffer[i]]);
  }
  const int triangles = static_cast<int>(drawn.size() / 3);
  for (const ImVec2& d : kDirections) {
    const ImVec2 shift(d.x * radius, d.y * radius);
    for (int t0 = 0; t0 < triangles; t0 += kTrianglesPerBatch) {
      const int count = std::min(kTrianglesPerBatch, triangles - t0) * 3;
      list.PrimReserve(count, count);
      for (int k = 0; k < count; ++k) {
        const ImDrawVert& v = drawn[static_cast<std::size_t>(t0 * 3 + k)];
        list.PrimWriteIdx(static_cast<ImDrawIdx>(list._VtxCurrentIdx));
        list.PrimWriteVtx(ImVec2(v.pos.x + shift.x, v.pos.y + shift.y), v.uv, faded(v.col));
      }
    }
  }
}

}  // namespace app
