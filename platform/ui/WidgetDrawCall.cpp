#include "platform/ui/WidgetDrawCall.h"

namespace engine {

void WidgetDrawCall::Reset(Material* m, const Texture* t) {
  material_ = m;
  texture_ = t;
  widgetCount_ = 0;
  first_ = nullptr;
  onRender = nullptr;
  verts_.clear();
  uvs_.clear();
  cols_.clear();
}

void WidgetDrawCall::Add(Widget* w) {
  if (widgetCount_ == 0) {
    first_ = w;
    depthStart_ = w->depth();
  }
  depthEnd_ = w->depth();
  ++widgetCount_;
  if (w->onRender) onRender = w->onRender;
  w->geometry().WriteToBuffers(verts_, uvs_, cols_);
}

void WidgetDrawCall::OnRender(Material* material) const {
  if (onRender) onRender(material);
}

}  // namespace engine
