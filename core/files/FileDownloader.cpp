/*
 * Fetches one address on a worker thread and stores the body as one file or, for an archive, as
 * the files in it. DownloadFile fills a RequestState and hands it to StartDownload on a new host
 * object, which starts the PerformDownload routine; that starts DownloadThread and polls it once a
 * frame. The two sides meet in the RequestState, through atomic counters and a mutex around the
 * failure and the stored files, and in an atomic flag that tells when the thread is done. Bytes
 * run from the transport's callbacks into an OutputFile.
 */
#include "core/files/FileDownloader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>

#include "core/config/OvikFileHandler.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Files.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Uri.h"
#include "platform/lib/UrlEncoding.h"
#include "platform/lib/Zip.h"

namespace {

using State = FileDownloader::RequestState;

// One file being stored: written under a temporary name, hashed as it goes,
// renamed to its name when whole.
class OutputFile {
public:
    OutputFile(std::string finalPath, std::string tempPath)
        : finalPath_(std::move(finalPath)), tempPath_(std::move(tempPath)), md5_(pf::DigestKind::Md5) {
        out_.open(tempPath_, std::ios::binary | std::ios::trunc);
        if (!out_) throw pf::IOException("cannot open " + tempPath_ + " for writing");
    }
    // Undoes an unfinished file: done_ is still false when Close was not reached or threw. The
    // stream is closed first because some platforms refuse to remove an open file, and the
    // error_code overload keeps a failed removal from throwing here.
    ~OutputFile() {
        if (out_.is_open()) out_.close();
        if (!done_) {
            std::error_code ec;
            std::filesystem::remove(tempPath_, ec);
        }
    }
    void Write(const char* data, std::size_t size) {
        out_.write(data, static_cast<std::streamsize>(size));
        if (!out_) throw pf::IOException("write to " + tempPath_ + " failed");
        md5_.Update(std::string_view(data, size));
    }
    // The MD5 of what was written.
    std::string Close() {
        // Pushes the buffered bytes out before the state is read; an error on the last of them
        // would otherwise be missed.
        out_.flush();
        const bool ok = static_cast<bool>(out_);
        out_.close();
        if (!ok) throw pf::IOException("write to " + tempPath_ + " failed");
        pf::Files::Move(tempPath_, finalPath_, true);
        done_ = true;
        return pf::Digest::LowerHex(md5_.Final());
    }

private:
    std::string finalPath_, tempPath_;
    std::ofstream out_;
    pf::DigestStream md5_;
    bool done_ = false;
};

// Compares the paths as text, so the file need not exist. With folder /data/w, the path
// /data/w/a/b.txt becomes a/b.txt and is inside, while /data/w/../x becomes ../x and is not. An
// empty result means that no relative path exists.
bool Inside(const std::string& folder, const std::string& path) {
    const auto base = std::filesystem::path(folder).lexically_normal();
    const auto full = std::filesystem::path(path).lexically_normal();
    const auto rel = full.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

// GetFileStream: the folder made when missing; an existing file deleted when
// overwriting, else the download fails.
std::unique_ptr<OutputFile> GetFileStream(const State& state, const std::string& filename) {
    if (filename.empty()) throw pf::IOException("No filename");
    if (!FileDownloader::IsSafeFileName(filename))
        throw pf::ArgumentException("[FileDownloader] refused file name \"" + filename + "\": not one file name");
    const std::string path = pf::Files::Combine(state.basePath, filename);
    // Also covers a RequestState handed straight to StartDownload, whose basePath has not passed
    // IsSafeFolder.
    if (!Inside(state.writableRoot, path))
        throw pf::ArgumentException("[FileDownloader] " + path + " is outside the writable folder");
    if (!pf::Files::DirectoryExists(state.basePath)) pf::Files::CreateDirectory(state.basePath);
    if (pf::Files::Exists(path)) {
        if (!state.Overwrite) throw FileDownloader::MakeException(FileDownloader::ExceptionType::FileAlreadyExists);
        pf::Files::Delete(path);
    }
    // For a.txt the temporary name is .a.txt.part; in the same folder it normally shares the
    // target's file system, so the move can be a plain rename.
    return std::make_unique<OutputFile>(path, pf::Files::Combine(state.basePath, "." + filename + ".part"));
}

std::string LastSegment(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

} // namespace

FileDownloader::FileDownloadException FileDownloader::MakeException(ExceptionType type) {
    switch (type) {
    case ExceptionType::FileAlreadyExists: return FileDownloadException("FileAlreadyExists");
    }
    return FileDownloadException("");
}

std::exception_ptr FileDownloader::RequestState::internalException() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void FileDownloader::RequestState::SetException(std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    error_ = std::move(error);
}

// Takes the list and leaves an empty one under a single lock, so a file added meanwhile is neither
// lost nor announced twice.
std::vector<std::tuple<std::string, std::string, std::string>> FileDownloader::RequestState::TakeStoredFiles() {
    std::lock_guard lock(mutex_);
    return std::exchange(stored_, {});
}

void FileDownloader::RequestState::AddStoredFile(std::string url, std::string name, std::string md5) {
    std::lock_guard lock(mutex_);
    stored_.emplace_back(std::move(url), std::move(name), std::move(md5));
}

bool FileDownloader::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 keeps the null character in the set; a view made from the literal alone would
    // end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Checks the segments between slashes or backslashes: maps/../x is refused at its second one,
// while a..b passes, as do empty segments such as in a//b. An empty path stands for the writable
// folder itself.
bool FileDownloader::IsSafeFolder(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/' || path.front() == '\\' || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string FileDownloader::FileNameOf(const std::string& url) {
    const auto uri = pf::Uri::TryParse(url);
    if (!uri) return {};
    // Cut first and decoded after: an encoded slash (%2F) stays inside the name, where
    // IsSafeFileName refuses it, instead of moving the cut.
    return pf::UrlUnescape(LastSegment(uri->path()), false);
}

std::string FileDownloader::GetFileHash(const std::string& file) {
    return pf::Digest::LowerHex(pf::Digest::Md5(pf::Files::ReadAllBytes(file)));
}

std::string FileDownloader::GetStringHash(std::string_view text) { return pf::Digest::Md5Hex(text); }

bool FileDownloader::DownloadFile(const std::string& url, const std::string& path, DownloadType /*downloadType*/,
                                  bool overwrite) {
    const std::size_t dot = url.find_last_of('.');
    // Takes what follows the last dot of the whole address, query included, and the comparison
    // below is case-sensitive: a.zip unpacks, while a.zip?v=2 gives zip?v=2 and is stored as one
    // file.
    const std::string extension = dot == std::string::npos ? url : url.substr(dot + 1);
    ZuLogger::Log("Extension :: " + extension);
    if (!IsSafeFolder(path)) {
        ZuLogger::LogError("[FileDownloader] refused folder \"" + path + "\": not a relative folder");
        return false;
    }
    auto state = std::make_shared<RequestState>();
    state->FileDownloadType = extension == "zip" ? DownloadType::UNZIP : DownloadType::DOWNLOAD;
    state->Uri = url;
    state->Url = url;
    state->Path = path;
    state->Overwrite = overwrite;
    const std::string writable = OvikFileHandler::GetWritablePath();
    state->basePath = pf::Files::Combine(writable, path);
    state->writableRoot = writable;
    ZuLogger::Log("PersistentDataPath :: " + writable);
    ZuLogger::Log("PATH :: " + path + " || BASE PATH :: " + state->basePath);
    FileDownloader* host = CreateSceneObject();
    return host && host->StartDownload(std::move(state));
}

// A call makes a new host, so downloads can overlap. The events are static and shared, and
// handlers tell downloads apart by the address they are given.
FileDownloader* FileDownloader::CreateSceneObject() {
    return pf::SceneObject::Create("_bFileDownloader")->AddComponent<FileDownloader>();
}

void FileDownloader::Awake() { gameObject()->SetActive(true); }

bool FileDownloader::StartDownload(std::shared_ptr<RequestState> state) {
    if (!state) return false;
    if (state->writableRoot.empty()) state->writableRoot = OvikFileHandler::GetWritablePath();
    StartRoutine(PerformDownload(std::move(state)));
    return true;
}

pf::Routine FileDownloader::PerformDownload(std::shared_ptr<RequestState> state) {
    if (!state) {
        pf::Destroy(gameObject());
        co_return;
    }
    OnDownloadStart.Raise(state->Url);
    // Must exist before the thread starts: DownloadThread puts it into the request and the guard's
    // destructor calls it without a null check.
    state->abort = std::make_shared<pf::HttpAbort>();
    // Stops and waits for the thread when the routine ends early (its host
    // destroyed); the thread holds only the shared state.
    struct ThreadGuard {
        std::shared_ptr<RequestState> state;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
        ~ThreadGuard() {
            if (!thread.joinable()) return;
            // Abort comes before join, or the main thread would wait for the rest of the transfer.
            state->abort->abort();
            thread.join();
        }
    } guard{.state = state, .thread = {}};
    // The closure holds its own references to the state and the flag. DownloadThread catches what
    // is thrown inside it, so the flag is cleared after a failure too and the polling loop ends.
    guard.thread = std::thread([work = pf::BackgroundWork::Token(), state, alive = guard.alive] {
        DownloadThread(state);
        alive->store(false);
    });
    ZuLogger::Log("=-=-=-=-= thread.Start()");
    int lastPercent = -1;
    auto announce = [&] {
        for (auto& [url, name, md5] : state->TakeStoredFiles()) OnDownloadFile.Raise(url, name, md5);
    };
    while (guard.alive->load()) {
        const std::int64_t total = state->byteTotal.load();
        // Without a known length the progress stays 0. With 512 of 2048 bytes it is 0.25, percent
        // 25; the event is raised again when the whole percent changes, not for every block.
        float progress = total < 1 ? 0.0f : static_cast<float>(state->byteDownloaded.load()) / static_cast<float>(total);
        progress = std::clamp(progress, 0.0f, 1.0f);
        const int percent = static_cast<int>(progress * 100.0f);
        if (percent != lastPercent) {
            lastPercent = percent;
            state->progressRate = progress;
            OnDownloadProgressChanged.Raise(state->Url, progress);
        }
        announce();
        co_await pf::NextFrame{};
    }
    guard.thread.join();
    // Picks up files stored since the last pass, or all of them when the thread ended before the
    // first one.
    announce();
    if (state->internalException())
        OnDownloadError.Raise(*state);
    else
        OnDownloadComplete.Raise(state->Url);
    ZuLogger::Log("=-=-=-=-= thread.End()");
    pf::Destroy(gameObject());
}

void FileDownloader::DownloadThread(const std::shared_ptr<RequestState>& state) {
    try {
        pf::HttpRequest request = pf::HttpTransport::Get(state->Uri);
        request.connectTimeoutMs = WebReqeustTimeout;
        request.lowSpeedTimeMs = WebReqeustTimeout;
        request.abort = state->abort;
        int status = 0;
        // What a callback threw: a callback answers the transport with a bool, so the exception
        // waits here until perform has returned.
        std::exception_ptr failure;
        std::unique_ptr<OutputFile> output;
        std::string fileName;
        std::optional<pf::ZipStreamReader> zip;
        const bool unzip = state->FileDownloadType == DownloadType::UNZIP;
        const std::string url = state->Url;

        if (unzip) {
            pf::ZipStreamReader::Handler handler;
            // Folders in the archive are dropped: a/x.txt and b/x.txt both become x.txt, where the
            // second fails with FileAlreadyExists or, with Overwrite, replaces the first. A
            // directory entry opens no output, which the two handlers below test for.
            handler.onEntry = [&](const pf::ZipEntryInfo& entry) {
                if (!pf::ZipStreamReader::IsMethodSupported(entry.method))
                    throw pf::NotSupportedException("Not supported compression method.");
                if (entry.isDirectory) return;
                fileName = LastSegment(entry.name);
                output = GetFileStream(*state, fileName);
            };
            handler.onData = [&](const pf::ZipEntryInfo&, std::span<const std::uint8_t> data) {
                if (output) output->Write(reinterpret_cast<const char*>(data.data()), data.size());
            };
            handler.onEntryEnd = [&](const pf::ZipEntryInfo&) {
                if (!output) return;
                const std::string md5 = output->Close();
                // Without the reset, a directory entry that follows would be taken for a file.
                output.reset();
                state->AddStoredFile(url, fileName, md5);
            };
            zip.emplace(std::move(handler));
        }
        request.onHeaders = [&](int code, const pf::HttpHeaders& headers) {
            status = code;
            for (const auto& [name, value] : headers) {
                if (pf::EqualsOrdinalIgnoreCase(name, "Content-Length")) {
                    try {
                        state->byteTotal.store(std::stoll(value));
                    } catch (const std::exception&) {
                    }
                }
            }
        };
        request.onData = [&](const char* data, std::size_t size) {
            if (status < 200 || status > 299) return false;
            try {
                if (unzip) {
                    zip->Feed(std::string_view(data, size));
                } else {
                    // Opened at the first bytes of an accepted answer: a refused status neither
                    // creates a file nor deletes an existing one.
                    if (!output) {
                        fileName = FileNameOf(state->Uri);
                        output = GetFileStream(*state, fileName);
                    }
                    output->Write(data, size);
                }
                state->byteDownloaded.fetch_add(static_cast<std::int64_t>(size));
                return true;
            } catch (...) {
                failure = std::current_exception();
                return false;
            }
        };
        pf::HttpTransport transport;
        const pf::HttpResult result = transport.perform(request);
        // Comes first: a transfer stopped by a callback may also look like a transport error, and
        // this holds the real cause.
        if (failure) std::rethrow_exception(failure);
        // A refused status stops the body at its first bytes: report the status.
        if (status != 0 && (status < 200 || status > 299))
            throw pf::IOException("[FileDownloader] HTTP status " + std::to_string(status));
        if (!result.error.empty())
            throw pf::IOException(std::string("[FileDownloader] ") + pf::HttpErrorKindName(result.errorKind) + ": " +
                                  result.error);
        if (result.status < 200 || result.status > 299)
            throw pf::IOException("[FileDownloader] HTTP status " + std::to_string(result.status));
        if (unzip) {
            zip->Finish();
        } else {
            if (!output) {
                // An empty body is an empty file.
                fileName = FileNameOf(state->Uri);
                output = GetFileStream(*state, fileName);
            }
            const std::string md5 = output->Close();
            output.reset();
            state->AddStoredFile(url, fileName, md5);
        }
    } catch (...) {
        // By now the locals of the try block are gone, and an unfinished OutputFile has removed
        // its temporary file.
        state->SetException(std::current_exception());
    }
}
