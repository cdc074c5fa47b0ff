/*
 * Holds script variables as text in two maps and picks the map from the name's prefix on each
 * access. Game saves and loads touch the local map, those of the global state the global one, both
 * through Store and Restore. Loading replaces a map without raising OnVariableUpdated. From
 * initialization to destruction the service also supplies the evaluators for commands, which turn
 * a reported failure into an exception.
 */
#include "story/engine/variables/CustomVariableManager.h"

#include <cctype>

#include "story/engine/commands/Command.h"
#include "story/engine/common/ParseUtils.h"
#include "story/engine/variables/ExpressionEvaluator.h"

namespace Kestrova {

// The map's own hooks fill and read its "keys" and "values" arrays.
void CustomVariableManager::Store(StateMap& stateMap, const VariableMap& map) {
    // The hook modifies the map it runs on, so it gets a copy; the caller's map is const.
    VariableMap copy = map;
    copy.OnBeforeSerialize();
    stateMap.SerializeObject(copy);
}

VariableMap CustomVariableManager::Restore(const StateMap& stateMap) {
    std::optional<VariableMap> map = stateMap.DeserializeObject<VariableMap>();
    // A state without the record gives an empty map, so loading it clears the variables held
    // before.
    if (!map) return {};
    map->OnAfterDeserialize();
    return std::move(*map);
}

pf::Task<void> CustomVariableManager::SaveServiceStateAsync(GameStateMap& stateMap) {
    Store(stateMap, localVariableMap_);
    co_return;
}

pf::Task<void> CustomVariableManager::LoadServiceStateAsync(const GameStateMap& stateMap) {
    localVariableMap_ = Restore(stateMap);
    co_return;
}

pf::Task<void> CustomVariableManager::SaveServiceStateAsync(GlobalStateMap& stateMap) {
    Store(stateMap, globalVariableMap_);
    co_return;
}

pf::Task<void> CustomVariableManager::LoadServiceStateAsync(const GlobalStateMap& stateMap) {
    globalVariableMap_ = Restore(stateMap);
    co_return;
}

namespace {
// The evaluator's report becomes the message of the error the command raises.
template <class T>
T EvaluateForCommand(const std::string& expression) {
    std::string failure;
    // The evaluator reports through this callback before it returns, so the text is kept here
    // until the exception is built.
    auto remember = [&failure](const std::string& message) { failure = message; };
    if constexpr (std::is_same_v<T, std::string>) {
        std::optional<std::string> value = ExpressionEvaluator::Evaluate<std::string>(expression, remember);
        if (!value) throw ScriptExpressionException(failure);
        return *value;
    } else {
        try {
            return ExpressionEvaluator::Evaluate<bool>(expression, remember);
        } catch (const pf::InvalidOperationException&) {
            // When no report came before the exception, the message is made from the expression
            // itself.
            throw ScriptExpressionException(failure.empty() ? "Condition `" + expression + "` is not a boolean."
                                                            : failure);
        }
    }
}
} // namespace

pf::Task<void> CustomVariableManager::InitializeServiceAsync() {
    CommandEvaluation::SetEvaluators(EvaluateForCommand<std::string>, EvaluateForCommand<bool>);
    co_return;
}

void CustomVariableManager::DestroyService() { CommandEvaluation::ClearEvaluators(); }

bool CustomVariableManager::IsGlobalVariable(std::string_view name) { return name.starts_with("g_"); }

bool CustomVariableManager::VariableExists(std::string_view name) const {
    return MapOf(name).ContainsKey(std::string(name));
}

std::optional<std::string> CustomVariableManager::GetVariableValue(std::string_view name) const {
    const std::string* value = MapOf(name).Find(std::string(name));
    if (!value) return std::nullopt;
    return *value;
}

void CustomVariableManager::SetVariableValue(std::string_view name, std::string_view value) {
    VariableMap& map = MapOf(name);
    const std::string key(name);
    std::optional<std::string> initial;
    // The old text is copied out because Set may overwrite the string this pointer refers to. For
    // a new variable initial stays empty, so creating one is announced even when its text is
    // empty.
    if (const std::string* held = map.Find(key)) initial = *held;
    map.Set(key, std::string(value));
    if (initial && *initial == value) return;
    OnVariableUpdated.Raise(CustomVariableUpdatedArgs{key, std::string(value), initial});
}

// .NET's bool parse allows white space (and trailing NULs) around the word.
std::optional<bool> CustomVariableManager::ParseBoolean(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative values, which a plain char
    // may hold.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Only the text is lowered, so word must be passed in lower case.
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

pf::ExpressionValue CustomVariableManager::ParseVariableValue(std::string_view text) {
    // The order of the tests settles the type: "1.5" becomes a float, "15" has no dot and becomes
    // an int, "TRUE" becomes a bool. Text with a dot that does not parse as a float goes on to the
    // later tests.
    if (text.find('.') != std::string_view::npos) {
        float number = 0;
        if (ParseUtils::TryInvariantFloat(text, number)) return number;
    }
    std::int32_t integer = 0;
    if (ParseUtils::TryInvariantInt(text, integer)) return integer;
    if (const std::optional<bool> flag = ParseBoolean(text)) return *flag;
    return std::string(text);
}

} // namespace Kestrova
