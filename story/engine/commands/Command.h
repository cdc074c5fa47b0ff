#pragma once
// The executable form of a script command line. A command type declares its
// parameters once (DescribeParameters); FromScriptLine finds the type by the
// line's command name in the command type table and fills those parameters
// from the line.
//
// A parameter value holding a braced expression ("{x + 1}") is kept as text
// and evaluated each time the command reads it, so it sees the variables as
// they are when the command runs, not when the script was loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Exceptions.h"
#include "story/engine/common/LiteralMap.h"

namespace Kestrova {

class CommandScriptLine;
class ScriptLine;

// A script expression that cannot be evaluated, or a parameter value that
// cannot be read as its type once evaluated.
class ScriptExpressionException : public pf::InvalidOperationException {
public:
    using pf::InvalidOperationException::InvalidOperationException;
    const char* TypeName() const noexcept override { return "Kestrova.ScriptExpressionException"; }
};

// How commands evaluate script expressions. The variables service installs
// its evaluator when it starts; with none installed, evaluating raises
// ScriptExpressionException. An evaluator raises on an expression it cannot
// evaluate.
class CommandEvaluation {
public:
    using TextEvaluator = std::function<std::string(const std::string& expression)>;
    using ConditionEvaluator = std::function<bool(const std::string& expression)>;

    static void SetEvaluators(TextEvaluator text, ConditionEvaluator condition);
    static void ClearEvaluators();
    static std::string EvaluateText(const std::string& expression);
    static bool EvaluateCondition(const std::string& expression);
    // Every braced run "{...}" of the text replaced by its evaluated value
    // (nothing, logged, for one that cannot be evaluated), escaped braces
    // made plain.
    static std::string EvaluateBraced(std::string_view text);
    // "\{" and "\}" as plain braces; nothing else changes.
    static std::string UnescapeBraces(std::string_view text);
    static bool HoldsBracedExpression(std::string_view text);
};

// One parameter of a command: unset, a literal value, or a text with braced
// expressions that is evaluated when read.
class ICommandParameter {
public:
    virtual ~ICommandParameter() = default;
    virtual bool HasValue() const = 0;
    virtual bool IsDynamic() const = 0;
    // False (nothing stored) when the literal is not a value of the type.
    virtual bool AssignText(const std::string& text) = 0;
    virtual const char* ValueTypeName() const = 0;
};

template <class T>
class CommandParameter : public ICommandParameter {
public:
    CommandParameter() = default;
    CommandParameter(T value) : value_(std::move(value)) {}

    bool HasValue() const override { return value_.has_value() || dynamic_.has_value(); }
    bool IsDynamic() const override { return dynamic_.has_value(); }
    const std::optional<std::string>& DynamicText() const { return dynamic_; }

    // The value; a dynamic one is evaluated now. Unset: InvalidOperationException.
    T Value() const {
        if (dynamic_) {
            const std::string text = CommandEvaluation::EvaluateBraced(*dynamic_);
            std::optional<T> parsed = Parse(text);
            if (!parsed)
                throw ScriptExpressionException("`" + *dynamic_ + "` evaluated to `" + text + "`, which is not a " +
                                                ValueTypeName() + " value.");
            return *parsed;
        }
        if (!value_) throw pf::InvalidOperationException("The command parameter has no value.");
        return *value_;
    }
    // The value, or `fallback` when unset.
    T ValueOr(T fallback) const { return HasValue() ? Value() : std::move(fallback); }

    void Assign(T value) {
        value_ = std::move(value);
        dynamic_.reset();
    }
    void Reset() {
        value_.reset();
        dynamic_.reset();
    }

    bool AssignText(const std::string& text) override {
        if (CommandEvaluation::HoldsBracedExpression(text)) {
            value_.reset();
            dynamic_ = text;
            return true;
        }
        std::optional<T> parsed = Parse(CommandEvaluation::UnescapeBraces(text));
        if (!parsed) return false;
        Assign(std::move(*parsed));
        return true;
    }
    const char* ValueTypeName() const override;

    static std::optional<T> Parse(const std::string& text);

private:
    std::optional<T> value_;
    std::optional<std::string> dynamic_;
};

using StringParameter = CommandParameter<std::string>;
using BooleanParameter = CommandParameter<bool>;
using IntegerParameter = CommandParameter<std::int32_t>;
using DecimalParameter = CommandParameter<float>;

template <>
std::optional<std::string> StringParameter::Parse(const std::string& text);
template <>
std::optional<bool> BooleanParameter::Parse(const std::string& text);
template <>
std::optional<std::int32_t> IntegerParameter::Parse(const std::string& text);
template <>
std::optional<float> DecimalParameter::Parse(const std::string& text);
template <>
const char* StringParameter::ValueTypeName() const;
template <>
const char* BooleanParameter::ValueTypeName() const;
template <>
const char* IntegerParameter::ValueTypeName() const;
template <>
const char* DecimalParameter::ValueTypeName() const;

// Where a parameter is read from a line: its alias when the line holds it,
// else its property name (both ignoring case); the nameless parameter's
// alias is "".
struct CommandParameterSlot {
    std::string PropertyName;
    std::optional<std::string> Alias;
    ICommandParameter* Parameter = nullptr;
    bool Required = false;
};

class Command {
public:
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Copied from the line the command was built from.
    std::string ScriptName;
    std::int32_t LineIndex = 0;
    std::int32_t InlineIndex = 0;
    std::int32_t LineNumber() const { return LineIndex + 1; }
    // "Wait": whether the player waits for ExecuteAsync before going on;
    // true unless the line says otherwise (ShouldWait).
    BooleanParameter Wait;
    // "if": the command runs only when this evaluates true.
    StringParameter ConditionalExpression;

    // The table name it was built under (its class name).
    virtual const char* ClassName() const = 0;

    // True without a condition; otherwise the condition evaluated as a
    // boolean. A condition that cannot be evaluated raises
    // ScriptExpressionException.
    virtual bool ShouldExecute() const;
    bool ShouldWait() const { return Wait.ValueOr(true); }
    virtual pf::Task<void> ExecuteAsync() = 0;
    // Reverts what the last execution changed; a command that has not
    // executed, or was already undone, changes nothing.
    virtual pf::Task<void> UndoAsync() { co_return; }

    // A command of the type named by the line's command name (alias or class
    // name, ignoring case) with its parameters and position filled from the
    // line; none (logged with the line) when no type has that name. A
    // missing required parameter is logged and the command still returned.
    static std::shared_ptr<Command> FromScriptLine(const CommandScriptLine& line, bool ignoreErrors = false);

    // Whether a parsed line carries text that is translated with its script:
    // a text line, or a command line whose type is ILocalizable; false for
    // any other line, a command without a type and none.
    static bool IsLineLocalizable(const ScriptLine* line);

    // Every parameter with where it is read from; the condition included.
    std::vector<CommandParameterSlot> Parameters();

protected:
    Command() = default;
    // Adds the type's own parameters (the base adds the condition).
    virtual void DescribeParameters(std::vector<CommandParameterSlot>& out);
};

// Commands whose text parameter is translated with the script.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
};

// Commands whose resources are loaded ahead of their execution.
class IPreloadable {
public:
    virtual ~IPreloadable() = default;
    virtual pf::Task<void> HoldResourcesAsync() = 0;
    virtual void ReleaseResources() = 0;
};

// The command types by class name and alias, ignoring case. Filled by the
// modules' registration functions at start-up; the first type to take a
// name keeps it.
class CommandTypes {
public:
    using Factory = std::function<std::shared_ptr<Command>()>;

    template <class T>
    static void Register(const std::string& className, std::optional<std::string> alias = std::nullopt) {
        Register(className, std::move(alias), [] { return std::shared_ptr<Command>(std::make_shared<T>()); });
    }
    static void Register(const std::string& className, std::optional<std::string> alias, Factory factory);
    // None when no type has that class name or alias.
    static std::shared_ptr<Command> Create(std::string_view name);
    static bool Contains(std::string_view name);

private:
    static LiteralMap<Factory>& Table();
};

} // namespace Kestrova
