/*
 * Keeps an image as one block of RGBA bytes, bottom row first, and converts it to and from PNG
 * with libpng's simplified API. Reading an asset goes through DecodePng, which fills the pixel
 * block of a new texture directly; EncodeToPNG passes the block back with the same negative
 * stride. Pixel (x, y) starts at byte (y * width + x) * 4, so the size fields and the block must
 * change together.
 */
#include "platform/render/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "platform/base/Log.h"

namespace engine {

Texture2D::Texture2D(int width, int height)
    : Texture(width, height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {
  // One counter serves all textures. It is atomic so that textures made on different threads still
  // get distinct numbers; relaxed order is enough because no other data depends on it.
  static std::atomic<std::uint64_t> next{1};
  serial_ = next.fetch_add(1, std::memory_order_relaxed);
}

Color32 Texture2D::GetPixel(int x, int y) const {
  // Outside the image the answer is clear black. Inside, pixel (1, 2) of an image 4 wide starts at
  // byte (2 * 4 + 1) * 4 = 36.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)) *
                  4;
  return Color32(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  // A write outside the image is dropped and does not count as a revision.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)) *
                  4;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
  pixels_[i + 3] = c.a;
  ++revision_;
}

void Texture2D::Resize(int width, int height) {
  width = std::clamp(width, 1, kMaxSize);
  height = std::clamp(height, 1, kMaxSize);
  if (width == width_ && height == height_) return;
  std::vector<std::uint8_t> pixels(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  // Only the overlap is copied, row by row because the row length changes: going from 4x4 to 2x8
  // copies 4 rows of 2 * 4 = 8 bytes and leaves rows 4 to 7 zero.
  std::size_t row = static_cast<std::size_t>(std::min(width, width_)) * 4;
  for (int y = 0; y < std::min(height, height_); ++y)
    std::copy_n(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4,
                row,
                pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  ++revision_;
}

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::string_view bytes, std::string_view origin) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    Log::Error(std::string("Not a PNG image: ") + std::string(origin) + " (" + image.message + ")");
    return nullptr;
  }
  // The header's size is checked before pixel memory is reserved; at the limit the block takes
  // 8192 * 8192 * 4 = 268435456 bytes.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSize || image.height > kMaxSize) {
    Log::Error(std::string("PNG image too large or empty: ") + std::string(origin));
    // A successful begin leaves libpng holding state, which has to be released when the read is
    // not finished.
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  auto texture =
      std::make_shared<Texture2D>(static_cast<int>(image.width), static_cast<int>(image.height));
  // A negative row stride stores the bottom row first.
  auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, texture->pixels_.data(), stride, nullptr)) {
    Log::Error(std::string("Broken PNG image: ") + std::string(origin) + " (" + image.message +
               ")");
    png_image_free(&image);
    return nullptr;
  }
  return texture;
}

std::string Texture2D::EncodeToPNG() const {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  // Rows are kept bottom first; a PNG stores the top row first.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  png_alloc_size_t size = 0;
  // Sizing pass: nothing is written, and the macro stores the byte count the PNG needs in size.
  if (!png_image_write_get_memory_size(image, size, 0, pixels_.data(), stride, nullptr)) {
    Log::Error(std::string("Cannot encode the image as PNG: ") + image.message);
    png_image_free(&image);
    return {};
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), stride, nullptr)) {
    Log::Error(std::string("Cannot encode the image as PNG: ") + image.message);
    png_image_free(&image);
    return {};
  }
  bytes.resize(size);
  return bytes;
}

std::shared_ptr<Texture2D> AssetTraits<Texture2D>::Read(const AssetSource& source) {
  auto t = Texture2D::DecodePng(source.bytes, source.origin);
  if (t) t->SetName(std::string(source.origin));
  return t;
}

}  // namespace engine
