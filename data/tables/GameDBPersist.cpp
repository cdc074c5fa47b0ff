/*
 * Decides for each table whether the device's cached copy or the service supplies it, and carries
 * the text through decoding to storing. Init must have brought the version list before Load can
 * pick a source. A cached table is stored within the Load call, while a server reply is parked in
 * arrived_ until AcceptArrived decodes, caches and stores it. A failure that costs a table goes
 * into the exceptions queue, which the loader polls, and its done callback is not called. Request
 * callbacks hold the persist weakly, so a late reply to a dropped load finds nothing to act on.
 */
#include "data/tables/GameDBPersist.h"

#include <array>
#include <exception>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/config/OvikFileHandler.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Crc32.h"
#include "platform/lib/Exceptions.h"

namespace {

// Room in a cache file beside its table's text: the two lines before it,
// the byte-order mark and the cipher's padding.
constexpr std::uint64_t kCacheFileOverhead = 4096;
// Room in a table's reply beside the table: the envelope's other members.
constexpr std::size_t kReplyEnvelopeRoom = 4096;
// CacheHeader writes these two prefixes and OpenCache demands them, so changing either makes the
// files already on a device unreadable and their tables are fetched again.
constexpr std::string_view kTablePrefix = "table:";
constexpr std::string_view kCheckPrefix = "crc32:";

// The connection failure box of the version request (keys of the text
// database; "\n" inside them is a backslash and an n).
constexpr const char* kVersionFailMessage = "연결에 실패하였습니다\\n인터넷 상태를 확인하고\\n다시 시도해 주세요";
constexpr const char* kVersionFailTitle = "초기화 실패";

std::string ErrorText(const std::exception& error) {
    if (const auto* typed = dynamic_cast<const pf::Exception*>(&error)) return typed->FullText();
    return error.what();
}

void Report(const std::string& stage, const std::string& reason) {
    EventLogger::Instance().LogErrorGameDB(stage, reason);
}

// Set by the request runner's callback when it is called; when every copy of
// the callback is gone without a call, the runner will not answer any more.
struct ReplyWatch {
    // The reply callback clears this, after which the destructor has nothing to run. The watch is
    // shared through a shared_ptr because std::function may copy the callback; a watch held by
    // value would fire for each copy that is destroyed.
    std::function<void()> onNoReply;
    ~ReplyWatch() {
        if (onNoReply) onNoReply();
    }
};

} // namespace

// Members are initialised in the order they are declared, so playerPrefKey has to read the member
// key: tableKey is already moved from by then. Version 0 becomes the text "0", which stays
// distinct from the empty text of a missing version.
GameDBPersist::Entry::Entry(std::string tableKey, std::optional<std::uint32_t> version)
    : key(std::move(tableKey)), playerPrefKey("MetaVersion/" + key),
      newestVersion(version ? std::to_string(*version) : std::string()) {}

std::shared_ptr<Tolvane::Http::HttpRequest> GameDBPersist::Entry::Request() const {
    auto request = Tolvane::Http::HttpRequestFactory::Get(
        ApiConstants::MetaUrl("/metaData/{0}/", ApiConstants::PathSegment(key)));
    // Even the envelope's decoding costs several times the reply, so a reply
    // that cannot hold a table within the limit is refused as it arrives.
    request->SetMaxMemoryBytes(static_cast<std::int64_t>(dw::GameDBTable::MaxTextBytes + kReplyEnvelopeRoom),
                               "GameDBTable::MaxTextBytes");
    return request;
}

bool GameDBPersist::Entry::IsNewestVersion() const {
    if (newestVersion.empty()) return false;
    const std::string stored = pf::PlayerPrefs::GetString(playerPrefKey);
    return !stored.empty() && stored == newestVersion;
}

void GameDBPersist::Entry::SaveVersion() const { pf::PlayerPrefs::SetString(playerPrefKey, newestVersion); }

std::string GameDBPersist::Entry::GetCacheFilePath() const {
    return OvikFileHandler::GetWritablePath() + "/saved_data_" + key;
}

std::shared_ptr<Tolvane::Http::HttpRequest> GameDBPersist::RequestVersion() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::MetaUrl("/metaData/hash/"));
}

std::string GameDBPersist::GetCRC32HashCode(std::string_view text) { return pf::Crc32::DecimalOfText(text); }

// For the key "abc" and a text whose CRC-32 is 12, the result is the line "table:abc" and the line
// "crc32:12", each ended by a newline; the JSON follows directly.
std::string GameDBPersist::CacheHeader(std::string_view key, std::string_view json) {
    std::string header(kTablePrefix);
    header += key;
    header += '\n';
    header += kCheckPrefix;
    header += GetCRC32HashCode(json);
    header += '\n';
    return header;
}

std::string GameDBPersist::SealCache(std::string_view key, std::string_view json) {
    return CacheHeader(key, json).append(json);
}

std::uint64_t GameDBPersist::CacheFileLimit() { return dw::GameDBTable::MaxTextBytes + kCacheFileOverhead; }

// Peels the two header lines off in order and throws at the first mismatch, so a caller gets
// either the checked JSON or an exception, not a partial result.
std::string GameDBPersist::OpenCache(std::string_view key, std::string_view stored) {
    const std::size_t keyEnd = stored.find('\n');
    if (!stored.starts_with(kTablePrefix) || keyEnd == std::string_view::npos)
        throw pf::InvalidDataException("[GameDB] the cache file has no table line");
    // The prefix holds no newline, so once it has matched keyEnd is at least its length and the
    // subtraction cannot wrap. For "table:abc" keyEnd is 9 and the key is the 3 characters from
    // position 6.
    if (stored.substr(kTablePrefix.size(), keyEnd - kTablePrefix.size()) != key)
        throw pf::InvalidDataException("[GameDB] the cache file holds another table than " + std::string(key));
    // The view now starts at the check line, so the next search finds that line's end. Only this
    // local view moves; the caller's text is untouched.
    stored.remove_prefix(keyEnd + 1);
    const std::size_t end = stored.find('\n');
    if (!stored.starts_with(kCheckPrefix) || end == std::string_view::npos)
        throw pf::InvalidDataException("[GameDB] the cache file has no check line");
    const std::string_view check = stored.substr(kCheckPrefix.size(), end - kCheckPrefix.size());
    // Everything after the second newline belongs to the JSON, so line breaks within it do no
    // harm. If nothing follows, this is an empty view.
    const std::string_view json = stored.substr(end + 1);
    // Compares decimal text, not numbers, so the check has to be written exactly as
    // GetCRC32HashCode prints it.
    if (check != GetCRC32HashCode(json)) throw pf::InvalidDataException("[GameDB] the cache file fails its check");
    return pf::JsonCopyWithRoom(json); // to be decoded in place
}

pf::RoutineHandle GameDBPersist::Init(std::function<void(bool)> callback) {
    using Versions = std::map<std::string, std::uint32_t>;
    std::weak_ptr<GameDBPersist> weak = weak_from_this();
    return RequestDelegate::requestRoutine<Versions>(
        RequestVersion(), [weak, callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                                 std::optional<Versions> list) {
            const std::shared_ptr<GameDBPersist> self = weak.lock();
            // When the persist is gone, callback is not called either.
            if (!self) return;
            // Set before the outcome is looked at, so that VersionRequestEnded does not report a
            // failure handled here a second time.
            self->versionAnswered_ = true;
            if (error || !list) {
                const std::string message = error ? error->message : std::string("no version list");
                Report("RequestVersion", message);
                self->ShowVersionFailure(message);
                if (callback) callback(false);
                return;
            }
            self->versions = std::move(*list);
            self->isInitialized = true;
            if (callback) callback(true);
        });
}

// Tells an unanswered request from an answered one by versionAnswered_, so it must run only after
// the request's handle has ended; called earlier, it would report a request that is still under
// way.
void GameDBPersist::VersionRequestEnded() {
    if (versionAnswered_ || isInitialized) return;
    versionAnswered_ = true;
    const std::string message = "[GameDB] the version request ended without a reply";
    Report("RequestVersion", message);
    ShowVersionFailure(message);
}

void GameDBPersist::ShowVersionFailure(const std::string& message) {
    ZuLogger::LogError("[GameDB] RequestVersion failed: " + message);
    // Later failures of the same persist are still logged but open no second box.
    if (versionFailureShown_) return;
    versionFailureShown_ = true;
    dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // The answer's handler captures nothing, so it works even if this persist has been dropped
    // while the box was open.
    box->ShowMessageFromGameText(
        kVersionFailMessage, kVersionFailTitle, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
        [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); });
}

// An outdated or unreadable cache falls through to the service, so a damaged file costs a download
// and not the load. Without a version list there is no source to choose, and only an error is
// queued.
void GameDBPersist::Load(const dw::GameDBTable& table, Done done) {
    ZuLogger::Log("[GameDB.SaveFile] Load " + table.key);
    if (!versions) {
        EnqueueException("[GameDB] Failed to find newest version: " + table.key);
        return;
    }
    const auto found = versions->find(table.key);
    if (found == versions->end()) {
        ZuLogger::LogWarning("[GameDB] Failed to find newest version: " + table.key +
                             "; the table is fetched and not cached");
        // The missing version leaves newestVersion empty, and that is what makes AcceptReply skip
        // the cache for this table.
        LoadFromServer(Entry(table.key, std::nullopt), table, std::move(done));
        return;
    }
    const Entry entry(table.key, found->second);
    if (entry.IsNewestVersion()) {
        ZuLogger::Log("[GameDB] Entry " + table.key + " is newest version.");
        try {
            // Passed by reference and not moved, because done is still needed for the fetch below
            // if reading the file throws.
            LoadFromFile(entry, table, done);
            return;
        } catch (const std::exception& error) {
            ZuLogger::LogException(error);
            Report("LoadFile", ErrorText(error));
        }
    } else {
        ZuLogger::Log("[GameDB] Entry " + table.key + " is needed to upgrade");
    }
    LoadFromServer(entry, table, std::move(done));
}

void GameDBPersist::LoadFromFile(const Entry& entry, const dw::GameDBTable& table, const Done& done) {
    ZuLogger::Log("[GameDB] LoadFromFile: " + entry.key);
    const std::string stored = OvikFileHandler::ReadEncryptFile(entry.GetCacheFilePath(), CacheFileLimit());
    ZuLogger::Log("[GameDB] LoadFromFile. ReadFile done.");
    std::string json = OpenCache(entry.key, stored);
    // Decode only builds the table and returns the step that puts it in place. A text that does
    // not decode throws here, before store() can replace anything.
    const dw::GameDBTable::Store store = table.Decode(json);
    ZuLogger::Log("[GameDB] LoadFromFile. Serialize done.");
    store();
    if (done) done();
}

void GameDBPersist::LoadFromServer(const Entry& entry, const dw::GameDBTable& table, Done done) {
    ZuLogger::Log("[GameDB] LoadFromServer: " + entry.key);
    std::weak_ptr<GameDBPersist> weak = weak_from_this();
    // The callback below shares this watch. onNoReply does not capture the watch itself, which
    // would form a cycle and keep the destructor from ever running.
    auto watch = std::make_shared<ReplyWatch>();
    watch->onNoReply = [weak, key = entry.key] {
        if (const std::shared_ptr<GameDBPersist> self = weak.lock())
            self->EnqueueException("[GameDB] No reply for table " + key + " (the request was taken over or dropped)");
    };
    RequestDelegate::request<pf::JsonText>(
        entry.Request(), [weak, watch, entry, table, done = std::move(done)](std::optional<RequestDelegateError> error,
                                                                             std::optional<pf::JsonText> result) {
            // Has to come before the early returns: a reply did arrive, and the watch must not add
            // a "No reply" error when the callback is released.
            watch->onNoReply = nullptr;
            const std::shared_ptr<GameDBPersist> self = weak.lock();
            if (!self) return;
            if (error || !result) {
                const std::string message = error ? error->message : std::string("no table");
                self->EnqueueException(message);
                Report("LoadServerHttp", message);
                return;
            }
            self->arrived_.push_back({entry, table, std::move(result->text), done});
        });
}

void GameDBPersist::AcceptArrived() {
    while (!arrived_.empty()) {
        // Moved out and popped before it is processed, so the queue is already consistent when
        // done runs code from outside this class.
        ArrivedReply reply = std::move(arrived_.front());
        arrived_.pop_front();
        AcceptReply(reply.entry, reply.table, reply.json, reply.done);
    }
}

// Works in a fixed order of decode, cache, store and done. Decoding first keeps a bad text out of
// the cache, and done comes last because the loader counts the table as loaded from that moment.
bool GameDBPersist::AcceptReply(const Entry& entry, const dw::GameDBTable& table, std::string& json,
                                const Done& done) {
    dw::GameDBTable::Store store;
    try {
        store = table.Decode(json);
    } catch (const std::exception& failure) {
        ZuLogger::LogException(failure);
        Report("LoadServerCallback", ErrorText(failure));
        EnqueueException("[GameDB] Table " + entry.key + " does not load: " + ErrorText(failure));
        return false;
    }
    if (!entry.newestVersion.empty()) {
        // Has its own try, since a full or unwritable disk must not cost the player the table: the
        // error is reported and store() below still runs.
        try {
            SaveFile(entry, json);
        } catch (const std::exception& failure) {
            ZuLogger::Log("[GameDB] Save File Exception");
            Report("SaveFile", ErrorText(failure));
            ZuLogger::LogException(failure);
        }
    }
    store();
    if (done) done();
    return true;
}

void GameDBPersist::SaveFile(const Entry& entry, std::string_view json) {
    // As SealCache makes it, without a sealed copy of the text beside the table.
    const std::string header = CacheHeader(entry.key, json);
    // Both parts are views, so header has to stay a named local that lives until the write
    // returns.
    const std::array<std::string_view, 2> parts{header, json};
    OvikFileHandler::WriteEncryptFile(entry.GetCacheFilePath(), parts);
    // If the write throws, the preference keeps its old value: with "7" stored and "8" newest,
    // IsNewestVersion stays false and the next start fetches the table again.
    entry.SaveVersion(); // only once the file is written
}

void GameDBPersist::EnqueueException(std::string error) { exceptions.push_back(std::move(error)); }

// Gives the errors back oldest first, one per call, and none when the queue is empty. The loader
// ends its loop on the first, so later ones go away with the persist.
std::optional<std::string> GameDBPersist::DequeueException() {
    if (exceptions.empty()) return std::nullopt;
    std::string oldest = std::move(exceptions.front());
    exceptions.pop_front();
    return oldest;
}
