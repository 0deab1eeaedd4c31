/*
 * Fixes the allocator's mmap threshold at 128 * 1024 = 131072 bytes.
 */
#include "HeapSettings.h"

#include <malloc.h>

namespace rt {

void HeapSettings::returnLargeBlocksToTheSystem() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

}  // namespace rt
