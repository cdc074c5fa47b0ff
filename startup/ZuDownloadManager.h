#pragma once
// Single-file downloads from the content server (the bundle manifest, the
// bundle list, a version text) and the content root they lie under.
//
// - The manager is a scene component with one current instance (the newest
//   made by Create()). Requests wait in a queue and run strictly one after
//   another: once a frame, when none is running, the next one starts. A
//   running request is polled once a frame, the first check right after it
//   was sent.
// - Every successful result is kept for the rest of the run, keyed by the
//   upper-cased file-name part of the requested name, and AddDown answers a
//   repeated request for that name from the store, at once, with the stored
//   record. AddDownQueue always fetches. A failure is logged (unless the
//   request turned logging off), reported to its callback with the error
//   flag set and not stored, so a later AddDown fetches it again; the manager
//   itself never retries.
// - Content root: CDN_URL is "{root}/{version}/" from the version check's
//   asset address, or "{host root}/{DEV|LIVE|REVIEW|BETA}/{version}/" once the
//   developers' server picker chose a host and an environment; the picker's
//   choice wins over any later asset address. The content files of a version
//   lie in its folder "Android" (DownloadPath).
//
// Decided:
// - A repeated AddDown answered from the store reports success (error flag
//   false). The stored record is a success, and the bundle step treats the
//   flag as fatal, so reporting it as an error would quit a run whose file
//   was already there.
// - A file name is appended to a base address, and names come from
//   downloaded lists, so a name must stay inside the folder it is asked in:
//   an empty name, one with a scheme (":" before the first "/"), a leading
//   "/", a "\", a "." or ".." segment, an empty segment, "?", "#", "%" or a
//   control character is refused. The refusal is logged as an error and
//   reported to the callback at once with the error flag set; nothing is
//   fetched or stored.
// - A non-2xx HTTP status is a failure ("HTTP status 404"); redirects are
//   followed. A request that receives nothing for StallTimeoutMs, or whose
//   body passes MaxBodyBytes, fails, so one stalled or endless reply cannot
//   hold the queue for good.
// - A manager destroyed while a request runs stops it and waits for its
//   worker; no callback follows.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

// Which content host.
PF_ENUM(ZuE_CDN_Type, int, (TOLVANEZ, 0), (AWS, 1), (CHINA, 2), (NONE, 3));
// The content environment; its name is a folder of the content root.
PF_ENUM(ZuE_CDN_PATH_TYPE, int, (DEV, 0), (LIVE, 1), (REVIEW, 2), (BETA, 3), (NONE, 4));

class ZuDownInfo;
using DownCallback = std::function<void(const std::shared_ptr<ZuDownInfo>& downInfo, bool error)>;

// What the finished web request left: the address, the HTTP status (0 when
// no reply came) and the error text (empty on success).
struct ZuWebDownResult {
    std::string url;
    int status = 0;
    std::string error;
};

// One request and, once it ran, its result.
class ZuDownInfo {
public:
    ZuDownInfo() = default;
    ZuDownInfo(std::string fileName, std::string webURL, DownCallback callback);
    ZuDownInfo(std::string configKey, std::string fileName, std::string version, std::string webURL,
               DownCallback callback);

    // _webPath + _fileName.
    std::string GetURL() const;
    void SetURL(std::string webURL, std::string fileName);

    std::string _fileName;   // possibly with folders
    std::string _ver;
    std::string _webPath;    // the base address the name is appended to
    std::shared_ptr<const ZuWebDownResult> _down; // none until the request ran (and for a refused name)
    std::string _dataText;
    std::vector<std::uint8_t> _dataByte;
    std::string _url;        // the address actually fetched
    DownCallback _callBackFunc;
    bool _errorLog = true;
    std::string _saveKey;
};

class ZuDownloadManager : public pf::ScriptBehaviour {
public:
    // The host roots, one per content host: HTTPS addresses with no trailing
    // "/". Configuration of the build; empty until it sets them.
    static inline std::string _tolvanezCDN;
    static inline std::string _amazonCDN;
    static inline std::string _chinaCDN;

    // Limits of one request (see the note above).
    static inline int StallTimeoutMs = 30000;
    static inline std::uint64_t MaxBodyBytes = std::uint64_t{64} << 20;

    // A new object "DownLoader" with a manager, which becomes the instance.
    static ZuDownloadManager* Create();
    // The current instance; none before Create() or once it is destroyed.
    static ZuDownloadManager* Instance();

    // The content root with the application version, ending in "/".
    static inline std::string CDN_URL;
    // A content root the run named itself (without its version folder): kept
    // over the version check's choice, so a run can point its downloads at a
    // content server of its own. Empty: the version check chooses.
    static inline std::string pinnedContentRoot;
    static std::string DownloadPath();   // CDN_URL + "Android/"
    static std::string StreamingPath();  // the streaming-assets folder + "/"
    static std::string GetLocalPath();   // the persistent data folder + "/"
    static std::string _platformName() { return "Android"; }

    // Request a file, answered from the result store when possible.
    void AddDown(std::shared_ptr<ZuDownInfo> downInfo);
    // Request a file, always fetched.
    void AddDownQueue(std::shared_ptr<ZuDownInfo> downInfo);

    void SetCDNPath(ZuE_CDN_Type type, ZuE_CDN_PATH_TYPE path);
    void SetCDNPath(const std::string& path);
    // The host root of the chosen host; empty for NONE.
    std::string GetOgnCDNPath() const;

    // The store's key of a requested name: its file-name part, upper-cased.
    static std::string KeyOf(std::string_view fileName);
    // A name that may be appended to a base address (see the note above).
    static bool IsSafeFileName(std::string_view fileName);

    bool IsDown() const { return _isDown; }
    std::size_t QueuedCount() const { return _queueDownload.size(); }
    // The stored successful result of that name, or none.
    std::shared_ptr<ZuDownInfo> StoredResult(std::string_view fileName) const;

    ZuE_CDN_Type CdnType() const { return _cdnType; }
    ZuE_CDN_PATH_TYPE CdnPathType() const { return _cdnPathType; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Refused(const std::shared_ptr<ZuDownInfo>& downInfo);
    pf::Routine _UpdateDown(std::shared_ptr<ZuDownInfo> downInfo);
    void BuildPickerRoot();

    static inline ZuDownloadManager* _Instance = nullptr;
    std::deque<std::shared_ptr<ZuDownInfo>> _queueDownload;
    std::map<std::string, std::shared_ptr<ZuDownInfo>> _dicResultDown;
    bool _isDown = false;
    ZuE_CDN_Type _cdnType = ZuE_CDN_Type::NONE;
    ZuE_CDN_PATH_TYPE _cdnPathType = ZuE_CDN_PATH_TYPE::NONE;
};
