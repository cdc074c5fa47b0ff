// A game-data table's reply from arbitrary bytes, taken as the loader takes
// it: the first byte picks one of the service's tables, the rest is the
// reply's body. The REST envelope is decoded as the request runner decodes
// it; a success with results goes to GameDBPersist as the table's reply of
// a new version, which builds and stores the table and writes its cache
// file and version. The next start's path then reads that cache back.
//
// Checked beyond the sanitizers: a reply that builds is stored and called
// back exactly once, it leaves its version current, and its cache loads the
// table again; a reply that does not build leaves the earlier cache and
// version as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/config/OvikFileHandler.h"
#include "data/tables/GameDB.h"
#include "data/tables/GameDBPersist.h"
#include "net/api/ApiResultContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

namespace {

constexpr std::uint32_t kEarlierVersion = 6;
constexpr std::uint32_t kVersion = 7;
constexpr std::string_view kEarlierText = "{}"; // not a table, but a text to tell apart

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

const std::vector<dw::GameDBTable>& Setup() {
    static const std::vector<dw::GameDBTable> tables = [] {
        pf::SetLogEcho(false);
        Folder() = std::filesystem::temp_directory_path() / ("dw-game-db-reply-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        pf::Application::SetPersistentDataPath(Folder().string());
        return GameDB::ServerTables();
    }();
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<dw::GameDBTable>& tables = Setup();
    if (size == 0) return 0;
    const dw::GameDBTable& table = tables[data[0] % tables.size()];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);

    ApiResultContainer<pf::JsonText> envelope;
    try {
        envelope = pf::FromJson<ApiResultContainer<pf::JsonText>>(body);
    } catch (const pf::JsonException&) {
        return 0; // the runner's decoding error; GameDBPersist never sees it
    }
    if (!envelope.HasCode() || envelope.code != 200 || !envelope.results) return 0;

    // The cache of an earlier version, which a reply that does not build keeps.
    const GameDBPersist::Entry earlier(table.key, kEarlierVersion);
    GameDBPersist::SaveFile(earlier, kEarlierText);

    auto persist = std::make_shared<GameDBPersist>();
    const GameDBPersist::Entry entry(table.key, kVersion);
    int calls = 0;
    const bool built = persist->AcceptReply(entry, table, envelope.results->text, [&] { ++calls; });
    if (calls != (built ? 1 : 0)) __builtin_trap();
    if (built) {
        if (!entry.IsNewestVersion()) __builtin_trap();
        GameDB::Clear();
        int reloaded = 0;
        try {
            persist->LoadFromFile(entry, table, [&] { ++reloaded; });
        } catch (const std::exception&) {
            __builtin_trap(); // accepted and cached, yet its cache does not load
        }
        if (reloaded != 1) __builtin_trap();
    } else {
        if (!earlier.IsNewestVersion() || persist->DequeueException() == std::nullopt) __builtin_trap();
        const std::string stored =
            OvikFileHandler::ReadEncryptFile(earlier.GetCacheFilePath(), GameDBPersist::CacheFileLimit());
        if (GameDBPersist::OpenCache(table.key, stored) != kEarlierText) __builtin_trap();
    }
    GameDB::Clear();
    pf::PlayerPrefs::DeleteKey(entry.playerPrefKey);
    std::error_code ignored;
    std::filesystem::remove(entry.GetCacheFilePath(), ignored);
    return 0;
}
