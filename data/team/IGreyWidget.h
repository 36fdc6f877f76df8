#pragma once

namespace varnos {

// A widget with a reversible grey look. The game's widgets implement it, so that the helpers
// here can grey whole widget trees without knowing the widget classes.
class IGreyWidget {
 public:
  virtual ~IGreyWidget() = default;
  virtual void SetGrey(bool needGrey) = 0;
};

}  // namespace varnos
