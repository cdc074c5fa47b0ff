// The story's two popups on the whole engine: the lobby skin of their frame
// and buttons, the nickname suggestions (the language's code, the widths,
// the pool), and the nickname entry that a script's "showNickChange" opens:
// the pass-through of a player who has a name, the rules, the duplicate
// check, the confirmation, the creation that plays the script on with
// "nickName" set, a taken name, the retries of the step that failed at 1,
// 4, 7, 10 and 13 s and the failure message after them, the confirm button
// held while a step is pending, a second request while it shows, and the
// wished name kept out of the log.
#include "tests/story_commands/StoryModeRun.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "core/app/ZuObjectFinder.h"
#include "core/text/StringUtil.h"
#include "core/text/SupportLanguage.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Random.h"
#include "platform/ui/Atlas.h"
#include "story/actors/ui/DefaultUITemplates.h"
#include "story/commands/game/ZuShowNickChangePopupCommand.h"
#include "story/commands/mode/KestoCustomUIController.h"
#include "story/commands/mode/ZuUIT_NickChangePopup.h"
#include "story/commands/mode/ZuUIT_SimplePopup.h"
#include "tests/story_commands/StoryNicknamesDouble.h"

namespace storymode_test {

namespace {

using ZovuzaPass::Story::ZuUIT_NickChangePopup;
using ZovuzaPass::Story::ZuUIT_SimplePopup;
using Rule = dw::StoryNicknames::Rule;
using State = ZuUIT_NickChangePopup::State;

constexpr const char* kGreeting = "@showNickChange\nGuide: Welcome, {nickName}.\n@endStory";

bool FromPool(const std::string& text) {
    const std::string pool = ZuUIT_NickChangePopup::samplePool;
    return std::all_of(text.begin(), text.end(), [&](char c) { return pool.find(c) != std::string::npos; });
}

} // namespace

class StoryPopupsTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        pf::canvas::RegisterCanvasTypes();
        Kestrova::RegisterDefaultUITemplates();
        pf::Resources::Register("Kestrova/Configuration/UIConfiguration",
                                pf::TextAsset::Create("UIConfiguration", R"({"CustomUI": ["ZovuzaStory/UIContent"]})"));
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"확인", "OK"},
                 {"취소", "Cancel"},
                 {"createname_title", "Choose your name"},
                 {"createname_examination_failed", "That name cannot be used."},
                 {"createname_confirm", "Use this name?"},
                 {"변경할 이름을 입력해주세요.", "Enter\\nyour name."},
                 {ZuUIT_NickChangePopup::FAILED_KEY, "The server failed.\\nCheck the network."}})
            LocalizationDB::localData.Set(key, text);
        auto& resources = dwtest::CoreRoles().Resources();
        resources.loadAtlas = [this](const std::string& name) -> pf::ui::Atlas* {
            pf::ui::Atlas*& atlas = atlases[name];
            if (!atlas) {
                atlas = pf::SceneObject::Create("Atlas_" + name)->AddComponent<pf::ui::Atlas>();
                atlas->SetTexture(pf::Texture2D::Create(256, 256));
                for (const char* sprite : {"8x8_Box", "RP_Bg", "YV_Mark", "Lobby_Main_common", "Btn_X", "Btn_Price",
                                           "Hexagon_Box", "Lobby_Shop_Item_NCGM001"}) {
                    pf::ui::SpriteData data;
                    data.name = sprite;
                    data.SetRect(0, 0, 8, 8);
                    atlas->AddSprite(data);
                }
            }
            return atlas;
        };
        resources.loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            pf::Texture2D*& texture = textures[name];
            if (!texture) texture = pf::Texture2D::Create(4, 4);
            return texture;
        };
        dw::SetRole<dw::StoryNicknames>(&names);
        names.nickname = "Rook";
    }
    void TearDown() override {
        dw::SetRole<dw::StoryNicknames>(static_cast<dw::StoryNicknames*>(nullptr));
        StoryModeTest::TearDown();
    }

    // Plays the script as a story until `ready` holds, then finds the screen.
    void Play(const std::string& text, const std::function<bool()>& ready) {
        ZuKestrovaManager::Instance().StartStory(std::make_shared<const Kestrova::Script>("Naming", text, nullptr, false),
                                                 ZuE_StoryType::LABYRINTH_STORY, &story, nullptr, true, {});
        ASSERT_TRUE(Until(ready));
        controller = ZuKestrovaManager::Instance().p_customUIController();
        ASSERT_NE(controller, nullptr);
    }
    static pf::SceneObject* Screen() {
        auto* controller = ZuKestrovaManager::Instance().p_customUIController();
        return controller ? controller->gameObject() : nullptr;
    }
    static pf::SceneObject* Part(pf::SceneObject* from, const char* name) { return ZuObjectFinder::FindChild(from, name); }
    static pf::SceneObject* NickObject() { return Screen() ? Part(Screen(), "UIT_NickChangePopup") : nullptr; }
    static pf::SceneObject* SimpleObject() { return Screen() ? Part(Screen(), "UIT_SimplePopup") : nullptr; }
    static ZuUIT_NickChangePopup* Nick() {
        pf::SceneObject* object = NickObject();
        return object ? object->GetComponent<ZuUIT_NickChangePopup>() : nullptr;
    }
    static bool NickShows() { return NickObject() && NickObject()->ActiveSelf(); }
    static bool SimpleShows() { return SimpleObject() && SimpleObject()->ActiveSelf(); }
    static std::string SimpleMessage() { return SimpleObject()->GetComponent<ZuUIT_SimplePopup>()->p_message(); }
    static std::string NickText(const char* part) {
        return Part(NickObject(), part)->GetComponent<pf::canvas::Text>()->text();
    }
    static pf::canvas::InputField* Input() {
        return Part(NickObject(), "InputField")->GetComponent<pf::canvas::InputField>();
    }
    static void Press(pf::SceneObject* popup, const char* button) {
        Part(popup, button)->GetComponent<pf::canvas::Button>()->Press();
    }
    // Types the name and presses the nickname popup's confirm button.
    void Enter(const std::string& name) {
        Input()->SetText(name);
        Press(NickObject(), "ConfirmButton");
        engine.Step(0.01f);
    }
    void Pass(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) engine.Step(0.1f);
    }
    static std::vector<std::string> Samples() {
        std::vector<std::string> out;
        const std::string line = NickText("SampleText");
        for (std::size_t from = 0;;) {
            const std::size_t at = line.find(" / ", from);
            out.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) return out;
            from = at + 3;
        }
    }
    // The entry of a new player, shown by the script and waiting.
    void ShowEntry() {
        Play(kGreeting, NickShows);
        ASSERT_EQ(Nick()->p_state(), State::Entering);
    }
    // A passing name checked free and its confirmation applied: the creation is sent.
    void ConfirmFree(const std::string& name) {
        Enter(name);
        ASSERT_EQ(names.checks.size(), 1u);
        names.Free();
        ASSERT_TRUE(SimpleShows());
        Press(SimpleObject(), "ConfirmButton");
        ASSERT_EQ(names.creations.size(), 1u);
    }
    bool ScriptGoesOn() const { return Printed() == Strings{"Welcome, " + names.nickname + "."}; }
    bool AnyLog(const std::string& part) const {
        return Logged(errors, part) || Logged(warnings, part) || Logged(infos, part);
    }

    StoryNicknamesDouble names;
    CountingStoryManager story;
    ZovuzaPass::Story::KestoCustomUIController* controller = nullptr;
    std::map<std::string, pf::ui::Atlas*> atlases;
    std::map<std::string, pf::Texture2D*> textures;
};

// --- the skin ---

TEST_F(StoryPopupsTest, BothPopupsDrawTheirFrameAndButtonsWithTheLobbySprites) {
    names.newUser = false;
    Play(kGreeting, Waiting);
    const struct {
        const char* part;
        const char* sprite;
        bool sliced;
    } frame[] = {{"Sprite_Bg_01", "8x8_Box", true},  {"Sprite_Bg_02", "8x8_Box", true},
                 {"Sprite_Bg_Top", "RP_Bg", true},   {"Sprite_Logo_01", "YV_Mark", false},
                 {"Sprite_Logo_02", "YV_Mark", false}, {"Sprite_Bg_03", "8x8_Box", true},
                 {"Sprite_Line", "Lobby_Main_common", true}, {"Button_Close", "Btn_X", false},
                 {"ConfirmButton", "Btn_Price", true}};
    for (pf::SceneObject* popup : {SimpleObject(), NickObject()}) {
        for (const auto& f : frame) {
            SCOPED_TRACE(popup->Name() + " " + f.part);
            auto* image = Part(popup, f.part)->GetComponent<pf::canvas::Image>();
            ASSERT_NE(image->sprite(), nullptr);
            EXPECT_EQ(image->sprite()->Name(), f.sprite);
            EXPECT_EQ(image->type(), f.sliced ? pf::canvas::Image::Type::Sliced : pf::canvas::Image::Type::Simple);
        }
        EXPECT_EQ(Part(Part(popup, "ConfirmButton"), "Tx_Deco")->GetComponent<pf::canvas::RawImage>()->texture(),
                  textures["Deco_BT"]);
        EXPECT_EQ(Part(popup, "ConfirmLabel")->GetComponent<pf::canvas::Text>()->text(), "OK");
    }
    EXPECT_EQ(Part(SimpleObject(), "CancelLabel")->GetComponent<pf::canvas::Text>()->text(), "Cancel");
    EXPECT_EQ(Part(SimpleObject(), "CancelButton")->GetComponent<pf::canvas::Image>()->sprite()->Name(), "Btn_Price");
    EXPECT_EQ(Part(NickObject(), "InputField")->GetComponent<pf::canvas::Image>()->sprite()->Name(), "Hexagon_Box");
    auto* product = Part(NickObject(), "ProductSprite")->GetComponent<pf::canvas::Image>();
    EXPECT_EQ(product->sprite()->Name(), "Lobby_Shop_Item_NCGM001");
    EXPECT_EQ(product->type(), pf::canvas::Image::Type::Simple);
    EXPECT_EQ(NickText("TitleText"), "Choose your name");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A step of the simple popup may open it again: it then stays open with the new message.
TEST_F(StoryPopupsTest, ASimplePopupStepThatOpensItAgainLeavesItOpen) {
    names.newUser = false;
    Play(kGreeting, Waiting);
    int seconds = 0;
    ZuKestrovaManager::Instance().ShowPopup(
        "First", [&] { ZuKestrovaManager::Instance().ShowPopup("Second", [&] { ++seconds; }, nullptr); }, nullptr);
    Press(SimpleObject(), "ConfirmButton");
    EXPECT_TRUE(SimpleShows());
    EXPECT_EQ(SimpleMessage(), "Second");
    Press(SimpleObject(), "ConfirmButton");
    EXPECT_FALSE(SimpleShows());
    EXPECT_EQ(seconds, 1);
}

// --- the suggestions ---

TEST_F(StoryPopupsTest, ARandomNameIsTheLanguagesCodeFilledToWidthNine) {
    const struct {
        SupportLanguage language;
        const char* code;
        std::size_t length;
    } cases[] = {{SupportLanguage::English, "EN", 9},
                 {SupportLanguage::Korean, "KO", 9},
                 // The underscore counts two: "ZH_TW" is six wide, three characters follow.
                 {SupportLanguage::ChineseTraditional, "ZH_TW", 8},
                 {static_cast<SupportLanguage>(0), "EN", 9}};
    const SupportLanguage before = LocalizationDB::language;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        LocalizationDB::language = c.language;
        const std::string name = ZuUIT_NickChangePopup::CreateRandomNickname();
        EXPECT_EQ(name.rfind(c.code, 0), 0u) << name;
        EXPECT_EQ(name.size(), c.length) << name;
        EXPECT_TRUE(FromPool(name.substr(std::strlen(c.code)))) << name;
    }
    LocalizationDB::language = before;
}

TEST_F(StoryPopupsTest, ASampleAppendsUpToTheWidthAndNothingToANameAsWideOrWider) {
    const struct {
        std::string name;
        std::size_t appended;
    } cases[] = {{"", 13},          {"a", 12},          {"가", 11},  {"abcdefghijkl", 1},
                 {"abcdefghijklm", 0}, {"abcdefghijklmn", 0}, {"가나다라마바사아자", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sample = ZuUIT_NickChangePopup::CreateSampleNickname(c.name, 13);
        ASSERT_EQ(sample.rfind(c.name, 0), 0u);
        EXPECT_EQ(sample.size() - c.name.size(), c.appended);
        EXPECT_TRUE(FromPool(sample.substr(c.name.size())));
    }
    // The whole pool is drawn from, and nothing else: no "J", no "d".
    pf::EngineRandom::InitState(7);
    std::set<char> seen;
    for (int i = 0; i < 200; ++i)
        for (char c : ZuUIT_NickChangePopup::CreateSampleNickname("", 13)) seen.insert(c);
    const std::string pool = ZuUIT_NickChangePopup::samplePool;
    EXPECT_EQ(seen, std::set<char>(pool.begin(), pool.end()));
    EXPECT_EQ(pool.size(), 62u);
    EXPECT_EQ(seen.count('J') + seen.count('d'), 0u);
}

// --- the entry ---

TEST_F(StoryPopupsTest, APlayerWithANamePassesThroughWithIt) {
    names.newUser = false;
    Play(kGreeting, Waiting);
    EXPECT_FALSE(NickShows());
    EXPECT_TRUE(ScriptGoesOn()) << ::testing::PrintToString(Printed());
    EXPECT_EQ(names.opened, 0);
    EXPECT_TRUE(names.checks.empty());
}

TEST_F(StoryPopupsTest, ANewPlayerNamesThemselvesAndTheScriptGoesOnWithTheName) {
    ShowEntry();
    Pass(1);
    EXPECT_TRUE(Printed().empty()) << "the script waits for the name";
    EXPECT_EQ(names.opened, 1);
    EXPECT_EQ(NickText("TextLabel"), "Enter\nyour name.");
    EXPECT_EQ(Input()->text().rfind("EN", 0), 0u);
    EXPECT_EQ(Input()->text().size(), 9u);
    EXPECT_TRUE(Input()->isFocused());

    // The rules refuse: one fresh suggestion for an empty name, three from
    // a one-letter name (that letter and 12 more).
    names.refused = {{"", Rule::EMPTY}, {"a", Rule::MIN_LENGTH}, {"Rook", Rule::USING_NICK_NAME}};
    Enter("");
    EXPECT_EQ(NickText("TextLabel"), "That name cannot be used.");
    ASSERT_EQ(Samples().size(), 1u);
    EXPECT_EQ(Samples()[0].rfind("EN", 0), 0u);
    Enter("a");
    ASSERT_EQ(Samples().size(), 3u);
    for (const std::string& sample : Samples()) EXPECT_TRUE(sample.size() == 13 && sample[0] == 'a') << sample;
    Enter("Rook");
    ASSERT_EQ(Samples().size(), 3u);
    EXPECT_EQ(Samples()[0].rfind("Rook", 0), 0u);
    EXPECT_TRUE(names.checks.empty()) << "a refused name is not sent";

    // Free on the server, confirmation cancelled: the entry is open again
    // with the text, and nothing was created.
    Enter("Mira");
    ASSERT_EQ(names.checks.size(), 1u);
    EXPECT_EQ(names.checks[0].name, "Mira");
    EXPECT_EQ(Nick()->p_state(), State::Checking);
    names.Free();
    ASSERT_TRUE(SimpleShows());
    EXPECT_EQ(SimpleMessage(), "Use this name?");
    Press(SimpleObject(), "CancelButton");
    EXPECT_EQ(Nick()->p_state(), State::Entering);
    EXPECT_EQ(Input()->text(), "Mira");
    EXPECT_TRUE(names.creations.empty());

    // Confirmed: created, stored, set, and the script plays on.
    ConfirmFree("Mira");
    EXPECT_EQ(names.creations[0].name, "Mira");
    EXPECT_EQ(Nick()->p_state(), State::Creating);
    EXPECT_TRUE(Printed().empty());
    names.Created("Mira");
    EXPECT_FALSE(NickShows());
    EXPECT_EQ(names.nickname, "Mira");
    EXPECT_EQ(names.created, 1);
    auto* variables = Kestrova::Engine::GetService<Kestrova::CustomVariableManager>();
    EXPECT_EQ(variables->GetVariableValue("nickName"), std::optional<std::string>("Mira"));
    ASSERT_TRUE(Until(Waiting));
    EXPECT_TRUE(ScriptGoesOn()) << ::testing::PrintToString(Printed());
    // The wished name went nowhere in the log before the script printed it.
    infos.erase(std::remove_if(infos.begin(), infos.end(),
                               [](const std::string& line) { return line.rfind("[Story] ", 0) == 0; }),
                infos.end());
    EXPECT_FALSE(AnyLog("Mira"));
}

TEST_F(StoryPopupsTest, ATakenNameGivesThreeSuggestionsFromItWhetherTheCheckOrTheCreationSaysSo) {
    ShowEntry();
    Enter("Taken");
    names.FailCheck(9101);
    EXPECT_EQ(Nick()->p_state(), State::Entering);
    EXPECT_EQ(NickText("TextLabel"), "That name cannot be used.");
    ASSERT_EQ(Samples().size(), 3u);
    for (const std::string& sample : Samples()) EXPECT_TRUE(sample.size() == 13 && sample.rfind("Taken", 0) == 0);

    // Taken by the time it is created: the entry stays open, the script
    // stays stopped, and no empty name is taken as created.
    ConfirmFree("Gone");
    names.FailCreation(9101);
    EXPECT_TRUE(NickShows());
    EXPECT_EQ(Nick()->p_state(), State::Entering);
    EXPECT_EQ(Samples()[0].rfind("Gone", 0), 0u);
    Pass(20);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(names.creations.empty() && names.checks.empty()) << "nothing is retried";
    EXPECT_FALSE(AnyLog("Taken"));
    EXPECT_FALSE(AnyLog("Gone"));

    // A name as wide as the suggestions leaves no room: one fresh suggestion.
    Enter("abcdefghijklmn");
    names.FailCheck(9101);
    ASSERT_EQ(Samples().size(), 1u);
    EXPECT_EQ(Samples()[0].rfind("EN", 0), 0u);
}

// A failed duplicate check is checked again, never created unconfirmed:
// retries at 1, 4, 7, 10 and 13 s, then the failure message and an open entry.
TEST_F(StoryPopupsTest, AFailingCheckIsRetriedFiveTimesThenTheFailureShows) {
    ShowEntry();
    Enter("Mira");
    const float delays[] = {1, 4, 7, 10, 13};
    for (int retry = 0; retry < 5; ++retry) {
        SCOPED_TRACE(retry);
        names.FailCheck(std::nullopt);
        EXPECT_EQ(Nick()->p_retryInitCount(), retry + 1);
        Enter("Other");
        EXPECT_TRUE(names.checks.empty()) << "confirm waits while a retry is pending";
        Pass(delays[retry] - 0.2f);
        EXPECT_TRUE(names.checks.empty());
        Pass(0.4f);
        ASSERT_EQ(names.checks.size(), 1u);
        EXPECT_EQ(names.checks[0].name, "Mira");
        EXPECT_TRUE(names.creations.empty());
    }
    names.FailCheck(9999);
    EXPECT_TRUE(SimpleShows());
    EXPECT_EQ(SimpleMessage(), "The server failed.\nCheck the network.");
    EXPECT_EQ(Nick()->p_state(), State::Entering);
    EXPECT_EQ(Nick()->p_retryInitCount(), 0);
    Pass(20);
    EXPECT_TRUE(names.checks.empty());
    Press(SimpleObject(), "ConfirmButton");
    // Open again: the next confirm checks afresh.
    Enter("Mira");
    EXPECT_EQ(names.checks.size(), 1u);
    EXPECT_TRUE(NickShows());
    EXPECT_TRUE(Printed().empty());
}

// A failed creation (of a confirmed name) is created again, and the popup
// stays until one succeeds; an answer without a name is a failure.
TEST_F(StoryPopupsTest, AFailingCreationIsRetriedWithThePopupOpenUntilItSucceeds) {
    ShowEntry();
    ConfirmFree("Mira");
    names.FailCreation(std::nullopt);
    EXPECT_TRUE(NickShows());
    EXPECT_EQ(Nick()->p_state(), State::Creating);
    Pass(1.2f);
    ASSERT_EQ(names.creations.size(), 1u);
    EXPECT_TRUE(names.checks.empty()) << "no second confirmation";
    names.Created("");
    EXPECT_TRUE(NickShows());
    EXPECT_EQ(names.nickname, "Rook");
    Pass(3.8f);
    EXPECT_TRUE(names.creations.empty());
    Pass(0.4f);
    ASSERT_EQ(names.creations.size(), 1u);
    EXPECT_EQ(Nick()->p_retryInitCount(), 2);
    names.Created("Mira");
    EXPECT_FALSE(NickShows());
    EXPECT_EQ(Nick()->p_retryInitCount(), 0);
    ASSERT_TRUE(Until(Waiting));
    EXPECT_TRUE(ScriptGoesOn()) << ::testing::PrintToString(Printed());
}

// A second request while the popup shows keeps it, and the script waits.
TEST_F(StoryPopupsTest, ASecondRequestWhileTheEntryShowsKeepsTheScriptStopped) {
    ShowEntry();
    const int played = Nick()->p_playedIndex();
    ZuKestrovaManager::Instance().ShowNickChangePopup();
    Pass(1);
    EXPECT_TRUE(NickShows());
    EXPECT_EQ(Nick()->p_state(), State::Entering);
    EXPECT_EQ(Nick()->p_playedIndex(), played);
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(names.opened, 1);
    ConfirmFree("Mira");
    names.Created("Mira");
    ASSERT_TRUE(Until(Waiting));
    EXPECT_TRUE(ScriptGoesOn()) << "the greeting once\n" << ::testing::PrintToString(Printed());
}

// --- the command ---

TEST_F(StoryPopupsTest, TheCommandWaitsTheWholeSecondsOfItsDelay) {
    const struct {
        std::optional<float> delay;
        int milliseconds;
    } cases[] = {{std::nullopt, 0}, {0.5f, 0}, {1.f, 1000}, {1.9f, 1000}, {3.f, 3000}};
    for (const auto& c : cases) {
        Kestrova::ZuShowNickChangePopupCommand command;
        if (c.delay) command.delay.Assign(*c.delay);
        EXPECT_EQ(command.GetMilSecondsDelay(), c.milliseconds) << c.delay.value_or(-99);
    }
    // By its script name, on a returning player: the script plays on.
    names.newUser = false;
    Play("@showNickChange delay:1.5\nGuide: Welcome, {nickName}.\n@endStory", Waiting);
    EXPECT_TRUE(ScriptGoesOn()) << ::testing::PrintToString(Printed());
    Pass(1.5f); // the command's own wait ends
}

} // namespace storymode_test
