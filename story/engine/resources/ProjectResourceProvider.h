#pragma once
// Resources built into the application (pf::Resources), located through the
// ProjectResources list. Every type is supported; a type may be redirected:
// loaded as another type and converted.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "story/engine/resources/IConverter.h"
#include "story/engine/resources/ResourceProvider.h"

namespace Kestrova {

struct TypeRedirector {
    const ResourceType* SourceType = nullptr;
    const ResourceType* RedirectType = nullptr;
    // From an object of the redirect type (pf::Object*) to one of the source type.
    std::shared_ptr<IConverter<pf::Object*, pf::Object*>> RedirectToSourceConverter;
};

class ProjectResourceProvider : public ResourceProvider {
public:
    // Reads the ProjectResources list (a missing list is an empty one).
    ProjectResourceProvider();

    std::string ClassName() const override { return "ProjectResourceProvider"; }
    bool SupportsType(const ResourceType&) const override { return true; }

    // Kept unless a redirector for the source type exists already.
    void AddRedirector(const ResourceType& sourceType, const ResourceType& redirectType,
                       std::shared_ptr<IConverter<pf::Object*, pf::Object*>> converter);

    const std::vector<std::string>& ResourcePaths() const { return projectResources; }
    const TypeRedirector* FindRedirector(const ResourceType& type) const;

protected:
    std::shared_ptr<LoadResourceRunner> CreateLoadResourceRunner(const ResourceType& type,
                                                                 const std::string& path) override;
    std::shared_ptr<LocateResourcesRunner> CreateLocateResourcesRunner(const ResourceType& type,
                                                                       const std::string& path) override;
    std::shared_ptr<LocateFoldersRunner> CreateLocateFoldersRunner(const std::string& path) override;
    void DisposeResource(const std::shared_ptr<Resource>& resource) override;

private:
    std::vector<std::string> projectResources;
    std::map<std::type_index, TypeRedirector> redirectors;
};

} // namespace Kestrova
