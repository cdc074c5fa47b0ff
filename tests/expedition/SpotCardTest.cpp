// The spot choice's cards and panels as the player sees them: the guide
// units and their pictures and lines, the explore progress and its tooltip,
// the drop markers, the guide page and the developer button.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Application.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using Duskwarden::PvE::ISkinCameraRenderer;
using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using SpotScreen = Duskwarden::PvE::ZuUIP_Expedition_SelectSpotUI;

// The two areas the tests open: an ordinary one, and the laboratory, which shows no explore
// progress.
constexpr std::int32_t kSpotArea = 203;
constexpr std::int32_t kSpotLab = 211;

// A still picture renderer that notes what it is told.
class SpotCardRenderer : public pf::Component, public ISkinCameraRenderer {
public:
    void ClearSkin() override { told.push_back("clear"); }
    void SetSkin(int skinCode, bool isLive2D, int transformMode, bool fullTexture) override {
        told.push_back("skin " + std::to_string(skinCode) + (isLive2D ? " live" : " still") + " " +
                       std::to_string(transformMode) + (fullTexture ? " full" : " part"));
    }
    // Monster pictures, grey and motions are dropped, so the last entry in told is the latest
    // picture or clear and the tests can read the still's state from it.
    void SetPvEMonsterSkin(int) override {}
    void GrayScale(bool, float) override {}
    void PlayMotion(const std::string&, float) override {}
    std::vector<std::string> told;
};

ExpeditionAreaData SpotCardDistrict(std::int32_t district, ZuE_AREA_FIELD_TYPE type) {
    ExpeditionAreaData row;
    // One code serves as both the area's code and its field type. A test that wants another area
    // has to change both, as the laboratory test does.
    row.code = kSpotArea;
    row.fieldType = kSpotArea;
    row.district = district;
    row.districtType = type;
    return row;
}

// Sets up the tables, texts and areas a spot choice needs and works the real screen built from its
// template. A test calls Screen and Team, in either order, then shows districts and reads the
// cards, the guides and the panels through the screen's accessors. The tables are global, so the
// constructor fills them and the destructor empties them around every test.
class SpotCardTest : public dwtest::NoticeSceneFixture {
protected:
    SpotCardTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        // A fixed seed makes the guide draws the same on every run, so the tests that count random
        // results cannot fail now and then.
        pf::EngineRandom::InitState(20261230);
        run = ZuPvEScene::p_sGameManager();
        // Three classes, one skin each.
        CharacterDB::Model characters;
        // Each class owns exactly one skin, so a skin code leads back to one class: 7001 to class
        // 7, for example.
        for (const auto& [cls, skin] : std::map<std::int32_t, std::int32_t>{{1, 1001}, {7, 7001}, {9, 9001}}) {
            CharacterClassData row;
            row.characterNum = cls;
            row.defaultSkinCode = skin;
            row.skins = {skin};
            characters.characters.push_back(row);
        }
        GameDB::set_character(std::make_shared<CharacterDB>(std::move(characters)));
        FieldTypeDB::Model fields;
        for (std::int32_t code : {kSpotArea, kSpotLab}) {
            FieldTypeData area;
            area.code = code;
            fields.fields.push_back(area);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
        ItemDB::Model items;
        // Item 1 is epic and item 2 legendary. Other codes have no row, which the drop marker test
        // uses with 99.
        for (const auto& [code, grade] : std::map<std::int32_t, Duskwarden::Model::ItemGrade>{
                 {1, Duskwarden::Model::ItemGrade::EPIC}, {2, Duskwarden::Model::ItemGrade::LEGEND}}) {
            ItemData item;
            item.code = code;
            item.itemGrade = grade;
            items.items.push_back(item);
        }
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        run->p_ExpeditionDatas.clear();
        // Explored 2 times out of 3, the numbers the progress test expects to read back.
        run->p_ExpeditionDatas.emplace_back(kSpotArea, 2, 3);
        run->p_ExpeditionDatas.back().SetFieldOpen(true);
        run->p_ExpeditionDatas.emplace_back(kSpotLab, 0, 1);
        run->p_ExpeditionDatas.back().SetFieldOpen(true);
        Text("PVE_EXPEDITION_ZIVIDU_DEFAULT_0_00", "Zividu's line");
        Text("PVE_EXPEDITION_JENNY_DEFAULT_0_00", "Jenny's line");
        Text("PVE_EXPEDITION_XIUKAI_DEFAULT_0_00", "Xiukai's line");
    }
    ~SpotCardTest() override {
        // These tables are shared by the whole process; left in place, they would be seen by the
        // next test.
        GameDB::set_character(nullptr);
        GameDB::set_fieldType(nullptr);
        GameDB::set_item(nullptr);
        GameDB::set_expeditionArea(nullptr);
        pf::EngineRandom::SetGenerator(nullptr);
        // The line view set in the constructor captures this fixture, so the log is reset before
        // its members go.
        ZuFirebase::ResetForTests();
    }

    // The team of those skins, in slot order.
    void Team(const std::vector<std::int32_t>& skins) {
        // A new team each time, so no units are left from an earlier call with more skins.
        run->myTeam = std::make_shared<ZuPvETeam>();
        run->myTeam->SetTeam(true);
        // There are three slots, so the list of skins must not be longer than three.
        const ZuPvETeam::CharacterID slots[] = {ZuPvETeam::CharacterID::FIRST, ZuPvETeam::CharacterID::SECOND,
                                                ZuPvETeam::CharacterID::THIRD};
        for (std::size_t i = 0; i < skins.size(); ++i) {
            ExpeditionUnitData row;
            // Every unit has class 1 whatever its skin. A guide with skin 7001 that speaks Jenny's
            // line therefore shows that the line follows the skin and not the unit's class.
            row.unitClass = 1;
            row.unitGrade = 201;
            row.health = 100;
            row.stamina = 50;
            auto unit = std::make_shared<ZuPvECharacter>(row);
            unit->SetSkinCode(skins[i]);
            run->myTeam->AddCharacter(slots[i], unit);
        }
    }
    // The screen from its template, the option as given; a still renderer on
    // every card.
    void Screen(bool animatedPortraits, bool developer = false) {
        // The option and the build kind are set before the template is built, because the
        // developer button depends on the build kind at that time.
        ZuUserConfig::Instance().SetPVELive2DOption(animatedPortraits);
        pf::Application::SetDevelopmentBuild(developer);
        pf::SceneObject* object = Build("UI/UIP_SpotCardTest", SpotScreen::BuildTemplate);
        // Hidden cards are included, so whichever kind of card is shown later already has its
        // renderer when the screen is initialized.
        for (pf::SceneObject* still : Named(object, "UIL_SkinRenderer")) still->AddComponent<SpotCardRenderer>();
        spot = object->GetComponent<SpotScreen>();
        spot->Initialize();
        // The screen starts closed; ShowExplorableSpot is what opens it.
        spot->SetActive(false);
    }
    static std::vector<pf::SceneObject*> Named(pf::SceneObject* at, const std::string& name) {
        std::vector<pf::SceneObject*> found;
        // The true includes inactive objects, without which hidden cards and the hidden developer
        // button would not be found.
        for (pf::Transform* t : at->GetComponentsInChildren<pf::Transform>(true))
            if (t->gameObject()->Name() == name) found.push_back(t->gameObject());
        return found;
    }
    // The card shown in a slot.
    static const SpotScreen::SpotUI* Shown(const SpotScreen::Cards& cards) {
        for (const auto& [kind, card] : cards)
            if (card.p_shown()) return &card;
        return nullptr;
    }
    static SpotCardRenderer* Still(const SpotScreen::SpotUI& card) {
        pf::SceneObject* still = ZuUIComponent::FindChildObject(card.gameObject()->transform(), "UIL_SkinRenderer");
        return still ? still->GetComponent<SpotCardRenderer>() : nullptr;
    }
    // Opens two districts of one area, an ordinary and a special one. The second goes in by
    // pointer, and other tests pass null there for a choice with one card.
    void ShowTwo() {
        const ExpeditionAreaData first = SpotCardDistrict(1, ZuE_AREA_FIELD_TYPE::NORMAL);
        const ExpeditionAreaData second = SpotCardDistrict(2, ZuE_AREA_FIELD_TYPE::SPECIAL);
        spot->ShowExplorableSpot(kSpotArea, first, &second);
    }

    ZuPvEGameManager* run = nullptr;
    SpotScreen* spot = nullptr;
    std::vector<std::string> errors;
};

TEST_F(SpotCardTest, GuideUnitsAreTwoDifferentUnitsOrTheOnlyOneTwice) {
    const struct {
        std::vector<std::int32_t> team;
        bool different;
    } cases[] = {{{1001}, false}, {{1001, 7001}, true}, {{1001, 7001, 9001}, true}};
    Screen(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team.size());
        Team(c.team);
        // The guides are drawn at random, so one round could differ by luck. Twenty rounds per
        // team make a repeated unit very likely to show up.
        for (int round = 0; round < 20; ++round) {
            ShowTwo();
            const auto& guides = spot->p_guides();
            // There are two guides even for a team of one; the same unit then stands in both
            // places.
            ASSERT_EQ(guides.size(), 2u);
            EXPECT_EQ(guides[0] != guides[1], c.different);
            for (const auto& [skin, slot] : guides) {
                ASSERT_GE(slot, 0);
                // The bounds are checked first because the slot is used as an index into the team
                // just below.
                ASSERT_LT(static_cast<std::size_t>(slot), c.team.size());
                EXPECT_EQ(skin, c.team[static_cast<std::size_t>(slot)]) << "a unit's own skin and slot";
            }
            spot->Close();
        }
    }
}

TEST_F(SpotCardTest, EachOfThreeUnitsIsEquallyLikelyToGuideTheFirstCard) {
    Screen(false);
    Team({1001, 7001, 9001});
    std::map<std::int32_t, int> first;
    // With three equal chances, 600 rounds give about 200 for each slot, and a count from 141 to
    // 259 passes. The usual spread is about 12, so the margin of 60 leaves room for chance but
    // catches a draw that favours a slot.
    constexpr int kRounds = 600;
    for (int round = 0; round < kRounds; ++round) {
        ShowTwo();
        // The second part of a guide is its team slot; the first is its skin.
        ++first[spot->p_guides()[0].second];
        // Closing ends the choice so that the next round starts a new one.
        spot->Close();
    }
    for (std::int32_t slot : {0, 1, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_GT(first[slot], kRounds / 3 - 60);
        EXPECT_LT(first[slot], kRounds / 3 + 60);
    }
}

TEST_F(SpotCardTest, WithoutAnimatedPortraitsACardShowsAStillPictureAndTheGuidesLine) {
    Screen(false);
    Team({7001});
    ShowTwo();
    const SpotScreen::SpotUI* card = Shown(spot->p_uiSpot_01());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->p_skinTexture(), nullptr) << "the render view is removed at once";
    EXPECT_TRUE(Named(card->gameObject(), "UIP_SkinRender").empty());
    ASSERT_NE(Still(*card), nullptr);
    // Only the last entry is compared, so it does not matter whether the renderer was cleared
    // before the picture was set.
    EXPECT_EQ(Still(*card)->told.back(), "skin 7001 still 0 full");
    EXPECT_EQ(card->p_labelDialogue()->Text(), "Jenny's line");
    const SpotScreen::SpotUI* second = Shown(spot->p_uiSpot_02());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->p_labelDialogue()->Text(), "Jenny's line") << "the only unit guides both";
    spot->Close();
    // The card object outlives the closing, so the same renderer can be asked again.
    EXPECT_EQ(Still(*card)->told.back(), "clear");
}

TEST_F(SpotCardTest, WithAnimatedPortraitsTheRenderViewShowsTheGuidesTeamSlotOnly) {
    Screen(true);
    Team({1001, 7001, 9001});
    ShowTwo();
    for (const SpotScreen::Cards* slot : {&spot->p_uiSpot_01(), &spot->p_uiSpot_02()}) {
        const SpotScreen::SpotUI* card = Shown(*slot);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->p_skinTexture(), nullptr);
        // The first card belongs to guide 0 and the second to guide 1; comparing the addresses
        // tells which one this round looks at.
        const std::int32_t guideSlot = spot->p_guides()[slot == &spot->p_uiSpot_01() ? 0 : 1].second;
        const auto textures = card->p_skinTexture()->GetComponentsInChildren<pf::ui::TextureWidget>(true);
        // One texture for each team slot, hidden ones included, so the index in this list can be
        // compared with the guide's slot.
        ASSERT_EQ(textures.size(), 3u);
        for (std::size_t i = 0; i < textures.size(); ++i) {
            EXPECT_EQ(textures[i]->gameObject()->ActiveSelf(), static_cast<std::int32_t>(i) == guideSlot) << i;
        }
        // A renderer that was never called and one that was cleared last both count as showing no
        // still picture.
        EXPECT_TRUE(Still(*card)->told.empty() || Still(*card)->told.back() == "clear") << "no still picture";
    }
}

TEST_F(SpotCardTest, AGuideWhoseSkinNoClassOwnsReadsTheNoneLine) {
    // The key is found from the skin through its owning class: 7001 belongs to class 7. No class
    // lists 4242, so the name in the key becomes NONE.
    EXPECT_EQ(SpotScreen::SpotUI::GuideLineKey(7001), "PVE_EXPEDITION_JENNY_DEFAULT_0_00");
    EXPECT_EQ(SpotScreen::SpotUI::GuideLineKey(4242), "PVE_EXPEDITION_NONE_DEFAULT_0_00");
}

TEST_F(SpotCardTest, TheProgressShowsCountOverMaximumAndTheLaboratoryHasNone) {
    Screen(false);
    Team({1001});
    ShowTwo();
    ZuUISlider* slider = spot->p_sliderExploreRate();
    ASSERT_NE(slider, nullptr);
    // The slider holds a share from 0 to 1, here 2 of 3, while its label keeps the two whole
    // numbers.
    EXPECT_NEAR(slider->Value(), 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(slider->p_label()->Text(), "2 / 3");
    EXPECT_TRUE(spot->p_goExploreRate()->ActiveSelf());
    spot->Close();
    ExpeditionAreaData lab = SpotCardDistrict(1, ZuE_AREA_FIELD_TYPE::NORMAL);
    // Both the code and the field type move to the laboratory, since the helper fills them with
    // the ordinary area.
    lab.code = kSpotLab;
    lab.fieldType = kSpotLab;
    spot->ShowExplorableSpot(kSpotLab, lab, nullptr);
    EXPECT_FALSE(spot->p_goExploreRate()->ActiveSelf());
}

TEST_F(SpotCardTest, TheDropMarkersShowALegendaryDropAndARaisedRate) {
    ExpeditionAreaDB::Model districts;
    const auto district = [](std::int32_t number, std::vector<std::int32_t> drops, bool raise) {
        ExpeditionAreaData row = SpotCardDistrict(number, ZuE_AREA_FIELD_TYPE::NORMAL);
        for (std::int32_t code : drops) row.fixedItems.Add(code, 1);
        // The raised row has no items of its own. It carries an event and sets sameFieldInfo, and
        // its case expects the raised marker without the legendary one.
        if (raise) {
            ExpeditionAreaEventData event;
            event.id = 1011;
            event.subParam2 = "1.25";
            row.eventList.push_back(event);
            row.sameFieldInfo = true;
        }
        return row;
    };
    // District 1 has an epic and a legendary item, and district 2 an epic one and a code without a
    // row. District 4 has a legendary item, so only its path type can keep the marker off.
    districts.expeditionArea = {district(1, {1, 2}, false), district(2, {1, 99}, false), district(3, {}, true),
                                district(4, {2}, false)};
    // Index 3 is district 4; the helper made it an ordinary district.
    districts.expeditionArea[3].districtType = ZuE_AREA_FIELD_TYPE::PATH;
    GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(std::move(districts)));
    FieldTypeDB::Model fields;
    FieldTypeData area;
    area.code = kSpotArea;
    // The area's own list holds only the epic item 1, so a district that falls back on it shows no
    // legendary marker.
    area.fixedItems.Add(1, 1);
    fields.fields = {area};
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
    Screen(false);
    Team({1001});
    const struct {
        const char* what;
        std::int32_t district;
        ZuE_AREA_FIELD_TYPE type;
        bool legend, raised;
    } cases[] = {
        {"an epic and a legendary drop", 1, ZuE_AREA_FIELD_TYPE::NORMAL, true, false},
        {"an epic drop and a code without a row", 2, ZuE_AREA_FIELD_TYPE::NORMAL, false, false},
        {"the area's list with a raised weapon rate", 3, ZuE_AREA_FIELD_TYPE::NORMAL, false, true},
        {"a path district drops nothing", 4, ZuE_AREA_FIELD_TYPE::PATH, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The district passed in has a number and a type but no drops or events, so the markers
        // can come only from the tables set above.
        spot->ShowExplorableSpot(kSpotArea, SpotCardDistrict(c.district, c.type), nullptr);
        const SpotScreen::SpotDetailUI* panel = nullptr;
        for (const auto& [kind, p] : spot->p_uiSpotDetail_01())
            if (p.p_shown()) panel = &p;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->p_targetItem()->ActiveSelf(), c.legend);
        EXPECT_EQ(panel->p_dropItemUp()->ActiveSelf(), c.raised);
        spot->Close();
    }
}

TEST_F(SpotCardTest, OpeningTheScreenAsksForTheChoiceGuidePage) {
    SignIn("Ari");
    Build("UI/Test_SpotCardGuide", Duskwarden::PvE::ZuUIP_TutorialGuideUI::BuildTemplate);
    Step();
    Screen(false);
    Team({1001});
    // Emptied after the screen is built, so a request sent while setting up is not counted as one
    // made by opening the choice.
    toScene.clear();
    ShowTwo();
    Step(2);
    std::vector<std::string> pages;
    for (const auto& m : toScene)
        if (m.eventId == static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SHOW_TUTORIAL_GUIDE_UI) && !m.param.empty())
            if (const std::string* key = m.param[0].TryValue<std::string>()) pages.push_back(*key);
    // Comparing the whole list also fails if the page is asked for twice.
    EXPECT_EQ(pages, std::vector<std::string>{"PVE_TUTORIAL_EXPEDITION_CHOICE"});
}

TEST_F(SpotCardTest, TheTipButtonShowsTheProgressTooltipAtItself) {
    // The tooltip's template has to be registered before the assets are taken from the registry,
    // and both have to happen before the scene UI is initialized, after which the tooltip box is
    // expected to exist.
    pf::RegisterTemplate(Duskwarden::PvE::ZuUIP_SceneUI::TEMPLATE_TOOLTIP, ZuUIG_ToolTipBox::BuildTemplate,
                         pf::TemplateRoot::UI);
    dwtest::LoadTemplateAssetsFromRegistry();
    auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->p_SceneUI(), nullptr);
    scene->p_SceneUI()->Initialize();
    ZuUIG_ToolTipBox* tooltip = Duskwarden::PvE::ZuUIP_SceneUI::p_tooltipBox();
    ASSERT_NE(tooltip, nullptr);
    Text("PVE_EXPEDITION_SELECT_PROGRESS_LABEL", "Progress");
    Text("PVE_EXPEDITION_SELECT_PROGRESS_TOOLTIP", "Each search counts once");
    Screen(false);
    Team({1001});
    ShowTwo();
    // The tap goes to the button object itself, so this also covers the button being wired to the
    // tooltip.
    Tap(ZuUIComponent::FindChildObject(spot->transform(), "Sprite_Tip"));
    Step(3);
    EXPECT_TRUE(tooltip->gameObject()->ActiveSelf());
    const auto label = [tooltip](const char* name) {
        return ZuUIComponent::FindComponent<pf::ui::Label>(tooltip->transform(), name, true)->Text();
    };
    EXPECT_EQ(label("Label_TitleMessage"), "Progress");
    EXPECT_EQ(label("Label_Message"), "Each search counts once");
    // Takes the loader off the shared double again, so later tests do not get this test's
    // templates.
    dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
}

TEST_F(SpotCardTest, TheDeveloperButtonExistsOnlyInDeveloperBuilds) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        Screen(false, developer);
        const auto found = Named(spot->gameObject(), "Button_CheatComplete");
        // An ordinary build must not contain the button at all, so the search includes hidden
        // objects; a button that was merely hidden would be counted.
        EXPECT_EQ(found.size(), developer ? 1u : 0u);
        EXPECT_EQ(spot->p_goBtnCheatComplete() != nullptr, developer);
        if (developer) {
            EXPECT_FALSE(found[0]->ActiveSelf()) << "present but hidden";
        }
        // Removes this round's screen at once, so the second build does not stand beside the
        // first. The spot pointer is stale until Screen sets it again.
        pf::DestroyImmediate(spot->gameObject());
    }
}

} // namespace

namespace {

// Frame by frame with injected touches: a path district whose ready button
// is pressed while every area but the laboratory is open sends nothing.
TEST_F(SpotCardTest, TappingAPathsReadyButtonWithEveryAreaOpenSendsNothing) {
    std::vector<std::string> toasts;
    dwtest::RecordToasts(toasts);
    Text("PVE_EXPEDITION_RESTRICT_EXCEPTION_01", "No closed area left");
    Screen(false);
    Team({1001});
    run->p_ExpeditionDatas.clear();
    // Replaces the fixture's areas with three open ones, so at first there is nothing left for a
    // path to open.
    for (std::int32_t field : {201, 202, kSpotArea}) {
        run->p_ExpeditionDatas.emplace_back(field, 0, 3);
        run->p_ExpeditionDatas.back().SetFieldOpen(true);
    }
    run->p_ExpeditionDatas.emplace_back(kSpotLab, 0, 1); // closed, but a path never opens it
    spot->ShowExplorableSpot(kSpotArea, SpotCardDistrict(1, ZuE_AREA_FIELD_TYPE::PATH), nullptr);
    const SpotScreen::SpotUI* card = Shown(spot->p_uiSpot_01());
    ASSERT_NE(card, nullptr);
    // A path district gets the Unlock card, whose ready button goes through the check for a closed
    // area.
    ASSERT_EQ(card->spotType, SpotScreen::SpotType::Unlock);
    Step(2);
    // What opening the choice sent is dropped, so the list holds only what the press causes.
    toScene.clear();
    Tap(ZuUIComponent::FindChildObject(card->gameObject()->transform(), "Button_Selected"));
    // Time passes frame by frame, so a message sent a little after the touch would also be caught.
    Seconds(0.5f);
    EXPECT_EQ(toasts, std::vector<std::string>{"No closed area left"});
    for (const auto& m : toScene) {
        EXPECT_NE(m.eventId, static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::EXPEDITION_UNLOCKSPOT));
        EXPECT_NE(m.eventId, static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION));
    }
    EXPECT_TRUE(spot->activeSelf()) << "the choice stays open";
    // One closed area makes the same press go out.
    run->p_ExpeditionDatas[0].SetFieldOpen(false);
    // The messages need no emptying here, as the loop above found neither of the two events among
    // them.
    toasts.clear();
    Tap(ZuUIComponent::FindChildObject(card->gameObject()->transform(), "Button_Selected"));
    Seconds(0.5f);
    EXPECT_TRUE(toasts.empty());
    bool sent = false;
    // Either event counts as the press going out.
    for (const auto& m : toScene)
        sent = sent || m.eventId == static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::EXPEDITION_UNLOCKSPOT) ||
               m.eventId == static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION);
    EXPECT_TRUE(sent) << "without a signed-in player the protocol answers at once";
}

} // namespace
