// The bytes as the preferences file at start-up. Whatever they are, the
// preferences load (kept aside and empty when not understood) or the start
// fails with an IOException; what loads and is saved again must load again
// with the same values.
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// One folder for the run, in memory where the machine has it (every input
// is written and saved again), removed at exit.
const std::string& Folder() {
    static const std::string* folder = [] {
        auto* root = new std::string((pf::Files::DirectoryExists("/dev/shm") ? "/dev/shm" : "/tmp") +
                                     std::string("/player_prefs_fuzzer.") + std::to_string(::getpid()));
        pf::Files::CreateDirectory(*root);
        pf::SetLogEcho(false);
        pf::Application::SetPersistentDataPath(*root);
        std::atexit([] { pf::Files::DeleteDirectory(*folder, true); });
        return root;
    }();
    return *folder;
}

// Reads back the keys the bytes could name, as far as the fuzzer can tell
// them: whatever the file holds under "a" and "b".
std::string Snapshot() {
    std::string s;
    for (const char* key : {"a", "b"}) {
        s += pf::PlayerPrefs::HasKey(key) ? "1" : "0";
        s += std::to_string(pf::PlayerPrefs::GetInt(key, -7)) + "|";
        s += pf::PlayerPrefs::GetString(key, "-") + "|";
        s += std::to_string(pf::PlayerPrefs::GetFloat(key, -7.0f)) + "|";
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = Folder();
    pf::Files::DeleteFiles(folder, "*");
    const std::string path = pf::PlayerPrefs::FilePath();
    pf::Files::WriteAllBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
    pf::PlayerPrefs::Reset();
    try {
        const std::string first = Snapshot();
        if (!pf::Files::Exists(path)) return 0; // kept aside: nothing to save again
        pf::PlayerPrefs::SetInt("fuzz-marker", 1);
        pf::PlayerPrefs::Save();
        pf::PlayerPrefs::Reset();
        if (Snapshot() != first || pf::PlayerPrefs::GetInt("fuzz-marker") != 1) __builtin_trap();
        if (pf::Files::Exists(path + ".corrupt")) __builtin_trap(); // what was saved must load
    } catch (const pf::IOException&) {
    }
    pf::PlayerPrefs::Reset();
    return 0;
}
