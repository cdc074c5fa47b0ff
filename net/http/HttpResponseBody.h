#pragma once
// The body of one response: received into memory, or into a temporary file
// that is moved to its final path when the body is complete. Optionally
// hashed (MD5) while it streams in; afterwards read as text, as a decoded
// image texture, as the file's bytes, or decoded from JSON.
//
// Threads: created and written on the worker thread, read on the main thread
// once the request has published Done (the request's barriers order the two).
//
// Decided:
// - ResponseJson leaves an in-memory body readable: its text can still be
//   read after a JSON decoding (the buffer is not closed by it). It keeps
//   no decoded copy: the one caller decodes a reply once.
// - The JSON decoding is typed: T is the record type, so a document of the
//   wrong shape is the JSON reader's pf::JsonException, not a cast error.
// - A file body that cannot be written is a pf::IOException naming the file.
// - An in-memory body is capped by MaxMemoryBytes, well below the 2^31 - 1
//   of the text and texture: an expected length past it is refused before
//   anything is reserved, and a write that would pass it is refused before
//   it is appended. Both raise ResponseTooLargeException, which names the
//   setting; the request does not retry it (the same peer would send the
//   same body again). A body written to a file is not capped here.
// - An in-memory body without an expected length is received in pieces and
//   joined into one buffer when it completes, each piece let go as it is
//   copied: a growing buffer would copy itself at every doubling and hold
//   about twice the limit just before a body past it is refused.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "net/http/HttpResponseProgress.h"
#include "platform/engine/Object.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

namespace pf {
class Texture2D;
}

namespace Tolvane::Http {

// A reply larger than a limit of ours: the body kept in memory, or what a gzip
// body inflates to. .NET's HttpClient reports a full response buffer as an
// HttpRequestException; the type name follows it.
PF_DECLARE_EXCEPTION(ResponseTooLargeException, pf::InvalidOperationException, "System.Net.Http.HttpRequestException");

class HttpResponseBody {
public:
    // Makes a new running hash (MD5 in practice).
    using HashAlgorithm = std::function<std::unique_ptr<pf::DigestStream>()>;
    static constexpr std::int64_t MaxContentLength = 2147483647; // 2^31 - 1
    // The most an in-memory body may hold, in bytes. Far above any reply the
    // game reads into memory (API documents, images, gzip tables), far below
    // what a hostile peer could announce. Read by the workers as they write,
    // hence atomic; set it before the requests it should govern are sent.
    static inline std::atomic<std::int64_t> MaxMemoryBytes{256LL * 1024 * 1024};
    // ResponseTooLargeException when an in-memory body of `length` bytes would pass MaxMemoryBytes.
    static void CheckMemoryLimit(std::int64_t length);
    // A lower limit of this body's own, named by its setting in a refusal;
    // CheckOwnMemoryLimit checks both.
    void SetOwnMemoryLimit(std::int64_t bytes, std::string setting);
    void CheckOwnMemoryLimit(std::int64_t length) const;

    HttpResponseBody(std::shared_ptr<HttpResponseProgress> progress, bool computeHash, HashAlgorithm hashAlgorithm);
    // The finaliser's part of Dispose: the temporary file is deleted.
    virtual ~HttpResponseBody();
    HttpResponseBody(const HttpResponseBody&) = delete;
    HttpResponseBody& operator=(const HttpResponseBody&) = delete;

    // An expected length of 2^31 or more is pf::ArgumentOutOfRangeException
    // "Too large expectedContentLength : <length>"; one past MaxMemoryBytes is
    // ResponseTooLargeException.
    void DownloadToMemory(std::optional<std::string> contentType, std::int64_t expectedLength);
    // Creates the temporary file's folder; opens (truncates) the file when createTempFile.
    void DownloadToFile(std::string finalPath, std::string tempPath, std::optional<std::string> contentType,
                        bool createTempFile);

    void Write(const char* buffer, std::int64_t length);
    // Nothing when already completed. A missing temporary file is
    // pf::FileNotFoundException "Temp file not found!".
    void SetCompleted(std::string_view md5);

    bool IsCompleted() const { return completed; }
    bool IsDisposed() const { return disposed; }
    const std::optional<std::string>& ResponseHash() const { return responseHash; }
    const std::optional<std::string>& ContentType() const { return contentType; }
    std::int64_t DownloadedLength() const { return downloadedLength; }
    const std::optional<std::string>& DownloadToFilePath() const { return downloadToFile; }

    // None before completion; "Too large content : length=<n>" (pf::InvalidOperationException)
    // from 2^31 bytes; invalid UTF-8 sequences read as U+FFFD.
    std::optional<std::string> ResponseText();
    // None before completion or for an empty body. Main thread (makes an engine texture).
    virtual pf::Texture2D* ResponseTexture();
    // The file's bytes for a download to file; none for an in-memory body.
    virtual std::optional<std::vector<std::uint8_t>> GetBytes();

    // None when not completed, empty, or the "Content-Type" does not contain
    // "application/json"; a malformed document is the JSON reader's exception.
    // Each call decodes the body again; nothing of it is kept here.
    template <class T>
    std::optional<T> ResponseJson() {
        std::optional<T> decoded;
        if (!WithJsonText([&](std::string& text) { decoded.emplace(pf::FromJsonInPlace<T>(text)); }))
            return std::nullopt;
        return decoded;
    }
    // Calls read with the body's text as ResponseText gives it, without a
    // copy; false (and no call) before completion.
    bool WithText(pf::json_detail::FunctionRef<void(std::string_view)> read);
    // Moves out the text that ResponseJson and WithText read, for a caller
    // that keeps a large part of it; the body holds no text afterwards
    // (ResponseText is none). None before completion.
    std::optional<std::string> TakeText();

    void Cancel();
    virtual void Dispose();

private:
    void Create(std::optional<std::string> contentType, int streamKind);
    void CloseStream();
    void AppendToMemory(const char* buffer, std::size_t length);
    void JoinPieces();
    void DisposeCore(bool finalising);
    // Calls read with the body's text in a buffer it may change while it
    // reads, if it puts it back; false without a text. A body of valid UTF-8
    // is read where it lies: a table's reply is tens of megabytes, and a copy
    // of it per reading adds up.
    bool WithTextBuffer(pf::json_detail::FunctionRef<void(std::string&)> read);
    // Makes responseText hold the text; false before completion.
    bool HoldResponseText();
    // The same for a body of JSON (see ResponseJson).
    bool WithJsonText(pf::json_detail::FunctionRef<void(std::string&)> read);
    static void ThrowTooLarge(std::int64_t length);

    bool completed = false;
    bool disposed = false;
    std::shared_ptr<HttpResponseProgress> progress;
    bool computeHash;
    HashAlgorithm hashAlgorithm;
    std::optional<std::string> contentType;
    std::optional<std::string> tempFilePath;
    std::optional<std::string> downloadToFile;

    struct FileStream;
    enum StreamKind { NoStream = 0, MemoryStream = 1, TempFileStream = 2 };
    int streamKind = NoStream;
    std::string memory;                // the in-memory buffer (kept after completion)
    bool textTaken = false;            // TakeText moved the text out
    std::deque<std::string> pieces;    // what did not fit in memory's reserve, until completion
    std::unique_ptr<FileStream> file;  // the temporary file while it is written
    std::unique_ptr<pf::DigestStream> hash;
    std::int64_t downloadedLength = 0;
    std::optional<std::int64_t> ownMemoryLimit;
    std::string ownMemorySetting;

    std::optional<std::string> responseText;
    pf::Ref<pf::Texture2D> responseTexture;
    std::optional<std::string> responseHash;
};

} // namespace Tolvane::Http
