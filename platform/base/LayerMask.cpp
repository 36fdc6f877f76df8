#include "platform/base/LayerMask.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Numbers are part of saved templates: append new layers, never renumber.
constexpr std::array<std::pair<std::string_view, int>, 12> kLayers{{
    {"Default", 0},
    {"UI", 5},
    {"UIEffect", 8},
    {"Background", 9},
    {"Obstacle", 10},
    {"Surface", 11},
    {"TurretDirectionButton", 12},
    {"Map", 13},
    {"MapMask", 14},
    {"BlueMask", 15},
    {"Preview", 16},
    {"Player", 17},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layerName, number] : kLayers) {
    if (layerName == name) return number;
  }
  return -1;
}

}  // namespace engine
