#pragma once

namespace bench {

// The fsync and rename calls of this process so far: linking FileCallCounter.cpp puts
// counting wrappers in front of the C library's (fsync, fdatasync, rename, renameat).
long long Syncs();
long long Renames();

}  // namespace bench
