// The lobby's small views: daily mission marks, the rotating tip, the guide
// menu's button, the room's character picture and the waiting room's
// potential skill.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/ui/LobbyKitFixture.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/UiSound.h"
#include "ui/lobbykit/LobbyDailyMissions.h"
#include "ui/lobbykit/LobbyGiudeButton.h"
#include "ui/lobbykit/LobbyRoomCharacter.h"
#include "ui/lobbykit/LobbyUserGameTip.h"
#include "ui/lobbykit/Lobby_WaitRoom_PotentialToolTip.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

// Checks the registered type names, then runs each small view on a hand-built object tree with
// fake answers for the player and the shop. Most trees are built inactive and switched on last,
// because the views find their children, and some draw their first content, when they start.
// Several tests then switch an object off and on to show what is refreshed by enabling alone. The
// tip has its own fixture, since its draws need a seeded random generator and a league that can be
// changed.
class LobbySmallViewsTest : public lobbykit::LobbyKitFixture {};

// The registry is asked by string, so the spelling counts, including odd ones such as
// LobbyGiudeButton. A missing name is reported and the loop goes on to the rest.
TEST_F(LobbySmallViewsTest, TemplatesNameEveryLobbyKitComponent) {
    for (const char* name :
         {"ZuUIL_ExpiredTimeLabel", "Top100Item", "LeagueButton", "Lobby_Fade", "Lobby_Loading", "Lobby_Indicator",
          "Lobby_Animation_Manager", "Lobby_SkinName_Anim", "LobbyBackShadeAnchors", "LobbyCustomAnchor",
          "MatchingAnimaton", "LobbyGameModeTootipEntry", "LobbyGameModeTooltip", "LobbyDailyMissionEntry",
          "LobbyDailyMissions", "LobbyUserGameTip", "LobbyGiudeButton", "LobbyRoomCharacter",
          "Lobby_WaitRoom_PotentialToolTip"})
        EXPECT_NE(pf::TypeRegistry::Find(name), nullptr) << name;
}

// --- daily missions ---

TEST_F(LobbySmallViewsTest, DailyMissionMarksShowTheirClearStateAndFirstLoginIsAlwaysCleared) {
    pf::SceneObject* go = Child(nullptr, "DailyMissions");
    // Keeps the marks from starting until each has its mission type and the parent has its
    // LobbyDailyMissions.
    go->SetActive(false);
    std::vector<LobbyDailyMissionEntry*> entries;
    for (const DailyMissionType type :
         {DailyMissionType::TodayWin, DailyMissionType::TodayHighRank, DailyMissionType::TodayFirstLogin}) {
        pf::SceneObject* mark = Child(go, "Mission");
        Child(mark, "ClearIcon");
        Child(mark, "OutLine");
        ChildWith<pf::ui::Sprite>(mark, "MissionIcon");
        auto* entry = mark->AddComponent<LobbyDailyMissionEntry>();
        entry->missionType = type;
        entries.push_back(entry);
    }
    auto* missions = go->AddComponent<LobbyDailyMissions>();
    go->SetActive(true);
    // The test never hands its marks over, so the three must have been found below the parent. The
    // assert stops the test if that search came up short.
    ASSERT_EQ(missions->entries.size(), 3u);

    // The two flags are for today's win and today's high rank, in that order. The first login has
    // no flag of its own and counts as cleared.
    missions->UpdateView(true, false);
    const pf::Color32 grey{120, 120, 120, 255}, white{255, 255, 255, 255};
    // In the order the marks were created: win, high rank, first login. The outline is the
    // opposite of the clear icon, and a cleared mission's icon turns grey.
    const bool cleared[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i]->clearIcon->ActiveSelf(), cleared[i]);
        EXPECT_EQ(entries[i]->outLine->ActiveSelf(), !cleared[i]);
        EXPECT_EQ(entries[i]->missionIcon->GetColor().ToColor32(), cleared[i] ? grey : white);
    }
    // No mark was made with the type None, so the search finds nothing. The call must log that and
    // return without touching a mark.
    missions->UpdateByType(DailyMissionType::None, true);
    EXPECT_TRUE(Logged("[LobbyDailyMission.UpdateByType] entry is null"));
}

// --- the rotating tip ---

class LobbyUserGameTipTest : public lobbykit::LobbyKitFixture {
protected:
    LobbyUserGameTipTest() {
        dwtest::CoreRoles().Player().playerLeague = [this] { return league; };
        // A fixed seed makes the draws the same on every run, so the test that collects all tips
        // can't fail by chance on some runs only.
        pf::EngineRandom::InitState(7);
    }
    ~LobbyUserGameTipTest() override { pf::EngineRandom::SetGenerator(nullptr); }
    // Each call builds another tip object and points title and content at its labels, so the two
    // fields belong to the latest tip. Switching the object on draws its first tip, which is why
    // p_index can be read straight away.
    LobbyUserGameTip* MakeTip() {
        pf::SceneObject* go = Child(nullptr, "GameTip");
        go->SetActive(false);
        title = ChildWith<pf::ui::Label>(go, "Title");
        content = ChildWith<pf::ui::Label>(go, "Content");
        auto* tip = go->AddComponent<LobbyUserGameTip>();
        go->SetActive(true);
        return tip;
    }
    std::optional<int> league = 3;
    pf::ui::Label* title = nullptr;
    pf::ui::Label* content = nullptr;
};

// The leagues fall into four groups with borders at 5/6, 10/11 and 25/26, and a player without a
// league counts in the lowest. Each group has its own number of tips: 9, 13, 54 or 105.
TEST_F(LobbyUserGameTipTest, EveryTipOfTheLeaguesGroupComesUpTheLastIncluded) {
    struct Case {
        std::optional<int> league;
        int count;
    };
    for (const Case c : {Case{std::nullopt, 9}, Case{5, 9}, Case{6, 13}, Case{10, 13}, Case{11, 54}, Case{25, 54},
                         Case{26, 105}, Case{50, 105}}) {
        SCOPED_TRACE(c.league.value_or(-1));
        // Has to come before MakeTip, since switching the tip on already draws from the league's
        // group.
        league = c.league;
        LobbyUserGameTip* tip = MakeTip();
        std::set<int> seen;
        // 3000 draws are far more than the largest group needs: with 105 equally likely tips, the
        // chance of missing a given one is (104/105)^3000, well below one in a billion.
        for (int i = 0; i < 3000; ++i) {
            tip->UpdateTip();
            seen.insert(tip->p_index());
        }
        // Smallest 1, largest equal to the count and as many different numbers as the count:
        // together they prove that each number from 1 to the last came up and none outside that
        // range.
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), c.count);
        EXPECT_EQ(static_cast<int>(seen.size()), c.count);
    }
}

TEST_F(LobbyUserGameTipTest, TheTipIsLookedUpByGroupAndNumber) {
    LobbyUserGameTip* tip = MakeTip();
    // The default league 3 is in the lowest group, whose texts lie under "Mouse/". Only the number
    // that is currently shown gets texts here.
    const std::string n = std::to_string(tip->p_index());
    LocalizationDB::localData["Tiptype/Title/Mouse/" + n] = "Run";
    LocalizationDB::localData["Tiptype/Mouse/" + n] = "Run from the fox";
    tip->UpdateTip();
    // Another draw may pick another number: look the shown one up again.
    const std::string m = std::to_string(tip->p_index());
    // The expected text goes through the same lookup as the view's, so the check holds whether or
    // not the second draw hit the number that was given texts.
    EXPECT_EQ(title->Text(), "Tip, " + LocalizationDB::Dynamic("Tiptype/Title/Mouse/" + m));
    EXPECT_EQ(content->Text(), LocalizationDB::Dynamic("Tiptype/Mouse/" + m));
    EXPECT_EQ(LobbyUserGameTip::MakePath("Tiptype/", "Rabbit/", 12), "Tiptype/Rabbit/12");
}

TEST_F(LobbyUserGameTipTest, ANewTipComesThirtySecondsAfterTheLastAndOnEveryEnable) {
    LobbyUserGameTip* tip = MakeTip();
    EXPECT_FLOAT_EQ(tip->Timer, 0.f);
    // 29.9 s are 1794 frames, just short of the limit. The next 0.2 s add 12 frames, so the total
    // of 30.1 s passes it and the timer starts again near zero.
    Seconds(29.9f);
    EXPECT_GT(tip->Timer, 29.f);
    Seconds(0.2f);
    EXPECT_LT(tip->Timer, 1.f) << "drawn again past 30 s";
    // Lets the timer run well past zero, so that the zero read after the object is switched off
    // and on can only come from enabling it.
    Seconds(10.f);
    tip->gameObject()->SetActive(false);
    tip->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(tip->Timer, 0.f);
}

// --- the guide menu's button ---

TEST_F(LobbySmallViewsTest, GuideAndStoryButtonsTakeTheirSizesAndCallBackWithTheirProperty) {
    OvikTweenButton::ResetForTests();
    dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
    pf::SceneObject* go = Child(nullptr, "GuideButton");
    go->SetActive(false);
    auto* widget = go->AddComponent<pf::ui::Sprite>();
    auto* box = go->AddComponent<pf::BoxCollider2D>();
    auto* label = ChildWith<pf::ui::Label>(go, "Label");
    auto* tween = go->AddComponent<OvikTweenButton>();
    auto* button = go->AddComponent<LobbyGiudeButton>();
    auto* property = Child(nullptr, "Property")->AddComponent<ButtonProperty>();
    property->optionNumber = 4;
    go->SetActive(true);

    std::vector<int> clicked;
    // Reports the property's number, or -1 for a null property, so the list shows both how often
    // the callback ran and what it was given.
    button->CreateGuideButton("Rules", [&](ButtonProperty* p) { clicked.push_back(p ? p->optionNumber : -1); },
                              property);
    EXPECT_EQ(widget->Width(), 330);
    EXPECT_EQ(widget->Height(), 72);
    // The touch area is larger than the picture, 1.5 times in both directions: 330 x 72 becomes
    // 495 x 108.
    EXPECT_FLOAT_EQ(box->Size().x, 495.f);
    EXPECT_FLOAT_EQ(box->Size().y, 108.f);
    EXPECT_EQ(label->Text(), "Rules");
    // Runs the button's click list directly, without a pointer, so only the wiring of the callback
    // is tested.
    pf::ui::EventDelegate::Execute(tween->onClick);
    EXPECT_EQ(clicked, std::vector<int>{4});

    // Null for the callback and the property leaves the earlier ones in place while size and text
    // change. One more click adds exactly one more 4, so the callback wasn't registered a second
    // time either.
    button->CreateStoryButton("Story", nullptr, nullptr); // keeps its earlier callback
    EXPECT_EQ(widget->Width(), 410);
    EXPECT_FLOAT_EQ(box->Size().y, 153.f);
    pf::ui::EventDelegate::Execute(tween->onClick);
    EXPECT_EQ(clicked, (std::vector<int>{4, 4}));

    // Besides hiding the object, this empties the label and the click list, so nothing of the
    // earlier set-up is left for the next use.
    button->DisableButton();
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(tween->onClick.empty());
    EXPECT_FALSE(go->ActiveSelf());
    dw::SetUiSoundPlayerForTests({});
    OvikTweenButton::ResetForTests();
}

// --- the room's character ---

class FakeSkinRenderer : public pf::ScriptBehaviour, public dw::ISkinRenderer {
public:
    // Only records its arguments. Tests count the entries to see whether the view redrew and read
    // them to see how.
    void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) override {
        calls.push_back({skinCode, isLive2D, transformMode, fullTexture});
    }
    struct Call {
        int skin;
        bool live, transform, full;
    };
    std::vector<Call> calls;
};

TEST_F(LobbySmallViewsTest, TheRoomCharacterRedrawsOnlyWhenTheSkinChangesOrAfterClear) {
    // The hook below captures this variable by reference, so a new value is what the view sees at
    // its next Show.
    int skin = 10100;
    dwtest::CoreRoles().Player().enteredCharacterSkin = [&]() -> std::optional<int> { return skin; };
    dwtest::CoreRoles().Shop().isActiveLive2D = [](int s) { return s == 10200; };
    pf::SceneObject* go = Child(nullptr, "RoomCharacter");
    go->SetActive(false);
    auto* panel = ChildWith<pf::ui::Panel>(go, "Panel");
    auto* renderer = ChildWith<FakeSkinRenderer>(panel->gameObject(), "UIL_SkinRenderer");
    auto* view = go->AddComponent<LobbyRoomCharacter>();
    go->SetActive(true);

    view->Show(true);
    // The skin is unchanged, so this second Show must not draw again. After Clear the same skin is
    // drawn once more, because the remembered code is gone.
    view->Show(true);
    ASSERT_EQ(renderer->calls.size(), 1u);
    EXPECT_EQ(renderer->calls[0].skin, 10100);
    EXPECT_FALSE(renderer->calls[0].live);
    EXPECT_FALSE(renderer->calls[0].transform);
    EXPECT_TRUE(renderer->calls[0].full);
    view->Clear();
    view->Show(true);
    EXPECT_EQ(renderer->calls.size(), 2u);
    skin = 10200;
    view->Show(true);
    ASSERT_EQ(renderer->calls.size(), 3u);
    EXPECT_TRUE(renderer->calls[2].live) << "the shop says its live version is on";

    view->Show(false);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    // With no hook at all there is no entered character. Show still opens the panel but logs and
    // draws nothing, so the count stays at 3.
    dwtest::CoreRoles().Player().enteredCharacterSkin = nullptr;
    view->Show(true);
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_TRUE(Logged("[LobbyRoomCharacter.Show] no entered character"));
    EXPECT_EQ(renderer->calls.size(), 3u);
}

TEST_F(LobbySmallViewsTest, WithoutTheShopsAnswerTheLiveVersionIsOff) {
    pf::SceneObject* go = Child(nullptr, "RoomCharacter");
    auto* renderer = ChildWith<FakeSkinRenderer>(go, "UIL_SkinRenderer");
    go->SetActive(false);
    go->SetActive(true);
    auto* view = go->AddComponent<LobbyRoomCharacter>();
    // Calls Init without Show and without setting the shop's hook. Skin 10200 is the one the test
    // above shows as live, but here nothing confirms it, so the flag must be false.
    view->Init(10200);
    ASSERT_EQ(renderer->calls.size(), 1u);
    EXPECT_FALSE(renderer->calls[0].live);
    EXPECT_TRUE(view->IsSameSkin(10200));
    // Asking also stores the code: after this call has answered false for 10300, the current code
    // is 10300. The order of these checks therefore matters.
    EXPECT_FALSE(view->IsSameSkin(10300));
    EXPECT_EQ(view->p_currentSkinCode(), 10300);
}

// --- the waiting room's potential skill ---

TEST_F(LobbySmallViewsTest, ThePotentialTooltipShowsTheActivatedSkillEachTimeItIsEnabled) {
    std::optional<std::pair<std::string, std::string>> skill = std::make_pair("Haste", "Run faster");
    // Captures the local by reference, so each assignment below reaches the view the next time its
    // object is enabled.
    dwtest::CoreRoles().Player().activatedPotentialSkillTexts = [&] { return skill; };
    pf::SceneObject* go = Child(nullptr, "PotentialToolTip");
    go->SetActive(false);
    auto* name = ChildWith<pf::ui::Label>(go, "TipName");
    auto* desc = ChildWith<pf::ui::Label>(go, "Desc");
    go->AddComponent<Lobby_WaitRoom_PotentialToolTip>();
    go->SetActive(true);
    EXPECT_EQ(name->Text(), "Haste");
    EXPECT_EQ(desc->Text(), "Run faster");
    skill = std::make_pair("Shield", "Take less");
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(name->Text(), "Shield");
    // No activated skill must blank both labels on the next enable, so the earlier "Shield"
    // doesn't stay on screen.
    skill.reset();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(name->Text(), "");
    EXPECT_EQ(desc->Text(), "");
}

} // namespace
