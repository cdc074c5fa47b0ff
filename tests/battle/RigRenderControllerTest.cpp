// The matching icon's rig render controller: the rig it drives (on its
// object or below, whichever wakes first), the back-to-front sorting and the
// mask release, and a controller without a rig.
#include "battle/presentation/RigRenderController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/rig/RigModel.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

// Checks the controller by what it leaves on the rig and in the captured log, in an empty scene
// made anew for each test. RigOn supplies a rig with two drawables, in render orders 0 and 1, and
// one mask of 8 by 8, so that both sorting and release have something to show. The second test
// adds no rig and reads the log lines instead.
class RigRenderControllerTest : public ::testing::Test {
protected:
    RigRenderControllerTest() { dwtest::StartInEmptyScene(); }
    static pf::rig::RigModel* RigOn(pf::SceneObject* object) {
        auto* rig = object->AddComponent<pf::rig::RigModel>();
        rig->AddDrawable("Back").SetRenderOrder(0);
        rig->AddDrawable("Front").SetRenderOrder(1);
        rig->AddMask(8, 8);
        return rig;
    }
    dw::test::CapturedLog log;
};

TEST_F(RigRenderControllerTest, ItSortsTheRigBackToFrontFromTheGivenOrderAndReleasesItsMask) {
    for (const bool below : {false, true}) {
        SCOPED_TRACE(below ? "rig below the controller" : "rig on the controller's object");
        pf::SceneObject* icon = pf::SceneObject::Create("MatchingIcon");
        // Added before its rig: the rig is looked up when first needed.
        auto* controller = icon->AddComponent<RigRenderController>();
        pf::SceneObject* holder = icon;
        if (below) {
            holder = pf::SceneObject::Create("Rig");
            holder->transform()->SetParent(icon->transform(), false);
        }
        pf::rig::RigModel* rig = RigOn(holder);
        dw::IRigRenderController* rc = controller;

        rc->SetBackToFrontSorting(12);
        // The rig is read after the first call on purpose: that call is what makes the controller
        // look it up.
        EXPECT_EQ(controller->p_rig(), rig);
        EXPECT_EQ(rig->SortingOrder(), 12);
        EXPECT_EQ(rig->SortingMode(), pf::rig::RigSortingMode::BackToFrontOrder);
        // The given order is the base and the drawable's render order is added to it: 12 + 1 = 13
        // for the front one.
        EXPECT_EQ(rig->DrawableSortingOrder(*rig->FindDrawable("Front")), 13);

        pf::RenderTexture* mask = rig->MaskTextures().front();
        // Without this the later check on the released mask would also pass for one that was never
        // created.
        ASSERT_TRUE(mask->IsCreated());
        rc->ReleaseMaskTexture();
        EXPECT_FALSE(mask->IsCreated());
    }
}

TEST_F(RigRenderControllerTest, WithoutARigEachCallIsLoggedAndDoesNothing) {
    RegisterBattlePresentation();
    pf::SceneObject* icon = pf::SceneObject::Create("Bare");
    // Adding by name needs the registration above; the cast then yields null unless the component
    // implements the interface.
    auto* rc = dynamic_cast<dw::IRigRenderController*>(icon->AddComponent("RigRenderController"));
    ASSERT_NE(rc, nullptr) << "templates name it";
    rc->SetBackToFrontSorting(3);
    rc->ReleaseMaskTexture();
    const auto texts = log.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "[RigRenderController.SetBackToFrontSorting] no rig on Bare"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "[RigRenderController.ReleaseMaskTexture] no rig on Bare"),
              texts.end());
}

} // namespace
