// The expedition's templates that screens make by name: each is registered
// (and, where the resource manager loads it, shipped as a bundle entry), the
// guide's pages read texts the text table ships in every language, and the
// bursts of the effect pool play and come back on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "expedition/explore/scene/SceneUIRegistration.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/ContentFiles.h"

namespace {

using Duskwarden::PvE::ZuE_EFFECT_TYPE;
using Duskwarden::PvE::ZuPvEEffectManager;
using Duskwarden::PvE::ZuUIP_EffectRecycle_Particle;

class ExpeditionTemplatesTest : public dwtest::NoticeSceneFixture {
protected:
    // Registering in the constructor puts both sets of templates in place before SetUp and the
    // test body run, so Build can find them by name.
    ExpeditionTemplatesTest() {
        RegisterSceneUI();
        RegisterExpeditionScreens();
    }
    // Loads a registered template by name and builds a fresh object from it. An unknown name gives
    // null, which the callers assert on before they use the result.
    static pf::SceneObject* Build(const std::string& name) {
        const pf::Template* source = pf::Resources::Load<pf::Template>(name);
        return source ? pf::BuildTemplate(source) : nullptr;
    }
};

TEST_F(ExpeditionTemplatesTest, TheScreensTemplatesBuildFromTheRegistrationAndAreShipped) {
    using Duskwarden::PvE::ZuUIP_SceneUI;
    // Being registered and being shipped are separate matters. This loop looks in the bundle,
    // where a missing entry reads as empty text. The overlay is checked here alone, while the
    // other two are also built below.
    for (const char* name : {ZuUIP_SceneUI::TEMPLATE_GUIDE, ZuUIP_SceneUI::TEMPLATE_AREA_DETAIL, "UIE_CommandOverlay"})
        EXPECT_FALSE(dwtest::ReadBundleFile(std::string("lobby_common/templates/") + name + ".prefab").empty()) << name;

    pf::SceneObject* guide = Build(ZuUIP_SceneUI::TEMPLATE_GUIDE);
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(guide->transform()->Find("Timer"), nullptr);
    EXPECT_NE(guide->transform()->Find("Button_Close"), nullptr);
    pf::SceneObject* detail = Build(ZuUIP_SceneUI::TEMPLATE_AREA_DETAIL);
    ASSERT_NE(detail, nullptr);
    // A path and not a plain name: the table has to sit directly below the scroll view.
    EXPECT_NE(detail->transform()->Find("ScrollView/Table"), nullptr);
}

// Each page's labels with the text they show; the first page reads its
// third and fourth texts the other way round.
struct GuideLabelText {
    // The key is what the guide is asked for, and the page is the name of the object it must
    // answer with. Below that object, the label is a child's name and the text is the key of what
    // it shows. Rows of one page repeat the first two.
    const char* key;
    const char* page;
    const char* label;
    const char* text;
};
const GuideLabelText kShippedGuideTexts[] = {
    {"PVE_TUTORIAL_EXPEDITION", "Pve_Guide_01", "Label_01", "PVE_TUTORIAL_EXPEDITION_1"},
    {"PVE_TUTORIAL_EXPEDITION", "Pve_Guide_01", "Label_02", "PVE_TUTORIAL_EXPEDITION_2"},
    {"PVE_TUTORIAL_EXPEDITION", "Pve_Guide_01", "Label_03", "PVE_TUTORIAL_EXPEDITION_4"},
    {"PVE_TUTORIAL_EXPEDITION", "Pve_Guide_01", "Label_04", "PVE_TUTORIAL_EXPEDITION_3"},
    {"PVE_TUTORIAL_EXPEDITION", "Pve_Guide_01", "Label_05", "PVE_TUTORIAL_EXPEDITION_5"},
    {"PVE_TUTORIAL_EXPEDITION_CHOICE", "Pve_Guide_02", "Label_01", "PVE_TUTORIAL_EXPEDITION_CHOICE_1"},
    {"PVE_TUTORIAL_EXPEDITION_CHOICE", "Pve_Guide_02", "Label_02", "PVE_TUTORIAL_EXPEDITION_CHOICE_2"},
    {"PVE_TUTORIAL_EXPEDITION_CHOICE", "Pve_Guide_02", "Label_03", "PVE_TUTORIAL_EXPEDITION_CHOICE_3"},
    {"PVE_TUTORIAL_READY", "Pve_Guide_03", "Label_01", "PVE_TUTORIAL_READY_1"},
    {"PVE_TUTORIAL_READY", "Pve_Guide_03", "Label_02", "PVE_TUTORIAL_READY_2"},
    {"PVE_TUTORIAL_READY", "Pve_Guide_03", "Label_03", "PVE_TUTORIAL_READY_3"},
    {"PVE_TUTORIAL_SEARCH", "Pve_Guide_04", "Label_01", "PVE_TUTORIAL_SEARCH_1"},
    {"PVE_TUTORIAL_SEARCH", "Pve_Guide_04", "Label_02", "PVE_TUTORIAL_SEARCH_2"},
    {"PVE_TUTORIAL_SEARCH", "Pve_Guide_04", "Label_03", "PVE_TUTORIAL_SEARCH_3"},
    {"PVE_TUTORIAL_BATTLE", "Pve_Guide_05", "Label_01", "PVE_TUTORIAL_BATTLE_1"},
    {"PVE_TUTORIAL_BATTLE", "Pve_Guide_05", "Label_02", "PVE_TUTORIAL_BATTLE_2"},
    {"PVE_TUTORIAL_BATTLE", "Pve_Guide_05", "Label_03", "PVE_TUTORIAL_BATTLE_3"},
    {"PVE_TUTORIAL_BATTLE", "Pve_Guide_05", "Label_04", "PVE_TUTORIAL_BATTLE_4"},
    {"PVE_TUTORIAL_BATTLE", "Pve_Guide_05", "Label_05", "PVE_TUTORIAL_BATTLE_5"},
};
// The languages the text table carries, one field each.
constexpr int kShippedTextLanguages = 15;

// Goes through the rows twice. The first pass checks the shipped texts and loads one language, and
// the second asks the built guide for each page and compares what its labels show.
TEST_F(ExpeditionTemplatesTest, TheGuidesPagesShowTheShippedTexts) {
    using Duskwarden::PvE::ZuUIP_TutorialGuideUI;
    for (const GuideLabelText& row : kShippedGuideTexts) {
        // Fields count from 1, so the last language is field 15 itself and the loop includes its
        // upper bound.
        for (int language = 1; language <= kShippedTextLanguages; ++language)
            EXPECT_FALSE(dwtest::ShippedGameText(row.text, language).empty()) << row.text << " in field " << language;
        // Field 2 stands for all languages from here on. Its texts have to be in the local table
        // before the guide is built and initialised, and the comparison below reads the same
        // field.
        LocalizationDB::localData.Set(row.text, dwtest::ShippedGameText(row.text, 2));
    }
    pf::SceneObject* built = Build(Duskwarden::PvE::ZuUIP_SceneUI::TEMPLATE_GUIDE);
    ASSERT_NE(built, nullptr);
    auto* guide = built->GetComponent<ZuUIP_TutorialGuideUI>();
    ASSERT_NE(guide, nullptr);
    guide->Initialize();
    for (const GuideLabelText& row : kShippedGuideTexts) {
        SCOPED_TRACE(std::string(row.page) + "/" + row.label);
        // Rows with the same key must lead to the same page: the five rows of
        // PVE_TUTORIAL_EXPEDITION all have to find Pve_Guide_01.
        pf::SceneObject* page = guide->Page(row.key);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Name(), row.page);
        pf::Transform* label = page->transform()->Find(row.label);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->gameObject()->GetComponent<pf::ui::Label>(), nullptr);
        // Compares the shown text and not the key, so the first page's swap counts: Label_03 must
        // show text 4, and Label_04 text 3.
        EXPECT_EQ(label->gameObject()->GetComponent<pf::ui::Label>()->Text(), dwtest::ShippedGameText(row.text, 2));
    }
    // The local table is static and outlives this test, so the texts put in above are taken out
    // again.
    for (const GuideLabelText& row : kShippedGuideTexts) LocalizationDB::localData.Remove(row.text);
}

// Follows each burst round its whole circle: taken from the pool, played and thereby active, then
// inactive and idle again without a call from here to give it back.
TEST_F(ExpeditionTemplatesTest, EachBurstPlaysOnceAndReturnsToItsPool) {
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    ASSERT_NE(pool, nullptr);
    pf::SceneObject* holder = pf::SceneObject::Create("Holder");
    for (ZuE_EFFECT_TYPE type : {ZuE_EFFECT_TYPE::Hit, ZuE_EFFECT_TYPE::Killed, ZuE_EFFECT_TYPE::CardSynthesis_2,
                                 ZuE_EFFECT_TYPE::CardSynthesis_3}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The burst is put below the holder for its time in use, and the count of idle bursts is
        // kept per type.
        auto* burst = pool->GetEffect<ZuUIP_EffectRecycle_Particle>(type, holder->transform());
        ASSERT_NE(burst, nullptr);
        ASSERT_NE(burst->p_mainParticleSystem(), nullptr);
        // The return hangs on the particles ending, so a looping main system would keep the burst
        // out of the pool.
        EXPECT_FALSE(burst->p_mainParticleSystem()->Main().loop) << "a loop would never return";
        burst->Play(true);
        EXPECT_TRUE(burst->gameObject()->ActiveSelf());
        // A guard, far beyond the burst's second.
        for (int frame = 0; frame < 600 && pool->p_idle(type) == 0; ++frame) Step();
        // Exactly one idle burst of this type: the one played above came back, and it was not
        // handed in twice. Had the guard run out first, the count would still be 0.
        EXPECT_EQ(pool->p_idle(type), 1u);
        EXPECT_FALSE(burst->gameObject()->ActiveSelf());
    }
}

} // namespace
