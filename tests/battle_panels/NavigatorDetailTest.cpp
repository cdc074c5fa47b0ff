// The navigator's material line: cleared, held (the name alone, a white
// mark), not held (the name and where it is found, no mark).
#include "battle/panels/NavigatorMaterialDesc.h"

#include <gtest/gtest.h>

#include "platform/engine/ColorMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EmptyScene.h"

namespace {

// Builds one material line from its template in an empty scene and drives it through held, not
// held and cleared in turn. The three states follow each other on the same object, so each step
// also has to undo what the step before it showed.
class NavigatorDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneObject* root = pf::SceneObject::CreateUI("NavigatorMaterialDesc");
        NavigatorMaterialDesc::BuildTemplate(*root);
        line = root->GetComponent<NavigatorMaterialDesc>();
    }
    bool MarkShown() const { return line->icon->gameObject()->ActiveSelf(); }
    bool BackgroundShown() const { return line->bgIcon->ActiveSelf(); }

    pf::Engine engine;
    NavigatorMaterialDesc* line = nullptr;
};

TEST_F(NavigatorDetailTest, MaterialLineShowsHeldAndMissingMaterials) {
    // The mark is tinted red first, so the white expected below has to come from SetHave and not
    // from a fresh sprite's default.
    line->icon->SetColor(pf::ColorMath::red);
    line->SetHave("Rope", "Trap");
    EXPECT_EQ(line->desc->Text(), "Rope");
    EXPECT_TRUE(MarkShown());
    EXPECT_TRUE(BackgroundShown());
    EXPECT_EQ(line->icon->GetColor(), pf::ColorMath::white);

    line->SetNoneHave("Iron", "Forest, Beach");
    EXPECT_EQ(line->desc->Text(), "Iron : Forest, Beach");
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(BackgroundShown());

    // Clear is called while the background is still showing, so hiding it is Clear's own work; the
    // mark was already hidden by SetNoneHave.
    line->Clear();
    EXPECT_EQ(line->desc->Text(), "");
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(BackgroundShown());
}

} // namespace
