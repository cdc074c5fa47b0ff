#pragma once
// Where a kind of resource lives: a path prefix and the providers to ask, in
// order. Configuration objects embed it.
#include <memory>
#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

template <class T>
class ResourceLoader;

struct ResourceLoaderConfiguration {
    std::string PathPrefix;
    std::vector<ResourceProviderType> ProviderTypes{ResourceProviderType::Project, ResourceProviderType::Local};

    template <class T>
    std::shared_ptr<ResourceLoader<T>> CreateFor(ResourceProviderManager& providers) const {
        return std::make_shared<ResourceLoader<T>>(providers.GetProviderList(ProviderTypes), PathPrefix);
    }

    // "<prefix>- (Project, Local)".
    std::string ToString() const;
};
PF_JSON_FIELDS(ResourceLoaderConfiguration, PathPrefix, ProviderTypes);

} // namespace Kestrova
