#pragma once

#include <memory>
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"

namespace engine {
class Font;
}

namespace varnos {

// Gives the label on its object the font "Font/<mFontName>" when the object is made, then
// removes itself. A font that cannot be loaded falls back to the label font of the template of
// that path, taken once and shared by every later record whose font is missing.
class FontRecord : public engine::Component {
  ENGINE_COMPONENT(FontRecord, engine::Component)

 public:
  static constexpr const char* kFontFolder = "Font/";

  std::string mFontName;

  // The shared fallback of the current runtime, or nullptr while none was taken.
  static std::shared_ptr<const engine::Font> arialFont();

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;

 private:
  struct Fallback {
    std::shared_ptr<const engine::Font> font;
    bool loading = false;  // a record inside the fallback's own template takes no fallback
  };
  static inline engine::PerRuntime<Fallback> fallback_;
};

}  // namespace varnos
