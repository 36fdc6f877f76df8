/*
 * Holds a fixed table of shader names with their render queues and answers lookups from it. The
 * table is constant and lives as long as the program, so the pointers and the span handed out stay
 * valid, and two lookups of one name give the same address.
 */
#include "platform/render/Shader.h"

#include <array>

namespace engine {

namespace {
// Geometry 2000, alpha-tested 2450, transparent 3000, overlay 4000.
constexpr std::array kShaders{
    Shader{"Unlit/Texture", 2000},
    Shader{"Unlit/Color", 2000},
    Shader{"Unlit/Transparent", 3000},
    Shader{"Unlit/Transparent Colored", 3000},
    Shader{"Unlit/Premultiplied Colored", 3000},
    Shader{"Unlit/Text", 3000},
    Shader{"Particles/Additive", 3000},
    Shader{"Particles/Alpha Blended", 3000},
    Shader{"Particles/Additive Mask", 3000},
    Shader{"Particles/MobileAdditive", 3000},
    Shader{"Mobile/Particles/Additive", 3000},
    Shader{"Sprite/BlendVertexColor", 3000},
    Shader{"Sprite/SolidVertexColor", 2000},
    Shader{"Sprite/Mask", 3000},
    Shader{"Actor/Skinned", 2000},
    Shader{"Actor/SkinnedSink", 2450},
    Shader{"Hidden/Grayness", 3000},
    // Clipping variants: the number of clip regions, one for each clipping panel up to four deep.
    Shader{"Hidden/Unlit/Transparent Colored 1", 3000},
    Shader{"Hidden/Unlit/Transparent Colored 2", 3000},
    Shader{"Hidden/Unlit/Transparent Colored 3", 3000},
    Shader{"Hidden/Unlit/Transparent Colored 4", 3000},
    Shader{"Hidden/Unlit/Text 1", 3000},
    Shader{"Hidden/Unlit/Text 2", 3000},
    Shader{"Hidden/Unlit/Text 3", 3000},
    Shader{"Hidden/Unlit/Text 4", 3000},
    Shader{"Hidden/Particles/Additive 1", 3000},
    Shader{"Hidden/Particles/Additive 2", 3000},
    Shader{"Hidden/Particles/Additive 3", 3000},
    Shader{"Hidden/Particles/Additive 4", 3000},
    Shader{"Hidden/Particles/Alpha Blended 1", 3000},
    Shader{"Hidden/Particles/Alpha Blended 2", 3000},
    Shader{"Hidden/Particles/Alpha Blended 3", 3000},
    Shader{"Hidden/Particles/Alpha Blended 4", 3000},
    Shader{"Hidden/Particles/Additive Mask 1", 3000},
    Shader{"Hidden/Particles/Additive Mask 2", 3000},
    Shader{"Hidden/Particles/Additive Mask 3", 3000},
    Shader{"Hidden/Particles/Additive Mask 4", 3000},
    Shader{"Hidden/Particles/MobileAdditive 1", 3000},
    Shader{"Hidden/Particles/MobileAdditive 2", 3000},
    Shader{"Hidden/Particles/MobileAdditive 3", 3000},
    Shader{"Hidden/Particles/MobileAdditive 4", 3000},
};
}  // namespace

// Compares whole names, with case, from the top of the table. The clip count is part of the name:
// "Hidden/Unlit/Text 2" has its own entry, while "Hidden/Unlit/Text 5" gives nullptr, which
// callers must be ready for.
const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : kShaders)
    if (s.name == name) return &s;
  return nullptr;
}

// A view of the table itself in its written order; nothing is copied.
std::span<const Shader> Shader::All() { return kShaders; }

}  // namespace engine
