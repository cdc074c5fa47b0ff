// The owned-goods manager: the default cosmetics, the merge rules, the labs
// and productions, the queries, the update event with handlers that come and
// go while it runs, and the switch of a cosmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuInvenManager.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/RecordOwnedGoodsDouble.h"

namespace {

using namespace Duskwarden::Model;
using VoicePack = dw::InvenServices::VoicePack;
using SkinOwner = dw::InvenServices::SkinOwner;

constexpr std::int64_t NowMs = 1714564800000;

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

LabGoods Lab(std::int64_t labNum, LabType type, const std::string& igl = "[]") {
    return pf::FromJson<LabGoods>(R"({"lnm":)" + std::to_string(labNum) + R"(,"ltp":)" +
                                  std::to_string(static_cast<int>(type)) + R"(,"igl":)" + igl + "}");
}

std::vector<std::string> OwnedCodes(const std::vector<InvenGoods>& list) {
    std::vector<std::string> codes;
    for (const InvenGoods& entry : list) codes.push_back(entry.goodsCode + (entry.isActivated ? "*" : ""));
    return codes;
}

class ZuInvenManagerRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        manager.AddOnUpdateInven([this] { ++raised; });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
        dw::InvenServices::Get() = {};
        dwtest::RecordOwnedGoodsDouble::Clear();
    }

    // Voice packs "V_<skin>" belong to skin <skin>; skins 1001-1009 belong
    // to character 1 (default skin 1001), 2001-2009 to character 2 (2001).
    static void InstallVoiceRows() {
        dw::InvenServices& services = dw::InvenServices::Get();
        services.findCharacterVoice = [](std::string_view key) -> std::optional<VoicePack> {
            if (key.substr(0, 2) != "V_") return std::nullopt;
            const int skin = std::stoi(std::string(key.substr(2)));
            return VoicePack{std::string(key), "Sound_" + std::to_string(skin), skin};
        };
        services.findCharacterVoiceBySkinCode = [](std::int32_t skin) -> std::optional<VoicePack> {
            return VoicePack{"V_" + std::to_string(skin), "Sound_" + std::to_string(skin), skin};
        };
        services.skinOwner = [](std::int32_t skin) -> std::optional<SkinOwner> {
            if (skin / 1000 < 1 || skin / 1000 > 2) return std::nullopt;
            return SkinOwner{skin / 1000, (skin / 1000) * 1000 + 1};
        };
        services.characterName = [](std::int32_t c) { return "Char" + std::to_string(c); };
    }

    pf::Engine engine;
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Utc()};
    pf::ManualWallClock clock{pf::DateTime::FromUnixTimeMilliseconds(NowMs)};
    ZuInvenManager manager;
    int raised = 0;
    std::vector<std::string> lines;
};

const std::vector<std::string> FixedDefaultsInUse{"17-BASIC*",           "34-BASIC*", "26-DEFAULT_BGM*",
                                                  "19-DEFAULT_LANTERN*", "18-HAVREL*", "21-DEFAULT*"};

TEST_F(ZuInvenManagerRulesTest, ReplacingWithNothingOwnedLeavesTheSixDefaultsInUse) {
    manager.Replace(std::vector<InvenGoods>{});
    EXPECT_EQ(OwnedCodes(manager.GetInvenGoodsList()), FixedDefaultsInUse);
    EXPECT_EQ(raised, 1);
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
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::ANNOUNCE, "ZED", true, 5)});
    EXPECT_FALSE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "HAVREL")->isActivated);
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::BGM, "DEFAULT_BGM")->isActivated);

    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::ANNOUNCE, "ZED", false, 5)});
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "HAVREL")->isActivated);
    // The owned entries come first, the defaults after.
    EXPECT_EQ(manager.GetInvenGoodsList().front().goodsCode, "18-ZED");
}

TEST_F(ZuInvenManagerRulesTest, EachCharacterWithAVoicePackGetsOneDefaultVoice) {
    InstallVoiceRows();
    manager.Replace(std::vector<InvenGoods>{
        Owned(GoodsType::CHARACTER_VOICE, "V_1003", false, 1), Owned(GoodsType::CHARACTER_VOICE, "V_2002", true, 2),
        Owned(GoodsType::CHARACTER_VOICE, "V_1004", false, 3),
        // No row, or a skin of nobody: no default.
        Owned(GoodsType::CHARACTER_VOICE, "NOROW", true, 4), Owned(GoodsType::CHARACTER_VOICE, "V_9001", true, 5)});
    const std::vector<InvenGoods>& list = manager.GetInvenGoodsList();
    ASSERT_EQ(list.size(), 5u + 6u + 2u);
    // Character 1 has none in use: its default is; character 2 has one.
    EXPECT_EQ(OwnedCodes({list[11], list[12]}), (std::vector<std::string>{"20-V_1001*", "20-V_2001"}));

    EXPECT_EQ(manager.GetVoicePack(2), "Sound_2002");
    EXPECT_EQ(manager.GetVoicePack(1), "Sound_1001");
    EXPECT_EQ(manager.GetVoicePack(0), "");
    EXPECT_EQ(manager.GetVoicePack(3), "");
}

TEST_F(ZuInvenManagerRulesTest, WithoutTheVoiceRowsNoVoiceDefaultIsMade) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::CHARACTER_VOICE, "V_1003", false, 1)});
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 7u);
    EXPECT_EQ(manager.GetVoicePack(1), "");
}

TEST_F(ZuInvenManagerRulesTest, ANewerEntryReplacesTheSamePairAtTheEndAndRaisesOnlyWhenAsked) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::TICKET, "LABYRINTH_TICKET", false, 1, 2),
                                            Owned(GoodsType::BOOSTER, "LABYRINTH_TICKET", false, 2, 9)});
    raised = 0;
    manager.Update(Owned(GoodsType::TICKET, "LABYRINTH_TICKET", false, 1, 5), true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager.GetInvenGoodsList().back().goodsCode, "12-LABYRINTH_TICKET");
    EXPECT_EQ(manager.GetPvETicketCount(), 5);
    EXPECT_EQ(manager.GetInvenGoodsList(GoodsType::TICKET).size(), 1u);
    // The same sub type of another type is another entry.
    EXPECT_EQ(manager.GetInvenGoods(GoodsType::BOOSTER, "LABYRINTH_TICKET")->amount, 9);

    manager.Update(Owned(GoodsType::TICKET, "LABYRINTH_TICKET", false, 1, 7), false);
    manager.Update(std::optional<InvenGoods>(), true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager.GetPvETicketCount(), 7);
}

TEST_F(ZuInvenManagerRulesTest, ListUpdatesRaiseOnceAndAnEmptyListOnlyWhereTheRuleSays) {
    const std::vector<InvenGoods> two{Owned(GoodsType::TICKET, "A", false, 1), Owned(GoodsType::TICKET, "B", false, 2)};
    manager.Update(two, true);
    EXPECT_EQ(raised, 1);
    manager.Update(std::vector<InvenGoods>{}, true);
    manager.Update(std::optional<std::vector<InvenGoods>>(), true);
    EXPECT_EQ(raised, 3);
    manager.Update(two, false);
    EXPECT_EQ(raised, 3);

    manager.UpdateByList(std::vector<InvenGoods>{});
    manager.UpdateByList(std::nullopt);
    EXPECT_EQ(raised, 3);
    manager.UpdateByList(two);
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 2u);
}

TEST_F(ZuInvenManagerRulesTest, ASignatureReplyTakesEveryDnaEntryAwayFirst) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::DNA, "Zividu-A_GROWTH", false, 1, 3),
                                            Owned(GoodsType::DNA, "DNA_SAMPLE", false, 2, 1)});
    raised = 0;
    manager.UpdateSignature(std::vector<InvenGoods>{Owned(GoodsType::DNA, "Rurad-B", false, 3, 1)});
    EXPECT_EQ(OwnedCodes(manager.GetInvenGoodsList(GoodsType::DNA)), std::vector<std::string>{"35-Rurad-B"});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 7u);
}

TEST_F(ZuInvenManagerRulesTest, OwnedGoodsQueries) {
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
    EXPECT_EQ(manager.GetPvETicketCount(), 0);
    EXPECT_EQ(manager.GetPvEMembershipTicketCount(), 4);
    EXPECT_TRUE(manager.ExistsItem("HAVREL"));
    EXPECT_FALSE(manager.ExistsItem("NOTHING"));
    const InvenGoods* found = nullptr;
    EXPECT_TRUE(manager.TryGetInvenGoods(GoodsType::MEMBERSHIP, "REVIVE", found));
    EXPECT_EQ(found->goodsCode, "11-REVIVE");
    EXPECT_FALSE(manager.TryGetInvenGoods(GoodsType::TICKET, "REVIVE", found));
    EXPECT_EQ(found, nullptr);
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

    dw::InvenServices::Get().lobbyMusicFile = [](std::string_view key) -> std::optional<std::string> {
        if (key == "NO_FILE") return std::nullopt;
        return "File_" + std::string(key);
    };
    EXPECT_EQ(manager.LobbyBGM(), "File_DEFAULT_BGM");
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::BGM, "B1", false, 1), Owned(GoodsType::BGM, "B2", true, 2),
                                            Owned(GoodsType::BGM, "B3", true, 3)});
    EXPECT_EQ(manager.LobbyBGM(), "File_B2");
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::BGM, "NO_FILE", true, 1)});
    EXPECT_EQ(manager.LobbyBGM(), "Lobby_Bgm");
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

    manager.AddLab(Lab(0, LabType::AVATAR));
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 2, 3, 0}));
    lines.clear();
    manager.AddLab(Lab(2, LabType::PRODUCT));
    manager.AddLab(std::nullopt);
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 2, 3, 0}));
    EXPECT_EQ(lines, (std::vector<std::string>{"이미 추가되어 있는 아바타 연구실입니다 2", "아바타 연구실이 NULL입니다"}));

    // UpdateLab replaces the lab of that number, at the end.
    manager.UpdateLab(Lab(2, LabType::PRODUCT));
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 3, 0, 2}));
    EXPECT_EQ(manager.GetLab(2)->labType, LabType::PRODUCT);
    EXPECT_EQ(manager.GetThemeLab(), nullptr);
    EXPECT_EQ(manager.GetLab(7), nullptr);

    const std::vector<LabGoods> avatarLabs = manager.GetAvatarLabs();
    ASSERT_EQ(avatarLabs.size(), 2u);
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
    ownedGoods.findInvenGoods = [this](std::int64_t num) -> std::optional<InvenGoods> {
        if (const InvenGoods* entry = manager.FindLabComponent(num)) return *entry;
        return std::nullopt;
    };
    manager.UpdateLabList({Lab(5, LabType::AVATAR, "[12,13]"), Lab(4, LabType::AVATAR, "[11]"),
                           Lab(6, LabType::PRODUCT, "[14]"), Lab(7, LabType::NORMAL, "[11]")});
    EXPECT_EQ(OwnedCodes(manager.GetAvatarsInLab()), (std::vector<std::string>{"22-A1", "22-A2"}));
    EXPECT_EQ(OwnedCodes(manager.GetAvatarsInProductionLab()), std::vector<std::string>{"22-A3"});

    const LabGoods* lab = nullptr;
    EXPECT_TRUE(manager.IsContainsInLab(11, LabType::NORMAL, lab));
    EXPECT_EQ(lab->labNum, 7);
    EXPECT_TRUE(manager.IsContainsInLab(11, LabType::AVATAR, lab));
    EXPECT_EQ(lab->labNum, 4);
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
    manager.UpdateLabProduction(production(9, 5));
    EXPECT_EQ(manager.GetLabProduction(9)->productCount(), 5);
    EXPECT_EQ(manager.LabProductions().size(), 2u);
    lines.clear();
    manager.UpdateLabProduction(std::nullopt);
    EXPECT_EQ(lines, std::vector<std::string>{"생산 시설이 NULL입니다"});
    manager.UpdateLabProductionList(std::nullopt);
    EXPECT_TRUE(manager.LabProductions().empty());
    EXPECT_EQ(manager.GetLabProduction(9), nullptr);
}

TEST_F(ZuInvenManagerRulesTest, HandlersMayUnsubscribeThemselvesAndOthersWhileTheEventRuns) {
    std::vector<std::string> calls;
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
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    manager.Replace(std::vector<InvenGoods>{});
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
    EXPECT_TRUE(manager.p_isInstantForceRefresh());
    EXPECT_FALSE(manager.p_isInstantForceRefresh());
}

// A change purchase and the save request it sends.
class CosmeticChangeTest : public ZuInvenManagerRulesTest {
protected:
    void SetUp() override {
        ZuInvenManagerRulesTest::SetUp();
        LocalizationDB::localData.Set("{0}(이)가 {1}(으)로 변경되었습니다.", "{0} is now {1}.");
        LocalizationDB::localData.Set("{0}의 목소리가 {1}(으)로 변경되었습니다.", "{0} speaks as {1}.");
        LocalizationDB::localData.Set("Lobby_LUI/Shop_Item_PopUp_Desc/EffectItem", "Applied.");
        dw::InvenServices& services = dw::InvenServices::Get();
        services.goodsName = [](const Goods& goods) { return "Name(" + goods.subType() + ")"; };
        services.goodsTypeName = [](GoodsType type) { return "Type" + std::to_string(static_cast<int>(type)); };
        services.saveInven = [this](const std::vector<InvenGoods>& list, auto onSaved) {
            sent.push_back(OwnedCodes(list));
            pendingSave = std::move(onSaved);
        };
        services.showOkMessage = [this](const std::string& message) { messages.push_back(message); };
        services.playEquipSound = [this] { ++sounds; };
    }

    static ProvideResult Granted(GoodsType type, const std::string& subType) {
        ProvideResult result;
        result.goods = Goods(type, subType, 1);
        return result;
    }

    std::vector<std::vector<std::string>> sent;
    std::function<void(std::vector<InvenGoods>)> pendingSave;
    std::vector<std::string> messages;
    int sounds = 0;
};

TEST_F(CosmeticChangeTest, ChangingSavesTheTypesEntriesWithTheNewFlagsThenTellsThePlayer) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::ANNOUNCE, "ZED", true, 5),
                                            Owned(GoodsType::ANNOUNCE, "MAX", false, 6),
                                            Owned(GoodsType::BGM, "B1", true, 7)});
    manager.OnChange(Granted(GoodsType::ANNOUNCE, "MAX"));
    ASSERT_EQ(sent.size(), 1u);
    // Default included: the save request leaves out the entries of number 0.
    EXPECT_EQ(sent[0], (std::vector<std::string>{"18-ZED", "18-MAX*", "18-HAVREL"}));
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "MAX")->isActivated);
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::BGM, "B1")->isActivated);
    EXPECT_TRUE(messages.empty()); // told once the server took it

    raised = 0;
    pendingSave({Owned(GoodsType::ANNOUNCE, "ZED", false, 5), Owned(GoodsType::ANNOUNCE, "MAX", true, 6)});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager.GetInvenGoodsList().size(), 2u + 6u);
    EXPECT_FALSE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "HAVREL")->isActivated);
    EXPECT_EQ(messages, std::vector<std::string>{"Type18 is now Name(MAX).\n\nApplied."});
    EXPECT_EQ(sounds, 1);
}

TEST_F(CosmeticChangeTest, ChoosingTheDefaultTurnsEveryOwnedOneOff) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::LANTERN, "L1", true, 5)});
    manager.OnChange(Granted(GoodsType::LANTERN, "DEFAULT_LANTERN"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"19-L1", "19-DEFAULT_LANTERN*"}));
}

TEST_F(CosmeticChangeTest, ChangingToGoodsNotOwnedChangesNoFlagAndSendsNothing) {
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::ANNOUNCE, "ZED", true, 5)});
    lines.clear();
    manager.OnChange(Granted(GoodsType::ANNOUNCE, "NOT_OWNED"));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "ZED")->isActivated);
    EXPECT_FALSE(manager.GetInvenGoods(GoodsType::ANNOUNCE, "HAVREL")->isActivated);
    EXPECT_EQ(lines, std::vector<std::string>{"[ZuPurchaseManager.OnChange] not founded goods || subType : NOT_OWNED"});

    manager.OnChange(ProvideResult{}); // no goods granted
    EXPECT_TRUE(sent.empty());
}

TEST_F(CosmeticChangeTest, AVoiceChangeTouchesOnlyThatCharactersPacks) {
    InstallVoiceRows();
    manager.Replace(std::vector<InvenGoods>{Owned(GoodsType::CHARACTER_VOICE, "V_1003", true, 1),
                                            Owned(GoodsType::CHARACTER_VOICE, "V_2002", true, 2),
                                            Owned(GoodsType::CHARACTER_VOICE, "V_1004", false, 3)});
    manager.OnChange(Granted(GoodsType::CHARACTER_VOICE, "V_1004"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"20-V_1003", "20-V_1004*", "20-V_1001"}));
    EXPECT_TRUE(manager.GetInvenGoods(GoodsType::CHARACTER_VOICE, "V_2002")->isActivated);
    EXPECT_EQ(manager.GetVoicePack(1), "Sound_1004");

    pendingSave({});
    EXPECT_EQ(messages, std::vector<std::string>{"Char1 speaks as Name(V_1004).\n\nApplied."});
}

TEST_F(CosmeticChangeTest, AReplyAfterTheManagerIsGoneChangesNothing) {
    auto gone = std::make_unique<ZuInvenManager>();
    gone->Replace(std::vector<InvenGoods>{Owned(GoodsType::BGM, "B1", false, 5)});
    gone->OnChange(Granted(GoodsType::BGM, "B1"));
    ASSERT_TRUE(pendingSave);
    gone.reset();
    pendingSave({Owned(GoodsType::BGM, "B1", true, 5)});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(sounds, 0);
}

} // namespace
