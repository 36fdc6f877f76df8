#pragma once

#include <chrono>

namespace varnos {

// The loaders' share of a frame: loading work (tables read, downloads started or reported) goes
// on within a frame until it has taken perFrame() of real time there, and the rest waits for the
// next frame, so that a load takes as few frames as its work allows while a long one still lets
// frames (and the progress window) through. The first step of a frame always runs; without a
// runtime every step does. A step put off to the next frame raises the frame wake-up, so that
// the next frame comes as soon as this one is drawn.
//
//   while (LoadBudget::Left() && !done) {
//     LoadBudget::Step step;
//     ReadNextTable();
//   }
//
// Main thread only.
class LoadBudget {
 public:
  static constexpr std::chrono::microseconds kDefaultPerFrame{8000};

  // Whether another step may run in the current frame.
  static bool Left();

  // Charges the real time of its life to the current frame.
  class Step {
   public:
    Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

   private:
    std::chrono::steady_clock::time_point start_;
  };

  static std::chrono::microseconds perFrame() { return perFrame_; }
  // Zero: one step per frame.
  static void SetPerFrame(std::chrono::microseconds budget) { perFrame_ = budget; }

 private:
  static inline std::chrono::microseconds perFrame_ = kDefaultPerFrame;
};

}  // namespace varnos
