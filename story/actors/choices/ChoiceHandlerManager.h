#pragma once
// The choice handler actors by id: the active handler, the default one the
// choice command falls back on, and the handlers' choices in game saves.
//
// Decided:
// - A save file is outside input. A choice read back from one keeps only
//   what a script could have given it: a custom button under one of
//   ButtonTemplatePrefixes, a jump to a label that exists (in the named
//   script, else in the script the save was playing), and a set expression
//   that a choice command of that played script carries. Any other choice
//   is logged and left out; the rest of the handler loads.
// - A rewind takes choices back through their commands, in memory: nothing
//   of it is read from outside, so nothing there is checked.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Json.h"
#include "story/actors/choices/ChoiceState.h"
#include "story/actors/choices/IChoiceHandlerActor.h"
#include "story/actors/model/ActorManager.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/ActorState.h"

namespace Kestrova {

class Script;

struct ChoiceHandlerMetadata : ActorMetadata {
    ChoiceHandlerMetadata() {
        Implementation = "Kestrova.UIChoiceHandler";
        LoaderConfiguration.PathPrefix = "ChoiceHandlers";
        // Handler templates are assets built into the application.
        LoaderConfiguration.ProviderTypes = {ResourceProviderType::Project};
    }
};
PF_JSON_FIELDS(ChoiceHandlerMetadata, PF_JSON_BASE(ActorMetadata));

struct ChoiceHandlersConfiguration : ActorManagerConfiguration {
    static constexpr const char* DefaultChoiceHandlersPathPrefix = "ChoiceHandlers";
    static constexpr const char* StockPathPrefix = "Kestrova/ChoiceHandlers";

    ChoiceHandlersConfiguration() {
        ChoiceHandlerMetadata stock;
        stock.LoaderConfiguration.PathPrefix = StockPathPrefix;
        Metadata.AddRecord("ButtonList", stock);
        Metadata.AddRecord("ButtonArea", stock);
    }
    std::string DefaultHandlerId = "ButtonList";
    ChoiceHandlerMetadata DefaultMetadata;
    ActorMetadataMap<ChoiceHandlerMetadata> Metadata;
    // Where the custom button templates a restored choice may name live.
    std::vector<std::string> ButtonTemplatePrefixes{"Kestrova/ChoiceHandlers/"};
};
PF_JSON_FIELDS(ChoiceHandlersConfiguration, PF_JSON_BASE(ActorManagerConfiguration), DefaultHandlerId,
               DefaultMetadata, Metadata, ButtonTemplatePrefixes);

class ChoiceHandlerState : public ActorState<IChoiceHandlerActor> {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.ChoiceHandlerState";
    static constexpr std::string_view ActorContractName = "Kestrova.IChoiceHandlerActor";

    bool IsHandlerActive = false;
    std::vector<std::shared_ptr<ChoiceState>> Choices;

    using ActorState<IChoiceHandlerActor>::ApplyToActor;
    using ActorState<IChoiceHandlerActor>::OverwriteFromActor;
    // The base fields, the active flag, then the handler's choices made
    // those of the record: what the record lacks (the same record object)
    // removed, what the handler lacks added, in record order.
    void ApplyToActor(IChoiceHandlerActor& actor) override;
    void OverwriteFromActor(IChoiceHandlerActor& actor) override;
    void OverwriteFromJson(std::string_view json) override;
    std::string ToJson() const override;
    std::string ToString() const override { return "ChoiceHandlerState"; }
};
PF_JSON_FIELDS(ChoiceHandlerState, PF_JSON_BASE(ActorState<>), IsHandlerActive, Choices);

class ChoiceHandlerManager : public ActorManager<IChoiceHandlerActor, ChoiceHandlerState> {
public:
    explicit ChoiceHandlerManager(const ChoiceHandlersConfiguration& config)
        : ActorManager(config), config(config) {}

    const std::string& DefaultHandlerId() const { return config.DefaultHandlerId; }

    // The first active handler in the manager's order, none when none is.
    IChoiceHandlerActor* GetActiveHandler();
    // The active handler, else the default one made active.
    pf::Task<IChoiceHandlerActor*> GetActiveHandlerOrDefaultAsync();
    // Deactivates every handler, then makes the id's handler (built when
    // needed) the active one.
    pf::Task<IChoiceHandlerActor*> SetActiveHandlerAsync(std::string id);
    void DeactivateAllHandlers();

    const ActorMetadata* GetActorMetadata(const std::string& id) override {
        if (const ChoiceHandlerMetadata* metadata = config.Metadata.GetMetaById(id)) return metadata;
        return &config.DefaultMetadata;
    }

    // The base's, with each restored choice checked first (see above).
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override;

    // Whether the path is blank or lies under a known button template prefix.
    bool IsKnownButtonPath(const std::string& path) const;

    ChoiceHandlersConfiguration config;

private:
    // Why the restored choice is refused; empty when it is kept. `played`
    // is the script the save was playing (none when it names none or it
    // does not load).
    pf::Task<std::string> RefusalOfRestoredChoice(const ChoiceState& choice, std::shared_ptr<Script> played);
};

} // namespace Kestrova
