/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in place.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dwtest {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dwtest-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed for " + tmpl);
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace dwtest
