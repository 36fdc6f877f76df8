#pragma once

#include <vector>

#include "platform/base/Delegate.h"
#include "platform/objects/EventHandler.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Widget.h"

namespace engine {

// An on/off control. Toggles of one non-zero group are exclusive: switching one on switches the
// others off, and the last one on stays on unless `optionCanBeNone`. The change runs the
// template's handlers and the code's `changed` callbacks, which may be detached and attached
// again around a change that should go unnoticed.
class Toggle : public Component, public PointerHandler {
  ENGINE_COMPONENT(Toggle, Component)
 public:
  // The toggle whose change is being reported, else nullptr.
  static Toggle* current() { return current_; }
  // The toggle that is on in a group, else nullptr.
  static Toggle* GetActiveToggle(int group);

  std::int32_t group = 0;
  Ref<Widget> activeSprite;  // shown while on
  bool startsActive = false;
  bool optionCanBeNone = false;
  std::vector<EventHandler> onChange;
  Action<> changed;

  bool value() const { return value_; }
  void SetValue(bool on) { Set(on, true); }
  // Changes the state; `notify` false changes it without telling anyone.
  void Set(bool on, bool notify);

  void OnClick() override;
  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
  static std::vector<Toggle*>& List();
  static inline Toggle* current_ = nullptr;
  bool value_ = false;
};

}  // namespace engine
