// The goods cards' price tag and the point roulette's reward entries.
#include "ui/popup/PriceLabel.h"

#include <gtest/gtest.h>

#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/popup/RouletteReward.h"

namespace {

class PriceLabelTest : public uiinput::InputFixture {
protected:
    // PriceLabel is never handed the icon or the label, so it has to find them under its own
    // object. Both children are in place before it is added.
    PriceLabelTest() {
        atlas = pf::SceneObject::Create("Atlas")->AddComponent<pf::ui::Atlas>();
        // The 8:1 and 1:1 shapes let the tests tell a height worked out from the aspect ratio from
        // a fixed one.
        atlas->AddSprite(pf::ui::SpriteData{"Wide", 0, 0, 400, 50});
        atlas->AddSprite(pf::ui::SpriteData{"Square", 0, 0, 64, 64});
        pf::SceneObject* go = pf::SceneObject::Create("Price");
        go->transform()->SetParent(root->transform(), false);
        iconSprite = pf::CreateChild(*go, "Icon")->AddComponent<pf::ui::Sprite>();
        iconSprite->SetAtlas(atlas);
        text = pf::CreateChild(*go, "Label")->AddComponent<pf::ui::Label>();
        tag = go->AddComponent<PriceLabel>();
    }

    pf::ui::Atlas* atlas = nullptr;
    pf::ui::Sprite* iconSprite = nullptr;
    pf::ui::Label* text = nullptr;
    PriceLabel* tag = nullptr;
};

TEST_F(PriceLabelTest, AWideIconEnds32WideWithItsAspectRatio) {
    tag->set_iconName("Wide");
    EXPECT_EQ(iconSprite->Width(), 32);
    EXPECT_EQ(iconSprite->Height(), 4); // 400 x 50 at 32 wide
    tag->set_iconName("Square");
    EXPECT_EQ(iconSprite->Width(), 32);
    EXPECT_EQ(iconSprite->Height(), 32);
}

TEST_F(PriceLabelTest, TheIconSits10LeftOfTheTextAndThePairIsCentred) {
    tag->set_iconName("Square");
    tag->set_price("12,000");
    EXPECT_EQ(text->Text(), "12,000");
    // Local positions are treated as centres, so half a width leads to an edge.
    const float textLeft = text->transform()->LocalPosition().x - float(text->Width()) * 0.5f;
    const float iconRight = iconSprite->transform()->LocalPosition().x + float(iconSprite->Width()) * 0.5f;
    EXPECT_FLOAT_EQ(textLeft - iconRight, 10.0f);
    const float iconLeft = iconRight - float(iconSprite->Width());
    const float textRight = textLeft + float(text->Width());
    // Edges that add up to zero have their midpoint at zero. With a text 58 wide, the pair is 32 +
    // 10 + 58 = 100 wide and runs from -50 to 50, with the icon centred at -34 and the text at 21.
    EXPECT_NEAR(iconLeft + textRight, 0.0f, 0.01f); // centred on the origin
}

TEST(RouletteRewardData, BoardsAndEntryPresentation) {
    // The table is static and outlives the test, so it is emptied before and after. The title
    // looks up the Korean pattern and puts the amount in for {0}.
    LocalizationDB::localData.clear();
    LocalizationDB::localData["보석 {0}개"] = "{0} gems";
    const auto& old = RouletteRewardData::oldRouletteReward();
    ASSERT_GE(old.size(), 6u);
    EXPECT_EQ(old[0].type, RouletteRewardData::Type::Gem);
    EXPECT_EQ(old[0].amount, 300);
    EXPECT_EQ(old[0].title(), "300 gems");
    EXPECT_EQ(old[0].spriteName(), "Lobby_Shop_Item_GMIP002");
    const auto& fresh = RouletteRewardData::newRouletteReward();
    ASSERT_GE(fresh.size(), 6u);
    EXPECT_EQ(fresh[0].type, RouletteRewardData::Type::Character);
    EXPECT_EQ(fresh[4].amount, 5000);
    EXPECT_EQ(fresh[0].spriteName(), "Fx_VornPoint_Icon_polar");
    // A type number without a presentation of its own: the title becomes a question mark and the
    // picture is the one the Character entry uses.
    const RouletteRewardData::Entry unknown{static_cast<RouletteRewardData::Type>(9), 1};
    EXPECT_EQ(unknown.title(), "?");
    EXPECT_EQ(unknown.spriteName(), "Fx_VornPoint_Icon_polar");
    LocalizationDB::localData.clear();
}

} // namespace
