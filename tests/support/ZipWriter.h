#pragma once
// Zip archives for tests, written with minizip's writer (not ours), so the
// readers under test meet archives another writer made.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dwtest {

// Entry name and contents, in archive order.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes the entries deflated to `path` (a failing step is a test failure)
// and returns the archive's bytes, for tests that load from memory.
std::vector<std::uint8_t> WriteZip(const std::string& path, const ZipEntries& entries);

} // namespace dwtest
