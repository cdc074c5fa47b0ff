// The research screen built from its template: the perk page slots for the
// page counts at the slot limit's edges, and the potentials' two lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "lobby/research/ZuUIL_ExperimentPart_Potential.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/lobby/ResearchFixture.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PotentialSkillData;
using Duskwarden::Model::Product;
using Duskwarden::Model::UserPotentialSkill;

// Below the limit of eight the slot count is pages plus one, the extra slot being the one that
// sells the next page: 7 pages give 8 slots. At 8 pages the count stays 8, so the last slot holds
// a page and nothing is for sale.
TEST_F(ResearchScreen, PerkSlotsFollowThePageCountUpToEight) {
    struct Case {
        int pages;
        int slots;
        bool purchaseSlot;
        const char* product;
    };
    // The empty product of the last row is never compared, because that row has no purchase slot.
    // The product number equals the pages already there: with 7 pages the slot sells PPE007.
    const Case cases[] = {{0, 1, true, "PPE000"}, {1, 2, true, "PPE001"}, {7, 8, true, "PPE007"}, {8, 8, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        ZuUIL_ExperimentPart_Perk* part = screen->p_partPerk();
        // One part takes all four cases in turn, so each call must replace the pages of the call
        // before.
        part->SetData(Pages(c.pages), std::nullopt);
        EXPECT_EQ(part->p_slotCount(), c.slots);
        EXPECT_EQ(ZuUIL_ExperimentPart_Perk::p_curDataCount(), c.pages);
        EXPECT_EQ(part->GetIndexResearchItem(c.slots - 1) != nullptr, true);
        EXPECT_EQ(part->GetIndexResearchItem(c.slots), nullptr) << "an index at the slot count has no slot";
        const auto* last = part->GetIndexResearchItem(c.slots - 1)->GetComponent<ZuUIL_Experiment_PerkItem>();
        // A slot without a perk is the purchase slot. With 1 page, index 0 holds the page and
        // index 1 is the slot without one.
        EXPECT_EQ(!last->p_perk().has_value(), c.purchaseSlot);
        if (c.purchaseSlot) {
            EXPECT_EQ(ZuUIL_ExperimentPart_Perk::PurchaseProductId(c.pages), c.product);
        }
        EXPECT_EQ(part->GetIndexResearchItem(0)->Name(), "Item_00");
        if (c.pages == 0) {
            EXPECT_FALSE(part->p_selectedPerk()) << "no page, nothing selected";
        }
    }
}

TEST_F(ResearchScreen, TheFirstOrTheWantedPageIsSelected) {
    ZuUIL_ExperimentPart_Perk* part = screen->p_partPerk();
    // The fixture's pages are numbered from 100, so pages[2] is number 102 and carries the name
    // "page 2".
    const auto pages = Pages(3);
    part->SetData(pages, std::nullopt);
    ASSERT_TRUE(part->p_selectedPerk());
    EXPECT_EQ(part->p_selectedPerk()->num, 100);
    EXPECT_TRUE(part->GetIndexResearchItem(0)->GetComponent<ZuUIL_Experiment_PerkItem>()->p_isSelected());

    // The same part is filled again while page 100 is still selected. Choosing page 102 must also
    // take the mark off the first slot, or two slots would look selected.
    part->SetData(pages, pages[2]);
    EXPECT_EQ(part->p_selectedPerk()->num, 102);
    EXPECT_FALSE(part->GetIndexResearchItem(0)->GetComponent<ZuUIL_Experiment_PerkItem>()->p_isSelected());
    EXPECT_TRUE(part->GetIndexResearchItem(2)->GetComponent<ZuUIL_Experiment_PerkItem>()->p_isSelected());
    EXPECT_EQ(part->p_customNameLabel()->Text(), "page 2");
}

// A reused slot shows each page in its own family's colour; a page without a
// main perk the table knows takes no family's colour (white) and no icon.
TEST_F(ResearchScreen, ASlotTakesItsPagesFamilyColourOrNone) {
    // The page with a known family comes first on purpose: the two after it are shown in slot 0 as
    // well, so a colour or icon left over from the first would fail their checks. The second has
    // no main perk at all (0), the third one that the table lacks (99999).
    struct Case {
        PerkApi::PerkPreset page;
        pf::Color32 shadow;
        bool mainIcon;
    };
    const Case cases[] = {
        {PerkApi::PerkPreset(1, 1, "red", 30001, 30101, 30201), {0x8E, 0x40, 0x2E, 0x33}, true},
        {PerkApi::PerkPreset(2, 1, "bought", 0, 0, 0), {255, 255, 255, 255}, false},
        {PerkApi::PerkPreset(3, 1, "newer table", 99999, 30101, 0), {255, 255, 255, 255}, false},
    };
    ZuUIL_ExperimentPart_Perk* part = screen->p_partPerk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.name);
        part->SetData({c.page}, std::nullopt);
        pf::SceneObject* slot = part->GetIndexResearchItem(0);
        const auto sprite = [slot](const char* path) {
            return slot->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Sprite>();
        };
        // The colour is compared as bytes, which avoids rounding differences between
        // floating-point channels.
        EXPECT_EQ(sprite("Info/Sprite_ShadowEffect")->GetColor().ToColor32(), c.shadow);
        EXPECT_EQ(sprite("Info/Sprite_PerkIcon_Main")->Enabled(), c.mainIcon);
        EXPECT_TRUE(slot->transform()->Find("Info")->gameObject()->ActiveSelf()) << "the page is still listed";
        EXPECT_EQ(part->p_selectedPerk()->num, c.page.num);
    }
}

TEST_F(ResearchScreen, ClosingThePerkPageRefillsItOnTheNextShowing) {
    // SetData is handed its pages, but _ChangePart takes no argument and refills from the player's
    // own list, so that list has to hold the same two pages.
    ZuPlayerInfo::Get().p_perkPresetList = Pages(2);
    ZuUIL_ExperimentPart_Perk* part = screen->p_partPerk();
    part->SetData(Pages(2), Pages(2)[1]);
    part->_ChangePart();
    EXPECT_EQ(part->p_selectedPerk()->num, 101) << "a filled page keeps its selection";
    // Closing resets the shared page count to 0. While it was 2, _ChangePart left page 101
    // selected; at 0 the same call fills the page anew and drops that choice for page 100.
    part->_ClosePart();
    EXPECT_EQ(ZuUIL_ExperimentPart_Perk::p_curDataCount(), 0);
    part->_ChangePart();
    EXPECT_EQ(part->p_selectedPerk()->num, 100) << "a fresh entry selects the first page";
}

// Three products of the default potential, a timed one and a team one, and a
// product whose potential row is missing.
class ResearchPotentials : public ResearchScreen {
protected:
    // The base fixture runs first, so the product table set here is the one the tests are left
    // with.
    void SetUp() override {
        ResearchScreen::SetUp();
        ProductDB::Model model;
        const auto product = [&](const char* id, const char* subType) {
            model.products.emplace_back(id, Goods(GoodsType::POTENTIAL_SKILL, subType, 1));
        };
        product("P03", "TEAMPOT");
        product("P01", "DEFAULT");
        product("P02", "TIMED");
        product("P04", "MISSING");
        // A row is tied to its product by the type, which equals the product's subtype: P01 sells
        // skill 6001 through DEFAULT. The play mode decides the list, NORMAL for the classic one
        // and TEAM for the team one. No row is called MISSING, so P04 must add no entry to either.
        const auto row = [&](const char* type, int skill, PlayMode mode) {
            PotentialSkillData data;
            data.type = type;
            data.characterSpecialty = skill;
            data.playMode = mode;
            model.potentialSkills.push_back(data);
        };
        row("DEFAULT", 6001, PlayMode::NORMAL);
        row("TIMED", 6002, PlayMode::NORMAL);
        row("TEAMPOT", 6003, PlayMode::TEAM);
        GameDB::set_product(std::make_shared<ProductDB>(model));
    }
    // Replaces everything the player owns, so a skill left out is no longer owned. The list is
    // taken by value, and SetExpiredTime runs on that copy before the player's data receives it.
    void Own(std::vector<UserPotentialSkill> owned) {
        for (auto& p : owned) p.SetExpiredTime();
        ZuPlayerInfo::Get().p_potentialList = owned;
    }
    // Reduces the entries to their skill ids in list order, so a comparison checks the order as
    // well as the contents.
    static std::vector<int> Skills(const std::vector<ZuUIL_ExperimentPart_Potential::ItemData>& entries) {
        std::vector<int> ids;
        for (const auto& e : entries) ids.push_back(e.userPotentialSkill.skillId);
        return ids;
    }
};

TEST_F(ResearchPotentials, TheDefaultStaysWithoutTimeAndRunOutOnesLeave) {
    struct Case {
        std::int64_t defaultMs, timedMs, teamMs;
        std::vector<int> classic, team;
    };
    const Case cases[] = {
        {0, 0, 0, {6001}, {}},                    // the default at 0 s stays; the others have run out
        {0, 1, 1, {6001, 6002}, {6003}},          // one millisecond left is still listed
        {5000, -1, 60000, {6001}, {6003}},        // below zero is run out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timedMs);
        Own({{6001, c.defaultMs, true, 20}, {6002, c.timedMs, false, 20}, {6003, c.teamMs, false, 40}});
        // True asks for the classic list and false for the team one. Both are worked out from the
        // product table and the player's list alone, without any entry objects on the screen.
        EXPECT_EQ(Skills(ZuUIL_ExperimentPart_Potential::FindPotentialData(true)), c.classic);
        EXPECT_EQ(Skills(ZuUIL_ExperimentPart_Potential::FindPotentialData(false)), c.team);
    }
    // The default is exempt from running out, not from being owned: with only 6002 owned, 6001
    // must not appear.
    Own({{6002, 1000, false, 20}});
    EXPECT_EQ(Skills(ZuUIL_ExperimentPart_Potential::FindPotentialData(true)), std::vector<int>{6002})
        << "a potential not owned is not listed";
}

TEST_F(ResearchPotentials, TheClassicListSelectsTheDefaultAndHidesSurplusEntries) {
    Own({{6001, 0, true, 20}, {6002, 60000, false, 20}, {6003, 60000, false, 40}});
    ZuUIL_ExperimentPart_Potential* part = screen->p_partPotential();
    part->UpdateClaasicPotentials();
    part->UpdateTeamPotentials();
    // The sizes are asserted rather than expected, because the lines below index into both lists.
    ASSERT_EQ(part->p_classicItems().size(), 2u);
    ASSERT_EQ(part->p_teamItems().size(), 1u);
    EXPECT_TRUE(part->p_classicItems()[0]->p_isSelected());
    EXPECT_FALSE(part->p_teamItems()[0]->p_isSelected()) << "no team entry selects itself";
    // The label shows the Korean text itself here. It is also a localization key, which
    // ResearchPotentialRows maps to "No limit".
    EXPECT_EQ(part->p_timeLabel()->Text(), "무기한");

    // The timed one runs out: fewer entries than entry objects hides the surplus.
    Own({{6001, 0, true, 20}, {6002, 0, false, 20}});
    // Entry objects are kept for reuse: the second one stays in p_classicItems and is only made
    // inactive. The size of that list is therefore not the number of potentials shown.
    part->UpdateClaasicPotentials();
    EXPECT_TRUE(part->p_classicItems()[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(part->p_classicItems()[1]->gameObject()->ActiveSelf());
}

TEST_F(ResearchPotentials, AnUnselectedEntryThatRunsOutLeavesAtOnce) {
    Own({{6001, 0, true, 20}, {6002, 2000, false, 20}});
    ZuUIL_ExperimentPart_Potential* part = screen->p_partPotential();
    part->UpdateClaasicPotentials();
    ASSERT_EQ(part->p_classicItems().size(), 2u);
    ZuUIL_Experiment_PotentialItem* timed = part->p_classicItems()[1].Get();
    // The expiry is reported by hand, so the test need not wait out the 2000 ms. For an entry that
    // is not selected it hides the entry and sets the owned potential's time to 0, while the
    // selection stays on the default.
    part->OnEntryExpired(*timed);
    EXPECT_FALSE(timed->gameObject()->ActiveSelf());
    EXPECT_EQ((*ZuPlayerInfo::Get().p_potentialList)[1].remainTime, 0);
    EXPECT_TRUE(part->p_classicItems()[0]->p_isSelected());

    // The selected one running out rebuilds the list, which selects the default again.
    Own({{6001, 0, true, 20}, {6002, 2000, false, 20}});
    part->UpdateClaasicPotentials();
    timed = part->p_classicItems()[1].Get();
    // The click moves the selection to the timed entry, which is what makes the expiry below take
    // the other path.
    timed->OnClick_Btn();
    part->OnEntryExpired(*timed);
    EXPECT_FALSE(timed->gameObject()->ActiveSelf());
    EXPECT_TRUE(part->p_classicItems()[0]->p_isSelected());
}

} // namespace

#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

TEST(ResearchPerkChoice, EachLevelSetsItsOwnFieldsAndKeepsThePage) {
    // WithChoice returns a new page and leaves this one as it is, so every case starts from the
    // same perks.
    const PerkApi::PerkPreset page(7, 3, "mine", 30001, 30101, 30201);
    const auto row = [](int id, int category, int level) {
        PerkData data;
        data.id = id;
        data.category = category;
        data.level = level;
        return data;
    };
    struct Case {
        PerkData row;
        int category, first, second;
    };
    // The level decides which field the row sets: 1 the main perk, 100 the first normal perk, 200
    // the second. A main perk is stored by its category, not its id: row 20001 of category 20000
    // gives 20000.
    const Case cases[] = {
        {row(20001, 20000, 1), 20000, 0, 0},          // another main perk clears both normal perks
        {row(30102, 30001, 100), 30001, 30102, 30201}, // a first normal perk keeps the second
        {row(30202, 30001, 200), 30001, 30101, 30202}, // and the other way round
        {row(99, 5, 7), 30001, 30101, 30201},          // an unknown level changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.level);
        const PerkApi::PerkPreset next = ZuUIL_Experiment_Perk_Edit::WithChoice(page, c.row);
        EXPECT_EQ(next.category, c.category);
        EXPECT_EQ(next.baseFirst, c.first);
        EXPECT_EQ(next.baseSecond, c.second);
        EXPECT_EQ(next.num, 7);
        EXPECT_EQ(next.userNum, 3);
        EXPECT_EQ(next.name, "mine");
    }
}

class ResearchEditor : public ResearchScreen {
protected:
    void SetUp() override {
        ResearchScreen::SetUp();
        // The recording box takes the place of the global message box, so the tests can read which
        // messages the editor asked for.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        editor = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment_Perk_Edit"))
                     ->GetComponent<ZuUIL_Experiment_Perk_Edit>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // editor without checking it.
        ASSERT_NE(editor, nullptr);
    }
    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_Experiment_Perk_Edit* editor = nullptr;
};

TEST_F(ResearchEditor, ABlankPageRefusesNormalPerksAndTheWayBack) {
    editor->SetData(true, PerkApi::PerkPreset(9, 1, "fresh", 0, 0, 0));
    EXPECT_FALSE(editor->p_isSetPerkMain());
    editor->OnClick_Btn_PerkIconNormal1();
    EXPECT_EQ(box->Last().message, "SB_PERK_21");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    // True means the editor has dealt with the back key itself: it stays open and shows a message
    // instead.
    EXPECT_TRUE(editor->OnBack()) << "the back key is taken";
    EXPECT_EQ(box->Last().message, "SB_PERK_12");

    // A page with its main perk but one normal perk missing still may not leave.
    editor->SetData(false, PerkApi::PerkPreset(9, 1, "fresh", 30001, 30101, 0));
    EXPECT_TRUE(editor->p_isSetPerkMain());
    EXPECT_TRUE(editor->p_isSetPerkNormal(0));
    EXPECT_FALSE(editor->p_isSetPerkNormal(1));
    // Earlier messages stay recorded, so Last() could not show that no new one came. The count
    // can.
    const std::size_t boxes = box->shown.size();
    editor->OnClick_Btn_PerkIconNormal2();
    EXPECT_EQ(box->shown.size(), boxes) << "with a main perk the normal button is not refused";
    EXPECT_TRUE(editor->OnBack());
    EXPECT_EQ(box->Last().message, "SB_PERK_12");
}

TEST_F(ResearchEditor, RenamingKeepsThePerksAndTellsThePlayer) {
    editor->SetData(false, PerkApi::PerkPreset(9, 1, "old", 30001, 30101, 30201));
    editor->ChangedCustomName("new");
    EXPECT_EQ(editor->GetPerk().name, "new");
    EXPECT_EQ(editor->GetPerk().category, 30001);
    EXPECT_EQ(editor->GetPerk().baseSecond, 30201);
    EXPECT_EQ(box->Last().message, "SB_PERK_23");
}

} // namespace

namespace {

TEST_F(ResearchEditor, ThePageNamedDefaultShowsItsLocalisedNameEverywhere) {
    ZuUIL_ExperimentPart_Perk* part = screen->p_partPerk();
    const std::vector<PerkApi::PerkPreset> pages{PerkApi::PerkPreset(1, 1, "DEFAULT", 0, 0, 0)};
    part->SetData(pages, std::nullopt);
    // The expected text comes from the same lookup the screen uses, so the test does not depend on
    // the wording in the table.
    const std::string shown = LocalizationDB::Dynamic("SB_PERK_22");
    EXPECT_EQ(part->GetIndexResearchItem(0)->GetComponent<ZuUIL_Experiment_PerkItem>()->p_nameLabel()->Text(), shown);
    EXPECT_EQ(part->p_customNameLabel()->Text(), shown);
    editor->SetData(false, pages[0]);
    EXPECT_EQ(editor->GetPerk().GetName(), shown);
    EXPECT_EQ(editor->GetPerk().name, "DEFAULT") << "the stored name stays for the server";
}

} // namespace

#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"

namespace {

// The potential rows and skills of the sample tables (content/metaData), each
// potential sold by one product: the default FINDBREAD (skill 6001) and
// ACCELATE (6005) are classic potentials, WIDE_HEAL (6303) and TEAM_FINDBREAD
// (6001 again) team ones. The player owns what each test gives him.
// The detail area describes the skill row.
class ResearchPotentialRows : public ResearchScreen {
protected:
    void SetUp() override {
        ResearchScreen::SetUp();
        ProductDB::Model model = pf::FromJson<ProductDB::Model>(dwtest::SampleMetaData("product"));
        ASSERT_EQ(model.potentialSkills.size(), 4u);
        GameDB::set_product(std::make_shared<ProductDB>(model));
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(dwtest::SampleMetaData("skill"))));
        // The texts are static and shared by all tests, so they are cleared before filling here
        // and again in TearDown. Descriptions are found under "Skill_Desc/" and the skill id.
        LocalizationDB::localData.clear();
        LocalizationDB::localData["Skill_Desc/6001"] = "Finds bread.";
        LocalizationDB::localData["Skill_Desc/6005"] = "Runs faster.";
        LocalizationDB::localData["Skill_Desc/6303"] = "Heals around.";
        LocalizationDB::localData["무기한"] = "No limit";
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        ResearchScreen::TearDown();
    }
    // Owned potentials by skill id and time left (0: the default's, no time).
    static void Own(std::vector<std::pair<std::int32_t, std::int64_t>> skills) {
        std::vector<UserPotentialSkill> owned(skills.size());
        for (std::size_t i = 0; i < skills.size(); ++i) {
            owned[i].skillId = skills[i].first;
            // The time goes in before SetExpiredTime, which takes no argument and can only find it
            // in the entry.
            owned[i].remainTime = skills[i].second;
            owned[i].SetExpiredTime();
        }
        ZuPlayerInfo::Get().p_potentialList = owned;
    }
    // Reads the entry objects on the screen, unlike the helper of the same name above, and skips
    // inactive ones because surplus objects stay in the list.
    static std::vector<std::int32_t> Skills(const auto& entries) {
        std::vector<std::int32_t> ids;
        for (const auto& entry : entries)
            if (entry->gameObject()->ActiveSelf()) ids.push_back(entry->p_itemData().userPotentialSkill.skillId);
        return ids;
    }
};

TEST_F(ResearchPotentialRows, TheDetailAreaNamesTheListAndDescribesTheSkill) {
    Own({{6005, 60000}, {6303, 60000}});
    ZuUIL_ExperimentPart_Potential* part = screen->p_partPotential();
    part->UpdateClaasicPotentials();
    part->UpdateTeamPotentials();
    EXPECT_EQ(Skills(part->p_classicItems()), std::vector<std::int32_t>{6005});
    EXPECT_EQ(Skills(part->p_teamItems()), std::vector<std::int32_t>{6303});
    EXPECT_EQ(part->p_typeLabel()->Text(), "") << "without the default potential nothing selects itself";

    struct Case {
        ZuUIL_Experiment_PotentialItem* entry;
        const char* type;
        const char* desc;
    };
    // The team entry is clicked first, so that the classic click after it has a selection in the
    // other list to clear. The check after the loop relies on this order.
    const Case cases[] = {{part->p_teamItems()[0].Get(), "STORE_POTENTIAL_02", "Heals around."},
                          {part->p_classicItems()[0].Get(), "STORE_POTENTIAL_01", "Runs faster."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        c.entry->OnClick_Btn();
        EXPECT_EQ(part->p_typeLabel()->Text(), c.type);
        EXPECT_EQ(part->p_descLabel()->Text(), c.desc);
        EXPECT_NE(part->p_timeLabel()->Text(), "No limit") << "a timed potential counts down";
        EXPECT_TRUE(c.entry->p_isSelected());
    }
    EXPECT_FALSE(part->p_teamItems()[0]->p_isSelected()) << "one entry of both lists is selected";
}

// The sample's default potential is FINDBREAD's row: the classic list selects
// it and the detail describes its skill.
TEST_F(ResearchPotentialRows, TheSamplesDefaultPotentialIsFindbread) {
    // Owning skill 6001 once is enough for two rows, FINDBREAD in the classic list and
    // TEAM_FINDBREAD in the team one. Both are listed although the time left is 0.
    Own({{6001, 0}, {6303, 60000}});
    ZuUIL_ExperimentPart_Potential* part = screen->p_partPotential();
    part->UpdateClaasicPotentials();
    part->UpdateTeamPotentials();
    EXPECT_EQ(Skills(part->p_classicItems()), std::vector<std::int32_t>{6001});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(Skills(part->p_teamItems()), (std::vector<std::int32_t>{6001, 6303}))
        << "a team row of the default's skill is listed too, in product order";
    EXPECT_TRUE(part->p_classicItems()[0]->p_isSelected());
    // Both lists hold an entry for 6001 with the same description, so the type label is what shows
    // that the classic one is selected.
    EXPECT_EQ(part->p_typeLabel()->Text(), "STORE_POTENTIAL_01");
    EXPECT_EQ(part->p_descLabel()->Text(), "Finds bread.");
    EXPECT_EQ(part->p_timeLabel()->Text(), "No limit");
}

} // namespace
