// Throughput of the game connection's codecs over a realistic mix of server lines: the payload
// codec's encode and decode, and QuickLZ level 1 and level 3 unpacking, in MB/s of text
// (unpacked bytes), each with its speed relative to memcpy of the same bytes (vs_memcpy).
// QuickLZBlocks/<level>/<size> unpacks the packed text cut into blocks of 64 B, 1 KB, 16 KB,
// 64 KB and 1 MB, where a block's fixed cost shows on the small ones; QuickLZStored/<level>/<size>
// unpacks stored (incompressible) blocks, with the time per block beyond memcpy of the same
// bytes (ns_over_memcpy). QuickLZ3DecodeVsEarlier unpacks the mix's level 3 blocks with the
// client's unpacker and, in the same iterations, with its earlier forms: vs_before is its speed
// over the one before the speed work, vs_checked over the one that checked every item's bounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "bench/QuickLzBaselines.h"
#include "net/transport/QuickLZ.h"
#include "net/transport/StrRevise.h"
#include "tools/quicklz/QuickLzCompressor.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lines shaped like the acknowledgements of a login load and of play: ids, counts, attribute
// updates, packed record lists and some Chinese text. The 64-bit ids are those of one player's
// few hundred items and partners, so they recur as they do on the wire.
std::string Line(std::mt19937& r) {
  static const std::vector<std::string> ids = [] {
    std::mt19937_64 g(99);
    std::vector<std::string> v;
    for (int i = 0; i < 300; ++i)
      v.push_back(std::to_string(100000000000ull + g() % 900000000000ull));
    return v;
  }();
  auto n = [&](std::uint32_t mod) { return std::to_string(r() % mod); };
  auto id = [&] { return ids[r() % ids.size()]; };
  switch (r() % 8) {
    case 0:
      return "sItem " + id() + " " + n(5000) + " " + n(99) + " " + n(4) + " 0";
    case 1:
      return "sPartnerAttr " + id() + " hp " + n(20000);
    case 2: {
      std::string s = "sLoadItem ";
      for (int i = 0, k = 5 + r() % 30; i < k; ++i) {
        s += (i ? "|" : "") + id() + "," + n(5000) + "," + n(99) + "," + n(3);
      }
      return s;
    }
    case 3: {
      std::string s = "sUser " + id();
      for (int i = 0; i < 36; ++i)
        s += " " + (i == 3 ? std::string("\xE5\x8B\x87\xE8\x80\x85") : n(100000));
      return s;
    }
    case 4:
      return "sText " + n(300) + " " + n(100) + "," + n(1000);
    case 5:
      return "sUserAttr " + id() + " gold " + n(1000000);
    case 6: {
      std::string s = "sLoadEquip ";
      for (int i = 0, k = 3 + r() % 10; i < k; ++i) {
        s += (i ? "|" : "") + id() + "*" + n(3000) + "*" + n(100) + "*1;5;" + n(300) + "*0";
      }
      return s;
    }
    default:
      return "sEnterMap Scene" + n(20) + " " + n(64) + " " + n(64) + " 1 -1";
  }
}

struct Mix {
  std::vector<std::string> lines;     // as the client would send them, one per frame
  std::vector<std::string> payloads;  // lines joined by "#", up to a server frame's size
  std::vector<Bytes> packed, level1, level3;
  std::size_t lineBytes = 0, payloadBytes = 0, packedBytes = 0;

  Mix() {
    std::mt19937 r(2024);
    for (int i = 0; i < 4000; ++i) {
      lines.push_back(Line(r) + " " + std::to_string(static_cast<std::int32_t>(r())));
      lineBytes += lines.back().size();
    }
    std::string payload;
    for (int i = 0; i < 4000; ++i) {
      std::string l = Line(r);
      if (payload.size() + l.size() > 24000) {
        payloads.push_back(payload);
        payload.clear();
      }
      payload += (payload.empty() ? "" : "#") + l;
    }
    payloads.push_back(payload);
    using C = varnos::QuickLzCompressor;
    for (const std::string& p : payloads) {
      payloadBytes += p.size();
      packed.push_back(varnos::StrRevise::Encode(p));
      packedBytes += packed.back().size();
      level1.push_back(C::Compress(packed.back(), 1, C::Mode::Compressed));
      level3.push_back(C::Compress(packed.back(), 3, C::Mode::Compressed));
    }
  }
};

const Mix& TheMix() {
  static Mix mix;
  return mix;
}

// Copies the same segments that a benchmark works on, for the baseline.
double CopyTime(const std::vector<std::span<const std::uint8_t>>& segments,
                std::vector<std::uint8_t>& sink) {
  auto start = std::chrono::steady_clock::now();
  for (auto segment : segments) std::memcpy(sink.data(), segment.data(), segment.size());
  benchmark::DoNotOptimize(sink.data());
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `work` over the mix and, untimed within each iteration, memcpy of `segments` (the same
// bytes the throughput counts). The counter vs_memcpy is the work's speed over memcpy's, taken
// iteration by iteration so that both see the same machine.
// The counter ns_over_memcpy is the work's time beyond memcpy's per segment.
template <class Work>
void Measure(benchmark::State& state, std::size_t bytes,
             const std::vector<std::span<const std::uint8_t>>& segments, Work work) {
  std::size_t largest = 0;
  for (auto segment : segments) largest = std::max(largest, segment.size());
  std::vector<std::uint8_t> sink(largest);
  double workTime = 0, copyTime = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    work();
    workTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    copyTime += CopyTime(segments, sink);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["vs_memcpy"] = workTime > 0 ? copyTime / workTime : 0;
  const double count =
      static_cast<double>(state.iterations()) * static_cast<double>(segments.size());
  state.counters["ns_over_memcpy"] = count > 0 ? (workTime - copyTime) / count * 1e9 : 0;
}

template <class T>
std::vector<std::span<const std::uint8_t>> Segments(const std::vector<T>& items) {
  std::vector<std::span<const std::uint8_t>> out;
  for (const T& item : items) {
    out.emplace_back(reinterpret_cast<const std::uint8_t*>(item.data()), item.size());
  }
  return out;
}

void Memcpy(benchmark::State& state) {
  const Mix& m = TheMix();
  auto segments = Segments(m.payloads);
  std::vector<std::uint8_t> sink(1 << 16);
  for (auto _ : state) CopyTime(segments, sink);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * m.payloadBytes));
}

// One line per frame, as the send thread packs them (into one buffer it keeps); MB/s of text.
void StrReviseEncode(benchmark::State& state) {
  const Mix& m = TheMix();
  std::vector<std::uint8_t> frame;
  Measure(state, m.lineBytes, Segments(m.lines), [&] {
    for (const std::string& l : m.lines) {
      if (frame.size() < l.size()) frame.resize(l.size());
      benchmark::DoNotOptimize(varnos::StrRevise::Encode(l, frame.data()));
    }
    benchmark::ClobberMemory();
  });
}

// Whole server payloads; MB/s of decoded text.
void StrReviseDecode(benchmark::State& state) {
  const Mix& m = TheMix();
  Measure(state, m.payloadBytes, Segments(m.payloads), [&] {
    for (const Bytes& p : m.packed) benchmark::DoNotOptimize(varnos::StrRevise::Decode(p));
  });
}

// MB/s of unpacked bytes (the packed text).
void Unpack(benchmark::State& state, const std::vector<Bytes>& blocks) {
  const Mix& m = TheMix();
  Bytes out;
  std::size_t compressed = 0;
  for (const Bytes& b : blocks) compressed += b.size();
  Measure(state, m.packedBytes, Segments(m.packed), [&] {
    for (const Bytes& b : blocks) {
      if (!varnos::QuickLZ::Decompress(b, out)) state.SkipWithError("unpack failed");
      benchmark::DoNotOptimize(out.data());
    }
  });
  state.counters["ratio"] = static_cast<double>(compressed) / static_cast<double>(m.packedBytes);
}
void QuickLZ1Decode(benchmark::State& state) { Unpack(state, TheMix().level1); }
void QuickLZ3Decode(benchmark::State& state) { Unpack(state, TheMix().level3); }

template <class Decoder>
double UnpackTime(const std::vector<Bytes>& blocks, Bytes& out, Decoder decode, bool& ok) {
  auto start = std::chrono::steady_clock::now();
  for (const Bytes& b : blocks) {
    ok = decode(b, out) && ok;
    benchmark::DoNotOptimize(out.data());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void QuickLZ3DecodeVsEarlier(benchmark::State& state) {
  const Mix& m = TheMix();
  Bytes out;
  double now = 0, checked = 0, before = 0;
  bool ok = true;
  for (auto _ : state) {
    now += UnpackTime(m.level3, out, varnos::QuickLZ::Decompress, ok);
    state.PauseTiming();
    checked += UnpackTime(m.level3, out, bench::UnpackLevel3Checked, ok);
    before += UnpackTime(m.level3, out, bench::UnpackLevel3Before, ok);
    state.ResumeTiming();
  }
  if (!ok) state.SkipWithError("unpack failed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * m.packedBytes));
  state.counters["vs_checked"] = now > 0 ? checked / now : 0;
  state.counters["vs_before"] = now > 0 ? before / now : 0;
}

// The packed text of the mix, repeated to 1 MB and cut into blocks of one size, compressed at
// one level: about 1 MB of unpacked bytes per iteration whatever the block size.
struct Blocks {
  std::vector<Bytes> plain, packed;
  std::size_t bytes = 0;
};

const Blocks& BlocksOf(int level, std::size_t size) {
  static std::map<std::pair<int, std::size_t>, Blocks> made;
  Blocks& b = made[{level, size}];
  if (!b.packed.empty()) return b;
  Bytes stream;
  while (stream.size() < (std::size_t{1} << 20)) {
    for (const Bytes& p : TheMix().packed) stream.insert(stream.end(), p.begin(), p.end());
  }
  stream.resize(std::size_t{1} << 20);
  for (std::size_t at = 0; at < stream.size(); at += size) {
    b.plain.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                         stream.begin() + static_cast<std::ptrdiff_t>(at + size));
    b.packed.push_back(varnos::QuickLzCompressor::Compress(
        b.plain.back(), level, varnos::QuickLzCompressor::Mode::Compressed));
    b.bytes += size;
  }
  return b;
}

// Incompressible bytes (as a server sends stored) in blocks of one size: 1 MB an iteration.
const Blocks& StoredBlocksOf(int level, std::size_t size) {
  static std::map<std::pair<int, std::size_t>, Blocks> made;
  Blocks& b = made[{level, size}];
  if (!b.packed.empty()) return b;
  std::mt19937 r(5);
  for (std::size_t at = 0; at < (std::size_t{1} << 20); at += size) {
    Bytes plain(size);
    for (std::uint8_t& byte : plain) byte = static_cast<std::uint8_t>(r());
    b.packed.push_back(
        varnos::QuickLzCompressor::Compress(plain, level, varnos::QuickLzCompressor::Mode::Stored));
    b.plain.push_back(std::move(plain));
    b.bytes += size;
  }
  return b;
}

void Decode(benchmark::State& state, const Blocks& b,
            const std::vector<std::span<const std::uint8_t>>& baseline) {
  Bytes out;
  Measure(state, b.bytes, baseline, [&] {
    for (const Bytes& block : b.packed) {
      if (!varnos::QuickLZ::Decompress(block, out)) state.SkipWithError("unpack failed");
      benchmark::DoNotOptimize(out.data());
    }
  });
}

// A stored block is a copy: its time against memcpy of the same bytes where they lie in the
// block, and what it costs beyond that per block (ns_over_memcpy).
void QuickLZStored(benchmark::State& state) {
  const Blocks& b =
      StoredBlocksOf(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  std::vector<std::span<const std::uint8_t>> payloads;
  for (const Bytes& block : b.packed) {
    const std::size_t header = varnos::QuickLZ::HeaderLength(block[0]);
    payloads.emplace_back(block.data() + header, block.size() - header);
  }
  Decode(state, b, payloads);
}

void QuickLZBlocks(benchmark::State& state) {
  const Blocks& b =
      BlocksOf(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  Decode(state, b, Segments(b.plain));
}

}  // namespace

BENCHMARK(Memcpy);
BENCHMARK(StrReviseEncode);
BENCHMARK(StrReviseDecode);
BENCHMARK(QuickLZ1Decode);
BENCHMARK(QuickLZ3Decode);
BENCHMARK(QuickLZ3DecodeVsEarlier);
BENCHMARK(QuickLZBlocks)
    ->ArgNames({"level", "bytes"})
    ->ArgsProduct({{1, 3}, {64, 1024, 16 << 10, 64 << 10, 1 << 20}});
BENCHMARK(QuickLZStored)
    ->ArgNames({"level", "bytes"})
    ->ArgsProduct({{1, 3}, {64, 1024, 16 << 10, 64 << 10}});
BENCHMARK_MAIN();
