/*
 * Keeps the list of holders of a loaded object and asks the provider to unload the path once a
 * Release leaves that list empty.
 */
#include "story/engine/resources/Resource.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"
#include "story/engine/resources/IResourceProvider.h"

namespace Kestrova {

Resource::Resource(std::string path, pf::Object* object, std::weak_ptr<IResourceProvider> provider)
    : Path(std::move(path)), Object(object), Provider(std::move(provider)) {}

bool Resource::Holder::Lives() const {
    // Engine objects are tracked through their life record, the other holders through a weak
    // pointer.
    if (life) return !life->destroyed;
    return !owner.expired();
}

void Resource::Hold(const pf::Object& holder) {
    // Holding twice adds two entries, but one Release removes both, since it erases by address.
    holders_.push_back(Holder{&holder, {}, holder.Life()});
}

void Resource::Hold(const std::shared_ptr<const void>& holder) {
    if (!holder) return;
    holders_.push_back(Holder{holder.get(), holder, nullptr});
}

void Resource::Release(const void* holder, bool unload) {
    // Holders are matched by address, so pass the same pointer that Hold saw; for an engine object
    // that is its pf::Object address.
    std::erase_if(holders_, [holder](const Holder& h) { return h.key == holder || !h.Lives(); });
    if (!unload || !holders_.empty()) return;
    if (auto provider = Provider.lock()) provider->UnloadResource(Path);
}

pf::Object* Resource::ObjectAs(const ResourceType& type) const {
    if (!IsValid()) return nullptr;
    pf::Object* object = Object.Get();
    if (type.Accepts(object)) return object;
    ZuLogger::LogError("Resource '" + Path + "' is not of type '" + type.Name() + "'.");
    return nullptr;
}

std::string Resource::ToString() const {
    const std::string objectType = IsValid() ? Object->TypeName() : "";
    const auto provider = Provider.lock();
    return pf::Format("Resource<{0}> {1}@{2}", objectType, Path, provider ? provider->ClassName() : "");
}

std::string Folder::Name() const {
    // "Text/Intro" gives "Intro"; a path without a slash is its own name.
    const auto slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

} // namespace Kestrova
