#pragma once

namespace engine {
class Transform;
}

namespace varnos {

// A list whose cells can be named by their place; path lookups step into a cell through it.
class ICellList {
 public:
  virtual ~ICellList() = default;
  // The cell at that place of the list, or nullptr.
  virtual engine::Transform* GetTransByIndex(int index) const = 0;
};

}  // namespace varnos
