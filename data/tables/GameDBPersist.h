#pragma once
// The table versions, the device cache and the game-data service of one
// load. The loader makes a new one for each load; replies that arrive for a
// persist the loader has dropped do nothing.
//
// Cache: per table the encrypted file "saved_data_" + key in the writable
// folder, and its version under the plain preference "MetaVersion/" + key,
// written only after the file. The file holds the JSON text of the reply's
// results as the service sent it (never re-written from a model).
//
// Decided:
// - The cached text is preceded by a line "table:" + the table's key and a
//   line "crc32:" + the CRC-32 of the text in decimal. AES-CBC has no
//   integrity check of its own, so a damaged file can decrypt to text that
//   still parses, and a file copied or left under another table's name would
//   build that table from another's rows; a file whose key or check fails
//   (an older cache without the lines among them) counts as unreadable and
//   the table is fetched again.
// - A table is built before it is cached: a reply that does not build is an
//   error and the cached copy and its version stay as they were.
// - A key missing from the version list is fetched from the service and not
//   cached (there is no version to tag it with), instead of failing the
//   load: the failure would repeat on every retry with no way on.
//   Keys of the list that no table uses are logged and skipped.
// - A table's reply is held to GameDBTable::MaxTextBytes (and room for its
//   envelope) as it arrives, and its cache file to the same before it is
//   decrypted: the decoding of either costs many times its size.
// - A table request whose reply the REST error handling took over (no
//   callback follows) is an error of the load once the runner has let go of
//   it, so the load ends with its failure box instead of waiting for ever.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/GameDBTable.h"
#include "platform/engine/Routine.h"

namespace Tolvane::Http {
class HttpRequest;
}

class GameDBPersist : public std::enable_shared_from_this<GameDBPersist> {
public:
    struct Entry {
        std::string key;
        std::string playerPrefKey;
        // The version from the list in decimal; empty when the list lacks the key.
        std::string newestVersion;

        explicit Entry(std::string tableKey, std::optional<std::uint32_t> version);
        std::shared_ptr<Tolvane::Http::HttpRequest> Request() const;
        // The stored version is not empty and equals the newest one.
        bool IsNewestVersion() const;
        void SaveVersion() const;
        std::string GetCacheFilePath() const;
    };
    // Called when the table of a job is stored.
    using Done = std::function<void()>;

    // True once the version list arrived.
    bool isInitialized = false;
    // None until the version list arrived.
    std::optional<std::map<std::string, std::uint32_t>> versions;

    // Sends the version request; the handle ends once its reply was handled.
    // callback(true) after the list arrived; on a failure reports
    // "RequestVersion", shows the connection failure box (OK: back to the
    // start scene) and calls callback(false). A request that ends with no
    // reply at all (the REST error handling took it over) gets the same box
    // from VersionRequestEnded.
    pf::RoutineHandle Init(std::function<void(bool)> callback);
    // For the load routine once the handle of Init has ended.
    void VersionRequestEnded();

    // Loads one table from the cache when current, else from the service,
    // stores it and calls done; failures go to the error queue.
    void Load(const dw::GameDBTable& table, Done done);
    // Reads, checks and builds the cached table, then stores it; throws on
    // any failure, before anything is stored.
    void LoadFromFile(const Entry& entry, const dw::GameDBTable& table, const Done& done);
    void LoadFromServer(const Entry& entry, const dw::GameDBTable& table, Done done);
    // A table's reply that arrived: builds the table from the reply's
    // results, caches the text when the entry has a version to tag it with,
    // stores the table and calls done. A reply that does not build is an
    // error of the load (false) and leaves the cache as it was; a cache that
    // cannot be written is reported and the table is still stored.
    bool AcceptReply(const Entry& entry, const dw::GameDBTable& table, std::string& json, const Done& done);
    // Accepts the replies that arrived since the last call; the loader calls
    // it once a frame. A reply is held until then so that the request that
    // carried it, with its body, has let go of its copy of the text.
    void AcceptArrived();
    // Writes the text into the cache file, then the version.
    static void SaveFile(const Entry& entry, std::string_view json);

    void EnqueueException(std::string error);
    std::optional<std::string> DequeueException();

    static std::shared_ptr<Tolvane::Http::HttpRequest> RequestVersion();
    // The CRC-32 of the UTF-8 text as decimal text.
    static std::string GetCRC32HashCode(std::string_view text);

    // The cache file's text for a table's JSON, and back: the JSON when the
    // key line names that table and the check line matches, else
    // pf::InvalidDataException.
    static std::string SealCache(std::string_view key, std::string_view json);
    static std::string OpenCache(std::string_view key, std::string_view stored);
    // The longest cache file read: the longest table text and room for the
    // lines before it, so a file past it is refused before it is decrypted.
    static std::uint64_t CacheFileLimit();

private:
    void ShowVersionFailure(const std::string& message);
    // The cache file's lines before the JSON.
    static std::string CacheHeader(std::string_view key, std::string_view json);

    struct ArrivedReply {
        Entry entry;
        dw::GameDBTable table;
        std::string json;
        Done done;
    };
    std::deque<ArrivedReply> arrived_;
    std::deque<std::string> exceptions;
    bool versionAnswered_ = false;
    bool versionFailureShown_ = false;
};
