// The lobby's home screen, loaded from its template by the UI manager, its
// requests answered by the development server. The matching overlay, the
// fade overlay and the message box are stand-ins registered as the UI
// manager's global screens; the voice plays through the sound manager from
// a signature bank served as a text asset.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/matching/MatchingLobbyScreens.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuSocialManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/sound/ZuCharacterVoiceManager.h"
#include "core/sound/ZuSoundManager.h"
#include "core/sound/ZuSoundSignature.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/MatchingUser.h"
#include "data/records/ZovuzaPassRecords.h"
#include "lobby/LobbyHooks.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/audio/EventDescription.h"
#include "platform/engine/Application.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "tests/lobby/LobbyServerTest.h"
#include "tests/lobby/MatchingStateOverlay.h"
#include "tests/lobby/OverlayFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"
#include "tests/support/WidgetTaps.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::PlayMode;
using Package = dw::LobbyShop::HomePackage;
using Scene = ZuE_UI_SCENE;

using FakeOverlay = lobbytest::MatchingStateOverlay;

// Stands in for the fade overlay and never finishes by itself: the follow-up of a fade-in is kept
// until the test calls Finish, which lets a test look at the state during the fade.
class FakeFade : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IFadeScreen {
public:
    void FadeIn(float delay, float duration, Callback next) override {
        ins.push_back({delay, duration});
        pending = std::move(next);
    }
    // The callback is dropped, so anything meant to follow a fade-out does not happen in these
    // tests.
    void FadeOut(float, float, Callback) override { ++outs; }
    void Finish() {
        // The callback is taken out and the slot emptied before the call. If the callback starts
        // another fade-in, its new follow-up is then kept and not wiped afterwards. With nothing
        // pending, Finish does nothing.
        Callback next = std::move(pending);
        pending = {};
        if (next) next();
    }
    std::vector<std::pair<float, float>> ins;
    int outs = 0;
    Callback pending;
};

const char* const kVoiceTable = R"(<CharacterVoiceTypeDetailData>
  <Zividu><SignatureType><Line SignatureType="LOBBY" TrustLevel="5"/></SignatureType></Zividu>
</CharacterVoiceTypeDetailData>)";
const char* const kLobbyLine = "event:/Character/Signature/001.Zividu/lobby";

// The notice popup as the first entry opens it: only its opening is noted.
class LobbyHomeNoticeStandIn : public ZuUIPopup {
public:
    // Static because the popup is created from a template and the test holds no pointer to it. The
    // value outlives a test, so a test that reads it sets it to zero first.
    static inline int opened = 0;

protected:
    void _SetData(const std::any&) override { ++opened; }
    void _Close() override {}
};

// Opens the real home screen through the UI manager and replaces what lies around it. The doubles
// read this fixture's members when they are called, so a test can change overlay->waiting or
// signatureLevel in the middle of a run.
class LobbyHomeTest : public lobbytest::LobbyServerTest {
protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        pf::Time::UseManualClock();
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        // With no texts loaded, labels show their keys; a test adds just the texts it wants to
        // read.
        LocalizationDB::localData.clear();
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        // Index 1 is the scene registered as "Lobby", so the screens open as they would inside the
        // lobby scene.
        pf::SceneManager::LoadScene(1);
        ServeVoices();

        // The character's picture takes the presentation's renderer by its
        // registered name, as in the client.
        RegisterBattlePresentation();
        RegisterLobbyHome();
        RegisterLobbyMatchingScreens();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // SetUp is called on the finished object, so the override in a derived fixture takes
        // effect here; in the constructor it would not. With the real overlay the overlay member
        // stays null, and such fixtures must not use it.
        if (RealOverlay()) {
            overlaytest::EnterLobbyScene();
        } else {
            overlay = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<FakeOverlay>();
            ui().RegisterGlobalUI(Scene::G_LobbyGlobalUI, overlay);
        }
        fade = pf::SceneObject::Create("UIG_FadeInOut")->AddComponent<FakeFade>();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ui().RegisterGlobalUI(Scene::G_FadeInOut, fade);
        ui().RegisterGlobalUI(Scene::G_MessageBox, box);

        // Counts the calls that pass true, that is the releases, and ignores those that pass
        // false.
        dwtest::Play<dw::LobbyTutorial, dwtest::TutorialDouble>().setFinishLobbyLoad = [this](bool value) {
            if (value) ++tutorialReleases;
        };
        // Each call adds one list. A test can therefore tell an empty offer from a viewer that was
        // not called at all.
        dw::LobbyHooks::Get().eventBannerPopupViewerSetData =
            [this](const std::vector<dw::LobbyHooks::HomePopupInfo>& list) { popupLists.push_back(list); };
        dwtest::Play<dw::LobbyCharacters, dwtest::CharactersDouble>().tryGetCharacterSignature = [this](std::int32_t) {
            return signatureLevel;
        };

        // The usual case is a later entry with a living character; tests of the first entry or of
        // a dead character change this before they open the screen.
        ZuPlayerInfo::Get().isFirstLobby = false;
        ZuPlayerInfo::Get().p_enterCharacter = Zividu(CharacterStatus::NORMAL);
    }
    // The replaced sound player, texts, language and scene list are global and would leak into the
    // next test. The frame clock is given back last, after the base class has finished its own
    // teardown.
    void TearDown() override {
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::localData.clear();
        LocalizationDB::voiceLanguage = SupportLanguage{};
        pf::SceneManager::ClearBuildList();
        pf::PlayerPrefs::Reset();
        LobbyServerTest::TearDown();
        pf::Time::Reset();
    }

    // The signature bank with the lobby line of character 1 and the voice
    // table that unlocks it at trust level 5.
    void ServeVoices() {
        assets["Duskwarden_Sound_Korean_Master.strings.bytes"] = R"({"events": []})";
        assets["SoundTypeData.xml"] = R"(<SoundTypeData><A SoundType="Signature"/></SoundTypeData>)";
        // The bank's one event is built from the same constant that the tests compare with, so the
        // path cannot drift apart between the two.
        assets["Duskwarden_Sound_Korean_Signature.bytes"] = std::string(R"({"events": [{"path": ")") + kLobbyLine +
                                                            R"(", "length": 60000}]})";
        assets["CharacterVoiceTypeDetailData.xml"] = kVoiceTable;
        // The bank names served above contain the language, so it has to be Korean before the
        // sound manager looks for its files.
        LocalizationDB::voiceLanguage = SupportLanguage::Korean;
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(name);
            // An unlisted name is answered as a missing file, not as an empty one.
            if (it == assets.end()) return std::nullopt;
            return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
        };
        // Comes last because both managers load through the hook installed just above; started
        // earlier, they would not find the bank or the voice table.
        ZuSoundManager::Instance().Init();
        ZuCharacterVoiceManager::Instance().GameDBLoad();
    }

    // Class 1 ties this character to the rest of the setup: the voice table's entry, the event
    // path and the request "/characters/info/1".
    static Character Zividu(CharacterStatus status) {
        Character c;
        c.characterNum = 77;
        c.characterClass = 1;
        c.activeCharacterSkinType = 10100;
        c.characterStatus = status;
        c.deadTime = pf::DateTime::Now();
        return c;
    }
    static ZuUIManager& ui() { return ZuUIManager::Instance(); }
    // The lobby overlay from its own template instead of the stand-in.
    virtual bool RealOverlay() const { return false; }

    // Switches to the home screen, loading it on first use, and is also used to come back to it
    // later. The check does not stop the test, so a missing screen shows up as a null pointer in
    // the caller.
    ZuUIL_Lobby* Open() {
        ui().ChangeScene(Scene::L_Lobby, ZuE_UI_PART::None);
        ZuUIL_Lobby* lobby = ui().p_lobbyUI();
        EXPECT_NE(lobby, nullptr);
        return lobby;
    }
    // A missing child is reported with its name and returned as null; Shown and Click check for
    // that before using it.
    pf::SceneObject* Child(ZuUIL_Lobby* lobby, const char* name) {
        pf::SceneObject* child = ZuObjectFinder::FindChild(lobby->gameObject(), name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    bool Shown(ZuUIL_Lobby* lobby, const char* name) {
        pf::SceneObject* child = Child(lobby, name);
        return child && child->ActiveSelf();
    }
    // Calls the button's handler directly, without a touch. It therefore works on a hidden button
    // as well, which one of the later tests relies on.
    void Click(ZuUIL_Lobby* lobby, const char* name) {
        pf::SceneObject* child = Child(lobby, name);
        ASSERT_NE(child, nullptr);
        child->GetComponent<ZuUIButton>()->OnClick();
    }
    std::string LabelOf(ZuUIL_Lobby* lobby, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(Child(lobby, name), "Label", false);
        // The marker text keeps a missing label apart from an empty one; the lock test expects an
        // empty label.
        return label ? label->Text() : "<no label>";
    }
    // The lobby line on the signature player, invalid when none plays.
    static pf::audio::EventInstance LobbyLine() { return ZuSoundManager::Instance().p_soundSignature()->p_signature(); }
    // Asks the playing instance for its description, so the comparison is with the event that was
    // really started.
    static std::string PathOf(const pf::audio::EventInstance& instance) {
        pf::audio::EventDescription description;
        instance.GetDescription(description);
        return description.Path();
    }

    dwtest::TempDir dir;
    std::map<std::string, std::string> assets;
    FakeOverlay* overlay = nullptr;
    FakeFade* fade = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    int tutorialReleases = 0;
    std::vector<std::vector<dw::LobbyHooks::HomePopupInfo>> popupLists;
    // Equal to the level the voice table asks for, so the lobby line is unlocked unless a test
    // lowers it. An empty value means the signature is not known yet.
    std::optional<std::int32_t> signatureLevel = 5;
};

// ---------------------------------------------------------------- start and stop

TEST_F(LobbyHomeTest, ExactlyOneOfStartAndStopShowsByTheMatchingState) {
    // Only the Start text is supplied. The other button's text is left out on purpose to check
    // that the label falls back to the key.
    LocalizationDB::localData["LOBBY_START_BTN_01"] = "Start";
    ZuUIL_Lobby* lobby = Open();
    // Goes to waiting and back, so both directions of the switch are covered and not just the
    // first change.
    for (const bool waiting : {false, true, false}) {
        overlay->waiting = waiting;
        lobby->UpdateGameReadyBtn();
        EXPECT_EQ(Shown(lobby, "Btn_GameReady"), !waiting) << waiting;
        EXPECT_EQ(Shown(lobby, "Btn_GameWaiting"), waiting) << waiting;
    }
    EXPECT_EQ(overlay->refusals, 0) << "the buttons only look at the state";
    EXPECT_EQ(LabelOf(lobby, "Btn_GameReady"), "Start");
    EXPECT_EQ(LabelOf(lobby, "Btn_GameWaiting"), "LOBBY_START_BTN_02") << "a missing text shows its key";
}

TEST_F(LobbyHomeTest, StartWhileMatchingOnlyShowsTheBlockingMessage) {
    ZuUIL_Lobby* lobby = Open();
    // The state changes after the screen was drawn and the buttons are not refreshed, so Start is
    // still showing. The click has to ask the overlay again instead of trusting what is on
    // display.
    overlay->waiting = true;
    Click(lobby, "Btn_GameReady");
    EXPECT_EQ(overlay->refusals, 1);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(LobbyHomeTest, StartWithADeadCharacterRefusesWithItsBox) {
    ZuPlayerInfo::Get().p_enterCharacter = Zividu(CharacterStatus::DEAD);
    ZuUIL_Lobby* lobby = Open();
    Click(lobby, "Btn_GameReady");
    ASSERT_EQ(box->shown.size(), 1u);
    // The double backslash stands for a backslash and the letter n as two characters: the message
    // is passed on with that sequence in it, not with a real line break.
    EXPECT_EQ(box->Last().message, "사망 상태인 캐릭터는\\n출전할 수 없습니다.");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
}

TEST_F(LobbyHomeTest, StartWithALivingCharacterOpensTheGameReadyScreen) {
    ZuUIL_Lobby* lobby = Open();
    Click(lobby, "Btn_GameReady");
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_GameReady);
    // The part matters as well as the scene: the ready screen opens on its multiplayer page.
    EXPECT_EQ(ui().p_curUIPart(), ZuE_UI_PART::L_GameReady_MultiPlay);
    EXPECT_TRUE(box->shown.empty());
}

// ---------------------------------------------------------------- the opening

TEST_F(LobbyHomeTest, TheOpeningFadesInOnceReleasesTheTutorialsAndPlaysTheVoiceOnce) {
    ZuUIL_Lobby* lobby = Open();
    lobby->LobbyOpenEvent();
    // A size of one after both Open and LobbyOpenEvent shows that opening the screen does not
    // start a fade of its own.
    ASSERT_EQ(fade->ins.size(), 1u);
    EXPECT_EQ(fade->ins[0], std::make_pair(0.3f, 0.2f));
    // The tutorials are released while the fade is still pending, whereas the voice belongs to the
    // fade's follow-up and starts with Finish.
    EXPECT_EQ(tutorialReleases, 1);
    EXPECT_FALSE(LobbyLine().IsValid()) << "the voice waits for the fade";
    fade->Finish();
    const pf::audio::EventInstance line = LobbyLine();
    ASSERT_TRUE(line.IsValid());
    EXPECT_EQ(PathOf(line), kLobbyLine);
    EXPECT_TRUE(lobby->p_playCharcterVoice());

    // Coming back to the screen and asking again plays nothing new.
    lobby->PlayLobbyCharacterVoice();
    // Leaves for the shop and returns, which refreshes the home screen. The instance compared
    // below would differ if the line had been started a second time.
    ui().ChangeScene(Scene::L_Shop, ZuE_UI_PART::L_Shop_Recommend);
    Open();
    EXPECT_EQ(LobbyLine(), line);
}

TEST_F(LobbyHomeTest, WhileMatchingTheOpeningStopsBeforeThePopupsAndTheFade) {
    ZuUIL_Lobby* lobby = Open();
    // Set after the screen is open, so that the opening itself meets the running search.
    overlay->waiting = true;
    dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>().getPackageListPromotionPack = [] {
        // The fields are the product, then whether it is bought, whether it is a daily pack and
        // whether it has a dimmed popup. This pack would be offered, so an empty popup list below
        // is due to the matching and not to a lack of offers.
        return std::vector<Package>{{201, false, false, true}};
    };
    lobby->LobbyOpenEvent();
    EXPECT_EQ(overlay->refusals, 1);
    EXPECT_TRUE(fade->ins.empty());
    EXPECT_EQ(tutorialReleases, 0);
    EXPECT_TRUE(popupLists.empty());
}

TEST_F(LobbyHomeTest, AVoiceAboveTheCharactersTrustLevelStaysSilent) {
    // One below the 5 in the voice table. The fade still runs to its end; only the line is
    // withheld, and the flag for a played voice stays false.
    signatureLevel = 4;
    ZuUIL_Lobby* lobby = Open();
    lobby->LobbyOpenEvent();
    fade->Finish();
    EXPECT_FALSE(LobbyLine().IsValid());
    EXPECT_FALSE(lobby->p_playCharcterVoice());
}

TEST_F(LobbyHomeTest, WithoutTheSignatureTheVoiceAsksTheServerTwiceThenStaysSilent) {
    // The double keeps answering with nothing even after the server has replied, so every attempt
    // fails and the limit on the retries becomes visible.
    signatureLevel = std::nullopt;
    ZuUIL_Lobby* lobby = Open();
    lobby->LobbyOpenEvent();
    fade->Finish();
    const std::string path = "/characters/info/1";
    ASSERT_TRUE(StepUntil([&] { return Sent(path) == 2; }));
    // Two requests have been seen; the extra time would reveal a third one.
    Linger();
    EXPECT_EQ(Sent(path), 2);
    EXPECT_FALSE(LobbyLine().IsValid());
}

TEST_F(LobbyHomeTest, WithoutAnEnteredCharacterTheOpeningShowsNoCharacterAndGoesOn) {
    // Cleared before the screen opens, so the very first drawing already has no character to work
    // with.
    ZuPlayerInfo::Get().p_enterCharacter.reset();
    ZuUIL_Lobby* lobby = Open();
    lobby->LobbyOpenEvent();
    fade->Finish();
    auto* renderer = Child(lobby, "UIL_SkinRenderer")->GetComponent<SkinRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->p_skinCode(), 0) << "no skin was drawn";
    EXPECT_FALSE(Shown(lobby, "DeadMark"));
    // The missing character does not stop the opening: the fade is still requested once, and its
    // follow-up runs without a voice line.
    EXPECT_EQ(fade->ins.size(), 1u);
    EXPECT_FALSE(LobbyLine().IsValid());
}

TEST_F(LobbyHomeTest, TheFirstEntryLeavesThePopupsToTheNoticesChainLaterEntriesOfferThem) {
    dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>().getPackageListPromotionPack = [] {
        return std::vector<Package>{{201, false, false, true}};
    };
    ZuPlayerInfo::Get().isFirstLobby = true;
    // The counter is static and may hold a value from an earlier test.
    LobbyHomeNoticeStandIn::opened = 0;
    pf::RegisterTemplate("UIL_NoticePopup", [](pf::SceneObject& root) { root.AddComponent<LobbyHomeNoticeStandIn>(); });
    // Only the notice popup can be loaded; any other template name gives null, as a missing asset
    // would.
    dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) -> pf::Template* {
        return name == "UIL_NoticePopup" ? pf::Resources::Load<pf::Template>(name) : nullptr;
    };
    ZuUIL_Lobby* lobby = Open();
    lobby->LobbyOpenEvent();
    // On the first entry the notice is opened and the promotion list is held back, although a pack
    // is waiting to be offered.
    EXPECT_EQ(LobbyHomeNoticeStandIn::opened, 1);
    EXPECT_TRUE(popupLists.empty());
    // The notice's closing chain reaches the home screen while it is current.
    ZuPlayerInfo::Get().CheckLobbyEventPopup();
    ASSERT_EQ(popupLists.size(), 1u);
    ASSERT_EQ(popupLists[0].size(), 1u);
    EXPECT_EQ(popupLists[0][0].productName, 201);
    // The chain ends by clearing the flag, and this is what makes the next call to LobbyOpenEvent
    // behave like a later entry.
    EXPECT_FALSE(ZuPlayerInfo::Get().isFirstLobby);
    // A later entry offers them at once; the pack was not marked shown here.
    lobby->LobbyOpenEvent();
    ASSERT_EQ(popupLists.size(), 2u);
    EXPECT_EQ(popupLists[1].size(), 1u);
}

TEST_F(LobbyHomeTest, WithoutTheNoticePopupTheFirstEntryGoesOnWithTheLoginTimeEvents) {
    // Nothing else would ever end them, and the lobby's guides wait for that end.
    dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>().getPackageListPromotionPack = [] {
        return std::vector<Package>{{201, false, false, true}};
    };
    // The same start as in the test before, but without the popup's template. The popup cannot
    // open, so the entry offers the pack at once and clears the flag itself.
    ZuPlayerInfo::Get().isFirstLobby = true;
    ZuUIL_Lobby* lobby = Open();
    lobby->LobbyOpenEvent();
    ASSERT_EQ(popupLists.size(), 1u);
    EXPECT_EQ(popupLists[0].size(), 1u);
    EXPECT_FALSE(ZuPlayerInfo::Get().isFirstLobby);
}

// ---------------------------------------------------------------- popups and banners

TEST_F(LobbyHomeTest, PromotionPopupsSkipBoughtDailyAndUndimmedPacksAndThoseShownThisSignIn) {
    dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>().getPackageListPromotionPack = [] {
        return std::vector<Package>{
            {201, false, false, true},                      // offered
            {202, true, false, true},                       // bought
            {203, false, true, true},                       // a daily pack
            {ZuUIL_Lobby::DAILY_PACK_C, false, true, true}, // the one daily pack offered
            {204, false, false, false},                     // no dimmed popup
            {205, false, false, true},                      // offered, then shown
        };
    };
    ZuUIL_Lobby* lobby = Open();
    // Asks for the popups directly, without the opening around it. The offer keeps the shop's
    // order, so 201, the daily pack C and 205 are expected in just that order.
    lobby->UpdateEventPopup();
    ASSERT_EQ(popupLists.size(), 1u);
    std::vector<std::int32_t> names;
    for (const auto& info : popupLists[0]) names.push_back(info.productName);
    EXPECT_EQ(names, (std::vector<std::int32_t>{201, ZuUIL_Lobby::DAILY_PACK_C, 205}));

    // Showing a page marks it; only the others are offered on the next entry.
    (*ZuPlayerInfo::Get().p_needShowEventBannerPopup)[static_cast<Duskwarden::Model::ProductName>(205)] = false;
    // Being offered does not use a pack up: 201 and the daily pack appear again because their
    // marks were not changed, while 205 is gone.
    lobby->UpdateEventPopup();
    ASSERT_EQ(popupLists.size(), 2u);
    names.clear();
    for (const auto& info : popupLists[1]) names.push_back(info.productName);
    EXPECT_EQ(names, (std::vector<std::int32_t>{201, ZuUIL_Lobby::DAILY_PACK_C}));
}

TEST_F(LobbyHomeTest, TheFirstPurchasePopupIsOfferedOnceADay) {
    Duskwarden::Model::AttendanceEventRecord record;
    // The first purchase popup hangs on an attendance record with this event id that has not
    // expired; the double below grants a dimmed popup to this one banner type.
    record.eventId = ZuUIL_Lobby::FIRST_IAP_EVENT_ID;
    record.expireDtm = pf::DateTime::Now().AddDays(3);
    ZuPlayerInfo::Get().p_attendanceEventRecords = std::vector{record};
    dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>().findUseDimdPopup = [](std::int32_t type) {
        return type == ZuUIL_Lobby::FIRST_IAP;
    };
    ZuUIL_Lobby* lobby = Open();
    lobby->UpdateEventPopup();
    ASSERT_EQ(popupLists.size(), 1u);
    EXPECT_EQ(popupLists[0].at(0).bannerType, ZuUIL_Lobby::FIRST_IAP);
    // Its page saves the day when shown.
    ZuUserConfig::Instance().SetLatestShownFirstIAPEventDay(pf::DateTime::Now());
    lobby->UpdateEventPopup();
    // Still one list: with nothing to offer the viewer is not called at all, rather than called
    // with an empty list.
    EXPECT_EQ(popupLists.size(), 1u) << "nothing left to offer today";
}

TEST_F(LobbyHomeTest, TheBannerStripListsPacksEventsAndTheVoteInItsOrder) {
    Duskwarden::Model::AttendanceEventRecord expired, rewarded, open;
    // The three records share the same event and date; afterwards one is made to expire and one is
    // marked as rewarded, so that each is ruled out for a single reason.
    for (auto* record : {&expired, &rewarded, &open}) {
        record->eventId = ZuUIL_Lobby::FIRST_IAP_EVENT_ID;
        record->expireDtm = pf::DateTime::Now().AddDays(2);
    }
    expired.expireDtm = pf::DateTime::Now().AddDays(-1);
    rewarded.rewarded = true;
    // The order fixes the expected index: expired is 0, rewarded is 1 and the open one is 2. The
    // vector holds copies, so the records are finished before this point.
    ZuPlayerInfo::Get().p_attendanceEventRecords = std::vector{expired, rewarded, open};
    const pf::DateTime gemEnd = pf::DateTime::Now().AddDays(5), voteEnd = pf::DateTime::Now().AddDays(6);
    auto& shop = dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>();
    shop.getNewCharacterPackageList = [] {
        // Pack 102 is bought and drops out, which leaves 101 from the new characters.
        return std::vector<Package>{{101, false, false, false}, {102, true, false, false}};
    };
    shop.getPackageListPromotionPack = [] {
        // Pack 203 is a daily one and drops out. Pack 201 stays although it has no dimmed popup:
        // that condition applies to popups, not to the strip.
        return std::vector<Package>{{201, false, false, false}, {203, false, true, false}};
    };
    // The first pick-up event runs, so each event still running gets a banner.
    const auto pickUpEndingIn = [](int days) {
        // The end time is written as Unix milliseconds inside the JSON; a negative number of days
        // gives an event that has already ended.
        PickUpApi::PickUpEvent event;
        event.json = pf::JsonValue::Parse(R"({"eventId":1,"endDtm":)" +
                                          std::to_string(pf::DateTime::Now().AddDays(days).ToUnixTimeMilliseconds()) +
                                          "}");
        return event;
    };
    // The event at index 0 is running, which opens the group. Index 1 has ended and is skipped, so
    // the banners point at 0 and 2.
    ZuPlayerInfo::Get().p_pickUpEvents = std::vector{pickUpEndingIn(1), pickUpEndingIn(-1), pickUpEndingIn(2)};
    dwtest::Play<dw::LobbySocial, dwtest::SocialDouble>().isExistGemAccumulateEvent =
        [&](bool checkAll) -> std::optional<pf::DateTime> {
        EXPECT_FALSE(checkAll);
        return gemEnd;
    };
    dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>().getVoteMiniBannerExpireTime =
        [&]() -> std::optional<pf::DateTime> { return voteEnd; };
    auto& hooks = dw::LobbyHooks::Get();
    // An empty template is enough, because the hook below receives the viewer object and nothing
    // is drawn.
    pf::RegisterTemplate("UIL_EventBannerViewer", [](pf::SceneObject&) {});
    std::vector<std::vector<dw::LobbyHooks::HomeBannerInfo>> strips;
    std::vector<pf::SceneObject*> viewers;
    hooks.eventBannerViewerSetData = [&](pf::SceneObject& viewer,
                                         const std::vector<dw::LobbyHooks::HomeBannerInfo>& list) {
        viewers.push_back(&viewer);
        strips.push_back(list);
    };
    ZuUIL_Lobby* lobby = Open(); // its first refresh fills the strip
    lobby->UpdateEventBanner();
    // One strip from opening and one from the explicit update; the repeat must fill the same
    // viewer object again.
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(viewers[0], viewers[1]) << "the strip is made once";
    EXPECT_EQ(viewers[0]->transform()->parent(), Child(lobby, "Table_LeftButton")->transform());
    const auto& strip = strips[1];
    ASSERT_EQ(strip.size(), 7u);
    // Two packs, one first-purchase banner, two pick-up events, the gem event and the vote make
    // seven. Banners that are not packs carry the product number 0.
    const std::pair<std::int32_t, std::int32_t> expected[] = {{ZuUIL_Lobby::Product, 101},
                                                              {ZuUIL_Lobby::Product, 201},
                                                              {ZuUIL_Lobby::FIRST_IAP, 0},
                                                              {ZuUIL_Lobby::CONFIRMED_PICK_UP, 0},
                                                              {ZuUIL_Lobby::CONFIRMED_PICK_UP, 0},
                                                              {ZuUIL_Lobby::GEM_ACCUMULATE_EVENT, 0},
                                                              {ZuUIL_Lobby::VOTE, 0}};
    for (std::size_t i = 0; i < strip.size(); ++i) {
        EXPECT_EQ(strip[i].bannerType, expected[i].first) << i;
        EXPECT_EQ(strip[i].productName, expected[i].second) << i;
    }
    EXPECT_EQ(strip[2].sourceIndex, 2) << "the open first-purchase record";
    EXPECT_EQ(strip[3].sourceIndex, 0) << "the pick-up events still running";
    EXPECT_EQ(strip[4].sourceIndex, 2);
    EXPECT_EQ(strip[5].expireDtm, gemEnd);
    EXPECT_EQ(strip[6].expireDtm, voteEnd);

    // Now the event at index 0 has ended. The one at index 1 still runs for two days but is
    // dropped with it, so the seven entries lose both pick-up banners and five remain.
    ZuPlayerInfo::Get().p_pickUpEvents = std::vector{pickUpEndingIn(-1), pickUpEndingIn(2)};
    lobby->UpdateEventBanner();
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[2].size(), 5u) << "the first pick-up event has ended: none shows";
}

TEST_F(LobbyHomeTest, TheGoogleButtonFollowsTheProviderAlsoAfterALinkChange) {
    ZuUIL_Lobby* lobby = Open();
    EXPECT_FALSE(Shown(lobby, "Btn_Google")) << "signed in with the device";
    // No refresh is called by the test: the open screen follows the change because it listens to
    // the social manager.
    ZuSocialManager::Instance().UpdateSocial(Duskwarden::Model::AuthProvider::GOOGLE);
    EXPECT_TRUE(Shown(lobby, "Btn_Google"));
    ZuSocialManager::Instance().UpdateSocial(Duskwarden::Model::AuthProvider::APPLE);
    EXPECT_FALSE(Shown(lobby, "Btn_Google"));
    // Hidden behind another screen, the home screen no longer listens.
    ui().ChangeScene(Scene::L_Shop, ZuE_UI_PART::L_Shop_Recommend);
    // The last state seen while the screen was open was the Apple sign-in, with the button hidden.
    // A screen still listening would show it now.
    ZuSocialManager::Instance().UpdateSocial(Duskwarden::Model::AuthProvider::GOOGLE);
    EXPECT_FALSE(Shown(lobby, "Btn_Google"));
}

TEST_F(LobbyHomeTest, RedDotsFollowTheFreeDrawTimeAndTheChecker) {
    dwtest::Play<dw::LobbySocial, dwtest::SocialDouble>().clearFlags = [] {
        dw::LobbySocial::QuestClearFlags flags;
        // Of the quest flags only the weekly one is set here, and that is enough for the dot on
        // the quest button.
        flags.weekly = true;
        return flags;
    };
    // A herbivore (no user record) never gets the mock-test dot.
    ZuUIL_Lobby* lobby = Open();
    auto dot = [&](const char* button) {
        return ZuObjectFinder::FindChild(Child(lobby, button), "Sprite_RedDot")->ActiveSelf();
    };
    EXPECT_TRUE(dot("BTN_Quest"));
    EXPECT_FALSE(dot("BTN_MockTest"));
    EXPECT_FALSE(dot("BTN_Shop"));
    // The server's next free draw is an hour away: no dot on the technology.
    ASSERT_TRUE(StepUntil([&] { return Sent("/users/remainFreeVpRouletteTime") >= 1; }));
    // The dot is off before the reply as well, so the reply needs time to arrive before the check
    // says anything about the free draw time.
    Linger();
    EXPECT_FALSE(dot("BTN_Technology"));
}

TEST_F(LobbyHomeTest, TheTeamChatShowsForAWaitingTeamOfTwoOrMore) {
    ZuUIL_Lobby* lobby = Open();
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;
    overlay->waiting = true;
    // A reference to the network manager's own list, which outlives the test. It is emptied at the
    // end so that the next test does not begin with team members.
    auto& users = ZuNetworkManager::Instance().p_teamRoomUserList();
    users.push_back(std::make_shared<MatchingUser>());
    lobby->UpdateTeamChat();
    EXPECT_FALSE(Shown(lobby, "Btn_TeamChat")) << "alone in the room";
    // The second member is what makes the difference: mode and waiting state were already right
    // with one.
    users.push_back(std::make_shared<MatchingUser>());
    lobby->UpdateTeamChat();
    EXPECT_TRUE(Shown(lobby, "Btn_TeamChat"));
    // Both members are still in the list, so the button now disappears because of the ended search
    // alone.
    overlay->waiting = false;
    lobby->UpdateTeamChat();
    EXPECT_FALSE(Shown(lobby, "Btn_TeamChat"));
    users.clear();
}

// ---------------------------------------------------------------- the play-time quest

TEST_F(LobbyHomeTest, ThePlayTimeQuestReadsWholeHoursAndMinutes) {
    // Shown when the goal is 0, whatever the progress is.
    LocalizationDB::localData["CUMULATIVE_PLAYTIME_COMPLETE"] = "done";
    struct Case {
        std::int32_t progress, max;
        const char* text;
    };
    // Minutes are split by 60: 75 of 120 gives 1 h 15 min of 2 h. The goal leaves out its minutes
    // when they are zero, as with 120 and 1440, while the progress always shows them, as in
    // 25(h):00(m).
    const Case cases[] = {
        {10, 0, "done"},
        {75, 120, "01(h):15(m) / 02(h)"},
        {0, 1, "00(h):00(m) / 00(h):01(m)"},
        // A day or more stays in the hours instead of wrapping to 01(h).
        {1500, 1530, "25(h):00(m) / 25(h):30(m)"},
        {1439, 1440, "23(h):59(m) / 24(h)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZuUIL_Lobby::SpecialQuestText(c.progress, c.max), c.text) << c.progress << "/" << c.max;

    // The same values as the second case above, this time read from the player's record and
    // through the button's label.
    ZuPlayerInfo::Get().isSpecialQuest = true;
    ZuPlayerInfo::Get().questProgress = 75;
    ZuPlayerInfo::Get().questMaxProgress = 120;
    ZuUIL_Lobby* lobby = Open();
    lobby->UpdateSpecialQuestUI();
    EXPECT_TRUE(Shown(lobby, "Btn_TimeEvent"));
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(Child(lobby, "Btn_TimeEvent"), "Lable_time", false)->Text(),
              "01(h):15(m) / 02(h)");
    ZuPlayerInfo::Get().isSpecialQuest = false;
    lobby->UpdateSpecialQuestUI();
    EXPECT_FALSE(Shown(lobby, "Btn_TimeEvent"));
}

// ---------------------------------------------------------------- the tournament

class LobbyTournamentTest : public LobbyHomeTest {
protected:
    void SetUp() override {
        LobbyHomeTest::SetUp();
        // The tests step over more than an hour in a single frame; without this higher limit the
        // step of 5399 seconds could be cut short.
        pf::Time::SetMaximumDeltaTime(10000.f);
        auto& events = dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>();
        // The button asks whether the tournament has ended, so the double answers with the
        // opposite of running.
        events.isTournamentEnd = [this] { return !running; };
        events.getTournamentRemainTimeForOpen = [this] { return remain; };
        events.requestTournamentSummary = [this](std::function<void(bool)> next) {
            ++summaries;
            // The state is switched before the follow-up is called, so the redraw that it triggers
            // already finds the tournament running.
            running = true;
            next(true);
        };
        // The texts are nested: the minute and second texts are filled first and then placed into
        // the outer one, which gives "opens in 29m 59s".
        LocalizationDB::localData["TOURNAMENT_02_2"] = "opens in {0}";
        LocalizationDB::localData["몇분남음"] = "{0}m";
        LocalizationDB::localData["몇초남음"] = "{0}s";
    }
    std::string Countdown(ZuUIL_Lobby* lobby) {
        pf::SceneObject* waiting = Child(lobby, "TournamentWaiting_Time");
        // The label is read only while its object is active; a text left over from before cannot
        // pass for a visible countdown.
        if (!waiting->ActiveSelf()) return "<hidden>";
        return ZuObjectFinder::FindComponent<pf::ui::Label>(waiting, "Label", false)->Text();
    }
    // Frames of one second of game time each (the countdown wakes once a frame).
    void GameSeconds(int seconds) {
        // One large step would not do, because the countdown goes on by one wait per frame.
        for (int i = 0; i < seconds; ++i) engine.Step(1.0f);
    }

    bool running = false;
    // Seconds until the opening, as the events double reports them when the screen asks.
    double remain = 0;
    int summaries = 0;
};

TEST_F(LobbyTournamentTest, TheCountdownShowsOnlyInTheLastHalfHourAndReloadsAtZero) {
    // In the carnivore league, so the tournament is open to the player.
    ZuPlayerInfo::Get().p_user()->league = Duskwarden::Model::League::FOX5;
    ZuPlayerInfo::Get().p_carnivorousTenPlay = 10;
    // Both leagues are ruled out first: as a herbivore, or while still being assigned, the player
    // would get no countdown and the expected texts would never appear.
    ASSERT_FALSE(ZuPlayerInfo::Get().IsHerbivoreLeague() || ZuPlayerInfo::Get().IsAssigningLeague());
    // The fraction is dropped. 7200 seconds minus the last 1800 leaves a hidden wait of 5400, so
    // the countdown must still be hidden after 5399 and appear one second later.
    remain = 7200.7;
    ZuUIL_Lobby* lobby = Open();
    EXPECT_EQ(Countdown(lobby), "<hidden>");
    engine.Step(5399.f); // the long wait is one wait
    EXPECT_EQ(Countdown(lobby), "<hidden>");
    GameSeconds(1);
    EXPECT_EQ(Countdown(lobby), "opens in 30m 0s");
    GameSeconds(1);
    EXPECT_EQ(Countdown(lobby), "opens in 29m 59s");
    // From 29m 59s, which is 1799 seconds, 1798 more leave a single one.
    GameSeconds(1798);
    EXPECT_EQ(Countdown(lobby), "opens in 0m 1s");
    EXPECT_EQ(summaries, 0);
    GameSeconds(1);
    // Zero asks for the summary once. The double answers at once with a running tournament, so the
    // button is redrawn in the same frame and the countdown disappears.
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(Countdown(lobby), "<hidden>") << "redrawn with the tournament running";
    EXPECT_FALSE(lobby->p_isTournamentCountdown());
}

TEST_F(LobbyTournamentTest, TenMinutesBeforeTheOpeningTheCountdownStartsAtOnce) {
    ZuPlayerInfo::Get().p_user()->league = Duskwarden::Model::League::FOX5;
    ZuPlayerInfo::Get().p_carnivorousTenPlay = 10;
    // Below the 1800 seconds of the last half hour, so there is no hidden wait and the first text
    // is there as soon as the screen is open.
    remain = 600;
    ZuUIL_Lobby* lobby = Open();
    EXPECT_EQ(Countdown(lobby), "opens in 10m 0s");
    EXPECT_TRUE(lobby->p_isTournamentCountdown());
    // Stops one second before the opening to show that the summary is not requested early.
    GameSeconds(599);
    EXPECT_EQ(summaries, 0);
    GameSeconds(1);
    EXPECT_EQ(summaries, 1);
}

TEST_F(LobbyTournamentTest, TheMatchingSocketsNoticeRedrawsTheTournamentButton) {
    ZuPlayerInfo::Get().p_user()->league = Duskwarden::Model::League::FOX5;
    ZuPlayerInfo::Get().p_carnivorousTenPlay = 10;
    // Begins with a running tournament, so no countdown exists that could account for the later
    // change.
    running = true;
    ZuUIL_Lobby* lobby = Open();
    EXPECT_FALSE(lobby->p_isTournamentCountdown());
    running = false;
    remain = 600;
    ASSERT_NE(dw::RoleOf<dw::MatchingLobbyScreens>(), nullptr);
    // The notice goes through the role that the matching side uses and reaches the open home
    // screen without a scene change.
    dw::RoleOf<dw::MatchingLobbyScreens>()->LobbyUpdateTournament();
    EXPECT_TRUE(lobby->p_isTournamentCountdown());
    EXPECT_EQ(Countdown(lobby), "opens in 10m 0s");
}

TEST_F(LobbyTournamentTest, AHerbivoreSeesTheLocksAndNoCountdown) {
    // Ten minutes would start a countdown for a carnivore, as the tests above show; here the
    // league alone prevents it.
    remain = 600;
    ASSERT_TRUE(ZuPlayerInfo::Get().IsHerbivoreLeague());
    ZuUIL_Lobby* lobby = Open();
    EXPECT_FALSE(lobby->p_isTournamentCountdown());
    EXPECT_EQ(Countdown(lobby), "<hidden>");
    EXPECT_TRUE(Shown(lobby, "Lock"));
    // The mock test too: empty label, dimmed icon, its lock.
    EXPECT_EQ(LabelOf(lobby, "BTN_MockTest"), "");
    EXPECT_FLOAT_EQ(
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(Child(lobby, "BTN_MockTest"), "Sprite_Icon", false)->Alpha(),
        0.2f);
    EXPECT_TRUE(Shown(lobby, "Sprite_Lock"));
    // The locked button still reacts: it answers with a message box instead of doing nothing.
    Click(lobby, "BTN_MockTest");
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, "육식리그만 진입 가능합니다");
}

// ---------------------------------------------------------------- under the real overlay

class HomeUnderOverlayTest : public LobbyHomeTest {
protected:
    bool RealOverlay() const override { return true; }
};

TEST_F(HomeUnderOverlayTest, WhileMatchingTheStopButtonAsksTheOverlayAndStartIsRefused) {
    // Read from the UI manager, because the fixture's own overlay pointer is null when the real
    // overlay is in use.
    auto* real = ui().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    ASSERT_NE(real, nullptr);
    ZuUIL_MatchingUI* matching = real->p_matchingUI();
    ASSERT_NE(matching, nullptr);
    ZuUIL_Lobby* lobby = Open();
    matching->SetWaiting(true);
    // The state was set straight on the matching widget, so the home screen is told to redraw its
    // buttons by hand.
    lobby->UpdateGameReadyBtn();
    ASSERT_TRUE(Shown(lobby, "Btn_GameWaiting"));
    EXPECT_FALSE(Shown(lobby, "Btn_GameReady"));
    Click(lobby, "Btn_GameWaiting");
    ASSERT_EQ(box->shown.size(), 1u) << "the overlay's stop question";
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);

    // Start is hidden at this point. Calling its handler anyway shows that the refusal does not
    // depend on the button being out of sight.
    Click(lobby, "Btn_GameReady");
    EXPECT_EQ(box->shown.size(), 2u) << "the overlay's blocking message";
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
}

// --- the side widgets on the home screen ---

// The widgets live on the home screen the UI manager loads, and its refresh
// (UpdateData, run on every change back to the home screen) redraws them.
class HomeSideWidgetsTest : public LobbyHomeTest {
protected:
    void SetUp() override {
        LobbyHomeTest::SetUp();
        RegisterLobbySideWidgets();
        RegisterLobbyMatchingScreens();
        auto& broadcasts = dwtest::Play<dw::LobbyBroadcasts, dwtest::BroadcastsDouble>();
        // These answers bring up the streamer's prompt: the player is a streamer, has no room of
        // their own at present, and the saved start of the last one is two hours back.
        broadcasts.isStreamer = [] { return true; };
        broadcasts.isExistMyRoom = [] { return false; };
        broadcasts.savedMyRoomStartDtm = [] { return std::optional(pf::DateTime::Now().AddHours(-2)); };
        // Counts the calls without creating a room, so a test can tell a registration from a
        // prompt that merely closed.
        broadcasts.createRoom = [this] { ++registrations; };
    }
    std::string TextUnder(ZuUIL_Lobby* lobby, const char* widget, const char* label) {
        auto* found = ZuObjectFinder::FindComponent<pf::ui::Label>(Child(lobby, widget), label, false);
        return found ? found->Text() : "<no label>";
    }
    int registrations = 0;
};

TEST_F(HomeSideWidgetsTest, TheStreamersPromptClosesByItselfAfterTenSecondsAndStaysClosed) {
    ZuUIL_Lobby* lobby = Open();
    ASSERT_TRUE(Shown(lobby, "YVLive"));
    EXPECT_EQ(TextUnder(lobby, "YVLive", "Label_Desc"), "VOZU_QuickPopup_Guide_Register1");
    // 99 steps of 0.1 s make 9.9 s. The next step is 0.2 s, so the total passes ten seconds
    // clearly even if the added fractions are slightly off.
    for (int i = 0; i < 99; ++i) engine.Step(0.1f);
    EXPECT_TRUE(Shown(lobby, "YVLive")) << "9.9 s";
    engine.Step(0.2f);
    EXPECT_FALSE(Shown(lobby, "YVLive"));
    // This flag lasts beyond the widget, and it is what keeps the prompt closed when the screen
    // refreshes.
    EXPECT_TRUE(ZuPlayerInfo::Get().broadcastAlarmOff);
    lobby->UpdateData();
    EXPECT_FALSE(Shown(lobby, "YVLive")) << "a later refresh does not offer it again";
    EXPECT_EQ(registrations, 0);
}

TEST_F(HomeSideWidgetsTest, RegisteringFromThePromptAsksTheBroadcastsOnceAndClosesIt) {
    ZuUIL_Lobby* lobby = Open();
    ASSERT_TRUE(Shown(lobby, "YVLive"));
    pf::SceneObject* button = ZuObjectFinder::FindChild(Child(lobby, "YVLive"), "Button_Registration");
    ASSERT_NE(button, nullptr);
    button->GetComponent<ZuUIButton>()->OnClick();
    EXPECT_EQ(registrations, 1);
    EXPECT_FALSE(Shown(lobby, "YVLive"));
    // Twelve seconds take the screen past the prompt's own ten-second limit, where a timer left
    // running would act.
    for (int i = 0; i < 12; ++i) engine.Step(1.0f);
    EXPECT_EQ(registrations, 1) << "the cancelled timer does not close it twice";
}

TEST_F(HomeSideWidgetsTest, ThePassButtonShowsTheStepAndGreysAndRefusesWhileMatching) {
    Duskwarden::Model::ZovuzaPassProgress pass;
    pass.episode = 2;
    pass.point = 250;
    pass.expireDtm = pf::DateTime::Now().AddDays(3);
    // The pass is captured by reference, so the change of its points further down is seen on the
    // next refresh without installing the double again.
    dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>().activeZovuzaPass = [&pass] { return std::optional(pass); };
    ZuUIL_Lobby* lobby = Open();
    EXPECT_TRUE(Shown(lobby, "IsmPass_Activated"));
    // A step is 100 points wide: 250 points are two full steps and 50 into the next. With 399 it
    // reads 99/100, the last point before a new step.
    EXPECT_EQ(TextUnder(lobby, "IsmPass", "Label_Count"), "50/100");
    pass.point = 399;
    overlay->waiting = true;
    // One refresh picks up both changes, the points and the matching state that greys the button.
    lobby->UpdateData();
    EXPECT_EQ(TextUnder(lobby, "IsmPass", "Label_Count"), "99/100") << "redrawn on the refresh";
    pf::SceneObject* button = ZuObjectFinder::FindChild(Child(lobby, "IsmPass"), "Btn_IsmPass");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetComponent<ZuUIButton>()->IsGrayScale());
    button->GetComponent<ZuUIButton>()->OnClick();
    // The grey button still takes the click and passes it to the overlay, which refuses; the pass
    // screen does not open.
    EXPECT_EQ(overlay->refusals, 1);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
}

TEST_F(HomeSideWidgetsTest, TheTournamentPanelShowsWhileATournamentMatchIsSearchedWithThePushedCounts) {
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TOURNURMENT;
    // Both the mode and the waiting state are set before opening, as the panel needs a tournament
    // match that is being searched.
    overlay->waiting = true;
    ZuUIL_Lobby* lobby = Open();
    ASSERT_TRUE(Shown(lobby, "TournamentInfo"));
    ASSERT_NE(dw::RoleOf<dw::MatchingLobbyScreens>(), nullptr);
    // The counts arrive after the panel is shown. Thousands are grouped, so 12345 becomes
    // "12,345", and zero is written as "0" rather than left blank.
    dw::RoleOf<dw::MatchingLobbyScreens>()->LobbyTournamentInfo(12345, 0);
    EXPECT_EQ(TextUnder(lobby, "TournamentInfo", "Label_Participant_Count"), "12,345");
    EXPECT_EQ(TextUnder(lobby, "TournamentInfo", "Label_PrizeMoney_Count"), "0");
    overlay->waiting = false;
    lobby->UpdateData();
    EXPECT_FALSE(Shown(lobby, "TournamentInfo")) << "the search has ended";
}

TEST_F(HomeSideWidgetsTest, TheTeamChatButtonOpensThePanelWithTheOtherMembersAndARefreshClosesIt) {
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;
    overlay->waiting = true;
    auto& users = ZuNetworkManager::Instance().p_teamRoomUserList();
    for (const char* name : {"me", "<b>mate</b>"}) {
        auto user = std::make_shared<MatchingUser>();
        user->nickname = name;
        const auto& me = ZuPlayerInfo::Get().p_user();
        // The first entry takes the player's own number and the next one 901, so the panel has one
        // member who is somebody else.
        user->userNum = users.empty() && me ? me->userNum : 901;
        users.push_back(user);
    }
    ZuUIL_Lobby* lobby = Open();
    ASSERT_TRUE(Shown(lobby, "Btn_TeamChat"));
    EXPECT_FALSE(Shown(lobby, "TeamChat"));
    Click(lobby, "Btn_TeamChat");
    EXPECT_TRUE(Shown(lobby, "TeamChat"));
    // The mate's name contains markup on purpose: it has to be shown as typed, not read as bold
    // text.
    EXPECT_EQ(TextUnder(lobby, "TeamChat", "Label_NicName"), pf::ui::Markup::EscapeSymbols("<b>mate</b>"));
    // The call that refreshes the chat button also closes the open panel.
    lobby->UpdateTeamChat();
    EXPECT_FALSE(Shown(lobby, "TeamChat"));
    // The list belongs to the network manager and would otherwise carry both users into the next
    // test.
    users.clear();
}

// --- the layout under the navigation bar ---

class HomeLayoutTest : public HomeSideWidgetsTest {
protected:
    bool RealOverlay() const override { return true; }
};

// The home screen with its side widgets up (the streamers' prompt shows for
// a streamer), under the overlay's navigation bar: every control of either
// lies on the screen and clear of every other, and a finger reaches each.
TEST_F(HomeLayoutTest, EveryControlLiesOnTheScreenClearOfTheBarAndOfEachOther) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    ZuUIL_Lobby* lobby = Open();
    // This local hides the fixture's member of the same name, which is null under the real
    // overlay.
    auto* overlay = ui().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    ASSERT_NE(overlay, nullptr);
    engine.Step(0.016f); // the bar's rows lay themselves out in their first frame
    ASSERT_TRUE(Shown(lobby, "YVLive"));
    // Both controls must be up before the layout is measured, otherwise the checks could pass
    // simply because a widget is missing.
    ASSERT_TRUE(Shown(lobby, "BTN_Character"));
    // Both roots go into one call so that controls of the home screen are also compared with those
    // of the bar. Comparing with an empty list makes a failure print the controls concerned.
    EXPECT_EQ(dwtest::ControlsOffScreenOrOverlapping({lobby->gameObject(), overlay->gameObject()}, camera),
              std::vector<std::string>{});
    // Checked for the home screen's controls while the overlay is up, so a control covered by
    // something on top of it is found even if its own place is right.
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(lobby->gameObject(), camera), std::vector<std::string>{});
}

} // namespace
