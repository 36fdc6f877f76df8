#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Debuger.h"
#include "platform/base/Color.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Ref.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"

namespace engine {
class Transform;
}

namespace varnos {

// What the progression windows share beyond the item windows' helpers: the waiting cover of a
// query, and label looks given in 8-bit colours. A missing widget is ignored. Main thread only.
class ProgressionUi {
 public:
  // The waiting window over the screen until the query's answer arrives, or gives up after its
  // bounded wait.
  static void OpenWait();
  static void CloseWait();

  static engine::Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  }
  // A label's colour and, when `outline` is given, an outline of that colour (else no effect).
  static void SetLook(LabelWidget* label, const engine::Color& colour,
                      const engine::Color* outline = nullptr);
  static void SetLocalXY(engine::Transform* t, float x, float y);

  // Tabs named after the enumeration's names (case ignored): each is kept under its value and
  // its tap calls `onTab` with it. A tab named after none is a template fault: logged with the
  // window's name and `what` it should name, and left inert.
  template <class E>
  static std::map<E, engine::Ref<SimpleBtnUI>> BindTabs(
      const std::vector<engine::Ref<SimpleBtnUI>>& tabs, std::string_view window,
      std::string_view what, std::function<void(E)> onTab) {
    std::map<E, engine::Ref<SimpleBtnUI>> bound;
    for (const auto& ref : tabs) {
      SimpleBtnUI* button = ref.get();
      if (!button) continue;
      const std::string& name = button->gameObject()->name();
      std::optional<E> type = engine::EnumParseIgnoreCase<E>(name);
      if (!type) {
        Debuger::LogError(std::string(window) + ": the tab " + name + " names no " +
                          std::string(what) + "; left inert");
        continue;
      }
      bound[*type] = ref;
      engine::PointerListener* listener = engine::PointerListener::Get(button->gameObject());
      listener->parameter = *type;
      listener->onClick = [onTab](engine::GameObject* go) {
        auto* l = go ? go->GetComponent<engine::PointerListener>() : nullptr;
        const auto* clicked = l ? std::any_cast<E>(&l->parameter) : nullptr;
        if (clicked) onTab(*clicked);
      };
    }
    return bound;
  }
};

}  // namespace varnos
