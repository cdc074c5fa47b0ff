// The lobby's character view, its revival countdown and the request for the
// entered character: the countdown frame by frame on the manual clock with
// the wall clock moved by hand, the requests against the development server.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXmlNode.h"
#include "core/ui/ZuUIInterfaces.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CosmeticCatalogues.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/lib/Xml.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/lobby/LobbyServerTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterStatus;
using pf::TimeSpan;

// The home screen's character view, from the home screen's registered
// template as the client builds it: its picture carries the presentation's
// renderer, taken by its registered name. The renderer's full-body pictures
// ("CharFull_<skin>") are served by the resources, one texture per name.
struct CharacterView {
    // Hooks and templates are set up before the home screen is instantiated, so the renderer's
    // picture requests are answered from the start. The two resource hooks are global; the second
    // captures this object, so the view must stay where it was built and live as long as pictures
    // are asked for.
    CharacterView() {
        RegisterBattlePresentation();
        RegisterLobbyHome();
        // Pictures outside the "CharFull_" family are reported as missing, which leaves the
        // renderer with the full-body picture as the one it can show.
        dwtest::CoreRoles().Resources().isExistResource = [](const std::string& name) {
            return name.starts_with("CharFull_");
        };
        // The map slot starts null and is filled on the first request. Later requests for the same
        // name return the same pointer, and that is what lets showsPictureOf compare by address.
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) {
            pf::Texture2D*& texture = pictures[name];
            if (!texture) texture = pf::Texture2D::Create(1, 1);
            return texture;
        };
        home = dwtest::InstantiateRegisteredTemplate("UIL_Lobby");
        object = ZuObjectFinder::FindChild(home, "MainCharacter");
        // No null check here: the registered home template has to contain "MainCharacter" with
        // this component, otherwise the constructor crashes instead of reporting a failure.
        view = object->GetComponent<ZuUIL_LobbyCharacter>();
        skin = ZuObjectFinder::FindChild(object, "UIL_SkinRenderer")->GetComponent<SkinRenderer>();
        // ADD_FAILURE does not leave the constructor, so skin can stay null afterwards. The
        // helpers below check it for that reason.
        if (!skin) ADD_FAILURE() << "the home screen's picture has no renderer";
    }
    // A missing renderer reads as not grey, so an expectation of false does not by itself prove
    // that a renderer exists; the constructor's failure covers that case.
    bool grey() const { return skin && skin->IsGrayScale(); }
    ZuUIL_DeadMark* mark() const { return view->p_deadMark(); }
    // Empty while the mark was never shown.
    std::string time() const { return mark()->p_lblTime() ? mark()->p_lblTime()->Text() : std::string(); }
    bool markShown() const { return mark()->gameObject()->ActiveSelf(); }
    // The skin the renderer was last given, 0 for none.
    int drawnSkin() const { return skin ? skin->p_skinCode() : -1; }
    // Whether the picture shows the full-body picture of `skinCode`.
    bool showsPictureOf(int skinCode) const {
        // The code is padded to five digits: 101 is looked up as "CharFull_00101", 10100 as
        // "CharFull_10100". With find, a name that was never requested gives false instead of
        // adding an empty slot.
        auto found = pictures.find(pf::Format("CharFull_{0:00000}", skinCode));
        // Having loaded the picture is not enough: the renderer's texture widget must hold that
        // very texture now, so a skin drawn earlier and since replaced does not count.
        return found != pictures.end() && skin && skin->textureSkin &&
               skin->textureSkin->MainTexture() == found->second;
    }

    pf::SceneObject* home = nullptr;
    pf::SceneObject* object = nullptr;
    SkinRenderer* skin = nullptr;
    ZuUIL_LobbyCharacter* view = nullptr;
    std::map<std::string, pf::Texture2D*> pictures;
};

// Builds the record by counting back from the current wall clock, so set the clock before calling
// it. With the default span the death is at this very moment; a living character gets a death time
// too.
Character Entered(CharacterStatus status, TimeSpan sinceDeath = {}) {
    Character c;
    c.characterNum = 501;
    c.characterClass = 1;
    c.activeCharacterSkinType = 10100;
    c.characterStatus = status;
    c.deadTime = pf::DateTime::Now() - sinceDeath;
    return c;
}

// ---------------------------------------------------------------- the countdown

class DeadMarkTest : public ::testing::Test {
protected:
    // The wall clock is built before everything else in the fixture and starts at a full hour, so
    // the expected texts can be worked out without stray seconds. The manual frame clock is chosen
    // before the engine is created.
    DeadMarkTest() : wall(pf::DateTime(2026, 3, 1, 12, 0, 0, pf::DateTimeKind::Utc)) {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        engine = std::make_unique<pf::Engine>();
        // Error lines alone are collected; lower levels are dropped so that a test can compare the
        // whole list with the messages it expects.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        LocalizationDB::localData.clear();
        LocalizationDB::localData["사망"] = "Dead";
        LocalizationDB::localData["LOBBY_DEAD_GUIDE_01"] = "Back soon";
    }
    // The log view goes first because its lambda writes into this fixture, and taking down the
    // engine may still log. The frame clock is given back after the engine is gone.
    ~DeadMarkTest() override {
        ZuFirebase::SetLineView({});
        LocalizationDB::localData.clear();
        engine.reset();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }
    // One frame after the wall clock moved on.
    void After(TimeSpan span) {
        // The clock has to move before the step, because the countdown looks at the wall clock
        // during the frame. The frame's own sixtieth of a second is not added to the wall clock,
        // so the expected seconds stay exact.
        wall.Advance(span);
        engine->Step(1.f / 60.f);
    }

    pf::ManualWallClock wall;
    std::unique_ptr<pf::Engine> engine;
    std::vector<std::string> errors;
};

// Hours are not wrapped at a day and fractions are cut, not rounded: 3570 s gives 0 h, 59 min, 30
// s, and 59.9 s stays at 59 instead of turning into a minute.
TEST_F(DeadMarkTest, RemainingTimeReadsInWholeHoursMinutesAndSeconds) {
    struct Case {
        TimeSpan remain;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(59 * 60 + 30), "00:59:30"},
        {TimeSpan::FromSeconds(59.9), "00:00:59"},                        // parts of a second are dropped
        {TimeSpan::FromHours(25) + TimeSpan::FromMinutes(1), "25:01:00"}, // a day stays in the hours
        {TimeSpan::FromSeconds(0), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZuUIL_DeadMark::FormatRemain(c.remain), c.text);
}

// Traced in seconds: 3570 at the start, 3569 after one second, then 3568 more leave 1. The last
// second reaches zero, which runs the callback, hides the mark and ends the count within the same
// frame.
TEST_F(DeadMarkTest, CountsDownOnceAFrameAndCallsBackOnceAtZero) {
    CharacterView v;
    int ends = 0;
    v.mark()->SetUtcTimer(pf::DateTime::UtcNow() + TimeSpan::FromSeconds(59 * 60 + 30), [&] { ++ends; });
    engine->Step(1.f / 60.f);
    ASSERT_TRUE(v.markShown());
    // The home screen's mark starts hidden; shown, it reads its texts.
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(v.mark()->gameObject(), "Label_Dead", false)->Text(),
              "Dead");
    // The guide label carries no name of its own to search for, so it is taken as the first label
    // below "Revival".
    EXPECT_EQ(ZuObjectFinder::FindChild(v.mark()->gameObject(), "Revival")
                  ->GetComponentInChildren<pf::ui::Label>(true)
                  ->Text(),
              "Back soon");
    EXPECT_EQ(v.time(), "00:59:30");
    After(TimeSpan::FromSeconds(1));
    EXPECT_EQ(v.time(), "00:59:29");
    After(TimeSpan::FromSeconds(59 * 60 + 28));
    EXPECT_EQ(v.time(), "00:00:01");
    // Checked with one second left, so that a callback fired early, at the last displayed second,
    // would be caught.
    EXPECT_EQ(ends, 0);
    After(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(v.markShown());
    EXPECT_FALSE(v.mark()->p_isCounting());
    // Runs on well past zero to show that the finished count does not fire again on later frames.
    After(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ends, 1);
}

// Zero remaining counts as past, the same as a second or two hours ago. The callback stays unused
// here, so a caller that relies on it to react to an expired time would wait forever.
TEST_F(DeadMarkTest, ATimeAlreadyPastHidesTheMarkWithoutTheCallback) {
    CharacterView v;
    int ends = 0;
    for (const TimeSpan ago : {TimeSpan::FromSeconds(0), TimeSpan::FromSeconds(1), TimeSpan::FromHours(2)}) {
        v.mark()->SetUtcTimer(pf::DateTime::UtcNow() - ago, [&] { ++ends; });
        EXPECT_FALSE(v.markShown());
        EXPECT_FALSE(v.mark()->p_isCounting());
    }
    // The mark is hidden inside SetUtcTimer already; this extra frame would expose a callback that
    // was merely put off to the next step.
    engine->Step(1.f / 60.f);
    EXPECT_EQ(ends, 0);
}

TEST_F(DeadMarkTest, TheCountEndsAtTheServersTimeWhenTheDeviceClockRunsAhead) {
    // The device's clock is five minutes ahead of the server's.
    ZuTimer::SetServerTime((pf::DateTime::UtcNow() - TimeSpan::FromMinutes(5)).ToString("R"));
    // Confirms the starting point: device time minus server time is five minutes. If the gap were
    // read otherwise, the times expected below would not follow.
    ASSERT_EQ(ZuTimer::GetUtcTotalMinutesGap(), 5);
    CharacterView v;
    int ends = 0;
    const pf::DateTime revival = pf::DateTime::UtcNow() + TimeSpan::FromMinutes(10);
    // The revival time is on the server's clock. Ten minutes ahead on the device plus the
    // five-minute gap leaves 15 minutes to wait. The text is read with no frame in between, so
    // SetUtcTimer writes the first value itself.
    v.mark()->SetUtcTimer(revival, [&] { ++ends; });
    EXPECT_EQ(v.time(), "00:15:00");
    // Stops one second short of the 15 minutes; a count that ignored the gap would have ended
    // almost five minutes earlier.
    After(TimeSpan::FromMinutes(14) + TimeSpan::FromSeconds(59));
    EXPECT_EQ(ends, 0);
    After(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ends, 1);
}

TEST_F(DeadMarkTest, HidingTheMarkEndsTheCountAndARestartReplacesIt) {
    CharacterView v;
    int first = 0, second = 0;
    v.mark()->SetUtcTimer(pf::DateTime::UtcNow() + TimeSpan::FromSeconds(10), [&] { ++first; });
    v.mark()->SetUtcTimer(pf::DateTime::UtcNow() + TimeSpan::FromSeconds(20), [&] { ++second; });
    // Ten seconds is the moment the first count would have ended. The second started from 20, so
    // it now shows 10 and the first callback must not have run.
    After(TimeSpan::FromSeconds(10));
    EXPECT_EQ(first, 0) << "a restart stops the running count";
    EXPECT_EQ(v.time(), "00:00:10");
    // Deactivating the object is enough to stop the count; there is no separate stop call. The 20
    // seconds that follow pass the old end time without a callback.
    v.mark()->gameObject()->SetActive(false);
    EXPECT_FALSE(v.mark()->p_isCounting());
    After(TimeSpan::FromSeconds(20));
    EXPECT_EQ(second, 0);
}

// ---------------------------------------------------------------- the view

TEST_F(DeadMarkTest, ALivingCharacterShowsItsSkinInColourWithoutTheMark) {
    // The entered character is stored before the view is updated, since UpdateEnterCharacter takes
    // no argument and draws from the player record.
    ZuPlayerInfo::Create().p_enterCharacter = Entered(CharacterStatus::NORMAL);
    CharacterView v;
    v.view->UpdateEnterCharacter();
    EXPECT_EQ(v.drawnSkin(), 10100);
    EXPECT_TRUE(v.showsPictureOf(10100));
    EXPECT_FALSE(v.grey());
    EXPECT_FALSE(v.markShown());
}

TEST_F(DeadMarkTest, ADeadCharacterIsGreyAndCountsToItsRevivalThenTurnsNormal) {
    // Dead since 30 s: the revival is 59 min 30 s away. No server answers
    // the user settings here; the view does not wait for it.
    ZuPlayerInfo::Create().p_enterCharacter = Entered(CharacterStatus::DEAD, TimeSpan::FromSeconds(30));
    // The list holds a record of its own, separate from the entered character. Both start as DEAD
    // so that the end of the countdown can be seen to change both.
    ZuPlayerInfo::Get().p_characters = std::vector<Character>{Entered(CharacterStatus::DEAD)};
    CharacterView v;
    v.view->UpdateEnterCharacter();
    EXPECT_TRUE(v.view->p_isGray());
    EXPECT_TRUE(v.grey()) << "the renderer draws the dead look";
    EXPECT_TRUE(v.markShown());
    // The character returns one hour after its death: 60:00 minus the 30 seconds already gone.
    EXPECT_EQ(v.time(), "00:59:30");
    After(TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(30));
    // The end of the count writes NORMAL into the player's records, and the view is drawn again
    // from there without a further update call by the test.
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->characterStatus, CharacterStatus::NORMAL);
    EXPECT_EQ((*ZuPlayerInfo::Get().p_characters)[0].characterStatus, CharacterStatus::NORMAL);
    EXPECT_FALSE(v.view->p_isGray()) << "the picture follows the record at once";
    EXPECT_FALSE(v.grey());
    EXPECT_FALSE(v.markShown());
}

TEST_F(DeadMarkTest, WithoutAnEnteredCharacterNothingIsDrawn) {
    ZuPlayerInfo::Create();
    CharacterView v;
    errors.clear(); // the rest of the home screen's texts, which this test gives none
    v.view->UpdateEnterCharacter();
    // Zero means the renderer exists and was given no skin; a missing renderer would read as -1.
    EXPECT_EQ(v.drawnSkin(), 0);
    EXPECT_FALSE(v.grey());
    EXPECT_FALSE(v.markShown());
    // Having no character is an ordinary state and logs nothing, unlike a missing picture, which
    // is logged as an error in the next test.
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeadMarkTest, WithoutAPictureTheViewLogsAndDrawsNothing) {
    ZuPlayerInfo::Create().p_enterCharacter = Entered(CharacterStatus::DEAD, TimeSpan::FromSeconds(30));
    // Built by hand instead of through CharacterView, which would bring the renderer along. The
    // template goes in before the component is added, so the mark is there when the view looks for
    // it.
    pf::SceneObject* object = pf::SceneObject::Create("MainCharacter");
    ZuUIL_LobbyCharacter::BuildTemplate(*object); // no renderer on the picture
    auto* view = object->AddComponent<ZuUIL_LobbyCharacter>();
    view->UpdateEnterCharacter();
    EXPECT_EQ(errors, std::vector<std::string>{"[LobbyMainCharacter.update] character texture is null"});
    // The character is dead, yet the mark stays hidden: the update gives up at the missing picture
    // before it starts any countdown.
    EXPECT_FALSE(view->p_deadMark()->gameObject()->ActiveSelf());
}

// ---------------------------------------------------------------- against the server

class ActiveCharacterTest : public lobbytest::LobbyServerTest {
protected:
    // The server's entered character for this player: `keys` merged in, or
    // none for the JSON null.
    void ServerCharacter(const std::string& keys) {
        pf::JsonValue body = pf::JsonValue::Object();
        body.Set("userNum", pf::JsonValue(userNum));
        // The text is parsed as JSON, so "null" becomes a JSON null and means no character, while
        // an object supplies keys to merge.
        body.Set("character", pf::JsonValue::Parse(keys));
        Post("/_dev/characters/activeCharacter", std::move(body));
    }
    // Asks for the entered character and steps until the view has drawn.
    void Request(CharacterView& v) {
        v.view->RequestActiveCharacter();
        // The request count alone would be met as soon as the request goes out; waiting for
        // tournamentStart as well makes sure the reply was worked through. A failed assertion
        // leaves this helper only, not the calling test.
        ASSERT_TRUE(StepUntil([&] { return Sent("/characters/activeCharacter") == 1 && tournamentStart; }));
    }

    // Empty until the reply is handled; the hooks installed by the tests fill it.
    std::optional<pf::DateTime> tournamentStart;
};

TEST_F(ActiveCharacterTest, TheReplyEntersTheCharacterAndDrawsIt) {
    CharacterView v;
    dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>().setTournamentStartDtm = [&](const pf::DateTime& start) {
        tournamentStart = start;
    };
    Request(v);
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->characterNum, 11);
    EXPECT_EQ(entered->userNum, userNum);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->activeCharacterNum, 11);
    // Compared in universal time so that the machine's time zone does not matter.
    EXPECT_EQ(tournamentStart->ToUniversalTime(), pf::DateTime(2024, 5, 1, 0, 0, 0, pf::DateTimeKind::Utc));
    EXPECT_EQ(v.drawnSkin(), 101);
    // Skin 101 is the short code that needs padding, so this also covers the picture name
    // "CharFull_00101".
    EXPECT_TRUE(v.showsPictureOf(101));
    EXPECT_FALSE(v.view->p_isGray());
}

TEST_F(ActiveCharacterTest, AReplyWithoutACharacterEntersNoneAndDrawsNothing) {
    // Set on the server before the request is sent. The tournament start still arrives with such a
    // reply, so Request can wait for the same sign as in the other tests.
    ServerCharacter("null");
    CharacterView v;
    dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>().setTournamentStartDtm = [&](const pf::DateTime& start) {
        tournamentStart = start;
    };
    Request(v);
    EXPECT_FALSE(ZuPlayerInfo::Get().p_enterCharacter.has_value());
    EXPECT_EQ(v.drawnSkin(), 0);
    EXPECT_FALSE(v.markShown());
}

TEST_F(ActiveCharacterTest, ARevivalSendsTheUserSettingsOnceAndTakesTheRepliedUser) {
    // Dead since 59 min 59 s: the revival comes within a second of real time.
    ServerCharacter(R"({"ctt": 3, "ddmAgoMs": 3599000})");
    CharacterView v;
    dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>().setTournamentStartDtm = [&](const pf::DateTime& start) {
        tournamentStart = start;
    };
    Request(v);
    // The dead state is checked before waiting for the revival, so that the later NORMAL is known
    // to come from the countdown and not from the reply.
    ASSERT_TRUE(ZuPlayerInfo::Get().p_enterCharacter->IsDead());
    EXPECT_TRUE(v.view->p_isGray());
    EXPECT_TRUE(v.markShown());
    const std::string settings = "/users/" + std::to_string(userNum);
    // The countdown's end both revives the character and sends the settings, so the state right
    // after can be checked without waiting for the reply.
    ASSERT_TRUE(StepUntil([&] { return Sent(settings) == 1; }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->characterStatus, CharacterStatus::NORMAL);
    EXPECT_FALSE(v.view->p_isGray());
    EXPECT_FALSE(v.markShown());
    // The reply's user record replaces the stored one (the server's has no
    // active character number of its own).
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_user()->activeCharacterNum == 0; }));
    // More time passes before the final count; otherwise a second request sent a little later
    // would go unnoticed.
    Linger();
    EXPECT_EQ(Sent(settings), 1);
}

// ---------------------------------------------------------------- the background

class LobbyBackgroundTest : public lobbytest::LobbyServerTest {
protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        // Stored settings go into the temporary directory, and the reset makes the tests start
        // from default values such as the blur of 0.8.
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        dwtest::Play<dw::LobbyCodex, dwtest::CodexDouble>().initThemeFurniture = [this] { ++furnitureReloads; };
        // The pictures, one per name, as the resource manager would load them.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            auto& texture = textures[name];
            if (!texture) texture = pf::Texture2D::Create(4, 4);
            return texture;
        };
        parent = pf::SceneObject::Create("UIL_LobbyGlobalUI");
        background = BuildLobbyBackground(*parent);
        background->onBackgroundChanged.push_back([this] { ++changes; });
    }
    void TearDown() override {
        pf::PlayerPrefs::Reset();
        LobbyServerTest::TearDown();
    }
    // The player's rooms: the theme room (the first NORMAL one) of that
    // number and background.
    void ThemeRoom(std::int64_t labNum, const std::string& bgSubType) {
        Duskwarden::Model::LabGoods lab;
        lab.userNum = userNum;
        lab.labNum = labNum;
        lab.labType = Duskwarden::Model::LabType::NORMAL;
        lab.bgSubType = bgSubType;
        // The list is replaced as a whole, so the room given here is the only one and therefore
        // the theme room. An empty list leaves the player without one.
        ZuPlayerInfo::Get().p_invenManager->UpdateLabList({lab});
    }
    // Needs a theme room; after an empty list there is nothing to point at.
    std::string ThemeSubType() const { return ZuPlayerInfo::Get().p_invenManager->GetThemeLab()->bgSubType; }
    // Makes a catalogue row from XML text as the data tables would: Row("NIGHT") has the type
    // NIGHT, the texture "Bg_NIGHT" and furniture.
    static BackgroundType Row(const std::string& type) {
        const pf::XmlDocument doc = pf::XmlDocument::FromText("<Row BackgroundType=\"" + type + "\" Texture=\"Bg_" +
                                                              type + "\" HasFurniture=\"true\"/>");
        return BackgroundType(ZuXmlNode(doc.DocumentElement()));
    }
    // The strength is read back from the material itself, so the checks cover what is drawn and
    // not a stored number.
    float BlurSize() { return background->p_blur()->GetMaterial()->GetFloat("_Size"); }
    bool BlurShown() const { return background->p_blur()->gameObject()->ActiveSelf(); }

    dwtest::TempDir dir;
    pf::SceneObject* parent = nullptr;
    ZuUIL_LobbyBackground* background = nullptr;
    int furnitureReloads = 0;
    int changes = 0;
    std::map<std::string, pf::Texture*> textures;
};

TEST_F(LobbyBackgroundTest, TheBlurFollowsTheSettingAndHidesOnTheRoomDecorationScreen) {
    background->ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    EXPECT_TRUE(BlurShown());
    EXPECT_FLOAT_EQ(BlurSize(), 1.2f) << "the default setting 0.8, times 1.5";
    background->ChangeScene(ZuE_UI_SCENE::L_ResearchRoom, ZuE_UI_PART::None);
    EXPECT_FALSE(BlurShown());
    // Saving alone is not checked for an effect; the scene change that follows applies the new
    // value, 0.4 times 1.5, which is 0.6.
    ZuUserConfig::Instance().SaveLobbyBlur(0.4f);
    background->ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Recommend);
    EXPECT_TRUE(BlurShown());
    EXPECT_FLOAT_EQ(BlurSize(), 0.6f);

    // The codex's form: its own order and strength, the setting's for 0.
    background->SetLobbyBlur(7, 2.5f);
    EXPECT_EQ(background->p_blur()->SortingOrder(), 7);
    EXPECT_FLOAT_EQ(BlurSize(), 2.5f);
    // A strength of zero falls back to the saved setting, again 0.4 times 1.5, rather than
    // switching the blur off. A strength above zero is used as given, without the factor.
    background->SetLobbyBlur(3, 0.0f);
    EXPECT_FLOAT_EQ(BlurSize(), 0.6f);
}

TEST_F(LobbyBackgroundTest, OnlyANewThemeBackgroundIsSavedThenTheFurnitureReloads) {
    ThemeRoom(1, "SUNSET");
    background->InitBackground();
    const BackgroundType sunset = Row("SUNSET");
    const BackgroundType night = Row("NIGHT");
    background->SetRoomBackgroundType(sunset);
    EXPECT_EQ(Sent("/lab/set/1"), 0) << "the room has it already";

    background->SetRoomBackgroundType(night);
    // The room takes the new type as soon as it is picked, before the server has answered. The
    // listeners and the furniture wait for the reply, hence the StepUntil below.
    EXPECT_EQ(ThemeSubType(), "NIGHT");
    ASSERT_TRUE(StepUntil([&] { return changes == 1; }));
    EXPECT_EQ(Sent("/lab/set/1"), 1);
    EXPECT_EQ(furnitureReloads, 1);
    // An address comparison: the background keeps a pointer to the row it was given, so the row
    // has to stay alive while it is in use.
    EXPECT_EQ(background->GetRoomBackgroundType(), &night);
    EXPECT_EQ(ThemeSubType(), "NIGHT");

    background->SetRoomBackgroundType(night);
    Linger();
    EXPECT_EQ(Sent("/lab/set/1"), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(LobbyBackgroundTest, ARefusedSaveKeepsTheOldBackgroundSoTheNextPickSendsAgain) {
    // The server has no room 99: it refuses the save.
    ThemeRoom(99, "SUNSET");
    background->InitBackground();
    const BackgroundType night = Row("NIGHT");
    background->SetRoomBackgroundType(night);
    // Right after the pick the room reads NIGHT, so SUNSET together with a sent request means the
    // refusal has arrived and the old type was put back.
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/99") == 1 && ThemeSubType() == "SUNSET"; }));
    EXPECT_NE(background->GetRoomBackgroundType(), &night);
    EXPECT_EQ(furnitureReloads, 0);
    EXPECT_EQ(changes, 0);

    // Works because of that return to SUNSET: had the room kept NIGHT, this pick would count as
    // unchanged and send nothing.
    background->SetRoomBackgroundType(night);
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/99") == 2; }));
}

TEST_F(LobbyBackgroundTest, WithoutAThemeRoomTheBackgroundStaysAsItWas) {
    ZuPlayerInfo::Get().p_invenManager->UpdateLabList({});
    background->InitBackground();
    EXPECT_EQ(background->p_shownTexture(), nullptr);
    EXPECT_EQ(background->GetRoomBackgroundType(), nullptr);
    background->SetRoomBackgroundType(Row("NIGHT"));
    Linger();
    // The total is compared with the mark from the start, so a request to any path would fail
    // here, not just a save.
    EXPECT_EQ(Requests().Size(), firstRequest);
}

} // namespace
