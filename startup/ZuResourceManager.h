#pragma once
// The resource manager, in the least form the scene flow needs: its preload
// tables, pending asynchronous loads, object pools and preloaded atlases, and
// the functions that clear them. Loading through it comes with the start-up
// and content subsystem.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(PreloadType, int, (None, 0), (Live2D, 2), (Texture, 3));

class ZuResourceManager : public ZuSingleton<ZuResourceManager> {
public:
    // Empties every preload table; logs "All clear preload".
    void ClearAllPrelad();
    // Drops the pending asynchronous loads.
    void ClearAsyncList();
    // Clears every object pool; logs "Clear pool".
    void ClearPool();
    // Forgets the preloaded atlases; logs "Clear atlas".
    void ClearAtlas();
    // Drops the preloaded assets of one kind.
    void ClearPreload(PreloadType kind);

    // Load(fileName, no preload group, registered as preloaded) of a text
    // asset, in the least form the XML tables need: the bytes of the first
    // loaded bundle's text asset of that name (names match without case, as
    // the upper-cased lookup did). None for an empty name or when no bundle
    // is loaded; none and "Resource is null - " + the name when no bundle
    // holds it.
    // Decided: nothing is recorded as preloaded: a bundle hands out the same
    // asset until it is unloaded, and the caller keeps a copy of the bytes.
    static std::optional<std::vector<std::uint8_t>> LoadTextAssetBytes(const std::string& fileName);

    std::map<PreloadType, std::vector<std::string>>& p_preloads() { return preloads_; }
    std::vector<std::string>& p_asyncList() { return asyncList_; }
    std::map<std::string, std::vector<std::string>>& p_pools() { return pools_; }
    std::vector<std::string>& p_atlases() { return atlases_; }

private:
    friend class ZuSingleton<ZuResourceManager>;
    ZuResourceManager() = default;

    std::map<PreloadType, std::vector<std::string>> preloads_;
    std::vector<std::string> asyncList_;
    std::map<std::string, std::vector<std::string>> pools_;
    std::vector<std::string> atlases_;
};
