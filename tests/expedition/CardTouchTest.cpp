// A finger on the battle's hand: the UI kit's press of a card (a call by the
// name "OnPress", as a touch gives it) picks the card up for the drag
// cursor, and the expedition scene's screen root gets the cursor and a camera
// that shows the screens' layer, without which nothing under a finger could
// be told.
#include <gtest/gtest.h>

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/ExpeditionScreenParts.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiCamera.h"
#include "tests/expedition/CardHandFixture.h"

namespace dwtest::bscreen {
namespace {

class CardTouchTest : public CardHandFixture {
protected:
    void SetUp() override {
        CardHandFixture::SetUp();
        if (HasFatalFailure()) return;
        pf::SceneObject* eye = pf::SceneObject::Create("UICamera");
        eye->AddComponent<pf::Camera>()->SetOrthographic(true);
        cursor = pf::SceneObject::CreateUI("Cursor")->AddComponent<ZuPvECursorUI>();
        cursor->Initialize();
    }
    ZuPvECursorUI* cursor = nullptr;
};

TEST_F(CardTouchTest, TheUiKitsPressOnASkillOrItemCardPicksItUpAndItsReleaseDoesNot) {
    Deal({Skill(1, 0, kCombat, 1)});
    Deal({ItemCard(2)});
    for (const auto& [kind, number] : {std::pair{CardKind::Skill, 1}, std::pair{CardKind::Item, 2}}) {
        ZuUIP_BattleUI_CardUI_Item* card = ItemOf(kind, number);
        ASSERT_NE(card, nullptr) << number;
        // The swap turns the hand to the card's tab.
        for (int swaps = 0; swaps < 2 && !card->gameObject()->ActiveInHierarchy(); ++swaps)
            ToHand(Id::BATTLE_CARD_UI_SWAP_COMMAND);
        ASSERT_TRUE(card->gameObject()->ActiveInHierarchy()) << number;
        pf::ui::UiCamera::NotifyBool(card->gameObject(), pf::ui::UiEventKind::Press, false);
        Frames(2);
        EXPECT_EQ(cursor->p_PickedComponent(), nullptr) << "a release picks nothing up: " << number;
        pf::ui::UiCamera::NotifyBool(card->gameObject(), pf::ui::UiEventKind::Press, true);
        Frames(2);
        EXPECT_EQ(cursor->p_PickedComponent(), card) << number;
        ZuPvEScene::RegistEvent(Id::CURSOR_DROP_OBJECT, Obj::BATTLE_CARD_UI, Obj::CURSOR_UI);
        Frames(2);
        EXPECT_EQ(cursor->p_PickedComponent(), nullptr) << number;
    }
}

// The screen root's own parts, built as the expedition scene builds it.
class ScreenRootTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartInEmptyScene();
        RegisterExpeditionScreens();
    }
    pf::Engine engine;
    static pf::SceneObject* SceneRoot() {
        pf::SceneObject* scene = pf::SceneObject::Create("PvEScene");
        pf::CreateChild(*scene, Duskwarden::PvE::ZuUIP_SceneUI::OBJECT_NAME, pf::TemplateRoot::UI);
        return scene;
    }
    static int CursorsUnder(const pf::SceneObject& scene) {
        int n = 0;
        scene.VisitSubtree(true, [&n](pf::SceneObject* o) {
            if (o->GetComponent<ZuPvECursorUI>()) ++n;
            return true;
        });
        return n;
    }
};

TEST_F(ScreenRootTouchTest, TheRootGetsOneCursorAndACameraShowingItsLayerOnlyWhereNoneIs) {
    pf::SceneObject* scene = SceneRoot();
    BuildExpeditionScreenParts(*scene);
    EXPECT_EQ(CursorsUnder(*scene), 1);
    pf::Transform* root = scene->transform()->Find(Duskwarden::PvE::ZuUIP_SceneUI::OBJECT_NAME);
    ASSERT_NE(root, nullptr);
    pf::Camera* camera = pf::Camera::FindCameraForLayer(root->gameObject()->Layer());
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    // The screens' middle is the middle of the screen.
    const pf::Vector3 middle = camera->WorldToScreenPoint(root->Position());
    EXPECT_NEAR(middle.x, static_cast<float>(pf::Screen::Width()) / 2.f, 0.5f);
    EXPECT_NEAR(middle.y, static_cast<float>(pf::Screen::Height()) / 2.f, 0.5f);

    // Built again (a second scene): its own cursor, the camera already there.
    pf::SceneObject* again = SceneRoot();
    BuildExpeditionScreenParts(*again);
    EXPECT_EQ(CursorsUnder(*again), 1);
    EXPECT_EQ(pf::Camera::AllCameras().size(), 1u);
}

} // namespace
} // namespace dwtest::bscreen
