// The HUD's skill cut-in through its slots: the name in bold, the clip
// restarted by each announcement, the skin's picture cut to its skill
// window and turned for a skin drawn facing the other way.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/presentation/skills/SkillEffectManager.h"
#include "core/Hooks.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr int kFacingSkin = 101;   // in-game scale 1, full-body pivot (256, 128)
constexpr int kMirroredSkin = 102; // in-game scale -1

// Reads relative to the source directory. A file that cannot be opened gives an empty string and
// no error here, so a wrong path shows up later, where the text is parsed.
std::string ReadFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the resource hooks with two maps, one of table texts and one of textures, so the cut-in
// finds its data without asset bundles. The hooks and the character table are in place before the
// cut-in is built.
class CutInTest : public ::testing::Test {
protected:
    CutInTest() {
        dwtest::StartInEmptyScene();
        files["CharacterSkinData.xml"] = ReadFile("content/bundles/lobby_common/tables/CharacterSkinData.xml");
        files["CharacterGradeData.xml"] = ReadFile("content/bundles/lobby_common/tables/CharacterGradeData.xml");
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
        // The pictures are one pixel in size because the tests compare them by pointer and do not
        // look at their content.
        for (const char* name : {"CharFull_00101", "CharFull_00102"}) {
            pf::Texture2D* texture = pf::Texture2D::Create(1, 1);
            texture->SetName(name);
            textures[name] = texture;
        }
        dwtest::CoreRoles().Resources().isExistResource = [this](const std::string& name) {
            // This hook is asked with a four-character ending such as ".png", which is cut off
            // before the lookup; the length check keeps the subtraction from wrapping around. The
            // load hook below looks up the name as it is given.
            return name.size() > 4 && textures.count(name.substr(0, name.size() - 4)) > 0;
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            const auto found = textures.find(name);
            return found == textures.end() ? nullptr : found->second;
        };
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(ReadFile("content/metaData/character.json"))));
        RegisterSkillEffects();
        // The HUD's cut-in object as its template leaves it: empty.
        player = pf::SceneObject::Create("SkillEffect");
        // Builds the cut-in's parts on the bare object, so the component can be fetched right
        // after it.
        SkillEffectManager::InitOn(*player);
        cutIn = player->GetComponent<SkillEffectManager>();
    }
    // The hooks capture this fixture and live in shared state, so they are cleared here; a later
    // call would otherwise reach a destroyed object.
    ~CutInTest() override {
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().isExistResource = nullptr;
        dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
        GameDB::set_character(nullptr);
    }
    pf::ui::TextureWidget& picture() { return *cutIn->charRenderer(); }
    // Turning about the y axis by 180 degrees shows the picture mirrored, which is how a skin's
    // direction is read here.
    float Turn() { return picture().transform()->LocalEulerAngles().y; }

    dw::test::CapturedLog log;
    // Initialised before the constructor body runs, so an engine must already be current when the
    // fixture is created.
    pf::Engine& engine = *pf::Engine::Current();
    std::map<std::string, std::string> files;
    std::map<std::string, pf::Texture2D*> textures;
    pf::SceneObject* player = nullptr;
    SkillEffectManager* cutIn = nullptr;
};

TEST_F(CutInTest, EachAnnouncementShowsTheNameInBoldAndRestartsTheClip) {
    ASSERT_NE(cutIn, nullptr);
    ASSERT_NE(cutIn->skillLabel(), nullptr);
    // The object stays inactive until the first announcement, which has to switch it on itself.
    EXPECT_FALSE(player->ActiveSelf());
    cutIn->Play("Call of Cadmus");
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_EQ(cutIn->skillLabel()->Text(), "[b]Call of Cadmus[/b]");
    EXPECT_TRUE(cutIn->effect()->IsPlaying());
    // Twenty steps of 0.05 make one second. The check below allows a small tolerance for the
    // rounding that adds up over the steps.
    for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    EXPECT_NEAR(cutIn->effect()->Time(), 1.0f, 0.01f);
    cutIn->Play("Octagon");
    EXPECT_EQ(cutIn->skillLabel()->Text(), "[b]Octagon[/b]");
    // No step lies between Play and this check, so the time must be exactly 0. A clip that simply
    // went on would still read about 1.
    EXPECT_EQ(cutIn->effect()->Time(), 0.0f);
    EXPECT_TRUE(cutIn->effect()->IsPlaying());
}

TEST_F(CutInTest, TheSkinsPictureIsCutToItsSkillWindowAndTurnedWhenDrawnTheOtherWay) {
    cutIn->SetCharacter(kFacingSkin);
    EXPECT_EQ(picture().MainTexture(), textures["CharFull_00101"]);
    const pf::Rect window = picture().UvRect();
    // The pivot (256, 128) gives 0.5 and 0.25 as fractions of 512, and the window's origin lies
    // 0.46 and 0.5 before that point: about 0.04 across and -0.25 up. A negative origin is
    // expected here.
    EXPECT_FLOAT_EQ(window.x, 0.5f - 0.46f);
    EXPECT_FLOAT_EQ(window.y, 0.25f - 0.5f);
    EXPECT_FLOAT_EQ(window.width, 1.0f);
    EXPECT_NEAR(Turn(), 0.0f, 0.01f);

    cutIn->SetCharacter(kMirroredSkin);
    EXPECT_EQ(picture().MainTexture(), textures["CharFull_00102"]);
    // The second skin has an in-game scale of -1, so its picture is turned by half a circle, while
    // the first one stayed at 0.
    EXPECT_NEAR(Turn(), 180.0f, 0.01f);

    // A skin without a row keeps the picture before.
    cutIn->Play(424242, "Nothing");
    EXPECT_EQ(picture().MainTexture(), textures["CharFull_00102"]);
    EXPECT_NEAR(Turn(), 180.0f, 0.01f);
    // The name still changes, so an unknown skin does not stop the announcement; it just leaves
    // the picture and its turn as they were.
    EXPECT_EQ(cutIn->skillLabel()->Text(), "[b]Nothing[/b]");
}

TEST_F(CutInTest, DestroyingTheCutInReleasesItsPicture) {
    cutIn->SetCharacter(kFacingSkin);
    cutIn->Play("Octagon");
    // Kept in a local because the widget can no longer be reached through the cut-in once that is
    // destroyed.
    pf::ui::TextureWidget* shown = cutIn->charRenderer();
    ASSERT_NE(shown->MainTexture(), nullptr);
    // Destroys the component at once and not the object it sits on, so the widget can still be
    // read without an engine step in between.
    pf::DestroyImmediate(cutIn);
    EXPECT_EQ(shown->MainTexture(), nullptr);
}

} // namespace
