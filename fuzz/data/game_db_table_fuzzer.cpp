// The game-data tables' decoding entry from arbitrary text, as the loader
// runs it on a reply's results or a cache file: the first byte picks one of
// the service's tables, the rest is its JSON. A decode either gives the step
// that stores the table or raises a pf::Exception (malformed text, a wrong
// shape, a wrong kind); nothing else may escape. A table that decodes is
// stored, and the cache's check line gives the text back unchanged.
#include "data/tables/GameDB.h"
#include "data/tables/GameDBPersist.h"
#include "platform/lib/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
    if (size == 0) return 0;
    const dw::GameDBTable& table = tables[data[0] % tables.size()];
    const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);

    dw::GameDBTable::Store store;
    try {
        store = table.Decode(json);
    } catch (const pf::Exception&) {
        // refused: the loader reports it and keeps what it had
    }
    if (store) {
        store();
        if (table.key == "item" && GameDB::item() == nullptr) __builtin_trap();
        GameDB::Clear();
    }

    try {
        if (GameDBPersist::OpenCache(table.key, GameDBPersist::SealCache(table.key, json)) != json) __builtin_trap();
        (void)GameDBPersist::OpenCache(table.key, json);
    } catch (const pf::InvalidDataException&) {
    }
    return 0;
}
