/*
 * Keeps an edited string and mirrors it in a label. Typing and code both change the text through
 * SetValue, which cleans it, refreshes the label and runs the change handlers only when the result
 * differs. The inputs share one static selection, so at most one of them accepts typing at a time.
 */
#include "platform/ui/TextInput.h"

namespace engine {

void TextInput::Start() {
  started_ = true;
  // The label's own text must be read before UpdateLabel overwrites it; until started_ is set,
  // UpdateLabel leaves the label alone for the same reason.
  if (defaultText.empty() && label) defaultText = label->text();
  UpdateLabel();
}

void TextInput::SetValue(const std::string& v) {
  std::u32string chars = TextLayout::Decode(v);
  // Line breaks submit; they are never part of the value.
  std::erase_if(chars, [](char32_t c) { return c == '\n' || c == '\r'; });
  // The limit counts decoded characters, not bytes, so a cut cannot split a multi-byte character.
  if (characterLimit > 0 && chars.size() > static_cast<std::size_t>(characterLimit))
    chars.resize(static_cast<std::size_t>(characterLimit));
  std::string clean = TextLayout::Encode(chars);
  if (clean == value_) return;
  value_ = std::move(clean);
  UpdateLabel();
  Run(onChange, changed);
}

void TextInput::SetSelected(bool on) {
  if (on == isSelected()) return;
  if (on) {
    selection_ = this;
  } else {
    selection_ = nullptr;
  }
  UpdateLabel();
}

void TextInput::Insert(std::string_view typed) {
  if (!isSelected()) return;
  std::u32string chars = TextLayout::Decode(value_);
  std::u32string in = TextLayout::Decode(typed);
  for (char32_t c : in) {
    if (c == '\n' || c == '\r') {
      // The value is stored before submitting so that handlers see it, and read back afterwards
      // because they may change it. If a handler clears the value, typing "hi\nyo" leaves "yo".
      SetValue(TextLayout::Encode(chars));
      Submit();
      chars = TextLayout::Decode(value_);
      continue;
    }
    if (c == '\b') {
      if (!chars.empty()) chars.pop_back();
      continue;
    }
    if (c < 0x20) continue;
    if (characterLimit > 0 && chars.size() >= static_cast<std::size_t>(characterLimit)) continue;
    chars.push_back(c);
  }
  SetValue(TextLayout::Encode(chars));
}

void TextInput::Submit() { Run(onSubmit, submitted); }

void TextInput::Run(const std::vector<EventHandler>& handlers, const Action<>& action) {
  struct Scope {
    // Remembers the outer input, so that a handler which sets another input's value finds
    // current() restored afterwards.
    TextInput* before;
    explicit Scope(TextInput* t) : before(current_) { current_ = t; }
    ~Scope() { current_ = before; }
  } scope(this);
  for (const EventHandler& h : handlers)
    if (h.valid()) h.Invoke();
  action();
}

void TextInput::UpdateLabel() {
  TextLabel* l = label.get();
  if (!l || !started_) return;
  if (value_.empty() && !isSelected()) {
    l->SetText(defaultText);
    return;
  }
  if (inputType == TextInputType::Password) {
    l->SetText(std::string(TextLayout::Decode(value_).size(), '*'));
  } else {
    l->SetText(value_);
  }
}

void TextInput::OnPress(bool pressed) {
  if (pressed && isActiveAndEnabled()) SetSelected(true);
}

void TextInput::OnSelect(bool selected) {
  if (!selected && isSelected()) SetSelected(false);
}

void TextInput::OnDisable() {
  if (isSelected()) SetSelected(false);
}

void TextInput::OnDestroy() {
  if (selection_ == this) selection_ = nullptr;
}

void TextInput::ReflectMethods(Methods& m) {
  Component::ReflectMethods(m);
  m("Submit", [this] { Submit(); });
  m("RemoveFocus", [this] { RemoveFocus(); });
}

void TextInput::Reflect(Fields& f) {
  Component::Reflect(f);
  f("label", label)("inputType", inputType)("characterLimit", characterLimit);
  f("defaultText", defaultText)("value", value_)("onChange", onChange)("onSubmit", onSubmit);
}

}  // namespace engine
