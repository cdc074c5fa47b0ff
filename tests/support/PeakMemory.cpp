#include "tests/support/PeakMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define DW_PEAK_MEMORY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DW_PEAK_MEMORY_ASAN 1
#endif
#endif

#ifdef DW_PEAK_MEMORY_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dwtest {

namespace {

std::size_t StatusKilobytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        return static_cast<std::size_t>(std::stoull(line.substr(key.size())));
    }
    return 0;
}

} // namespace

std::size_t ResidentBytes() { return StatusKilobytes("VmRSS:") * 1024; }
std::size_t PeakResidentBytes() { return StatusKilobytes("VmHWM:") * 1024; }

bool ResetPeakResident() {
    // "5" resets the peak resident set size (Linux 4.0 and later).
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

std::size_t HeapInUseBytes() {
#ifdef DW_PEAK_MEMORY_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace dwtest
