// The owned-goods manager: the default cosmetics, the merge rules, the labs
// and productions, the queries, the update event with handlers that come and
// go while it runs, the voice packs and the lobby music from the product and
// character tables, and the switch of a cosmetic against the development
// server.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "net/api/InvenApi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/data/SampleTable.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordOwnedGoodsDouble.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using namespace Duskwarden::Model;

// The manual clock is set to this moment and stands still, so DateTime::Now() gives the same value
// in Owned and in the expiry checks.
constexpr std::int64_t kInvenNowMs = 1714564800000;

// Builds an owned entry whose code is the type's number, a dash and the sub type: ANNOUNCE is 18,
// so ANNOUNCE with ZED gives 18-ZED. The number defaults to 0, which is also what the manager's
// own default cosmetics carry; tests that look an entry up by number must pass one.
InvenGoods Owned(GoodsType type, const std::string& subType, bool inUse = false, std::int64_t num = 0,
                 int amount = 1) {
    InvenGoods entry;
    entry.goodsCode = std::to_string(static_cast<int>(type)) + "-" + subType;
    entry.amount = amount;
    entry.num = num;
    entry.isActivated = inUse;
    entry.expireDtm = pf::DateTime::Now();
    return entry;
}

// The igl text is pasted in as raw JSON, so it must be a complete array of goods numbers, such as
// [12,13].
LabGoods Lab(std::int64_t labNum, LabType type, const std::string& igl = "[]") {
    return pf::FromJson<LabGoods>(R"({"lnm":)" + std::to_string(labNum) + R"(,"ltp":)" +
                                  std::to_string(static_cast<int>(type)) + R"(,"igl":)" + igl + "}");
}

// A star marks an entry in use, so one comparison checks the order, the codes and the flags
// together.
std::vector<std::string> OwnedCodes(const std::vector<InvenGoods>& list) {
    std::vector<std::string> codes;
    for (const InvenGoods& entry : list) codes.push_back(entry.goodsCode + (entry.isActivated ? "*" : ""));
    return codes;
}

// Voice packs "V_<skin>" belong to skin <skin> ("Sound_<skin>"): skins 1001
// to 1009 are character 1's (default skin 1001, "Char1"), 2001 to 2009
// character 2's (2001); skin 9001 is nobody's. The product table reads the
// voice rows from the assets when it is built.
void InstallVoiceTables(SampleTextAssets& assets) {
    std::string rows;
    // Skins 1005 to 1009 and 2003 to 2009 get no voice row, while 9001 gets a row but is in no
    // character's list. The tests use that last case for a pack whose owner cannot be found.
    for (int skin : {1001, 1002, 1003, 1004, 2001, 2002, 9001})
        rows += pf::Format(R"(<CharacterVoiceType_V_{0} Type="V_{0}" SoundName="Sound_{0}" Code="{0}"/>)", skin);
    assets.files["CharacterVoiceTypeData.xml"] = "<CharacterVoiceTypeData>" + rows + "</CharacterVoiceTypeData>";
    // The assets must be filled before this line. Both tables are needed: one leads from the pack
    // to its skin, the other from the skin to its character.
    GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
    GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
        R"({"characters":[{"cod":1,"dcs":1001,"acs":[1001,1002,1003,1004,1005,1006,1007,1008,1009]},)"
        R"({"cod":2,"dcs":2001,"acs":[2001,2002,2003,2004,2005,2006,2007,2008,2009]}]})")));
    // The name's key pads the character number to three digits, so character 1 is found under 001.
    LocalizationDB::localData.Set("Character/Name/001", "Char1");
}

// Runs a manager on its own, without server or player, under a fixed clock and time zone. It
// counts the update events and collects the log lines, so a test can check what a call stored, how
// often it raised and what it wrote.
class ZuInvenManagerRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // This handler is subscribed before those a test adds and is not removed by the fixture.
        // It counts the events of every call, including Replace, so tests set raised back to 0
        // after preparing their goods.
        manager.AddOnUpdateInven([this] { ++raised; });
    }
    void TearDown() override {
        // The line view holds a pointer to this fixture; left in place, it would write into a
        // destroyed vector. The localized texts and the owned goods double are global as well and
        // are reset for the next test.
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
        dwtest::RecordOwnedGoodsDouble::Clear();
    }

    pf::Engine engine; // its static reset empties the tables
    SampleTextAssets assets;
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Utc()};
    pf::ManualWallClock clock{pf::DateTime::FromUnixTimeMilliseconds(kInvenNowMs)};
    // Members are built in order and destroyed in reverse, so the manager starts after the engine,
    // the zone and the clock and is gone before them.
    ZuInvenManager manager;
    int raised = 0;
    std::vector<std::string> lines;
};

// The order is the one in which the manager appends its defaults. All are starred because this is
// the state with nothing owned of these types in use.
const std::vector<std::string> FixedDefaultsInUse{"17-BASIC*",           "34-BASIC*", "26-DEFAULT_BGM*",
                                                  "19-DEFAULT_LANTERN*", "18-HAVREL*", "21-DEFAULT*"};

TEST_F(ZuInvenManagerRulesTest, ReplacingWithNothingOwnedLeavesTheSixDefaultsInUse) {
    manager.Replace(std::vector<InvenGoods>{});
    EXPECT_EQ(OwnedCodes(manager.GetInvenGoodsList()), FixedDefaultsInUse);
    EXPECT_EQ(raised, 1);
    // Number 0 sets a default apart from an owned entry. The save request relies on this: the
    // change tests below expect it to leave number 0 out.
    for (const InvenGoods& entry : manager.GetInvenGoodsList()) {
        EXPECT_EQ(entry.num, 0);
        EXPECT_EQ(entry.amount, 1);
    }

    // None is ignored: no change, no event.
    manager.Replace(std::nullopt);
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 6u);
    EXPECT_EQ(raised, 1);
}

TEST_F(ZuInvenManagerRulesTest, ADefaultIsInUseOnlyWhileNoOwnedEntryOfItsTypeIs) {
    // The rule is applied type by type: an announcer in use turns off the default announcer but
    // not the default music.
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::ANNOUNCE, "ZED", true, 5)});
    EXPECT_FALSE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "HAVREL")->isActivated);
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::BGM, "DEFAULT_BGM")->isActivated);

    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::ANNOUNCE, "ZED", false, 5)});
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "HAVREL")->isActivated);
    // The owned entries come first, the defaults after.
    EXPECT_EQ(manager.GetInvenGoodsList().front().goodsCode, "18-ZED");
}

TEST_F(ZuInvenManagerRulesTest, EachCharacterWithAVoicePackGetsOneDefaultVoice) {
    InstallVoiceTables(assets);
    // Character 1 owns two packs, V_1003 and V_1004, and still gets a single default.
    manager.Replace(std::vector<InvenGoods>{
        Owned(GoodsType::CHARACTER_VOICE, "V_1003", false, 1), Owned(GoodsType::CHARACTER_VOICE, "V_2002", true, 2),
        Owned(GoodsType::CHARACTER_VOICE, "V_1004", false, 3),
        // No row, or a skin of nobody: no default.
        Owned(GoodsType::CHARACTER_VOICE, "NOROW", true, 4), Owned(GoodsType::CHARACTER_VOICE, "V_9001", true, 5)});
    const std::vector<InvenGoods>& list = manager.GetInvenGoodsList();
    // Five owned entries, the six fixed defaults, then the two voice defaults: that puts the voice
    // defaults at indexes 11 and 12.
    ASSERT_EQ(list.size(), 5u + 6u + 2u);
    // Character 1 has none in use: its default is; character 2 has one.
    EXPECT_EQ(OwnedCodes({list[11], list[12]}), (std::vector<std::string>{"20-V_1001*", "20-V_2001"}));

    EXPECT_EQ(manager.GetVoicePack(2), "Sound_2002");
    EXPECT_EQ(manager.GetVoicePack(1), "Sound_1001");
    // V_9001 is in use but belongs to nobody, and it must not answer for character 0.
    EXPECT_EQ(manager.GetVoicePack(0), "");
    EXPECT_EQ(manager.GetVoicePack(3), "");
}

TEST_F(ZuInvenManagerRulesTest, WithoutTheVoiceRowsNoVoiceDefaultIsMade) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::CHARACTER_VOICE, "V_1003", false, 1)});
    // One owned pack and the six fixed defaults make 7; a voice default would make it 8.
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 7u);
    EXPECT_EQ(manager.GetVoicePack(1), "");

    // The voice rows without the character table: whose the skin is stays unknown.
    InstallVoiceTables(assets);
    // The helper sets both tables, so the character table is taken away again afterwards while the
    // voice rows stay.
    GameDB::set_character(nullptr);
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::CHARACTER_VOICE, "V_1003", true, 1)});
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 7u);
    // The pack is in use this time, yet without a known owner it answers for no character.
    EXPECT_EQ(manager.GetVoicePack(1), "");
}

// The sample game data the development server serves and the sample bundle's
// catalogues: a voice pack of a skin of character 1, the winter lobby music.
TEST_F(ZuInvenManagerRulesTest, TheSampleTablesGiveTheVoiceAndTheMusicInUse) {
    GameDB::set_product(std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(SampleTable("product"))));
    GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(SampleTable("character"))));
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::CHARACTER_VOICE, "Voice_00102", true, 1),
                                            Owned(GoodsType::BGM, "Lobby_Winter", true, 2)});
    // Both answers are sound names read from the catalogues, not the sub types of the owned goods.
    EXPECT_EQ(manager.GetVoicePack(1), "VO_00102");
    EXPECT_EQ(manager.GetVoicePack(42), "") << "no pack of character 42 is owned";
    EXPECT_EQ(manager.LobbyBGM(), "BGM_Lobby_Winter");
}

TEST_F(ZuInvenManagerRulesTest, ANewerEntryReplacesTheSamePairAtTheEndAndRaisesOnlyWhenAsked) {
    // Both entries share a sub type and differ in type, so a merge that compared sub types alone
    // would lose the booster.
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::TICKET, "LABYRINTH_TICKET", false, 1, 2),
                                            Owned(GoodsType::BOOSTER, "LABYRINTH_TICKET", false, 2, 9)});
    raised = 0;
    // The held entry of the same type and sub type is removed and the new one appended. Amounts
    // are not added up: 2 held and 5 received give 5, not 7.
    manager.Update(Owned(GoodsType::TICKET, "LABYRINTH_TICKET", false, 1, 5), true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager.GetInvenGoodsList().back().goodsCode, "12-LABYRINTH_TICKET");
    EXPECT_EQ(manager.GetPvETicketCount(), 5);
    EXPECT_EQ(manager.GetInvenGoodsList(GoodsType::TICKET).size(), 1u);
    // The same sub type of another type is another entry.
    EXPECT_EQ(manager.GetInvenGoods(GoodsType::BOOSTER, "LABYRINTH_TICKET")->amount, 9);

    // The entry is stored without an event: the count becomes 7 while raised stays 1. A missing
    // single entry, on the next line, raises nothing even when an event is asked for.
    manager.Update(Owned(GoodsType::TICKET, "LABYRINTH_TICKET", false, 1, 7), false);
    manager.Update(std::optional<InvenGoods>(), true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager.GetPvETicketCount(), 7);
}

TEST_F(ZuInvenManagerRulesTest, ListUpdatesRaiseOnceAndAnEmptyListOnlyWhereTheRuleSays) {
    const std::vector<InvenGoods> two{Owned(GoodsType::TICKET, "A", false, 1), Owned(GoodsType::TICKET, "B", false, 2)};
    manager.Update(two, true);
    EXPECT_EQ(raised, 1);
    // An empty list and a missing list both raise when asked, unlike a missing single entry, so
    // the count goes from 1 to 3.
    manager.Update(std::vector<InvenGoods>{}, true);
    manager.Update(std::optional<std::vector<InvenGoods>>(), true);
    EXPECT_EQ(raised, 3);
    manager.Update(two, false);
    EXPECT_EQ(raised, 3);

    // UpdateByList takes no flag and decides for itself: nothing to merge means no event,
    // otherwise one event for the whole list.
    manager.UpdateByList(std::vector<InvenGoods>{});
    manager.UpdateByList(std::nullopt);
    EXPECT_EQ(raised, 3);
    manager.UpdateByList(two);
    EXPECT_EQ(raised, 4);
    // The same two entries were merged three times and are still two. List updates also add no
    // default cosmetics; those come with Replace.
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 2u);
}

TEST_F(ZuInvenManagerRulesTest, ASignatureReplyTakesEveryDnaEntryAwayFirst) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::DNA, "Zividu-A_GROWTH", false, 1, 3),
                                            Owned(GoodsType::DNA, "DNA_SAMPLE", false, 2, 1)});
    raised = 0;
    // The reply is taken as the full set of DNA, so entries it does not name are gone afterwards,
    // unlike with Update, which keeps them.
    manager.UpdateSignature(std::vector<InvenGoods>{Owned(GoodsType::DNA, "Rurad-B", false, 3, 1)});
    EXPECT_EQ(OwnedCodes(manager.GetInvenGoodsList(GoodsType::DNA)), std::vector<std::string>{"35-Rurad-B"});
    EXPECT_EQ(raised, 1);
    // The one DNA entry and the six defaults; goods of other types are left alone.
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 7u);
}

TEST_F(ZuInvenManagerRulesTest, OwnedGoodsQueries) {
    // One membership ended a second before the fixed clock and the other ends a day after it, so
    // the two differ only in expiry.
    InvenGoods expired = Owned(GoodsType::MEMBERSHIP, "REVIVE");
    expired.expireDtm = pf::DateTime::Now().AddSeconds(-1);
    InvenGoods running = Owned(GoodsType::MEMBERSHIP, "LABYRINTH_BOOSTER");
    running.expireDtm = pf::DateTime::Now().AddDays(1);
    manager.Replace(std::vector<InvenGoods>{expired, running, Owned(GoodsType::TICKET, "LABYRINTH_MEMBERSHIP_TICKET",
                                                                    false, 3, 4)});
    EXPECT_FALSE(manager.HasMembership(MembershipType::REVIVE));
    EXPECT_TRUE(manager.HasMembership(MembershipType::LABYRINTH_BOOSTER));
    EXPECT_FALSE(manager.HasMembership(MembershipType::RESEARCH_SUPPORT));
    EXPECT_TRUE(manager.isActivePvEBooster());
    // A membership ticket is not counted as an ordinary one; the two counts read different sub
    // types.
    EXPECT_EQ(manager.GetPvETicketCount(), 0);
    EXPECT_EQ(manager.GetPvEMembershipTicketCount(), 4);
    EXPECT_TRUE(manager.ExistsItem("HAVREL"));
    EXPECT_FALSE(manager.ExistsItem("NOTHING"));
    const InvenGoods* found = nullptr;
    // A lookup ignores expiry: the ended membership is still found, though HasMembership refuses
    // it.
    EXPECT_TRUE(manager.TryGetInvenGoods(GoodsType::MEMBERSHIP, "REVIVE", found));
    EXPECT_EQ(found->goodsCode, "11-REVIVE");
    EXPECT_FALSE(manager.TryGetInvenGoods(GoodsType::TICKET, "REVIVE", found));
    // A failed lookup sets the pointer to null, so the entry found before does not linger in it.
    EXPECT_EQ(found, nullptr);
    // The lookup goes by number alone and over all owned goods, so even a ticket is found.
    EXPECT_EQ(manager.FindLabComponent(3)->goodsCode, "12-LABYRINTH_MEMBERSHIP_TICKET");
    EXPECT_EQ(manager.FindLabComponent(99), nullptr);
}

// A product name asks by its text, so it finds an entry whose sub type is
// that name and nothing of another type.
TEST_F(ZuInvenManagerRulesTest, AProductNameAsksByItsName) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::SUPPLY_BOX, "ICE_BOX", false, 5, 2),
                                            Owned(GoodsType::INSTANT, "NICKNAME_CHANGE", false, 6)});
    const InvenGoods* box = manager.GetInvenGoods(GoodsType::SUPPLY_BOX, ProductName::ICE_BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->num, 5);
    EXPECT_EQ(manager.GetInvenGoods(GoodsType::TICKET, ProductName::ICE_BOX), nullptr) << "another type";
    EXPECT_EQ(manager.GetInvenGoods(GoodsType::SUPPLY_BOX, ProductName::LIGHT_LUNCH_BOX), nullptr);
    EXPECT_TRUE(manager.ExistsItem(ProductName::NICKNAME_CHANGE)) << "of any type";
    EXPECT_FALSE(manager.ExistsItem(ProductName::OBSERVER));
}

TEST_F(ZuInvenManagerRulesTest, TheLobbyMusicIsTheFirstInUseWithARow) {
    manager.Replace(std::vector<InvenGoods>{});
    EXPECT_EQ(manager.LobbyBGM(), "Lobby_Bgm"); // DEFAULT_BGM in use, but no music rows

    std::string rows;
    for (const char* key : {"DEFAULT_BGM", "B1", "B2", "B3"})
        rows += pf::Format(R"(<BgmType_{0} Type="{0}" FileName="File_{0}"/>)", key);
    assets.files["BgmTypeData.xml"] = "<BgmTypeData>" + rows + "</BgmTypeData>";
    // The music rows are read when the product table is built, so it is built anew once the assets
    // hold them. The manager's goods are untouched, and the next call already answers with the new
    // file name.
    GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
    // Only lines written from here on count for the check at the end.
    lines.clear();
    EXPECT_EQ(manager.LobbyBGM(), "File_DEFAULT_BGM");
    // B1 comes first but is not in use, and B2 and B3 both are: the earlier of those two wins. The
    // default is still in the list, turned off.
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::BGM, "B1", false, 1), Owned(GoodsType::BGM, "B2", true, 2),
                                            Owned(GoodsType::BGM, "B3", true, 3)});
    EXPECT_EQ(manager.LobbyBGM(), "File_B2");
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::BGM, "NO_FILE", true, 1)});
    // An entry of this type is in use, so the default is off. With no row for it the answer is the
    // fixed name, not the default's File_DEFAULT_BGM.
    EXPECT_EQ(manager.LobbyBGM(), "Lobby_Bgm");
    EXPECT_EQ(lines, std::vector<std::string>{}) << "music without a row is no error";
}

TEST_F(ZuInvenManagerRulesTest, LabsAreSortedWhenLoadedAndAppendedWhenAdded) {
    manager.UpdateLabList({Lab(3, LabType::AVATAR), Lab(1, LabType::THEME), Lab(2, LabType::NORMAL)});
    auto numbers = [&] {
        std::vector<std::int64_t> out;
        for (const LabGoods& lab : manager.Labs()) out.push_back(lab.labNum);
        return out;
    };
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 2, 3}));
    // The main room is NORMAL, not THEME.
    ASSERT_NE(manager.GetThemeLab(), nullptr);
    EXPECT_EQ(manager.GetThemeLab()->labNum, 2);

    // Lab 0 has the lowest number and still goes to the end: adding does not sort again.
    manager.AddLab(Lab(0, LabType::AVATAR));
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 2, 3, 0}));
    lines.clear();
    // A number already held is refused and logged, and so is a missing lab; neither changes the
    // list.
    manager.AddLab(Lab(2, LabType::PRODUCT));
    manager.AddLab(std::nullopt);
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 2, 3, 0}));
    EXPECT_EQ(lines, (std::vector<std::string>{"이미 추가되어 있는 아바타 연구실입니다 2", "아바타 연구실이 NULL입니다"}));

    // UpdateLab replaces the lab of that number, at the end.
    manager.UpdateLab(Lab(2, LabType::PRODUCT));
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 3, 0, 2}));
    EXPECT_EQ(manager.GetLab(2)->labType, LabType::PRODUCT);
    // Lab 2 was the only NORMAL one. Its replacement is a PRODUCT lab, so there is no main room
    // any more.
    EXPECT_EQ(manager.GetThemeLab(), nullptr);
    EXPECT_EQ(manager.GetLab(7), nullptr);

    const std::vector<LabGoods> avatarLabs = manager.GetAvatarLabs();
    ASSERT_EQ(avatarLabs.size(), 2u);
    // The held order is now 1, 3, 0, 2, yet lab 0 comes before lab 3: this query sorts by number
    // itself.
    EXPECT_EQ(avatarLabs[0].labNum, 0);
    EXPECT_EQ(avatarLabs[1].labNum, 3);
    EXPECT_EQ(manager.GetProductionLabs().size(), 1u);
}

TEST_F(ZuInvenManagerRulesTest, AvatarsInLabsComeFromTheOwnedGoodsInLabOrder) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::AVATAR, "A1", false, 11),
                                            Owned(GoodsType::AVATAR, "A2", false, 12),
                                            Owned(GoodsType::FURNITURE, "F1", false, 13),
                                            Owned(GoodsType::AVATAR, "A3", false, 14)});
    dwtest::RecordOwnedGoodsDouble ownedGoods;
    ownedGoods.Set();
    // Labs hold only goods numbers. The double turns a number into an entry by asking the manager
    // under test, so the avatars found are the ones given to Replace above.
    ownedGoods.findInvenGoods = [this](std::int64_t num) -> std::optional<InvenGoods> {
        if (const InvenGoods* entry = manager.FindLabComponent(num)) return *entry;
        return std::nullopt;
    };
    // Loading sorts the labs, so lab 4 with A1 comes before lab 5 with A2. Number 13 is furniture
    // and is skipped, and the NORMAL lab is not read, or A1 would appear twice.
    manager.UpdateLabList({Lab(5, LabType::AVATAR, "[12,13]"), Lab(4, LabType::AVATAR, "[11]"),
                           Lab(6, LabType::PRODUCT, "[14]"), Lab(7, LabType::NORMAL, "[11]")});
    EXPECT_EQ(OwnedCodes(manager.GetAvatarsInLab()), (std::vector<std::string>{"22-A1", "22-A2"}));
    EXPECT_EQ(OwnedCodes(manager.GetAvatarsInProductionLab()), std::vector<std::string>{"22-A3"});

    const LabGoods* lab = nullptr;
    // Number 11 is in lab 4 and in lab 7, and the type asked for decides which one is returned.
    EXPECT_TRUE(manager.IsContainsInLab(11, LabType::NORMAL, lab));
    EXPECT_EQ(lab->labNum, 7);
    EXPECT_TRUE(manager.IsContainsInLab(11, LabType::AVATAR, lab));
    EXPECT_EQ(lab->labNum, 4);
    // Number 14 is only in the PRODUCT lab, so asking for AVATAR fails and sets the pointer back
    // to null.
    EXPECT_FALSE(manager.IsContainsInLab(14, LabType::AVATAR, lab));
    EXPECT_EQ(lab, nullptr);
}

TEST_F(ZuInvenManagerRulesTest, ProductionsAreSortedAndReplacedByLab) {
    auto production = [](std::int64_t labNum, int count) {
        return pf::FromJson<LabProduction>(R"({"lnm":)" + std::to_string(labNum) + R"(,"pcnt":)" +
                                           std::to_string(count) + "}");
    };
    EXPECT_EQ(manager.GetLabProduction(1), nullptr);
    manager.UpdateLabProductionList(std::vector<LabProduction>{production(9, 1), production(2, 1)});
    EXPECT_EQ(manager.LabProductions().front().labNum(), 2);
    // The production of lab 9 is replaced, not added: the count becomes 5 and the list keeps its
    // two entries.
    manager.UpdateLabProduction(production(9, 5));
    EXPECT_EQ(manager.GetLabProduction(9)->productCount(), 5);
    EXPECT_EQ(manager.LabProductions().size(), 2u);
    lines.clear();
    manager.UpdateLabProduction(std::nullopt);
    EXPECT_EQ(lines, std::vector<std::string>{"생산 시설이 NULL입니다"});
    // A missing list empties the productions, while a missing single production is only logged.
    // Replace differs too: it ignores a missing list.
    manager.UpdateLabProductionList(std::nullopt);
    EXPECT_TRUE(manager.LabProductions().empty());
    EXPECT_EQ(manager.GetLabProduction(9), nullptr);
}

TEST_F(ZuInvenManagerRulesTest, HandlersMayUnsubscribeThemselvesAndOthersWhileTheEventRuns) {
    std::vector<std::string> calls;
    // Both ids are declared before the handlers because the first one uses them by reference, and
    // its own id is known only once AddOnUpdateInven has returned. The handlers also refer to
    // these locals, so no event may be raised after the test body ends.
    ZuInvenManager::HandlerId second = 0;
    ZuInvenManager::HandlerId first = 0;
    first = manager.AddOnUpdateInven([&] {
        calls.push_back("first");
        manager.RemoveOnUpdateInven(first);
        manager.RemoveOnUpdateInven(second); // a screen closing another
        manager.AddOnUpdateInven([&] { calls.push_back("late"); });
    });
    second = manager.AddOnUpdateInven([&] { calls.push_back("second"); });
    const ZuInvenManager::HandlerId third = manager.AddOnUpdateInven([&] { calls.push_back("third"); });

    manager.Replace(std::vector<InvenGoods>{});
    // The second handler was subscribed when the event began but was removed before its turn, so
    // it is not called. The one added during the event has to wait for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    manager.Replace(std::vector<InvenGoods>{});
    // The first handler ran once, so there is one late handler, placed after those already there.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
    manager.RemoveOnUpdateInven(third);
    manager.RemoveOnUpdateInven(third); // twice is harmless
    calls.clear();
    manager.Replace(std::vector<InvenGoods>{});
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

TEST_F(ZuInvenManagerRulesTest, TheForceRefreshFlagIsReadOnce) {
    EXPECT_FALSE(manager.p_isInstantForceRefresh());
    manager.set_p_isInstantForceRefresh(true);
    // Reading returns the flag and clears it, so a second read in the same place would miss the
    // request.
    EXPECT_TRUE(manager.p_isInstantForceRefresh());
    EXPECT_FALSE(manager.p_isInstantForceRefresh());
}

// A change purchase and the save request it sends, against the development
// server: the request carries the numbered entries of the type with their new
// flags, the reply's owned goods replace the held ones, and a box and the
// equip sound tell the player.
class CosmeticChangeTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        // The server and session have to exist before a user can sign in. The line view is set
        // after the sign-in, so its log lines are not collected.
        RestSessionTest::SetUp();
        SignInFreshUser();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // The message templates are looked up by their source text. Short English versions are set
        // here so that the tests can compare the whole message.
        LocalizationDB::localData.Set("{0}(이)가 {1}(으)로 변경되었습니다.", "{0} is now {1}.");
        LocalizationDB::localData.Set("{0}의 목소리가 {1}(으)로 변경되었습니다.", "{0} speaks as {1}.");
        LocalizationDB::localData.Set("Lobby_LUI/Shop_Item_PopUp_Desc/EffectItem", "Applied.");
        LocalizationDB::localData.Set("GoodsType/Name/ANNOUNCE", "Announcer");
        LocalizationDB::localData.Set("GoodsName/ANNOUNCE/MAX", "Max");
        LocalizationDB::localData.Set("GoodsName/CHARACTER_VOICE/V_1004", "Voice four");
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The box is made known in both places, as the global UI and as the message box, so what
        // the manager shows is recorded.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
    }
    void TearDown() override {
        // The view refers to this fixture and must go before it does; the base class shuts down
        // last.
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
        RestSessionTest::TearDown();
    }

    // This is the signed-in player's manager, the one that receives the server's replies, not one
    // made by the test.
    ZuInvenManager& Manager() { return *ZuPlayerInfo::Instance()->p_invenManager; }
    // The entries join the player's owned goods on the server; the manager
    // then loads them.
    void Give(const std::string& goodsJson) {
        dwtest::DevControl(*server, "/_dev/inven/goods",
                           R"({"userNum":)" + std::to_string(userNum) + R"(,"goods":)" + goodsJson + "}");
        // The callback sets this local by reference, so the helper waits for it before it returns.
        // A failed ASSERT leaves only this helper; the test itself goes on.
        bool done = false;
        InvenApi::RequestInven([&](const InvenApi::InvenResult&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    // The save requests the server received, each as its entries' codes,
    // numbers and flags ("18-ZED#501 18-MAX#502*").
    std::vector<std::string> Saves() const {
        std::vector<std::string> saves;
        // The server's list covers the session so far and every kind of request. Hence the filter
        // on the path, and hence the tests compare with an earlier count or read the last save.
        const pf::JsonValue requests = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        for (std::size_t i = 0; i < requests.Size(); ++i) {
            const pf::JsonValue request = requests.At(i);
            if (request.Get("path").AsString() != "/inven/updateActive") continue;
            const pf::JsonValue body = request.Get("body");
            std::string save;
            for (std::size_t j = 0; j < body.Size(); ++j) {
                const pf::JsonValue entry = body.At(j);
                save += (j ? " " : "") + entry.Get("c").AsString() + "#" + std::to_string(entry.Get("n").AsInt64()) +
                        (entry.Get("ia").AsBool() ? "*" : "");
            }
            saves.push_back(save);
        }
        return saves;
    }
    // No sound effect player is set up in these tests, so each attempt to play leaves this line in
    // the log; counting the lines counts the attempts.
    std::size_t SoundsAsked() const { return std::count(lines.begin(), lines.end(), "_soundFx is Null"); }
    // An entry that is missing counts as not in use, so a false answer does not prove that the
    // entry is there.
    bool Active(GoodsType type, const std::string& subType) {
        const InvenGoods* entry = Manager().GetInvenGoods(type, subType);
        return entry && entry->isActivated;
    }
    static ProvideResult Granted(GoodsType type, const std::string& subType) {
        ProvideResult result;
        result.goods = Goods(type, subType, 1);
        return result;
    }

    dwtest::RecordingMessageBox* box = nullptr;
    std::vector<std::string> lines;
};

TEST_F(CosmeticChangeTest, ChangingSavesTheTypesEntriesWithTheNewFlagsThenTellsThePlayer) {
    Give(R"([{"c":"18-ZED","a":1,"n":501,"ia":true},{"c":"18-MAX","a":1,"n":502,"ia":false}])");
    const std::size_t before = Saves().size();
    Manager().OnChange(Granted(GoodsType::ANNOUNCE, "MAX"));
    // The flags change at once, before any reply, so the player sees the choice without waiting.
    // The box waits for the server.
    EXPECT_TRUE(Active(GoodsType::ANNOUNCE, "MAX"));
    EXPECT_FALSE(Active(GoodsType::ANNOUNCE, "ZED"));
    EXPECT_TRUE(Active(GoodsType::BACKGROUND, "SUNSET")) << "another type is left as it was";
    EXPECT_TRUE(box->shown.empty()) << "told once the server took it";

    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    const std::vector<std::string> saves = Saves();
    ASSERT_EQ(saves.size(), before + 1);
    EXPECT_EQ(saves.back(), "18-ZED#501 18-MAX#502*") << "the default announcer (number 0) stays out";
    EXPECT_TRUE(Active(GoodsType::ANNOUNCE, "MAX"));
    // The reply replaced the goods and the defaults were made again; with MAX in use, the default
    // announcer is made turned off.
    EXPECT_FALSE(Active(GoodsType::ANNOUNCE, "HAVREL"));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "Announcer is now Max.\n\nApplied.");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK);
    EXPECT_EQ(SoundsAsked(), 1u);
}

TEST_F(CosmeticChangeTest, ChoosingTheDefaultTurnsEveryOwnedOneOff) {
    // A fresh user already owns backgrounds on the server, SUNSET in use among them, so loading is
    // enough and nothing has to be given.
    InvenApi::RequestInven([](const InvenApi::InvenResult&) {});
    ASSERT_TRUE(StepUntil([&] { return Active(GoodsType::BACKGROUND, "SUNSET"); }));
    Manager().OnChange(Granted(GoodsType::BACKGROUND, "BASIC"));
    EXPECT_TRUE(Active(GoodsType::BACKGROUND, "BASIC"));
    EXPECT_FALSE(Active(GoodsType::BACKGROUND, "SUNSET"));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    // The default has number 0 and cannot be sent, so the choice reaches the server as every owned
    // background turned off.
    EXPECT_EQ(Saves().back(), "17-SUNSET#101 17-Room_Default#308") << "every owned theme, none in use";
    // The reply has no background in use, and so the manager turns its default on again.
    EXPECT_TRUE(Active(GoodsType::BACKGROUND, "BASIC")) << "the server keeps no background in use";
}

TEST_F(CosmeticChangeTest, ChangingToGoodsNotOwnedChangesNoFlagAndSendsNothing) {
    Give(R"([{"c":"18-ZED","a":1,"n":501,"ia":true}])");
    const std::size_t before = Saves().size();
    lines.clear();
    Manager().OnChange(Granted(GoodsType::ANNOUNCE, "NOT_OWNED"));
    // The goods are looked up before any flag is touched; otherwise ZED would be off with nothing
    // in its place.
    EXPECT_TRUE(Active(GoodsType::ANNOUNCE, "ZED"));
    EXPECT_FALSE(Active(GoodsType::ANNOUNCE, "HAVREL"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "[ZuPurchaseManager.OnChange] not founded goods || subType : NOT_OWNED");

    Manager().OnChange(ProvideResult{}); // no goods granted
    // A load after them: a save they had sent would have come first.
    Give("[]");
    EXPECT_EQ(Saves().size(), before);
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(CosmeticChangeTest, AVoiceChangeTouchesOnlyThatCharactersPacks) {
    SampleTextAssets assets;
    InstallVoiceTables(assets);
    Give(R"([{"c":"20-V_1003","a":1,"n":601,"ia":true},{"c":"20-V_2002","a":1,"n":602,"ia":true},)"
         R"({"c":"20-V_1004","a":1,"n":603,"ia":false}])");
    // V_1003 and V_1004 both belong to character 1, so its default is in the list too and must
    // stay out of the save below.
    ASSERT_NE(Manager().GetInvenGoods(GoodsType::CHARACTER_VOICE, "V_1001"), nullptr) << "character 1's default";
    Manager().OnChange(Granted(GoodsType::CHARACTER_VOICE, "V_1004"));
    EXPECT_TRUE(Active(GoodsType::CHARACTER_VOICE, "V_2002"));
    // The new pack already answers before the server has replied.
    EXPECT_EQ(Manager().GetVoicePack(1), "Sound_1004");

    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    // V_1003 is sent turned off and V_1004 turned on. V_2002 is left out because of its character,
    // the default V_1001 because of its number 0.
    EXPECT_EQ(Saves().back(), "20-V_1003#601 20-V_1004#603*") << "another character's pack is not sent";
    // The voice message names the character, where other types name the kind of goods.
    EXPECT_EQ(box->shown[0].message, "Char1 speaks as Voice four.\n\nApplied.");
    EXPECT_EQ(Manager().GetVoicePack(1), "Sound_1004");
    EXPECT_EQ(Manager().GetVoicePack(2), "Sound_2002");
}

TEST_F(CosmeticChangeTest, AReplyAfterTheManagerIsGoneChangesNothing) {
    // A second manager, separate from the player's, so it can be destroyed while its request is
    // still under way.
    auto gone = std::make_unique<ZuInvenManager>();
    gone->Replace(std::vector<InvenGoods>{Owned(GoodsType::BGM, "RAIN", false, 102)});
    gone->OnChange(Granted(GoodsType::BGM, "RAIN"));
    // No step has run since the request, so the reply can only arrive after the manager is gone.
    // Its callback must then do nothing, or it would use freed memory.
    gone.reset();
    // The request's own handling still gives the signed-in player the reply.
    ASSERT_TRUE(StepUntil([&] { return Active(GoodsType::BGM, "RAIN"); }));
    // The goods have arrived by now, so the reply was handled; the box and the sound belong to the
    // manager that is gone and stay out.
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(SoundsAsked(), 0u);
}

} // namespace
