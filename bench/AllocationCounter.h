#pragma once

namespace bench {

// Allocations made through the global operator new so far in this process: linking this file
// replaces the global operator new and delete with counting ones over malloc and free.
long long Allocations();

}  // namespace bench
