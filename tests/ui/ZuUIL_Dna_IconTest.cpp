// The signature icon with the game data stood in by the core's slots: each
// form colours and shows it, each refusal logs and leaves it as it was, and
// a missing part is logged by name.
#include "tests/support/CoreRoleDoubles.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/EnumTable.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "tests/support/InputFixture.h"
#include "ui/UiRegistration.h"

namespace dnatest {
// Stands in for the game data's signature kinds.
PF_ENUM(Kind, std::int32_t, (NONE, 0), (A_GROWTH, 101), (B_GROWTH, 201));
} // namespace dnatest

namespace {

using dnatest::Kind;
using Duskwarden::Model::ZuE_CharacterClass;

// A signature table row: the class as a number.
struct TableRecord {
    // The class is a plain number here and an enumeration in OwnedRecord, so the two record
    // pointers have different types and each exercises its own form of SetData.
    std::int32_t characterClass = 0;
    Kind signatureType = Kind::NONE;
};
// A character's own signature: the class as its enumeration.
struct OwnedRecord {
    ZuE_CharacterClass characterClass = ZuE_CharacterClass::None;
    Kind signatureType = Kind::NONE;
};

// The alpha of 1.0 matters: a sprite that had its own alpha of 0.5 must end at 0.5, so an icon
// that copied this colour whole would be caught.
const pf::Color kGrowthA{1.0f, 0.5f, 0.0f, 1.0f};

// The slots and the line view installed here hold lambdas that capture this fixture, so whatever
// the constructor sets the destructor has to clear, or a later test would call into a destroyed
// object.
class ZuUIL_Dna_IconTest : public uiinput::InputFixture {
protected:
    ZuUIL_Dna_IconTest() {
        // Set before anything is built, so lines logged while an icon wakes are caught too. The
        // text comes as a view and is copied into an owned string.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        RegisterUi();
        // Each ask is recorded before the answer, so a test can check which class was asked for,
        // how often, and that a refused call never got this far.
        dwtest::CoreRoles().Tables().signatureCharacterTexture = [this](int characterClass) -> pf::Texture* {
            pictureAsked.push_back(characterClass);
            return picture.Get();
        };
        // An alpha above zero replaces the colour's own. For type 101, alpha 0.5 gives (1, 0.5, 0,
        // 0.5), while alpha 0 leaves it at 1. Other types give grey, so a wrong kind shows up in
        // the colour.
        dwtest::CoreRoles().Tables().signatureTypeColor = [](int type, float alpha) {
            pf::Color c = type == 101 ? kGrowthA : pf::Color{0.5f, 0.5f, 0.5f, 1.0f};
            if (alpha > 0.0f) c.a = alpha;
            return c;
        };
        // As the data's all-case lookup answers for these names.
        dwtest::CoreRoles().Tables().signatureNamesToValues = [](std::string_view character, std::string_view kind) {
            // An unknown name yields 0 instead of an error, and a 0 on either side is what SetData
            // has to refuse: ("nobody", "a_growth") gives (0, 101) and ("zividu", "z_growth")
            // gives (1, 0).
            const int c = character == "zividu" || character == "Zividu" || character == "ZIVIDU" ? 1 : 0;
            const int k = kind == "a_growth" || kind == "A_GROWTH" ? 101 : 0;
            return std::pair<int, int>(c, k);
        };
        // May follow the slot that returns it, because that lambda reads the member when it is
        // called. It only has to be filled before the first SetData.
        picture = pf::Ref<pf::Texture2D>(pf::Texture2D::Create(2, 2));
        // The parts are created before the icon component is added, so they exist whenever the
        // component looks for them.
        pf::RegisterTemplate("Test_DnaIcon", [](pf::SceneObject& icon) {
            pf::CreateChild(icon, "CharacterTexture")->AddComponent<pf::ui::TextureWidget>();
            // Half alpha differs from both the default and the table colour's 1.0, which shows
            // whether colouring kept the sprite's own alpha.
            for (const char* name : {"Frame_02", "Frame", "BgSprite2", "BgSprite"})
                pf::CreateChild(icon, name)->AddComponent<pf::ui::Sprite>()->SetAlpha(0.5f);
            icon.AddComponent<ZuUIL_Dna_Icon>();
            // Copies start inactive, so a test can reach an icon that has not been woken yet; Make
            // wakes its copy explicitly.
            icon.SetActive(false);
        });
        // Leaves out Frame_02, Frame and BgSprite2. BgSprite keeps its default alpha here, so the
        // colour expected of it later is the table's colour unchanged.
        pf::RegisterTemplate("Test_DnaIcon_NoFrame", [](pf::SceneObject& icon) {
            pf::CreateChild(icon, "CharacterTexture")->AddComponent<pf::ui::TextureWidget>();
            pf::CreateChild(icon, "BgSprite")->AddComponent<pf::ui::Sprite>();
            icon.AddComponent<ZuUIL_Dna_Icon>();
        });
        icon = Make("Test_DnaIcon");
    }
    ~ZuUIL_Dna_IconTest() override {
        dwtest::CoreRoles().Tables().signatureCharacterTexture = nullptr;
        dwtest::CoreRoles().Tables().signatureTypeColor = nullptr;
        dwtest::CoreRoles().Tables().signatureNamesToValues = nullptr;
        ZuFirebase::SetLineView({});
    }

    // Builds a copy under the fixture's root, activates it once so the icon runs its start-up
    // work, and hands it back hidden.
    ZuUIL_Dna_Icon* Make(const char* name) {
        pf::SceneObject* o = pf::BuildTemplate(pf::Resources::Load<pf::Template>(name), root);
        o->SetActive(true); // woken, as a screen shows it
        auto* made = o->GetComponent<ZuUIL_Dna_Icon>();
        // Hidden again so that a later Shown() can only be the result of SetData.
        o->SetActive(false);
        return made;
    }
    // Looks under whatever icon the member points to now, so tests that replace icon can keep
    // using it. The name must be an existing child, as the lookup is dereferenced directly.
    pf::ui::Sprite* Sprite(const char* name) const {
        return icon->transform()->Find(name)->gameObject()->GetComponent<pf::ui::Sprite>();
    }
    bool Shown() const { return icon->gameObject()->ActiveSelf(); }
    // The icon was coloured for A growth and shows the picture.
    void ExpectGrowthA() {
        // Relies on the sprites having alpha 0.5 beforehand; a test with other sprites has to set
        // that first or compare colours itself.
        EXPECT_TRUE(Shown());
        EXPECT_EQ(icon->p_characterTexture()->MainTexture(), picture.Get());
        for (const char* name : {"Frame", "BgSprite2", "BgSprite"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Sprite(name)->GetColor(), (pf::Color{kGrowthA.r, kGrowthA.g, kGrowthA.b, 0.5f}))
                << "the kind's colour with the sprite's own alpha";
        }
        EXPECT_EQ(Sprite("Frame_02")->GetColor(), (pf::Color{1.0f, 1.0f, 1.0f, 0.5f}))
            << "the foreground frame keeps its look";
    }
    // Refused: one error naming `what`, nothing changed.
    void ExpectRefused(const std::string& what) {
        EXPECT_FALSE(Shown());
        // An empty list shows that the refusal came before the picture was asked for, not merely
        // before it was applied.
        EXPECT_TRUE(pictureAsked.empty());
        EXPECT_EQ(Sprite("Frame")->GetColor(), (pf::Color{1.0f, 1.0f, 1.0f, 0.5f}));
        // Fatal, because the checks below read lines[0]. The caller must have cleared the lines
        // just before the refused call.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("[ZuUIL_Dna_Icon.SetData]"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(what), std::string::npos) << lines[0];
    }

    ZuUIL_Dna_Icon* icon = nullptr;
    pf::Ref<pf::Texture2D> picture;
    std::vector<int> pictureAsked;
    std::vector<std::string> lines;
};

TEST_F(ZuUIL_Dna_IconTest, EveryFormColoursAndShowsTheIconForItsCharacterAndKind) {
    const TableRecord row{1, Kind::A_GROWTH};
    const OwnedRecord owned{ZuE_CharacterClass::Zividu, Kind::A_GROWTH};
    // All seven rows name character 1 and kind 101 in different ways, so one expectation covers
    // them. Names are tried in both lower and upper case.
    const std::vector<std::pair<const char*, std::function<void()>>> forms = {
        {"table record", [&] { icon->SetData(&row); }},
        {"owned signature", [&] { icon->SetData(&owned); }},
        {"lower-case names", [&] { icon->SetData("zividu", "a_growth"); }},
        {"name pair", [&] { icon->SetData(std::pair<std::string, std::string>("ZIVIDU", "A_GROWTH")); }},
        {"code and kind", [&] { icon->SetData(1, Kind::A_GROWTH); }},
        {"class and kind", [&] { icon->SetData(ZuE_CharacterClass::Zividu, Kind::A_GROWTH); }},
        {"class and kind pair", [&] { icon->SetData(std::pair(ZuE_CharacterClass::Zividu, Kind::A_GROWTH)); }},
    };
    for (const auto& [name, form] : forms) {
        SCOPED_TRACE(name);
        // Undoes what the previous form did. Without hiding the icon and whitening the sprites, a
        // form that did nothing would pass on its predecessor's result.
        icon->SetActive(false);
        for (const char* sprite : {"Frame", "BgSprite2", "BgSprite"})
            Sprite(sprite)->SetColor(pf::Color{1, 1, 1, 0.5f});
        pictureAsked.clear();
        lines.clear();
        form();
        ExpectGrowthA();
        // Exactly one ask, with the class as a number, whether the form was given a name, a code
        // or the enumeration.
        EXPECT_EQ(pictureAsked, std::vector<int>{1});
        EXPECT_TRUE(lines.empty());
    }
}

TEST_F(ZuUIL_Dna_IconTest, EachRefusalLogsWhyAndLeavesTheIconAsItWas) {
    // Typed null pointers pick the record form under test; a bare nullptr would not say which one
    // is meant.
    const TableRecord* noRow = nullptr;
    const OwnedRecord* noSignature = nullptr;
    struct Case {
        const char* what;
        std::function<void()> form;
    };
    // One bad half is enough for a refusal. The wording depends on the form: a number form says
    // "is Null", an enumeration form "is default" with both names, and a name form repeats the
    // names as they were given.
    const std::vector<Case> cases = {
        {"data is Null", [&] { icon->SetData(noRow); }},
        {"signature is Null", [&] { icon->SetData(noSignature); }},
        {"characterType or signatureType is Wrong || nobody || a_growth", [&] { icon->SetData("nobody", "a_growth"); }},
        {"characterType or signatureType is Wrong || zividu || z_growth",
         [&] { icon->SetData(std::pair<std::string, std::string>("zividu", "z_growth")); }},
        {"characterClass or signatureType is Null", [&] { icon->SetData(0, Kind::A_GROWTH); }},
        {"characterClass or signatureType is Null", [&] { icon->SetData(1, Kind::NONE); }},
        {"characterClass or signatureType is default || None || A_GROWTH",
         [&] { icon->SetData(ZuE_CharacterClass::None, Kind::A_GROWTH); }},
        {"characterClass or signatureType is default || Zividu || NONE",
         [&] { icon->SetData(std::pair(ZuE_CharacterClass::Zividu, Kind::NONE)); }},
    };
    // The icon is deliberately not reset between rows. Since a refusal changes nothing, the
    // untouched state must hold through the whole list, and only the log is cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        c.form();
        ExpectRefused(c.what);
    }
}

TEST_F(ZuUIL_Dna_IconTest, AMissingPartIsLoggedWithTheIconsNameAndTheRestStillWorks) {
    // Drops whatever the fixture's own icon logged, so the count below belongs to the incomplete
    // one.
    lines.clear();
    icon = Make("Test_DnaIcon_NoFrame");
    for (const char* part : {"Frame_02", "Frame", "BgSprite2"}) {
        SCOPED_TRACE(part);
        bool named = false;
        for (const std::string& line : lines)
            named = named || (line.find(std::string(" has no ") + part) != std::string::npos &&
                              line.find("Test_DnaIcon_NoFrame") != std::string::npos);
        EXPECT_TRUE(named);
    }
    // The exact count adds that the two parts this template does have, CharacterTexture and
    // BgSprite, are not reported.
    EXPECT_EQ(lines.size(), 3u);
    icon->SetData(1, Kind::A_GROWTH);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(icon->p_characterTexture()->MainTexture(), picture.Get());
    EXPECT_EQ(Sprite("BgSprite")->GetColor(), kGrowthA);
}

TEST_F(ZuUIL_Dna_IconTest, AFrameSpriteMissingFromItsAtlasIsLoggedByBothNamesAndTheIconStillShows) {
    std::vector<std::string> warnings;
    // Added before the icon is built, since the warning comes while it is built and woken. The
    // handler refers to the local list, so it must be removed before that list goes out of scope.
    const pf::LogHandlerId handler = pf::AddLogHandler(
        [&](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Warning) warnings.push_back(text);
        });
    // No sprite is ever added to this atlas, so the name Frame_Missing cannot be found in it.
    pf::ui::Atlas* atlas = pf::SceneObject::Create("Icons")->AddComponent<pf::ui::Atlas>();
    atlas->SetName("Icons");
    pf::RegisterTemplate("Test_DnaIcon_BadSprite", [atlas](pf::SceneObject& icon) {
        pf::CreateChild(icon, "CharacterTexture")->AddComponent<pf::ui::TextureWidget>();
        for (const char* name : {"Frame_02", "Frame", "BgSprite2", "BgSprite"}) {
            auto* sprite = pf::CreateChild(icon, name)->AddComponent<pf::ui::Sprite>();
            sprite->SetAtlas(atlas);
            sprite->SetSpriteName(std::string(name) == "Frame" ? "Frame_Missing" : "");
        }
        icon.AddComponent<ZuUIL_Dna_Icon>();
    });
    icon = Make("Test_DnaIcon_BadSprite");
    pf::RemoveLogHandler(handler);
    bool named = false;
    for (const std::string& line : warnings)
        named = named || (line.find("Icons") != std::string::npos && line.find("Frame_Missing") != std::string::npos);
    EXPECT_TRUE(named);
    icon->SetData(1, Kind::A_GROWTH);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Sprite("Frame")->GetColor(), kGrowthA);
    EXPECT_FALSE(Sprite("Frame")->IsValid()) << "shown without its picture";
}

TEST_F(ZuUIL_Dna_IconTest, AnIconSetBeforeItWasEverShownStillGetsItsPictureAndColours) {
    pf::SceneObject* o = pf::BuildTemplate(pf::Resources::Load<pf::Template>("Test_DnaIcon"), root);
    // The template leaves its copy inactive and nothing wakes it here, so SetData has to work
    // before the icon's start-up has run.
    icon = o->GetComponent<ZuUIL_Dna_Icon>(); // inactive: not created yet
    icon->SetData(1, Kind::A_GROWTH);
    ExpectGrowthA();
}

// The templates that carry an icon lay it out with Build: as a template's
// root (the shop's daily tile) or as a child of a card (the bag's cell).
TEST_F(ZuUIL_Dna_IconTest, AnIconBuiltByItsTemplateStepFindsEveryPartInDrawingOrder) {
    pf::RegisterTemplate("Test_DnaIcon_Built", [](pf::SceneObject& root) { ZuUIL_Dna_Icon::Build(root, 30); });
    pf::RegisterTemplate("Test_DnaCard_Built",
                         [](pf::SceneObject& card) { ZuUIL_Dna_Icon::Build(*pf::CreateChild(card, "Dna_Item"), 7); });
    // The depth is the starting value handed to Build. With 30 the parts get 30, 31, 32, 33 and 34
    // from back to front; with 7 they get 7 to 11.
    const std::vector<std::pair<const char*, int>> cases = {{"Test_DnaIcon_Built", 30}, {"Test_DnaCard_Built", 7}};
    for (const auto& [name, depth] : cases) {
        SCOPED_TRACE(name);
        lines.clear();
        pf::SceneObject* made = pf::BuildTemplate(pf::Resources::Load<pf::Template>(name), root);
        made->SetActive(true);
        // Finds the icon both on the built object itself, as in the first case, and on its child,
        // as in the card.
        icon = made->GetComponentInChildren<ZuUIL_Dna_Icon>(true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(lines, std::vector<std::string>{}) << "no part missing";
        const std::vector<const char*> order = {"BgSprite", "BgSprite2", "Frame", "CharacterTexture", "Frame_02"};
        for (std::size_t i = 0; i < order.size(); ++i) {
            auto* widget = icon->transform()->Find(order[i])->gameObject()->GetComponent<pf::ui::Widget>();
            ASSERT_NE(widget, nullptr) << order[i];
            EXPECT_EQ(widget->Depth(), depth + static_cast<int>(i)) << order[i];
        }
        // Build leaves its own alpha, so the sprites are brought to the 0.5 that ExpectGrowthA
        // compares against.
        for (const char* sprite : {"Frame_02", "Frame", "BgSprite2", "BgSprite"}) Sprite(sprite)->SetAlpha(0.5f);
        icon->SetData(1, Kind::A_GROWTH);
        ExpectGrowthA();
    }
}

} // namespace
