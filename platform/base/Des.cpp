/*
 * Encrypts and decrypts whole strings in memory through nettle's CBC routines over single DES.
 * Both directions copy the input into one buffer, transform it in place and hand that buffer back;
 * padding goes on before the cipher runs and is checked and cut off after it is undone. No state
 * outlives a call, since the key schedule and the chaining block are set up anew.
 */
#include "platform/base/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace engine {
namespace {

des_ctx KeyOf(const Des::Block& key) {
  des_ctx ctx;
  // The result only flags weak keys; they still work, and the save format allows any key.
  des_set_key(&ctx, key.data());
  return ctx;
}

// nettle's cipher-function type, exactly (no cast of des_encrypt's own type).
void EncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

std::uint8_t* Bytes(std::string& s) { return reinterpret_cast<std::uint8_t*>(s.data()); }

}  // namespace

std::string Des::Encrypt(std::string_view plain, const Block& key, const Block& iv) {
  // From 1 to 8, never 0, so the last byte is a pad count whatever the length: 13 bytes gain three
  // 3s, and 16 bytes gain a whole block of 8s.
  const std::size_t pad = kBlockSize - plain.size() % kBlockSize;
  std::string buffer(plain);
  buffer.append(pad, static_cast<char>(pad));
  des_ctx ctx = KeyOf(key);
  // nettle overwrites the chaining block as it goes, so it gets a copy and the caller's iv stays
  // as it was.
  Block chain = iv;
  cbc_encrypt(&ctx, &EncryptBlocks, kBlockSize, chain.data(), buffer.size(), Bytes(buffer),
              Bytes(buffer));
  return buffer;
}

std::optional<std::string> Des::Decrypt(std::string_view cipher, const Block& key, const Block& iv,
                                        std::string* error) {
  auto fail = [&](const char* why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (cipher.empty() || cipher.size() % kBlockSize != 0)
    return fail("the length is not a positive multiple of the DES block size");
  std::string buffer(cipher);
  des_ctx ctx = KeyOf(key);
  Block chain = iv;
  cbc_decrypt(&ctx, &DecryptBlocks, kBlockSize, chain.data(), buffer.size(), Bytes(buffer),
              Bytes(buffer));
  const auto pad = static_cast<std::uint8_t>(buffer.back());
  // The buffer holds at least 8 bytes here, so a pad of at most 8 keeps the subtractions below
  // from wrapping.
  if (pad == 0 || pad > kBlockSize) return fail("the padding is not valid");
  for (std::size_t i = buffer.size() - pad; i < buffer.size(); ++i)
    if (static_cast<std::uint8_t>(buffer[i]) != pad) return fail("the padding is not valid");
  buffer.resize(buffer.size() - pad);
  return buffer;
}

}  // namespace engine
