#pragma once
// Downloads one file over HTTP or HTTPS into a folder under the writable
// folder: the body stored as one file, or read as a zip archive whose files
// are stored one by one. The transfer runs on a thread of its own; a
// per-frame routine on a temporary scene object ("_bFileDownloader") reports
// start, progress, each stored file with its MD5, completion or failure
// through the static events, then removes the object. Nothing in the game
// starts a download yet.
//
// Decided:
// - Every event fires on the main thread. OnDownloadFile is raised by the
//   routine from what the download thread queued, in the order the files
//   were stored and before OnDownloadComplete or OnDownloadError: its
//   handlers may touch main-thread state.
// - Names from outside never leave the target folder: the folder (path) must
//   be relative without "." or ".." segments, and each file name (the
//   address's last path segment, percent-decoded, or an archive entry's last
//   segment) must be one file name, not empty, "." or "..". Anything else
//   fails the download with a pf::ArgumentException naming it, and the
//   stored path is checked to lie inside the writable folder.
// - A file is written under a temporary name beside its target and renamed
//   when whole, so a download that fails never leaves a partial file under
//   the real name; files stored before the failure stay.
// - An HTTP status other than 2xx is a failure ("HTTP status 404").
// - A host object destroyed before the end (a scene change) stops the
//   transfer and waits for its thread; no event follows.
// - Thread priority is not set: no portable way, and nothing waits on it.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"
#include "platform/lib/Exceptions.h"

namespace pf {
class HttpAbort;
}

class FileDownloader : public pf::ScriptBehaviour {
public:
    static constexpr int WebReqeustTimeout = 10000; // ms
    static constexpr int BufferSize = 10240;         // bytes

    enum class DownloadType { DOWNLOAD = 0, UNZIP = 1 };
    enum class ExceptionType { FileAlreadyExists = 0 };

    PF_DECLARE_EXCEPTION(FileDownloadException, pf::Exception, "FileDownloader.FileDownloadException");
    static FileDownloadException MakeException(ExceptionType type);

    // One download. The thread writes the counters and the failure; the
    // routine reads them once a frame.
    struct RequestState {
        std::exception_ptr internalException() const;
        void SetException(std::exception_ptr error);
        std::atomic<std::int64_t> byteDownloaded{0};
        std::atomic<std::int64_t> byteTotal{0};
        float progressRate = 0;
        std::string Uri;
        std::string Url;
        std::string Path;
        std::string basePath;
        bool Overwrite = false;
        DownloadType FileDownloadType = DownloadType::DOWNLOAD;

        // Files stored by the thread and not yet announced: (url, name, md5).
        std::vector<std::tuple<std::string, std::string, std::string>> TakeStoredFiles();
        void AddStoredFile(std::string url, std::string name, std::string md5);

        std::shared_ptr<pf::HttpAbort> abort;
        // The writable folder every stored file must lie in (taken on the
        // main thread when the download starts).
        std::string writableRoot;

    private:
        mutable std::mutex mutex_;
        std::exception_ptr error_;
        std::vector<std::tuple<std::string, std::string, std::string>> stored_;
    };

    static inline pf::Event<const std::string&> OnDownloadStart;
    static inline pf::Event<const std::string&, float> OnDownloadProgressChanged;
    static inline pf::Event<const std::string&, const std::string&, const std::string&> OnDownloadFile;
    static inline pf::Event<const std::string&> OnDownloadComplete;
    static inline pf::Event<const RequestState&> OnDownloadError;

    // The mode follows the address (".zip" after the last "." unpacks);
    // downloadType does not change it. False when the download cannot start
    // (the folder is refused, or no host object could be made).
    static bool DownloadFile(const std::string& url, const std::string& path, DownloadType downloadType,
                             bool overwrite);
    static FileDownloader* CreateSceneObject();
    bool StartDownload(std::shared_ptr<RequestState> state);

    // MD5 as 32 lower-case hexadecimal digits.
    static std::string GetFileHash(const std::string& file);
    static std::string GetStringHash(std::string_view text);
    static void Log(std::string_view) {}

    // The address's last path segment, percent-decoded; "" when it has none.
    static std::string FileNameOf(const std::string& url);
    // A name that may be stored as one file of the target folder.
    static bool IsSafeFileName(std::string_view name);
    // A folder below the writable folder: relative, no "." or ".." segments.
    static bool IsSafeFolder(std::string_view path);

    void Awake() override;

private:
    pf::Routine PerformDownload(std::shared_ptr<RequestState> state);
    static void DownloadThread(const std::shared_ptr<RequestState>& state);
};
