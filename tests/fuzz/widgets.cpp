// Arbitrary bytes as an atlas record (first byte even) or as label text with colour markup
// (first byte odd): the atlas is built and every sprite filled in every drawing type; the text
// is wrapped, measured and printed at several widths, and shown by a label in an overflow mode
// and effect chosen by the first byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WidgetAtlas.h"
#include "platform/ui/WidgetPanel.h"

namespace {

// Half-size Latin advances, full-size CJK, a kerning pair and a missing glyph.
class FuzzFont final : public engine::Font {
 public:
  int defaultSize() const override { return 10; }
  bool GetGlyph(char32_t ch, int size, engine::GlyphInfo& g) const override {
    if (ch == 1) return false;
    float s = static_cast<float>(size);
    g.advance = ch >= 0x2E80 ? s : s * 0.5f;
    g.v0 = {0, -s};
    g.v1 = {ch == ' ' ? 0 : g.advance, ch == ' ' ? -s : 0};
    return true;
  }
  float GetKerning(char32_t a, char32_t b, int size) const override {
    return a == 'A' && b == 'V' ? -static_cast<float>(size) * 0.1f : 0;
  }
};

void Atlas(std::string_view text) {
  auto atlas = engine::WidgetAtlas::Parse(text, "fuzz");
  if (!atlas) return;
  engine::GameObject* root = engine::GameObject::Create("Root");
  root->AddComponent<engine::WidgetPanel>();
  auto* s =
      engine::GameObject::Create("Sprite", root->transform())->AddComponent<engine::AtlasSprite>();
  s->SetAtlas(atlas);
  std::vector<engine::Vector3> v;
  std::vector<engine::Vector2> u;
  std::vector<engine::Color32> c;
  std::size_t n = 0;
  for (const auto& sprite : atlas->sprites()) {
    if (++n > 64) break;
    s->SetSpriteName(sprite.name);
    for (int type = 0; type <= 4; ++type) {
      s->SetType(static_cast<engine::ImageType>(type));
      s->SetFillDirection(static_cast<engine::FillDirection>(n % 5));
      s->SetFillAmount(static_cast<float>(n % 7) / 6.0f);
      s->SetFlip(static_cast<engine::ImageFlip>(n % 4));
      s->SetDimensions(static_cast<int>(n * 7 % 300), static_cast<int>(n * 13 % 300));
      v.clear();
      u.clear();
      c.clear();
      s->OnFill(v, u, c);
      if (v.size() != u.size() || v.size() != c.size() || v.size() % 4 != 0) __builtin_trap();
      s->MakePixelPerfect();
    }
  }
  engine::Object::DestroyImmediate(root);
}

void Text(std::string_view bytes, int mode) {
  static FuzzFont font;
  std::u32string text = engine::TextLayout::Decode(bytes);
  for (float width : {0.0f, 7.0f, 33.0f, 1000.0f}) {
    engine::TextSettings s;
    s.font = &font;
    s.fontSize = 10;
    s.regionWidth = width;
    s.regionHeight = width * 2;
    s.maxLines = static_cast<int>(width) % 4;
    s.encoding = width != 7.0f;
    s.alignment = static_cast<engine::TextAlignment>(static_cast<int>(width) % 3);
    std::u32string wrapped;
    engine::TextLayout::WrapText(s, text, wrapped);
    engine::TextLayout::CalculatePrintedSize(s, wrapped);
    std::vector<engine::Vector3> v;
    std::vector<engine::Vector2> u;
    std::vector<engine::Color32> c;
    engine::TextLayout::Print(s, wrapped, v, u, c);
    if (v.size() != c.size()) __builtin_trap();
  }
  engine::TextLayout::StripSymbols(bytes);
  static auto shared = std::shared_ptr<const engine::Font>(&font, [](const engine::Font*) {});
  engine::GameObject* root = engine::GameObject::Create("Root");
  auto* label = root->AddComponent<engine::TextLabel>();
  label->SetFont(shared);
  label->SetText(std::string(bytes));
  // One overflow mode and effect per input, taken from its first byte: the inputs between them
  // try every pair, and each input pays for one label fill instead of one per mode.
  label->SetEffectStyle(static_cast<engine::LabelEffect>(mode >> 2));
  label->SetOverflowMethod(static_cast<engine::LabelOverflow>(mode & 3));
  label->SetDimensions(50, 30);
  std::vector<engine::Vector3> v;
  std::vector<engine::Vector2> u;
  std::vector<engine::Color32> c;
  label->OnFill(v, u, c);
  label->processedText();
  engine::Object::DestroyImmediate(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Runtime runtime(std::make_shared<engine::ManualClock>());
  if (size == 0 || size > 1 << 16) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    Text(rest, (data[0] >> 1) % 12);
  } else {
    Atlas(rest);
  }
  return 0;
}
