#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/FormatArg.h"
#include "data/team/TipsFrom.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Color.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace varnos {

class ItemInfo;
class LabelWidget;
class SpriteWidget;

// What the item windows share: sounds, notices, requests, the language texts and the small
// widget chores (a missing widget is ignored throughout). Main thread only.
class ItemWindowUtils {
 public:
  static void PlaySound(std::string_view clip);
  static void Notice(std::int32_t id, const std::vector<std::string>& params = {});
  // The confirmation notice of that id; `confirm` runs when the player confirms.
  static void Confirm(std::int32_t id, std::function<void()> confirm);
  template <class Request>
  static void Send(const Request& request) {
    NetworkManager::Instance().SendMsgToServer(request);
  }
  static std::string Text(std::int32_t id, std::initializer_list<FormatArg> args = {});

  static void Show(engine::Component* c, bool shown);
  static void Show(engine::Transform* t, bool shown);
  static void SetText(LabelWidget* label, const std::string& text);
  static void SetSprite(SpriteWidget* sprite, const std::string& name);
  // A name (from the packs, its markup made plain) in a colour.
  static void SetName(LabelWidget* label, const std::string& name, const engine::Color& colour);
  // The item's icon and quality frame; both hidden without an item.
  static void SetIcon(SpriteWidget* icon, SpriteWidget* rare, const ItemInfo* item);

  // The item tips with (item, from).
  static void OpenItemTips(const std::shared_ptr<ItemInfo>& item, TipsFrom from);
  // The information box with two language texts.
  static void OpenTips(std::int32_t title, std::int32_t text);
  static void OpenTips(const std::string& title, const std::string& text);
};

}  // namespace varnos
