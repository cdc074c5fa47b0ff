/*
 * Loads resources built into the project through the engine, and answers searches from a list of
 * paths read once when the provider is constructed. A load asks the engine for the wanted type or,
 * if a redirector is registered for that type, for the redirect type, whose object a converter
 * then turns into the result. At disposal the same redirectors decide whether an object is
 * destroyed or treated as an engine asset. Each runner owns a shared pointer to the provider,
 * which therefore lives at least as long as its runners.
 */
#include "story/engine/resources/ProjectResourceProvider.h"

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceUtils.h"

namespace Kestrova {

namespace {

// An engine load that is dropped (its runner cancelled, the engine reset)
// would never complete: the cancellation ends the wait instead.
pf::Task<void> AwaitEngineOperation(std::shared_ptr<pf::AsyncOperation> operation, pf::CancellationToken canceled) {
    // Without an operation there is nothing to wait for; the caller turns the null request into a
    // null object.
    if (!operation) co_return;
    pf::TaskCompletionSource<void> done;
    // Both callbacks hold copies of done that share one state. Completion and cancellation may
    // both arrive, so each only tries to set it, and the first one wins.
    operation->AddCompleted([done](pf::AsyncOperation&) { done.TrySetResult(); });
    pf::CancellationTokenRegistration registration = canceled.Register([done] { done.TrySetCanceled(); });
    // Throws only once cancelled, when the registration has already run.
    co_await done.Task();
    // Takes the cancel callback off the token after a normal completion, as the token may outlive
    // this wait.
    registration.Dispose();
}

class ProjectLoadRunner : public LoadResourceRunner {
public:
    // The base class is initialized before project_, so it copies the pointer while it is still
    // set and the member can then take it by move.
    ProjectLoadRunner(std::shared_ptr<ProjectResourceProvider> provider, std::string path, const Kestrova::ResourceType& type)
        : LoadResourceRunner(provider, std::move(path), type), project_(std::move(provider)) {}

    pf::Task<void> RunAsync() override {
        const double start = pf::Time::RealtimeSinceStartupAsDouble();
        const TypeRedirector* redirector = project_->FindRedirector(*ResourceType);
        const Kestrova::ResourceType& askedType = redirector ? *redirector->RedirectType : *ResourceType;
        const auto request = askedType.LoadBuiltinAsync(Path);
        co_await AwaitEngineOperation(request, Canceled());
        pf::Object* object = request ? request->asset() : nullptr;
        if (redirector) {
            // The converter is called even when the engine gave no object, so it has to cope with
            // null.
            object = co_await redirector->RedirectToSourceConverter->ConvertTypedAsync(object);
        } else if (!ResourceType->Accepts(object)) {
            // An object of another type under the same path counts as missing.
            object = nullptr;
        }
        SetResult(std::make_shared<Resource>(Path, object, Provider));
        const double elapsed = pf::Time::RealtimeSinceStartupAsDouble() - start;
        project_->OnMessage.Raise(pf::Format("Resource '{0}' loaded over {1:0.###} seconds.", Path, elapsed));
    }

private:
    std::shared_ptr<ProjectResourceProvider> project_;
};

class ProjectLocateRunner : public LocateResourcesRunner {
public:
    ProjectLocateRunner(std::shared_ptr<ProjectResourceProvider> provider, std::string path, const Kestrova::ResourceType& type)
        : LocateResourcesRunner(provider, std::move(path), type), project_(std::move(provider)) {}

    pf::Task<void> RunAsync() override {
        // Searches the path list only; no resource is loaded to answer.
        SetResult(ResourceUtils::LocateResourcesAtPath(project_->ResourcePaths(), Path));
        co_return;
    }

private:
    std::shared_ptr<ProjectResourceProvider> project_;
};

class ProjectFoldersRunner : public LocateFoldersRunner {
public:
    ProjectFoldersRunner(std::shared_ptr<ProjectResourceProvider> provider, std::string path)
        : LocateFoldersRunner(provider, std::move(path), Kestrova::ResourceType::Of<Folder>()),
          project_(std::move(provider)) {}

    pf::Task<void> RunAsync() override {
        std::vector<Folder> folders;
        for (auto& path : ResourceUtils::LocateFolderPathsAtFolder(project_->ResourcePaths(), Path)) {
            folders.push_back(Folder{std::move(path)});
        }
        SetResult(std::move(folders));
        co_return;
    }

private:
    std::shared_ptr<ProjectResourceProvider> project_;
};

} // namespace

ProjectResourceProvider::ProjectResourceProvider() : projectResources(ProjectResources::LoadPaths()) {}

// Both types are stored by address, so they must outlive the provider. A second redirector for the
// same source type is ignored.
void ProjectResourceProvider::AddRedirector(const ResourceType& sourceType, const ResourceType& redirectType,
                                            std::shared_ptr<IConverter<pf::Object*, pf::Object*>> converter) {
    redirectors.try_emplace(sourceType.Id(), TypeRedirector{&sourceType, &redirectType, std::move(converter)});
}

// Null when the type is loaded as itself. The pointer leads into redirectors and holds only while
// that entry exists.
const TypeRedirector* ProjectResourceProvider::FindRedirector(const ResourceType& type) const {
    const auto it = redirectors.find(type.Id());
    return it == redirectors.end() ? nullptr : &it->second;
}

// A shared_ptr must own the provider before the first request: shared_from_this throws
// std::bad_weak_ptr otherwise.
std::shared_ptr<LoadResourceRunner> ProjectResourceProvider::CreateLoadResourceRunner(const ResourceType& type,
                                                                                      const std::string& path) {
    return std::make_shared<ProjectLoadRunner>(std::static_pointer_cast<ProjectResourceProvider>(shared_from_this()),
                                               path, type);
}

std::shared_ptr<LocateResourcesRunner> ProjectResourceProvider::CreateLocateResourcesRunner(const ResourceType& type,
                                                                                            const std::string& path) {
    return std::make_shared<ProjectLocateRunner>(
        std::static_pointer_cast<ProjectResourceProvider>(shared_from_this()), path, type);
}

std::shared_ptr<LocateFoldersRunner> ProjectResourceProvider::CreateLocateFoldersRunner(const std::string& path) {
    return std::make_shared<ProjectFoldersRunner>(
        std::static_pointer_cast<ProjectResourceProvider>(shared_from_this()), path);
}

void ProjectResourceProvider::DisposeResource(const std::shared_ptr<Resource>& resource) {
    if (!resource->IsValid()) return;
    pf::Object* object = resource->Object.Get();
    // Has to come before the tests below: an object of a redirected type is destroyed even if it
    // is a scene object or a component, which those tests would leave alone.
    for (const auto& [id, redirector] : redirectors) {
        if (redirector.SourceType->IsExactly(object)) {
            pf::Destroy(object);
            return;
        }
    }
    // Scene objects, their components and the templates they are made from
    // are not assets the engine can unload one by one.
    if (dynamic_cast<pf::SceneObject*>(object) || dynamic_cast<pf::Component*>(object) ||
        dynamic_cast<pf::Template*>(object))
        return;
    // An object that is no pf::Asset either is left as it is.
    if (auto* asset = dynamic_cast<pf::Asset*>(object)) pf::Resources::UnloadAsset(asset);
}

} // namespace Kestrova
