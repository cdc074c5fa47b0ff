// The spot and district choice: which districts may be sent, what the
// refusals log or show, and the spot kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/expedition/ToastRecorder.h"

namespace {

using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using SelectSpot = Duskwarden::PvE::ZuUIP_Expedition_SelectSpotUI;

// Drives a spot selection component built on a bare widget tree and judges it by the messages that
// reach the scene, the toasts shown and the errors logged. The fixture's constructor hooks the
// recorders, builds the tree and initializes the component. Tests then fill the run's area list
// with Areas, hand a district row to the component and read the outcome through SentToScene. The
// recorded lists grow during a test, so a test clears them before a step it wants to judge alone.
// The remaining tests cover the spot kind, guide icon, description area and back key.
ExpeditionAreaData SpotChoiceRow(std::int32_t code, std::int32_t district, ZuE_AREA_FIELD_TYPE type) {
    ExpeditionAreaData row;
    row.code = code;
    row.fieldType = code;
    row.district = district;
    row.districtType = type;
    return row;
}

class SpotChoiceTest : public dwtest::NoticeSceneFixture {
protected:
    // The widget tree is complete before the component is added and initialized: two slots with
    // three cards each, and a selection button under every card.
    SpotChoiceTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Keeps error lines only, so the exact comparisons against errors are not disturbed by
            // lines of other levels.
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        dwtest::RecordToasts(toasts);
        Text("PVE_EXPEDITION_RESTRICT_EXCEPTION_01", "No closed area left");
        run = ZuPvEScene::p_sGameManager();
        pf::SceneObject* screen = pf::CreateChild(*root, "SelectSpot", pf::TemplateRoot::UI);
        for (const char* slot : {"Slot_SelectSpot_01", "Slot_SelectSpot_02"}) {
            pf::SceneObject* s = pf::CreateChild(*screen, slot, pf::TemplateRoot::UI);
            for (const char* card :
                 {"SelectSpotUI_SelectSpot_Nomal", "SelectSpotUI_SelectSpot_Special", "SelectSpotUI_SelectSpot_UnLock"})
                pf::CreateChild(*pf::CreateChild(*s, card, pf::TemplateRoot::UI), "Button_Selected",
                                pf::TemplateRoot::UI);
        }
        spot = screen->AddComponent<SelectSpot>();
        spot->Initialize();
    }
    // The line view set in the constructor captures this fixture, while the log is static and
    // outlives it; without the reset a later log line could reach a destroyed object.
    ~SpotChoiceTest() override { ZuFirebase::ResetForTests(); }

    // Replaces the run's whole area list. Each pair is a field number and whether that field is
    // open, so {202, false} adds field 202 as closed.
    void Areas(std::vector<std::pair<std::int32_t, bool>> areas) {
        run->p_ExpeditionDatas.clear();
        for (const auto& [field, open] : areas) {
            run->p_ExpeditionDatas.emplace_back(field, 0, 3);
            run->p_ExpeditionDatas.back().SetFieldOpen(open);
        }
    }
    // Steps first so that pending messages can arrive, then returns their ids in order of arrival.
    // It empties toScene as well, so a second call reports only what came after the first.
    std::vector<std::int32_t> SentToScene() {
        Step(3);
        std::vector<std::int32_t> ids;
        for (const auto& m : toScene) ids.push_back(m.eventId);
        toScene.clear();
        return ids;
    }

    ZuPvEGameManager* run = nullptr;
    SelectSpot* spot = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> toasts;
};

// A missing row and a row of type NONE are different cases: null gives None, while a row with NONE
// falls back to Normal, as ALLY does.
TEST_F(SpotChoiceTest, DistrictTypesGiveTheirSpotKind) {
    const struct {
        ZuE_AREA_FIELD_TYPE type;
        SelectSpot::SpotType kind;
    } cases[] = {
        {ZuE_AREA_FIELD_TYPE::PATH, SelectSpot::SpotType::Unlock},
        {ZuE_AREA_FIELD_TYPE::SPECIAL, SelectSpot::SpotType::Special},
        {ZuE_AREA_FIELD_TYPE::NORMAL, SelectSpot::SpotType::Normal},
        {ZuE_AREA_FIELD_TYPE::ALLY, SelectSpot::SpotType::Normal},
        {ZuE_AREA_FIELD_TYPE::NONE, SelectSpot::SpotType::Normal},
    };
    for (const auto& c : cases) {
        const ExpeditionAreaData row = SpotChoiceRow(203, 1, c.type);
        EXPECT_EQ(SelectSpot::GetType(&row), c.kind) << static_cast<int>(c.type);
    }
    EXPECT_EQ(SelectSpot::GetType(nullptr), SelectSpot::SpotType::None);
}

// Field 211 is closed in both halves, so only field 202 changes the outcome: open means refusal,
// closed means the choice is sent. The row's own field 203 is in neither list, which shows that
// the decision rests on the run's areas.
TEST_F(SpotChoiceTest, APathDistrictNeedsAClosedAreaOtherThanTheLaboratory) {
    const ExpeditionAreaData path = SpotChoiceRow(203, 1, ZuE_AREA_FIELD_TYPE::PATH);
    // Every area open but the laboratory: a toast and nothing sent.
    Areas({{201, true}, {202, true}, {211, false}});
    // Messages received during setup would otherwise be counted as sent by the choice.
    toScene.clear();
    spot->OnReady2Search(path);
    EXPECT_TRUE(SentToScene().empty());
    EXPECT_EQ(toasts, std::vector<std::string>{"No closed area left"});
    // One closed area left: the choice goes out (the preparation opens at
    // once for a player who is not signed in).
    toasts.clear();
    Areas({{201, true}, {202, false}, {211, false}});
    spot->OnReady2Search(path);
    EXPECT_EQ(SentToScene(),
              std::vector<std::int32_t>{static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION)});
    EXPECT_TRUE(toasts.empty());
}

TEST_F(SpotChoiceTest, OrdinaryDistrictsAreSentAndUnknownTypesAreRefused) {
    Areas({{201, true}});
    toScene.clear();
    for (ZuE_AREA_FIELD_TYPE type :
         {ZuE_AREA_FIELD_TYPE::SPECIAL, ZuE_AREA_FIELD_TYPE::NORMAL, ZuE_AREA_FIELD_TYPE::ALLY}) {
        spot->OnReady2Search(SpotChoiceRow(201, 2, type));
        // The count can be 1 for each type because SentToScene drained the message of the previous
        // round.
        EXPECT_EQ(SentToScene().size(), 1u) << static_cast<int>(type);
    }
    errors.clear();
    // Area and district match the accepted rows above, so the type alone causes the refusal. Here
    // it ends in an error line.
    spot->OnReady2Search(SpotChoiceRow(201, 2, ZuE_AREA_FIELD_TYPE::NONE));
    EXPECT_TRUE(SentToScene().empty());
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid DistrictType"});
}

TEST_F(SpotChoiceTest, AnAreaWithoutARowIsLoggedAndTheScreenStaysClosed) {
    // Hidden beforehand, so that a screen still inactive after the call proves the failed lookup
    // did not open it.
    spot->SetActive(false);
    errors.clear();
    spot->ShowExplorableSpot(299, SpotChoiceRow(299, 1, ZuE_AREA_FIELD_TYPE::NORMAL), nullptr);
    EXPECT_FALSE(spot->activeSelf());
    // The field type stays 0 rather than 299: a failed lookup must not leave the requested area
    // behind as the current one.
    EXPECT_EQ(spot->p_FieldType, 0);
    EXPECT_EQ(errors, std::vector<std::string>{"Failed to find FieldTypeData. fieldType[299]"});
    // The item button of a panel without a district sends nothing.
    errors.clear();
    toScene.clear();
    spot->OnItemInfo(nullptr);
    EXPECT_TRUE(SentToScene().empty());
    EXPECT_EQ(errors, std::vector<std::string>{"ExpeditionAreaData is null."});
}

// The cases fix the precedence. An ally wins although the restricted path comes first in the list,
// and a path wins over an enemy listed before it. Area 211 gets the boss icon with no events at
// all, and events without an icon of their own fall back to PvE_HardEnemy.
TEST_F(SpotChoiceTest, TheGuideIconNamesWhatWaitsInTheDistrict) {
    const auto event = [](Duskwarden::PvE::ZuE_EXPEDITION_EVENT_TYPE type) {
        ExpeditionAreaEventData e;
        e.eventType = static_cast<std::int32_t>(type);
        return e;
    };
    using Ev = Duskwarden::PvE::ZuE_EXPEDITION_EVENT_TYPE;
    const struct {
        const char* what;
        std::int32_t code;
        std::vector<Ev> events;
        const char* icon;
    } cases[] = {
        {"ally and path", 203, {Ev::PATH_RESTRICTED, Ev::FOUND_ALLY}, "PvE_Alliance"},
        {"path", 203, {Ev::ENEMY_APPEAR, Ev::PATH_RESTRICTED}, "PvE_UnLock"},
        {"laboratory path", 203, {Ev::PATH_LABORATORY}, "PvE_Boss"},
        {"the laboratory itself", 211, {}, "PvE_Boss"},
        {"anything else", 203, {Ev::FOUND_ITEM}, "PvE_HardEnemy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh row for each case keeps the events of one case out of the next.
        ExpeditionAreaData row = SpotChoiceRow(c.code, 1, ZuE_AREA_FIELD_TYPE::NORMAL);
        for (Ev type : c.events) row.eventList.push_back(event(type));
        EXPECT_EQ(SelectSpot::SpotDetailUI::GuideIcon(row), c.icon);
    }
}

// The guide label is 20 high and the description gives up 25, so 5 more than the label itself. The
// clip height falls from 200 to 175 and the offset moves by half the loss, 12.5. That holds one
// edge in place, since 12.5 + 175 / 2 = 100, the same as 200 / 2.
TEST_F(SpotChoiceTest, AGuideLineTakesRoomFromTheDescriptionAndNoneGivesItBack) {
    pf::SceneObject* object = pf::CreateChild(*root, "Detail", pf::TemplateRoot::UI);
    pf::CreateChild(*object, "Label_Guide", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>()->SetHeight(20);
    pf::CreateChild(*object, "Sprite_GuideIcon", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    auto* view = pf::CreateChild(*object, "Scrollview", pf::TemplateRoot::UI)->AddComponent<pf::ui::Panel>();
    view->SetClipping(pf::ui::Clipping::SoftClip);
    view->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, 300.0f, 200.0f));
    SelectSpot::SpotDetailUI panel(object, SelectSpot::SpotType::Normal, nullptr, nullptr);
    // The key carries the area 203 and the district 1 of the row shown next, and the text must be
    // registered before Show looks for it.
    Text("PVE_EXPEDITION_203_1_ADD", "Allies wait here");
    panel.Show(SpotChoiceRow(203, 1, ZuE_AREA_FIELD_TYPE::NORMAL));
    EXPECT_TRUE(panel.p_labelGuide()->gameObject()->ActiveSelf());
    EXPECT_EQ(panel.p_labelGuide()->Text(), "Allies wait here");
    EXPECT_EQ(view->BaseClipRegion().w, 200.0f - 25.0f);
    EXPECT_EQ(view->ClipOffset().y, 12.5f);
    // District 2 has no guide text registered. Using the same panel again proves that the earlier
    // reduction is undone and not kept or added to.
    panel.Show(SpotChoiceRow(203, 2, ZuE_AREA_FIELD_TYPE::NORMAL));
    EXPECT_FALSE(panel.p_labelGuide()->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel.p_spriteGuideIcon()->gameObject()->ActiveSelf());
    EXPECT_EQ(view->BaseClipRegion().w, 200.0f);
    EXPECT_EQ(view->ClipOffset().y, 0.0f);
}

// The return value tells whether the key was used. The first call hides the screen and returns
// true; the second finds it hidden and returns false, leaving the key to others.
TEST_F(SpotChoiceTest, TheBackKeyClosesAShownScreenAndIsNotUsedWhenHidden) {
    spot->SetActive(true);
    EXPECT_TRUE(spot->OnBack());
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_FALSE(spot->OnBack());
}

} // namespace
