#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/IdRegistry.h"
#include "core/curves/CurveValueInfo.h"
#include "core/curves/Ease.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace varnos {

// The current runtime's tween scheduler. A tween animates a float, vector or colour over a duration
// of game time after a delay, shaped by an easing type or a named curve asset; it reports its
// value every tick and calls its end callback once when it has run its course. A tween bound to
// an object ends silently once the object is destroyed or switched off itself. Main thread only;
// the root object calls Tick once per frame.
class Curve {
 public:
  static std::int64_t GenerInstanceID();

  // Unbound, caller's id.
  static void StartCurve(std::int64_t id, std::string_view curveName, float from, float to,
                         float duration, FloatCallback callback, EndCallback end = nullptr,
                         float delay = 0.0f);
  static void StartCurve(std::int64_t id, std::string_view curveName, engine::Vector3 from,
                         engine::Vector3 to, float duration, Vector3Callback callback,
                         EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(std::int64_t id, std::string_view curveName, engine::Color from,
                         engine::Color to, float duration, ColorCallback callback,
                         EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(std::int64_t id, Ease::Type type, float from, float to, float duration,
                         FloatCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(std::int64_t id, Ease::Type type, engine::Vector3 from, engine::Vector3 to,
                         float duration, Vector3Callback callback, EndCallback end = nullptr,
                         float delay = 0.0f);
  static void StartCurve(std::int64_t id, Ease::Type type, engine::Color from, engine::Color to,
                         float duration, ColorCallback callback, EndCallback end = nullptr,
                         float delay = 0.0f);
  // Unbound, new id.
  static void StartCurve(std::string_view curveName, float from, float to, float duration,
                         FloatCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(std::string_view curveName, engine::Vector3 from, engine::Vector3 to,
                         float duration, Vector3Callback callback, EndCallback end = nullptr,
                         float delay = 0.0f);
  static void StartCurve(std::string_view curveName, engine::Color from, engine::Color to,
                         float duration, ColorCallback callback, EndCallback end = nullptr,
                         float delay = 0.0f);
  static void StartCurve(Ease::Type type, float from, float to, float duration,
                         FloatCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(Ease::Type type, engine::Vector3 from, engine::Vector3 to, float duration,
                         Vector3Callback callback, EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(Ease::Type type, engine::Color from, engine::Color to, float duration,
                         ColorCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  // Bound to an object, caller's id.
  static void StartCurve(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                         float from, float to, float duration, FloatCallback callback,
                         EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                         engine::Vector3 from, engine::Vector3 to, float duration,
                         Vector3Callback callback, EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                         engine::Color from, engine::Color to, float duration,
                         ColorCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, std::int64_t id, Ease::Type type, float from,
                         float to, float duration, FloatCallback callback,
                         EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, std::int64_t id, Ease::Type type,
                         engine::Vector3 from, engine::Vector3 to, float duration,
                         Vector3Callback callback, EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, std::int64_t id, Ease::Type type,
                         engine::Color from, engine::Color to, float duration,
                         ColorCallback callback, EndCallback end = nullptr, float delay = 0.0f);
  // Bound to an object, new id.
  static void StartCurve(engine::GameObject* go, std::string_view curveName, float from, float to,
                         float duration, FloatCallback callback, EndCallback end = nullptr,
                         float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, std::string_view curveName, engine::Vector3 from,
                         engine::Vector3 to, float duration, Vector3Callback callback,
                         EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, std::string_view curveName, engine::Color from,
                         engine::Color to, float duration, ColorCallback callback,
                         EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, Ease::Type type, float from, float to,
                         float duration, FloatCallback callback, EndCallback end = nullptr,
                         float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, Ease::Type type, engine::Vector3 from,
                         engine::Vector3 to, float duration, Vector3Callback callback,
                         EndCallback end = nullptr, float delay = 0.0f);
  static void StartCurve(engine::GameObject* go, Ease::Type type, engine::Color from,
                         engine::Color to, float duration, ColorCallback callback,
                         EndCallback end = nullptr, float delay = 0.0f);

  // Cancels without the end callback; deferred to the end of a running tick. Also drops a start
  // of the id that still waits to enter the active table.
  static void RemoverCurve(std::int64_t id);
  static void RemoverCurve(const std::vector<std::int64_t>& ids);
  // Cancels like RemoverCurve and drops the callbacks at once, so that a tween waiting for the
  // end of the running tick reports nothing more: for owners that are going away.
  static void RemoverCurveQuiet(std::int64_t id);

  static void Tick();

  static int nowCurveCount() { return static_cast<int>(S().curveList.size()); }
  // Whether the id is in the active table.
  static bool IsActive(std::int64_t id) { return S().curveList.Contains(id); }

 private:
  struct Listed {
    CurveValueInfo* info;
    std::uint32_t generation;
  };

  static void StartCurveImp(std::int64_t id, std::string_view curveName, Ease::Type type,
                            float duration, CurveValueAdapter adapter, EndCallback end,
                            float delay);
  static void StartCurveImp(engine::GameObject* go, std::int64_t id, std::string_view curveName,
                            Ease::Type type, float duration, CurveValueAdapter adapter,
                            EndCallback end, float delay);
  static void Start(engine::GameObject* go, bool bound, std::int64_t id, std::string_view curveName,
                    Ease::Type type, float duration, CurveValueAdapter adapter, EndCallback end,
                    float delay);
  static bool DropPending(std::int64_t id);
  // The listed record still is the one active under its id, in the use it was listed for.
  static bool StillActive(const Listed& entry);

  // The runtime's service; the tween records belong to the curve pool, made before it.
  struct State {
    State();
    std::int64_t instanceID = 0;
    IdRegistry<CurveValueInfo> curveList;
    bool curveLock = false;
    std::vector<CurveValueInfo*> lockAddCurve;
    std::vector<Listed> lockRemveCurve;
    std::vector<Listed> lockRemveCurveAndNotif;
  };
  static State& S() { return engine::Runtime::Service<State>(); }
};

}  // namespace varnos
