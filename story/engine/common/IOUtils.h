#pragma once
// Whole-file reads and writes for the save slots and the local resource
// provider. The file work runs on a worker thread so a large file never holds
// up a frame; the returned task completes through the main-thread task queue,
// so whoever awaits it resumes on the main thread. A failure (missing file,
// no access) ends the task faulted with the platform's file error; callers
// decide what to report.
//
// Writes replace the file atomically (a temporary file beside it, then a
// rename): a crash or a kill in the middle of a write leaves the previous
// file whole instead of a truncated one. Two writes to one file at the same
// time are not ordered; the last rename wins.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Task.h"

namespace Kestrova {

class IOUtils {
public:
    IOUtils() = delete;

    static pf::Task<std::vector<std::uint8_t>> ReadFileAsync(std::string filePath);
    static pf::Task<void> WriteFileAsync(std::string filePath, std::vector<std::uint8_t> bytes);
    // UTF-8 (a byte-order mark, UTF-8 or UTF-16/32, is honoured and dropped).
    static pf::Task<std::string> ReadTextFileAsync(std::string filePath);
    // UTF-8 without a byte-order mark.
    static pf::Task<void> WriteTextFileAsync(std::string filePath, std::string text);

    // A missing file is no error.
    static void DeleteFile(const std::string& filePath);
    // Creates missing parents; an existing folder is no error.
    static void CreateDirectory(const std::string& path);
    static void DeleteDirectory(const std::string& path, bool recursive);
    // Flushes the web build's file system; nothing to do on this platform.
    static void WebGLSyncFs() {}
};

} // namespace Kestrova
