// samplegen: draws the sample sprite collections and clip libraries and synthesises the sample
// sounds into a resources folder (see tools/samplegen/SampleContent.h).
#include <cstdio>

#include "tools/samplegen/SampleContent.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: samplegen RESOURCES_DIR\n", stderr);
    return 2;
  }
  varnos::tools::SampleContent content;
  if (!content.Write(argv[1])) return 1;
  std::printf("samplegen: sample sprites, clips and sounds into %s\n", argv[1]);
  return 0;
}
