#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/objects/EventHandler.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextLabel.h"

namespace engine {

ENGINE_ENUM(TextInputType, std::uint8_t, Standard = 0, AutoCorrect = 1, Password = 2)

// An editable text shown through a label. Typing reaches the selected input (Insert); a new
// line submits. In password mode the label shows one '*' per character and never the value.
// `characterLimit` (characters, 0: none) cuts longer values. While the value is empty and the
// input not selected, the label shows its default text (the label's own text at start-up).
class TextInput : public Component, public PointerHandler {
  ENGINE_COMPONENT(TextInput, Component)
 public:
  static TextInput* current() { return current_; }
  static TextInput* selection() { return selection_; }

  Ref<TextLabel> label;
  TextInputType inputType = TextInputType::Standard;
  std::int32_t characterLimit = 0;
  std::string defaultText;
  std::vector<EventHandler> onChange;
  std::vector<EventHandler> onSubmit;
  Action<> changed;
  Action<> submitted;

  const std::string& value() const { return value_; }
  void SetValue(const std::string& v);
  bool isSelected() const { return selection_ == this; }
  void SetSelected(bool on);
  // Typed text: characters are appended, '\b' deletes the last one, '\n' or '\r' submits.
  void Insert(std::string_view typed);
  void Submit();
  void RemoveFocus() { SetSelected(false); }

  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  void Reflect(Fields& f) override;
  void ReflectMethods(Methods& m) override;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateLabel();
  void Run(const std::vector<EventHandler>& handlers, const Action<>& action);
  static inline TextInput* current_ = nullptr;
  static inline TextInput* selection_ = nullptr;
  std::string value_;
  bool started_ = false;
};

}  // namespace engine
