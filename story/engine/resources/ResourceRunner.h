#pragma once
// One running load or locate of a provider. Whoever needs the same path and
// type while it runs waits for this runner instead of starting another.
// Cancel() ends the wait with a cancellation and asks the work to stop
// (Canceled()); work that cannot stop may still finish, and its late result
// is dropped.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/Task.h"
#include "story/engine/resources/Resource.h"
#include "story/engine/resources/ResourceType.h"

namespace Kestrova {

class IResourceProvider;

template <class TResult = void>
class ResourceRunner;

template <>
class ResourceRunner<void> {
public:
    ResourceRunner(std::weak_ptr<IResourceProvider> provider, std::string path, const Kestrova::ResourceType& type)
        : Provider(std::move(provider)), Path(std::move(path)), ResourceType(&type) {}
    virtual ~ResourceRunner() = default;

    std::weak_ptr<IResourceProvider> Provider;
    std::string Path;
    const Kestrova::ResourceType* ResourceType;

    virtual pf::Task<void> RunAsync() = 0;
    virtual void Cancel() = 0;
    // Ends the wait with the error of a run that threw.
    virtual void Fail(std::exception_ptr error) = 0;
    // Cancelled with the runner: work that waits on something outside
    // (an engine load) stops waiting, so its frame does not outlive the
    // provider that dropped the runner.
    pf::CancellationToken Canceled() const { return canceled_.Token(); }

protected:
    pf::CancellationTokenSource canceled_;
};

template <class TResult>
class ResourceRunner : public ResourceRunner<> {
public:
    using ResourceRunner<>::ResourceRunner;

    TResult Result{};

    void SetResult(TResult result) {
        Result = result;
        source_.TrySetResult(std::move(result));
    }
    void Cancel() override {
        source_.TrySetCanceled();
        canceled_.Cancel();
    }
    void Fail(std::exception_ptr error) override { source_.TrySetException(error); }
    pf::Task<TResult> Task() const { return source_.Task(); }

private:
    pf::TaskCompletionSource<TResult> source_;
};

using LoadResourceRunner = ResourceRunner<std::shared_ptr<Resource>>;
using LocateResourcesRunner = ResourceRunner<std::vector<std::string>>;
using LocateFoldersRunner = ResourceRunner<std::vector<Folder>>;

} // namespace Kestrova
