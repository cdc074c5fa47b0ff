/*
 * Looks up, removes and clears flags in the one dictionary that SetFlag fills; the public
 * templates turn typed values into EnumValue before they come here.
 */
#include "data/player/ZuFlagService.h"

#include <algorithm>

#include "core/ui/ZuUIManager.h"

ZuE_UI_SCENE ZuFlagService::CurrentScene() { return ZuUIManager::Instance().p_curUIScene(); }

void ZuFlagService::RemoveFlag(const EnumValue& key, const EnumValue& flag) {
    const auto it = _flagDictionary.find(key);
    if (it == _flagDictionary.end()) return;
    auto& flags = it->second;
    // Only one occurrence goes, so a flag set twice is still found after one removal.
    if (auto found = std::find(flags.begin(), flags.end(), flag); found != flags.end()) flags.erase(found);
}

void ZuFlagService::ClearFlag(const EnumValue& key) {
    if (auto it = _flagDictionary.find(key); it != _flagDictionary.end()) it->second.clear();
}

bool ZuFlagService::IsContainsFlag(const EnumValue& key, const EnumValue& flag) const {
    const auto it = _flagDictionary.find(key);
    return it != _flagDictionary.end() && std::find(it->second.begin(), it->second.end(), flag) != it->second.end();
}
