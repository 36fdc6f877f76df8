/*
 * Keeps an on/off state exclusive within a group by means of one static list, which holds a toggle
 * only between OnEnable and OnDisable. Clicks and SetValue end in Set, which may refuse to switch
 * off, then switches the group's others off, and reports its own change last.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*>& Toggle::List() {
  static std::vector<Toggle*> list;
  return list;
}

Toggle* Toggle::GetActiveToggle(int g) {
  for (Toggle* t : List())
    if (t->group == g && t->value_) return t;
  return nullptr;
}

void Toggle::Awake() {
  // Written directly, so the starting state runs no handlers and leaves the rest of the group
  // alone.
  value_ = startsActive;
  Show();
}

void Toggle::OnEnable() { List().push_back(this); }

void Toggle::OnDisable() {
  auto& l = List();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Toggle::Set(bool on, bool notify) {
  if (on == value_) return;
  if (!on && group != 0 && !optionCanBeNone) {
    // The last one on in a group stays on.
    bool other = false;
    for (Toggle* t : List())
      if (t != this && t->group == group && t->value_) other = true;
    if (!other) return;
  }
  value_ = on;
  if (on && group != 0) {
    // Walks a copy, because a handler run below may enable or disable toggles and so change the
    // list.
    for (Toggle* t : std::vector<Toggle*>(List()))
      if (t != this && t->group == group && t->value_) {
        t->value_ = false;
        t->Show();
        if (notify) {
          Toggle* before = current_;
          current_ = t;
          for (const EventHandler& h : t->onChange)
            if (h.valid()) h.Invoke();
          t->changed();
          current_ = before;
        }
      }
  }
  Show();
  if (!notify) return;
  // Restores the outer toggle on leaving, so current() stays right when a handler sets another
  // toggle.
  struct Scope {
    Toggle* before;
    explicit Scope(Toggle* t) : before(current_) { current_ = t; }
    ~Scope() { current_ = before; }
  } scope(this);
  for (const EventHandler& h : onChange)
    if (h.valid()) h.Invoke();
  changed();
}

void Toggle::Show() {
  if (Widget* w = activeSprite.get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::OnClick() {
  if (isActiveAndEnabled()) SetValue(!value_);
}

void Toggle::Reflect(Fields& f) {
  Component::Reflect(f);
  f("group", group)("activeSprite", activeSprite)("startsActive", startsActive);
  f("optionCanBeNone", optionCanBeNone)("onChange", onChange);
}

}  // namespace engine
