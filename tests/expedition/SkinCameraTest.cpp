// The skin camera rig on the expedition scene's bus: which renderer each of
// the events 900 to 909 reaches and what it is told.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Finding.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Transform.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::PvE::ZuUIP_SkinCameraUI;
using Duskwarden::PvE::ISkinCameraRenderer;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using EventId = ZuE_EVENT_MESSAGE_ID;

// Writes what it is told into the test's log, prefixed with its slot name.
class SkinCameraFakeRenderer : public pf::ScriptBehaviour, public ISkinCameraRenderer {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The log pointer is null until AddRenderer sets it, so a call that comes earlier is dropped
    // instead of crashing.
    void Note(const std::string& what) {
        if (log) log->push_back(name + " " + what);
    }
    void ClearSkin() override { Note("clear"); }
    void SetSkin(int skinCode, bool isLive2D, int transformMode, bool fullTexture) override {
        // SetSkin(700, false, 0, true) on slot 101 is noted as "101 skin 700 flat 0 full".
        Note("skin " + std::to_string(skinCode) + (isLive2D ? " live" : " flat") + " " +
             std::to_string(transformMode) + (fullTexture ? " full" : " part"));
    }
    void SetPvEMonsterSkin(int skinCode) override { Note("monster " + std::to_string(skinCode)); }
    void GrayScale(bool isGray, float value) override {
        // The cast drops the fraction, so 1.0 reads as 1 and 0.5 would read as 0.
        Note(std::string(isGray ? "grey " : "colour ") + std::to_string(static_cast<int>(value)));
    }
    void PlayMotion(const std::string& stateName, float fadeTime) override {
        // The rig's usual fade leaves no mark, which keeps the expected lines short. Another value
        // adds "odd fade" and fails the comparison. The exact float comparison works because the
        // constant itself is expected to be handed through.
        Note("motion " + stateName + (fadeTime == ZuUIP_SkinCameraUI::kMotionFade ? "" : " odd fade"));
    }
};

// Puts a rig with recording renderers under the expedition scene and drives it through the scene's
// event bus. BuildRig makes the slots and starts the rig, Post sends one event and steps the
// frames that deliver it, and the test then compares the shared log with the calls it expects,
// order included. Tests that build the rig another way set the rig field themselves, because
// Post's results and Shown are read through it.
class SkinCameraTest : public dwtest::NoticeSceneFixture {
protected:
    pf::SceneObject* Child(pf::SceneObject& parent, const std::string& name) {
        return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    }
    void AddRenderer(pf::SceneObject& at, const std::string& name) {
        auto* renderer = at.AddComponent<SkinCameraFakeRenderer>();
        // All renderers write into the fixture's one log, so the order of calls across slots can
        // be checked too.
        renderer->log = &log;
        renderer->name = name;
    }
    // The rig with all seven renderers and the move camera, started with the
    // option as given.
    void BuildRig(bool animatedPortraits = true) {
        ZuUserConfig::Instance().SetPVELive2DOption(animatedPortraits);
        auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        ASSERT_NE(scene, nullptr);
        pf::SceneObject* root = Child(*scene->gameObject(), "SkinCameraRig");
        for (const char* slot : {"0", "1", "2", "100", "101", "102"}) {
            pf::SceneObject* child = Child(*root, slot);
            // Each slot gets its own place, for example slot 101 at (101, 5, 0), so the camera's
            // position tells which slot it was moved to. The 5 keeps slot 0 away from the origin,
            // where the camera goes when it is reset.
            child->transform()->SetLocalPosition(pf::Vector3{static_cast<float>(std::stoi(slot)), 5.f, 0.f});
            AddRenderer(*child, slot);
        }
        AddRenderer(*Child(*Child(*root, "DefaultCamera"), "SkinRenderer"), "default");
        camera = Child(*root, "MoveCamera");
        // The rig comes after its children and their renderers, because Initialize is where it
        // looks for them.
        rig = root->AddComponent<ZuUIP_SkinCameraUI>();
        rig->Initialize();
    }
    void Post(EventId id, std::vector<pf::Box> param = {}) {
        // Emptied before sending, so the log afterwards holds only what this one event caused, not
        // the clearing at the start or an earlier event.
        log.clear();
        ZuPvEScene::RegistEvent(static_cast<std::int32_t>(id), 1301, ZuUIP_SkinCameraUI::kObjId, std::move(param));
        // Registering only queues the event for the scene. The frames have to pass before the log
        // or the rig's state can be checked.
        Step(2);
    }
    bool Shown(const std::string& path) const {
        // The path must exist, as the result of Find is used without a check.
        return rig->transform()->Find(path)->gameObject()->ActiveSelf();
    }

    std::vector<std::string> log;
    ZuUIP_SkinCameraUI* rig = nullptr;
    pf::SceneObject* camera = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(SkinCameraTest, StartsWithEveryRendererClearedAndHidden) {
    BuildRig();
    // Each renderer is cleared and then given its colour back before the next one is touched. The
    // order is player slots, enemy slots, default renderer.
    EXPECT_EQ(log, (Log{"0 clear", "0 colour 1", "1 clear", "1 colour 1", "2 clear", "2 colour 1", "100 clear",
                        "100 colour 1", "101 clear", "101 colour 1", "102 clear", "102 colour 1", "default clear",
                        "default colour 1"}));
    for (const char* path : {"0", "101", "DefaultCamera/SkinRenderer"}) EXPECT_FALSE(Shown(path)) << path;
}

TEST_F(SkinCameraTest, WithTheOptionOffTheRigNeitherClearsNorListens) {
    BuildRig(false);
    EXPECT_TRUE(log.empty());
    Post(EventId::SKIN_CAMERA_UI_MOTION_ALL_SKIN, {pf::Box(std::string("Idle"))});
    // The received list stays empty too, which tells a rig that does not listen from one that gets
    // the event and ignores it.
    EXPECT_TRUE(rig->p_received().empty());
}

TEST_F(SkinCameraTest, SlotEventsReachThePlayerOrEnemySlot) {
    BuildRig();
    struct Case {
        const char* what;
        EventId id;
        std::vector<pf::Box> param;
        Log expected;
    };
    // The picture event carries character id, class, skin code, then the enemy, monster and boss
    // flags. The enemy flag adds 100 to the id: id 1 gives slot 101 and id 0 gives slot 100. The
    // monster flag alone leads to SetPvEMonsterSkin, while monster and boss together take the
    // ordinary SetSkin path.
    const std::vector<Case> cases = {
        {"an enemy with character id 1 is drawn into slot 101",
         EventId::SKIN_CAMERA_UI_SET_SKIN,
         {pf::Box(1), pf::Box(7), pf::Box(700), pf::Box(true), pf::Box(false), pf::Box(false)},
         {"101 clear", "101 skin 700 flat 0 full", "101 colour 1"}},
        {"a monster that is not a boss gets the monster picture",
         EventId::SKIN_CAMERA_UI_SET_SKIN,
         {pf::Box(2), pf::Box(10001), pf::Box(55), pf::Box(false), pf::Box(true), pf::Box(false)},
         {"2 clear", "2 monster 55", "2 colour 1"}},
        {"a boss monster is drawn as a character skin",
         EventId::SKIN_CAMERA_UI_SET_SKIN,
         {pf::Box(0), pf::Box(30001), pf::Box(102), pf::Box(true), pf::Box(true), pf::Box(true)},
         {"100 clear", "100 skin 102 flat 0 full", "100 colour 1"}},
        {"grey on the player's slot",
         EventId::SKIN_CAMERA_UI_GRAYSCALE_SKIN,
         {pf::Box(1), pf::Box(true), pf::Box(false)},
         {"1 grey 1"}},
        {"a motion on the enemy slot",
         EventId::SKIN_CAMERA_UI_MOTION_SKIN,
         {pf::Box(2), pf::Box(std::string("damage")), pf::Box(true)},
         {"102 motion damage"}},
        {"a slot key without a renderer does nothing",
         EventId::SKIN_CAMERA_UI_GRAYSCALE_SKIN,
         {pf::Box(5), pf::Box(true), pf::Box(false)},
         {}},
        {"parameters of the wrong kind do nothing",
         EventId::SKIN_CAMERA_UI_GRAYSCALE_SKIN,
         {pf::Box(std::string("1")), pf::Box(true)},
         {}},
        {"the default renderer's picture",
         EventId::SKIN_CAMERA_UI_SET_DEFAULT_SKIN,
         {pf::Box(7), pf::Box(701), pf::Box(false), pf::Box(false)},
         {"default clear", "default skin 701 flat 0 full", "default colour 1"}},
        {"the default renderer's motion", EventId::SKIN_CAMERA_UI_MOTION_DEFAULT_SKIN,
         {pf::Box(std::string("attack"))}, {"default motion attack"}},
    };
    // One rig serves all the cases. Post empties the log each time, so an earlier case cannot leak
    // into a later expectation, but what was shown stays shown.
    for (const Case& c : cases) {
        Post(c.id, c.param);
        EXPECT_EQ(log, c.expected) << c.what;
    }
    // Both were drawn during the cases and nothing later hid them, so drawing must also have
    // switched their objects on.
    EXPECT_TRUE(Shown("101"));
    EXPECT_TRUE(Shown("DefaultCamera/SkinRenderer"));
}

// The rig's own layout puts the presentation's renderer behind the adapter
// on each slot object where Initialize looks for one.
TEST_F(SkinCameraTest, TheRigsLayoutPutsARendererOnEverySlotItLooksAt) {
    ZuUserConfig::Instance().SetPVELive2DOption(true);
    auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
    ASSERT_NE(scene, nullptr);
    pf::SceneObject* root = Child(*scene->gameObject(), "SkinCameraRig");
    ZuUIP_SkinCameraUI::BuildTemplate(*root);
    // The template adds the rig component itself, so it is fetched here; adding one would make a
    // second rig on the same object.
    rig = root->GetComponent<ZuUIP_SkinCameraUI>();
    ASSERT_NE(rig, nullptr);
    rig->Initialize();
    // Gives null both for a slot without an adapter and for an adapter that found no renderer, so
    // one check covers the two.
    const auto rendererAt = [this](const std::string& path) -> SkinRenderer* {
        auto* adapter = rig->transform()->Find(path)->gameObject()->GetComponent<Duskwarden::PvE::SkinCameraRenderer>();
        return adapter ? adapter->p_renderer() : nullptr;
    };
    for (const char* path : {"0", "1", "2", "100", "101", "102", "DefaultCamera/SkinRenderer"}) {
        SCOPED_TRACE(path);
        ASSERT_NE(rendererAt(path), nullptr);
        EXPECT_FALSE(Shown(path)) << "cleared and hidden at the start";
    }
    Post(EventId::SKIN_CAMERA_UI_SET_SKIN,
         {pf::Box(1), pf::Box(7), pf::Box(700), pf::Box(true), pf::Box(false), pf::Box(false)});
    EXPECT_EQ(rendererAt("101")->p_skinCode(), 700);
    EXPECT_TRUE(Shown("101"));
    // A code of 0 is the state of a renderer that was never given a picture, so slot 1 was not
    // drawn by mistake for 101.
    EXPECT_EQ(rendererAt("1")->p_skinCode(), 0);
    EXPECT_FALSE(Shown("1"));
    // Character 2 without the enemy flag means slot 2. World positions are compared, so it does
    // not matter that the camera and the slot are separate objects below the rig.
    Post(EventId::SKIN_CAMERA_UI_MOVE_CAMERA, {pf::Box(2), pf::Box(false)});
    EXPECT_EQ(rig->transform()->Find("MoveCamera")->Position(), rig->transform()->Find("2")->Position());
}

// Slots without a renderer still make a rig, and its events reach nothing.
TEST_F(SkinCameraTest, ARigWithoutRenderersOnItsSlotsDrawsNothing) {
    ZuUserConfig::Instance().SetPVELive2DOption(true);
    auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
    ASSERT_NE(scene, nullptr);
    pf::SceneObject* root = Child(*scene->gameObject(), "SkinCameraRig");
    // The slot objects exist under the right names but carry no renderer, so looking up a name
    // succeeds and only the component is absent.
    for (const char* slot : {"0", "1", "2", "100", "101", "102"}) Child(*root, slot);
    Child(*Child(*root, "DefaultCamera"), "SkinRenderer");
    Child(*root, "MoveCamera");
    rig = root->AddComponent<ZuUIP_SkinCameraUI>();
    rig->Initialize();
    Post(EventId::SKIN_CAMERA_UI_SET_SKIN,
         {pf::Box(1), pf::Box(7), pf::Box(700), pf::Box(true), pf::Box(false), pf::Box(false)});
    // The event did arrive and was recorded as 900, so the lack of any effect comes from the empty
    // slots and not from a lost event.
    EXPECT_EQ(rig->p_received(), std::vector<std::int32_t>{900});
    EXPECT_TRUE(rig->transform()->Find("101")->gameObject()->ActiveSelf()); // untouched
}

TEST_F(SkinCameraTest, DeletesClearAndHideOnlyTheirSlots) {
    BuildRig();
    // Enemies 0 and 1 fill slots 100 and 101, and the draw after the loop fills player slot 2.
    // Slot 102 stays hidden from the start, which gives the delete below both a shown and a hidden
    // renderer to handle.
    for (const int ch : {0, 1}) {
        Post(EventId::SKIN_CAMERA_UI_SET_SKIN,
             {pf::Box(ch), pf::Box(7), pf::Box(700), pf::Box(true), pf::Box(false), pf::Box(false)});
    }
    Post(EventId::SKIN_CAMERA_UI_SET_SKIN,
         {pf::Box(2), pf::Box(7), pf::Box(700), pf::Box(false), pf::Box(false), pf::Box(false)});

    // A shown renderer gets its colour back as it is cleared; a hidden one not.
    Post(EventId::SKIN_CAMERA_UI_DELETE_ALL_ENEMY_SKIN);
    EXPECT_EQ(log, (Log{"100 clear", "100 colour 1", "101 clear", "101 colour 1", "102 clear"}));
    EXPECT_FALSE(Shown("100"));
    EXPECT_TRUE(Shown("2"));

    // The false is the enemy flag: id 2 means slot 2 here and not 102.
    Post(EventId::SKIN_CAMERA_UI_DELETE_SKIN, {pf::Box(2), pf::Box(false)});
    EXPECT_EQ(log, (Log{"2 clear", "2 colour 1"}));
    EXPECT_FALSE(Shown("2"));

    Post(EventId::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN);
    // The default renderer was never drawn in this test, so it is still hidden and is cleared
    // without a colour call.
    EXPECT_EQ(log, (Log{"default clear"}));

    // All six slots are hidden by now and still get the motion, so it does not depend on being
    // shown. The default renderer is left out; it has a motion event of its own.
    Post(EventId::SKIN_CAMERA_UI_MOTION_ALL_SKIN, {pf::Box(std::string("Idle"))});
    EXPECT_EQ(log, (Log{"0 motion Idle", "1 motion Idle", "2 motion Idle", "100 motion Idle", "101 motion Idle",
                        "102 motion Idle"}));
}

TEST_F(SkinCameraTest, TheCameraMovesOntoASlotAndBackForNone) {
    BuildRig();
    // NONE resets the camera even when no slot was used.
    camera->transform()->SetLocalPosition(pf::Vector3{3.f, 3.f, 3.f});
    Post(EventId::SKIN_CAMERA_UI_MOVE_CAMERA, {pf::Box(999), pf::Box(false)});
    EXPECT_EQ(camera->transform()->LocalPosition(), (pf::Vector3{0.f, 0.f, 0.f}));

    // Id 1 with the enemy flag is slot 101, whose place no other slot shares.
    Post(EventId::SKIN_CAMERA_UI_MOVE_CAMERA, {pf::Box(1), pf::Box(true)});
    EXPECT_EQ(camera->transform()->Position(), rig->transform()->Find("101")->Position());

    // A slot without a renderer leaves the camera where it is.
    Post(EventId::SKIN_CAMERA_UI_MOVE_CAMERA, {pf::Box(4), pf::Box(false)});
    // The camera still stands on 101, so an unusable slot neither moves it nor resets it as NONE
    // does.
    EXPECT_EQ(camera->transform()->Position(), rig->transform()->Find("101")->Position());
}

TEST_F(SkinCameraTest, AnUnknownEventIsKeptAndWarnedAbout) {
    BuildRig();
    std::vector<std::string> warnings;
    // The view holds a reference to the local warnings list, so it has to be taken off again
    // before this test returns.
    ZuFirebase::SetLineView([&warnings](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
    });
    Post(EventId::SKIN_CAMERA_UI_SET_SKIN, {});
    EXPECT_TRUE(warnings.empty()) << "a known event without its parameters is no unknown event";
    // 950 lies outside the rig's events 900 to 909.
    Post(static_cast<EventId>(950));
    ZuFirebase::SetLineView({});
    EXPECT_TRUE(log.empty());
    // Both are kept, the known event without parameters as well as the unknown one: recording does
    // not depend on whether an event could be carried out.
    EXPECT_EQ(rig->p_received(), (std::vector<std::int32_t>{900, 950}));
    // Stops the test here if there is no warning, because the next lines read the first element.
    ASSERT_EQ(warnings.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the heading.
    EXPECT_EQ(warnings[0].rfind("Not defined event.\n[EventMessage]\n", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("eventId:950"), std::string::npos) << warnings[0];
    // The first and last occurrence being the same place means there is exactly one.
    EXPECT_EQ(warnings[0].find("eventId:950"), warnings[0].rfind("eventId:950")) << "the message once";
}

// Skins 700 (with an animated model) and 701 (without) in the skin catalogue.
class SkinCameraLive2DTest : public SkinCameraTest {
protected:
    void SetUp() override {
        SkinCameraTest::SetUp();
        // Taken after the base SetUp, so it is the loader in force for the scene, and put back
        // before the base TearDown runs.
        saved = dwtest::CoreRoles().Resources().loadTextAsset;
        // The grade table is the real one from the source tree, while the skin table below is
        // written by hand so that only the two skins under test exist. If the file cannot be
        // opened the text is simply empty.
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/CharacterGradeData.xml",
                         std::ios::binary);
        std::stringstream grades;
        grades << in.rdbuf();
        files["CharacterGradeData.xml"] = grades.str();
        files["CharacterSkinData.xml"] = "<CharacterSkinData>" + SkinRow(700, true) + SkinRow(701, false) +
                                         "</CharacterSkinData>";
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
        // The model has no class rows; skins 700 and 701 stand only in the XML served above.
        GameDB::set_character(std::make_shared<CharacterDB>(CharacterDB::Model{}));
    }
    void TearDown() override {
        // Without this the shared double would keep calling into a destroyed fixture.
        dwtest::CoreRoles().Resources().loadTextAsset = saved;
        SkinCameraTest::TearDown();
    }
    static std::string SkinRow(int code, bool live) {
        // Rows differ only in their code and in ExistLive2D, so a different result for 700 and 701
        // can come only from those.
        return "<Skin_" + std::to_string(code) + " SkinCode=\"" + std::to_string(code) +
               "\" CharacterType=\"Zividu\" DefaultSkin=\"FALSE\" IngamePivotX=\"0\" IngamePivotY=\"0\""
               " IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\" ParentSkinKey=\"0\" ExistLive2D=\"" +
               (live ? "TRUE" : "FALSE") +
               "\" Live2DX=\"0\" Live2DY=\"0\" Live2DScale=\"1\" Grade=\"Common\" Grade_Live2D=\"Common\"/>";
    }
    void Draw(int characterId, int unitClass, int skin) {
        // All three flags are false, so the unit is an ordinary one on the player's side and the
        // slot key equals the character id.
        Post(EventId::SKIN_CAMERA_UI_SET_SKIN, {pf::Box(characterId), pf::Box(unitClass), pf::Box(skin),
                                                pf::Box(false), pf::Box(false), pf::Box(false)});
    }

    decltype(dwtest::CoreResourcesDouble::loadTextAsset) saved;
    std::map<std::string, std::string> files;
};

TEST_F(SkinCameraLive2DTest, TheStartingUnitShowsItsAnimatedModelOnlyAsThePlayerSwitchedIt) {
    BuildRig();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    // Class and skin together mark the starting unit. The third case below uses the same skin with
    // class 8 to show that the skin alone is not enough.
    run->startCharacterClass = 7;
    run->startCharacterSkinCode = 700;
    bool switchedOn = false;
    // Captures the local switch by reference, so each case can flip it without installing the
    // answer again. The skin code asked about is ignored.
    dwtest::CoreRoles().Shop().isActiveLive2D = [&switchedOn](int) { return switchedOn; };
    struct Case {
        const char* what;
        int unitClass;
        int skin;
        bool on;
        std::string drawn;
    };
    // Having an animated model is needed in every case, and the player's switch counts only for
    // the starting unit. So class 8 with skin 700 is live although the switch is off, and skin 701
    // is flat although it is on.
    const std::vector<Case> cases = {
        {"the starting unit with its animated display off", 7, 700, false, "0 skin 700 flat 0 full"},
        {"the starting unit with its animated display on", 7, 700, true, "0 skin 700 live 0 full"},
        {"another class with the same skin is not affected", 8, 700, false, "0 skin 700 live 0 full"},
        {"a skin without an animated model", 8, 701, true, "0 skin 701 flat 0 full"},
    };
    for (const Case& c : cases) {
        switchedOn = c.on;
        Draw(0, c.unitClass, c.skin);
        // A draw logs three calls: clear, picture, colour. The middle one is compared, and the
        // size is checked first so that index 1 exists.
        ASSERT_EQ(log.size(), 3u) << c.what;
        EXPECT_EQ(log[1], c.drawn) << c.what;
    }
}

} // namespace
