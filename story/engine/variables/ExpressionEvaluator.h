#pragma once
// Evaluates the expressions of scripts: set values, command conditions and
// braced parameters. Scripts write text in double quotes; the evaluator reads
// it single-quoted. Names are script variables (CustomVariableManager), calls
// go to the math functions and the script functions below, first match by
// name ignoring case and exact argument types.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Expression.h"

namespace pf {
class Random;
}

namespace Kestrova {

class ExpressionEvaluator {
public:
    ExpressionEvaluator() = delete;

    using ErrorCallback = std::function<void(const std::string&)>;

    // The value converted to `resultType`, or none; failures go to `onError`
    // (which may be empty) and are never thrown.
    static std::optional<pf::ExpressionValue> Evaluate(std::string_view expression, pf::ValueKind resultType,
                                                       const ErrorCallback& onError = {});

    // Text: none on failure. bool and numbers: a failure has no value, which
    // is pf::InvalidOperationException to the caller (a condition that cannot
    // be evaluated stops whoever asked).
    template <class T>
    static auto Evaluate(std::string_view expression, const ErrorCallback& onError = {}) {
        if constexpr (std::is_same_v<T, std::string>) {
            std::optional<pf::ExpressionValue> value = Evaluate(expression, pf::ValueKind::String, onError);
            return value ? std::optional<std::string>(value->GetString()) : std::optional<std::string>();
        } else {
            std::optional<pf::ExpressionValue> value = Evaluate(expression, KindOf<T>(), onError);
            if (!value) throw pf::InvalidOperationException("Nullable object must have a value.");
            if constexpr (std::is_same_v<T, bool>) return value->GetBool();
            else if constexpr (std::is_same_v<T, std::int32_t>) return value->GetInt32();
            else if constexpr (std::is_same_v<T, float>) return value->GetSingle();
            else return value->GetDouble();
        }
    }

    // Single quotes become escaped, then double quotes become single quotes;
    // a quote already escaped stays as written.
    static std::string PrepareQuotes(std::string_view expression);

    // The callable functions in the order they are tried: single-precision
    // math, double-precision math, then Random and CalculateProgress.
    static const pf::ExpressionFunctionTable& Functions();

    // Random draws come from here; none restores the engine's generator.
    static void SetRandomForTesting(pf::Random* random);

private:
    template <class T>
    static constexpr pf::ValueKind KindOf() {
        if constexpr (std::is_same_v<T, bool>) return pf::ValueKind::Bool;
        else if constexpr (std::is_same_v<T, std::int32_t>) return pf::ValueKind::Int32;
        else if constexpr (std::is_same_v<T, float>) return pf::ValueKind::Single;
        else {
            static_assert(std::is_same_v<T, double>, "Evaluate gives text, bool, int, float or double");
            return pf::ValueKind::Double;
        }
    }
};

} // namespace Kestrova
