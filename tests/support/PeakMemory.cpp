#include "tests/support/PeakMemory.h"

#include <fstream>
#include <string>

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

} // namespace dwtest
