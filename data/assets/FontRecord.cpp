/*
 * Sets a label's font once, when the component wakes, and then removes the component. The font
 * file is tried first; if it is missing, a copy of the template at the same path lends its label's
 * font, which the runtime's shared fallback keeps.
 */
#include "data/assets/FontRecord.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "platform/ui/FreeTypeFont.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

std::shared_ptr<const engine::Font> FontRecord::arialFont() {
  const Fallback* fallback = fallback_.find();
  return fallback ? fallback->font : nullptr;
}

void FontRecord::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mFontName", mFontName);
}

void FontRecord::Awake() {
  std::string path = kFontFolder + mFontName;
  std::shared_ptr<const engine::Font> font = engine::Resources::Load<engine::FreeTypeFont>(path);
  if (!font) {
    Fallback& fallback = *fallback_;
    // Instantiate below may wake a record inside the template, and `loading` stops that one from
    // instantiating it again. A try that yields no font leaves the fallback empty, so the next
    // record tries with its own path.
    if (!fallback.font && !fallback.loading) {
      if (auto t = engine::Resources::Load<engine::Template>(path)) {
        // Only the label's font is wanted: the copy goes at once.
        fallback.loading = true;
        engine::GameObject* copy = t->Instantiate();
        fallback.loading = false;
        if (auto* label = copy ? copy->GetComponent<engine::TextLabel>() : nullptr)
          fallback.font = label->sharedFont();
        if (copy) engine::Object::DestroyImmediate(copy);
      }
    }
    font = fallback.font;
  }
  if (auto* label = gameObject()->GetComponent<engine::TextLabel>()) label->SetFont(font);
  engine::Object::Destroy(this);
}

}  // namespace varnos
