// The expedition tab's unit popup (the two groups of units, a unit's detail
// at the five grades with its masteries and skill cards, the view opened
// from the character detail screen) and the help panel with its chapters.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Help.h"
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Popup.h"
#include "features/characters/CharactersRoles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Popup = ZuUIL_GameReadyPart_PvE_Popup;
using Group = ZuUIL_GameReadyPart_PvE_Popup_Item;
using Thumb = ZuUIL_GameReadyPart_PvE_Popup_ThumbItem;
using Status = ZuUIL_GameReadyPart_PvE_Popup_Detail_Status;

// Unit 1 lists its cards as 502, 999, 501. The combat card stands before the passive one with an
// ordinary card between them, so an entry filled by position instead of card type would show the
// wrong card.
constexpr std::int32_t kPassiveCard = 501;
constexpr std::int32_t kCombatCard = 502;

std::string LabelText(const pf::ui::Label* label) { return label ? label->Text() : "<none>"; }

// Runs the popup in an empty scene on small tables of its own. The tables, loaders, log view and
// popup manager are shared by the whole process, so what SetUp installs, TearDown takes back.
class ExpeditionUnitPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartInEmptyScene();
        RegisterUi();
        RegisterExpeditionScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        // Making an object by name goes through this role, which is pointed at the registered
        // templates. A name without a template gives null.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        // The view captures this fixture and writes to its lines, so it must be taken off before
        // the fixture goes.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        InstallTables();
    }
    void TearDown() override {
        ZuUIPopupManager::Instance().Clear();
        // Must happen here and not later. Members are destroyed in reverse order, so the lines go
        // before the engine, and anything logged while the engine shuts down would be written to a
        // vector that is gone.
        ZuFirebase::SetLineView({});
        GameDB::set_character(nullptr);
        GameDB::set_expeditionUnit(nullptr);
        GameDB::set_expeditionCard(nullptr);
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
    }

    // Characters 0 (no unit), 1 to 4 and 6; units 1 and 2 may enter, 3 may
    // not, 4 and 6 have no unit rows at all. Unit 1 has a row per grade.
    static void InstallTables() {
        CharacterDB::Model characters;
        for (std::int32_t code : {0, 1, 2, 3, 4, 6}) {
            CharacterClassData row;
            row.characterNum = code;
            characters.characters.push_back(row);
        }
        GameDB::set_character(std::make_shared<CharacterDB>(std::move(characters)));
        ExpeditionUnitDB::Model units;
        for (std::int32_t grade = 201; grade <= 205; ++grade) {
            ExpeditionUnitData row;
            row.unitClass = 1;
            row.unitGrade = grade;
            row.playable = true;
            // Grade 201 has no attack, for the empty label. The others end in .6 so that rounding
            // shows: grade 202 gives 20.6, displayed as 21, and grade 205 gives 50.6, displayed as
            // 51.
            row.offence = grade == 201 ? 0.f : 10.f * static_cast<float>(grade - 200) + 0.6f;
            // Rounds down to "1", the counterpart to the .6 above. The zero defence increase
            // further down has to give an empty label.
            row.incrOffence = 1.4f;
            row.defence = 5.f;
            row.incrDefence = 0.f;
            row.cardIdList = {kCombatCard, 999, kPassiveCard};
            row.mastery = {307, 713}; // BLADE at C, GUN at S
            // The top grade replaces both masteries with a better BLADE and leaves GUN out.
            // Stepping up must therefore raise one entry to S and drop the other to F, which a
            // view that keeps old entries would miss.
            if (grade == 205) row.mastery = {313};
            units.expeditionUnit.push_back(row);
        }
        // One row is filled and pushed twice. The vector takes a copy each time, so turning it
        // into unit 3 leaves unit 2 as it was. Neither has cards, and both have grade 201 alone.
        ExpeditionUnitData plain;
        plain.unitClass = 2;
        plain.unitGrade = 201;
        plain.playable = true;
        units.expeditionUnit.push_back(plain);
        plain.unitClass = 3;
        plain.playable = false;
        units.expeditionUnit.push_back(plain);
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(std::move(units)));
        ExpeditionCardDB::Model cards;
        ExpeditionCardData passive;
        passive.cardId = kPassiveCard;
        passive.cardType = ZuE_CARD_TYPE::SKILL_PASSIVE;
        ExpeditionCardData combat;
        combat.cardId = kCombatCard;
        combat.cardType = ZuE_CARD_TYPE::SKILL_COMBAT;
        // An ordinary card in unit 1's list, which neither skill entry may pick up.
        ExpeditionCardData normal;
        normal.cardId = 999;
        normal.cardType = ZuE_CARD_TYPE::NORMAL;
        cards.expeditionCard = {passive, combat, normal};
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(cards)));
    }

    // Fetches the popup from its manager and hands it empty data, which puts it back to the list.
    // Tests open it a second time for that reason and go on using their first pointer.
    Popup* Open() {
        Popup* popup = ZuUIPopupManager::Instance().p_gameReadyPvE();
        if (popup) popup->SetData(std::any());
        return popup;
    }
    // The list's answer may be absent, which is turned into an empty vector, so a caller's check
    // on the size fails before an index is used.
    static std::vector<Group*> Groups(Popup* popup) {
        auto items = popup->p_scrollView()->GetItemList<Group>(true);
        return items ? *items : std::vector<Group*>{};
    }
    // Walks the grid's children, so the result is in display order. Surplus thumbs are hidden and
    // not destroyed: activeOnly gives what the player sees, and without it the count covers all
    // thumbs made so far.
    static std::vector<Thumb*> Thumbs(Group* group, bool activeOnly) {
        std::vector<Thumb*> out;
        pf::Transform* grid = group->p_uiGrid()->transform();
        for (int i = 0; i < grid->ChildCount(); ++i) {
            pf::SceneObject* child = grid->GetChild(i)->gameObject();
            if (activeOnly && !child->ActiveSelf()) continue;
            if (auto* thumb = child->GetComponent<Thumb>()) out.push_back(thumb);
        }
        return out;
    }
    // The class codes of the visible thumbs in grid order, so one comparison covers content, order
    // and the hiding of surplus thumbs.
    static std::vector<std::int32_t> Classes(Group* group) {
        std::vector<std::int32_t> out;
        for (Thumb* thumb : Thumbs(group, true)) out.push_back(thumb->p_bindClassCode());
        return out;
    }
    // Looks for the text anywhere in a line, so a prefix before the message does not matter.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    pf::Engine engine;
    std::vector<std::string> lines;
};

// A character is playable here when its unit rows say so. Unit 1 has five such rows, one per
// grade, and must still appear once. Characters without any row join unit 3 in the second group.
TEST_F(ExpeditionUnitPopupTest, TheListShowsThePlayableUnitsThenEveryOtherCharacterInTableOrder) {
    Popup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelText(popup->transform()->Find("Label_Title")->gameObject()->GetComponent<pf::ui::Label>()),
              "PVE_INVOKED_POPUP_TITLE_01");
    EXPECT_FALSE(popup->p_detailShown());
    EXPECT_TRUE(popup->p_scrollView()->gameObject()->ActiveSelf());
    const std::vector<Group*> groups = Groups(popup);
    // Asserted before the two groups are used by index below.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(Classes(groups[0]), (std::vector<std::int32_t>{1, 2}));
    // Class 0 is no character; 4 and 6 have no unit yet and still show.
    EXPECT_EQ(Classes(groups[1]), (std::vector<std::int32_t>{3, 4, 6}));
    for (Thumb* thumb : Thumbs(groups[0], true)) EXPECT_TRUE(thumb->p_tipObject()->ActiveSelf());
    for (Thumb* thumb : Thumbs(groups[1], true)) EXPECT_FALSE(thumb->p_tipObject()->ActiveSelf());
    // The expected titles are the text keys themselves, as the tables installed here hold no
    // texts.
    EXPECT_EQ(LabelText(groups[0]->p_titleLabel()), "PVE_INVOKED_POPUP_ENABLE_LABEL_01");
    EXPECT_EQ(LabelText(groups[1]->p_titleLabel()), "PVE_INVOKED_POPUP_UNABLE_LABEL_01");
    EXPECT_FLOAT_EQ(groups[0]->p_lightDecoSprite()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(groups[1]->p_lightDecoSprite()->Alpha(), 0.2f);
}

TEST_F(ExpeditionUnitPopupTest, AReusedGroupHidesItsSurplusThumbsAndFitsItsBackgroundToTheRows) {
    // Made on its own and not through the popup, so one group can be given several lists in a row.
    pf::SceneObject* object = pf::Instantiate(pf::Resources::Load<pf::Template>(Group::TEMPLATE_NAME));
    ASSERT_NE(object, nullptr);
    Group* group = object->GetComponent<Group>();
    group->Init();
    // The height of the upper background piece is read from the template before any data is set.
    // It is the fixed share of the expected height below.
    const int top = object->transform()->Find("Sprite_Bg_02")->gameObject()->GetComponent<pf::ui::Sprite>()->Height();
    const pf::ui::Grid* grid = group->p_uiGrid();
    const int cell = static_cast<int>(grid->cellHeight);
    // The row counts in the cases rest on five thumbs to a line, so a changed grid stops the test
    // here.
    ASSERT_EQ(grid->maxPerLine, 5);
    struct Case {
        std::vector<std::int32_t> classes;
        int rows;
    };
    // Five fill one line, six need a second; a shorter group after a longer
    // one keeps the made thumbs but hides the rest.
    for (const Case& c : {Case{{1, 2, 3, 4, 6}, 1}, Case{{1, 2, 3, 4, 6, 2}, 2}, Case{{3}, 1}}) {
        // The same group is filled three times without being made anew, which is what brings up
        // surplus thumbs.
        group->SetData(std::any(ZuPvE_PopupItemInfo{c.classes, false}));
        EXPECT_EQ(Classes(group), c.classes);
        // The height grows by whole rows: six classes need two, so it is two cells, the top piece
        // and the bottom padding. Going back to one class has to shrink it to one row.
        EXPECT_EQ(group->p_backgroundSprite()->Height(), cell * c.rows + top + Group::BACKGROUND_BOTTOM_PADDING);
    }
    // Hidden thumbs are counted too. The lists asked for 5, 6 and 1, so six were made in all: the
    // second list added one to the first five, and the last one destroyed none.
    EXPECT_EQ(Thumbs(group, false).size(), 6u);
    pf::Destroy(object);
}

// Two refusals come first, and each must log its reason and leave the list standing. After them a
// good thumb shows the detail in place of the list.
TEST_F(ExpeditionUnitPopupTest, AThumbOpensItsUnitsDetailUnlessItHasNoClassOrNoCommonRow) {
    Popup* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<Group*> groups = Groups(popup);
    ASSERT_EQ(groups.size(), 2u);
    // The second group is 3, 4, 6, so index 1 is class 4.
    Thumb* missing = Thumbs(groups[1], true).at(1); // class 4: no unit row
    missing->OnClick();
    EXPECT_TRUE(Logged("unitData is Null || Not Implement Unit"));
    EXPECT_FALSE(popup->p_detailShown());
    EXPECT_TRUE(popup->p_scrollView()->gameObject()->ActiveSelf());

    // Fresh from its template and without data, so its class code is still zero. It belongs to no
    // group, and the open popup must not react to it.
    pf::SceneObject* loose = pf::Instantiate(pf::Resources::Load<pf::Template>(Thumb::TEMPLATE_NAME));
    loose->GetComponent<Thumb>()->OnClick();
    EXPECT_TRUE(Logged("_bindClassCode is Zero"));
    EXPECT_FALSE(popup->p_detailShown());
    pf::Destroy(loose);

    Thumbs(groups[0], true).at(0)->OnClick();
    ASSERT_TRUE(popup->p_detailShown());
    EXPECT_FALSE(popup->p_scrollView()->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_dragScrollView()->ActiveSelf());
    EXPECT_EQ(popup->p_popupDetail()->p_detailStatus()->p_bindClassType(), 1);
    // The back key leaves the detail first, then the popup may close.
    EXPECT_TRUE(popup->OnBackKey());
    EXPECT_FALSE(popup->p_detailShown());
    EXPECT_TRUE(popup->p_scrollView()->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->OnBackKey());
}

TEST_F(ExpeditionUnitPopupTest, TheDetailPutsEachSkillCardInItsEntryAndOpensThePassiveOne) {
    Popup* popup = Open();
    // Called with the class alone, which opens the passive card and keeps the way back to the
    // list. Naming a grade as well changes that second part.
    popup->ShowDetailPopup(1);
    ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = popup->p_popupDetail();
    ASSERT_TRUE(popup->p_detailShown());
    // The entry's data is asserted before its card is read, since an entry without a card holds
    // null, as unit 2 shows at the end.
    ASSERT_NE(detail->p_passiveSkillCardItem()->p_data().cardData, nullptr);
    EXPECT_EQ(detail->p_passiveSkillCardItem()->p_data().cardData->cardId, kPassiveCard);
    ASSERT_NE(detail->p_combatSkillCardItem()->p_data().cardData, nullptr);
    EXPECT_EQ(detail->p_combatSkillCardItem()->p_data().cardData->cardId, kCombatCard);
    EXPECT_TRUE(detail->p_passiveSkillCardItem()->p_selected());
    EXPECT_FALSE(detail->p_combatSkillCardItem()->p_selected());
    ASSERT_NE(detail->p_skillCardDetail()->p_uiData(), nullptr);
    EXPECT_EQ(detail->p_skillCardDetail()->p_uiData()->cardID, kPassiveCard);
    EXPECT_TRUE(detail->p_goBackButton()->ActiveSelf());

    // Pressing the combat entry moves the selection and the detail to it.
    detail->p_combatSkillCardItem()->OnClick_Btn();
    EXPECT_TRUE(detail->p_combatSkillCardItem()->p_selected());
    EXPECT_FALSE(detail->p_passiveSkillCardItem()->p_selected());
    // The detail has to follow the selection: both entries' marks and the large card change with
    // one press.
    EXPECT_EQ(detail->p_skillCardDetail()->p_uiData()->cardID, kCombatCard);

    // A unit without cards shows none, not the cards of the one before.
    popup->CloseDetailPopup();
    // The popup keeps one detail object and fills it again, so the pointer taken above is still
    // good. That reuse is also why the entries must be emptied for a unit without cards.
    popup->ShowDetailPopup(2);
    EXPECT_EQ(detail->p_passiveSkillCardItem()->p_data().cardData, nullptr);
    EXPECT_EQ(detail->p_combatSkillCardItem()->p_data().cardData, nullptr);
}

// Walks unit 1 from the lowest grade to the highest and one step back. At each step the view must
// come from that grade's own row, and the buttons must stop at both ends.
TEST_F(ExpeditionUnitPopupTest, TheStatusStepsThroughTheFiveGradesWithTheirStarsStatsAndMasteries) {
    Popup* popup = Open();
    popup->ShowDetailPopup(1);
    Status* status = popup->p_popupDetail()->p_detailStatus();
    ASSERT_NE(status, nullptr);
    // Counts the lit stars. The list holds a star object for each place, lit or not, so its size
    // would say nothing.
    auto shownStars = [status] {
        int n = 0;
        for (const auto& star : status->p_starList()) n += star->ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(status->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_COMMON);
    // "{0:###}": zero is an empty label, others are rounded.
    EXPECT_EQ(LabelText(status->p_attackLabel()), "");
    EXPECT_EQ(LabelText(status->p_increaseAttackLabel()), "1");
    EXPECT_EQ(LabelText(status->p_defenceLabel()), "5");
    EXPECT_EQ(LabelText(status->p_increaseDefenceLabel()), "");
    EXPECT_EQ(shownStars(), 1);
    ASSERT_EQ(status->p_masteryItemList().size(), 7u);
    const ZuE_MASTERY_TYPE kinds[] = {ZuE_MASTERY_TYPE::PUNCH, ZuE_MASTERY_TYPE::BLUNT, ZuE_MASTERY_TYPE::BLADE,
                                      ZuE_MASTERY_TYPE::STAB,  ZuE_MASTERY_TYPE::THROW, ZuE_MASTERY_TYPE::BOW,
                                      ZuE_MASTERY_TYPE::GUN};
    // An entry's place is fixed by its mastery kind. The row's two values fill places 2 (BLADE, C)
    // and 6 (GUN, S), and a kind the row does not name shows rank F.
    for (std::size_t i = 0; i < 7; ++i) {
        const PvEGradeInfo& info = status->p_masteryItemList()[i]->p_info();
        EXPECT_EQ(info.masteryType, kinds[i]) << i;
        const ZuE_MASTERY_RANK_TYPE expected = i == 2   ? ZuE_MASTERY_RANK_TYPE::C
                                               : i == 6 ? ZuE_MASTERY_RANK_TYPE::S
                                                        : ZuE_MASTERY_RANK_TYPE::F;
        EXPECT_EQ(info.masteryRankType, expected) << i;
    }
    EXPECT_EQ(LabelText(status->p_masteryItemList()[2]->p_gradeLabel()), "C");

    status->OnClickDownButton(); // at GRADE_COMMON: nothing
    EXPECT_EQ(status->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_COMMON);
    for (int step = 2; step <= 5; ++step) {
        status->OnClickUpButton();
        // A step is the number of stars, and the grade's value is 200 more: three stars are 203.
        EXPECT_EQ(static_cast<int>(status->p_currentGrade()), 200 + step);
        EXPECT_EQ(shownStars(), step);
        // The attack is 10 times the step plus 0.6, rounded: step 2 gives 20.6 and "21", step 5
        // gives 50.6 and "51".
        EXPECT_EQ(LabelText(status->p_attackLabel()), std::to_string(10 * step + 1));
    }
    status->OnClickUpButton(); // at GRADE_LEGEND: nothing
    EXPECT_EQ(status->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_LEGEND);
    // The top row names BLADE alone, at S. GUN falls back to F, so nothing is left over from the
    // grade below.
    EXPECT_EQ(status->p_masteryItemList()[2]->p_info().masteryRankType, ZuE_MASTERY_RANK_TYPE::S);
    EXPECT_EQ(status->p_masteryItemList()[6]->p_info().masteryRankType, ZuE_MASTERY_RANK_TYPE::F);
    status->OnClickDownButton();
    EXPECT_EQ(status->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_EPIC);
    // One step down the GUN rank is back, read from grade 204's own row.
    EXPECT_EQ(status->p_masteryItemList()[6]->p_info().masteryRankType, ZuE_MASTERY_RANK_TYPE::S);

    // Star grades outside 1..5 and class 0 leave the view as it was.
    for (std::int32_t star : {0, 6}) {
        // Takes the number of stars and not the grade's value. 0 and 6 are the first numbers
        // outside the range on either side.
        status->SetGrade(star);
        EXPECT_EQ(status->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_EPIC);
    }
    // Refused before anything is bound: the class stays 1 and the grade stays where the last
    // button press left it.
    status->SetData(0);
    EXPECT_TRUE(Logged("classType is Default"));
    EXPECT_EQ(status->p_bindClassType(), 1);
    EXPECT_EQ(status->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_EPIC);
}

TEST_F(ExpeditionUnitPopupTest, FromTheCharacterDetailItOpensOnTheGradeAndCardWithNoWayBackButClosing) {
    Popup* popup = Open();
    // Class 1, three stars, and true for the combat card, so the detail starts on the third grade
    // and not on the passive card.
    popup->ShowDetailPopup(1, 3, true);
    ASSERT_TRUE(popup->p_detailShown());
    ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = popup->p_popupDetail();
    EXPECT_EQ(detail->p_detailStatus()->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_RARE);
    EXPECT_TRUE(detail->p_combatSkillCardItem()->p_selected());
    EXPECT_FALSE(detail->p_passiveSkillCardItem()->p_selected());
    EXPECT_EQ(detail->p_skillCardDetail()->p_uiData()->cardID, kCombatCard);
    // With the list skipped on the way in there is nothing to go back to, so the button is hidden.
    EXPECT_FALSE(detail->p_goBackButton()->ActiveSelf());
    // The back key is not taken by the detail: the popup base closes it all.
    EXPECT_FALSE(popup->OnBackKey());
    // The refused back key must leave the detail up, because going back to the list would show a
    // page the player did not come from.
    EXPECT_TRUE(popup->p_detailShown());

    // Opening the popup again starts from the list, back button and all.
    Open();
    EXPECT_FALSE(popup->p_detailShown());
    // The lowest grade and the passive card, just what a thumb opens, and still no back button.
    // Passing a grade is what takes the button away, not the choice of card.
    popup->ShowDetailPopup(1, 1, false);
    EXPECT_TRUE(detail->p_passiveSkillCardItem()->p_selected());
    EXPECT_FALSE(detail->p_goBackButton()->ActiveSelf());
    // A unit that cannot be opened leaves the list.
    Open();
    // Unit 4 has no rows at all, so the detail stays closed even though a grade and a card are
    // named.
    popup->ShowDetailPopup(4, 2, true);
    EXPECT_FALSE(popup->p_detailShown());
}

// The character skills page reaches the popup through the role the
// expedition's registration sets: the popup opens, then the unit's detail.
TEST_F(ExpeditionUnitPopupTest, TheSkillsPagesRoleOpensThePopupOnTheUnitsDetail) {
    // The role is set by the registration in SetUp. The test does not open the popup itself, so
    // the role has to do that before it shows the detail.
    auto* role = dw::RoleOf<dw::CharacterPvEUnitPopup>();
    ASSERT_NE(role, nullptr);
    role->ShowUnitDetail(1, 3, true);
    Popup* popup = ZuUIPopupManager::Instance().p_gameReadyPvE();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->p_detailShown());
    ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = popup->p_popupDetail();
    EXPECT_EQ(detail->p_detailStatus()->p_currentGrade(), ZuE_UNIT_GRADE::GRADE_RARE);
    EXPECT_TRUE(detail->p_combatSkillCardItem()->p_selected());
    // A second call while the detail is up must move it to the new choice and not keep the combat
    // card selected.
    role->ShowUnitDetail(1, 1, false);
    EXPECT_TRUE(detail->p_passiveSkillCardItem()->p_selected());
}

// Takes over the popup suite's engine, registrations and cleanup. The panel itself is made apart
// from the popup manager.
class ExpeditionHelpPanelTest : public ExpeditionUnitPopupTest {
protected:
    // Builds the layout on a bare UI object, then sends "Init". The message reaches the component
    // by the method's name, so renaming that method would leave the panel without its set-up.
    ZuUIL_GameReadyPart_PvE_Help* MakePanel() {
        pf::SceneObject* object = pf::SceneObject::CreateUI("HelpUI");
        ZuUIL_GameReadyPart_PvE_Help::BuildLayout(*object);
        // As the expedition tab starts it: by name.
        object->SendMessage("Init");
        return object->GetComponent<ZuUIL_GameReadyPart_PvE_Help>();
    }
    // The panel keeps its page items between chapters and hides those it does not need. Inactive
    // items are therefore left out, as are items of another type, for which the cast gives null.
    static std::vector<std::string> PageTitles(ZuUIL_GameReadyPart_PvE_Help* help) {
        std::vector<std::string> out;
        for (const auto& item : help->p_contentItemList())
            if (auto* page = dynamic_cast<ZuUIL_GameReadyPart_PvE_HelpItem*>(item.Get()))
                if (page->gameObject()->ActiveSelf()) out.push_back(LabelText(page->p_titleLabel()));
        return out;
    }
};

TEST_F(ExpeditionHelpPanelTest, ItOpensOnChapterOneAndAChapterListsItsPagesByNumberedKeys) {
    ZuUIL_GameReadyPart_PvE_Help* help = MakePanel();
    ASSERT_NE(help, nullptr);
    // Init leaves the panel hidden, and activating it is what brings up the first chapter.
    EXPECT_FALSE(help->gameObject()->ActiveSelf());
    EXPECT_EQ(help->p_indexInfoList().size(), 6u);
    help->gameObject()->SetActive(true);

    auto index = help->p_indexScrollView()->GetItemList<ZuUIL_GameReadyPart_PvE_IndexItem>(true);
    ASSERT_TRUE(index.has_value());
    ASSERT_EQ(index->size(), 6u);
    // Positions count from 0 and keys from 1, so the second entry carries the number 02.
    EXPECT_EQ(LabelText((*index)[1]->p_indexTitleLabel()), "PVE_HELP_GUIDE_TITLE_02");
    EXPECT_FLOAT_EQ((*index)[0]->p_widget()->Alpha(), 1.0f);
    // The chosen chapter is opaque and the others are at half strength. A click must change both
    // the old entry and the new one.
    EXPECT_FLOAT_EQ((*index)[1]->p_widget()->Alpha(), 0.5f);
    EXPECT_EQ(PageTitles(help).size(), 5u);

    (*index)[1]->OnClick();
    EXPECT_FLOAT_EQ((*index)[0]->p_widget()->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ((*index)[1]->p_widget()->Alpha(), 1.0f);
    std::vector<std::string> expected;
    // A key is the chapter and then the page, two digits each: page 3 of chapter 2 ends in 02_03.
    // The zero written before the page number holds as long as a chapter has fewer than ten pages.
    for (int page = 1; page <= 6; ++page) expected.push_back("PVE_HELP_GUIDE_SUB_TITLE_02_0" + std::to_string(page));
    EXPECT_EQ(PageTitles(help), expected);
    auto* first = dynamic_cast<ZuUIL_GameReadyPart_PvE_HelpItem*>(help->p_contentItemList().front().Get());
    EXPECT_EQ(LabelText(first->p_descLabel()), "PVE_HELP_GUIDE_SUB_DESC_02_01");

    // A shorter chapter hides the surplus pages; chapter 0 changes nothing.
    help->OnClickIndexItem(5);
    // Chapter 5 has three pages and follows one with six, so three items have to be hidden again.
    EXPECT_EQ(PageTitles(help).size(), 3u);
    help->OnClickIndexItem(0);
    EXPECT_EQ(PageTitles(help).size(), 3u);
    // Chapters 1, 2 and 5 have been shown so far. Chapter 0 was refused and added nothing to the
    // cache.
    EXPECT_EQ(help->p_cachedChapterCount(), 3u);
    help->OnClickIndexItem(2);
    // Chapter 2 was shown before, so coming back to it uses the cached entry and the count stays
    // at 3.
    EXPECT_EQ(help->p_cachedChapterCount(), 3u);
    pf::Destroy(help->gameObject());
}

} // namespace
} // namespace dwtest
