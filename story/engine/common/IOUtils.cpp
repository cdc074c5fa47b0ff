#include "story/engine/common/IOUtils.h"

#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/lib/Files.h"

namespace Kestrova {

namespace {

// Runs `work` on a thread of its own; the task completes with its result or
// its error, and its waiters resume through the main-thread task queue.
template <class T, class Work>
pf::Task<T> RunFileWork(Work work) {
    pf::TaskCompletionSource<T> source;
    std::thread([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                source.TrySetResult();
            } else {
                source.TrySetResult(work());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    }).detach();
    return source.Task();
}

} // namespace

pf::Task<std::vector<std::uint8_t>> IOUtils::ReadFileAsync(std::string filePath) {
    return RunFileWork<std::vector<std::uint8_t>>([path = std::move(filePath)] { return pf::Files::ReadAllBytes(path); });
}

pf::Task<void> IOUtils::WriteFileAsync(std::string filePath, std::vector<std::uint8_t> bytes) {
    return RunFileWork<void>([path = std::move(filePath), data = std::move(bytes)] {
        pf::Files::WriteAtomic(path, std::span<const std::uint8_t>(data));
    });
}

pf::Task<std::string> IOUtils::ReadTextFileAsync(std::string filePath) {
    return RunFileWork<std::string>([path = std::move(filePath)] { return pf::Files::ReadAllText(path); });
}

pf::Task<void> IOUtils::WriteTextFileAsync(std::string filePath, std::string text) {
    return RunFileWork<void>([path = std::move(filePath), data = std::move(text)] {
        pf::Files::WriteAtomic(path, std::string_view(data));
    });
}

void IOUtils::DeleteFile(const std::string& filePath) { pf::Files::Delete(filePath); }

void IOUtils::CreateDirectory(const std::string& path) { pf::Files::CreateDirectory(path); }

void IOUtils::DeleteDirectory(const std::string& path, bool recursive) { pf::Files::DeleteDirectory(path, recursive); }

} // namespace Kestrova
