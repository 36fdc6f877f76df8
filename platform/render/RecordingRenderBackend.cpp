/*
 * Turns each camera draw into a record that can be read back until the next BeginFrame, which
 * rewinds the list instead of emptying it.
 */
#include "platform/render/RecordingRenderBackend.h"

#include "platform/render/Renderer.h"

namespace engine {

void RecordingRenderBackend::BeginFrame(std::uint64_t frame) {
  frame_ = frame;
  used_ = 0;
}

void RecordingRenderBackend::DrawCamera(const CameraDraw& draw) {
  // Records past used_ keep their buffers from earlier frames, so the list grows only when a frame
  // draws more cameras than it has records.
  if (used_ == records_.size()) records_.emplace_back();
  CameraRecord& r = records_[used_++];
  r.camera = draw.camera;
  r.target = draw.target;
  r.onDemand = draw.onDemand;
  r.draws.clear();
  for (Renderer* renderer : draw.renderers)
    r.draws.push_back({renderer, renderer->GetInstanceID(), renderer->sortingOrder()});
}

void RecordingRenderBackend::Blit(const Texture*, RenderTexture*, const Material*) { ++blits_; }

const RecordingRenderBackend::CameraRecord* RecordingRenderBackend::Find(
    const Camera* camera) const {
  for (const CameraRecord& r : cameras())
    if (r.camera == camera) return &r;
  return nullptr;
}

}  // namespace engine
