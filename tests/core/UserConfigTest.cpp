/*
 * Checks what ZuUserConfig writes to and reads from the preferences, down to the stored bytes.
 * Each setting is kept as encrypted text under the MD5 of its name, and the fixture's helpers read
 * or plant that text without using the config class. Per-user settings add the signed-in player's
 * number to the name, and the guide steps use the nickname, so tests switch players to see what is
 * shared. The notice list adds another layer, a .NET binary stream in Base64, for which small
 * builders compose the expected bytes record by record.
 */
#include "core/config/ZuUserConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuGameConfig.h"
#include "core/config/ZuMD5.h"
#include "core/config/ZuTripleDES.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SystemInfo.h"
#include "platform/lib/Base64.h"
#include "platform/lib/Culture.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"
#include "tests/support/TempDir.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZuE_CharacterClass;

class UserConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Application::Reset();
        // Files go to a temporary directory of this test, so a run neither finds nor leaves values
        // elsewhere.
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        pf::SystemInfo::Reset();
        ZuFirebase::ResetForTests();
        // Set after the reset above and kept for every level, so a test can require that a read
        // logged nothing at all.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::SystemInfo::Reset();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    void SignIn(std::int64_t userNum, std::string nickname = "Ari") {
        // The player is captured by value, so the callback can answer long after this call.
        // Calling SignIn again replaces it, which is how tests switch users.
        dwtest::CoreRoles().Player().signedInPlayer = [userNum, nickname] {
            return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{userNum, nickname});
        };
    }
    void SignOut() { dwtest::CoreRoles().Player().signedInPlayer = nullptr; }
    // Tells an absent entry from one that holds an empty text, which PlainText alone would not
    // show.
    static bool Stored(const std::string& effectiveName) {
        return pf::PlayerPrefs::HasKey(ZuMD5::EncodeMD5(effectiveName));
    }
    // The plain text stored for a name, decrypted apart from ZuGameConfig.
    static std::string PlainText(const std::string& effectiveName) {
        return ZuTripleDES::DecodeTripleDES(ZuGameConfig::kDefaultEncodeKey,
                                            pf::PlayerPrefs::GetString(ZuMD5::EncodeMD5(effectiveName)));
    }
    // The reverse of PlainText: plants any text, including damaged ones, as if the game had stored
    // it.
    static void StorePlain(const std::string& effectiveName, std::string_view text) {
        pf::PlayerPrefs::SetString(ZuMD5::EncodeMD5(effectiveName),
                                   ZuTripleDES::EncodeTripleDES(ZuGameConfig::kDefaultEncodeKey, text));
    }

    dwtest::TempDir dir;
    pf::Engine engine;
    std::vector<std::string> lines;
    // Refers to the shared instance, so the object is not rebuilt between tests. The fixture
    // resets the preferences beneath it.
    ZuUserConfig& config = ZuUserConfig::Instance();
};

TEST_F(UserConfigTest, BoolSettingsHaveTheirKeysAndDefaults) {
    struct Setting {
        const char* key;
        bool defaultValue;
        bool (ZuUserConfig::*get)();
        void (ZuUserConfig::*set)(bool);
    };
    // Each row pairs a name with the matching getter and setter as member pointers, so one loop
    // can check them all. The name is hashed to find the entry, so a changed spelling would lose
    // what players have already stored.
    const Setting settings[] = {
        {"DisplayCutout", false, &ZuUserConfig::GetDisplayCutout, &ZuUserConfig::SetDisplayCutout},
        {"Overlay", true, &ZuUserConfig::GetOverlayOption, &ZuUserConfig::SetOverlayOption},
        {"MatchingVibration", true, &ZuUserConfig::GetMatchingVibration, &ZuUserConfig::SetMatchingVibration},
        {"Live2D", true, &ZuUserConfig::GetLive2DOption, &ZuUserConfig::SetLive2DOption},
        {"Effect", true, &ZuUserConfig::GetIngameEffectOption, &ZuUserConfig::SetIngameEffectOption},
        {"ButtonTrigger", false, &ZuUserConfig::GetIngameButtonTrigger, &ZuUserConfig::SetIngameButtonTrigger},
        {"VeteranAlert", true, &ZuUserConfig::GetIngameVeteranPopupOption, &ZuUserConfig::SetIngameVeteranPopupOption},
        {"InvenTypeAutoChange", true, &ZuUserConfig::GetIngameInvenTypeAutoChange,
         &ZuUserConfig::SetIngameInvenTypeAutoChange},
        {"oldUser", false, &ZuUserConfig::GetOldUser, &ZuUserConfig::SetOldUser},
        {"ExistTransferAccountAuth", false, &ZuUserConfig::GetExistTransferAccountAuth,
         &ZuUserConfig::SetExistTransferAccountAuth},
    };
    SignIn(7); // all global: the user number stays out of the keys
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.key);
        // Has to come before the first write, because only an absent entry shows the default.
        EXPECT_EQ(std::invoke(s.get, config), s.defaultValue);
        std::invoke(s.set, config, !s.defaultValue);
        // Looked up under the bare name although a player is signed in, which proves that no user
        // number was added.
        EXPECT_EQ(PlainText(s.key), s.defaultValue ? "False" : "True");
        EXPECT_EQ(std::invoke(s.get, config), !s.defaultValue);
        // A stored text other than "True" is false, whatever the default.
        StorePlain(s.key, "true");
        EXPECT_FALSE(std::invoke(s.get, config));
    }
    EXPECT_FALSE(config.GetFirstContactDisplayCutout());
    // This setter takes no argument: the flag can be raised but not lowered through it.
    config.SetFirstContactDisplayCutout();
    EXPECT_EQ(PlainText("FirstContact"), "True");
    EXPECT_TRUE(config.GetFirstContactDisplayCutout());
}

TEST_F(UserConfigTest, NumberAndTextSettingsHaveTheirKeysAndDefaults) {
    struct FloatSetting {
        const char* key;
        float defaultValue;
        float (ZuUserConfig::*get)();
        void (ZuUserConfig::*set)(float);
    };
    const FloatSetting floats[] = {
        {"VolumeBGM", 1.0f, &ZuUserConfig::GetVolumeBGM, &ZuUserConfig::SaveVolumeBGM},
        {"VolumeFX", 1.0f, &ZuUserConfig::GetVolumeFX, &ZuUserConfig::SaveVolumeFX},
        {"VolumeVoice", 1.0f, &ZuUserConfig::GetVolumeVoice, &ZuUserConfig::SaveVolumeVoice},
        {"NotchValue", 0.0f, &ZuUserConfig::GetNotch, &ZuUserConfig::SaveNotch},
        {"LobbyBlurValue", 0.8f, &ZuUserConfig::GetLobbyBlur, &ZuUserConfig::SaveLobbyBlur},
    };
    for (const FloatSetting& s : floats) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(std::invoke(s.get, config), s.defaultValue);
        // 0.25 is exact in binary, so the text has no rounding digits and the value read back can
        // be compared for equality.
        std::invoke(s.set, config, 0.25f);
        EXPECT_EQ(PlainText(s.key), "0.25");
        EXPECT_EQ(std::invoke(s.get, config), 0.25f);
    }

    struct IntSetting {
        const char* key;
        std::int32_t (ZuUserConfig::*get)();
        void (ZuUserConfig::*set)(std::int32_t);
    };
    const IntSetting ints[] = {
        {"DormantAccountDays", &ZuUserConfig::GetDormantAccountDays, &ZuUserConfig::SetDormantAccountDays},
        {"TransferAccountSaveDay", &ZuUserConfig::GetTransferAccountSaveDay, &ZuUserConfig::SetTransferAccountSaveDay},
    };
    for (const IntSetting& s : ints) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(std::invoke(s.get, config), 0);
        // A negative number shows that the sign survives the way through text.
        std::invoke(s.set, config, -31);
        EXPECT_EQ(PlainText(s.key), "-31");
        EXPECT_EQ(std::invoke(s.get, config), -31);
    }

    struct TextSetting {
        const char* key;
        std::string (ZuUserConfig::*get)();
        void (ZuUserConfig::*save)(std::string_view);
        void (ZuUserConfig::*remove)();
    };
    // The three SMS entries are stored under "MobtecSMS...", which differs from the spelling in
    // their methods. The stored spelling is the one that counts when an entry is looked up.
    const TextSetting texts[] = {
        {"EncryptedUserNum", &ZuUserConfig::GetEncryptedUserNum, &ZuUserConfig::SaveEncryptedUserNum,
         &ZuUserConfig::RemoveEncryptedUserNum},
        {"MobtechLoginType", &ZuUserConfig::GetMobtechLoginType, &ZuUserConfig::SaveMobtechLoginType,
         &ZuUserConfig::RemoveMobtechLoginType},
        {"MobtecSMSZone", &ZuUserConfig::GetMobtechSMS_Zone, &ZuUserConfig::SaveMobtechSMS_Zone,
         &ZuUserConfig::RemoveMobtechSMS_Zone},
        {"MobtecSMSPhone", &ZuUserConfig::GetMobtechSMS_Phone, &ZuUserConfig::SaveMobtechSMS_Phone,
         &ZuUserConfig::RemoveMobtechSMS_Phone},
        {"MobtecSMSToken", &ZuUserConfig::GetMobtechSMS_Token, &ZuUserConfig::SaveMobtechSMS_Token,
         &ZuUserConfig::RemoveMobtechSMS_Token},
    };
    for (const TextSetting& s : texts) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(std::invoke(s.get, config), "");
        std::invoke(s.save, config, "+82 10-1234");
        EXPECT_EQ(PlainText(s.key), "+82 10-1234");
        EXPECT_EQ(std::invoke(s.get, config), "+82 10-1234");
        std::invoke(s.remove, config); // writes the empty text; the entry stays
        EXPECT_TRUE(Stored(s.key));
        EXPECT_EQ(PlainText(s.key), "");
    }
}

TEST_F(UserConfigTest, PerUserSettingsAreNotSharedBetweenPlayers) {
    SignIn(1001);
    config.SetStartingSet(ZuE_CharacterClass::Zividu, 101001, 202002);
    config.SaveVolumeBGM(0.5f);
    config.SetCodexRedDotInfo("Lobby/Codex/3");
    config.SetLatestShownFirstIAPEventDay(pf::DateTime(2024, 3, 9, 23, 59, 0));
    config.SetLatestShowGemAccumulateEventDay(pf::DateTime(2025, 12, 1));
    // The name is built from setting, slot, class name and user number, here 1001. The same class
    // therefore has separate entries for weapon and armor, and again for each player.
    EXPECT_EQ(PlainText("StartingItemSet_Weapon_Zividu_1001"), "101001");
    EXPECT_EQ(PlainText("StartingItemSet_Armor_Zividu_1001"), "202002");
    EXPECT_EQ(PlainText("CodexRedDotInfo_1001"), "Lobby/Codex/3");
    // Only the date is stored. The time of 23:59 is dropped, not rounded up to the next day.
    EXPECT_EQ(PlainText("LatestShownFirstIAPEventDay_1001"), "2024-03-09");
    EXPECT_EQ(config.GetLatestShowGemAccumulateEventDay(), "2025-12-01");

    SignIn(1002);
    // Player 1002 has no entries yet, so the defaults come back and not the values of 1001.
    EXPECT_EQ(config.GetStartingSet(ZuE_CharacterClass::Zividu), std::make_pair(0, 0));
    EXPECT_EQ(config.GetCodexRedDotInfo(), "");
    EXPECT_EQ(config.GetLatestShownFirstIAPEventDay(), "");
    EXPECT_EQ(config.GetVolumeBGM(), 0.5f); // global

    config.SetStartingSet(ZuE_StartingSetType::WEAPON, ZuE_CharacterClass::Felix, 7);
    config.SetStartingSet(ZuE_StartingSetType::ARMOR, ZuE_CharacterClass::Felix, 8);
    // NONE names no slot and is ignored, so the pair read below is still (7, 8).
    config.SetStartingSet(ZuE_StartingSetType::NONE, ZuE_CharacterClass::Felix, 9); // nothing
    EXPECT_EQ(config.GetStartingSet(ZuE_CharacterClass::Felix), std::make_pair(7, 8));
    // A class value without a name stands as its digits.
    config.SetStartingWeapon(static_cast<ZuE_CharacterClass>(99), 5);
    EXPECT_EQ(PlainText("StartingItemSet_Weapon_99_1002"), "5");
    SignIn(1001);
    // The writes made as 1002 left the entries of 1001 as they were.
    EXPECT_EQ(config.GetStartingSet(ZuE_CharacterClass::Zividu), std::make_pair(101001, 202002));
}

TEST_F(UserConfigTest, UseNewNaviIsGlobalOrPerUserAsAsked) {
    SignIn(5);
    EXPECT_FALSE(config.HasKeyUseNewNavi());
    EXPECT_FALSE(config.GetUseNewNavi());
    // The first argument is the value and the optional second one asks for the per-user entry.
    // Left out, the global entry is written.
    config.SetUseNewNavi(true);
    EXPECT_TRUE(config.GetUseNewNavi());
    // The per-user entry is separate and does not fall back to the global one: the global value is
    // already true while this one still reads as false.
    EXPECT_FALSE(config.HasKeyUseNewNavi(true));
    EXPECT_FALSE(config.GetUseNewNavi(true));
    config.SetUseNewNavi(true, true);
    EXPECT_EQ(PlainText("UseNewNavi_5"), "True");
    EXPECT_TRUE(config.HasKeyUseNewNavi(true));
}

TEST_F(UserConfigTest, PVELive2DFollowsTheDeviceMemoryUntilChosen) {
    // The limit is 4000 and belongs to the upper side: 3999 turns the option off and 4000 turns it
    // on.
    pf::SystemInfo::SetSystemMemorySize(3999);
    EXPECT_FALSE(config.GetPVELive2DOption());
    pf::SystemInfo::SetSystemMemorySize(4000);
    EXPECT_TRUE(config.GetPVELive2DOption()); // asked anew: nothing cached
    EXPECT_TRUE(config.p_isPVELive2D());
    pf::SystemInfo::SetSystemMemorySize(1000);
    // Without a stored choice the property follows the memory size as well, so the true read just
    // before was not remembered.
    EXPECT_FALSE(config.p_isPVELive2D());

    config.SetPVELive2DOption(true);
    EXPECT_EQ(PlainText("PVELive2D"), "True");
    // Setting does not mark the flag as read: the next read takes the store's.
    StorePlain("PVELive2D", "False");
    EXPECT_FALSE(config.p_isPVELive2D());
    StorePlain("PVELive2D", "True");
    EXPECT_FALSE(config.p_isPVELive2D()); // now remembered
    config.SetPVELive2DOption(true);
    // Here the value has already been read once, so the property answers from memory. The setter
    // updates that remembered value too; otherwise the false from above would come back.
    EXPECT_TRUE(config.p_isPVELive2D());
}

TEST_F(UserConfigTest, FilteringSortTypeIsStoredByExactName) {
    EXPECT_EQ(config.GetFilteringSortTyp(), ZuE_FilteringSortType::NONE);
    config.SetFilteringSortType(ZuE_FilteringSortType::DNA_TYPE);
    EXPECT_EQ(PlainText("FilteringSortTyp"), "DNA_TYPE");
    EXPECT_EQ(config.GetFilteringSortTyp(), ZuE_FilteringSortType::DNA_TYPE);
    // Only the exact name counts. Lower case or a number in place of the name reads as NONE and is
    // not converted.
    for (const char* text : {"dna_type", "Tester", "1", ""}) {
        SCOPED_TRACE(text);
        StorePlain("FilteringSortTyp", text);
        EXPECT_EQ(config.GetFilteringSortTyp(), ZuE_FilteringSortType::NONE);
    }
}

TEST_F(UserConfigTest, ProgressFlags) {
    EXPECT_FALSE(config.GetTutorialInfo(1203));
    config.SetTutorialInfo(1203, true);
    // The entry name contains "Tutotial", and it is this stored spelling that finds the flag
    // again.
    EXPECT_EQ(PlainText("Tutotial_1203"), "True");
    EXPECT_TRUE(config.GetTutorialInfo(1203));

    EXPECT_FALSE(config.GetPvEPrologue());
    config.SetPvEPrologue(true);
    EXPECT_TRUE(config.GetPvEPrologue());

    // Nobody signed in: every guide step counts as done and nothing is stored.
    EXPECT_TRUE(config.GetPvECompleteTutorial("PVE_TUTORIAL_READY"));
    config.SetPvETutorial("PVE_TUTORIAL_READY", true);
    // With nobody signed in the nickname part would be missing and the name would begin with the
    // underscore. This makes sure that no such entry was written.
    EXPECT_EQ(pf::PlayerPrefs::HasKey(ZuMD5::EncodeMD5("_PVE_TUTORIAL_READY")), false);
    SignIn(3, "Ari");
    EXPECT_FALSE(config.GetPvECompleteTutorial("PVE_TUTORIAL_READY"));
    config.SetPvETutorial("PVE_TUTORIAL_READY", true);
    // Guide steps are filed under the nickname and not the user number, so under another nickname
    // the same step counts as not done.
    EXPECT_EQ(PlainText("Ari_PVE_TUTORIAL_READY"), "True");
    EXPECT_TRUE(config.GetPvECompleteTutorial("PVE_TUTORIAL_READY"));
}

TEST_F(UserConfigTest, IpLookupRecordsTravelAsJson) {
    EXPECT_FALSE(config.GetIpLocation());
    config.SaveIpLocationCode({"KR", pf::DateTime(2024, 1, 2, 3, 4, 5, pf::DateTimeKind::Utc)});
    // The time is written in ISO form, and the Z comes from its UTC kind.
    EXPECT_EQ(PlainText("ipLocationCode"), R"({"locationCode":"KR","saveTime":"2024-01-02T03:04:05Z"})");
    const auto location = config.GetIpLocation();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->locationCode, "KR");
    // The expected value has no kind. DateTime equality compares the ticks alone, so it still
    // matches the UTC time that was read.
    EXPECT_EQ(location->saveTime, pf::DateTime(2024, 1, 2, 3, 4, 5));

    config.SaveIpAdditionalData({"10.0.0.1", "Example Net"});
    ASSERT_TRUE(config.GetIpAdditionalData());
    EXPECT_EQ(config.GetIpAdditionalData()->isp, "Example Net");
    // Cut-off JSON, an array and a JSON null are not a record. Each gives no value instead of one
    // that is half filled.
    for (const char* broken : {"{\"ip\":", "[1,2]", "null", ""}) {
        SCOPED_TRACE(broken);
        StorePlain("ipAdditionalData", broken);
        EXPECT_FALSE(config.GetIpAdditionalData());
    }
}

TEST_F(UserConfigTest, NewProductHistoryRecordsAndClears) {
    const pf::DateTime begin(2024, 6, 1, 12, 0, 0);
    config.SetNewProductHistory(GoodsType::PACK, 0, "pack.starter", begin);
    // Without a start time the entry is still written, with 0 ticks, so both records have an id
    // and a time.
    config.SetNewProductHistory(GoodsType::PACK, 1, "pack.weekly", std::nullopt);
    EXPECT_EQ(PlainText("NewProduct_PACK_0"), "pack.starter");
    EXPECT_EQ(PlainText("NewProductTime_PACK_0"), std::to_string(begin.Ticks()));
    EXPECT_EQ(PlainText("NewProductTime_PACK_1"), "0");
    // The four-argument form also keeps the count: after records 0 and 1 it is 2.
    EXPECT_EQ(PlainText("NewProductHistoryCount_PACK"), "2");
    EXPECT_EQ(config.GetNewProductHistoryCount(GoodsType::PACK), 2);

    std::string id;
    pf::DateTime time;
    EXPECT_TRUE(config.TryGetNewProductHistory(GoodsType::PACK, 0, id));
    EXPECT_EQ(id, "pack.starter");
    EXPECT_TRUE(config.TryGetNewProductTimeHistory(GoodsType::PACK, 0, time));
    EXPECT_EQ(time, begin);
    // An entry with 0 ticks exists but stands for no time, so the Try form reports false just as
    // it does for an absent one.
    EXPECT_FALSE(config.TryGetNewProductTimeHistory(GoodsType::PACK, 1, time)); // tick 0
    EXPECT_FALSE(config.TryGetNewProductHistory(GoodsType::PACK, 2, id));
    // The plain getter cannot report failure and gives the earliest date instead, here because
    // record 2 was never written.
    EXPECT_EQ(config.GetNewProductTimeHistory(GoodsType::PACK, 2), pf::DateTime::MinValue);
    // Ticks outside the calendar (damage) read as the earliest date.
    StorePlain("NewProductTime_PACK_1", "-5");
    EXPECT_EQ(config.GetNewProductTimeHistory(GoodsType::PACK, 1), pf::DateTime::MinValue);

    config.ClearNewProductHistory(GoodsType::PACK);
    // Clearing walks the indexes below the stored count and deletes both the id and the time of
    // each. The count itself is not deleted but set to 0.
    EXPECT_FALSE(Stored("NewProduct_PACK_0"));
    EXPECT_FALSE(Stored("NewProductTime_PACK_1"));
    EXPECT_EQ(PlainText("NewProductHistoryCount_PACK"), "0");

    // With a stored count of 0 nothing is deleted, and the count 0 is stored.
    config.SetNewProductHistory(GoodsType::PACK, 0, "left");
    config.ClearNewProductHistory(GoodsType::PACK);
    EXPECT_TRUE(Stored("NewProduct_PACK_0"));
    EXPECT_EQ(config.GetNewProductHistoryCount(GoodsType::PACK), 0);
}

TEST_F(UserConfigTest, PromotionHistoryRecordsAndClears) {
    const pf::DateTime begin(2023, 11, 30);
    config.SetPromotionHistory(0, "promo.a", begin);
    // This form stores no start time, so the time is written by its own call on the next line.
    config.SetPromotionHistory(1, "promo.b");
    config.SetPromotionTimeHistory(1, pf::DateTime(2023, 12, 1));
    // Written explicitly here, where the product history above gets its count while recording.
    config.SetPromotionHistoryCount(2);
    EXPECT_EQ(PlainText("Promotion_0"), "promo.a");
    EXPECT_EQ(PlainText("PromotionTime_0"), std::to_string(begin.Ticks()));
    EXPECT_EQ(PlainText("PromotionHistoryCount"), "2");
    EXPECT_EQ(config.GetPromotionHistory(1), "promo.b");
    pf::DateTime time;
    EXPECT_TRUE(config.TryGetPromotionTimeHistory(1, time));
    EXPECT_EQ(time, pf::DateTime(2023, 12, 1));
    config.ClearPromotionHistory();
    EXPECT_FALSE(Stored("Promotion_1"));
    EXPECT_FALSE(Stored("PromotionTime_0"));
    EXPECT_EQ(config.GetPromotionHistoryCount(), 0);
}

TEST_F(UserConfigTest, ShopNoticeFlags) {
    EXPECT_FALSE(config.IsReadDailyItem());
    EXPECT_EQ(PlainText("NewDailyItem"), "False"); // stored on the first read
    config.SaveNewDailyItem(true);
    EXPECT_TRUE(config.IsReadDailyItem());

    config.SaveNewShop(true); // no version known: nothing stored
    EXPECT_FALSE(Stored("ReadNewShop"));
    EXPECT_FALSE(config.IsReadNewShop());
    std::string version = "1.4.2";
    // Captures version by reference, so the assignment further down acts as an update of the game
    // without a new callback.
    dwtest::CoreRoles().Server().appClientVersion = [&version] { return version; };
    EXPECT_FALSE(config.IsReadNewShop());
    config.SaveNewShop(false);
    // What is stored is the current version and not a flag.
    EXPECT_EQ(PlainText("ReadNewShop"), "1.4.2");
    EXPECT_TRUE(config.IsReadNewShop());
    version = "1.5.0";
    // The stored 1.4.2 no longer equals 1.5.0, so an update makes the shop count as unread again
    // without anything being cleared.
    EXPECT_FALSE(config.IsReadNewShop());

    // The clock is fixed just before a leap day: 28 February 16:30 UTC plus 9 hours is 29 February
    // 01:30, and one more day gives 1 March 01:30.
    pf::ManualWallClock clock(pf::DateTime(2024, 2, 28, 16, 30, 0, pf::DateTimeKind::Utc).Ticks());
    EXPECT_EQ(config.GetDailyDateTime(), pf::DateTime(2024, 3, 1, 1, 30, 0)); // + 9 h + 1 day
    // The first read stores its result, in the month-first form with AM and PM. A later read has
    // to parse that same form.
    EXPECT_EQ(PlainText("DailyTime"), "3/1/2024 1:30:00 AM");
    StorePlain("DailyTime", "no date");
    // Drops earlier lines, so that the count of one belongs to the failed parse alone.
    lines.clear();
    EXPECT_EQ(config.GetDailyDateTime(), pf::DateTime::MinValue);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("System.FormatException"), std::string::npos) << lines[0];
    StorePlain("DailyTime", "");
    EXPECT_EQ(config.GetDailyDateTime(), pf::DateTime::MinValue);
}

TEST_F(UserConfigTest, ADamagedValueReadsAsTheDefault) {
    // Raw text that never went through the encryption.
    pf::PlayerPrefs::SetString(ZuMD5::EncodeMD5("VolumeBGM"), "####");
    // Properly encrypted but with another phrase. The hidden value is False while the default is
    // true, so a read that somehow succeeded would be noticed.
    pf::PlayerPrefs::SetString(ZuMD5::EncodeMD5("Overlay"), ZuTripleDES::EncodeTripleDES("WrongPhrase1", "False"));
    EXPECT_EQ(config.GetVolumeBGM(), 1.0f);
    EXPECT_TRUE(config.GetOverlayOption());
    // One line for each damaged entry, and each names its setting so that the log tells which
    // value was lost.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("VolumeBGM"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Overlay"), std::string::npos) << lines[1];
}

// --- the notice list ---

// Hex digits with spaces between groups for reading.
std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    int high = -1;
    for (char c : hex) {
        if (c == ' ') continue;
        // Setting bit 0x20 turns a capital letter into its small one, so 'F' and 'f' both give 15.
        const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}
std::vector<std::uint8_t> Text(std::string_view s) { return {s.begin(), s.end()}; }
std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The records of a .NET List<string> as [MS-NRBF] lays them out, written out
// by hand from the format's documentation:
// 2.6.1 SerializationHeaderRecord: type 00, RootId 1, HeaderId -1, version 1.0.
const auto kHeader = Hex("00 01000000 FFFFFFFF 01000000 00000000");
// 127 is the largest length that fits in one byte of the prefix. A longer name would need two, and
// the 7F written before it in the records would have to change.
const std::string kListType =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]"; // 127 bytes: a one-byte length prefix 7F
// 2.3.1.2 MemberTypeInfo of _items (BinaryTypeEnum 6, StringArray), _size and
// _version (0, Primitive; PrimitiveTypeEnum 08, Int32).
const auto kMembers = Join({Hex("03000000"), Hex("06"), Text("_items"), Hex("05"), Text("_size"), Hex("08"),
                            Text("_version"), Hex("06 00 00"), Hex("08 08")});
// 2.3.2.3 SystemClassWithMembersAndTypes (04) of object 1; the member values:
// 2.5.3 MemberReference (09) to object 2, then _size and _version.
std::vector<std::uint8_t> ListRecord(std::string_view sizeHex, std::string_view versionHex) {
    // Both arguments are four little-endian bytes: the number of items in use and the list's
    // change counter. Object 1 is the root that the header points to.
    return Join({Hex("04 01000000 7F"), Text(kListType), kMembers, Hex("09 02000000"), Hex(sizeHex), Hex(versionHex)});
}
// 2.4.3.4 ArraySingleString (11) of object 2 with its length (the capacity).
std::vector<std::uint8_t> ArrayRecord(std::string_view lengthHex) { return Join({Hex("11 02000000"), Hex(lengthHex)}); }
// 2.5.7 BinaryObjectString (06): object id, then the UTF-8 bytes after their
// length in 7-bit groups (2.1.1.6 LengthPrefixedString).
std::vector<std::uint8_t> StringRecord(std::string_view idHex, std::string_view lengthHex, std::string_view utf8) {
    // The length is not computed, so the caller must pass the one that fits the text. For 200
    // bytes it is C8 01: 200 = 1 * 128 + 72, and 72 with the continuation bit 0x80 is C8.
    return Join({Hex("06"), Hex(idHex), Hex(lengthHex), Text(utf8)});
}
// 2.6.3 MessageEnd (0B); the writer's buffer is zero-filled to 256 bytes or
// the next power of two, and the preference holds that whole buffer.
std::vector<std::uint8_t> Buffer(std::vector<std::uint8_t> stream) {
    stream.push_back(0x0B);
    // A stream of exactly 256 bytes still fits, and one of 257 gets 512. The end mark is already
    // included in that size.
    std::size_t size = 256;
    while (size < stream.size()) size *= 2;
    stream.resize(size, 0);
    return stream;
}

// Adds access to the raw bytes of the notice list, which lie under two layers: the encrypted
// preference text and the Base64 inside it.
class NoticeListTest : public UserConfigTest {
protected:
    std::vector<std::uint8_t> StoredBuffer() { return pf::Base64::Decode(PlainText("NoticeList")); }
    // Stores the bytes exactly as given, without an end mark or padding, so a test can also plant
    // a stream that is cut short.
    void StoreBuffer(const std::vector<std::uint8_t>& bytes) { StorePlain("NoticeList", pf::Base64::Encode(bytes)); }
};

TEST_F(NoticeListTest, WrittenAsTheBinarySerializerWritesAList) {
    const std::string hash = "0a1b2c3d4e5f60718293a4b5c6d7e8f901234567";
    EXPECT_FALSE(config.IsExistNotice(hash));
    config.AddNotice("abc");
    // One item: capacity 4, change counter 1, three null slots as one
    // 2.5.6 ObjectNullMultiple256 (0D, count 03).
    const auto one = Buffer(Join({kHeader, ListRecord("01000000", "01000000"), ArrayRecord("04000000"),
                                  StringRecord("03000000", "03", "abc"), Hex("0D 03")}));
    // The records and the end mark take 215 bytes, so the rest of the 256 is zero fill.
    ASSERT_EQ(one.size(), 256u);
    EXPECT_EQ(StoredBuffer(), one);
    const std::string text = PlainText("NoticeList");
    config.AddNotice("abc"); // already listed: the stored text stays as it is
    EXPECT_EQ(PlainText("NoticeList"), text);

    // Non-ASCII text: the length counts UTF-8 bytes; one free slot is a
    // single 2.5.4 ObjectNull (0A).
    config.AddNotice("\xEA\xB0\x80"); // 가
    config.AddNotice("\xC3\xA9");     // é
    // Three additions give size 3 and change counter 3, so the counter is read back and continued
    // across calls. The strings take the object ids from 3 on, in list order, since 1 and 2 are
    // the list and its array.
    EXPECT_EQ(StoredBuffer(),
              Buffer(Join({kHeader, ListRecord("03000000", "03000000"), ArrayRecord("04000000"),
                           StringRecord("03000000", "03", "abc"), StringRecord("04000000", "03", "\xEA\xB0\x80"),
                           StringRecord("05000000", "02", "\xC3\xA9"), Hex("0A")})));
    EXPECT_TRUE(config.IsExistNotice("\xEA\xB0\x80"));

    // Many items: the capacity doubles to 8; a 200-byte text has the two-byte
    // length C8 01; the stream outgrows 256 bytes, so the buffer is 512.
    const std::string longHash(200, 'h');
    config.AddNotice(hash);
    config.AddNotice(longHash);
    // The fifth item does not fit in 4 slots, so the capacity becomes 8 and 8 - 5 = 3 slots are
    // null. The prefix 28 is 40, the length of hash. With the end mark the stream is 485 bytes
    // long, which needs the 512 buffer.
    const auto many = Buffer(Join(
        {kHeader, ListRecord("05000000", "05000000"), ArrayRecord("08000000"), StringRecord("03000000", "03", "abc"),
         StringRecord("04000000", "03", "\xEA\xB0\x80"), StringRecord("05000000", "02", "\xC3\xA9"),
         StringRecord("06000000", "28", hash), StringRecord("07000000", "C8 01", longHash), Hex("0D 03")}));
    ASSERT_EQ(many.size(), 512u);
    EXPECT_EQ(StoredBuffer(), many);
    EXPECT_TRUE(config.IsExistNotice(hash));
    EXPECT_TRUE(config.IsExistNotice(longHash));
    // A part of a listed text does not count, so entries are compared as a whole.
    EXPECT_FALSE(config.IsExistNotice(hash.substr(1)));
    // No line was logged, not even for the first lookup, when no list was stored yet.
    EXPECT_TRUE(lines.empty());
}

TEST_F(NoticeListTest, ReadsListsOtherWritersStored) {
    // An empty list (new List<string>()): capacity 0, no slots at all.
    StoreBuffer(Buffer(Join({kHeader, ListRecord("00000000", "00000000"), ArrayRecord("00000000")})));
    EXPECT_FALSE(config.IsExistNotice("abc"));
    config.AddNotice("abc"); // grows 0 -> 4 as the runtime's list does
    EXPECT_EQ(StoredBuffer(), Buffer(Join({kHeader, ListRecord("01000000", "01000000"), ArrayRecord("04000000"),
                                           StringRecord("03000000", "03", "abc"), Hex("0D 03")})));

    // The list type named through a 2.6.2 BinaryLibrary record (0C) and a
    // 2.3.2.1 ClassWithMembersAndTypes (05) that ends with the library's id;
    // a second slot refers back to the first string (MemberReference), and
    // 300 trailing nulls come as one 2.5.5 ObjectNullMultiple (0E, Int32).
    StoreBuffer(Buffer(Join({kHeader, Hex("0C 03000000 08"), Text("mscorlib"), Hex("05 01000000 7F"), Text(kListType),
                             kMembers, Hex("03000000"), Hex("09 02000000 02000000 09000000"), ArrayRecord("2E010000"),
                             StringRecord("04000000", "02", "zz"), Hex("09 04000000"), Hex("0E 2C010000")})));
    // Found although the second slot holds only a reference to the string, so the reader has to
    // resolve references to get through the list.
    EXPECT_TRUE(config.IsExistNotice("zz"));
    EXPECT_FALSE(config.IsExistNotice("z"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(NoticeListTest, ADamagedListCountsAsEmptyAndIsReplaced) {
    auto stream = Join({kHeader, ListRecord("01000000", "01000000"), ArrayRecord("04000000"),
                        StringRecord("03000000", "03", "abc"), Hex("0D 03 0B")});
    // The string record begins after 203 bytes. Its type, id and length take 6 more, so 210 bytes
    // end after the "a" of "abc". The stream is stored without Buffer, because zero fill would
    // supply the bytes that must be missing.
    stream.resize(210); // cut inside the string
    StoreBuffer(stream);
    EXPECT_FALSE(config.IsExistNotice("abc"));
    // The damage costs one log line, and the lookup answers false instead of failing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("stream ends inside"), std::string::npos) << lines[0];

    for (const char* notList : {"", "not base64", "AAAA"}) {
        SCOPED_TRACE(notList);
        StorePlain("NoticeList", notList);
        EXPECT_FALSE(config.IsExistNotice("abc"));
    }
    // The damaged text does not block later additions: the new list overwrites it and is found
    // again at once.
    config.AddNotice("abc"); // starts a new list in its place
    EXPECT_TRUE(config.IsExistNotice("abc"));
    EXPECT_EQ(StoredBuffer().size(), 256u);
}

} // namespace
