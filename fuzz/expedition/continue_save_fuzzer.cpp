// The expedition's continue save read back from arbitrary input, the way a
// resumed run reads it from the device: byte 0 picks the setting (its low
// four bits, modulo the ten settings) and how the rest is stored. With the
// high bit clear, the rest is the setting's JSON, enciphered as the run
// writes it; with it set, the rest is the stored value itself (the Base64
// cipher text that anyone can edit in the preferences file). The setting's
// loader then deciphers, decodes and checks it against the development
// server's game-data tables, so saved units are built from real rows.
//
// Checked beyond the sanitizers: a loaded team holds at most its three
// slots, a loaded inventory at most its capacity, and a record that loads
// writes back to text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/config/ZuGameConfig.h"
#include "core/config/ZuMD5.h"
#include "core/config/ZuPvEGameConfig.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "expedition/session/record/ZuPvEContinueData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

namespace {

using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvETeam;
using KEY = ZuPvEGameManager::KEY;

// Every table the development server serves, as the loader stores it.
void LoadContentTables() {
    const std::filesystem::path folder = std::filesystem::path(DW_SOURCE_DIR) / "content" / "metaData";
    for (const dw::GameDBTable& table : GameDB::ServerTables()) {
        std::ifstream in(folder / (table.key + ".json"), std::ios::binary);
        if (!in) continue;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        table.Decode(text)();
    }
    if (!GameDB::expeditionUnit()) __builtin_trap(); // the saved units would all be refused
}

// A record that loaded writes back to text that loads to the same record.
template <class Record>
void RoundTrips(const Record& record) {
    const std::string written = record.ToJson();
    Record again;
    again.FromJson(written);
    if (again.ToJson() != written) __builtin_trap();
}

void CheckTeam(const ZuPvETeam& team) {
    if (team.p_Count() > 3) __builtin_trap();
}

void Load(KEY key) {
    switch (key) {
    case KEY::SelectedDistrict:
        if (auto district = ZuPvEGameManager::Load_SelectDistrict()) RoundTrips(*district);
        break;
    case KEY::UserTeam: {
        ZuPvETeam team;
        if (ZuPvEGameManager::Load_UserTeam(team)) CheckTeam(team);
        break;
    }
    case KEY::Inventory_Bag:
    case KEY::Inventory_Warehouse:
        if (auto inventory = ZuPvEGameManager::Load_Inventory(key))
            if (inventory->FieldItems.size() > static_cast<std::size_t>(inventory->capacity)) __builtin_trap();
        break;
    case KEY::Enemies:
        if (auto teams = ZuPvEGameManager::Load_Enemies()) {
            if (teams->size() > ZuPvEGameManager::kMaxSavedTeams) __builtin_trap();
            for (const auto& team : *teams) CheckTeam(*team);
        }
        break;
    case KEY::DropItems: (void)ZuPvEGameManager::Load_DropItems(); break;
    case KEY::KillCount:
        if (auto kills = ZuPvEGameManager::Load_KillCount()) RoundTrips(*kills);
        break;
    case KEY::BattleUser:
        if (auto team = ZuPvEGameManager::Load_BattleUser()) RoundTrips(*team);
        break;
    case KEY::BattleEnemy:
        if (auto team = ZuPvEGameManager::Load_BattleEnemy()) CheckTeam(*team);
        break;
    case KEY::Log:
        if (auto log = ZuPvEGameManager::Load_Log()) RoundTrips(*log);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        pf::SetLogEcho(false);
        LoadContentTables();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const KEY key = static_cast<KEY>((data[0] & 0x0F) % 10);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string name(ZuPvEGameManager::KeyName(key));
    // The store's own calls, not the run manager's Set: that one also writes
    // the preferences file, once per input.
    // The run saves JSON text, and the preferences hold text only: either
    // refuses anything else before it is stored.
    if (!pf::IsValidUtf8(rest)) return 0;
    if (data[0] & 0x80) {
        std::string converted = name;
        ZuGameConfig::ConvertKey(converted, true);
        pf::PlayerPrefs::SetString(ZuMD5::EncodeMD5(converted), rest);
    } else {
        ZuPvEGameConfig::Set(name, rest);
    }
    Load(key);
    ZuPvEGameConfig::Delete(name);
    return 0;
}
