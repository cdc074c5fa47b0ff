#include "story/commands/engine/SetCustomVariable.h"

#include "core/log/ZuLogger.h"
#include "story/commands/engine/PlayerOperations.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

void SetCustomVariable::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Expression", "", &Expression, true});
}

std::vector<SetCustomVariable::Assignment> SetCustomVariable::SplitAssignments(const std::string& text,
                                                                               std::vector<std::string>* refused) {
    std::vector<Assignment> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        auto end = text.find(';', from);
        if (end == std::string::npos) end = text.size();
        const std::string part = StringUtils::TrimFull(std::string_view(text).substr(from, end - from));
        from = end + 1;
        if (part.empty()) continue;
        const auto equals = part.find('=');
        const std::string name = equals == std::string::npos ? "" : StringUtils::TrimFull(part.substr(0, equals));
        const std::string expression = equals == std::string::npos ? "" : StringUtils::TrimFull(part.substr(equals + 1));
        if (name.empty() || expression.empty()) {
            if (refused) refused->push_back(part);
            continue;
        }
        out.push_back({name, expression});
    }
    return out;
}

pf::Task<void> SetCustomVariable::ExecuteAsync() {
    std::vector<std::string> refused;
    const auto assignments = SplitAssignments(Expression.ValueOr(""), &refused);
    for (const auto& part : refused) {
        ZuLogger::LogError("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) + ": `" + part +
                           "` is not an assignment of the form name=expression.");
    }
    previous_.clear();
    bool anyGlobal = false;
    for (const auto& assignment : assignments) {
        // Evaluated one after the other: a later expression sees an earlier value.
        const std::string value = CommandEvaluation::EvaluateText(assignment.Expression);
        previous_.emplace_back(assignment.Name, PlayerOperations::GetVariableValue(assignment.Name));
        PlayerOperations::SetVariableValue(assignment.Name, value);
        anyGlobal |= PlayerOperations::IsGlobalVariable(assignment.Name);
    }
    if (anyGlobal) co_await PlayerOperations::SaveGlobalStateAsync();
}

pf::Task<void> SetCustomVariable::UndoAsync() {
    bool anyGlobal = false;
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
        PlayerOperations::SetVariableValue(it->first, it->second.value_or(""));
        anyGlobal |= PlayerOperations::IsGlobalVariable(it->first);
    }
    previous_.clear();
    if (anyGlobal) co_await PlayerOperations::SaveGlobalStateAsync();
}

} // namespace Kestrova
