// The room's avatar slots and the save of a lab's avatars against the
// development server: one slot per avatar reused across labs, the whole lab
// record posted on a commit, a cleared lab sent without avatars, avatars no
// longer owned left out, the warnings and the box, and a refused save that
// puts the record and the room back to what the server kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "features/codex/rooms/SDCharacter.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "features/codex/rooms/SDCharacterRig.h"
#include "features/codex/rooms/SDTalk.h"
#include "tests/features_codex/SDRoomServerWorld.h"

namespace {

// Avatars are shown, changed and saved through the manager, and the result is compared in three
// places: the manager's slots, the player's inventory record and the lab stored by the server.
// ShowLab fills the slots from the record and makes that lab the one later additions go to.
// AddAvatar, RemoveAvater and Clear then change the slots alone, and Commit carries them to the
// server and the record. The answer arrives through a callback, so frames must be stepped before
// anything saved is read.
class SDCharacterManagerTest : public sdtest::SDRoomServerWorld {
protected:
    void SetUp() override {
        SDRoomServerWorld::SetUp();
        // Rigs for the two character avatars; the cat has none.
        SDCharacterRig::Register({101, 401});
        pf::SceneObject* room = pf::SceneObject::Create("Room");
        room->AddComponent<SDTalkManager>();
        room->AddComponent<SDCharacterConfig>();
        // Fetched last, once the room with its talk manager and config exists.
        manager = SDCharacterManager::Instance();
    }
    // The lab's avatars as the room shows them.
    void ShowLab(std::int64_t labNum) {
        // The lab has to be one the inventory holds, since its record is dereferenced here.
        manager->Replace(labNum, Inven().GetLab(labNum)->GetComponents(GoodsType::AVATAR));
    }
    // The outer optional is empty when no answer came before StepUntil gave up. The inner one is
    // empty for a successful save and holds the error for a refused one.
    std::optional<std::optional<std::string>> Commit(std::int64_t labNum) {
        std::optional<std::optional<std::string>> answer;
        manager->Commit(labNum, [&](const std::optional<std::string>& error) { answer = error; });
        StepUntil([&] { return answer.has_value(); });
        return answer;
    }
    int Shown(std::int64_t labNum) const { return manager->CountInLab(labNum); }

    SDCharacterManager* manager = nullptr;
};

TEST_F(SDCharacterManagerTest, ShowingALabMakesASlotPerAvatarWithARigAndTheBoxForOneWithout) {
    ShowLab(2);
    EXPECT_EQ(Shown(2), 2);
    ASSERT_EQ(manager->cacheAvatars.size(), 2u) << "the cat has no rig: not cached";
    // Slots follow the order of the lab's record: code 101 first, then Zuzozad.
    EXPECT_EQ(manager->cacheAvatars[0].gameObject()->Name(), "SD_Character_101");
    EXPECT_EQ(manager->cacheAvatars[1].avatar.p_type(), "Zuzozad");
    EXPECT_TRUE(manager->cacheAvatars[0].character->initialized);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("문제가 발생하여 아바타 배치를 할 수 없습니다."));
    EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic("알림"));
    EXPECT_FALSE(manager->Exist(1));
    EXPECT_TRUE(manager->Exist(101));
}

TEST_F(SDCharacterManagerTest, ACommitPostsTheWholeLabWithTheAvatarsShownAndKeepsItsFurniture) {
    ShowLab(2);
    // Removes Zuzozad's slot only; the inventory record still lists it until the commit.
    manager->RemoveAvater(401);
    const auto answer = Commit(2);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value()) << "no error";
    EXPECT_EQ(Received("/lab/set/2"), 1);
    const LabGoods stored = ServerLab(2);
    // The avatars sent come from the slots, not from the old record, so the cat drops out although
    // nobody removed it. Furniture and background come from the record.
    EXPECT_EQ(AvatarsOf(stored), std::vector<std::string>{"Zividu"}) << "the cat without a slot is left out too";
    EXPECT_EQ(stored.GetCount(GoodsType::FURNITURE), 1) << "the bed stays";
    EXPECT_EQ(stored.bgSubType, "Room_Default");
    EXPECT_EQ(AvatarsOf(*Inven().GetLab(2)), std::vector<std::string>{"Zividu"});
}

TEST_F(SDCharacterManagerTest, AnAvatarPlacedInASecondLabMovesItsOneSlotThere) {
    ShowLab(2);
    ShowLab(3);
    EXPECT_EQ(Shown(2), 0) << "showing another lab hides the first one's avatars";
    // Lab 3 was shown last, so the avatar goes there. Its slot from lab 2 is found again and only
    // its labNum changes.
    manager->AddAvatar(Avatar("Zividu"));
    EXPECT_EQ(manager->cacheAvatars.size(), 2u) << "reused, not made again";
    EXPECT_EQ(manager->Find(101)->labNum, 3);
    ASSERT_TRUE(Commit(3).has_value());
    // Lab 2 can be committed while lab 3 is on show: the avatars are picked by each slot's labNum,
    // and Zividu's now says 3.
    ASSERT_TRUE(Commit(2).has_value());
    EXPECT_EQ(AvatarsOf(ServerLab(3)), std::vector<std::string>{"Zividu"});
    const std::vector<std::string> first = AvatarsOf(ServerLab(2));
    EXPECT_EQ(std::count(first.begin(), first.end(), "Zividu"), 0) << "gone from the first lab's commit";
}

TEST_F(SDCharacterManagerTest, AClearedLabIsSentWithoutAvatarsAndAGoneGoodsIsSkipped) {
    ShowLab(2);
    // The player no longer owns Zividu.
    std::vector<Duskwarden::Model::InvenGoods> owned = Inven().GetInvenGoodsList();
    // Only the inventory changes; Zividu's slot is still there. Its absence from the saved lab
    // therefore shows that the commit checks ownership as well.
    std::erase_if(owned, [](const auto& g) { return g.subType() == "Zividu"; });
    Inven().Replace(owned);
    ASSERT_TRUE(Commit(2).has_value());
    EXPECT_EQ(AvatarsOf(ServerLab(2)), std::vector<std::string>{"Zuzozad"});
    manager->Clear();
    // An empty avatar list is a valid save that overwrites the stored one, not a reason to skip
    // the post.
    ASSERT_TRUE(Commit(2).has_value());
    EXPECT_TRUE(AvatarsOf(ServerLab(2)).empty());
    EXPECT_EQ(ServerLab(2).GetCount(GoodsType::FURNITURE), 1);
}

TEST_F(SDCharacterManagerTest, UnknownAvatarsAndLabsAreLoggedAndChangeNothing) {
    ShowLab(2);
    manager->RemoveAvater(424242);
    EXPECT_TRUE(Logged("424242은 cacheAvatars에 포함되어 있지 않습니다"));
    EXPECT_EQ(Shown(2), 2);
    bool called = false;
    // Called directly instead of through the Commit helper, which waits for an answer: for an
    // unknown lab the callback is never called and nothing is posted.
    manager->Commit(77, [&](const std::optional<std::string>&) { called = true; });
    Answered();
    EXPECT_FALSE(called);
    EXPECT_TRUE(Logged("null"));
    EXPECT_EQ(Received("/lab/set/77"), 0);
    EXPECT_TRUE(manager->IsAvailableInLab(2));
    manager->AddAvatar(Avatar("Fox"));
    EXPECT_EQ(Shown(2), 2) << "no rig for the fox either";
}

TEST_F(SDCharacterManagerTest, ALabTakesAnotherAvatarBelowFourAndNoneAtFour) {
    const std::vector<std::string> avatars = {"Zividu", "Zuzozad", "Cat", "Fox"};
    std::vector<std::int32_t> codes;
    for (const std::string& name : avatars) codes.push_back(Avatar(name).p_code());
    // SetUp gave rigs to two avatars only. Four are needed to fill a lab, so the cat and the fox
    // get theirs here.
    SDCharacterRig::Register(codes);
    struct Case {
        std::size_t placed;
        bool available;
    };
    // 3 is the last count that leaves room and 4 the first that does not.
    for (const Case c : {Case{0, true}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.placed);
        // Showing comes before clearing: it makes lab 3 the target of the additions, and Clear
        // then removes what the previous case left.
        ShowLab(3);
        manager->Clear();
        for (std::size_t i = 0; i < c.placed; ++i) manager->AddAvatar(Avatar(avatars[i]));
        ASSERT_EQ(Shown(3), static_cast<int>(c.placed));
        EXPECT_EQ(manager->IsAvailableInLab(3), c.available);
        EXPECT_TRUE(manager->IsAvailableInLab(2)) << "another lab counts its own";
    }
}

// A refused save must not leave the room showing what the server never stored.
TEST_F(SDCharacterManagerTest, ARefusedSavePutsTheRecordAndTheRoomBackAsTheServerKeptThem) {
    ShowLab(2);
    manager->RemoveAvater(401);
    // Must be set before the commit, as it makes the next request to that path fail.
    FailNext("/lab/set/2");
    const auto answer = Commit(2);
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->has_value()) << "the callback gets the error";
    // The cat is back in the record too, although it never had a slot: the record is restored as
    // it was, not rebuilt from the room.
    EXPECT_EQ(AvatarsOf(*Inven().GetLab(2)), (std::vector<std::string>{"Zividu", "Zuzozad", "Cat"}));
    EXPECT_TRUE(manager->Exist(401)) << "the removed avatar shows again";
    EXPECT_EQ(AvatarsOf(ServerLab(2)), (std::vector<std::string>{"Zividu", "Zuzozad", "Cat"}));

    // A record changed by its caller, sent without the record before: read again.
    manager->AddAvatar(Avatar("Zividu"));
    // This points at the live record, so the removal below changes it in place. The manager is
    // then handed a lab already without avatars and has no earlier state to go back to.
    LabGoods* lab = Inven().GetLab(2);
    lab->RemoveAllByGoodsType(GoodsType::AVATAR);
    manager->RemoveAvater(101);
    manager->RemoveAvater(401);
    FailNext("/lab/set/2");
    std::optional<std::optional<std::string>> second;
    manager->Commit(*lab, [&](const std::optional<std::string>& error) { second = error; });
    ASSERT_TRUE(StepUntil([&] { return second.has_value(); }));
    EXPECT_TRUE(second->has_value());
    // ServerLab above made the first read. The second is the manager fetching the lab again after
    // the refusal.
    EXPECT_EQ(Received("/lab/get/2"), 2) << "the test's read and the room's";
    // The record is looked up again instead of through lab, because the reread may have replaced
    // it. Three avatars are recorded but two shown, as the cat has no rig in this test.
    EXPECT_EQ(AvatarsOf(*Inven().GetLab(2)), (std::vector<std::string>{"Zividu", "Zuzozad", "Cat"}));
    EXPECT_EQ(Shown(2), 2);
}

} // namespace
