#pragma once
// The application's files in its private storage: the writable folder, plain
// text and byte files, and text files encrypted with AES.
//
// Encrypted file (the format of the files already on players' devices, the
// game-data table caches among them): nothing but the AES-256-CBC / PKCS#7
// ciphertext of the UTF-8 byte-order mark followed by the text as UTF-8, under
// a key and IV derived from the file password with .NET's PasswordDeriveBytes
// (SHA-1, 100 iterations, salt = the password's length in decimal digits;
// platform/lib/KeyDerivation.h). Every file shares that key and IV, so equal
// leading blocks show; the format stays because stored files need it.
//
// Decided:
// - The password is a runtime setting (SetFileKey). Its built-in default is a
//   placeholder of the password's form (9 letters and 3 symbols), not the
//   password earlier installations wrote their files with, which this tree
//   does not hold: files written by those read only once the application
//   sets their password (DW_FILES_PASSPHRASE) before the first file is read.
//   Under the placeholder the caches this client writes itself read back.
// - Every write of a whole file (encrypted, text or bytes) replaces the file
//   atomically (temporary file, then rename): a crash or a failing disk in
//   the middle leaves the old file whole, never a truncated one.
// - A damaged encrypted file (a length that is not a positive multiple of 16,
//   bad padding, text that is not UTF-8 after decryption) is a
//   pf::CryptographicException naming the file, as is one written with
//   another password in the usual case (CBC has no check of its own, so a
//   wrong password that leaves valid padding and valid UTF-8 cannot be told
//   apart; that is about one file in 65536). The caller decides the fallback
//   (the table cache downloads the table again).
// - An encrypted file is read whole and then decrypted into a copy, so it is
//   held to a limit (MaxEncryptFileBytes, or the caller's) before it is
//   read: a longer file is a pf::IOException naming the file and the limit,
//   found after reading at most the limit. Only a regular file (or a link to
//   one) is read: a device or pipe in its place (a link to /dev/zero) is a
//   pf::IOException before anything is read.
// - GetWritablePath asks the Android activity for its files folder and falls
//   back to the engine's persistent data folder when that fails (always on
//   Linux, where the persistent data folder is the per-user application
//   data folder the app configures). The failure is an error line on a
//   device (the bridge's device mode) only; a desktop build answers the
//   fallback without one.
// - The asynchronous forms do the file and cipher work on a thread of their
//   own and complete their task on the main thread; they share nothing but
//   the password, which is read when the task starts.
//
// Text readers accept a leading UTF-8, UTF-16 or UTF-32 byte-order mark (which
// switches the decoding) and drop it; without one they read UTF-8.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Task.h"

class OvikFileHandler {
public:
    OvikFileHandler() = delete;

    // A placeholder of the password's form, not the one earlier installations
    // used (see the note at the top).
    static constexpr std::string_view kDefaultFileKey = "DuskWarde!@#";
    static const std::string& skey();
    // An empty password is a pf::ArgumentException.
    static void SetFileKey(std::string_view password);

    static std::string GetWritablePath();

    // Longest encrypted file read when the caller names no limit. The only
    // encrypted files are the game-data table caches, whose own limit
    // (a little above GameDBTable::MaxTextBytes) is what their reader passes.
    static inline std::uint64_t MaxEncryptFileBytes = std::uint64_t{64} << 20;

    // Errors reach the caller (pf::IOException and its kin, or
    // pf::ArgumentException for text that is not UTF-8).
    static void WriteEncryptFile(const std::string& filename, std::string_view data);
    // The text the parts make together, not joined first (a table's cache is
    // its header lines and megabytes of text); each part whole UTF-8.
    static void WriteEncryptFile(const std::string& filename, std::span<const std::string_view> parts);
    // A missing file is pf::FileNotFoundException (nothing is created); a
    // damaged one pf::CryptographicException.
    static std::string ReadEncryptFile(const std::string& filename);
    static std::string ReadEncryptFile(const std::string& filename, std::uint64_t maxBytes);
    // The same, completing with the error.
    static pf::Task<void> WriteEncryptFileAsync(std::string filename, std::string data);
    static pf::Task<std::string> ReadEncryptFileAsync(std::string filename);

    // The byte-order mark and the text as UTF-8.
    static void WriteFile(const std::string& filename, std::string_view data);
    static std::string ReadFile(const std::string& filename);
    // Each line without its end (LF, CR or CR LF); a last line without an end
    // counts. Each goes to the callback once it is read, so a read error
    // part-way reaches the caller after the lines before it.
    static void ReadFileLineByLine(const std::string& filename, const std::function<void(const std::string&)>& callback);
    // Appends the text as UTF-8; the byte-order mark first only when the file
    // is created or empty.
    static void LogFile(const std::string& filename, std::string_view data);

    // The file's bytes, or none after a failure (handed to the formatted error
    // log, which keeps nothing).
    static std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& filename);
    // Failures go to the formatted error log; nothing is raised.
    static void WriteFile(const std::string& filename, std::span<const std::uint8_t> data);
    // Calls back once: the bytes, or none for an empty file or a failure.
    // An empty callback is not called.
    using BytesCallback = std::function<void(const std::optional<std::vector<std::uint8_t>>&)>;
    static void ReadFile(const std::string& filename, const BytesCallback& callback);

private:
    static std::string s_skey;
};

// The same synchronous operations with the same password and formats.
// Nothing in the application calls it.
class ZuFileHandler {
public:
    ZuFileHandler() = delete;
    static std::string GetWritablePath() { return OvikFileHandler::GetWritablePath(); }
    static void WriteEncryptFile(const std::string& filename, std::string_view data) {
        OvikFileHandler::WriteEncryptFile(filename, data);
    }
    static std::string ReadEncryptFile(const std::string& filename) { return OvikFileHandler::ReadEncryptFile(filename); }
    static void WriteFile(const std::string& filename, std::string_view data) { OvikFileHandler::WriteFile(filename, data); }
    static std::string ReadFile(const std::string& filename) { return OvikFileHandler::ReadFile(filename); }
    static void ReadFileLineByLine(const std::string& filename, const std::function<void(const std::string&)>& callback) {
        OvikFileHandler::ReadFileLineByLine(filename, callback);
    }
    static void LogFile(const std::string& filename, std::string_view data) { OvikFileHandler::LogFile(filename, data); }
    static std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& filename) {
        return OvikFileHandler::ReadFileBytes(filename);
    }
    static void WriteFile(const std::string& filename, std::span<const std::uint8_t> data) {
        OvikFileHandler::WriteFile(filename, data);
    }
    static void ReadFile(const std::string& filename, const OvikFileHandler::BytesCallback& callback) {
        OvikFileHandler::ReadFile(filename, callback);
    }
};
