/*
 * Turns grid-map XML into a Map in two stages. The entry points check existence, size, XML syntax
 * and the root element, then ReadMap walks the child elements and passes each to a small typed
 * reader. Those readers report a malformed value by throwing BadField, which ReadXMLText catches,
 * so one bad field rejects the whole map and no half-filled one gets out. ReadXML does the file
 * checks and then hands the text on to ReadXMLText.
 */
#include "world/grid/GridMapReader.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

#include "core/GridMap.h"
#include "core/base/Parse.h"
#include "platform/base/Base64.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace varnos::Korbane {

namespace {

// A malformed field; caught by the reader's entry points only.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string_view Name(const pugi::xml_node& node) { return node.name(); }

// Parse::Int32 decides what counts as a number; the error quotes at most 40 characters so that a
// huge text can not flood the log.
std::int32_t ReadInt(const pugi::xml_node& node) {
  std::string_view text = node.text().get();
  if (auto v = Parse::Int32(text)) return *v;
  throw BadField("\"" + std::string(Name(node)) + "\" is not a 32-bit integer: \"" +
                 std::string(text.substr(0, 40)) + "\"");
}

// The match is exact after trimming: "True", "yes" and an empty element are refused rather than
// read as false.
bool ReadBool(const pugi::xml_node& node) {
  std::string_view text = engine::TrimBlanks(node.text().get());
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw BadField("\"" + std::string(Name(node)) + "\" is not true or false");
}

FurnitureType ReadFurnitureType(const pugi::xml_node& node) {
  std::string_view text = engine::TrimBlanks(node.text().get());
  // The null pointer is there for its type, which picks the enum's table; nothing is read through
  // it.
  if (auto v = EngineEnumInfo(static_cast<const FurnitureType*>(nullptr)).ValueOf(text)) {
    return static_cast<FurnitureType>(*v);
  }
  throw BadField("unknown furnitureType \"" + std::string(text.substr(0, 40)) + "\"");
}

std::vector<std::uint8_t> ReadBytes(const pugi::xml_node& node) {
  auto bytes = engine::Base64::Decode(node.text().get());
  if (!bytes) throw BadField("\"" + std::string(Name(node)) + "\" is not Base64");
  // Caps the layer by itself, because it may stand before width and heigth in the file; its fit to
  // them is checked at the end of ReadXMLText.
  if (static_cast<std::int64_t>(bytes->size()) > GridMap::kMaxCells) {
    throw BadField("\"" + std::string(Name(node)) + "\" holds " + std::to_string(bytes->size()) +
                   " bytes, more than a grid may have");
  }
  return {bytes->begin(), bytes->end()};
}

// Goes by element name, so the order of fields does not matter. When a field is repeated the last
// one wins, and for that reason the lists are cleared before they are filled.
FurnitureObj ReadFurniture(const pugi::xml_node& node) {
  FurnitureObj obj;
  for (pugi::xml_node field : node.children()) {
    // Comments and loose text between the elements are nodes too and are passed over.
    if (field.type() != pugi::node_element) continue;
    std::string_view name = Name(field);
    if (name == "id") {
      obj.id = ReadInt(field);
    } else if (name == "x") {
      obj.x = ReadInt(field);
    } else if (name == "y") {
      obj.y = ReadInt(field);
    } else if (name == "mapID") {
      obj.mapID = ReadInt(field);
    } else if (name == "objName") {
      obj.objName = field.text().get();
    } else if (name == "interactive") {
      obj.interactive = ReadBool(field);
    } else if (name == "furnitureType") {
      obj.furnitureType = ReadFurnitureType(field);
    } else if (name == "dontwalk") {
      obj.dontwalk.clear();
      for (pugi::xml_node item : field.children("int")) obj.dontwalk.push_back(ReadInt(item));
    } else if (name == "furnitureEvents") {
      obj.furnitureEvents.clear();
      // An event has no fields to read, so just the number of elements is kept.
      for ([[maybe_unused]] pugi::xml_node item : field.children("FurnitureEvent")) {
        obj.furnitureEvents.emplace_back();
      }
    }
  }
  return obj;
}

Map ReadMap(const pugi::xml_node& root) {
  Map map;
  for (pugi::xml_node field : root.children()) {
    if (field.type() != pugi::node_element) continue;
    std::string_view name = Name(field);
    if (name == "configID") {
      map.configID = ReadInt(field);
    } else if (name == "width") {
      map.width = ReadInt(field);
    } else if (name == "heigth") {
      map.heigth = ReadInt(field);
    } else if (name == "tileWidth") {
      map.tileWidth = ReadInt(field);
    } else if (name == "tileHeight") {
      map.tileHeight = ReadInt(field);
    } else if (name == "startPosition") {
      map.startPosition = ReadInt(field);
    } else if (name == "terrainName") {
      map.terrainName = field.text().get();
    } else if (name == "furnitureObjs") {
      map.furnitureObjs.clear();
      for (pugi::xml_node item : field.children("FurnitureObj")) {
        map.furnitureObjs.push_back(ReadFurniture(item));
      }
    } else if (name == "navMeshLayer") {
      // Sets the layer even if it decodes to no bytes; Map then treats it as present and does not
      // create one of its own.
      map.navMeshLayer = ReadBytes(field);
    }
  }
  // Checked after the loop, when both sides are known whatever their order in the file. A side of
  // 0 passes, so a file without sizes gives an empty grid. The product is taken in 64 bits.
  const auto side = [](std::int32_t v) { return v >= 0 && v <= GridMapReader::kMaxSide; };
  if (!side(map.width) || !side(map.heigth) ||
      std::int64_t{map.width} * map.heigth > GridMap::kMaxCells) {
    throw BadField("a grid of " + std::to_string(map.width) + " x " + std::to_string(map.heigth) +
                   " cells is out of range");
  }
  return map;
}

}  // namespace

std::optional<Map> GridMapReader::ReadXML(const std::filesystem::path& path) {
  // A missing file is an ordinary answer here, which is why it returns before anything is logged.
  if (!engine::File::Exists(path)) return std::nullopt;
  const std::string name = path.string();
  if (engine::File::IsDirectory(path)) {
    engine::Log::Error("GridMapReader: " + name + " is a folder");
    return std::nullopt;
  }
  // An oversized file is turned away before its content is loaded. When the size can not be had,
  // the limit passed to ReadAll still applies.
  auto size = engine::File::Size(path);
  if (size && *size > kMaxFileBytes) {
    engine::Log::Error("GridMapReader: " + name + " is " + std::to_string(*size) +
                       " bytes, more than " + std::to_string(kMaxFileBytes));
    return std::nullopt;
  }
  auto text = engine::File::ReadAll(path, kMaxFileBytes);
  if (!text) {
    engine::Log::Error("GridMapReader: can not read " + name);
    return std::nullopt;
  }
  return ReadXMLText(*text, name);
}

std::optional<Map> GridMapReader::ReadXMLText(std::string_view text, std::string_view name) {
  const std::string label(name);
  // Repeated here because callers may come with text that did not pass through ReadXML.
  if (text.size() > kMaxFileBytes) {
    engine::Log::Error("GridMapReader: " + label + " is larger than " +
                       std::to_string(kMaxFileBytes) + " bytes");
    return std::nullopt;
  }
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    engine::Log::Error("GridMapReader: " + label + " is not XML (" + parsed.description() +
                       " at byte " + std::to_string(parsed.offset) + ")");
    return std::nullopt;
  }
  int roots = 0;
  // Declarations and comments at the top level are not counted. document_element below takes the
  // first element, so a second root would otherwise be dropped without a word.
  for (pugi::xml_node node : doc.children()) roots += node.type() == pugi::node_element ? 1 : 0;
  if (roots != 1) {
    engine::Log::Error("GridMapReader: " + label + " has " + std::to_string(roots) +
                       " root elements");
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  if (Name(root) != "Map") {
    engine::Log::Error("GridMapReader: " + label + " holds \"" + std::string(Name(root)) +
                       "\", not a grid map");
    return std::nullopt;
  }
  try {
    Map map = ReadMap(root);
    const std::int64_t cells = std::int64_t{map.width} * map.heigth;
    // A wrong length is logged but accepted, since Map checks each index against the layer's real
    // size. With 10 x 10 cells and 90 bytes, the last row reads as not walkable.
    if (map.navMeshLayer && static_cast<std::int64_t>(map.navMeshLayer->size()) != cells) {
      engine::Log::Warning("GridMapReader: " + label + " has a walk layer of " +
                           std::to_string(map.navMeshLayer->size()) + " bytes for " +
                           std::to_string(cells) + " cells");
    }
    return map;
  } catch (const BadField& e) {
    engine::Log::Error("GridMapReader: " + label + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace varnos::Korbane
