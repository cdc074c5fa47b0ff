// What the request wrappers change in the player's state, through the slots
// the data model fills.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"

namespace {

class ZuPlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterData();
        // The presets find their rows in the perk table through the slots the registration fills.
        PerkDB::Model perks;
        for (int id : {101, 102, 103}) perks.perkData.push_back(PerkData{id, 10000, 1, 5000 + id});
        GameDB::set_perk(std::make_shared<PerkDB>(std::move(perks)));
    }

    pf::Engine engine; // its static reset empties the slots and drops the player
};

class PlayerInfoSignatures : public dw::ISignatureManager {
public:
    void UpdateCharacterSignature(const CharacterDetailInfoResult& result) override { updates.push_back(&result); }
    std::vector<const CharacterDetailInfoResult*> updates;
};

TEST_F(ZuPlayerInfoTest, ASelectedPresetNeedsAllThreePerkRows) {
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    const PerkApi::PerkPreset first(1, 42, "one", 101, 102, 103);
    player.SetSelectPerkPreset(first);
    ASSERT_TRUE(player.p_selectPerkPreset());
    EXPECT_EQ(player.p_selectPerkPreset()->num, 1);
    EXPECT_EQ(player.p_perkList(), (std::vector<std::int32_t>{101, 102, 103}));

    // A preset with any perk the table lacks leaves the selection and its list as they were.
    for (const PerkApi::PerkPreset& bad :
         {PerkApi::PerkPreset(2, 42, "x", 999, 102, 103), PerkApi::PerkPreset(3, 42, "x", 101, 999, 103),
          PerkApi::PerkPreset(4, 42, "x", 101, 102, 999)}) {
        SCOPED_TRACE(bad.num);
        dw::RoleOf<dw::NetPlayerRecords>()->SetSelectPerkPreset(bad);
        EXPECT_EQ(player.p_selectPerkPreset()->num, 1);
        EXPECT_EQ(player.p_perkList(), (std::vector<std::int32_t>{101, 102, 103}));
    }

    dw::RoleOf<dw::NetPlayerRecords>()->SetSelectPerkPreset(PerkApi::PerkPreset(5, 42, "two", 103, 101, 101));
    EXPECT_EQ(player.p_selectPerkPreset()->num, 5);
    EXPECT_EQ(player.p_perkList(), (std::vector<std::int32_t>{103, 101, 101})) << "main perk first";
}

TEST_F(ZuPlayerInfoTest, RepliesReachThePlayerWhileOneExists) {
    // No player state yet: nothing to change, and nothing fails.
    EXPECT_FALSE(dw::RoleOf<dw::NetSessionData>()->SignedInUserNum());
    dw::RoleOf<dw::NetPlayerRecords>()->SetCharacters(std::vector<Duskwarden::Model::Character>(2));
    dw::RoleOf<dw::NetPlayerRecords>()->UpdateCharacterSignature(CharacterDetailInfoResult{});

    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    EXPECT_FALSE(dw::RoleOf<dw::NetSessionData>()->SignedInUserNum()) << "a player state before sign-in has no user";
    ZuPlayerInfo::User user;
    user.userNum = 9007199254740993;
    user.nickname = "nick";
    player.Initialize({}, user);
    EXPECT_EQ(dw::RoleOf<dw::NetSessionData>()->SignedInUserNum(), 9007199254740993);

    dw::RoleOf<dw::NetPlayerRecords>()->SetCharacters(std::vector<Duskwarden::Model::Character>(2));
    ASSERT_TRUE(player.p_characters);
    EXPECT_EQ(player.p_characters->size(), 2u);
    dw::RoleOf<dw::NetPlayerRecords>()->SetPerkPresetList({PerkApi::PerkPreset(1, 42, "one", 101, 102, 103)});
    ASSERT_TRUE(player.p_perkPresetList);
    EXPECT_EQ(player.p_perkPresetList->at(0).name, "one");

    // The signature state is the characters feature's; without it the reply changes nothing.
    const CharacterDetailInfoResult detail;
    dw::RoleOf<dw::NetPlayerRecords>()->UpdateCharacterSignature(detail);
    auto signatures = std::make_shared<PlayerInfoSignatures>();
    player.p_signatureManager = signatures;
    dw::RoleOf<dw::NetPlayerRecords>()->UpdateCharacterSignature(detail);
    EXPECT_EQ(signatures->updates, std::vector<const CharacterDetailInfoResult*>{&detail});
}

} // namespace
