// The spectator's survivor list: every spectated player, the living first,
// at most ten rows, the alive count; it follows model updates only while open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/panels/Ingame_AliveList.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/views/Spectator_AliveList.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

// The tests set up a match with WatchPlayers, then Build the list and Open it, and read the rows
// as a player sees them. Players are named "p" plus their number, which lets a shown row be traced
// back to the player behind it. Build and Open use whatever match is current, so WatchPlayers has
// to come first where players are wanted.
class SpectatorAliveListTest : public spectator_model_test::SpectatorModelTest {
protected:
    // Players 1..count; the numbers in `dead` are dead at the start.
    void WatchPlayers(int count, const std::vector<int>& dead) {
        std::vector<Duskwarden::Model::PlayerInformation> players;
        for (int n = 1; n <= count; ++n) {
            auto p = spectator_model_test::Player(n);
            // The flag is carried along with "or", so a later number in the list cannot undo a
            // match: with {2, 5}, player 2 turns dead at the first entry and stays so at the
            // second.
            for (int d : dead) p.isDead = p.isDead || d == n;
            players.push_back(p);
        }
        Watch(players);
    }
    Spectator_AliveList& Build() {
        // Registration comes before the template is built, and it runs again for each list a test
        // builds.
        RegisterFeaturesSpectator();
        pf::SceneObject* root = pf::SceneObject::CreateUI("Spectator_AliveList");
        Spectator_AliveList::BuildTemplate(*root);
        list = root->GetComponent<Spectator_AliveList>();
        return *list;
    }
    void Open() {
        list->openPopup();
        // One short frame passes after opening, so the rows are read only once the list has had a
        // step to settle.
        Frame(0.02f);
    }
    AliveListItem& Row(int i) const { return *list->UserListInfo[static_cast<std::size_t>(i)]; }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        // Only active rows count, so the size of the result is the number of players shown.
        for (int i = 0; i < Ingame_AliveList::MAX_USER_LIST; ++i)
            if (Row(i).gameObject()->ActiveSelf()) names.push_back(Row(i).GetNickName());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<int>& numbers) {
        std::vector<std::string> names;
        for (int n : numbers) names.push_back("p" + std::to_string(n));
        return names;
    }
    // The arguments are copies, so sorting them leaves the caller's lists alone. Use this where
    // the order among the living is not part of the check.
    static bool SameSet(std::vector<std::string> a, std::vector<std::string> b) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    }

    Spectator_AliveList* list = nullptr;
};

TEST_F(SpectatorAliveListTest, TheLivingComeFirstAndTenRowsAtMost) {
    struct Row {
        const char* name;
        int players;
        std::vector<int> dead;
        // `living` counts the living among the shown rows, and so is also the index of the first
        // dead row.
        std::size_t living, shown;
        std::string count;
    };
    // In the third row players 1 and 2 are dead and the other ten fill the list, so neither dead
    // player appears although they come first in the match. This shows that sorting happens before
    // the cut to ten.
    const std::vector<Row> rows = {
        {"3 of 8 dead", 8, {2, 5, 7}, 5, 8, "5명 생존"},
        {"10 players fill the rows", 10, {}, 10, 10, "10명 생존"},
        {"12 players: only the first 10 rows", 12, {1, 2}, 10, 10, "10명 생존"},
        {"all dead", 4, {1, 2, 3, 4}, 0, 4, "0명 생존"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WatchPlayers(row.players, row.dead);
        Build();
        Open();
        const std::vector<std::string> shown = ShownNames();
        ASSERT_EQ(shown.size(), row.shown);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // With 5 living of 8, rows 0 to 4 must hold living players and rows 5 to 7 dead ones.
            const bool dead = i >= row.living;
            bool listedDead = false;
            for (int d : row.dead) listedDead = listedDead || shown[i] == "p" + std::to_string(d);
            EXPECT_EQ(listedDead, dead) << "row " << i << " " << shown[i];
        }
        EXPECT_EQ(list->aliveCount->Text(), row.count);
        EXPECT_FALSE(list->reconButton->gameObject()->ActiveSelf());
        EXPECT_TRUE(list->classic->ActiveSelf());
        EXPECT_FALSE(list->team->ActiveSelf());
        // The list and the spectator root are both removed so that the next row starts from a new
        // match and not from an update of this one.
        pf::DestroyImmediate(list->gameObject());
        Spectator::Destroy();
    }
}

// The alive count tells the cases apart: 2 after the first death, still 2 after a second one while
// closed, and 1 once opened again.
TEST_F(SpectatorAliveListTest, FollowsModelUpdatesOnlyWhileOpen) {
    WatchPlayers(3, {});
    Build();
    Open();
    EXPECT_TRUE(SameSet(ShownNames(), Names({1, 2, 3})));
    // This is the live model, not a copy. Setting isDead on its players changes the data silently;
    // the list hears of it only through UpdateAll.
    SpectatorContext& context = Spectator::inst()->context();
    for (auto* p : context.playerList())
        if (p->userNum == 1) p->isDead = true;
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(ShownNames().back(), "p1") << "a death moves the player to the end at the next update";
    EXPECT_EQ(list->aliveCount->Text(), "2명 생존");

    list->close();
    // Closing takes time, so half a second passes before the list is expected to report itself
    // closed; updating earlier would test a list that is still closing.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    ASSERT_FALSE(list->IsOpened());
    for (auto* p : context.playerList())
        if (p->userNum == 2) p->isDead = true;
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(list->aliveCount->Text(), "2명 생존") << "a closed list does not follow";
    Open();
    EXPECT_EQ(list->aliveCount->Text(), "1명 생존") << "opening refreshes";
}

// WatchPlayers is not called, so the list has no match to read. Opening, refreshing and closing
// must each cope with that and leave every row hidden.
TEST_F(SpectatorAliveListTest, WithoutTheRootNothingChangesAndNothingBreaks) {
    Build();
    Open();
    EXPECT_TRUE(ShownNames().empty());
    list->AutoUpdateUI();
    list->close();
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    ASSERT_FALSE(list->IsOpened());
}

} // namespace
