#pragma once
// The engine service that keeps the actors of one contract by id: it builds
// an actor on demand from the implementation its metadata names, finds,
// removes and disposes it, and writes every actor's state into game saves
// (one JSON text per actor in ActorStateJsonList) and rebuilds them on load.
//
// Decided:
// - IActorManager is the manager as code that does not know the actor kind
//   sees it; where ActorManager answers typed results, the untyped twins are
//   named AnyActors, AddAnyActorAsync and GetAnyActorState.
// - Ids compare exactly; managed actors enumerate in the order they were
//   added (a removal does not let a later actor take the removed one's place).
// - Concurrent adds of one id share one construction; a failed construction
//   (an Implementation no class of the contract has, a class that takes other
//   metadata, an initialisation that throws) is logged, fails every one of
//   those adds with the same exception, disposes what the actor had made,
//   and leaves the id free to try again.
// - The game record's key names the actor contract and the state record:
//   "Kestrova.ActorManager`2+GameState[[<contract>],[<state>]]".
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Task.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "story/actors/model/ActorImplementations.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/ActorState.h"
#include "story/actors/model/IActor.h"
#include "story/engine/IEngineService.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

class IActorManager {
public:
    virtual ~IActorManager() = default;
    virtual bool ActorExists(const std::string& id) const = 0;
    // None, logged, for an id that is not managed.
    virtual IActor* GetActor(const std::string& id) = 0;
    virtual std::vector<IActor*> AnyActors() = 0;
    virtual pf::Task<IActor*> AddAnyActorAsync(std::string id) = 0;
    virtual pf::Task<IActor*> AddAnyActorAsync(const ActorState<>* state) = 0;
    virtual void RemoveActor(const std::string& id) = 0;
    virtual void RemoveAllActors() = 0;
    virtual std::unique_ptr<ActorState<>> GetAnyActorState(const std::string& id) = 0;
    virtual const ActorMetadata* GetActorMetadata(const std::string& id) = 0;
};

// The saved record of a manager.
struct ActorManagerGameState {
    std::vector<std::string> ActorStateJsonList;
};
PF_JSON_FIELDS(ActorManagerGameState, ActorStateJsonList);

// TState: an ActorState<TActor> with a default constructor, naming its
// record (FullTypeName) and its contract (ActorContractName) for the key.
template <class TActor, class TState>
class ActorManager : public IEngineService, public IStatefulService<GameStateMap>, public IActorManager {
    static_assert(std::is_base_of_v<ActorState<TActor>, TState>, "the state record is of the manager's contract");

public:
    explicit ActorManager(const ActorManagerConfiguration& config) : config(config) {}
    ~ActorManager() override { ForgetActors(); }
    ActorManager(const ActorManager&) = delete;
    ActorManager& operator=(const ActorManager&) = delete;

    static std::string GameStateKey() {
        return "Kestrova.ActorManager`2+GameState[[" + std::string(TState::ActorContractName) + "],[" +
               std::string(TState::FullTypeName) + "]]";
    }

    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override { RemoveAllActors(); }
    void DestroyService() override { RemoveAllActors(); }

    EasingType DefaultEasingType() const { return config.DefaultEasing; }

    bool ActorExists(const std::string& id) const override { return Find(id) != nullptr; }

    TActor* GetActor(const std::string& id) override {
        if (const Managed* managed = Find(id)) return managed->actor;
        ZuLogger::LogError("Can't find '" + id + "' actor.");
        return nullptr;
    }

    // In the order they were added.
    virtual std::vector<TActor*> GetAllActors() {
        std::vector<TActor*> all;
        for (const Managed& managed : managedActors_) all.push_back(managed.actor);
        return all;
    }

    virtual pf::Task<TActor*> AddActorAsync(std::string id) {
        if (Managed* managed = Find(id)) {
            ZuLogger::LogWarning("Actor '" + id + "' was requested to be added, but it already exists.");
            co_return managed->actor;
        }
        if (auto pending = pendingAddActorTasks_.find(id); pending != pendingAddActorTasks_.end()) {
            pf::Task<TActor*> shared = pending->second.Task();
            co_return co_await shared;
        }
        pf::TaskCompletionSource<TActor*> source;
        pendingAddActorTasks_.emplace(id, source);
        // Shared with the construction so that a manager gone meanwhile is noticed.
        std::shared_ptr<bool> alive = alive_;
        std::shared_ptr<IActor> built;
        std::exception_ptr failure;
        try {
            built = co_await ConstructActorAsync(id);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!*alive) {
            const auto gone = std::make_exception_ptr(
                pf::InvalidOperationException("The actor manager was destroyed while '" + id + "' was built."));
            source.TrySetException(gone);
            std::rethrow_exception(gone);
        }
        pendingAddActorTasks_.erase(id);
        if (failure) {
            source.TrySetException(failure);
            std::rethrow_exception(failure);
        }
        TActor* actor = dynamic_cast<TActor*>(built.get());
        managedActors_.push_back({id, actor, std::move(built)});
        source.TrySetResult(actor);
        co_return actor;
    }

    // None, with a warning, for a state without an id.
    virtual pf::Task<TActor*> AddActorAsync(const TState* state) {
        if (!state || IsBlank(state->Id)) {
            ZuLogger::LogWarning("Can't add an actor with '" + (state ? state->ToString() : std::string()) +
                                 "' state: actor name is undefined.");
            co_return nullptr;
        }
        // The state is copied before the first wait: the caller's may not outlive it.
        TState copy = *state;
        TActor* actor = co_await AddActorAsync(copy.Id);
        copy.ApplyToActor(*actor);
        co_return actor;
    }

    virtual pf::Task<TActor*> GetOrAddActorAsync(std::string id) {
        if (Managed* managed = Find(id)) co_return managed->actor;
        co_return co_await AddActorAsync(std::move(id));
    }

    // Nothing for an id that is not managed; a disposable actor is disposed.
    void RemoveActor(const std::string& id) override {
        auto it = std::find_if(managedActors_.begin(), managedActors_.end(),
                               [&](const Managed& managed) { return managed.id == id; });
        if (it == managedActors_.end()) return;
        std::shared_ptr<IActor> owned = std::move(it->owned);
        managedActors_.erase(it);
        if (auto* disposable = dynamic_cast<IDisposable*>(owned.get())) disposable->Dispose();
    }

    void RemoveAllActors() override {
        if (managedActors_.empty()) return;
        std::vector<std::string> ids;
        for (const Managed& managed : managedActors_) ids.push_back(managed.actor ? managed.actor->Id() : managed.id);
        for (const std::string& id : ids) RemoveActor(id);
        managedActors_.clear();
    }

    // None, logged, for an id that is not managed.
    virtual std::unique_ptr<TState> GetActorState(const std::string& id) {
        TActor* actor = GetActor(id);
        if (!actor) return nullptr;
        auto state = std::make_unique<TState>();
        state->OverwriteFromActor(*actor);
        return state;
    }

    // The metadata of the id when it is a TMeta, else none.
    template <class TMeta>
    const TMeta* GetActorMetadataOf(const std::string& id) {
        return dynamic_cast<const TMeta*>(GetActorMetadata(id));
    }

    pf::Task<void> SaveServiceStateAsync(GameStateMap& stateMap) override {
        ActorManagerGameState record;
        for (const Managed& managed : managedActors_) {
            TState state;
            state.OverwriteFromActor(*managed.actor);
            record.ActorStateJsonList.push_back(state.ToJson());
        }
        stateMap.Set(GameStateKey(), pf::ToJson(record));
        co_return;
    }

    // Actors not in the record stay as they are (a game load resets every
    // service first, which removes them).
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override {
        const std::string* text = stateMap.Find(GameStateKey());
        if (!text) co_return;
        const ActorManagerGameState record = pf::FromJson<ActorManagerGameState>(*text);
        for (const std::string& json : record.ActorStateJsonList) {
            TState state;
            state.OverwriteFromJson(json);
            TActor* actor = co_await GetOrAddActorAsync(state.Id);
            if (actor) state.ApplyToActor(*actor);
        }
    }

    // IActorManager, untyped.
    std::vector<IActor*> AnyActors() override {
        std::vector<IActor*> all;
        for (TActor* actor : GetAllActors()) all.push_back(actor);
        return all;
    }
    pf::Task<IActor*> AddAnyActorAsync(std::string id) override { co_return co_await AddActorAsync(std::move(id)); }
    pf::Task<IActor*> AddAnyActorAsync(const ActorState<>* state) override {
        const auto* typed = dynamic_cast<const TState*>(state);
        if (state && !typed) {
            ZuLogger::LogWarning("Can't add an actor with '" + state->ToString() +
                                 "' state: the state is of another actor kind.");
            co_return nullptr;
        }
        co_return co_await AddActorAsync(typed);
    }
    std::unique_ptr<ActorState<>> GetAnyActorState(const std::string& id) override { return GetActorState(id); }

    ActorManagerConfiguration config;

protected:
    // The metadata's implementation among the classes of this contract,
    // built with (id, metadata) and initialised.
    virtual pf::Task<std::shared_ptr<IActor>> ConstructActorAsync(std::string id) {
        const ActorMetadata* metadata = GetActorMetadata(id);
        if (!metadata) throw pf::InvalidOperationException("No metadata for actor '" + id + "'.");
        const std::string implementation = metadata->Implementation;
        const ActorImplementations::Entry* entry = nullptr;
        for (const ActorImplementations::Entry* candidate : ActorImplementations::ImplementationsOf<TActor>()) {
            if (candidate->fullTypeName == implementation) {
                entry = candidate;
                break;
            }
        }
        if (!entry) {
            ZuLogger::LogError("Failed to add '" + id + "' actor: implementation `" + implementation +
                               "` is not an actor class of this kind.");
            throw pf::InvalidOperationException("Unknown actor implementation `" + implementation + "`.");
        }
        std::shared_ptr<IActor> actor;
        try {
            actor = entry->construct(id, *metadata);
        } catch (const std::exception& error) {
            ZuLogger::LogError("Failed to add '" + id + "' actor: " + error.what());
            throw;
        }
        if (!dynamic_cast<TActor*>(actor.get())) {
            throw pf::InvalidOperationException("Actor class `" + implementation + "` is not of this kind.");
        }
        std::exception_ptr failure;
        try {
            co_await actor->InitializeAsync();
        } catch (const std::exception& error) {
            ZuLogger::LogError("Failed to add '" + id + "' actor: " + error.what());
            failure = std::current_exception();
        }
        if (failure) {
            // What the actor made before it failed goes with it.
            if (auto* disposable = dynamic_cast<IDisposable*>(actor.get())) disposable->Dispose();
            std::rethrow_exception(failure);
        }
        co_return actor;
    }

private:
    struct Managed {
        std::string id;
        TActor* actor = nullptr;
        // Only the manager holds it: removal ends the actor.
        std::shared_ptr<IActor> owned;
    };

    static bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }
    Managed* Find(const std::string& id) {
        for (Managed& managed : managedActors_) {
            if (managed.id == id) return &managed;
        }
        return nullptr;
    }
    const Managed* Find(const std::string& id) const {
        for (const Managed& managed : managedActors_) {
            if (managed.id == id) return &managed;
        }
        return nullptr;
    }
    void ForgetActors() {
        *alive_ = false;
        RemoveAllActors();
    }

    std::vector<Managed> managedActors_;
    std::map<std::string, pf::TaskCompletionSource<TActor*>> pendingAddActorTasks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Kestrova
