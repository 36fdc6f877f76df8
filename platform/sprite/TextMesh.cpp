/*
 * Builds a mesh with one quad per visible character and keeps it in step with the text, scale and
 * colours. Awake creates the mesh; until then the setters only store their values, because Commit
 * and PushColors return without one. Text and scale changes rebuild everything in Commit, while
 * colour changes run PushColors alone, which relies on the vertices left by the last Commit.
 */
#include "platform/sprite/TextMesh.h"

#include "platform/objects/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

void TextMesh::Awake() {
  mesh_ = std::make_shared<Mesh>(gameObject()->name());
  mesh_->MarkDynamic();
  gameObject()->GetOrAddComponent<MeshFilter>()->SetSharedMesh(mesh_);
  gameObject()->GetOrAddComponent<MeshRenderer>();
  Commit();
}

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Commit();
}

void TextMesh::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  PushColors();
}

void TextMesh::SetColor2(const Color& c) {
  if (c == color2_) return;
  color2_ = c;
  PushColors();
}

void TextMesh::SetUseGradient(bool g) {
  if (g == useGradient_) return;
  useGradient_ = g;
  PushColors();
}

void TextMesh::SetScale(const Vector3& s) {
  if (s == scale_) return;
  scale_ = s;
  Commit();
}

void TextMesh::PushColors() {
  if (!mesh_) return;
  Color32 top = static_cast<Color32>(color_);
  Color32 bottom = useGradient_ ? static_cast<Color32>(color2_) : top;
  colors_.clear();
  // Each quad: lower-left, lower-right, upper-left, upper-right.
  for (std::size_t i = 0; i < vertices_.size(); i += 4)
    colors_.insert(colors_.end(), {bottom, bottom, top, top});
  mesh_->SetColors(colors_);
}

void TextMesh::Commit() {
  if (!mesh_) return;
  vertices_.clear();
  uvs_.clear();
  indices_.clear();
  float x = 0, y = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    auto byte = static_cast<unsigned char>(text_[i]);
    // Only the lead byte of a character counts, so a two-byte "é" takes one cell.
    if ((byte & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
    if (byte == '\n') {
      x = 0;
      y -= 1;
      continue;
    }
    if (byte != ' ') {
      auto first = static_cast<std::int32_t>(vertices_.size());
      for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of corner selects the right side and bit 1 the upper one, which yields the corner
        // order PushColors colours by.
        float cx = x + (corner & 1), cy = y + (corner >> 1);
        vertices_.push_back(Vector3::Scale(Vector3(cx, cy, 0), scale_));
        uvs_.emplace_back(static_cast<float>(corner & 1), static_cast<float>(corner >> 1));
      }
      // The second glyph has first = 4 and gets the triangles 4, 6, 5 and 5, 6, 7.
      indices_.insert(indices_.end(),
                      {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    x += 1;
  }
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetUVs(0, uvs_);
  // Must follow the loop above, since the number of colours is taken from vertices_.
  PushColors();
  mesh_->SetTriangles(indices_, 0);
}

void TextMesh::Reflect(Fields& f) {
  Component::Reflect(f);
  f("text", text_)("color", color_)("color2", color2_)("useGradient", useGradient_)("scale",
                                                                                    scale_);
}

}  // namespace engine
