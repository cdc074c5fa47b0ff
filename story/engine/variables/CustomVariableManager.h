#pragma once
// Script variables, kept as strings: local ones belong to a game save, global
// ones (names beginning "g_") to the state shared by every game. Every change
// of a value is announced.
#include <optional>
#include <string>
#include <string_view>

#include "platform/lib/Event.h"
#include "platform/lib/Expression.h"
#include "platform/lib/Json.h"
#include "story/engine/IEngineService.h"
#include "story/engine/common/SerializableMap.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

struct CustomVariableUpdatedArgs {
    std::string Name;
    std::string Value;
    // The value before the change; none when the variable did not exist.
    std::optional<std::string> InitialValue;
};

// Variable name to value text; names compare ignoring case.
class VariableMap : public SerializableLiteralStringMap {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.CustomVariableManager+VariableMap";
};
PF_JSON_FIELDS(VariableMap, PF_JSON_BASE(SerializableLiteralStringMap));

class CustomVariableManager : public IEngineService,
                              public IStatefulService<GameStateMap>,
                              public IStatefulService<GlobalStateMap> {
public:
    static constexpr std::string_view GlobalPrefix = "G_";

    CustomVariableManager() = default;

    pf::Event<const CustomVariableUpdatedArgs&> OnVariableUpdated;

    pf::Task<void> SaveServiceStateAsync(GameStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override;
    // Commands evaluate their conditions and braced values through the
    // expression evaluator while the service lives.
    pf::Task<void> InitializeServiceAsync() override;
    // Local variables outlive an engine reset: the story mode clears them itself.
    void ResetService() override {}
    void DestroyService() override;
    pf::Task<void> SaveServiceStateAsync(GlobalStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const GlobalStateMap& stateMap) override;

    // Only a lower-case "g_" makes a name global; "G_x" is local.
    static bool IsGlobalVariable(std::string_view name);
    bool VariableExists(std::string_view name) const;
    std::optional<std::string> GetVariableValue(std::string_view name) const;
    void SetVariableValue(std::string_view name, std::string_view value);
    void ResetLocalVariables() { localVariableMap_ = {}; }
    void ResetGlobalVariables() { globalVariableMap_ = {}; }

    // A float only when the text holds "." ("1e3" stays text); else an int
    // (white space and a sign allowed); else a bool in any letter case; else
    // the text.
    static pf::ExpressionValue ParseVariableValue(std::string_view text);
    // "true" or "false" in any letter case, white space around allowed.
    static std::optional<bool> ParseBoolean(std::string_view text);

private:
    static void Store(StateMap& stateMap, const VariableMap& map);
    static VariableMap Restore(const StateMap& stateMap);

    const VariableMap& MapOf(std::string_view name) const {
        return IsGlobalVariable(name) ? globalVariableMap_ : localVariableMap_;
    }
    VariableMap& MapOf(std::string_view name) {
        return IsGlobalVariable(name) ? globalVariableMap_ : localVariableMap_;
    }

    VariableMap localVariableMap_;
    VariableMap globalVariableMap_;
};

} // namespace Kestrova
