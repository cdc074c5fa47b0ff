// The player's characters, skins, loadout, social lists and events: the
// merge and query rules the screens share.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "data/DataRegistration.h"
#include "data/player/PlayerShopSkins.h"
#include "data/player/ZuPlayerInfo.h"
#include "tests/support/NetRoleDoubles.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"

using namespace Duskwarden::Model;

namespace {

// 2024-05-01 00:00:00 UTC.
constexpr std::int64_t kMay1Ms = 1714521600000;

// Goes through the JSON reader, as a record from the server would, so a number outside an
// enumeration can be passed in, such as purchase type 7 below. A status of 3 reads as DEAD. The
// fixed nickname lets the revival test see that untouched fields survive.
Character MakeCharacter(int cls, int purchaseType, std::int64_t num = 0, int status = 0) {
    return pf::FromJson<Character>("{\"cls\":" + std::to_string(cls) + ",\"cpt\":" + std::to_string(purchaseType) +
                                   ",\"cnm\":" + std::to_string(num) + ",\"ctt\":" + std::to_string(status) +
                                   ",\"unn\":\"Rook\"}");
}

// Only the type and the owned flag are given; other fields are left to the reader's defaults.
CharacterSkin MakeSkin(int skinType, bool owned) {
    return pf::FromJson<CharacterSkin>("{\"ckt\":" + std::to_string(skinType) +
                                       ",\"own\":" + (owned ? "true" : "false") + "}");
}

std::int64_t Num(const Character& c) { return c.characterNum; }

class PlayerLoadoutTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterData(); }
    // Asks for the player on every call instead of keeping a reference in the fixture, because the
    // player is dropped and made again between tests.
    ZuPlayerInfo& player() { return ZuPlayerInfo::Get(); }
    pf::Engine engine; // its static reset empties the slots and drops the player
};

// The second argument of IsOwnCharacter decides about trials: true leaves a trial character out,
// false counts it as owned.
TEST_F(PlayerLoadoutTest, OwnershipCountsATrialOnlyWhenAskedNotTo) {
    EXPECT_FALSE(player().IsOwnCharacter(ZuE_CharacterClass::Rurad, false)) << "no characters known";
    // An empty list is a different state from no list at all, and both must answer "not owned".
    player().p_characters.emplace();
    EXPECT_FALSE(player().IsOwnCharacter(ZuE_CharacterClass::Rurad, false));

    const struct {
        int purchaseType;
        bool ownedCheckingTrial, ownedCountingTrial;
    } table[] = {
        {0, false, false}, // NONE
        {1, false, true},  // TRIAL
        {2, true, true},   // FREE
        {3, true, true},   // PURCHASED
        {7, false, false}, // no purchase type: read as NONE
    };
    const auto rurad = static_cast<int>(ZuE_CharacterClass::Rurad);
    for (const auto& row : table) {
        SCOPED_TRACE(row.purchaseType);
        // A purchased character of another class stands first. A lookup that took the first entry
        // without comparing the class would report ownership for the NONE rows as well.
        player().p_characters = std::vector<Character>{MakeCharacter(rurad + 1, 3), MakeCharacter(rurad, row.purchaseType)};
        EXPECT_EQ(player().IsOwnCharacter(ZuE_CharacterClass::Rurad, true), row.ownedCheckingTrial);
        EXPECT_EQ(player().IsOwnCharacter(ZuE_CharacterClass::Rurad, false), row.ownedCountingTrial);
    }
}

TEST_F(PlayerLoadoutTest, ChangeCharacterDataReplacesTheFirstOfItsClassOrAppends) {
    ZuPlayerInfo& p = player();
    // Set while there is no list yet, so the next call has to create the list and also leave this
    // record alone, since its class is 2 and not 1.
    p.p_enterCharacter = MakeCharacter(2, 2, 200);
    p.ChangeCharacterData(MakeCharacter(1, 2, 100));
    ASSERT_TRUE(p.p_characters);
    ASSERT_EQ(p.p_characters->size(), 1u);
    EXPECT_EQ(Num(*p.p_enterCharacter), 200) << "an entering character of another class stays";

    // Only the first of a class is replaced; a later duplicate keeps its data.
    p.p_characters->push_back(MakeCharacter(2, 1, 201));
    p.p_characters->push_back(MakeCharacter(2, 1, 202));
    // Before this call the list holds 100, 201 and 202. The class 2 record takes the place of 201,
    // the first of its class, and 202 stays. Class 3 is not in the list, so 300 goes to the end.
    p.ChangeCharacterData(std::vector<Character>{MakeCharacter(2, 3, 210), MakeCharacter(3, 2, 300)});
    std::vector<std::int64_t> nums;
    for (const Character& c : *p.p_characters) nums.push_back(Num(c));
    EXPECT_EQ(nums, (std::vector<std::int64_t>{100, 210, 202, 300}));
    EXPECT_EQ(Num(*p.p_enterCharacter), 210) << "the entering character of the class takes the new record";
    EXPECT_EQ(p.p_enterCharacter->characterPurchaseType, CharacterPurchaseType::PURCHASED);
}

// Each change must reach two places: the player's own list, which holds one entry per skin type,
// and the shop role, which is told of every change, including a repeated type.
TEST_F(PlayerLoadoutTest, ANewSkinReachesThePlayerAndTheProductManager) {
    struct ShopSkins : dw::PlayerShopSkins {
        std::vector<int> told;
        void SkinChanged(const CharacterSkin& skin) override { told.push_back(skin.characterSkinType); }
    } shopSkins;
    // The role gets the address of a local object, so the slot must be emptied again before the
    // test returns.
    dw::SetRole<dw::PlayerShopSkins>(&shopSkins);
    const std::vector<int>& shop = shopSkins.told;
    ZuPlayerInfo& p = player();
    // Three changes over two types: 1001 is added, 1002 is added, then 1001 is replaced where it
    // stands. That leaves two entries in the list but three messages to the shop.
    p.ChangeCharacterSkinData(MakeSkin(1001, false));
    p.ChangeCharacterSkinData(MakeSkin(1002, true));
    p.ChangeCharacterSkinData(MakeSkin(1001, true)); // the drawn skin replaces the held entry
    ASSERT_TRUE(p.p_characterSkins);
    ASSERT_EQ(p.p_characterSkins->size(), 2u);
    EXPECT_EQ(p.p_characterSkins->at(0).characterSkinType, 1001);
    // The first 1001 was not owned and the third call's was, so true here shows that the new data
    // was taken and not just that a duplicate was dropped.
    EXPECT_TRUE(p.p_characterSkins->at(0).owned);
    EXPECT_EQ(shop, (std::vector<int>{1001, 1002, 1001}));
    // Empties the slot while shopSkins is still alive. The cast gives the argument a plain pointer
    // type, because SetRole is also used with a unique_ptr and a bare nullptr would suit either.
    dw::SetRole<dw::PlayerShopSkins>(static_cast<dw::PlayerShopSkins*>(nullptr));
}

// The list entry and the entering character are separate records of the same character, so a
// revival has to change both.
TEST_F(PlayerLoadoutTest, ARevivalMakesTheListEntryAndTheEnteringCharacterNormal) {
    ZuPlayerInfo& p = player();
    p.p_enterCharacter = MakeCharacter(4, 2, 400, 3);
    p.RevivalCharacter(ZuE_CharacterClass::Zuzozad);
    EXPECT_EQ(p.p_enterCharacter->characterStatus, CharacterStatus::DEAD) << "no list: nothing changes";

    const auto zuzozad = static_cast<int>(ZuE_CharacterClass::Zuzozad);
    // The dead character of another class comes first, so the revival must match by class and not
    // simply take the first dead entry.
    p.p_characters = std::vector<Character>{MakeCharacter(zuzozad + 1, 2, 1, 3), MakeCharacter(zuzozad, 2, 400, 3)};
    p.p_enterCharacter = MakeCharacter(zuzozad, 2, 400, 3);
    p.RevivalCharacter(ZuE_CharacterClass::Zuzozad);
    EXPECT_EQ(p.p_characters->at(1).characterStatus, CharacterStatus::NORMAL);
    EXPECT_EQ(p.p_enterCharacter->characterStatus, CharacterStatus::NORMAL);
    EXPECT_EQ(p.p_characters->at(0).characterStatus, CharacterStatus::DEAD) << "another class stays dead";
    EXPECT_EQ(p.p_characters->at(1).userNickname, "Rook") << "the rest of the record is kept";
}

TEST_F(PlayerLoadoutTest, TheEnteringCharacterBecomesTheUsersActiveOne) {
    ZuPlayerInfo& p = player();
    User user;
    user.activeCharacterNum = 5;
    // The login has to come first, because the active character number lives in the user record
    // that it installs.
    p.Initialize({}, user);
    p.p_enterCharacter = MakeCharacter(1, 2, 100);
    p.UpdateEnterCharacter(std::nullopt);
    EXPECT_EQ(Num(*p.p_enterCharacter), 100) << "none changes nothing";
    EXPECT_EQ(p.p_user()->activeCharacterNum, 5);

    // This number is 2^53 + 1, which a double cannot hold: it would come back as 9007199254740992.
    // The exact match shows that it stays an integer through the JSON reader and into the user
    // record.
    p.UpdateEnterCharacter(MakeCharacter(3, 2, 9007199254740993));
    EXPECT_EQ(Num(*p.p_enterCharacter), 9007199254740993);
    EXPECT_EQ(p.p_user()->activeCharacterNum, 9007199254740993);
}

TEST_F(PlayerLoadoutTest, OnlyTheSelectedPresetIsMarkedActivated) {
    // The addresses of these ints are handed out as PerkData rows and turned back into ids by
    // perkDataId, so no field of PerkData may be read through them. Being static, the array can be
    // used by a lambda without captures, and its addresses stay valid after the lambda returns.
    static const int rows[] = {101, 102, 103};
    dwtest::NetRoles().Tables().perkData = [](int id) -> const PerkData* {
        // The loop variable must be a reference: &r then points into the array, while the address
        // of a copy would be dead once the lambda returns.
        for (const int& r : rows)
            if (r == id) return reinterpret_cast<const PerkData*>(&r);
        return nullptr;
    };
    dwtest::NetRoles().Tables().perkDataId = [](const PerkData& row) { return *reinterpret_cast<const int*>(&row); };
    ZuPlayerInfo& p = player();
    // The two presets have the same perks and differ only in their first argument and their name,
    // so matching by perks could not tell which one is selected.
    p.p_perkPresetList = std::vector<PerkApi::PerkPreset>{PerkApi::PerkPreset(1, 42, "a", 101, 102, 103),
                                                           PerkApi::PerkPreset(2, 42, "b", 101, 102, 103)};
    // Starts with the flag on the preset that will not be selected, so the final call has to clear
    // one flag as well as set the other.
    p.p_perkPresetList->at(0).activated = true;
    p.ChangeActivatedPerk();
    EXPECT_TRUE(p.p_perkPresetList->at(0).activated) << "no preset selected: the flags stay";

    p.SetSelectPerkPreset(p.p_perkPresetList->at(1));
    p.ChangeActivatedPerk();
    EXPECT_FALSE(p.p_perkPresetList->at(0).activated);
    EXPECT_TRUE(p.p_perkPresetList->at(1).activated);
}

TEST_F(PlayerLoadoutTest, FriendsAndRequestsSortNewestFirst) {
    auto friendAt = [](std::int64_t ms, const char* name) {
        return pf::FromJson<FriendInformation>("{\"adtm\":" + std::to_string(ms) + ",\"nnm\":\"" + name + "\"}");
    };
    // The dates lie one millisecond apart, so a comparison that rounded to whole seconds could not
    // put them in order. The record without a date sits second, away from the end where it
    // belongs.
    std::vector<FriendInformation> friends = {friendAt(kMay1Ms, "b"), pf::FromJson<FriendInformation>("{}"),
                                              friendAt(kMay1Ms + 1, "a"), friendAt(kMay1Ms - 1, "c")};
    // SortByDateTime takes friends as well as requests, so its bare name does not say which form
    // is meant; the call inside the lambda settles it by the argument types.
    std::sort(friends.begin(), friends.end(),
              [](const auto& x, const auto& y) { return ZuPlayerInfo::SortByDateTime(x, y); });
    std::vector<std::string> names;
    for (const auto& f : friends) names.push_back(f.nickname.empty() ? "-" : f.nickname);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "-"})) << "a record without a date sorts last";

    const auto older = pf::FromJson<RequestInformation>("{\"adtm\":" + std::to_string(kMay1Ms) + "}");
    const auto newer = pf::FromJson<RequestInformation>("{\"adtm\":" + std::to_string(kMay1Ms + 60000) + "}");
    EXPECT_TRUE(ZuPlayerInfo::SortByDateTime(newer, older));
    EXPECT_FALSE(ZuPlayerInfo::SortByDateTime(older, newer));
    // std::sort requires that an element never comes before itself; a comparison with "not older
    // than" would break that rule for equal dates.
    EXPECT_FALSE(ZuPlayerInfo::SortByDateTime(older, older)) << "a strict order for std::sort";
}

TEST_F(PlayerLoadoutTest, AnActiveAttendanceEventNeedsARunningAndAnOpenRecord) {
    // Holds the clock at kMay1Ms, so that the offsets in the table are exact. It has to stay in
    // scope until the last check.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kMay1Ms));
    // The expiry is given relative to the fixed clock: 1000 means one second from now, 0 this very
    // moment and -1000 a second ago.
    auto record = [](int eventId, bool active, std::int64_t expireOffsetMs, bool rewarded) {
        return pf::FromJson<AttendanceEventRecord>(
            "{\"eid\":" + std::to_string(eventId) + ",\"atv\":" + (active ? "true" : "false") +
            ",\"ed\":" + std::to_string(kMay1Ms + expireOffsetMs) + ",\"rwd\":" + (rewarded ? "true" : "false") + "}");
    };
    // The two conditions may be met by different records. In "two records, one each" the first is
    // active but expired and the second is unexpired but not active, and together they still
    // count. Records of the season vote, event 4, do not count, and neither does the first
    // purchase, event 3, once it is rewarded. A rewarded event 2 still does.
    const struct {
        const char* what;
        std::vector<AttendanceEventRecord> records;
        bool active;
    } table[] = {
        {"running and open", {record(1, true, 1000, false)}, true},
        {"only the season vote", {record(4, true, 1000, false), record(4, true, 5000, false)}, false},
        {"two records, one each", {record(1, true, -1000, false), record(2, false, 1000, false)}, true},
        {"expired at this moment", {record(1, true, 0, false)}, false},
        {"first purchase already rewarded", {record(3, true, 1000, true)}, false},
        {"first purchase not yet rewarded", {record(3, true, 1000, false)}, true},
        {"a rewarded event that is not the first purchase", {record(2, true, 1000, true)}, true},
        {"none", {}, false},
    };
    // Asked before any list is set; the "none" row covers the other case, a list that is present
    // but empty.
    EXPECT_FALSE(player().IsActiveAttendanceEvent()) << "no records yet";
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        player().p_attendanceEventRecords = row.records;
        EXPECT_EQ(player().IsActiveAttendanceEvent(), row.active);
    }
}

// The confirmed pick-up is active while the first event's end lies ahead
// of the device clock; an event without a usable end is not in progress.
TEST_F(PlayerLoadoutTest, TheConfirmedPickUpFollowsTheFirstEventsEnd) {
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kMay1Ms));
    // The event keeps its JSON as received and the end is read from it later, so the table can
    // pass in shapes a typed record could not hold, such as an array.
    const auto event = [](const std::string& json) {
        PickUpApi::PickUpEvent e;
        e.json = pf::JsonValue::Parse(json);
        return e;
    };
    const auto endsIn = [&](std::int64_t ms) {
        return event(R"({"eventId":1,"startDtm":0,"endDtm":)" + std::to_string(kMay1Ms + ms) + "}");
    };
    EXPECT_FALSE(player().IsActiveConfirmedPickUpEvent()) << "no events";
    player().p_pickUpEvents = std::vector<PickUpApi::PickUpEvent>{};
    EXPECT_FALSE(player().IsActiveConfirmedPickUpEvent()) << "an empty list";

    // The end must lie strictly after now, so an event ending at this moment is over. The ISO text
    // names the same instant as the first row, kMay1Ms plus 1000 ms, which shows that numbers and
    // date texts are both understood. A missing or unreadable end gives false instead of an error.
    const struct {
        const char* what;
        PickUpApi::PickUpEvent event;
        bool progress;
    } table[] = {
        {"ends a second later", endsIn(1000), true},
        {"ends now", endsIn(0), false},
        {"ended", endsIn(-1000), false},
        {"ends later as ISO text", event(R"({"endDtm":"2024-05-01T00:00:01Z"})"), true},
        {"no end", event(R"({"eventId":1})"), false},
        {"an end that is no date", event(R"({"endDtm":"soon"})"), false},
        {"not an object", event("[1]"), false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ZuPlayerInfo::IsPickUpEventProgress(row.event), row.progress);
        // The second event is always running. If any running event were enough, the rows that
        // expect false would come out true.
        player().p_pickUpEvents = std::vector<PickUpApi::PickUpEvent>{row.event, endsIn(1000)};
        EXPECT_EQ(player().IsActiveConfirmedPickUpEvent(), row.progress) << "only the first event counts";
    }
}

} // namespace
