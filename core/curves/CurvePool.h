#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/RingQueue.h"
#include "core/curves/CurveValueInfo.h"
#include "core/curves/TimebasedCurveInfo.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Runtime.h"

namespace varnos {

// Recycles tween records and curve data: a service of the current runtime. Named curve data
// comes from the asset loader.
class CurvePool {
 public:
  // Loads the curve asset at a resource path ("Curves/" + name); nullptr when there is none.
  // Without one, the resources are read; tests set their own (for the current runtime).
  using Loader = std::function<std::shared_ptr<TimebasedCurveInfo>(std::string_view path)>;
  static inline engine::PerRuntime<Loader> loader;

  static CurveValueInfo* GetCurveValueInfo();
  static void ReplacePool(CurveValueInfo* info);
  // Curve data for a name; the empty name gives plain data for an easing type. nullptr (logged)
  // when a named asset does not exist.
  static std::shared_ptr<TimebasedCurveInfo> GetTimebasedCurve(std::string_view name);
  static void ReplaceTimebasedCurve(std::string_view name,
                                    std::shared_ptr<TimebasedCurveInfo> data);

  static int GetCount();
  static int GetTimebasedCurveInfoCount();

  // Forgets every spare record and curve queue (records in use stay valid).
  static void Clear();

 private:
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using CurveQueues =
      std::unordered_map<std::string, RingQueue<std::shared_ptr<TimebasedCurveInfo>>, StringHash,
                         std::equal_to<>>;

  static RingQueue<std::shared_ptr<TimebasedCurveInfo>>& QueueOf(std::string_view name);

  struct State {
    // Every record made in this runtime; records are freed only when it ends.
    std::vector<std::unique_ptr<CurveValueInfo>> records_;
    RingQueue<CurveValueInfo*> curvePool;
    CurveQueues mDicTimebasedCurve;
  };
  static State& S() { return engine::Runtime::Service<State>(); }
};

}  // namespace varnos
