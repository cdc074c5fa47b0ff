#include "net/http/HttpResponseBody.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/log/ZuLogger.h"
#include "net/http/LibraryLog.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Utf16.h"

namespace Tolvane::Http {

using Tolvane::Log::Logger;

struct HttpResponseBody::FileStream {
    std::string path;
    std::ofstream out;
};

HttpResponseBody::HttpResponseBody(std::shared_ptr<HttpResponseProgress> progress_, bool computeHash_,
                                   HashAlgorithm hashAlgorithm_)
    : progress(std::move(progress_)), computeHash(computeHash_), hashAlgorithm(std::move(hashAlgorithm_)) {}

HttpResponseBody::~HttpResponseBody() { DisposeCore(true); }

void HttpResponseBody::ThrowTooLarge(std::int64_t length) {
    throw pf::InvalidOperationException("Too large content : length=" + std::to_string(length));
}

void HttpResponseBody::CheckMemoryLimit(std::int64_t length) {
    const std::int64_t limit = MaxMemoryBytes.load();
    if (length > limit)
        throw ResponseTooLargeException("A response body of at least " + std::to_string(length) +
                                        " bytes passes the in-memory limit of " + std::to_string(limit) +
                                        " bytes (HttpResponseBody::MaxMemoryBytes)");
}

void HttpResponseBody::SetOwnMemoryLimit(std::int64_t bytes, std::string setting) {
    ownMemoryLimit = bytes;
    ownMemorySetting = std::move(setting);
}

void HttpResponseBody::CheckOwnMemoryLimit(std::int64_t length) const {
    CheckMemoryLimit(length);
    if (ownMemoryLimit && length > *ownMemoryLimit)
        throw ResponseTooLargeException("A response body of at least " + std::to_string(length) +
                                        " bytes passes the in-memory limit of " + std::to_string(*ownMemoryLimit) +
                                        " bytes (" + ownMemorySetting + ")");
}

void HttpResponseBody::Create(std::optional<std::string> contentType_, int kind) {
    Cancel();
    contentType = std::move(contentType_);
    streamKind = kind;
    if (computeHash && hashAlgorithm) hash = hashAlgorithm();
}

void HttpResponseBody::DownloadToMemory(std::optional<std::string> contentType_, std::int64_t expectedLength) {
    if (expectedLength > MaxContentLength)
        throw pf::ArgumentOutOfRangeException("Too large expectedContentLength : " + std::to_string(expectedLength));
    CheckOwnMemoryLimit(expectedLength);
    Create(std::move(contentType_), MemoryStream);
    memory.clear();
    pieces.clear();
    // With room to decode the body in place as JSON (see ResponseJson).
    if (expectedLength > 0) memory.reserve(static_cast<std::size_t>(expectedLength) + pf::kJsonDecodeRoom);
}

void HttpResponseBody::DownloadToFile(std::string finalPath, std::string tempPath,
                                      std::optional<std::string> contentType_, bool createTempFile) {
    const std::string folder = pf::Files::DirectoryName(tempPath);
    if (!folder.empty() && !pf::Files::DirectoryExists(folder)) pf::Files::CreateDirectory(folder);
    std::unique_ptr<FileStream> stream;
    if (createTempFile) {
        stream = std::make_unique<FileStream>();
        stream->path = tempPath;
        stream->out.open(tempPath, std::ios::binary | std::ios::trunc);
        if (!stream->out) throw pf::IOException("Cannot open temporary file: " + tempPath);
    }
    Create(std::move(contentType_), stream ? TempFileStream : NoStream);
    file = std::move(stream);
    tempFilePath = std::move(tempPath);
    downloadToFile = std::move(finalPath);
}

void HttpResponseBody::Write(const char* buffer, std::int64_t length) {
    if (length < 1 || streamKind == NoStream) return;
    if (streamKind == MemoryStream) {
        if (downloadedLength + length > MaxContentLength) ThrowTooLarge(downloadedLength + length);
        CheckOwnMemoryLimit(downloadedLength + length);
        AppendToMemory(buffer, static_cast<std::size_t>(length));
    } else {
        file->out.write(buffer, static_cast<std::streamsize>(length));
        if (!file->out) throw pf::IOException("Write to temporary file failed: " + file->path);
    }
    downloadedLength += length;
    if (hash) hash->Update(std::string_view(buffer, static_cast<std::size_t>(length)));
    if (progress) progress->OnWrite(length);
}

void HttpResponseBody::AppendToMemory(const char* buffer, std::size_t length) {
    if (pieces.empty() && memory.capacity() - memory.size() >= length) {
        memory.append(buffer, length); // within the reserve for the expected length
        return;
    }
    if (pieces.empty() || pieces.back().capacity() - pieces.back().size() < length) {
        // Pieces grow with the body, from 64 KiB to 4 MiB, so a small reply
        // takes little and a large one few pieces.
        constexpr std::size_t kSmallestPiece = std::size_t{64} << 10;
        constexpr std::size_t kLargestPiece = std::size_t{4} << 20;
        const std::size_t held = static_cast<std::size_t>(downloadedLength);
        pieces.emplace_back();
        pieces.back().reserve(std::max(length, std::clamp(held, kSmallestPiece, kLargestPiece)));
    }
    pieces.back().append(buffer, length);
}

void HttpResponseBody::JoinPieces() {
    if (pieces.empty()) return;
    std::size_t total = memory.size();
    for (const std::string& piece : pieces) total += piece.size();
    memory.reserve(total + pf::kJsonDecodeRoom);
    while (!pieces.empty()) {
        memory.append(pieces.front());
        pieces.pop_front();
    }
}

void HttpResponseBody::SetCompleted(std::string_view md5) {
    if (completed) return;
    JoinPieces();
    if (hash) {
        if (downloadedLength > 0) responseHash = pf::Digest::LowerHex(hash->Final());
        hash.reset();
    } else {
        responseHash = std::string(md5);
    }
    if (downloadToFile && !downloadToFile->empty()) {
        if (file) {
            file->out.flush();
            const bool ok = static_cast<bool>(file->out);
            file->out.close();
            file.reset();
            streamKind = NoStream;
            if (!ok) throw pf::IOException("Write to temporary file failed: " + tempFilePath.value_or(""));
        } else if (!tempFilePath || !pf::Files::Exists(*tempFilePath)) {
            throw pf::FileNotFoundException("Temp file not found!");
        }
        if (pf::Files::Exists(*downloadToFile)) pf::Files::Delete(*downloadToFile);
        ZuLogger::Log("[HttpResponseBody] FileMove");
        pf::Files::Move(*tempFilePath, *downloadToFile);
    }
    completed = true;
}

std::optional<std::string> HttpResponseBody::ResponseText() {
    if (!HoldResponseText()) return std::nullopt;
    return responseText;
}

bool HttpResponseBody::HoldResponseText() {
    if (responseText) return true;
    if (!completed || textTaken) return false;
    if (downloadedLength > MaxContentLength) ThrowTooLarge(downloadedLength);
    if (downloadedLength == 0)
        responseText = std::string();
    else if (downloadToFile && !downloadToFile->empty())
        responseText = pf::Files::ReadAllText(*downloadToFile);
    else
        responseText = pf::SanitizeUtf8(std::string_view(memory).substr(0, static_cast<std::size_t>(downloadedLength)));
    return true;
}

pf::Texture2D* HttpResponseBody::ResponseTexture() {
    if (auto* kept = responseTexture.Get()) return kept;
    if (!completed || downloadedLength == 0) return nullptr;
    if (downloadedLength > MaxContentLength) ThrowTooLarge(downloadedLength);
    std::vector<std::uint8_t> bytes;
    if (downloadToFile && !downloadToFile->empty()) {
        bytes = pf::Files::ReadAllBytes(*downloadToFile);
        if (bytes.size() > static_cast<std::size_t>(downloadedLength)) bytes.resize(static_cast<std::size_t>(downloadedLength));
    } else {
        const auto n = static_cast<std::size_t>(downloadedLength);
        bytes.assign(memory.begin(), memory.begin() + static_cast<std::ptrdiff_t>(std::min(n, memory.size())));
    }
    pf::Texture2D* texture = pf::Texture2D::Create(0, 0, pf::TextureFormat::ARGB32, false);
    responseTexture = pf::Ref<pf::Texture2D>(texture);
    texture->LoadImage(bytes);
    return texture;
}

std::optional<std::vector<std::uint8_t>> HttpResponseBody::GetBytes() {
    if (!downloadToFile || downloadToFile->empty()) return std::nullopt;
    auto bytes = pf::Files::ReadAllBytes(*downloadToFile);
    if (bytes.size() > static_cast<std::size_t>(downloadedLength)) bytes.resize(static_cast<std::size_t>(downloadedLength));
    return bytes;
}

bool HttpResponseBody::WithTextBuffer(pf::json_detail::FunctionRef<void(std::string&)> read) {
    if (!completed || textTaken) return false;
    if (downloadedLength > MaxContentLength) ThrowTooLarge(downloadedLength);
    const bool inMemory = !downloadToFile || downloadToFile->empty();
    if (!responseText && inMemory && memory.size() == static_cast<std::size_t>(downloadedLength) &&
        pf::IsValidUtf8(memory)) {
        read(memory);
        return true;
    }
    if (!HoldResponseText()) return false;
    read(*responseText);
    return true;
}

std::optional<std::string> HttpResponseBody::TakeText() {
    std::optional<std::string> text;
    if (!WithTextBuffer([&](std::string& held) { text = std::move(held); })) return std::nullopt;
    responseText.reset();
    memory.clear();
    textTaken = true;
    return text;
}

bool HttpResponseBody::WithText(pf::json_detail::FunctionRef<void(std::string_view)> read) {
    return WithTextBuffer([&](std::string& text) { read(text); });
}

bool HttpResponseBody::WithJsonText(pf::json_detail::FunctionRef<void(std::string&)> read) {
    if (!completed) return false;
    if (downloadedLength > MaxContentLength) ThrowTooLarge(downloadedLength);
    if (downloadedLength == 0) return false;
    if (!contentType || contentType->find("application/json") == std::string::npos) return false;
    return WithTextBuffer(read);
}

void HttpResponseBody::CloseStream() {
    if (file) {
        file->out.close();
        file.reset();
    }
    streamKind = NoStream;
}

void HttpResponseBody::Cancel() {
    try {
        CloseStream();
        hash.reset();
        if (tempFilePath && pf::Files::Exists(*tempFilePath)) pf::Files::Delete(*tempFilePath);
    } catch (const std::exception& e) {
        Logger::Exception(e);
    }
    contentType.reset();
    tempFilePath.reset();
    downloadToFile.reset();
    file.reset();
    streamKind = NoStream;
    hash.reset();
    downloadedLength = 0;
}

void HttpResponseBody::DisposeCore(bool finalising) {
    if (disposed) return;
    if (tempFilePath && pf::Files::Exists(*tempFilePath)) {
        try {
            CloseStream();
            pf::Files::Delete(*tempFilePath);
        } catch (const std::exception& e) {
            if (!finalising) Logger::Exception(e);
        }
    }
    if (!finalising) {
        // An in-memory buffer stays: the text, texture and JSON can still be read.
        if (streamKind == TempFileStream) CloseStream();
        hash.reset();
    }
    disposed = true;
}

void HttpResponseBody::Dispose() { DisposeCore(false); }

} // namespace Tolvane::Http
