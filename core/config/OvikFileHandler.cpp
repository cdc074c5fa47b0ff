/*
 * Reads and writes files in three forms: encrypted text under one shared key, plain UTF-8 text
 * with a byte order mark, and raw bytes. Encrypted calls pass the current key to DecryptFile or
 * EncryptFile, directly or on a worker, so a file must be read under the key it was written with.
 * Whole-file writes go through WriteAtomic; LogFile appends. The encrypted and text calls let
 * exceptions out, while the raw byte calls log them.
 */
#include "core/config/OvikFileHandler.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/WorkerTask.h"
#include "platform/lib/Aes.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Utf16.h"

// Shared by all encrypted calls, and the default until SetFileKey replaces it.
std::string OvikFileHandler::s_skey{OvikFileHandler::kDefaultFileKey};

namespace {

// The cipher's failures name the file, so a log line says which cache broke.
std::string DecryptFile(const std::string& password, const std::string& filename, std::uint64_t maxBytes) {
    std::error_code statusError;
    // The error_code form does not throw on a failed query. A missing file or an unreadable status
    // passes this test and is left to the read below; only something that exists and is not a
    // regular file, such as a directory or a pipe, is refused here. Links are followed, so a link
    // to a regular file is accepted.
    const std::filesystem::file_status status = std::filesystem::status(filename, statusError);
    if (!statusError && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw pf::IOException("encrypted file " + filename + " is not a regular file");
    std::optional<std::vector<std::uint8_t>> read = pf::Files::TryReadAllBytes(filename, maxBytes);
    if (!read)
        throw pf::IOException("encrypted file " + filename + " is longer than the limit of " +
                              std::to_string(maxBytes) + " bytes");
    const std::vector<std::uint8_t> bytes = std::move(*read);
    try {
        return pf::Aes::DecryptFileText(password, bytes);
    } catch (const pf::CryptographicException& e) {
        // Rethrown as the same type, so a handler for CryptographicException still matches.
        throw pf::CryptographicException("encrypted file " + filename + " (" + std::to_string(bytes.size()) +
                                         " bytes) cannot be read: " + e.what());
    }
}

void EncryptFile(const std::string& password, const std::string& filename, std::span<const std::string_view> parts) {
    // The whole cipher text is built before the file is touched, so a failure to encrypt leaves
    // the existing file as it was.
    pf::Files::WriteAtomic(filename, pf::Aes::EncryptFileText(password, parts));
}

void EncryptFile(const std::string& password, const std::string& filename, std::string_view data) {
    // The span points at the parameter itself, which outlives the inner call.
    EncryptFile(password, filename, std::span<const std::string_view>(&data, 1));
}

} // namespace

const std::string& OvikFileHandler::skey() { return s_skey; }

void OvikFileHandler::SetFileKey(std::string_view password) {
    // Checked before the assignment, so a refused password leaves the previous key in force.
    // Changing the key does not re-encrypt existing files.
    if (password.empty()) throw pf::ArgumentException("[OvikFileHandler] the file password is empty");
    s_skey.assign(password);
}

std::string OvikFileHandler::GetWritablePath() {
    std::string result = pf::Application::PersistentDataPath();
    // Declared outside the try so that whatever was obtained before a failure can still be
    // disposed of below. The result starts as the persistent data path and is replaced only by a
    // non-empty answer.
    pf::android::AndroidJavaObject activity, filesDir;
    try {
        pf::android::AndroidJavaClass player("com.unity3d.player.UnityPlayer");
        activity = player.GetStatic<pf::android::AndroidJavaObject>("currentActivity");
        filesDir = activity.Call<pf::android::AndroidJavaObject>("getFilesDir");
        std::string path = filesDir.Call<std::string>("getCanonicalPath");
        if (!path.empty()) result = std::move(path);
    } catch (const std::exception& e) {
        // Only a device has an activity to ask: on a desktop build the
        // fallback is the answer, and an error line on every call is noise.
        if (pf::android::Bridge::DeviceMode()) ZuLogger::LogException(e);
    }
    // Either object may still be null if a call above threw, hence the separate tests.
    if (!filesDir.IsNull()) filesDir.Dispose();
    if (!activity.IsNull()) activity.Dispose();
    return result;
}

void OvikFileHandler::WriteEncryptFile(const std::string& filename, std::string_view data) {
    EncryptFile(s_skey, filename, data);
}

void OvikFileHandler::WriteEncryptFile(const std::string& filename, std::span<const std::string_view> parts) {
    EncryptFile(s_skey, filename, parts);
}

std::string OvikFileHandler::ReadEncryptFile(const std::string& filename) {
    return DecryptFile(s_skey, filename, MaxEncryptFileBytes);
}

std::string OvikFileHandler::ReadEncryptFile(const std::string& filename, std::uint64_t maxBytes) {
    return DecryptFile(s_skey, filename, maxBytes);
}

pf::Task<void> OvikFileHandler::WriteEncryptFileAsync(std::string filename, std::string data) {
    // The key is copied on the calling thread, so a later SetFileKey does not affect a write
    // already queued. The task owns the name and the data too, because the caller's strings may be
    // gone when it runs.
    return pf::RunOnWorker<void>([password = s_skey, filename = std::move(filename), data = std::move(data)] {
        EncryptFile(password, filename, data);
    });
}

pf::Task<std::string> OvikFileHandler::ReadEncryptFileAsync(std::string filename) {
    // As with the write, the key is the one in force at the call, not when the worker starts.
    return pf::RunOnWorker<std::string>(
        [password = s_skey, filename = std::move(filename), maxBytes = MaxEncryptFileBytes] {
            return DecryptFile(password, filename, maxBytes);
        });
}

void OvikFileHandler::WriteFile(const std::string& filename, std::string_view data) {
    // The mark takes three bytes, so writing "abc" makes a file of six.
    std::string bytes(pf::kUtf8Bom);
    bytes.append(data);
    pf::Files::WriteAtomic(filename, bytes);
}

std::string OvikFileHandler::ReadFile(const std::string& filename) { return pf::Files::ReadAllText(filename); }

void OvikFileHandler::ReadFileLineByLine(const std::string& filename,
                                         const std::function<void(const std::string&)>& callback) {
    pf::Files::ReadLines(filename, callback);
}

void OvikFileHandler::LogFile(const std::string& filename, std::string_view data) {
    // The mark belongs only at the start, so it is added when the file is missing or empty; later
    // appends would otherwise put it in the middle of the text. No line break is added, so the
    // caller supplies it.
    const bool fresh = !pf::Files::Exists(filename) || pf::Files::Size(filename) == 0;
    std::string bytes;
    if (fresh) bytes.assign(pf::kUtf8Bom);
    bytes.append(data);
    pf::Files::AppendAllText(filename, bytes);
}

std::optional<std::vector<std::uint8_t>> OvikFileHandler::ReadFileBytes(const std::string& filename) {
    try {
        // An empty file gives an empty vector here; nullopt means the read failed.
        return pf::Files::ReadAllBytes(filename);
    } catch (const std::exception& e) {
        ZuLogger::LogError("[OvikFileHandler.ReadFileBytes] error = {0}", std::string(e.what()));
        return std::nullopt;
    }
}

void OvikFileHandler::WriteFile(const std::string& filename, std::span<const std::uint8_t> data) {
    try {
        pf::Files::WriteAtomic(filename, data);
    } catch (const std::exception& e) {
        // The failure ends here: the caller sees no exception or result, only the log has it.
        ZuLogger::LogError("[OvikFileHandler.WriteFile] error = {0}", std::string(e.what()));
    }
}

void OvikFileHandler::ReadFile(const std::string& filename, const BytesCallback& callback) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = pf::Files::ReadAllBytes(filename);
        // Unlike ReadFileBytes, an empty file is reported as nullopt, the same as a failed read.
        if (bytes->empty()) bytes.reset();
    } catch (const std::exception& e) {
        ZuLogger::LogError("[OvikFileHandler.ReadFile] error = {0}", std::string(e.what()));
        bytes.reset();
    }
    // Called outside the try, so an exception from the callback reaches the caller instead of
    // being logged as a read error.
    if (callback) callback(bytes);
}
