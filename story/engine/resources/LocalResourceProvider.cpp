/*
 * Serves load, locate and folder requests from files on disk, each through a runner of its own. A
 * runner locks its weak reference to the provider and asks it for what the request needs:
 * converter, path check, full path. A load reads the first existing file among the converter's
 * forms and hands the bytes to the converter. A load that fails sets a Resource without an object,
 * and a search with nowhere to look sets an empty list, so the one waiting still gets a result.
 */
#include "story/engine/resources/LocalResourceProvider.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "story/engine/common/IOUtils.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

namespace {

// The cast is unchecked and holds because these runners are made by LocalResourceProvider with
// itself as the provider. The result is null once the provider is gone, so callers test it first.
std::shared_ptr<LocalResourceProvider> LocalProviderOf(const ResourceRunner<>& runner) {
    return std::static_pointer_cast<LocalResourceProvider>(runner.Provider.lock());
}

// The folder below the root that a locate looks into; none when it would
// leave the root.
std::optional<std::string> LocalFolderOf(const LocalResourceProvider& provider, const std::string& folderPath) {
    if (!LocalResourceProvider::StaysInsideRoot(folderPath)) return std::nullopt;
    return provider.FullPath(folderPath);
}

class LocalLoadRunner : public LoadResourceRunner {
public:
    using LoadResourceRunner::LoadResourceRunner;

    pf::Task<void> RunAsync() override {
        // Held for the whole run, so the provider stays alive across the waits below.
        const auto provider = LocalProviderOf(*this);
        const double start = pf::Time::RealtimeSinceStartupAsDouble();
        const auto missing = [this] { SetResult(std::make_shared<Resource>(Path, nullptr, Provider)); };
        const auto converter = provider ? provider->ResolveConverter(*ResourceType) : nullptr;
        // Nothing is logged here, because ResolveConverter and StaysInsideRoot log their own
        // refusals. A null provider gives a null converter, so the code after this test has a live
        // provider.
        if (!converter || !LocalResourceProvider::StaysInsideRoot(Path)) {
            missing();
            co_return;
        }

        const std::string filePath = provider->FullPath(Path);
        std::string extensions;
        std::string found;
        // The first existing file stays chosen, and the extensions are gathered for the log in
        // case there is none. With .png and .jpg both on disk the .png is read; with neither, the
        // log shows the path followed by (.png/.jpg).
        for (const auto& representation : converter->Representations()) {
            const std::string extension = representation.Extension.value_or("");
            if (!extensions.empty()) extensions += "/";
            extensions += extension;
            if (found.empty() && pf::Files::Exists(filePath + extension)) found = filePath + extension;
        }
        if (found.empty()) {
            ZuLogger::LogError("Failed to load `" + filePath + "(" + extensions +
                               ")` resource using local file system: File not found.");
            missing();
            co_return;
        }

        pf::Object* object = nullptr;
        std::size_t size = 0;
        try {
            // Asked before the read, so an oversized file is not brought into memory. The
            // exception is caught below like a decoding error: it is logged and the load answers
            // as missing. A file of exactly MaxRawBytes is still read.
            const std::uint64_t declared = pf::Files::Size(found);
            if (declared > converter->MaxRawBytes())
                throw pf::InvalidDataException("the file is " + std::to_string(declared) + " bytes, more than the " +
                                               std::to_string(converter->MaxRawBytes()) + " it may have: not read");
            RawBytes bytes = co_await IOUtils::ReadFileAsync(found);
            // Taken now, because the move in the next statement gives the bytes away.
            size = bytes.size();
            object = co_await converter->ConvertRawAsync(std::move(bytes));
        } catch (const std::exception& error) {
            ZuLogger::LogError("Failed to convert `" + found + "` resource using local file system: " + error.what());
        }
        // Null after a caught exception, and also when the converter itself returned no object.
        if (object == nullptr) {
            missing();
            co_return;
        }
        SetResult(std::make_shared<Resource>(Path, object, Provider));
        const double elapsed = pf::Time::RealtimeSinceStartupAsDouble() - start;
        provider->OnMessage.Raise(pf::Format("Resource `{0}` loaded {1} over {2:0.###} seconds.", Path,
                                             StringUtils::FormatFileSize(static_cast<double>(size)), elapsed));
    }
};

class LocalLocateRunner : public LocateResourcesRunner {
public:
    using LocateResourcesRunner::LocateResourcesRunner;

    pf::Task<void> RunAsync() override {
        std::vector<std::string> paths;
        const auto provider = LocalProviderOf(*this);
        const auto converter = provider ? provider->ResolveConverter(*ResourceType) : nullptr;
        const auto folder = provider ? LocalFolderOf(*provider, Path) : std::nullopt;
        if (converter && folder && pf::Files::DirectoryExists(*folder)) {
            std::set<std::string> extensions;
            for (const auto& representation : converter->Representations()) {
                const std::string extension = representation.Extension.value_or("");
                // Two forms may share an extension and differ only in MIME type; searching it
                // twice would list each file twice.
                if (!extensions.insert(extension).second) continue;
                for (const auto& file : pf::Files::GetFiles(*folder, "*" + extension)) {
                    std::string name = pf::Files::FileName(file);
                    // Only the last dot counts: intro.v2.png becomes intro.v2. For a form without
                    // an extension the whole name is kept, since a dot there is part of it.
                    if (!extension.empty()) name = name.substr(0, name.rfind('.'));
                    paths.push_back(Path.empty() ? name : Path + "/" + name);
                }
            }
        }
        SetResult(std::move(paths));
        co_return;
    }
};

class LocalFoldersRunner : public LocateFoldersRunner {
public:
    // The type is written with its namespace because the runners inherit a member named
    // ResourceType, which would hide it here.
    LocalFoldersRunner(std::weak_ptr<IResourceProvider> provider, std::string path)
        : LocateFoldersRunner(std::move(provider), std::move(path), Kestrova::ResourceType::Of<Folder>()) {}

    pf::Task<void> RunAsync() override {
        std::vector<Folder> folders;
        const auto provider = LocalProviderOf(*this);
        const auto folder = provider ? LocalFolderOf(*provider, Path) : std::nullopt;
        if (folder && pf::Files::DirectoryExists(*folder)) {
            // The closing slash keeps a longer sibling name from matching: Data/Res/ does not
            // begin Data/Resources/Art. Under that root, Data/Res/Art/Night is listed as
            // Art/Night, a path relative to the root like the ones requests use.
            const std::string root = provider->RootFolder() + "/";
            for (const auto& directory : pf::Files::GetDirectories(*folder)) {
                std::string path = directory;
                // Must come before the prefix test, as a directory given with backslashes would
                // not match root.
                std::replace(path.begin(), path.end(), '\\', '/');
                if (path.starts_with(root)) path = path.substr(root.size());
                folders.push_back(Folder{std::move(path)});
            }
        }
        SetResult(std::move(folders));
        co_return;
    }
};

} // namespace

LocalResourceProvider::LocalResourceProvider(std::string rootPath) : RootPath(std::move(rootPath)) {}

void LocalResourceProvider::AddConverter(std::shared_ptr<IRawConverter<>> converter) {
    if (!converter) return;
    converters.try_emplace(converter->ResultType().Id(), std::move(converter));
}

std::shared_ptr<IRawConverter<>> LocalResourceProvider::ResolveConverter(const ResourceType& type) const {
    const auto it = converters.find(type.Id());
    if (it != converters.end()) return it->second;
    ZuLogger::LogError("Converter for resource of type '" + type.Name() + "' is not available.");
    return nullptr;
}

std::string LocalResourceProvider::RootFolder() const {
    const std::string& data = pf::Application::DataPath();
    return RootPath.empty() ? data : data + "/" + RootPath;
}

std::string LocalResourceProvider::FullPath(const std::string& relativePath) const {
    return relativePath.empty() ? RootFolder() : RootFolder() + "/" + relativePath;
}

// Tracks the depth below the root segment by segment. The path a/../b goes 1, 0, 1 and passes;
// a/../../b reaches -1 at the second ".." and is refused there, although the next segment would
// raise the count again. Only the text is examined, nothing on disk.
bool LocalResourceProvider::StaysInsideRoot(std::string_view relativePath) {
    int depth = 0;
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        // With no further slash the end of the path is used, so the last segment is handled too;
        // start then lies one past the size and the loop ends. An empty path makes one pass with
        // an empty segment and is accepted.
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        const std::string_view segment = relativePath.substr(start, end - start);
        if (segment == "..") {
            if (--depth < 0) {
                ZuLogger::LogError("Resource path `" + std::string(relativePath) +
                                   "` leads out of the local resource folder; it is refused.");
                return false;
            }
        } else if (!segment.empty() && segment != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

// The runner does not keep the provider alive before it runs. The weak pointer is empty unless a
// shared_ptr owns the provider, and a load then answers as missing.
std::shared_ptr<LoadResourceRunner> LocalResourceProvider::CreateLoadResourceRunner(const ResourceType& type,
                                                                                    const std::string& path) {
    return std::make_shared<LocalLoadRunner>(weak_from_this(), path, type);
}

std::shared_ptr<LocateResourcesRunner> LocalResourceProvider::CreateLocateResourcesRunner(const ResourceType& type,
                                                                                          const std::string& path) {
    return std::make_shared<LocalLocateRunner>(weak_from_this(), path, type);
}

std::shared_ptr<LocateFoldersRunner> LocalResourceProvider::CreateLocateFoldersRunner(const std::string& path) {
    return std::make_shared<LocalFoldersRunner>(weak_from_this(), path);
}

// The object was made by a converter from file bytes, so it is destroyed and not unloaded as an
// engine asset.
void LocalResourceProvider::DisposeResource(const std::shared_ptr<Resource>& resource) {
    if (resource->IsValid()) pf::Destroy(resource->Object.Get());
}

} // namespace Kestrova
