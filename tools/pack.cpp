// pack: packs the content folder into a packaged assets folder (see tools/pack/Packer.h).
#include <cstdio>

#include "tools/pack/Packer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: pack CONTENT_DIR ASSETS_DIR\n", stderr);
    return 2;
  }
  varnos::tools::Packer packer;
  if (!packer.Pack(argv[1], argv[2])) return 1;
  std::printf("pack: %zu bundles into %s\n", packer.bundles().size(), argv[2]);
  return 0;
}
