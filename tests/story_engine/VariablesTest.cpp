// Script variables and expressions: local and global maps, change events,
// typed reads of values, quotes, functions and the reported failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Random.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "story/engine/variables/CustomVariableTrigger.h"
#include "story/engine/variables/ExpressionEvaluator.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::variablestest {

using pf::ExpressionValue;
using Strings = std::vector<std::string>;

// The type counts as much as the value. A whole number within int32 becomes an int, a number with
// a decimal point a float, and true or false in any letter case a bool; other texts stay as they
// are.
TEST(VariableValueParse, TypedReadOfValueTexts) {
    struct Case {
        const char* text;
        ExpressionValue expected;
    };
    // Spaces around a number or a bool are ignored. A number past int32 is not widened to float
    // but stays text, which keeps its digits exact, and a comma is neither a decimal point nor a
    // group separator.
    const Case cases[] = {
        {"10", ExpressionValue(std::int32_t{10})},
        {" -7 ", ExpressionValue(std::int32_t{-7})},
        {"+3", ExpressionValue(std::int32_t{3})},
        {"1.5", ExpressionValue(1.5f)},
        {" -0.25 ", ExpressionValue(-0.25f)},
        {"1.5e2", ExpressionValue(150.f)},
        {"1e3", ExpressionValue("1e3")},            // no point, not an integer
        {"2147483648", ExpressionValue("2147483648")}, // past int32
        {"1,5", ExpressionValue("1,5")},
        {"TRUE", ExpressionValue(true)},
        {"False", ExpressionValue(false)},
        {" true ", ExpressionValue(true)},
        {"yes", ExpressionValue("yes")},
        {"", ExpressionValue("")},
        {"v1.2", ExpressionValue("v1.2")},
    };
    for (const Case& c : cases) {
        // The quotes make leading and trailing spaces visible in a failure message.
        EXPECT_EQ(CustomVariableManager::ParseVariableValue(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Runs the story engine with the variable manager as the one service handed to it, and records
// warnings and change events as plain text that tests compare in order.
class VariablesTest : public ::testing::Test {
protected:
    // The line view is installed before the engine starts, so warnings from the start are caught
    // too. The event handler can only be added once the manager has been found.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The view captures this fixture, so TearDown must replace it before the fixture is gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::make_unique<CustomVariableManager>());
        pf::Task<void> start = Engine::InitializeAsync(EngineConfiguration{}, nullptr, std::move(services));
        // Starting may take several frames. The limit of five steps turns a start that never
        // finishes into a failed assertion instead of an endless loop.
        for (int i = 0; i < 5 && !start.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        variables = Engine::GetService<CustomVariableManager>();
        ASSERT_NE(variables, nullptr);
        // A variable that had no value before is written as "null", which keeps it apart from one
        // that held an empty text.
        variables->OnVariableUpdated.Add([this](const CustomVariableUpdatedArgs& args) {
            events.push_back(args.Name + "=" + args.Value + " from " + args.InitialValue.value_or("null"));
        });
    }
    // The random source goes first, because it may point at a local of the test body that no
    // longer exists by now. The line view goes last, so that lines logged while the engine shuts
    // down still reach a living fixture.
    void TearDown() override {
        ExpressionEvaluator::SetRandomForTesting(nullptr);
        Engine::Destroy();
        ZuFirebase::SetLineView({});
    }
    // The value as text, or "error: ..." with the reported message.
    std::string Eval(const std::string& expression) {
        std::string error;
        // Asking for a string converts numbers and conditions too, which is why the tests expect
        // "4" and "True".
        auto value = ExpressionEvaluator::Evaluate(expression, pf::ValueKind::String,
                                                   [&](const std::string& message) { error = message; });
        return value ? value->GetString() : "error: " + error;
    }

    // This is the platform's engine, which advances frames; the static calls on Engine go to the
    // story engine that runs on top of it.
    pf::Engine engine;
    CustomVariableManager* variables = nullptr;
    Strings events;
    Strings warnings;
};

TEST_F(VariablesTest, LocalAndGlobalNamesAndLetterCase) {
    // The prefix that makes a variable global is matched by exact case, although the rest of the
    // lookup ignores case.
    EXPECT_TRUE(CustomVariableManager::IsGlobalVariable("g_score"));
    EXPECT_FALSE(CustomVariableManager::IsGlobalVariable("G_score"));
    EXPECT_FALSE(CustomVariableManager::IsGlobalVariable("score"));

    variables->SetVariableValue("g_Score", "1");
    // The two names differ only in letter case but land in different maps, so neither call
    // overwrites the other.
    variables->SetVariableValue("G_score", "2");
    EXPECT_EQ(variables->GetVariableValue("g_SCORE"), "1"); // one map ignores case
    EXPECT_EQ(variables->GetVariableValue("G_SCORE"), "2"); // but G_ is local
    EXPECT_FALSE(variables->VariableExists("nothing"));
    EXPECT_EQ(variables->GetVariableValue("nothing"), std::nullopt);

    GameStateMap game;
    GlobalStateMap global;
    // The type of the state map selects what is saved: the game state takes the locals and the
    // global state takes the globals.
    ASSERT_TRUE(variables->SaveServiceStateAsync(game).IsCompletedSuccessfully());
    ASSERT_TRUE(variables->SaveServiceStateAsync(global).IsCompletedSuccessfully());
    variables->ResetLocalVariables();
    EXPECT_EQ(variables->GetVariableValue("G_score"), std::nullopt);
    EXPECT_EQ(variables->GetVariableValue("g_score"), "1") << "resetting locals keeps globals";
    // With both maps emptied, whatever is found afterwards can only have come from the loaded
    // state.
    variables->ResetGlobalVariables();
    ASSERT_TRUE(variables->LoadServiceStateAsync(std::as_const(game)).IsCompletedSuccessfully());
    EXPECT_EQ(variables->GetVariableValue("G_score"), "2");
    EXPECT_EQ(variables->GetVariableValue("g_score"), std::nullopt);
    ASSERT_TRUE(variables->LoadServiceStateAsync(std::as_const(global)).IsCompletedSuccessfully());
    EXPECT_EQ(variables->GetVariableValue("g_score"), "1");
    ASSERT_TRUE(variables->LoadServiceStateAsync(GameStateMap{}).IsCompletedSuccessfully());
    EXPECT_FALSE(variables->VariableExists("G_score")) << "a save without variables empties the locals";
    // The list still holds only the first two assignments, so the two resets are silent as well.
    EXPECT_EQ(events, (Strings{"g_Score=1 from null", "G_score=2 from null"})) << "loads raise nothing";
}

// Values are compared as text: setting 10 again under HP is no change, but 010 is one, although it
// is the same number.
TEST_F(VariablesTest, OnlyChangedValuesAreAnnounced) {
    variables->SetVariableValue("hp", "10");
    variables->SetVariableValue("HP", "10");
    variables->SetVariableValue("hp", "010");
    variables->SetVariableValue("hp", "");
    EXPECT_EQ(events, (Strings{"hp=10 from null", "hp=010 from 10", "hp= from 010"}));
}

TEST_F(VariablesTest, ExpressionsOverVariables) {
    variables->SetVariableValue("name", "Mira");
    variables->SetVariableValue("count", "3");
    variables->SetVariableValue("ratio", "0.5");
    variables->SetVariableValue("g_seen", "TRUE");
    struct Case {
        const char* expression;
        const char* expected;
    };
    // Variables are stored as text but take a type when an expression reads them: count + 1 is 4
    // rather than "31", and 3 * 0.5 is 1.5.
    const Case cases[] = {
        {"count + 1", "4"},
        {"COUNT * ratio", "1.5"},
        {"name == \"Mira\"", "True"},
        {"name == \"mira\"", "False"},            // ordinal
        {"g_seen && count > 2", "True"},
        {"\"it's \" + name", "it's Mira"},          // a single quote inside a text survives
        {"\"say \\\"hi\\\"\"", "say \"hi\""},       // escaped double quotes stay quotes
        {"Abs(-2)", "2"},
        {"max(2, 5)", "5"},
        {"Sqrt(16.0)", "4"},
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
    // Every variable used above exists, in whatever letter case it was written, so none may be
    // reported as missing.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(VariablesTest, FailuresAreReportedNotThrown) {
    EXPECT_EQ(Eval("   "), "error: Expression is missing.");
    // Calling rfind with position 0 can only match at the very start, so this tests the prefix and
    // leaves the parser's own wording after it open.
    EXPECT_EQ(Eval("1 +").rfind("error: Expression `1 +` syntax error: ", 0), 0u) << Eval("1 +");
    EXPECT_EQ(Eval("NoSuchFunction(1)").rfind("error: Failed to evaluate expression `NoSuchFunction(1)`. Error message: ",
                                              0),
              0u);
    // An int and a float match neither two-argument Random.
    EXPECT_EQ(Eval("Random(1, 2.5)").rfind("error: Failed to evaluate expression", 0), 0u);

    // A missing variable warns and reads as empty text.
    warnings.clear();
    EXPECT_EQ(Eval("missing + \"!\""), "!");
    // An assertion, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Custom variable `missing` doesn't exist", 0), 0u);

    // Typed reads: text gives none, a condition throws to its caller.
    EXPECT_EQ(ExpressionEvaluator::Evaluate<std::string>("1 +"), std::nullopt);
    EXPECT_EQ(ExpressionEvaluator::Evaluate<std::string>("1 + 1"), std::optional<std::string>("2"));
    EXPECT_TRUE(ExpressionEvaluator::Evaluate<bool>("2 > 1"));
    EXPECT_THROW(ExpressionEvaluator::Evaluate<bool>("2 >"), pf::InvalidOperationException);
    // The expression itself is valid here; it throws because its result is a text, and no text is
    // taken as true or false.
    EXPECT_THROW(ExpressionEvaluator::Evaluate<bool>("\"text\""), pf::InvalidOperationException);
}

TEST_F(VariablesTest, RandomFunctionsAndProgress) {
    // The fixed seed makes every run draw the same numbers, so a failure can be repeated.
    pf::Random seeded(7);
    ExpressionEvaluator::SetRandomForTesting(&seeded);
    bool sawTop = false;
    // There are 101 possible values. With even draws, the chance of missing 100 in 2000 tries is
    // (100/101)^2000, about two in a billion, so the loop ends early unless the upper end is
    // excluded.
    for (int i = 0; i < 2000 && !sawTop; ++i) {
        const int value = ExpressionEvaluator::Evaluate<std::int32_t>("Random(0, 100)");
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 100);
        sawTop = value == 100;
    }
    EXPECT_TRUE(sawTop) << "both ends are included";
    // Two floats select the real-valued form, just as the two ints above selected the whole-number
    // form.
    const float real = ExpressionEvaluator::Evaluate<float>("Random(0.1, 0.85)");
    EXPECT_GE(real, 0.1f);
    EXPECT_LE(real, 0.85f);
    const std::string picked = Eval("Random(\"a\", \"b\", \"c\")");
    EXPECT_TRUE(picked == "a" || picked == "b" || picked == "c") << picked;
    EXPECT_EQ(Eval("random(\"only\")"), "only");

    // Without a script player nothing was counted.
    warnings.clear();
    EXPECT_EQ(Eval("CalculateProgress()"), "0");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("`CalculateProgress` script expression function were used", 0), 0u);
}

TEST_F(VariablesTest, TriggerPublishesItsVariableAsTextAndAsTheTypesItReadsAs) {
    variables->SetVariableValue("Level", "3");
    pf::SceneObject* object = pf::SceneObject::Create("Gauge");
    // The object stays inactive while the listeners are added; otherwise the trigger could publish
    // its first value before anyone hears it.
    object->SetActive(false);
    auto* trigger = object->AddComponent<CustomVariableTrigger>();
    trigger->SetCustomVariableName("level");
    Strings heard;
    trigger->OnVariableValueChanged.Add(
        [&](const std::optional<std::string>& v) { heard.push_back("text " + v.value_or("null")); });
    trigger->onFloatVariableValueChanged.Add([&](float v) { heard.push_back("float " + std::to_string(v)); });
    trigger->onIntVariableValueChanged.Add([&](int v) { heard.push_back("int " + std::to_string(v)); });
    trigger->onBoolVariableValueChanged.Add([&](bool v) { heard.push_back(v ? "bool true" : "bool false"); });
    object->SetActive(true);
    engine.Step(0.1f); // first frame
    // The text 3 reads as an int and also as a float, but not as a bool, so three of the four
    // events fire. The zeros come from std::to_string, which prints six decimals.
    EXPECT_EQ(heard, (Strings{"text 3", "float 3.000000", "int 3"}));

    heard.clear();
    variables->SetVariableValue("LEVEL", "true");
    variables->SetVariableValue("other", "1");
    variables->SetVariableValue("level", "");
    // A change to another variable is not passed on, and a value that reads as none of the types
    // is published as text alone.
    EXPECT_EQ(heard, (Strings{"text true", "bool true", "text "}));

    heard.clear();
    object->SetActive(false);
    variables->SetVariableValue("level", "4");
    EXPECT_TRUE(heard.empty()) << "a disabled trigger does not listen";
    // The value is still looked up on request while the trigger is disabled; only the events stop.
    EXPECT_EQ(trigger->CustomVariableValue(), "4");
    // The engine is destroyed while the object is still alive, and TearDown destroys it once more,
    // so a repeated call has to be harmless.
    Engine::Destroy();
    object->SetActive(true);
    object->SetActive(false); // the services are gone: nothing to leave
    pf::Destroy(object);
}

} // namespace Kestrova::variablestest
