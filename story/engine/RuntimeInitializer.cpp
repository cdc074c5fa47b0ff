/*
 * Starts the engine from the service table, either at application load or from a component's
 * Awake. Both routes meet in InitializeAsync, which lets one start-up run at a time and has later
 * callers wait on it. RunStartUp then creates the root object, constructs the services in
 * dependency order, hands them to Engine, and finally plays the intro movie, runs the
 * initialisation script and shows the title, each only where configured and available.
 */
#include "story/engine/RuntimeInitializer.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/engine/Engine.h"
#include "story/engine/ActorServices.h"
#include "story/engine/ConsoleCommands.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeBehaviour.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/LinqUtils.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/script/ScriptsConfiguration.h"

namespace Kestrova {

namespace {
struct StartUpState {
    std::optional<EngineConfiguration> engineConfig;
    // Kept after completion; InitializeAsync tests IsCompleted, so a finished or failed start-up
    // does not block a new one.
    std::optional<pf::Task<void>> running;
};
StartUpState& StartUpRecord() {
    static StartUpState state;
    // A new engine (a new run, or the next test) loads the configuration again.
    static const bool hooked = (pf::Engine::AddStaticResetHook([] { state = {}; }), true);
    (void)hooked;
    return state;
}
template <class T>
T* FirstService() {
    std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}
struct TypeIndexHash {
    std::size_t operator()(const std::type_index& type) const { return type.hash_code(); }
};
} // namespace

const EngineConfiguration& RuntimeInitializer::EngineConfig() {
    StartUpState& state = StartUpRecord();
    // Loaded on first use and then kept, unlike LoadOrDefault itself, which reads the resource on
    // every call.
    if (!state.engineConfig) state.engineConfig = Configuration::LoadOrDefault<EngineConfiguration>();
    return *state.engineConfig;
}

void RuntimeInitializer::OnApplicationLoaded() {
    SyncContextUtils::Initialize();
    // --- engine ---
    ConsoleCommands::SetupDevelopmentConsole();
    // Assigned without a check, so a configuration cached earlier is replaced by a fresh read.
    StartUpRecord().engineConfig = Configuration::LoadOrDefault<EngineConfiguration>();
    if (StartUpRecord().engineConfig->InitializeOnApplicationLoad) AsyncExtensions::WrapAsync(InitializeAsync());
}

void RuntimeInitializer::Awake() {
    if (initializeOnAwake) AsyncExtensions::WrapAsync(InitializeAsync());
}

// Sorts by priority first, then by dependency, so priority only decides between services that do
// not need one another.
std::vector<ServiceTable::Entry> RuntimeInitializer::OrderedEntries() {
    std::vector<ServiceTable::Entry> entries = ServiceTable::Entries();
    // Lower numbers come first, and the stable sort keeps table order among equals: priorities 10,
    // 0, 10 give the 0, then the two 10s as listed.
    std::stable_sort(entries.begin(), entries.end(), [](const ServiceTable::Entry& a, const ServiceTable::Entry& b) {
        return a.priority < b.priority;
    });
    std::vector<std::type_index> types;
    for (const auto& entry : entries) types.push_back(entry.type);
    auto entryOf = [&](const std::type_index& type) -> const ServiceTable::Entry* {
        for (const auto& entry : entries) {
            if (entry.type == type) return &entry;
        }
        return nullptr;
    };
    // Only classes of the table take part: a dependency on anything else is
    // refused at construction.
    const std::function<std::vector<std::type_index>(const std::type_index&)> dependencies =
        [&](const std::type_index& type) {
            std::vector<std::type_index> known;
            if (const ServiceTable::Entry* entry = entryOf(type)) {
                for (const auto& dependency : entry->dependencies) {
                    if (entryOf(dependency)) known.push_back(dependency);
                }
            }
            return known;
        };
    std::vector<ServiceTable::Entry> ordered;
    for (const auto& type : LinqUtils::TopologicalOrder<std::type_index, TypeIndexHash>(types, dependencies, "Type")) {
        // entryOf cannot give null here: the types come from entries, and the dependency function
        // drops any type outside the table.
        ordered.push_back(*entryOf(type));
    }
    return ordered;
}

std::vector<std::unique_ptr<IEngineService>> RuntimeInitializer::ConstructServices(IEngineBehaviour& behaviour) {
    const std::vector<ServiceTable::Entry> ordered = OrderedEntries();
    ServiceInputs inputs;
    inputs.behaviour = &behaviour;
    // The full order is known to the first constructor already, while inputs.constructed grows one
    // by one. An entry therefore finds only the services built before it, which is why
    // dependencies must come first.
    for (const auto& entry : ordered) inputs.ordered.push_back(entry.type);
    std::vector<std::unique_ptr<IEngineService>> services;
    for (const auto& entry : ordered) {
        std::unique_ptr<IEngineService> service = entry.construct(inputs);
        // Records a non-owning pointer before the move; ownership goes to the returned vector. If
        // a later construct throws, that vector frees the services built so far.
        inputs.constructed[entry.type] = service.get();
        services.push_back(std::move(service));
    }
    return services;
}

pf::Task<void> RuntimeInitializer::InitializeAsync() {
    StartUpState& state = StartUpRecord();
    if (Engine::IsInitialized()) co_return;
    if (state.running && !state.running->IsCompleted()) {
        // Copied out of the shared record, which a static reset or a newer start-up may overwrite
        // during the wait.
        pf::Task<void> running = *state.running;
        co_await running;
        co_return;
    }
    pf::Task<void> startUp = RunStartUp();
    // Recorded before the wait below, so a caller arriving meanwhile joins this start-up.
    state.running = startUp;
    co_await startUp;
}

pf::Task<void> RuntimeInitializer::RunStartUp() {
    // A copy, not a reference: a static reset clears the cached configuration, and this value is
    // still read after several waits.
    const EngineConfiguration engineConfig = EngineConfig();
    if (Engine::IsInitializing()) {
        // Started by someone else: wait for theirs rather than building a second set.
        co_await Engine::InitializeAsync(engineConfig, nullptr, {});
        co_return;
    }
    RuntimeBehaviour* behaviour = RuntimeBehaviour::Create();
    std::vector<std::unique_ptr<IEngineService>> services;
    try {
        services = ConstructServices(*behaviour);
    } catch (...) {
        // Engine has not been given the behaviour yet, so its Destroy would not remove this root
        // object. From the InitializeAsync call on, Engine takes care of that.
        behaviour->Destroy();
        throw;
    }
    // A failure leaves through this line, so no movie, script or title follows a broken start.
    co_await Engine::InitializeAsync(engineConfig, behaviour, std::move(services));

    // Looked up without the not-found log: a table may leave these out.
    if (auto* movies = FirstService<IMoviePlayer>(); movies && movies->PlayIntroMovie()) {
        co_await movies->PlayAsync(movies->IntroMovieName());
    }
    const ScriptsConfiguration scripts = Configuration::LoadOrDefault<ScriptsConfiguration>();
    // An empty name, which is also what a configuration without this key gives, means there is no
    // script to run.
    if (!scripts.InitializationScript.empty()) {
        if (auto* player = FirstService<ScriptPlayer>()) {
            co_await player->PreloadAndPlayAsync(scripts.InitializationScript, 0, 0, std::string());
        }
    }
    if (engineConfig.ShowTitleUI) {
        if (auto* ui = FirstService<IUIManager>()) {
            if (IManagedUI* title = ui->GetUI<ITitleUI>()) title->Show();
        }
    }
}

} // namespace Kestrova
