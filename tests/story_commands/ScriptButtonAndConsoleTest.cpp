// A story screen's play-script button and the developer console's engine
// commands, against the whole story engine with the story commands.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/engine/Application.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Files.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/ConsoleCommands.h"
#include "story/engine/Engine.h"
#include "story/engine/script/PlayScriptOnButtonClick.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_commands/StoryScriptsRun.h"
#include "tests/support/StoryEngineRun.h"

namespace Kestrova::scriptbutton_test {

using Strings = std::vector<std::string>;

// Puts PlayScriptOnButtonClick on a button, sets it off by a press or by awaiting its handler, and
// checks the player, the variables and the logged errors. A script name goes through the script
// player, while written lines run without it and leave PlayedScript null. Whether a click succeeds
// or fails, the button has to be interactable again afterwards. The console test uses the same
// engine but submits lines of text. TearDown resets the console before the base class tears down
// the rest.
class ScriptButtonTest : public dwtest::StoryScriptsRun {
protected:
    void TearDown() override {
        pf::DevConsole::Reset();
        StoryScriptsRun::TearDown();
    }

    // A button on an object of that name, carrying the component.
    PlayScriptOnButtonClick* MakeButton(const std::string& name, const std::string& script,
                                        const std::string& text = {}) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        // The object is inactive until both fields are filled, so whatever the component does on
        // becoming active does not find them empty.
        object->SetActive(false);
        // Kept in the fixture for the tests to press and query; another call to MakeButton
        // replaces it.
        button = object->AddComponent<pf::canvas::Button>();
        auto* component = object->AddComponent<PlayScriptOnButtonClick>();
        component->scriptName = script;
        component->scriptText = text;
        object->SetActive(true);
        return component;
    }

    pf::canvas::Button* button = nullptr;
};

TEST_F(ScriptButtonTest, TheButtonPlaysANamedScriptFromItsStart) {
    Start({{"Gallery", "@set opened=true\nThe gallery opens.\nSecond page."}});
    auto* component = MakeButton("GalleryButton", "Gallery");
    // Starts as true, so the check below also fails if OnPlay is not raised at all.
    bool interactiveDuring = true;
    // Sampled from OnPlay because that comes while the click is still being handled; once the line
    // waits, the button is already enabled again.
    Player().OnPlay.Add([&] { interactiveDuring = button->interactable(); });
    button->Press();
    UntilWaiting();
    EXPECT_FALSE(interactiveDuring) << "no second click while the first is handled";
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(Player().PlayedScript->Name(), "Gallery");
    EXPECT_EQ(Printed(), (Strings{"The gallery opens."}));
    EXPECT_EQ(Variables().GetVariableValue("opened"), "True");

    errors.clear();
    component->scriptName = "NoSuchScript";
    // Called directly because it returns a task to await, which Press does not hand to the test.
    Finish(component->OnButtonClickAsync());
    EXPECT_TRUE(button->interactable());
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Failed to play `NoSuchScript` for the on-click script of button `GalleryButton`. Make "
                             "sure the specified script exists.");

    // Written after the start: the engine's start-up reads every script.
    pf::Files::WriteAllText(data.path() + "/Resources/Scripts/Broken.kesto", "@set x:1 x:2");
    errors.clear();
    component->scriptName = "Broken";
    Finish(component->OnButtonClickAsync());
    EXPECT_TRUE(button->interactable()) << "a script that does not parse is a failure too";
    ASSERT_EQ(errors.size(), 2u);
    // The button's own message is the second of the two. With position 0, rfind matches at the
    // very start or not at all, so only the beginning of the text is fixed.
    EXPECT_EQ(errors[1].rfind("Failed to play `Broken`", 0), 0u);
}

TEST_F(ScriptButtonTest, WrittenLinesRunInOrderAndHonourTheirConditions) {
    Start({});
    auto* component = MakeButton("Bell", "",
                                 "@set rung=1\n@set rung=rung+1 if:rung>5\n@set told=rung if:rung==1\n"
                                 "; a comment\n@set after=true");
    // Rung becomes 1; 1>5 is false, so it is not raised to 2; then 1==1 holds and told becomes 1.
    // Had the first condition been ignored, rung would be 2 and told would not exist. The comment
    // line does not keep the last command from running.
    Finish(component->OnButtonClickAsync());
    EXPECT_EQ(Variables().GetVariableValue("rung"), "1") << "a false condition skips its command";
    EXPECT_EQ(Variables().GetVariableValue("told"), "1");
    EXPECT_EQ(Variables().GetVariableValue("after"), "True");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Player().PlayedScript, nullptr) << "the script player is not involved";

    // A condition that cannot be evaluated ends the click, and the button comes back.
    component->scriptText = "@set a=1 if:(\n@set b=1";
    // The first line's condition fails to evaluate, and b stays undefined because the lines after
    // it are not run.
    Finish(component->OnButtonClickAsync());
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(Variables().VariableExists("b"));
    EXPECT_FALSE(errors.empty());

    // Both fields empty: nothing but the button's round trip.
    component->scriptText = " \n ";
    // Spaces and a line break count as empty text, so this is neither a script to run nor an
    // error.
    errors.clear();
    Finish(component->OnButtonClickAsync());
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScriptButtonTest, ConsoleCommandsDriveThePlayerInDevelopmentBuilds) {
    Start({{"Main", "one\ntwo\nthree"}});
    // The flag is on only while the commands are set up; the submits below work with it off again.
    pf::Application::SetDevelopmentBuild(true);
    ConsoleCommands::SetupDevelopmentConsole();
    pf::Application::SetDevelopmentBuild(false);

    pf::DevConsole::Submit("PlayScript Main");
    // Submit does not wait for the script, so frames have to run until the first line is printed.
    UntilWaiting();
    EXPECT_EQ(Printed(), (Strings{"one"}));
    pf::DevConsole::Submit("Stop");
    EXPECT_FALSE(Player().IsPlaying());
    pf::DevConsole::Submit("Rewind 0"); // clamped to the first line
    // Rewind also starts a stopped player again, and the line needs frames to reach its wait.
    UntilWaiting();
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Player().PlayedIndex, 0);

    pf::DevConsole::Submit("@set fromConsole=7");
    // The condition reads the variable of the line before: 7<0 is false, so the variable must not
    // even be created.
    pf::DevConsole::Submit("@set skipped=1 if:fromConsole<0");
    Frame();
    EXPECT_EQ(Variables().GetVariableValue("fromConsole"), "7");
    EXPECT_FALSE(Variables().VariableExists("skipped")) << "a console line honours its condition";
}

} // namespace Kestrova::scriptbutton_test
