#include "story/engine/common/IOUtils.h"

#include <utility>

#include "platform/engine/WorkerTask.h"
#include "platform/lib/Files.h"

namespace Kestrova {

pf::Task<std::vector<std::uint8_t>> IOUtils::ReadFileAsync(std::string filePath) {
    return pf::RunOnWorker<std::vector<std::uint8_t>>([path = std::move(filePath)] { return pf::Files::ReadAllBytes(path); });
}

pf::Task<void> IOUtils::WriteFileAsync(std::string filePath, std::vector<std::uint8_t> bytes) {
    return pf::RunOnWorker<void>([path = std::move(filePath), data = std::move(bytes)] {
        pf::Files::WriteAtomic(path, std::span<const std::uint8_t>(data));
    });
}

pf::Task<std::string> IOUtils::ReadTextFileAsync(std::string filePath) {
    return pf::RunOnWorker<std::string>([path = std::move(filePath)] { return pf::Files::ReadAllText(path); });
}

pf::Task<void> IOUtils::WriteTextFileAsync(std::string filePath, std::string text) {
    return pf::RunOnWorker<void>([path = std::move(filePath), data = std::move(text)] {
        pf::Files::WriteAtomic(path, std::string_view(data));
    });
}

void IOUtils::DeleteFile(const std::string& filePath) { pf::Files::Delete(filePath); }

void IOUtils::CreateDirectory(const std::string& path) { pf::Files::CreateDirectory(path); }

void IOUtils::DeleteDirectory(const std::string& path, bool recursive) { pf::Files::DeleteDirectory(path, recursive); }

} // namespace Kestrova
