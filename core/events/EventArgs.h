#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace varnos {

// Values carried by a bus event. Handlers receive the base and test which kind (EventArgs1 to
// EventArgs4) and value types they got. A record lives only while its handlers run: a handler
// copies what it keeps.
struct EventArgs {
  virtual ~EventArgs() = default;
};

namespace detail {
// Text travels as std::string, whatever form the sender used.
template <class T>
struct EventValue {
  using type = std::decay_t<T>;
};
template <class T>
requires std::is_convertible_v<T, std::string_view> &&
    (!std::is_same_v<std::decay_t<T>, std::string>)struct EventValue<T> {
  using type = std::string;
};
// A ready record is carried as a record of the base kind.
template <class T>
requires std::is_base_of_v<EventArgs, T>
struct EventValue<std::shared_ptr<T>> {
  using type = std::shared_ptr<const EventArgs>;
};
template <>
struct EventValue<std::nullptr_t> {
  using type = std::shared_ptr<const EventArgs>;
};
}  // namespace detail

template <class T>
using EventValueT = typename detail::EventValue<T>::type;

template <class T1>
struct EventArgs1 : EventArgs {
  explicit EventArgs1(T1 p1) : param1(std::move(p1)) {}
  const T1 param1;
};

template <class T1, class T2>
struct EventArgs2 : EventArgs {
  EventArgs2(T1 p1, T2 p2) : param1(std::move(p1)), param2(std::move(p2)) {}
  const T1 param1;
  const T2 param2;
};

template <class T1, class T2, class T3>
struct EventArgs3 : EventArgs {
  EventArgs3(T1 p1, T2 p2, T3 p3)
      : param1(std::move(p1)), param2(std::move(p2)), param3(std::move(p3)) {}
  const T1 param1;
  const T2 param2;
  const T3 param3;
};

template <class T1, class T2, class T3, class T4>
struct EventArgs4 : EventArgs {
  EventArgs4(T1 p1, T2 p2, T3 p3, T4 p4)
      : param1(std::move(p1)),
        param2(std::move(p2)),
        param3(std::move(p3)),
        param4(std::move(p4)) {}
  const T1 param1;
  const T2 param2;
  const T3 param3;
  const T4 param4;
};

// A ready record raised as one value: the handlers get an EventArgs1 of this.
using EventArgsPtr = std::shared_ptr<const EventArgs>;

}  // namespace varnos
