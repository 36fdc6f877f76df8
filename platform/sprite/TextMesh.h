#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

// The toolkit's text in the world: one unit cell per character of its UTF-8 text, left to right
// from the origin, lines downwards ("\n"); spaces take a cell and no quad. Its glyphs are
// coloured `color` at the top and, with the gradient on, `color2` at the bottom. Shown through a
// MeshFilter and MeshRenderer on its object (added when missing). A colour change uploads only
// the colours.
class TextMesh final : public Component {
  ENGINE_COMPONENT(TextMesh, Component)

 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  const Color& color2() const { return color2_; }
  void SetColor2(const Color& c);
  bool useGradient() const { return useGradient_; }
  void SetUseGradient(bool g);
  Vector3 scale() const { return scale_; }
  void SetScale(const Vector3& s);

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  // Glyphs drawn (quads), after the last build.
  int glyphCount() const { return static_cast<int>(vertices_.size() / 4); }
  // Rebuilds now.
  void Commit();

  void Reflect(Fields& f) override;

 protected:
  void Awake() override;

 private:
  void PushColors();
  std::string text_;
  Color color_ = Color::white();
  Color color2_ = Color::white();
  bool useGradient_ = false;
  Vector3 scale_{1, 1, 1};
  std::shared_ptr<Mesh> mesh_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uvs_;
  std::vector<Color32> colors_;
  std::vector<std::int32_t> indices_;
};

}  // namespace engine
