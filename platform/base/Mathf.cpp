/*
 * Computes list minimum and maximum, angle and smoothing steps, rounding, powers of two and the
 * sRGB curves. No state is held here: SmoothDamp carries its own in currentVelocity, which the
 * caller must keep and pass back on the next step. The angle functions use Repeat to reduce a
 * difference to its shorter way round.
 */
#include "platform/base/Mathf.h"

namespace engine {

namespace {

template <typename T, typename Better>
T Pick(std::initializer_list<T> values, Better better) {
  if (values.size() == 0) return T{};
  T result = *values.begin();
  for (T v : values) {
    if (better(v, result)) result = v;
  }
  return result;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
  return Pick(values, [](float a, float b) { return a < b; });
}
int Mathf::Min(std::initializer_list<int> values) {
  return Pick(values, [](int a, int b) { return a < b; });
}
float Mathf::Max(std::initializer_list<float> values) {
  return Pick(values, [](float a, float b) { return a > b; });
}
int Mathf::Max(std::initializer_list<int> values) {
  return Pick(values, [](int a, int b) { return a > b; });
}

// From 350 to 10 the raw difference of -340 wraps to 20, so t = 0.5 gives 360: the result itself
// is not wrapped.
float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Within reach, target itself is returned. Otherwise the result continues from current, so 350
  // towards 10 by 15 gives 365.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  // Keeps the real goal for the overshoot test, because target is rebuilt below from the capped
  // change. From 0 to 100 with maxSpeed 10 and smoothTime 0.5, change is cut from -100 to -5 and
  // target becomes 5.
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Would pass the target: stop on it. The velocity is set to 0 directly, since deriving it
  // from the step gives NaN for a zero delta time.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::Round(float f) {
  float floor = std::floor(f);
  float diff = f - floor;
  if (diff < 0.5f) return floor;
  if (diff > 0.5f) return floor + 1.0f;
  // An exact half: -2.5 has floor -3, which is odd, so the result is -2.
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  if (value > (1 << 30)) return 1 << 30;
  // Subtracting 1 first keeps exact powers: 32 becomes 31 and returns to 32. The shifts then fill
  // each bit below the highest one: 37 gives 36, then 63, then 64.
  unsigned v = static_cast<unsigned>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
  int next = NextPowerOfTwo(value);
  int prev = next >> 1;
  // For 12 the neighbours 8 and 16 are both 4 away, and the strict test leaves 16. prev is 0 only
  // when next is 1.
  if (prev > 0 && value - prev < next - value) return prev;
  return next;
}

// Negative input stays on the linear piece and gives a negative result, whereas LinearToGammaSpace
// returns 0 for it.
float Mathf::GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
  return std::pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value) {
  if (value <= 0.0f) return 0.0f;
  if (value <= 0.0031308f) return 12.92f * value;
  if (value < 1.0f) return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
  return std::pow(value, 1.0f / 2.2f);
}

}  // namespace engine
