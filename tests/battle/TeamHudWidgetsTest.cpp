// The team HUD's small widgets without a connection: the score widget as the
// battle scene's HUD builds it and as the session's score changes reach it,
// and the view of a mate's search result with its item cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/TeamScore.h"
#include "battle/panels/TeamSearchResultView.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/TeamContexts.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuFirebase.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/SurvivorEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::BattleSearchResultType;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::TeamNumber;
using Duskwarden::Model::TeamNumberExtension;

// Looks a component up by its slash-separated path below `root`, such as "FindItem/Item_01/Name".
// A path that leads nowhere gives null, but the callers here dereference the result at once, so
// each path they pass has to name an existing object that carries the component.
template <class T>
T* PartOf(pf::SceneObject* root, const std::string& path) {
    pf::Transform* at = root->transform()->Find(path);
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

// Keeps an engine and the session and panel registrations ready for each test, and gathers what is
// logged in `lines`, because some outcomes here (a missing item list) show in nothing but the log.
class TeamHudWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        // The callback holds `this`, so TearDown has to take it off again before the fixture goes.
        // The text arrives as a string_view and is copied into a string of its own, since the view
        // need not outlive the call.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        // One test never starts a session and another destroys its own, so there may be nothing
        // left to destroy here.
        if (Ingame::inst()) Ingame::Destroy();
        // The item table is held statically in GameDB; clearing it keeps the rows one test loaded
        // from reaching the next.
        GameDB::set_item(nullptr);
    }
    std::string Text(pf::SceneObject* root, const std::string& path) { return PartOf<pf::ui::Label>(root, path)->Text(); }

    pf::Engine engine;
    std::vector<std::string> lines;
};

TEST_F(TeamHudWidgets, TheHudsScoreBuildsAndInitialisesTheWidget) {
    pf::SceneObject* root = pf::SceneObject::Create("TeamScore");
    TeamScore::Build(*root);
    engine.Step(0.1f);
    // The arguments run own team, other team, goal, own score, other score: team 2 gets the blue
    // mark and the 5, team 1 the red mark and the 3.
    root->GetComponent<TeamScore>()->Init(2, 1, TeamScore::DefaultGoalScore, 5, 3);
    EXPECT_EQ(Text(root, "goalScore"), std::to_string(TeamScore::DefaultGoalScore));
    EXPECT_EQ(Text(root, "myTeamScore"), "5");
    EXPECT_EQ(Text(root, "otherTeamScore"), "3");
    EXPECT_EQ(PartOf<pf::ui::Sprite>(root, "myTeamMark")->GetColor().ToColor32(),
              TeamNumberExtension::GetColorMark(TeamNumber::BLUE));
    EXPECT_EQ(PartOf<pf::ui::Sprite>(root, "otherTeamMark")->GetColor().ToColor32(),
              TeamNumberExtension::GetColorMark(TeamNumber::RED));
}

TEST_F(TeamHudWidgets, TheScoreFollowsTheSessionOnlyWhileShown) {
    Ingame* session = Ingame::InitScenario();
    auto team = std::make_unique<TeamGameContext>(*session->eventManager);
    team->teamNumber = static_cast<int>(TeamNumber::BLUE);
    // Taken before the move below. Moving the unique_ptr hands over ownership without relocating
    // the context, so the reference stays good until the session is destroyed.
    TeamGameContext& game = *team;
    session->game = std::move(team);

    pf::SceneObject* root = pf::SceneObject::Create("TeamScore");
    TeamScore* score = TeamScore::Build(*root);
    engine.Step(0.1f);
    score->Init(2, 1, 20, 0, 0);

    // The values go in as red, blue but reach the widget as own, other: with blue as the own team,
    // 4 and 7 show as 7 first and 4 second.
    game.UpdateTeamScore(/*red=*/4, /*blue=*/7);
    EXPECT_EQ(Text(root, "myTeamScore"), "7") << "the own (blue) team first";
    EXPECT_EQ(Text(root, "otherTeamScore"), "4");

    root->SetActive(false);
    // This change is raised while the widget is inactive. Showing it again does not read the
    // context's current score, so the label still says 7 although blue already has 9, and goes
    // straight from 7 to 10 with the next change.
    game.UpdateTeamScore(6, 9);
    root->SetActive(true);
    EXPECT_EQ(Text(root, "myTeamScore"), "7") << "missed while hidden";
    game.UpdateTeamScore(6, 10);
    EXPECT_EQ(Text(root, "myTeamScore"), "10") << "caught by the next change once shown";

    // The session ends while the widget is shown: hiding it later is harmless.
    Ingame::Destroy();
    // `game` went with the session and must not be used from here on. Nothing is expected in
    // words: the widget just has to get through being hidden and shown with no session behind it.
    root->SetActive(false);
    root->SetActive(true);
}

// Adds an item table and a built result view. The base SetUp runs first, since the engine scene
// and the registrations have to be there before the view is built.
class TeamHudSearchResult : public TeamHudWidgets {
protected:
    void SetUp() override {
        TeamHudWidgets::SetUp();
        // Each row gets a grade of its own, so an animation's prefix tells which item a cell
        // shows; the knife is the common one, for the case without an animation.
        dwtest::LoadItemTable([](ItemDB::Model& model) {
            dwtest::RowOf(model, dwtest::kKnife).itemGrade = ItemGrade::COMMON;
            dwtest::RowOf(model, dwtest::kSteelKnife).itemGrade = ItemGrade::RARE;
            dwtest::RowOf(model, dwtest::kSharpSword).itemGrade = ItemGrade::EPIC;
            dwtest::RowOf(model, dwtest::kBayonet).itemGrade = ItemGrade::LEGEND;
        });
        root = pf::SceneObject::Create("SearchResult");
        view = TeamSearchResultView::Build(*root);
        engine.Step(0.1f);
    }
    // Derives each field item code from the item code, so 999999 becomes "f999999". The view is
    // given a pointer to the vector, which is why the tests keep the result in a local.
    static std::vector<FieldItem> Items(std::initializer_list<int> codes) {
        std::vector<FieldItem> items;
        for (int code : codes) items.push_back(dwtest::Field(code, "f" + std::to_string(code)));
        return items;
    }
    pf::SceneObject* Cells() { return root->transform()->Find("FindItem")->gameObject(); }
    // Has to reach the animation object even while it is inactive, because the check for a common
    // item reads the active flag of a hidden one.
    pf::ui::SpriteAnimation* Animation(int cell) {
        return view->Cell(cell)->gameObject()->transform()->Find("FindAni")->gameObject()->GetComponent<pf::ui::SpriteAnimation>();
    }

    pf::SceneObject* root = nullptr;
    TeamSearchResultView* view = nullptr;
};

TEST_F(TeamHudSearchResult, FoundItemsFillUpToThreeCellsEachWithTheAnimationOfItsGrade) {
    // The three graded items come first, in the order of `prefixes` below, and the common knife
    // last, so a cell showing the fourth item would differ in both code and prefix.
    const auto four = Items({dwtest::kSteelKnife, dwtest::kSharpSword, dwtest::kBayonet, dwtest::kKnife});
    view->SetResult(BattleSearchResultType::FIND_FIELD_ITEM, &four, "found");
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(Cells()->ActiveSelf());
    EXPECT_EQ(Text(root, "Desc"), "found");
    EXPECT_FLOAT_EQ(root->transform()->Find("Desc")->LocalPosition().y, TeamSearchResultView::DescRaisedY);
    const char* prefixes[] = {"Fx_Create_Rare", "Fx_Create_Epic", "Fx_Create_Legend"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view->Cell(i)->ItemCode(), four[i].item) << "the fourth item is not shown";
        EXPECT_TRUE(Animation(i)->gameObject()->ActiveSelf());
        EXPECT_EQ(Animation(i)->NamePrefix(), prefixes[i]);
    }

    // Going from three items to one shows that leftovers are cleared: cell 0 was playing the rare
    // animation, and cells 1 and 2 were visible.
    const auto one = Items({dwtest::kKnife});
    view->SetFindItems(&one);
    EXPECT_EQ(view->Cell(0)->ItemCode(), dwtest::kKnife);
    EXPECT_FALSE(Animation(0)->gameObject()->ActiveSelf()) << "a common item plays no animation";
    EXPECT_FALSE(view->Cell(1)->gameObject()->ActiveSelf());
    EXPECT_FALSE(view->Cell(2)->gameObject()->ActiveSelf());

    // An empty list and a null one are treated alike. Each logs the line once, which makes the
    // count 2, and neither touches cell 0, which still holds the knife from the step before.
    const std::vector<FieldItem> none;
    view->SetFindItems(&none);
    view->SetFindItems(nullptr);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[TeamSearchResultView] There is no items"), 2);
    EXPECT_EQ(view->Cell(0)->ItemCode(), dwtest::kKnife) << "a missing list leaves the cells";

    // Unlike an empty list, a list with an unknown code does redraw its cell, so the knife goes
    // and the cell is left blank.
    const auto unknown = Items({999999});
    view->SetFindItems(&unknown);
    EXPECT_FALSE(view->Cell(0)->IsDirty()) << "an item the table lacks leaves its cell empty";
    EXPECT_EQ(Text(root, "FindItem/Item_01/Name"), "");
}

TEST_F(TeamHudSearchResult, AnotherResultKeepsOnlyTheText) {
    const auto items = Items({dwtest::kSteelKnife});
    // Fills the cells and raises the text first, so that the second result has something to hide
    // and to move back.
    view->SetResult(BattleSearchResultType::FIND_FIELD_ITEM, &items, "found");
    // The null list is legitimate for this type: it must not end in the missing-list line, which
    // is why the count below is 0 rather than 1.
    view->SetResult(BattleSearchResultType::ENCOUNTER_ENEMY, nullptr, "met someone");
    EXPECT_FALSE(Cells()->ActiveSelf());
    EXPECT_EQ(Text(root, "Desc"), "met someone");
    EXPECT_FLOAT_EQ(root->transform()->Find("Desc")->LocalPosition().y, 0.f);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[TeamSearchResultView] There is no items"), 0)
        << "no item list is expected for it";
}

} // namespace
