#include "stages/StateRecorder.h"

#include <algorithm>

#include "core/Stage.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Runtime.h"
#include "ui/window/UIManager.h"

namespace varnos {

StateRecorder::StateRecorder(Sink sink) : sink_(std::move(sink)) {
  lineToken_ = NetworkManager::Instance().lineTag.Add([this](bool sent, std::string_view tag) {
    sink_(std::string(sent ? "send " : "recv ") + std::string(tag));
  });
}

StateRecorder::~StateRecorder() {
  if (NetworkManager* network = engine::Runtime::FindService<NetworkManager>())
    network->lineTag.Remove(lineToken_);
}

void StateRecorder::Poll() {
  Stage* stage = Stage::curstage();
  std::string stageName = stage ? std::string(stage->TypeName()) : std::string();
  if (stageName != stage_) {
    stage_ = std::move(stageName);
    if (!stage_.empty()) sink_("stage " + stage_);
  }

  std::vector<std::string> open;
  if (UIManager* ui = UIManager::TryGetInstance()) {
    for (const auto& [name, window] : ui->windows()) {
      const MyWindow* w = window.get();
      if (w && w->hasOpen()) open.push_back(name);
    }
  }
  for (const std::string& name : open_)
    if (std::find(open.begin(), open.end(), name) == open.end()) sink_("close " + name);
  for (const std::string& name : open)
    if (std::find(open_.begin(), open_.end(), name) == open_.end()) sink_("open " + name);
  open_ = std::move(open);
}

}  // namespace varnos
