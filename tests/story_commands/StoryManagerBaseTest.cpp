// The story managers' common base on its own: what a start request turns
// into (a merged script handed on, or the failure path ending in the
// caller's callback), without playing the story.
#include "tests/story_commands/StoryModeRun.h"

#include "story/engine/script/Script.h"

namespace storymanagerbase_test {

using storymode_test::StoryModeTest;

class FixedStoryInfo : public IZuStoryInfo {
public:
    FixedStoryInfo(std::string script, std::string body) : script_(std::move(script)), body_(std::move(body)) {}
    std::string GetScriptName() const override { return script_; }
    std::string GetStoryTitle() const override { return {}; }
    std::string GetBodyText() const override { return body_; }
    ZuE_StoryType GetStoryType() const override { return ZuE_StoryType::LABYRINTH_STORY; }
    bool IsValidScript() const override { return true; }

private:
    std::string script_;
    std::string body_;
};

// Keeps the script it would hand to the story-mode manager.
class HoldingStoryManager : public ZuStoryManager<HoldingStoryManager> {
public:
    void StartScript() override { ++started; }
    void ReturnPreviousTask() override {
        ++failed;
        ZuStoryManagerBase::ReturnPreviousTask();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        if (_script)
            for (const auto& line : _script->Lines()) out.push_back(line->Text());
        return out;
    }
    bool EndDestroys() const { return _isEndDestroy; }
    const ZuStoryVariables& Variables() const { return _variables; }
    bool HasScript() const { return _script != nullptr; }

    int started = 0;
    int failed = 0;

private:
    friend class ZuSingleton<HoldingStoryManager>;
    HoldingStoryManager() = default;
};

class StoryManagerBaseTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        manager().Init();
        manager().started = 0;
        manager().failed = 0;
    }
    static HoldingStoryManager& manager() { return HoldingStoryManager::Instance(); }
    void Start(const std::string& script, const std::string& body, bool isEndDestroy = true,
               ZuStoryVariables variables = {}) {
        manager().StartStory(std::make_shared<FixedStoryInfo>(script, body), [this] { ++ended; }, isEndDestroy,
                             std::move(variables));
    }
};

// The body is matched to the asset's lines after its written breaks become
// real ones: a "\n" inside a body line takes two text lines of the asset.
TEST_F(StoryManagerBaseTest, TheAssetAndItsBodyMergeIntoTheScriptHandedOn) {
    const struct {
        const char* what;
        const char* asset;
        const char* body;
        std::vector<std::string> lines;
    } cases[] = {
        {"kept lines stand whatever the body says", "@set a=1\n; note\n# End", "anything",
         {"@set a=1", "; note", "# End"}},
        {"a written \\n splits a body line", "A: one\nB: two\n@endStory", "Guide: uno\\nGuide: dos",
         {"Guide: uno", "Guide: dos", "@endStory"}},
        {"a written \\r\\n is one break", "A: one\nB: two", "Guide: uno\\r\\nGuide: dos", {"Guide: uno", "Guide: dos"}},
        {"a lone carriage return ends an asset line", "A: one\r@endStory\rB: two", "x\ny",
         {"x", "@endStory", "y"}},
        {"an indented command of the asset takes a body line", " @set a=1\n@endStory", "Guide: hi",
         {"Guide: hi", "@endStory"}},
        {"other escapes stay as written", "A: one", "Guide: a\\tb", {"Guide: a\\tb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scripts["Story.kesto"] = c.asset;
        const int before = ended;
        Start("Story", c.body);
        EXPECT_EQ(manager().started, 1);
        EXPECT_EQ(manager().failed, 0);
        EXPECT_EQ(manager().Lines(), c.lines);
        EXPECT_EQ(ended, before) << "the callback waits for the story's end";
        manager().started = 0;
    }
    EXPECT_TRUE(Logged(infos, "KestoScript Load Success"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoryManagerBaseTest, AnyExtensionOfTheScriptNameLoadsTheKestoAsset) {
    scripts["Story.kesto"] = "A: one";
    Start("Story.txt", "Guide: hi", false, {{"nickName", "Mira"}});
    EXPECT_EQ(loads["Story.kesto"], 1);
    ASSERT_EQ(manager().started, 1);
    EXPECT_FALSE(manager().EndDestroys());
    EXPECT_EQ(manager().Variables(), (ZuStoryVariables{{"nickName", "Mira"}}));
    EXPECT_EQ(manager().GetScriptName(), "Story.txt");

    // The end runs the callback, once per end.
    manager().FinishStory();
    EXPECT_EQ(ended, 1);

    // Init drops what the start bound but the story info.
    manager().Init();
    EXPECT_FALSE(manager().HasScript());
    EXPECT_TRUE(manager().EndDestroys());
    EXPECT_TRUE(manager().Variables().empty());
    EXPECT_EQ(manager().GetBodyText(), "Guide: hi");
    manager().FinishStory();
    EXPECT_EQ(ended, 1) << "no callback after Init";
}

// Every refused load ends in the failure routine and the caller's callback
// exactly once, and nothing is handed on.
TEST_F(StoryManagerBaseTest, ALoadThatFailsRunsTheFailureRoutineAndTheCallbackOnce) {
    scripts["Two.kesto"] = "A: one\nB: two";
    scripts["Notes.kesto"] = "; only notes\n# Label";
    const struct {
        const char* what;
        const char* script;
        const char* body;
        const char* logged;
    } cases[] = {
        {"no asset of that name", "Missing", "Guide: hi", "KestoScript is Null"},
        {"an empty script name", "", "Guide: hi", "KestoScript is Null"},
        {"an empty body", "Two", "", "Locailzation Text is Null"},
        // The text database answers a missing body with its key: one line for two.
        {"a body that is only its key", "Two", "Two", "Not Matched Line"},
        {"nothing to play", "Notes", "x", "Locailzation Text is Null || Script = Notes"},
        {"a body line that reads as a command", "Two", "x\n@set g_x=1", "is not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        manager().failed = 0;
        manager().started = 0;
        const int before = ended;
        Start(c.script, c.body);
        EXPECT_EQ(manager().failed, 1);
        EXPECT_EQ(manager().started, 0);
        EXPECT_EQ(ended, before + 1);
        EXPECT_TRUE(Logged(errors, c.logged)) << c.logged;
        EXPECT_TRUE(Logged(errors, "Tutorial Story start Failed. Skip Story and Next Tutorial Step."));
    }
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}

} // namespace storymanagerbase_test
