// The skin collections waiting for their reward, from the development
// server's list of the signed-in player; the ownership rule of the skin
// collection views and the collection red dot on small tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/characters/CharactersRegistration.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "platform/engine/Engine.h"
#include "tests/features_characters/SkinCollectionWorld.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::SkinEnableType;
using detailtest::Record;
using detailtest::Skin;
using skincollectiontest::Progress;

// Runs the manager that the login creates against the development server, with a new user for each
// test.
class ZuSkinCollectionManagerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesCharacters(); // before the login, which makes the per-login manager
        SignInFreshUser();
    }
    void TearDown() override {
        // Overwrites the failure path that the first test sets on the server. It is sent before
        // the base teardown because the call still uses the server.
        dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": ""})");
        RestSessionTest::TearDown();
    }
};

// The first request fills the progress from a good reply, and the second fails. What is held after
// the failure can therefore only come from the first reply.
TEST_F(ZuSkinCollectionManagerTest, KeepsTheCollectionsNotYetRewardedAndAFailureKeepsThem) {
    ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current();
    ASSERT_NE(manager, nullptr) << "the login made the manager";
    int called = 0;
    manager->RequestSkinCollection([&] { ++called; });
    ASSERT_TRUE(StepUntil([&] { return called == 1; }));
    // The server lists collection 1 (2 skins, waiting) and 2 (rewarded).
    ASSERT_EQ(manager->p_listProgress().size(), 1u);
    // Indexing is sound here because the size was asserted just before. The rewarded collection 2
    // was filtered out, which leaves collection 1 as the sole entry.
    EXPECT_EQ(manager->p_listProgress()[0].collection, 1);

    dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": "/colletions/list"})");
    bool failedCalled = false;
    manager->RequestSkinCollection([&] { failedCalled = true; });
    // The predicate never holds, so the loop runs to its 0.5 limit. A failed request makes no
    // callback, which leaves nothing else to wait for.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.5); // the failed reply comes and goes
    EXPECT_FALSE(failedCalled) << "an error calls nothing";
    EXPECT_EQ(manager->p_listProgress().size(), 1u);
}

// The callback sees the reply unfiltered, while the manager keeps just the unrewarded entries. The
// same reply therefore gives two codes in the callback and one held entry.
TEST_F(ZuSkinCollectionManagerTest, HandsTheWholeReplyToTheCallbackAndAnEmptyListKeepsTheProgress) {
    ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current();
    ASSERT_NE(manager, nullptr);
    std::vector<int> listed;
    // The lambda's parameter selects the form of the request that passes the reply on; the test
    // above uses the form whose callback takes nothing.
    manager->RequestSkinCollection([&](const ZuSkinCollectionManager::UserCollectionResult& reply) {
        for (const auto& entry : reply.userCollectionList) listed.push_back(entry.collection);
    });
    // One callback pushes both codes, so a list that is no longer empty is already complete.
    ASSERT_TRUE(StepUntil([&] { return !listed.empty(); }));
    EXPECT_EQ(listed, (std::vector<int>{1, 2})) << "the rewarded one too: the theme tab shows it";

    // A reply that lists nothing leaves the held progress.
    dwtest::DevControl(*server, "/_dev/collections",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "collections": []})");
    // A flag is needed this time: an empty reply pushes no codes, so the list could not show that
    // the answer came.
    bool answered = false;
    manager->RequestSkinCollection([&](const ZuSkinCollectionManager::UserCollectionResult&) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    // Still one entry, the one from the first reply. An empty list is not taken as a sign that the
    // player has no collections.
    ASSERT_EQ(manager->p_listProgress().size(), 1u);
    EXPECT_EQ(manager->p_listProgress()[0].collection, 1);
}

// The rule on tables, no server.
class SkinOwnershipTest : public ::testing::Test {
protected:
    // The tables are installed again for each test because the teardown clears them. The rewards
    // follow from the codes: 100 GOLD for collection 1 and 200 for collection 2.
    void SetUp() override {
        // 1: three skins of three characters; 2: one skin; 3 has no row.
        skincollectiontest::InstallTables({{1, {101, 201, 301}}, {2, {202}}});
        ZuPlayerInfo::Create();
    }
    // The skin list, the player state and the tables are global and outlive the fixture, so they
    // are emptied here to keep one test's records out of the next.
    void TearDown() override {
        ZuProductManager::Instance().SetAllSkinList({});
        ZuPlayerInfo::Clear();
        GameDB::Clear();
    }

    // As a member the engine is built before SetUp and destroyed after TearDown, so it exists for
    // as long as the global state is in use.
    pf::Engine engine;
};

// Skin 101 is the default of class 1, so its ownership follows from the character record's
// purchase type. No skin record is set in any of these cases.
TEST_F(SkinOwnershipTest, ADefaultSkinIsOwnedWithItsCharacterFreeOrBoughtNeverOnTrial) {
    const struct {
        std::vector<Duskwarden::Model::Character> characters;
        bool owned;
    } cases[] = {
        {{Record(1, CharacterPurchaseType::FREE, 101)}, true},
        {{Record(1, CharacterPurchaseType::PURCHASED, 101)}, true},
        {{Record(1, CharacterPurchaseType::TRIAL, 101)}, false},
        {{Record(1, CharacterPurchaseType::NONE, 101)}, false},
        {{Record(2, CharacterPurchaseType::FREE, 201)}, false}, // another character
        {{}, false},
    };
    // Each pass replaces the whole character list, so nothing carries over from the case before.
    // The failure message prints -1 for the empty list, which has no first character to read.
    for (const auto& c : cases) {
        skincollectiontest::Characters(c.characters);
        EXPECT_EQ(ZuSkinCollectionManager::IsHaveSkin(101), c.owned)
            << (c.characters.empty() ? -1 : static_cast<int>(c.characters[0].characterPurchaseType));
    }
}

// Skin 202 is not the default of class 2, so the skin record decides. Both parts must agree: the
// owned flag has to be set, and the kind must not be EXPERIENCE or TRIAL.
TEST_F(SkinOwnershipTest, AnotherSkinIsOwnedByItsRecordUnlessHeldForExperienceOrTrial) {
    const struct {
        bool owned;
        SkinEnableType kind;
        bool expected;
    } cases[] = {
        {true, SkinEnableType::NONE, true},        {true, SkinEnableType::PURCHASE, true},
        {true, SkinEnableType::EXPERIENCE, false}, {true, SkinEnableType::TRIAL, false},
        {false, SkinEnableType::PURCHASE, false},
    };
    for (const auto& c : cases) {
        skincollectiontest::Skins({Skin(2, 202, c.owned, c.kind)});
        EXPECT_EQ(ZuSkinCollectionManager::IsHaveSkin(202), c.expected)
            << "owned " << c.owned << " kind " << static_cast<int>(c.kind);
    }
    // With the records emptied, 202 still has a catalogue row but no record, while 999999 has
    // neither. Both answer false, so callers may ask about an unknown code.
    skincollectiontest::Skins({});
    EXPECT_FALSE(ZuSkinCollectionManager::IsHaveSkin(202)) << "no record";
    EXPECT_FALSE(ZuSkinCollectionManager::IsHaveSkin(999999)) << "no row";
}

// Skin 102 is graded Rare, and its animated form Legend. Two entries built from the same row
// differ just in the last argument: false stands for the animated form, true for the ticket entry.
TEST_F(SkinOwnershipTest, TheAnimatedFormNeedsItsUnlockTheTicketEntryOnlyTheSkin) {
    using Data = ZuSkinCollectionData;
    skincollectiontest::Skins({Skin(1, 102, true, SkinEnableType::PURCHASE)});
    const CharacterSkinData* rigged = GameDB::character()->FindSkinData(102);
    ASSERT_NE(rigged, nullptr);
    Data animated(1, rigged, false);
    Data ticket(2, rigged, true);
    // The record owns the skin but carries no unlock, which is enough for the ticket entry and not
    // for the animated form.
    EXPECT_FALSE(animated.p_isHaveSkin()) << "not unlocked";
    EXPECT_TRUE(ticket.p_isHaveSkin());
    EXPECT_EQ(animated.p_grade(), Data::ZuE_GRADE::Legend);
    EXPECT_EQ(ticket.p_grade(), Data::ZuE_GRADE::Rare);

    // The last argument is the unlock. The records changed after the entry was built, so
    // RefreshData is called before its ownership is read again.
    skincollectiontest::Skins({Skin(1, 102, true, SkinEnableType::PURCHASE, std::nullopt, true)});
    animated.RefreshData();
    EXPECT_TRUE(animated.p_isHaveSkin());
    // The reverse record: the unlock is set but the skin is not owned. The unlock alone must not
    // count as ownership.
    skincollectiontest::Skins({Skin(1, 102, false, SkinEnableType::PURCHASE, std::nullopt, true)});
    ticket.RefreshData();
    EXPECT_FALSE(ticket.p_isHaveSkin()) << "an unlock without the skin owns nothing";
    // Skin 103 has no animated form, so the false that picked Legend for 102 gives the plain grade
    // Epic here.
    EXPECT_EQ(Data(3, GameDB::character()->FindSkinData(103), false).p_grade(), Data::ZuE_GRADE::Epic)
        << "a plain skin keeps its grade";
}

// Collection 1 needs three skins. The dot rises if the server's value reaches 3 or if the client
// finds all three owned, and one of the two is enough.
TEST_F(SkinOwnershipTest, TheRedDotRisesWhenTheServersCountOrTheClientsOwnCountReachesTheCollection) {
    ZuSkinCollectionManager manager;
    const auto ownAll = [] {
        skincollectiontest::Characters({Record(1, CharacterPurchaseType::FREE, 101),
                                        Record(2, CharacterPurchaseType::PURCHASED, 201),
                                        Record(3, CharacterPurchaseType::FREE, 301)});
    };
    // The trial character 2 does not bring its default skin 201 along, so the client counts two of
    // three: 101 and 301.
    const auto ownTwo = [] {
        skincollectiontest::Characters({Record(1, CharacterPurchaseType::FREE, 101),
                                        Record(2, CharacterPurchaseType::TRIAL, 201),
                                        Record(3, CharacterPurchaseType::FREE, 301)});
    };
    const auto ownNone = [] { skincollectiontest::Characters({}); };
    // The plus sign turns each captureless lambda into a plain function pointer, the type of the
    // own field. In the third case both counts are 2; they are not added together, so 3 is not
    // reached. In the fifth case the entry without a table row is skipped and the search goes on
    // to collection 2, where 1 of 1 raises the dot.
    const struct {
        const char* what;
        std::vector<Duskwarden::Model::UserCollection> progress;
        void (*own)();
        bool dot;
    } cases[] = {
        {"server counts 3 of 3, none owned", {Progress(1, 3)}, +ownNone, true},
        {"server counts 1, all 3 owned", {Progress(1, 1)}, +ownAll, true},
        {"server counts 2, 2 owned", {Progress(1, 2)}, +ownTwo, false},
        {"no table row", {Progress(3, 9)}, +ownAll, false},
        {"a row past one without", {Progress(3, 9), Progress(2, 1)}, +ownNone, true},
        {"nothing listed", {}, +ownAll, false},
    };
    for (const auto& c : cases) {
        // Ownership is set before the dot is asked for, as the client's own count reads the global
        // character list. The progress is put in directly, without a request.
        c.own();
        manager.set_p_listProgress(c.progress);
        EXPECT_EQ(manager.GetSkinCollectionReward(), c.dot) << c.what;
    }
}

// The rewarded collection 2 is dropped. The entry with value 0 stays, and so do both entries of
// code 1, in the order of the reply.
TEST_F(SkinOwnershipTest, TheProgressKeepsTheUnrewardedOfTheLastNonEmptyListAndRemovesByCode) {
    ZuSkinCollectionManager manager;
    const std::vector<Duskwarden::Model::UserCollection> reply = {Progress(1, 1), Progress(2, 1, true), Progress(3, 0),
                                                                  Progress(1, 2)};
    manager.SetProgressList(&reply);
    const auto codes = [&] {
        std::vector<int> out;
        for (const auto& entry : manager.p_listProgress()) out.push_back(entry.collection);
        return out;
    };
    EXPECT_EQ(codes(), (std::vector<int>{1, 3, 1}));
    // An empty list and a null pointer are both accepted and leave the held progress as it was, so
    // neither can be used to clear it.
    const std::vector<Duskwarden::Model::UserCollection> empty;
    manager.SetProgressList(&empty);
    manager.SetProgressList(nullptr);
    EXPECT_EQ(codes(), (std::vector<int>{1, 3, 1}));

    // Removing code 1 from 1, 3, 1 takes out one entry and leaves 3, 1, so a duplicate needs a
    // second call. A code that is not held, such as 7, changes nothing.
    manager.RemoveSkinCollectionList(1);
    EXPECT_EQ(codes(), (std::vector<int>{3, 1})) << "the first of that code";
    manager.RemoveSkinCollectionList(7);
    EXPECT_EQ(codes(), (std::vector<int>{3, 1}));
}

} // namespace
