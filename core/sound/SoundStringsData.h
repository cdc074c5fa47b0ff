#pragma once
// Components of a sound asset that lists the strings banks' bytes by key.
// Nothing in the client makes or reads them; they are kept so an asset that
// carries them loads.
//
// - SetDatas: keeps the list and rebuilds `datas`, one line per entry:
//   "<key> / length = <byte count>".
// - GetStringsBytes(key): the bytes of the first entry of that key (ordinal);
//   without a list the error "[SoundStringsData] strings data is null ", with
//   no match "[SoundStringsData] not found key =  <key>"; none either way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TextAsset.h"

class SoundStringRawData {
public:
    std::string key;
    std::vector<std::uint8_t> stringsBytes;
    pf::Ref<pf::TextAsset> strings;
};

class SoundStringsData : public pf::ScriptBehaviour {
public:
    void SetDatas(std::vector<SoundStringRawData> data);
    std::optional<std::vector<std::uint8_t>> GetStringsBytes(const std::string& key) const;

    std::string path = "SoundStringsData";
    std::vector<std::string> datas;
    std::optional<std::vector<SoundStringRawData>> stringsDatas;
};

class SoundStringsDataLoader : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::Asset> path;
    pf::Ref<SoundStringsData> soundStringsData;
};
