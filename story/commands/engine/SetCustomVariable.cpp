/*
 * Splits a text such as "a=1; b=2" into assignments, runs them in order and can take them back.
 * The text goes through SplitAssignments, then each expression is evaluated and written to the
 * variable manager, with the value it replaces pushed onto previous_ first. UndoAsync walks that
 * list backwards, so it acts only after a run that stored at least one value. Running and undoing
 * each save the global state at most once, after the last write.
 */
#include "story/commands/engine/SetCustomVariable.h"

#include "core/log/ZuLogger.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

void SetCustomVariable::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Expression", "", &Expression, true});
}

std::vector<SetCustomVariable::Assignment> SetCustomVariable::SplitAssignments(const std::string& text,
                                                                               std::vector<std::string>* refused) {
    std::vector<Assignment> out;
    std::size_t from = 0;
    // The bound is <= so that the step past the last part ends the loop. "a=1; b=2;" has size 9:
    // the parts end at 3 and 8, then from is 9, the part there is empty and skipped, and from
    // becomes 10.
    while (from <= text.size()) {
        auto end = text.find(';', from);
        if (end == std::string::npos) end = text.size();
        const std::string part = StringUtils::TrimFull(std::string_view(text).substr(from, end - from));
        from = end + 1;
        if (part.empty()) continue;
        // Only the first "=" divides, so "a=b==1" gives the name "a" and the expression "b==1".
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

void SetCustomVariable::ReportError(const std::string& description) const {
    // A dynamic expression is logged as its script text, not as what it evaluates to.
    const std::string expression = Expression.IsDynamic() ? *Expression.DynamicText() : Expression.ValueOr("");
    ZuLogger::LogError("Failed to evaluate set expression `" + expression + "` at `" + ScriptName +
                       "` script at line #" + std::to_string(LineNumber()) + ". " + description);
}

pf::Task<void> SetCustomVariable::ExecuteAsync() {
    previous_.clear();
    std::vector<std::string> refused;
    // Malformed parts are collected here and logged before the manager is looked up, so they are
    // reported even when there is none.
    const auto assignments = SplitAssignments(EngineCommandValues::Read(*this, Expression).value_or(""), &refused);
    for (std::size_t i = 0; i < refused.size(); ++i) {
        ReportError("Failed to extract variable name and expression body. Make sure the expression starts with a "
                    "variable name followed by assignment operator `=`.");
    }
    CustomVariableManager* variables = EngineCommandValues::FindService<CustomVariableManager>();
    if (!variables) {
        if (!assignments.empty()) ReportError("No custom variable manager runs.");
        co_return;
    }
    bool anyGlobal = false;
    for (const auto& assignment : assignments) {
        // One after the other: a later expression sees an earlier value.
        std::string value;
        try {
            value = CommandEvaluation::EvaluateText(assignment.Expression);
        } catch (const ScriptExpressionException& error) {
            ReportError(error.what());
            continue;
        }
        // Read before the write and only after the evaluation succeeded, so a failed assignment
        // leaves nothing to undo.
        previous_.emplace_back(assignment.Name, variables->GetVariableValue(assignment.Name).value_or(""));
        variables->SetVariableValue(assignment.Name, value);
        anyGlobal = anyGlobal || CustomVariableManager::IsGlobalVariable(assignment.Name);
    }
    if (!anyGlobal) co_return;
    if (StateManager* state = EngineCommandValues::FindService<StateManager>()) co_await state->SaveGlobalStateAsync();
}

pf::Task<void> SetCustomVariable::UndoAsync() {
    if (previous_.empty()) co_return;
    // The record is taken out before any write, so a second undo returns at the check above.
    const auto previous = std::move(previous_);
    previous_.clear();
    CustomVariableManager* variables = EngineCommandValues::FindService<CustomVariableManager>();
    if (!variables) co_return;
    bool anyGlobal = false;
    // Latest first: a variable assigned twice ends with the value it had
    // before the first assignment.
    for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
        // With "a=1; a=2" and a at 0 before, the record holds 0 then 1; writing 1 and then 0
        // leaves a at 0.
        variables->SetVariableValue(it->first, it->second);
        anyGlobal = anyGlobal || CustomVariableManager::IsGlobalVariable(it->first);
    }
    if (!anyGlobal) co_return;
    if (StateManager* state = EngineCommandValues::FindService<StateManager>()) co_await state->SaveGlobalStateAsync();
}

} // namespace Kestrova
