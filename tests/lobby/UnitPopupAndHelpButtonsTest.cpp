// The expedition tab's unit popup and help buttons: "Button_CharacterInfo"
// opens the unit popup through the popup manager, "Button_Help" swaps the
// main view for the help panel and its "Button_Back" swaps them back; the
// help panel, which the lobby reaches only by its type name, is added and
// started through its named method "Init" at creation. Stand-ins take the
// expedition screens' places here (the lobby does not link them).
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/Hooks.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/GameReadyPartsFixture.h"
#include "tests/support/GlobalScreens.h"
#include "ui/ZuUIPopup.h"

namespace {

using PvETab = ZuUIL_GameReadyPart_PvE;

// Stands in for the unit popup: counts its openings.
class PvETabUnitPopup : public ZuUIPopup {
public:
    static inline int opened = 0;

protected:
    void _SetData(const std::any&) override { ++opened; }
    void _Close() override {}
};

// Stands in for the help panel: counts its starts; Init hides it as the
// panel does.
class PvETabHelpPanel : public pf::ScriptBehaviour {
public:
    static inline int started = 0;
    void Init() {
        ++started;
        gameObject()->SetActive(false);
    }
};

class PvETabButtonsTest : public dwtest::GameReadyPartsTest {
protected:
    void SetUp() override {
        GameReadyPartsTest::SetUp();
        PvETabUnitPopup::opened = 0;
        PvETabHelpPanel::started = 0;
        pf::TypeRegistry::Register<PvETabUnitPopup>("PvETabUnitPopup");
        pf::TypeRegistry::Register<PvETabHelpPanel>(PvETab::kHelpPanelType).Method("Init", &PvETabHelpPanel::Init);
        pf::RegisterTemplate(
            "UIL_GameReady_PvE_PopUp", [](pf::SceneObject& root) { root.AddComponent<PvETabUnitPopup>(); },
            pf::TemplateRoot::UI);
        dwtest::InstantiateScreensFromRegisteredTemplates();
        BuildScreen();
    }
};

TEST_F(PvETabButtonsTest, TheUnitPopupOpensAndTheHelpPanelSwapsWithTheMainView) {
    const std::string main = std::string("Part_PvE/") + PvETab::kMainUI;
    const std::string help = std::string("Part_PvE/") + PvETab::kHelpUI;
    // Created and started once, the panel waits hidden.
    EXPECT_EQ(PvETabHelpPanel::started, 1);
    ASSERT_NE(Find(help)->GetComponent(PvETab::kHelpPanelType), nullptr);
    EXPECT_FALSE(Shown(help));
    EXPECT_TRUE(Shown(main));

    Press(std::string("Part_PvE/") + PvETab::kCharacterInfoButton);
    EXPECT_EQ(PvETabUnitPopup::opened, 1);

    Press(std::string("Part_PvE/") + PvETab::kHelpButton);
    EXPECT_FALSE(Shown(main));
    EXPECT_TRUE(Shown(help));
    // Help again while the main view is away changes nothing.
    Press(std::string("Part_PvE/") + PvETab::kHelpButton);
    EXPECT_TRUE(Shown(help));
    Press(help + "/Button_Back");
    EXPECT_TRUE(Shown(main));
    EXPECT_FALSE(Shown(help));
    EXPECT_EQ(PvETabHelpPanel::started, 1);
}

} // namespace
