// The navigator's detail views: the material line cleared, held (the name
// alone, a white mark) and not held (the name and where it is found, no
// mark); the detail box's third line per guidance kind, target and what the
// player has in the target's slot; the area buttons' layout for one or two
// areas and each button's name, action and closed or closing-soon look.
#include "battle/panels/NavigatorDetail.h"
#include "battle/panels/NavigatorMaterialDesc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/TemplateBuilder.h"

#include "platform/engine/ColorMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EmptyScene.h"

namespace {

// Prepares the material line alone. The tests of the detail box build their own box, since one
// needs a single label and the other the whole template.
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
    // Starts from red so that the white found below must have been set by SetHave.
    line->icon->SetColor(pf::ColorMath::red);
    // The second argument must not show up in the text of a held material; SetNoneHave below does
    // join its two arguments with " : ".
    line->SetHave("Rope", "Trap");
    EXPECT_EQ(line->desc->Text(), "Rope");
    EXPECT_TRUE(MarkShown());
    EXPECT_TRUE(BackgroundShown());
    EXPECT_EQ(line->icon->GetColor(), pf::ColorMath::white);

    // The calls run on the same line object without a reset, so this also checks that the mark
    // left by SetHave is taken away.
    line->SetNoneHave("Iron", "Forest, Beach");
    EXPECT_EQ(line->desc->Text(), "Iron : Forest, Beach");
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(BackgroundShown());

    line->Clear();
    EXPECT_EQ(line->desc->Text(), "");
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(BackgroundShown());
}

// Fills in the fields these tests vary and leaves the others at their defaults. The type is stored
// as a plain number, while grade and weapon type stay enums.
ItemData Row(int code, Duskwarden::Model::ItemType type, Duskwarden::Model::ItemGrade grade,
             ItemData::WeaponType weapon, std::string name) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(type);
    row.itemGrade = grade;
    row.weaponType = weapon;
    row.itemName = std::move(name);
    return row;
}

TEST_F(NavigatorDetailTest, ThirdLineFollowsTheKindTheTargetAndTheSlot) {
    using Duskwarden::Model::ItemGrade;
    using Duskwarden::Model::ItemType;
    using WeaponType = ItemData::WeaponType;
    ItemDB::Model model;
    // Sabre and Rapier share type and grade and differ in weapon type, so the difference in their
    // proficiency gain below comes from that alone.
    model.items = {Row(1, ItemType::WEAPON, ItemGrade::EPIC, WeaponType::BLADE, "Sabre"),
                   Row(2, ItemType::WEAPON, ItemGrade::EPIC, WeaponType::BLADE_STAB, "Rapier"),
                   Row(3, ItemType::CHEST_PROTECTOR, ItemGrade::RARE, WeaponType::NONE, "Vest"),
                   Row(4, ItemType::HEAD_PROTECTOR, ItemGrade::COMMON, WeaponType::NONE, "Cap"),
                   Row(5, ItemType::WEAPON, ItemGrade::COMMON, WeaponType::BLUNT, "Club")};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    Ingame* session = Ingame::InitScenario();
    // The test keeps its own pointer to the shared equipment. Slots filled further down therefore
    // reach the player without another UpdateEquipments.
    auto equipments = std::make_shared<Duskwarden::Model::Equipments>();
    session->player->UpdateEquipments(equipments);

    pf::SceneObject* box = pf::SceneObject::CreateUI("NavigatorDetail");
    auto* detail = box->AddComponent<NavigatorDetail>();
    // The component is added without its template, so the third line's label is the one part wired
    // up by hand.
    detail->desc3 = pf::Ref<pf::ui::Label>(
        pf::CreateChild(*box, "Desc3", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>());
    // Refers into the table that GameDB holds, so it and the rows taken from it are valid until
    // the table is replaced at the end.
    const ItemDB& items = *GameDB::item();
    const auto line = [&](NavigatorType kind, int target) {
        // The marker text shows whether SetDesc3 wrote at all: a kind without a third line leaves
        // "before" standing, whereas a wrongly cleared label would read as empty.
        detail->desc3->SetText("before");
        detail->SetDesc3(kind, items.Find(target));
        return detail->desc3->Text();
    };
    const ItemData& sabre = items.Find(1);
    // The \\n is a backslash followed by an n, not a line break, and has to match the text key in
    // that form. Here {0} becomes the weapon type's name and {1} the gain of 3.
    EXPECT_EQ(line(NavigatorType::ProduceImmediately, 1),
              LocalizationDB::StringFormat("경험치 +2\\n{0} 숙련도+{1}", sabre.GetWeaponTypeName(), 3.f));
    EXPECT_EQ(line(NavigatorType::ProduceImmediately, 2),
              LocalizationDB::StringFormat("경험치 +2\\n{0} 숙련도+{1}", items.Find(2).GetWeaponTypeName(), 1.5f))
        << "halved for the blade-and-stab type";
    // Armour has no weapon type to train, so just the experience part remains.
    EXPECT_EQ(line(NavigatorType::ProduceImmediately, 3), LocalizationDB::Dynamic("경험치 +2"));
    // No slot is filled yet. The text depends on the target's kind: one for a weapon, another for
    // armour.
    EXPECT_EQ(line(NavigatorType::EquipImmediately, 1), LocalizationDB::Dynamic("현재 장착 무기 없음"));
    EXPECT_EQ(line(NavigatorType::EquipImmediately, 4), LocalizationDB::Dynamic("현재 장착 방어구 없음"));
    for (const NavigatorType other :
         {NavigatorType::None, NavigatorType::ProduceAfterUnequip, NavigatorType::LowStamina})
        EXPECT_EQ(line(other, 1), "before") << static_cast<int>(other);

    // Slots are indexed by the item type's number and hold item codes, so 5 in the weapon slot
    // means the Club.
    equipments->equips[static_cast<int>(ItemType::WEAPON)].item = 5;
    equipments->equips[static_cast<int>(ItemType::CHEST_PROTECTOR)].item = 3;
    equipments->equips[static_cast<int>(ItemType::HEAD_PROTECTOR)].item = 4;
    const ItemData& club = items.Find(5);
    const ItemData& vest = items.Find(3);
    const ItemData& cap = items.Find(4);
    // The target is the Sabre, but the line names the Club, the item now in that slot. The colour
    // is argument {1} although it stands before the name in the text.
    EXPECT_EQ(line(NavigatorType::EquipImmediately, 1),
              LocalizationDB::StringFormat("현재 무기:\\n[{1}]{0}[-]", club.GetItemName(), club.GetGradeColor(false)));
    EXPECT_EQ(line(NavigatorType::EquipImmediately, 3),
              LocalizationDB::StringFormat("현재 {2}:\\n[{1}]{0}[-]", vest.GetItemName(), vest.GetGradeColor(false),
                                           vest.GetItemTypeName()));
    // The head slot's text puts an extra word after the type name, which the chest slot's text
    // above does not have.
    EXPECT_EQ(line(NavigatorType::EquipImmediately, 4),
              LocalizationDB::StringFormat("현재 {2} 방어구:\\n[{1}]{0}[-]", cap.GetItemName(),
                                           cap.GetGradeColor(false), cap.GetItemTypeName()));
    Ingame::Destroy();
    GameDB::set_item(nullptr);
}

TEST_F(NavigatorDetailTest, MapButtonsShowOneOrTwoAreasWithTheirStateAndAction) {
    // 1 is where the player stands; 2 is closed (and was announced); 3
    // closes soon; 4 has no row.
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(
        pf::FromJson<FieldTypeDB::Model>(R"({"fields":[{"cod":1,"mtp":1},{"cod":2,"mtp":1},{"cod":3,"mtp":1}]})")));
    // Area 4 gets a name here but no row above, so the empty name expected for it below comes from
    // the missing row and not from a missing text.
    for (int code : {1, 2, 3, 4}) {
        const auto area = static_cast<Duskwarden::Model::FieldType>(code);
        LocalizationDB::localData.Set("Concept/Map_Name/" + PfEnumTable(area).ToString(area),
                                      "Area " + std::to_string(code));
    }
    Ingame* session = Ingame::InitScenario();
    // Area 2 is in both lists to check which one wins: closed makes its button gray and suppresses
    // the closing-soon mark that area 3 gets.
    session->game->restrictedFieldTypes = {2};
    session->game->reservedRestrictFieldTypes = {2, 3};
    session->player->currentFieldType = 1;
    pf::SceneObject* box = pf::SceneObject::CreateUI("NavigatorDetail");
    NavigatorDetail::BuildTemplate(*box);
    NavigatorDetail& detail = *box->GetComponent<NavigatorDetail>();
    // Compares x and y and leaves z out.
    const auto at = [](const pf::Ref<pf::SceneObject>& button) {
        const pf::Vector3 p = button->transform()->LocalPosition();
        return std::pair{p.x, p.y};
    };

    detail.SetMapButtons(1, 3);
    // With two areas the buttons sit 88 to either side of the middle, 176 apart, and the first
    // one's width of 174 fits into that.
    EXPECT_EQ(at(detail.btn1), std::pair(-88.f, -118.6f));
    EXPECT_EQ(at(detail.btn2), std::pair(88.f, -118.6f));
    EXPECT_EQ(detail.btn1_Bg->Width(), 174);
    EXPECT_EQ(detail.btn1_WarningBg->Width(), 174);
    EXPECT_EQ(detail.btn1_Bg->Height(), 88);
    pf::ui::Label& soon = *detail.mapName2;
    // The label's width follows its text, so the mark has to be placed after the name is set. For
    // a name at x 0 that is 60 wide, the mark goes to 0 - 30 - 14 = -44.
    EXPECT_EQ(soon.Overflow(), pf::ui::LabelOverflow::ResizeFreely);
    EXPECT_EQ(detail.btn2_IconWarningMap->transform()->LocalPosition().x,
              soon.transform()->LocalPosition().x - static_cast<float>(soon.Width()) / 2.f - 14.f)
        << "the mark sits 14 left of the name";

    // One row per state of an area: where the player stands, closing soon, closed, without a row,
    // and no area at all. The action differs for the player's own area alone.
    const struct {
        int area;
        bool shown;
        const char* name;
        bool gray, mark;
        const char* action;
    } cases[] = {
        {1, true, "Area 1", false, false, "탐색"}, {3, true, "Area 3", false, true, "이동"},
        {2, true, "Area 2", true, false, "이동"},  {4, true, "", false, false, "이동"},
        {0, false, "", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        // Set to the opposite of what is expected, so the check fails if SetMapButtons leaves the
        // look of the previous case in place.
        detail.btn1_Sprtie->SetGray(!c.gray);
        detail.SetMapButtons(c.area, 0);
        // A single area takes the middle and the full width of 351. This layout is checked even
        // for area 0, where the button itself is hidden.
        EXPECT_EQ(at(detail.btn1), std::pair(0.f, -118.6f));
        EXPECT_EQ(detail.btn1_Bg->Width(), 351);
        EXPECT_FALSE(detail.btn2->ActiveSelf()) << "no second area";
        EXPECT_EQ(detail.btn1->ActiveSelf(), c.shown);
        // A hidden button's name, look and action are not part of what is checked.
        if (!c.shown) continue;
        EXPECT_EQ(detail.mapName1->Text(), c.name) << "an area without a row has no name";
        EXPECT_EQ(detail.btn1_Sprtie->IsGray(), c.gray);
        EXPECT_EQ(detail.btn1_WarningMap->ActiveSelf(), c.mark);
        EXPECT_EQ(detail.btn1_text->Text(), LocalizationDB::Dynamic(c.action));
    }
    // The session, the area table and the texts are global, and this fixture has no TearDown, so
    // the test has to clear them itself.
    Ingame::Destroy();
    GameDB::set_fieldType(nullptr);
    LocalizationDB::localData.clear();
}

} // namespace
