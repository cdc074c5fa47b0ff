/*
 * Turns parsed script lines into executable commands and evaluates the braced expressions in their
 * parameter values. FromScriptLine gets an object from CommandTypes by command name, then walks
 * its parameter slots and assigns the text found on the line for each. Text holding a braced run
 * stays unevaluated until the value is read, when EvaluateBraced passes each run to the installed
 * text evaluator. The evaluators and the type table are shared statics, so types must be
 * registered before lines are built, and evaluators set before dynamic values are read.
 */
#include "story/engine/commands/Command.h"

#include <cmath>

#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"
#include "story/engine/common/ParseUtils.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/script/ScriptLine.h"

namespace Kestrova {

namespace {

struct Evaluators {
    CommandEvaluation::TextEvaluator text;
    CommandEvaluation::ConditionEvaluator condition;
};

Evaluators& InstalledEvaluators() {
    static Evaluators evaluators;
    return evaluators;
}

// The braced runs of a text, shortest first from the left, as [open, close].
// A brace written after a backslash ("\\{", "\\}") is text, not a bound of a run.
template <class Visit>
void ForEachBracedRun(std::string_view text, Visit&& visit) {
    // Only the character directly before the brace is checked, so two backslashes followed by a
    // brace still count as an escape.
    const auto unescaped = [&](char brace, std::size_t from) {
        for (auto at = text.find(brace, from); at != std::string_view::npos; at = text.find(brace, at + 1))
            if (at == 0 || text[at - 1] != '\\') return at;
        return std::string_view::npos;
    };
    std::size_t from = 0;
    while (from < text.size()) {
        const auto open = unescaped('{', from);
        if (open == std::string_view::npos) return;
        // Runs do not nest: the first unescaped closing brace ends the run. In `{a {b} c}` the run
        // is `{a {b}`, and ` c}` stays plain text.
        const auto close = unescaped('}', open + 1);
        // An opening brace that is never closed ends the scan, leaving the rest as literal text.
        if (close == std::string_view::npos) return;
        visit(open, close);
        from = close + 1;
    }
}

} // namespace

void CommandEvaluation::SetEvaluators(TextEvaluator text, ConditionEvaluator condition) {
    // Both evaluators are replaced together; an empty function counts as none installed.
    InstalledEvaluators() = Evaluators{std::move(text), std::move(condition)};
}

void CommandEvaluation::ClearEvaluators() { InstalledEvaluators() = Evaluators{}; }

std::string CommandEvaluation::EvaluateText(const std::string& expression) {
    const auto& evaluator = InstalledEvaluators().text;
    if (!evaluator) throw ScriptExpressionException("Failed to evaluate `" + expression + "`: no expression evaluator.");
    return evaluator(expression);
}

bool CommandEvaluation::EvaluateCondition(const std::string& expression) {
    const auto& evaluator = InstalledEvaluators().condition;
    if (!evaluator) throw ScriptExpressionException("Failed to evaluate `" + expression + "`: no expression evaluator.");
    return evaluator(expression);
}

bool CommandEvaluation::HoldsBracedExpression(std::string_view text) {
    bool found = false;
    ForEachBracedRun(text, [&](std::size_t, std::size_t) { found = true; });
    return found;
}

std::string CommandEvaluation::UnescapeBraces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops only the backslash; the next pass copies the brace. A backslash before any other
        // character, or at the very end, is kept.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '{' || text[i + 1] == '}')) continue;
        out.push_back(text[i]);
    }
    return out;
}

// Copies the text between runs and the value of each run in turn. With `x` evaluating to 3, `a {x}
// b` has its run at 2 to 4: `a ` and `3` are appended, `copied` becomes 5, and the tail ` b`
// completes `a 3 b`.
std::string CommandEvaluation::EvaluateBraced(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    ForEachBracedRun(text, [&](std::size_t open, std::size_t close) {
        out += UnescapeBraces(text.substr(copied, open - copied));
        // The expression goes to the evaluator as written, with any escaped braces inside it still
        // escaped.
        const std::string expression(text.substr(open + 1, close - open - 1));
        // A part that cannot be evaluated reads as nothing: the line still
        // shows the rest, and the log says which part failed.
        try {
            out += EvaluateText(expression);
        } catch (const ScriptExpressionException& error) {
            // Other exception types pass through to the caller. A boolean parameter consisting
            // only of the failed run then gets an empty text, which Parse rejects, so reading its
            // value still throws.
            ZuLogger::LogError(pf::Format("Failed to evaluate `{0}` in `{1}`: {2}", expression, std::string(text),
                                          error.what()));
        }
        copied = close + 1;
    });
    // Without any run `copied` is still 0, so the whole text is merely unescaped.
    out += UnescapeBraces(text.substr(copied));
    return out;
}

template <>
std::optional<std::string> StringParameter::Parse(const std::string& text) {
    return text;
}

template <>
std::optional<bool> BooleanParameter::Parse(const std::string& text) {
    // Case and surrounding whitespace are ignored, but words such as `yes` or `1` are not
    // booleans.
    const std::string trimmed = StringUtils::TrimFull(text);
    if (StringUtils::EqualsFastIgnoreCase(trimmed, "true")) return true;
    if (StringUtils::EqualsFastIgnoreCase(trimmed, "false")) return false;
    return std::nullopt;
}

template <>
std::optional<std::int32_t> IntegerParameter::Parse(const std::string& text) {
    return ParseUtils::AsInvariantInt(text);
}

template <>
std::optional<float> DecimalParameter::Parse(const std::string& text) {
    const auto value = ParseUtils::AsInvariantFloat(text);
    // Infinity and NaN count as unparsable, so a script text cannot put a non-finite number into a
    // parameter.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

template <>
const char* StringParameter::ValueTypeName() const {
    return "string";
}
template <>
const char* BooleanParameter::ValueTypeName() const {
    return "boolean";
}
template <>
const char* IntegerParameter::ValueTypeName() const {
    return "integer";
}
template <>
const char* DecimalParameter::ValueTypeName() const {
    return "decimal";
}

bool Command::ShouldExecute() const {
    if (!ConditionalExpression.HasValue()) return true;
    // A dynamic condition is taken as raw text, because Value() would replace its braced runs
    // before the condition evaluator saw the whole expression.
    const std::string condition = ConditionalExpression.IsDynamic() ? *ConditionalExpression.DynamicText()
                                                                    : ConditionalExpression.Value();
    // A blank condition counts as none and never reaches the evaluator, so it holds even with no
    // evaluator installed.
    if (StringUtils::IsNullEmptyOrWhiteSpace(condition)) return true;
    return CommandEvaluation::EvaluateCondition(condition);
}

// An override must call this base version, or `if` and `Wait` are no longer read from the line.
// The slots point into this command, so they are valid only while it lives.
void Command::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    out.push_back({"ConditionalExpression", "if", &ConditionalExpression, false});
    out.push_back({"Wait", std::nullopt, &Wait, false});
}

std::vector<CommandParameterSlot> Command::Parameters() {
    std::vector<CommandParameterSlot> out;
    DescribeParameters(out);
    return out;
}

std::shared_ptr<Command> Command::FromScriptLine(const CommandScriptLine& line, bool ignoreErrors) {
    std::shared_ptr<Command> command = CommandTypes::Create(line.CommandName());
    if (!command) {
        ZuLogger::LogError(pf::Format(
            "Script `{0}` at line #{1}: command `{2}` not found in project's kestrova command types.",
            line.ScriptName(), line.LineNumber(), line.CommandName()));
        return nullptr;
    }
    command->ScriptName = line.ScriptName();
    command->LineIndex = line.LineIndex();
    command->InlineIndex = line.InlineIndex();

    const auto& given = line.CommandParameters();
    for (const auto& slot : command->Parameters()) {
        // The alias wins when a line gives both names. An alias of "" looks up the nameless
        // parameter, which is why its presence, not its length, is tested.
        const std::string* text = slot.Alias ? given.Find(*slot.Alias) : nullptr;
        if (!text) text = given.Find(slot.PropertyName);
        if (!text) {
            // `ignoreErrors` silences this message and the bad value one below, but not the
            // unknown command error above.
            if (slot.Required && !ignoreErrors) {
                ZuLogger::LogError(pf::Format("Script `{0}` at line #{1}: command `{2}` is missing `{3}` parameter.",
                                              line.ScriptName(), line.LineNumber(), line.CommandName(),
                                              slot.Alias && !slot.Alias->empty() ? *slot.Alias : slot.PropertyName));
            }
            continue;
        }
        // The condition is an expression as a whole: braces inside it belong to it.
        if (slot.Parameter == &command->ConditionalExpression) {
            // Assign stores the text as a literal without looking for braces or removing escapes,
            // so the evaluator receives it exactly as written.
            command->ConditionalExpression.Assign(*text);
            continue;
        }
        // A rejected text leaves the parameter as the constructor set it: `Wait` given as `maybe`
        // stays unset, and ShouldWait answers true.
        if (!slot.Parameter->AssignText(*text) && !ignoreErrors) {
            ZuLogger::LogError(pf::Format(
                "Script `{0}` at line #{1}: `{2}` is not a {3} value for the `{4}` parameter of command `{5}`.",
                line.ScriptName(), line.LineNumber(), *text, slot.Parameter->ValueTypeName(), slot.PropertyName,
                line.CommandName()));
        }
    }
    return command;
}

bool Command::IsLineLocalizable(const ScriptLine* line) {
    if (!line) return false;
    if (dynamic_cast<const GenericTextScriptLine*>(line)) return true;
    const auto* commandLine = dynamic_cast<const CommandScriptLine*>(line);
    if (!commandLine) return false;
    // The table holds factories rather than type information, so a throwaway command is built just
    // to test its interface. An unknown name gives null, and the cast of null yields false.
    const std::shared_ptr<Command> command = CommandTypes::Create(commandLine->CommandName());
    return dynamic_cast<const ILocalizable*>(command.get()) != nullptr;
}

LiteralMap<CommandTypes::Factory>& CommandTypes::Table() {
    static LiteralMap<Factory> table;
    return table;
}

void CommandTypes::Register(const std::string& className, std::optional<std::string> alias, Factory factory) {
    // The two names are added independently: an alias already taken does not stop the class name
    // from being registered. The factory is copied here because the alias may need it next.
    Table().TryAdd(className, factory);
    if (alias && !alias->empty()) Table().TryAdd(*alias, std::move(factory));
}

std::shared_ptr<Command> CommandTypes::Create(std::string_view name) {
    const Factory* factory = Table().Find(std::string(name));
    // Each call runs the factory again, so commands built from different lines share no parameter
    // state through the table.
    return factory ? (*factory)() : nullptr;
}

bool CommandTypes::Contains(std::string_view name) { return Table().ContainsKey(std::string(name)); }

} // namespace Kestrova
