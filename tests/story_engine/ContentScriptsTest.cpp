/*
 * Parses the sample scripts on disk with the real parser, so a broken script fails here before it
 * is played. The global defines are read first and then handed to each script, since they replace
 * names while a script is parsed. One sample is then searched for print commands by actor, to show
 * that the replaced names arrive in the commands themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/lib/Files.h"
#include "story/engine/script/Script.h"
#include "tests/support/CapturedLog.h"

namespace Kestrova {
namespace {

const std::string kScripts = std::string(DW_SOURCE_DIR) + "/content/story/scripts";

// Our sample scripts parse cleanly with the global defines, and the names
// those defines give reach the printed lines.
TEST(ContentScriptsTest, SampleScriptsParseWithTheGlobalDefines) {
    const Script globals("GlobalDefines", pf::Files::ReadAllText(kScripts + "/GlobalDefines.kesto"));
    ASSERT_EQ(globals.DefineLines().size(), 3u);
    const Script::Defines defines = globals.DefineLines();

    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(kScripts))
        if (entry.path().extension() == ".kesto") paths.push_back(entry.path().string());
    ASSERT_GE(paths.size(), 3u);
    for (const auto& path : paths) {
        // A fresh log for each script, so an error is charged to the path being parsed.
        dw::test::CapturedLog log;
        const std::string name = std::filesystem::path(path).stem().string();
        const Script script(name, pf::Files::ReadAllText(path), &defines);
        EXPECT_TRUE(log.Errors().empty()) << path;
        // The defines file is found by the same directory walk but needs no "start" label.
        EXPECT_TRUE(script.LabelExists("start") || name == "GlobalDefines") << path;
    }

    const Script prologue("Harbor_Prologue", pf::Files::ReadAllText(kScripts + "/Harbor_Prologue.kesto"), &defines);
    const auto all = prologue.CollectAllCommandLines();
    const auto printsBy = [&](const std::string& actor) {
        int n = 0;
        for (const auto& c : all)
            if (c->CommandName() == "print" && c->CommandParameters().Find("actor") &&
                *c->CommandParameters().Find("actor") == actor)
                ++n;
        return n;
    };
    EXPECT_GT(printsBy("Mira"), 0);
    EXPECT_GT(printsBy("Kade"), 0);
    EXPECT_EQ(printsBy("Lead"), 0) << "the author define replaced every Lead";
    EXPECT_GE(prologue.GetLineIndexForLabel("market"), 0);
}

} // namespace
} // namespace Kestrova
