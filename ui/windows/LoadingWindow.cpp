/*
 * Marks the cover as a guide-layer window and ignores progress.
 */
#include "ui/windows/LoadingWindow.h"

namespace varnos {

void LoadingWindow::OnInitWindow() { mbGuideLayerWnd = true; }

void LoadingWindow::SetProgress(float /*progress*/) {}

}  // namespace varnos
