/*
 * Pools canvases that are already set up for one sprite. The getters pack template, collection and
 * sprite into a text key; on a miss OnCreateObject takes that key apart, instantiates the template
 * and applies the collection and sprite. Reverting resets only what users change, because the
 * canvas waits under a key that still describes its sprite.
 */
#include "render/canvas/SpriteCanvasPool.h"

#include <charconv>

#include "platform/base/Log.h"
#include "platform/objects/Runtime.h"
#include "render/canvas/CanvasPoolUtil.h"

namespace varnos {

namespace {
// A whole decimal integer (optional sign, digits) that fits 32 bits.
bool ReadDecimal(std::string_view text, int& value) {
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (digits.empty()) return false;
  // Rejects text such as "12a" here, as from_chars alone would accept the leading 12.
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  // from_chars understands a minus sign but not a plus, so "+12" is parsed as "12".
  if (text[0] == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits beyond the int range, such as "3000000000", fail here, and the caller then looks them
  // up as a sprite name.
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

SpriteCanvasPool& SpriteCanvasPool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  if (!holder.mInstance) holder.mInstance.reset(new SpriteCanvasPool());
  return *holder.mInstance;
}

SpriteCanvasPool::~SpriteCanvasPool() {
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

std::string SpriteCanvasPool::Key(std::string_view path, std::string_view collectionName,
                                  std::string_view sprite) {
  std::string key;
  // The extra 2 is for the two separators.
  key.reserve(path.size() + collectionName.size() + sprite.size() + 2);
  key += path;
  key += '#';
  key += collectionName;
  key += '#';
  key += sprite;
  return key;
}

SpriteCanvas* SpriteCanvasPool::GetSpriteCanvas(std::string_view collectionName, int spriteId) {
  // The id may be a raw tile value with flags: 16777223 is written as decimal text and later
  // becomes id 7 flipped in x.
  return GetObject(Key(kCanvasPath, collectionName, std::to_string(spriteId)));
}

SpriteCanvas* SpriteCanvasPool::GetSpriteCanvas(std::string_view collectionName,
                                                std::string_view spriteName) {
  return GetObject(Key(kCanvasPath, collectionName, spriteName));
}

SpriteCanvas* SpriteCanvasPool::GetSpriteCanvasAlpha(std::string_view collectionName,
                                                     int spriteId) {
  return GetObject(Key(kAlphaPath, collectionName, std::to_string(spriteId)));
}

SpriteCanvas* SpriteCanvasPool::GetSpriteCanvasAlpha(std::string_view collectionName,
                                                     std::string_view spriteName) {
  return GetObject(Key(kAlphaPath, collectionName, spriteName));
}

SpriteCanvas* SpriteCanvasPool::OnCreateObject(std::string_view key) {
  std::size_t a = key.find('#');
  // For "P#C#7" a is 1 and b is 3, giving path "P", name "C" and sprite "7". Path and collection
  // name must not contain '#', but a sprite name may, since everything after the second one
  // belongs to it.
  std::size_t b = a == std::string_view::npos ? a : key.find('#', a + 1);
  std::string_view path = key.substr(0, a);
  std::string_view name =
      a == std::string_view::npos ? std::string_view() : key.substr(a + 1, b - a - 1);
  std::string_view sprite = b == std::string_view::npos ? std::string_view() : key.substr(b + 1);
  SpriteCanvas* canvas = CanvasPoolUtil::Instantiate<SpriteCanvas>(path);
  if (!canvas) return nullptr;
  auto collection = engine::SpriteCollectionData::Find(name);
  int id = 0;
  // Text that reads as a number is taken as an id, so a sprite named "7" shares its key and its
  // meaning with id 7.
  if (!ReadDecimal(sprite, id)) id = collection ? collection->GetSpriteIdByName(sprite) : 0;
  // A missing collection is only logged; the canvas is still returned, without a collection.
  if (!collection) engine::Log::Info(std::string(name));
  // The collection goes in before the id, because SetSpriteId rebuilds the sprite at once.
  canvas->SetCollectionData(collection);
  canvas->SetSpriteId(id);
  return canvas;
}

void SpriteCanvasPool::OnResumeObject(SpriteCanvas* canvas) {
  CanvasPoolUtil::Resume(canvas->gameObject());
}

void SpriteCanvasPool::OnRevertObject(SpriteCanvas* canvas) {
  CanvasPoolUtil::Park(canvas->gameObject(), cacheRoot());
  // Collection and sprite id are left alone here, since they match the key the canvas returns to.
  canvas->SetColor(engine::Color::white());
  canvas->triggerEnter = nullptr;
  canvas->triggerStay = nullptr;
  canvas->triggerExit = nullptr;
  canvas->SetLayer(0);
  canvas->ResetData();
}

void SpriteCanvasPool::OnDestoryObject(SpriteCanvas* canvas) {
  engine::Object::Destroy(canvas->gameObject());
}

}  // namespace varnos
