// The value kinds the engine's commands bind beyond the base's, read from
// script text, and the lookup of an aliased command by its class name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "tests/support/CapturedLog.h"

namespace Kestrova {
namespace commandvaluekinds_test {

TEST(CommandValueKindsTest, ListsKeepTheirEmptyElementsAndNamesSplitAtTheFirstDot) {
    // A nullopt in place of the whole list means the text is rejected, while a nullopt inside a
    // DecimalList is an element left blank. So "1,,3" gives three entries and "," gives two, but
    // one unreadable element as in "1,x" loses the entire list.
    const struct {
        const char* text;
        std::optional<DecimalList> list;
    } lists[] = {
        {"1,,3", DecimalList{1.0f, std::nullopt, 3.0f}},
        {",", DecimalList{std::nullopt, std::nullopt}},
        {"-0.5, 2e1", DecimalList{-0.5f, 20.0f}},
        {"1,x", std::nullopt},
    };
    for (const auto& c : lists) EXPECT_EQ(DecimalListParameter::Parse(c.text), c.list) << c.text;

    // The dot decides between an absent and an empty second half: "Script" yields nullopt there,
    // "Script." an empty string. Later dots stay in the second half.
    const struct {
        const char* text;
        NamedText named;
    } names[] = {
        {"Script.Label", {"Script", "Label"}},
        {".Label", {"", "Label"}},
        {"Script", {"Script", std::nullopt}},
        {"Script.", {"Script", ""}},
        {"a.b.c", {"a", "b.c"}},
    };
    for (const auto& c : names) EXPECT_EQ(NamedTextParameter::Parse(c.text), c.named) << c.text;
}

TEST(CommandValueKindsTest, AnAliasedCommandIsAlsoFoundByItsClassName) {
    RegisterStoryCommands();
    for (const char* name : {"choice", "CHOICE", "AddChoice", "addchoice"}) {
        // Alias and class name, in either letter case, have to lead to the same class, so the
        // created command is asked for its ClassName().
        auto command = CommandTypes::Create(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_STREQ(command->ClassName(), "AddChoice") << name;
    }
}

} // namespace commandvaluekinds_test
} // namespace Kestrova
