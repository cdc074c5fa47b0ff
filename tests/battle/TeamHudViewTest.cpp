// A set of mate entries filled from the team context without a connection:
// more entries than mates, more mates than entries, refreshes by nickname,
// the slayer tags and a view without a team context.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamViews.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/BattleNotifications.h"
#include "data/model/EnemyRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::TeamPlayer;

// The total is fixed at 100, so 50 health is a bar of 0.5. The user number is the length of the
// name, which gives Ash, Fox and Owl all 3: only the nickname tells them apart.
TeamPlayer TeamHudViewMate(const std::string& name, float hp, int level = 3) {
    TeamPlayer mate;
    mate.nickName = name;
    mate.userNumber = static_cast<int>(name.size());
    mate.hp = hp;
    mate.totalHp = 100.f;
    mate.level = level;
    mate.fieldType = 4;
    return mate;
}

// Builds three bare entries without the HUD around them, so each test makes its own TeamViewParent
// over them and calls its refreshes by hand.
class TeamHudView : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        Ingame* session = Ingame::InitScenario();
        auto context = std::make_unique<TeamGameContext>(*session->eventManager);
        // The plain pointer is taken before the move, as the unique_ptr is empty afterwards. The
        // session owns the context from then on.
        team = context.get();
        session->game = std::move(context);
        for (int i = 0; i < 3; ++i) {
            // Roots and entries are added in step, so index i means the same entry in both lists.
            roots.push_back(pf::SceneObject::Create("Entry" + std::to_string(i)));
            entries.emplace_back(TeamPlayerStatusViewEntry::Build(*roots.back()));
        }
        engine.Step(0.1f);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    // Gives the names in entry order and skips hidden entries, so a single comparison checks both
    // who is shown and where.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& entry : entries)
            if (entry->gameObject()->ActiveSelf()) names.push_back(entry->UserNickName());
        return names;
    }
    // Puts the mates into the context only. The entries do not change until a view is filled or
    // refreshed.
    void Know(const std::vector<TeamPlayer>& mates) {
        for (const auto& mate : mates) team->teamPlayers.Set(mate.nickName, mate);
    }
    float Bar(int i) const { return entries[i]->gameObject()->transform()->Find("Hp")->gameObject()->GetComponent<pf::ui::ProgressBar>()->Value(); }

    pf::Engine engine;
    TeamGameContext* team = nullptr;
    std::vector<pf::SceneObject*> roots;
    std::vector<pf::Ref<TeamPlayerStatusViewEntry>> entries;
};

TEST_F(TeamHudView, EntriesFollowTheMatesInOrderAndTheRestStayHidden) {
    TeamViewParent view(entries, {TeamHudViewMate("Ash", 50), TeamHudViewMate("Fox", 60)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ash", "Fox"})) << "the third entry stays hidden";

    // Owl comes in at the front, so the names already shown must each move down one entry, and
    // Moss as the fourth finds none left.
    view.InitPlayer({TeamHudViewMate("Owl", 10), TeamHudViewMate("Ash", 50), TeamHudViewMate("Fox", 60), TeamHudViewMate("Moss", 70)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Owl", "Ash", "Fox"})) << "the fourth mate is not shown";

    view.InitPlayer({TeamHudViewMate("Ash", 50)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ash"})) << "a refill clears the entries it does not reach";
    view.Clear();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TeamHudView, ARefreshFindsEachMateByNicknameAndLeavesOthersAlone) {
    const std::vector<TeamPlayer> mates{TeamHudViewMate("Ash", 50), TeamHudViewMate("Fox", 60)};
    Know(mates);
    TeamViewParent view(entries, mates);
    // The context changes first and nothing is redrawn yet; the refresh below has to fetch the new
    // record itself.
    team->teamPlayers.Set("Fox", TeamHudViewMate("Fox", 20, 9));
    team->teamPlayers.Remove("Ash"); // left the team: the entry keeps its last status
    view.UpdateTeamPlayerStatus();
    // Ash has no record any more, so the bar stays at 50 of 100, while Fox's goes from 0.6 to 20
    // of 100.
    EXPECT_FLOAT_EQ(Bar(0), 0.5f);
    EXPECT_FLOAT_EQ(Bar(1), 0.2f);
    EXPECT_TRUE(entries[1]->IsLowHealth());
    EXPECT_EQ(entries[1]->gameObject()->transform()->Find("Level")->gameObject()->GetComponent<pf::ui::Label>()->Text(),
              "Lv.9");

    Duskwarden::Model::EnemyInfomation fox;
    fox.userNickname = "Fox";
    fox.isSlayer = true;
    // Only records the news in the context here; UpdateSlayer then carries it over to the tag.
    team->EnemyFindUpdated(fox);
    view.UpdateSlayer();
    EXPECT_TRUE(entries[1]->gameObject()->transform()->Find("TagSlayer")->gameObject()->ActiveSelf());

    // Without a team context the refreshes do nothing.
    Ingame::inst()->game = std::make_unique<GameContext>(*Ingame::inst()->eventManager);
    // Replacing the game destroyed the team context, so the fixture's team pointer must not be
    // used from here on.
    view.UpdateTeamPlayerStatus();
    view.UpdateSlayer();
    // The tag staying on shows that the refresh left the entry as it was and did not clear it.
    EXPECT_TRUE(entries[1]->gameObject()->transform()->Find("TagSlayer")->gameObject()->ActiveSelf());
}

} // namespace
