#pragma once
// Raw files below "<data folder>/<root>", turned into engine objects by the
// raw converter registered for the requested type (one per type; the first
// registration wins). A path or folder that would lead out of the root
// ("..") is refused with an error log and answers as missing: resource paths
// come from scripts, which may be downloaded.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "story/engine/resources/IConverter.h"
#include "story/engine/resources/ResourceProvider.h"

namespace Kestrova {

class LocalResourceProvider : public ResourceProvider {
public:
    explicit LocalResourceProvider(std::string rootPath);

    std::string ClassName() const override { return "LocalResourceProvider"; }
    bool SupportsType(const ResourceType& type) const override { return converters.contains(type.Id()); }

    void AddConverter(std::shared_ptr<IRawConverter<>> converter);
    // The converter of the type, or none with the error log.
    std::shared_ptr<IRawConverter<>> ResolveConverter(const ResourceType& type) const;

    // "<data folder>/<root>", or the data folder alone for an empty root.
    std::string RootFolder() const;
    // "<root folder>/<relative path>" (the root folder for an empty path).
    std::string FullPath(const std::string& relativePath) const;
    // Whether the relative path, read segment by segment, stays within the
    // root (a ".." may only undo a segment before it). A refused path is logged.
    static bool StaysInsideRoot(std::string_view relativePath);

    std::string RootPath;

protected:
    std::shared_ptr<LoadResourceRunner> CreateLoadResourceRunner(const ResourceType& type,
                                                                 const std::string& path) override;
    std::shared_ptr<LocateResourcesRunner> CreateLocateResourcesRunner(const ResourceType& type,
                                                                       const std::string& path) override;
    std::shared_ptr<LocateFoldersRunner> CreateLocateFoldersRunner(const std::string& path) override;
    void DisposeResource(const std::shared_ptr<Resource>& resource) override;

private:
    std::map<std::type_index, std::shared_ptr<IRawConverter<>>> converters;
};

} // namespace Kestrova
