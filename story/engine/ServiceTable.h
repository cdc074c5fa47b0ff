#pragma once
// The table of the engine's service classes that start-up builds: one entry
// per class with its initialisation priority, its place in the declared order
// and how to construct it from its inputs.
//
// Each module registers its own services (RegisterStoryEngine,
// RegisterStoryActors). Every entry carries its declaration rank, the row of
// the declared service order below, so the table comes out in that order
// however the registration calls interleave; ties of priority keep it.
//
// Constructor inputs, in parameter order, are of three kinds:
//   const SomeConfiguration&  -> Configuration::LoadOrDefault<SomeConfiguration>()
//   IEngineBehaviour&         -> the engine's root behaviour
//   SomeService&              -> the already constructed service of exactly that class
// A service input is also a dependency: start-up orders the classes so that
// every service comes after those it takes. Any other kind of input does not
// compile. A service input whose class is not in the table fails the
// start-up with the error "Only `Configuration`, `IEngineBehaviour` and
// `IEngineService` with an `InitializeAtRuntimeAttribute` can be requested in
// an engine service constructor."
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "story/engine/Configuration.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

// The declared order of the engine's services; it decides ties of priority.
enum class ServiceRank : int {
    BackgroundManager = 0,
    CharacterManager,
    ChoiceHandlerManager,
    TextPrinterManager,
    AudioManager,
    CustomVariableManager,
    SpawnManager,
    InputManager,
    LocalizationManager,
    TextManager,
    MoviePlayer,
    CameraManager,
    ResourceProviderManager,
    ScriptManager,
    ScriptPlayer,
    StateManager,
    UIManager,
    UnlockableManager,
};

// What construction of one service may draw on.
class ServiceInputs {
public:
    IEngineBehaviour* behaviour = nullptr;
    // The classes being built (the ordered set).
    std::vector<std::type_index> ordered;
    // Constructed so far, by exact class.
    std::map<std::type_index, IEngineService*> constructed;

    // The constructed service of exactly that class; throws when the class
    // is not in the set (logged) or not built yet (a cycle).
    IEngineService& Service(std::type_index type, const std::string& typeName, const std::string& forService) const;
    IEngineBehaviour& Behaviour() const;
};

class ServiceTable {
public:
    struct Entry {
        std::type_index type = typeid(void);
        std::string name; // short class name
        int priority = 0;
        int rank = 0;
        std::vector<std::type_index> dependencies;
        std::function<std::unique_ptr<IEngineService>(const ServiceInputs&)> construct;
    };

    ServiceTable() = delete;

    // Adds (or replaces) the entry of Service, constructed from Inputs.
    template <class Service, class... Inputs>
    static void Register(int rank, int priority = 0) {
        static_assert(std::is_base_of_v<IEngineService, Service>, "an engine service implements IEngineService");
        static_assert(std::is_constructible_v<Service, Inputs...>, "the inputs must match a constructor");
        (CheckInputKind<Inputs>(), ...);
        Entry entry;
        entry.type = typeid(Service);
        entry.name = pf::ShortTypeName(typeid(Service));
        entry.priority = priority;
        entry.rank = rank;
        (AddDependency<Inputs>(entry.dependencies), ...);
        const std::string name = entry.name;
        entry.construct = [name](const ServiceInputs& inputs) -> std::unique_ptr<IEngineService> {
            // Braced: the inputs are resolved left to right, as declared.
            std::tuple<Holder<Inputs>...> held{Holder<Inputs>(inputs, name)...};
            return std::apply([](auto&... holder) { return std::make_unique<Service>(holder.Get()...); }, held);
        };
        Add(std::move(entry));
    }
    template <class Service, class... Inputs>
    static void Register(ServiceRank rank, int priority = 0) {
        Register<Service, Inputs...>(static_cast<int>(rank), priority);
    }

    // The entries in declaration order (by rank, then registration order).
    static std::vector<Entry> Entries();
    static void Clear();

private:
    template <class Input>
    using Bare = std::remove_cvref_t<Input>;

    template <class Input>
    static constexpr void CheckInputKind() {
        static_assert(std::is_reference_v<Input>, "constructor inputs are taken by reference");
        static_assert(std::is_base_of_v<Configuration, Bare<Input>> || std::is_same_v<Bare<Input>, IEngineBehaviour> ||
                          std::is_base_of_v<IEngineService, Bare<Input>>,
                      "Only `Configuration`, `IEngineBehaviour` and `IEngineService` with an "
                      "`InitializeAtRuntimeAttribute` can be requested in an engine service constructor.");
    }

    template <class Input>
    static void AddDependency(std::vector<std::type_index>& dependencies) {
        if constexpr (std::is_base_of_v<IEngineService, Bare<Input>>) dependencies.emplace_back(typeid(Bare<Input>));
    }

    // One resolved input, alive for the construction.
    template <class Input>
    class Holder {
    public:
        Holder(const ServiceInputs& inputs, const std::string& forService) {
            using T = Bare<Input>;
            if constexpr (std::is_base_of_v<Configuration, T>) {
                value_ = std::make_shared<T>(Configuration::LoadOrDefault<T>());
                pointer_ = value_.get();
            } else if constexpr (std::is_same_v<T, IEngineBehaviour>) {
                pointer_ = &inputs.Behaviour();
            } else {
                pointer_ = &dynamic_cast<T&>(inputs.Service(typeid(T), pf::ShortTypeName(typeid(T)), forService));
            }
        }
        Input Get() const { return static_cast<Input>(*pointer_); }

    private:
        std::shared_ptr<Bare<Input>> value_;
        Bare<Input>* pointer_ = nullptr;
    };

    static void Add(Entry entry);
};

} // namespace Kestrova
