/*
 * Reads the process's memory figures from two sources: the kernel's files under /proc/self for
 * resident memory, and counters fed by allocator hooks when built with AddressSanitizer. The
 * in-use functions pick the hooks where they exist and fall back to the resident figures
 * elsewhere. Call ResetPeakInUse before measuring, since the first call is what installs the
 * hooks, and compare figures by their difference, because the hooked ones start from kHeapBase.
 */
#include "tests/support/PeakMemory.h"

#include <malloc.h>

#include <atomic>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define DW_PEAK_MEMORY_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a preprocessor without __has_feature could not parse it in the same
// condition.
#define DW_PEAK_MEMORY_HOOKS 1
#endif
#endif
#ifdef DW_PEAK_MEMORY_HOOKS
// The sanitizer runtime's allocator interface (GCC installs no header of it).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* block);
std::size_t __sanitizer_get_current_allocated_bytes();
}
#endif

namespace dwtest {

namespace {

// Matches the key only at the start of a line. For "VmRSS:   1234 kB" stoull skips the blanks,
// stops at the unit and gives 1234, which ResidentBytes turns into 1263616 bytes.
std::size_t StatusKilobytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        return static_cast<std::size_t>(std::stoull(line.substr(key.size())));
    }
    return 0;
}

#ifdef DW_PEAK_MEMORY_HOOKS
// Bytes allocated since the hooks went in less those freed, counted from a
// base far above zero (blocks older than the hooks make it dip).
constexpr long long kHeapBase = 1LL << 40;
std::atomic<long long> gHeapLive{kHeapBase};
std::atomic<long long> gHeapPeak{kHeapBase};

// The peak is raised by compare-and-swap because threads allocate at once. A failed exchange
// reloads `peak`, so the loop ends as soon as another thread has recorded a higher one.
void PeakMemoryOnMalloc(const volatile void*, std::size_t size) {
    const long long now = gHeapLive.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) +
                          static_cast<long long>(size);
    long long peak = gHeapPeak.load(std::memory_order_relaxed);
    while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
void PeakMemoryOnFree(const volatile void* block) {
    gHeapLive.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
}
#endif

} // namespace

#ifdef DW_PEAK_MEMORY_HOOKS
bool InUseCountsWholeBlocks() { return true; }
std::size_t InUseBytes() { return static_cast<std::size_t>(gHeapLive.load()); }
std::size_t PeakInUseBytes() { return static_cast<std::size_t>(gHeapPeak.load()); }
bool ResetPeakInUse() {
    // Static, so the hooks go in once; a second pair would count each block twice.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(PeakMemoryOnMalloc, PeakMemoryOnFree) != 0;
    if (!hooked) return false;
    gHeapPeak.store(gHeapLive.load());
    return true;
}
#else
bool InUseCountsWholeBlocks() { return false; }
std::size_t InUseBytes() { return ResidentBytes(); }
std::size_t PeakInUseBytes() { return PeakResidentBytes(); }
bool ResetPeakInUse() { return ResetPeakResident(); }
#endif

std::size_t ResidentBytes() { return StatusKilobytes("VmRSS:") * 1024; }
std::size_t PeakResidentBytes() { return StatusKilobytes("VmHWM:") * 1024; }

bool ResetPeakResident() {
    // "5" resets the peak resident set size (Linux 4.0 and later).
    std::ofstream out("/proc/self/clear_refs");
    // The write is buffered, so a refusal by the kernel shows in the stream's state only after the
    // flush.
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

std::size_t HeapInUseBytes() {
#ifdef DW_PEAK_MEMORY_HOOKS
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so large
    // allocations need the sum.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace dwtest
