/*
 * Holds an optional list of keyed byte blocks and answers lookups by scanning it, so a list never
 * set and an empty one fail with different messages.
 */
#include "core/sound/SoundStringsData.h"

#include "core/log/ZuLogger.h"

void SoundStringsData::SetDatas(std::vector<SoundStringRawData> data) {
    stringsDatas = std::move(data);
    // SetDatas may run again, so the old lines go first and each index keeps matching the new
    // list.
    datas.clear();
    for (const SoundStringRawData& entry : *stringsDatas)
        datas.push_back(entry.key + " / length = " + std::to_string(entry.stringsBytes.size()));
}

std::optional<std::vector<std::uint8_t>> SoundStringsData::GetStringsBytes(const std::string& key) const {
    if (!stringsDatas) {
        ZuLogger::LogError("[SoundStringsData] strings data is null ");
        return std::nullopt;
    }
    for (const SoundStringRawData& entry : *stringsDatas)
        if (entry.key == key) return entry.stringsBytes;
    ZuLogger::LogError("[SoundStringsData] not found key =  " + key);
    return std::nullopt;
}
