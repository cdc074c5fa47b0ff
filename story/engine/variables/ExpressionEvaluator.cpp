/*
 * Evaluates a script expression given as text. Quotes are rewritten, the text is parsed, and the
 * result is computed with variables read from the running CustomVariableManager and functions from
 * one shared table, then converted to the type asked for. A blank text, a syntax error, a null
 * result or a caught exception goes to the optional callback and comes back as an empty result.
 */
#include "story/engine/variables/ExpressionEvaluator.h"

#include <exception>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/lib/Random.h"
#include "story/engine/Engine.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

namespace {

// While set, this generator replaces the engine's in DrawRandom. It is not owned, so it must stay
// alive until it is replaced or set back to null.
pf::Random* testRandom = nullptr;

template <class F>
auto DrawRandom(F&& draw) {
    if (testRandom) return draw(*testRandom);
    // The type comes from the draw itself; decltype does not evaluate its operand, so the null
    // pointer is not followed. The result is a local because the engine's generator is only handed
    // to a callback.
    decltype(draw(*testRandom)) result{};
    pf::EngineRandom::With([&](pf::Random& random) { result = draw(random); });
    return result;
}

pf::ExpressionValue ProgressOfPlayedCommands() {
    const std::vector<ScriptPlayer*> players = Engine::GetAllServices<ScriptPlayer>();
    const ScriptPlayer* player = players.empty() ? nullptr : players.front();
    const int total = player ? player->TotalCommandsCount : 0;
    // Guards the division below. A missing player also counts as a total of zero, so past this
    // point player is not null.
    if (total == 0) {
        ZuLogger::LogWarning(
            "`CalculateProgress` script expression function were used, while to total number of script commands "
            "is zero. You've most likely disabled `UpdateActionCountOnInit` in the script player configuration "
            "menu or didn't add any kestrova sctipts to the project resources.");
        return 0.0f;
    }
    // Dividing as floats keeps the fraction: 3 played of 4 gives 0.75.
    return static_cast<float>(player->PlayedCommandsCount()) / static_cast<float>(total);
}

pf::ExpressionFunctionTable BuildFunctions() {
    using pf::ValueKind;
    // Random is added under one name for doubles, integers and strings. Each body reads its
    // arguments by the kinds declared with it, so the two must be changed together.
    pf::ExpressionFunctionTable table;
    table.AddSingleMath();
    table.AddDoubleMath();
    // Return a random float number between min [inclusive] and max [inclusive]. Random(0.1, 0.85)
    table.Add("Random", {ValueKind::Double, ValueKind::Double}, [](std::span<const pf::ExpressionValue> args) {
        const double min = args[0].GetDouble();
        const double max = args[1].GetDouble();
        return pf::ExpressionValue(static_cast<float>(DrawRandom([&](pf::Random& r) { return r.RangeInclusive(min, max); })));
    });
    // Return a random integer number between min [inclusive] and max [inclusive]. Random(0, 100)
    table.Add("Random", {ValueKind::Int32, ValueKind::Int32}, [](std::span<const pf::ExpressionValue> args) {
        const int min = args[0].GetInt32();
        const int max = args[1].GetInt32();
        return pf::ExpressionValue(static_cast<std::int32_t>(DrawRandom([&](pf::Random& r) { return r.NextInclusive(min, max); })));
    });
    // Return a string chosen from one of the provided strings. Random("Foo", "Bar", "Foobar")
    table.AddParams("Random", ValueKind::String, [](std::span<const pf::ExpressionValue> args) {
        if (args.empty()) throw pf::ArgumentException("Random needs at least one string to choose from.");
        const int count = static_cast<int>(args.size());
        // The draw is used directly as an index, so it must lie from 0 to count - 1; the check
        // above rules out an empty list.
        const int index = DrawRandom([&](pf::Random& r) { return r.Next(count); });
        return args[static_cast<std::size_t>(index)];
    });
    // Return a float number in 0.0 to 1.0 range, representing how many unique
    // commands were ever executed compared to the total number of commands in
    // all the available scripts. CalculateProgress()
    table.Add("CalculateProgress", {}, [](std::span<const pf::ExpressionValue>) { return ProgressOfPlayedCommands(); });
    return table;
}

std::string ReplaceUnescaped(std::string_view text, char quote, std::string_view replacement) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A quote right after a backslash is copied unchanged. The check reads the source text,
        // not the output, so backslashes added by a replacement do not affect later characters.
        if (text[i] == quote && (i == 0 || text[i - 1] != '\\')) {
            out.append(replacement);
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::optional<pf::ExpressionValue> ResolveVariable(std::string_view name) {
    const CustomVariableManager* variables = Engine::GetService<CustomVariableManager>();
    std::optional<std::string> value = variables ? variables->GetVariableValue(name) : std::nullopt;
    if (!value) {
        ZuLogger::LogWarning("Custom variable `" + std::string(name) +
                             "` doesn't exist, but its value is requested in a script expression; this could lead to "
                             "evaluation errors. Make sure to assign variables with `@set` command before using them.");
    }
    // An unknown variable, or a missing manager, gives the parse of an empty text rather than no
    // value, so evaluation goes on after the warning.
    return CustomVariableManager::ParseVariableValue(value.value_or(std::string()));
}

} // namespace

const pf::ExpressionFunctionTable& ExpressionEvaluator::Functions() {
    // Built on the first call and shared by later ones; C++ runs this initialization once even if
    // several threads arrive together.
    static const pf::ExpressionFunctionTable table = BuildFunctions();
    return table;
}

void ExpressionEvaluator::SetRandomForTesting(pf::Random* random) { testRandom = random; }

std::string ExpressionEvaluator::PrepareQuotes(std::string_view expression) {
    // Single quotes must be escaped first: in the other order, the single quotes made from double
    // ones would be escaped too. For example, "it's" becomes "it\'s" and then 'it\'s'.
    return ReplaceUnescaped(ReplaceUnescaped(expression, '\'', "\\'"), '"', "'");
}

std::optional<pf::ExpressionValue> ExpressionEvaluator::Evaluate(std::string_view expression, pf::ValueKind resultType,
                                                                 const ErrorCallback& onError) {
    auto report = [&](const std::string& message) {
        if (onError) onError(message);
    };
    const bool blank = expression.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
    if (blank) {
        report("Expression is missing.");
        return std::nullopt;
    }
    // The messages below quote this prepared text, so the quotes in them can differ from those in
    // the script.
    const std::string prepared = PrepareQuotes(expression);
    try {
        const pf::Expression parsed = pf::Expression::Parse(prepared);
        if (parsed.HasErrors()) {
            report("Expression `" + prepared + "` syntax error: " + parsed.Error());
            return std::nullopt;
        }
        pf::ExpressionContext context;
        context.variables = ResolveVariable;
        context.functions = Functions().Resolver();
        const pf::ExpressionValue result = parsed.Evaluate(context);
        if (result.IsNull()) {
            report("Expression `" + prepared + "` result is null.");
            return std::nullopt;
        }
        // The conversion stays inside the try, so a standard exception from a result that cannot
        // become resultType is reported like other failures.
        return result.ConvertTo(resultType);
    } catch (const std::exception& error) {
        report("Failed to evaluate expression `" + prepared + "`. Error message: " + error.what());
        return std::nullopt;
    }
}

} // namespace Kestrova
