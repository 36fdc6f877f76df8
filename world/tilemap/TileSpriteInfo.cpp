/*
 * Reads a sprite definition's game data by field name into a plain TileSpriteInfo, and works out
 * atlas coordinates from it. Of walks the reflected fields; the helpers above it check each
 * field's kind before touching its memory, so a field of another kind leaves the default in place.
 * The two coordinate methods use only uv0, uv1 and flipped.
 */
#include "world/tilemap/TileSpriteInfo.h"

#include <string_view>

#include "platform/objects/Fields.h"

namespace varnos {
namespace {

// The pointer is untyped, so the kind must match T before the cast; callers pass the two as a
// pair.
template <class T>
const T* As(const engine::FieldRef& f, engine::FieldKind kind) {
  return f.kind == kind ? static_cast<const T*>(f.ptr) : nullptr;
}

std::vector<engine::NamedField> Members(const engine::FieldRef& f) {
  engine::FieldCollector c;
  if (f.kind == engine::FieldKind::Struct && f.ops && f.ops->reflect) f.ops->reflect(f.ptr, c);
  return std::move(c.fields);
}

const engine::FieldRef* Member(const std::vector<engine::NamedField>& fields,
                               std::string_view name) {
  for (const auto& f : fields)
    if (f.name == name) return &f.ref;
  return nullptr;
}

// Returns 0 for anything but a list, which also keeps the loops in Of from calling element on such
// a field.
std::size_t ListSize(const engine::FieldRef& f) {
  return f.kind == engine::FieldKind::List && f.ops && f.ops->size ? f.ops->size(f.ptr) : 0;
}

std::int32_t IntOr(const engine::FieldRef* f, std::int32_t fallback) {
  if (!f) return fallback;
  const auto* v = As<std::int32_t>(*f, engine::FieldKind::Int32);
  return v ? *v : fallback;
}

}  // namespace

TileSpriteInfo TileSpriteInfo::Of(const engine::SpriteDefinition& definition) {
  TileSpriteInfo info;
  info.valid = definition.Valid();
  info.flipped = definition.flipped;
  // Without game data the result still carries valid and flipped.
  if (!definition.data) return info;
  engine::FieldCollector c;
  definition.data->Reflect(c);
  for (const auto& [name, ref] : c.fields) {
    if (name == "canWalkable") {
      if (const auto* v = As<bool>(ref, engine::FieldKind::Bool)) info.canWalkable = *v;
    } else if (name == "metafile") {
      if (const auto* v = As<bool>(ref, engine::FieldKind::Bool)) info.metafile = *v;
    } else if (name == "dontcanwalkable") {
      for (std::size_t i = 0; i < ListSize(ref); ++i) {
        engine::FieldRef e = ref.ops->element(ref.ptr, i);
        if (const auto* v = As<std::int32_t>(e, engine::FieldKind::Int32))
          info.dontcanwalkable.push_back(*v);
      }
    } else if (name == "replaceSpriteCollectionName") {
      if (const auto* v = As<std::string>(ref, engine::FieldKind::String))
        info.replaceSpriteCollectionName = *v;
    } else if (name == "replaceSpriteId") {
      info.replaceSpriteId = IntOr(&ref, 0);
    } else if (name == "uv0") {
      if (const auto* v = As<engine::Vector2>(ref, engine::FieldKind::Vector2)) info.uv0 = *v;
    } else if (name == "uv1") {
      if (const auto* v = As<engine::Vector2>(ref, engine::FieldKind::Vector2)) info.uv1 = *v;
    } else if (name == "frontSprite") {
      for (std::size_t i = 0; i < ListSize(ref); ++i) {
        auto attach = Members(ref.ops->element(ref.ptr, i));
        FrontFrame frame;
        if (const auto* indexs = Member(attach, "spriteIndexs"); indexs && ListSize(*indexs) > 0) {
          auto first = Members(indexs->ops->element(indexs->ptr, 0));
          frame.spriteId = IntOr(Member(first, "spriteId"), -1);
          frame.index = IntOr(Member(first, "index"), 0);
        }
        // Added even when the attachment has no frames, with spriteId -1, so positions in
        // frontFrames match those in frontSprite.
        info.frontFrames.push_back(frame);
      }
    }
  }
  return info;
}

// Keys run from 0 to 15. With uv0 (0, 0) and uv1 (1, 1), key 5 gives a = 1 and b = 2, so the point
// is (0.25, 0.5), or (0.5, 0.25) when flipped.
engine::Vector2 TileSpriteInfo::GetUVPoint(int uvKey) const {
  engine::Vector2 q = (uv1 - uv0) / 4.0f;
  float a = static_cast<float>(uvKey / 4);
  float b = static_cast<float>(3 - uvKey % 4);
  if (flipped == 0) return {uv0.x + q.x * a, uv0.y + q.y * b};
  return {uv0.x + q.x * b, uv0.y + q.y * a};
}

std::array<engine::Vector2, 4> TileSpriteInfo::GetTileMeshUVs(int uvKey) const {
  engine::Vector2 q = (uv1 - uv0) / 4.0f;
  engine::Vector2 p = GetUVPoint(uvKey);
  // The inset keeps the corners off the border with neighbouring cells: a cell from (0.25, 0.5) to
  // (0.5, 0.75) yields 0.251 to 0.499 across and 0.501 to 0.749 up.
  constexpr float d = 0.001f;
  return {engine::Vector2{p.x + d, p.y + d}, engine::Vector2{p.x + q.x - d, p.y + d},
          engine::Vector2{p.x + d, p.y + q.y - d}, engine::Vector2{p.x + q.x - d, p.y + q.y - d}};
}

}  // namespace varnos
