// The manifest and the bundle list come from the content server. Whatever
// the bytes, reading either gives entries or a FormatException; an accepted
// manifest names each bundle once, as one plain file name, with a valid hash
// and a size that is not negative; an accepted list gives file names without
// a folder and without "FBX".
#include "platform/lib/Exceptions.h"
#include "startup/ZuBundleList.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        std::set<std::string> names;
        for (const ZuManifestEntry& entry : dw::ParseBundleManifest(text)) {
            if (entry.name.empty() || entry.name.find('/') != std::string::npos || entry.name == "..") __builtin_trap();
            if (!entry.hash.IsValid() || entry.size < 0) __builtin_trap();
            if (!names.insert(dw::WithBundleExtension(entry.name)).second) __builtin_trap();
        }
    } catch (const pf::FormatException&) {
    }
    try {
        for (const ZuBundleAssetList& entry : dw::ParseBundleAssetList(text)) {
            if (entry.assetNames.empty()) __builtin_trap();
            for (const std::string& name : entry.assetNames)
                if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
                    name.find("FBX") != std::string::npos)
                    __builtin_trap();
        }
    } catch (const pf::FormatException&) {
    }
    return 0;
}
