// The character panel in the item popup's battle scene (scripted session):
// its slots and the popup they open, the mastery rows and rank, the stat
// list, the research perks, the picture's motion, take-off and give-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "battle/panels/CharInfoEquipItem.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_CharInfoParts.h"
#include "battle/panels/items/Item_Properties.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/skills/CastingUI.h"
#include "core/Hooks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/config/GlobalConfig.h"
#include "data/model/DeadReasonResult.h"
#include "data/tables/BattleDB.h"
#include "data/tables/PerkDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WrapContent.h"
#include "platform/ui/Sprite.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/battle/RigPicture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBlocks.h"
#include "ui/base/ButtonProperty.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::Equipments;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Worn without ammunition in the mastery test, where it counts as BLUNT and not as GUN.
constexpr int kCrudeGun = 18000; // WEAPON GUN

// BLADE grades F (101) to SS (113), 100 familiarity apart; PUNCH, BLUNT and
// GUN one grade F each.
std::string BattleTable() {
    std::string rows;
    // Grade 3, for example, gives mid 103 and fex 200. A familiarity of 250 therefore lies in the
    // third grade, E_PLUS, and the last grade, SS, begins at 1200. Each row ends in a comma, so
    // the rows of the other kinds must follow to close the list correctly.
    for (int grade = 1; grade <= 13; ++grade)
        rows += R"({"mid":)" + std::to_string(100 + grade) + R"(,"wpt":1,"grd":)" + std::to_string(grade) +
                R"(,"fex":)" + std::to_string((grade - 1) * 100) + "},";
    rows += R"({"mid":701,"wpt":7,"grd":1,"fex":0},{"mid":401,"wpt":4,"grd":1,"fex":0},{"mid":501,"wpt":5,"grd":1,"fex":0})";
    return R"({"battleData":{"mts":[)" + rows + "]}}";
}

// The picture's renderer, counting the skins it is given.
class CountingSkinRenderer : public pf::ScriptBehaviour, public dw::ISkinRenderer {
public:
    // Records each call's code and Live2D flag and draws nothing, so the number of entries is the
    // number of times a skin was set. The last two flags are ignored.
    void SetSkin(int skinCode, bool isLive2D, bool, bool) override { skins.emplace_back(skinCode, isLive2D); }
    std::vector<std::pair<int, bool>> skins;
};

// The panel is built beside the item popup under the scene's camera, over small battle and perk
// tables made for these tests. Most tests dress the scripted session's player first, then open the
// panel and read its labels and objects; some call the panel's handlers or raise the session's
// events instead. The picture is replaced by a rig with two states, E_rest and idle, so that the
// motion chosen on opening can be read by name.
class CharacterPanel : public ItemPopupTest {
protected:
    void SetUp() override {
        ItemPopupTest::SetUp();
        // Both tables are in place before the panel is built, and the panel gets a frame before
        // its picture is exchanged.
        GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(BattleTable())));
        GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(
            R"({"perkData":[{"rid":10001,"pcg":10000,"plv":1},{"rid":10101,"pcg":10000,"plv":100},
                            {"rid":10201,"pcg":10000,"plv":200}]})")));
        pf::SceneObject* root = pf::CreateChild(*camera, "Ingame_CharInfo", pf::TemplateRoot::UI);
        Ingame_CharInfo::BuildTemplate(*root);
        panel = root->GetComponent<Ingame_CharInfo>();
        engine.Step(0.016f);
        // The picture drawn by a rig.
        rig = dwtest::PutRigPicture(*panel->skinRenderer->GetComponent<SkinRenderer>(), {"E_rest"}, {"idle"});
    }
    void TearDown() override {
        // The tables are global, so they are cleared here to keep later tests from reading these
        // rows.
        GameDB::set_battle(nullptr);
        GameDB::set_perk(nullptr);
        ItemPopupTest::TearDown();
    }
    void OpenPanel() {
        // Opening is followed by Settle, so a test reads the panel in its finished state. Anything
        // the panel should show on opening has to be set before this call.
        panel->openPopup();
        Settle();
    }
    // The battle scene's question popup.
    void ShowPopupControl() {
        // The popup builds its blocks from their templates.
        dwtest::LoadTemplateAssetsFromRegistry();
        // The built popup is made the global instance, which is where the panel's question and
        // these tests look for it.
        pf::SceneObject* built = pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"), camera);
        PopUpControl::SetInstance(built->GetComponent<PopUpControl>());
    }
    // Stands for a tapped button: the handler reads the slot's number from the property. The
    // property is a local copy, so callers keep it alive during the call.
    static ButtonProperty Tap(int number) {
        ButtonProperty property;
        property.optionNumber = number;
        return property;
    }
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object->ActiveSelf(); }
    static std::string Text(const pf::Ref<pf::ui::Label>& label) { return label->Text(); }
    Duskwarden::Model::FieldCharacter& Character() { return *session->player->fieldCharacter; }
    // The grade-table rows drawn in the highlight colour.
    std::vector<int> HighlightedRows() const {
        std::vector<int> rows;
        for (int row = 0; row < Ingame_CharInfo::kMasteryRows; ++row) {
            const auto at = static_cast<std::size_t>(row);
            // Both colours are converted to Color32 because the orange they are compared with is
            // given in that form. The grade label decides whether a row counts; a type label of
            // another colour fails the test but does not change the result.
            const pf::Color32 grade = panel->gradeLabels[at]->GetColor().ToColor32();
            const pf::Color32 type = panel->typeLabels[at]->GetColor().ToColor32();
            EXPECT_EQ(grade, type) << "row " << row << ": both labels take one colour";
            if (grade == GlobalConfig::color32_Orange) rows.push_back(row);
        }
        return rows;
    }

    Ingame_CharInfo* panel = nullptr;
    pf::Animator* rig = nullptr;
    // The state the picture's rig is in.
    std::string RigState() const { return dwtest::RigPictureState(*rig, {"E_rest", "idle"}); }
};

TEST_F(CharacterPanel, EachSlotShowsTheItemOfItsTypeOrTheEmptyLook) {
    Wear(ItemType::WEAPON, kKnife);
    Wear(ItemType::CHEST_PROTECTOR, kShirt);
    OpenPanel();
    struct Case {
        int slot;
        int code; // 0: empty
    } cases[] = {{1, kKnife}, {2, 0}, {3, 0}, {4, 0}, {5, kShirt}, {6, 0}};
    // A slot shows either the item's parts, which are the take-off button, stat icon and name, or
    // the two empty parts, never a mix. Code 0 stands for an empty slot in the table and in the
    // comparison below, so a missing item is checked in the same way as a worn one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        CharInfoEquipItem* slot = panel->Slot(c.slot);
        ASSERT_NE(slot, nullptr);
        const bool worn = c.code != 0;
        EXPECT_EQ(slot->GetEquipedItem() ? slot->GetEquipedItem()->item : 0, c.code);
        EXPECT_EQ(Shown(slot->releaseButton), worn);
        EXPECT_EQ(Shown(slot->statIcon), worn);
        EXPECT_EQ(Shown(slot->emptyIcon), !worn);
        EXPECT_EQ(Shown(slot->emptyName), !worn);
        EXPECT_EQ(Text(slot->nameLabel).empty(), !worn);
    }
    EXPECT_EQ(Text(panel->titleLabel), Ingame_CharInfo::kTitle);
}

// A finger reaches each slot at its middle, a worn slot's take-off button in
// its corner over it, and the give-up button; nothing the panel shows is
// out of a finger's reach.
TEST_F(CharacterPanel, AFingerReachesTheSlotsTheirTakeOffButtonsAndTheGiveUp) {
    const pf::Camera* touch = dwtest::MakeTouchCamera();
    Wear(ItemType::WEAPON, kKnife);
    OpenPanel();
    for (const char* path : {"Info/Equip_1", "Info/Equip_1/Spr_Button", "Info/Equip_6", "Info/Btn_GiveUp"}) {
        pf::SceneObject* control = panel->transform()->Find(path)->gameObject();
        // FingerReaches gives the object a touch would land on. It must be the control itself, so
        // anything lying over the control makes this fail.
        EXPECT_EQ(dwtest::FingerReaches(control, touch), control) << path;
    }
    // The opposite check over the whole panel: it lists the controls that no touch reaches, so a
    // failure names them.
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(panel->gameObject(), touch), std::vector<std::string>{});
}

TEST_F(CharacterPanel, TappingAWornSlotOpensThePopupOnItAsEquipment) {
    Wear(ItemType::WEAPON, kKnife);
    OpenPanel();
    // Only slot 1 is filled. All the taps that should do nothing come before a single check,
    // because a popup opened by any of them would still be open then.
    for (int number : {0, 2, 7}) {
        const ButtonProperty tap = Tap(number);
        panel->OnClickEquipedItem(&tap);
    }
    panel->OnClickEquipedItem(nullptr);
    Settle();
    EXPECT_FALSE(popup->IsOpened()) << "an empty slot, no slot and numbers outside 1-6 open nothing";

    const ButtonProperty weapon = Tap(1);
    panel->OnClickEquipedItem(&weapon);
    Settle();
    EXPECT_TRUE(popup->IsOpened());
    // The popup is told that the item is worn equipment, and it must hold the very item of the
    // tapped slot.
    EXPECT_EQ(popup->GetItemPopupType(), PopupType::CharacterEquipment);
    ASSERT_TRUE(popup->p_handOneItem());
    EXPECT_EQ(popup->p_handOneItem()->item, kKnife);
}

TEST_F(CharacterPanel, TheEquippedMasteryKindsRowIsHighlighted) {
    struct Case {
        const char* what;
        int weapon; // 0: bare hands
        ZuE_WEAPON_TYPE row;
    } cases[] = {{"bare hands", 0, ZuE_WEAPON_TYPE::PUNCH},
                 {"a knife", kKnife, ZuE_WEAPON_TYPE::BLADE},
                 {"a gun without ammunition", kCrudeGun, ZuE_WEAPON_TYPE::BLUNT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The weapon of the previous case is taken off first, so each case starts with bare hands.
        session->player->equipments->RemoveEquipItem(static_cast<int>(ItemType::WEAPON));
        if (c.weapon) Wear(ItemType::WEAPON, c.weapon);
        // The session's weapon type is set by hand to the item's own kind. For the gun this
        // differs from the expected row, since the panel has to take the missing ammunition into
        // account.
        session->player->myWeaponType = c.weapon ? GameDB::item()->Find(c.weapon).weaponType : ZuE_WEAPON_TYPE::PUNCH;
        // The panel is closed and opened again because the change above raises no event; opening
        // draws the rows anew.
        panel->close();
        Settle();
        OpenPanel();
        // Comparing the whole list proves that one row is highlighted and that the row of the
        // previous case has lost its colour.
        EXPECT_EQ(HighlightedRows(), std::vector<int>{Ingame_CharInfo::MasteryRow(c.row)});
        EXPECT_EQ(Text(panel->veteranTypeLabel), Duskwarden::Model::WeaponTypeExtension::GetName(c.row));
    }
}

TEST_F(CharacterPanel, TheRankShowsTheCurrentAndNextGradeWithTheProgressBetween) {
    Wear(ItemType::WEAPON, kKnife);
    // F begins at 0 and E at 100, so 50 is halfway and gives 0.5. The next effect's text carries
    // the mid of the next grade's row, 102 for E. From 1200 on there is no next grade: the text is
    // empty and the progress is 0 instead of full, even at 5000.
    struct Case {
        float familiarity;
        VeteranGrade current, next;
        std::string nextEffect;
        float progress;
    } cases[] = {
        {0.f, VeteranGrade::F, VeteranGrade::E, "rank_option/102", 0.f},
        {50.f, VeteranGrade::F, VeteranGrade::E, "rank_option/102", 0.5f},
        {1200.f, VeteranGrade::SS, VeteranGrade::NONE, "", 0.f},
        {5000.f, VeteranGrade::SS, VeteranGrade::NONE, "", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.familiarity);
        // The familiarity is kept both in the mastery and in the character. Both are set to the
        // same number, so the two never disagree while the rank is drawn.
        SetMastery(ZuE_WEAPON_TYPE::BLADE, c.familiarity);
        Character().SetFamilarityValue(ZuE_WEAPON_TYPE::BLADE, c.familiarity);
        panel->SetVeteran(ZuE_WEAPON_TYPE::BLADE);
        EXPECT_EQ(panel->currentRank->p_grade(), c.current);
        EXPECT_EQ(panel->nextRank->p_grade(), c.next);
        EXPECT_EQ(Text(panel->nextRankEffect), c.nextEffect);
        EXPECT_NEAR(panel->expProgress->Value(), c.progress, 1e-4f);
    }
}

TEST_F(CharacterPanel, AMasteryChangeOfTheEquippedKindAloneRedrawsTheRank) {
    Wear(ItemType::WEAPON, kKnife);
    session->player->myWeaponType = ZuE_WEAPON_TYPE::BLADE;
    SetMastery(ZuE_WEAPON_TYPE::BLADE, 0.f);
    Character().SetFamilarityValue(ZuE_WEAPON_TYPE::BLADE, 0.f);
    OpenPanel();
    ASSERT_EQ(panel->currentRank->p_grade(), VeteranGrade::F);
    // The new value is stored before either event, so a redraw caused by the PUNCH event would
    // already show E_PLUS. That the rank is still F proves that the event for another kind is
    // ignored.
    Character().SetFamilarityValue(ZuE_WEAPON_TYPE::BLADE, 250.f);
    session->eventManager->UpdateEquipFamiliarity(ZuE_WEAPON_TYPE::PUNCH, 250.f);
    EXPECT_EQ(panel->currentRank->p_grade(), VeteranGrade::F) << "another kind's change";
    session->eventManager->UpdateEquipFamiliarity(ZuE_WEAPON_TYPE::BLADE, 250.f);
    // 250 lies between the third grade's 200 and the fourth's 300.
    EXPECT_EQ(panel->currentRank->p_grade(), VeteranGrade::E_PLUS);
}

TEST_F(CharacterPanel, EquipmentUpdatesEmptyTheSlotsTheyNoLongerFill) {
    Wear(ItemType::WEAPON, kKnife);
    Wear(ItemType::CHEST_PROTECTOR, kShirt);
    // Set before opening, so that the mark is drawn and its removal can be seen later.
    session->player->equipments->GetEquipItem(ItemType::WEAPON)->weaponAlmostBroken = true;
    OpenPanel();
    ASSERT_TRUE(Shown(panel->Slot(1)->brokenMark));

    // The weapon is removed from a copy, and the copy is handed over with the event, so the slots
    // are filled from what the event carries.
    Equipments withoutWeapon = *session->player->equipments;
    withoutWeapon.RemoveEquipItem(static_cast<int>(ItemType::WEAPON));
    session->eventManager->EquipmentsUpdated(withoutWeapon);
    EXPECT_FALSE(panel->Slot(1)->IsEquip());
    EXPECT_FALSE(Shown(panel->Slot(1)->brokenMark));
    EXPECT_TRUE(Shown(panel->Slot(1)->emptyIcon));
    EXPECT_TRUE(panel->Slot(5)->IsEquip()) << "the shirt stays";

    // A default-made set of equipment holds nothing, so all six slots must fall back to the empty
    // look, including the shirt that stayed a moment ago.
    session->eventManager->EquipmentsUpdated(Equipments{});
    for (int slot = 1; slot <= Ingame_CharInfo::kSlots; ++slot) {
        EXPECT_FALSE(panel->Slot(slot)->IsEquip()) << slot;
        EXPECT_TRUE(Shown(panel->Slot(slot)->emptyName)) << slot;
    }
}

TEST_F(CharacterPanel, TheStatListSortsByAbilityAndScrollsOnlyWithMoreThanOne) {
    Ingame_CharInfo_Stat& stats = *panel->statList;
    // Tells whether a row's object is active; rows without a stat are switched off, not blanked.
    const auto rowShown = [&](int row) { return stats.items[static_cast<std::size_t>(row)]->gameObject()->ActiveSelf(); };

    stats.UpdateStat({});
    for (int row = 0; row < Ingame_CharInfo_Stat::kRows; ++row) EXPECT_FALSE(rowShown(row)) << row;

    stats.UpdateStat({{ItemBaseAbility::ITEM_DP, 4.f}});
    EXPECT_TRUE(rowShown(0));
    EXPECT_FALSE(rowShown(1));
    // One stat needs no scrolling, so the scroll view is disabled; the second stat below enables
    // it again.
    EXPECT_FALSE(stats.scrollView->Enabled());

    // The defence is given first but must come out second, which shows the sorting by ability.
    stats.UpdateStat({{ItemBaseAbility::ITEM_DP, 4.f}, {ItemBaseAbility::ITEM_AP, 3.f}});
    ASSERT_EQ(stats.p_stats().size(), 2u);
    EXPECT_EQ(stats.p_stats()[0].baseAbility, ItemBaseAbility::ITEM_AP);
    EXPECT_TRUE(rowShown(1));
    EXPECT_TRUE(stats.scrollView->Enabled());
    // The vertical list counts downwards from 0, so n stats take the places from -(n - 1) to 0,
    // here -1 and 0.
    EXPECT_EQ(stats.wrapContent->minIndex, -1);
    EXPECT_EQ(stats.wrapContent->maxIndex, 0);
}

TEST_F(CharacterPanel, TheRecyclingStatRowsCycleThroughTheListAndSkipWhatTheyCannotShow) {
    Ingame_CharInfo_Stat& stats = *panel->statList;
    const ItemBaseStat attack{ItemBaseAbility::ITEM_AP, 3.f};
    const ItemBaseStat defence{ItemBaseAbility::ITEM_DP, 4.f};
    stats.UpdateStat({defence, attack});
    const auto name = [&](int row) { return stats.items[static_cast<std::size_t>(row)]->prop_nameLabel->Text(); };
    const std::string attackName = attack.GetItemOptionLable()->first;
    const std::string defenceName = defence.GetItemOptionLable()->first;
    // Equal names would let every check below pass whichever stat is shown.
    ASSERT_NE(attackName, defenceName);
    EXPECT_EQ(name(0), attackName);
    EXPECT_EQ(name(1), defenceName);

    // Place r of the vertical list shows stat (-r) mod count.
    pf::SceneObject* row = stats.items[0]->gameObject();
    // With two stats, place -3 gives 3 mod 2 = 1, the defence. Place 1 lies above the start and
    // gives -1, which must wrap round to 1; the % operator in C++ would leave it at -1, outside
    // the list.
    struct Case {
        int place;
        std::string shown;
    } cases[] = {{0, attackName}, {-1, defenceName}, {-2, attackName}, {-3, defenceName}, {1, defenceName}};
    for (const Case& c : cases) {
        // The list's own callback is called directly, as if scrolling had moved the row to that
        // place.
        stats.wrapContent->onInitializeItem(row, 0, c.place);
        EXPECT_EQ(name(0), c.shown) << c.place;
    }

    // Without an option row, and for the level-growing attack, the row keeps its line.
    for (const ItemBaseStat& kept :
         {ItemBaseStat{ItemBaseAbility::CHR_AP, 1.f}, ItemBaseStat{ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV, 1.f}}) {
        // Row 0 last showed the defence, from place 1 above. If its name is still there, the stat
        // was skipped and the row was neither cleared nor filled with something else.
        stats.SetStat(0, kept);
        EXPECT_EQ(name(0), defenceName);
    }
}

TEST_F(CharacterPanel, APerkPressedAgainHidesItsExplanation) {
    // Three perks give the explanation box the indices 0 to 2 used below.
    Character().perkIdList = {10001, 10101, 10201};
    OpenPanel();
    Ingame_CharInfo_Research& research = *panel->research;
    const auto boxShown = [&] { return research.infoBox->ActiveSelf(); };

    research.ShowToolTip(1);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(research.showing_info_index, 1);
    research.ShowToolTip(2);
    EXPECT_TRUE(boxShown()) << "another perk shows its own explanation";
    EXPECT_EQ(research.showing_info_index, 2);
    research.ShowToolTip(2);
    EXPECT_FALSE(boxShown());
    // The value -1 means that no explanation is showing, so it can never equal a perk's index.
    EXPECT_EQ(research.showing_info_index, -1);

    // A press elsewhere hides it; the same perk then shows it again.
    research.ShowToolTip(0);
    // A frame passes before the press, so the press is not taken together with the opening of the
    // box. The press and the release then get a frame each.
    engine.Step(0.016f);
    pf::Input::Driver().PressMouseButton(0);
    engine.Step(0.016f);
    pf::Input::Driver().ReleaseMouseButton(0);
    engine.Step(0.016f);
    EXPECT_FALSE(boxShown());
    // This works only if the press elsewhere also reset the stored index. Were it still 0, the
    // call would count as pressing the same perk again and would hide the box.
    research.ShowToolTip(0);
    EXPECT_TRUE(boxShown());
}

TEST_F(CharacterPanel, OpeningPlaysIdleWithoutTheOverlayAndTheRestWhileResting) {
    panel->isInitSkin = true; // the rig is the picture's skin
    OpenPanel();
    EXPECT_EQ(RigState(), "idle");
    // The motion is chosen on opening, so the panel has to be closed and opened again to see the
    // effect of a rest.
    panel->close();
    Settle();

    pf::SceneObject* overlay = pf::CreateChild(*camera, "CastingUI", pf::TemplateRoot::UI);
    CastingUI::BuildTemplate(*overlay);
    // The new overlay gets a frame before it is used through its instance.
    engine.Step(0.016f);
    // The rest lasts 30 s, far longer than the few frames of the opening, so it is still running
    // when the panel asks for it.
    CastingUI::Instance()->ShowUI(Duskwarden::Model::CastingType::HP_CURE, 30.f, {}, nullptr);
    OpenPanel();
    EXPECT_EQ(RigState(), "E_rest");
}

TEST_F(CharacterPanel, ThePictureTakesTheSkinOnceAndTheStanceItsTextAndIcon) {
    // The picture's renderer gives way to a counting one.
    pf::DestroyImmediate(panel->skinRenderer->GetComponent<SkinRenderer>());
    auto* renderer = panel->skinRenderer->AddComponent<CountingSkinRenderer>();
    Character().activeCharacterSkinType = 10101;
    Character().activeLive2D = true;
    OpenPanel();
    // The panel is opened twice on purpose: the single entry expected below proves that the second
    // opening does not set the skin again.
    panel->close();
    Settle();
    OpenPanel();
    EXPECT_EQ(renderer->skins, (std::vector<std::pair<int, bool>>{{10101, true}}));

    // The order matters. NONE follows BATTLE, so the attack icon in the last case is the one left
    // from before, while the text is emptied.
    struct Case {
        Duskwarden::Model::CharacterStance stance;
        std::string text, icon;
    } cases[] = {{Duskwarden::Model::CharacterStance::AVOID, "회피", "Ingame_Main_Icon_Stance_Evasion"},
                 {Duskwarden::Model::CharacterStance::BATTLE, "전투", "Ingame_Main_Icon_Stance_Attack"},
                 {Duskwarden::Model::CharacterStance::NONE, "", "Ingame_Main_Icon_Stance_Attack"}};
    for (const Case& c : cases) {
        panel->SetStance(c.stance);
        EXPECT_EQ(Text(panel->stanceValue), c.text);
        EXPECT_EQ(panel->stanceIcon->SpriteName(), c.icon) << "no stance keeps the icon";
    }
}

TEST_F(CharacterPanel, TakingOffInAScriptedBattleClosesThePanel) {
    Wear(ItemType::WEAPON, kKnife);
    OpenPanel();
    for (int number : {0, 7}) panel->ReleaseItem(number);
    EXPECT_TRUE(panel->IsOpened()) << "numbers outside 1-6 take nothing off";

    // No server takes part here, so the item goes and the panel closes without a reply to wait
    // for.
    panel->ReleaseItem(1);
    Settle();
    EXPECT_EQ(session->player->equipments->GetEquipItem(ItemType::WEAPON), nullptr);
    EXPECT_FALSE(panel->IsOpened());
}

TEST_F(CharacterPanel, GivingUpAsksFirstAndNothingMoreOnceTheGameHasEnded) {
    // Giving up ends on the defeat screen, so it has to exist before the question is answered yes.
    dwtest::BuildDefeatScreen();
    ShowPopupControl();
    OpenPanel();
    EXPECT_FALSE(panel->giveupButton->GetComponent<ZuUIButton>()->IsGrayScale());
    EXPECT_FALSE(Shown(panel->blockTooltipButton));
    panel->OnClickGiveUp();
    Settle();
    EXPECT_TRUE(PopUpControl::inst()->isOpened()) << "the HUD's give-up question";
    EXPECT_EQ(dwtest::DefeatShown(), "") << "nothing before the answer";
    // The question is closed before its answer is given by hand. Left open, it would make the last
    // check fail although nothing new was asked.
    PopUpControl::inst()->ClosePopUp();
    Settle();

    hud->OnClickGiveUp(); // the question's yes
    EXPECT_EQ(dwtest::DefeatShown(),
              "defeat " + std::to_string(static_cast<int>(Duskwarden::Model::DeadReasonResult::Type::GiveUp)) + " ");
    // The game's end does not close the panel or remove its button, so the handler itself has to
    // refuse.
    panel->OnClickGiveUp();
    Settle();
    EXPECT_FALSE(PopUpControl::inst()->isOpened()) << "once the game has ended nothing more is asked";
}

TEST_F(CharacterPanel, ATeamMatchRefusesTheGiveUp) {
    // The mode is set before opening, since the gray button and the block over it are checked
    // right after the panel opens.
    session->game->mode = 40;
    ShowPopupControl();
    OpenPanel();
    EXPECT_TRUE(panel->giveupButton->GetComponent<ZuUIButton>()->IsGrayScale());
    EXPECT_TRUE(Shown(panel->blockTooltipButton));
    // The handler is called directly, past the block that lies over the button, so the refusal
    // must hold in the handler and not only in the look.
    panel->OnClickGiveUp();
    Settle();
    EXPECT_FALSE(PopUpControl::inst()->isOpened()) << "no give-up question in a team match";
}

TEST_F(CharacterPanel, ARefusalTurnsTheTitleRedWhileTheBackKeyClosesTheTooltipFirst) {
    OpenPanel();
    panel->Vibration("인벤토리가 가득 찼어");
    // The colour is written into the text itself: the opening code turns it red and [-] ends the
    // colour.
    EXPECT_EQ(Text(panel->titleLabel), "[FF0000]인벤토리가 가득 찼어[-]");

    panel->OnClickVeteranTooltip();
    ASSERT_TRUE(Shown(panel->veteranTooltip));
    // Each press of the back key closes one layer, first the tooltip and then the panel, so
    // closing both takes two presses.
    panel->OnClickBackKey();
    EXPECT_FALSE(Shown(panel->veteranTooltip));
    EXPECT_TRUE(panel->IsOpened());
    panel->OnClickBackKey();
    Settle();
    EXPECT_FALSE(panel->IsOpened());
}

} // namespace
