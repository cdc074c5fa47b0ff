// The collection records decoded from replies as the server sends them
// (short keys, epoch-millisecond dates), their defaults for missing keys and
// nulls, the skin's class test, and the character record's progress texts
// from the player's document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/CharacterCollection.h"
#include "data/records/CharacterRecord.h"
#include "data/records/CharacterResults.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// Expected dates are decoded from a one-key ban record, so they get the same zone conversion as
// the dates under test and don't depend on the device's zone.
pf::DateTime FromEpochMs(std::int64_t ms) {
    return pf::FromJson<CharacterBan>("{\"bdtm\":" + std::to_string(ms) + "}").beginDtm;
}

class CharacterCollectionTest : public ::testing::Test {
protected:
    // The table double and the string table outlive each test. The reset also drops lambdas that
    // hold references to a test's local variables, which are gone once its body returns.
    void TearDown() override {
        dwtest::RecordRoles().Reset();
        LocalizationDB::ResetForTests();
    }

    dw::test::CapturedLog log; // holds the engine
};

TEST_F(CharacterCollectionTest, SkinFromTheSkinsReply) {
    // The key zzz belongs to no field and has to be ignored without failing the reply.
    const auto reply = pf::FromJson<SkinsResult>(R"({"newRequestArrived":false,"skins":[
        {"unm":8003,"cls":1,"ckt":101,"own":true,"live":true,"ps":100,"setp":3,"edtm":1735689600000,"wtgl":5,"zzz":1},
        {"ckt":1203,"own":null,"setp":null}]})");
    ASSERT_EQ(reply.skins.size(), 2u);
    const CharacterSkin& skin = reply.skins[0];
    EXPECT_EQ(skin.userNum, 8003);
    EXPECT_EQ(skin.characterClass, 1);
    EXPECT_EQ(skin.characterSkinType, 101);
    EXPECT_TRUE(skin.owned);
    EXPECT_TRUE(skin.activeLive2D);
    EXPECT_EQ(skin.parentSkin, 100);
    EXPECT_EQ(skin.skinEnableType, SkinEnableType::TRIAL);
    // The date follows edtm from the reply, the same key that fills the end date of a ban.
    EXPECT_EQ(skin.enableDtm, FromEpochMs(1735689600000));
    EXPECT_EQ(skin.wayToGet, ZuE_WayToGet::ZovuzaPass);
    // The second skin mixes nulls with absent keys; both must leave the defaults in place.
    const CharacterSkin& bare = reply.skins[1];
    EXPECT_FALSE(bare.owned);
    EXPECT_EQ(bare.skinEnableType, SkinEnableType::NONE);
    EXPECT_EQ(bare.enableDtm, pf::DateTime());
    EXPECT_EQ(bare.wayToGet, ZuE_WayToGet::None);
}

TEST_F(CharacterCollectionTest, SkinBelongsToTheClassOfItsFirstTwoDigits) {
    struct Case {
        int skin, cls;
        bool same;
    };
    // The number is read as if its class part had two digits: 101 counts as 0101 and belongs to
    // class 1, not 10, and 1203 belongs to 12. A five-digit 10101 belongs to 10, so dividing by
    // 100 would not do, as it would give 101. Numbers under 100, such as 5, fall to class 0.
    const Case cases[] = {
        {101, 1, true},     {101, 10, false}, {1203, 12, true}, {1203, 1, false},
        {10101, 10, true},  {5, 0, true},     {0, 0, true},     {99999, 99, true},
    };
    for (const Case& c : cases) {
        CharacterSkin skin;
        skin.characterSkinType = c.skin;
        EXPECT_EQ(skin.IsSameChracter(c.cls), c.same) << c.skin << " against " << c.cls;
    }
}

TEST_F(CharacterCollectionTest, DocumentBanAndSignatureFromTheDetailReplies) {
    // One reply nests the character, a skin list and the document, and each is decoded by its own
    // record. In the document, 0 is a real value for itv, while the null in itr reads as false.
    const auto detail = pf::FromJson<CharacterDetailInfoResult>(R"({
        "character":{"cls":1,"cnm":55},
        "characterSkins":[{"ckt":100,"own":true}],
        "characterDocument":{"unm":8003,"cls":1,"ptt":3,"ptn":true,"wkn":6,"wks":false,"crl":1,"lik":true,"itv":0,"itr":null}})");
    EXPECT_EQ(detail.characterDocument.userNum, 8003);
    EXPECT_EQ(detail.characterDocument.pattern, 3);
    EXPECT_TRUE(detail.characterDocument.patternReward);
    EXPECT_EQ(detail.characterDocument.weakness, 6);
    EXPECT_TRUE(detail.characterDocument.characterLikeReward);
    EXPECT_FALSE(detail.characterDocument.interviewReward);
    // Calling at() makes an empty list fail with an exception instead of an invalid read.
    EXPECT_EQ(detail.characterSkins.at(0).characterSkinType, 100);

    const auto ban = pf::FromJson<CharacterBan>(R"({"bml":[20,30],"cls":7,"bdtm":1700000000000,"edtm":null})");
    EXPECT_EQ(ban.battleModeList, (std::vector<int>{20, 30}));
    EXPECT_EQ(ban.characterClass, 7);
    EXPECT_EQ(ban.beginDtm, FromEpochMs(1700000000000));
    EXPECT_EQ(ban.endDtm, pf::DateTime());

    // State, type, class and option type arrive as plain numbers and become enum members, as cc 2
    // becomes Rurad. The entries of atol are records with short keys of their own.
    const auto signature = pf::FromJson<CharacterSignatureData>(R"({"cod":11,"cc":2,"ats":101,"att":201,"ml":5,
        "atol":[{"caot":1051,"val":0.0125,"ml":5.0}],"rst":["SIGNATURE_VOICE"]})");
    EXPECT_EQ(signature.code, 11);
    EXPECT_EQ(signature.characterClass, ZuE_CharacterClass::Rurad);
    EXPECT_EQ(signature.signatureState, ZuScript::GameDB::ZuE_SignatureStateType::OPEN);
    EXPECT_EQ(signature.signatureType, ZuScript::GameDB::ZuE_SignatureType::B_GROWTH);
    EXPECT_EQ(signature.maxLevel, 5);
    ASSERT_EQ(signature.signatureOptionList.size(), 1u);
    EXPECT_EQ(signature.signatureOptionList[0].type, ZuScript::GameDB::ZuE_SignatureOptionType::LV1_HP_DRAIN_RATE);
    // 0.0125 has no exact binary form, so the comparison needs a float literal; the double 0.0125
    // would differ from the stored float.
    EXPECT_EQ(signature.signatureOptionList[0].value, 0.0125f);
    EXPECT_EQ(signature.rewardSubType, (std::vector<std::string>{"SIGNATURE_VOICE"}));
}

TEST_F(CharacterCollectionTest, RecordProgressTextsFromTheDocument) {
    // The double hands out a pointer to this document, so it is static and outlives any record
    // that might keep the pointer.
    static const CharacterDocument document = [] {
        CharacterDocument d;
        d.characterClass = 1;
        d.pattern = 3;
        d.weakness = 6;
        d.weaknessReward = true;
        return d;
    }();
    std::vector<int> asked;
    // Only code 1 has a document. Each call is noted, which lets the test check both the key used
    // and the number of lookups.
    dwtest::RecordRoles().Tables().characterDocument = [&](int code) -> const CharacterDocument* {
        asked.push_back(code);
        return code == 1 ? &document : nullptr;
    };
    LocalizationDB::localData.Set("lobby_scenario/record/select_2", "Weakness found");

    auto record = pf::FromJson<CharacterRecord>(R"({"character":{"cls":1,"cnm":55}})");
    // Until createRecord has filled the lists, the caller's text comes back without a progress
    // suffix.
    EXPECT_EQ(record.GetString(1, 5, "Pattern"), "Pattern") << "before createRecord";
    record.createRecord();
    EXPECT_EQ(asked, (std::vector<int>{1, 1})) << "looked up by the class code";
    // The lists have five slots, indexed by section: the pattern count 3 is in slot 1 and the
    // weakness count 6 in slot 2.
    EXPECT_EQ(record.CollectCounts(), (std::vector<int>{0, 3, 6, 0, 0}));
    // Completion doesn't come from the counts. Slot 2 is true through weaknessReward, and slot 1
    // is false although three patterns were collected. Slot 0 is true with a count of 0.
    EXPECT_EQ(record.RecordCompletions(), (std::vector<bool>{true, false, true, false, false}));

    // The finished text needs both a count that reaches the goal and a set flag; its key ends in
    // the section number. If either is missing, the count and goal are appended on a new line.
    EXPECT_EQ(record.GetString(2, 5, "Weakness"), "Weakness found") << "6 reaches 5 and the flag is set";
    EXPECT_EQ(record.GetString(2, 7, "Weakness"), "Weakness\n(6/7)") << "one short of the goal";
    EXPECT_EQ(record.GetString(1, 3, "Pattern"), "Pattern\n(3/3)") << "reached without the flag";
    EXPECT_EQ(record.GetString(1, 5, "Pattern {0}"), "Pattern {0}\n(3/5)") << "the text is not a format";
    // Section 0 has a slot but shows no progress, and 5, 7 and -1 lie outside the five slots; all
    // four return the text untouched.
    for (int section : {0, 5, 7, -1}) EXPECT_EQ(record.GetString(section, 1, "T"), "T") << section;

    // A character without a document: both lists exist and stay empty.
    auto other = pf::FromJson<CharacterRecord>(R"({"character":{"cls":2}})");
    // The lookup for class 2 yields a null pointer, which createRecord must accept.
    other.createRecord();
    EXPECT_EQ(other.CollectCounts(), std::vector<int>{});
    EXPECT_EQ(other.RecordCompletions(), std::vector<bool>{});
    EXPECT_EQ(other.GetString(1, 1, "T"), "T");
}

TEST_F(CharacterCollectionTest, RecordWithoutACharacter) {
    // A missing key and an explicit null must both leave the record without a character.
    for (const char* reply : {"{}", R"({"character":null})"}) {
        auto record = pf::FromJson<CharacterRecord>(reply);
        EXPECT_FALSE(record.character);
        record.createRecord();
        EXPECT_EQ(record.RecordCompletions(), std::vector<bool>{}) << "an empty flag list";
        // The count list is optional and stays unset here, while the flag list is created empty.
        // Code that reads the counts has to tell this state from an empty list.
        EXPECT_EQ(record.CollectCounts(), std::nullopt) << "no count list";
        EXPECT_EQ(record.GetString(1, 1, "T"), "T");
    }
    // Without the signature documents a character finds no document.
    auto record = pf::FromJson<CharacterRecord>(R"({"character":{"cls":1}})");
    // No lookup is installed in this test, so no document is found. Having a character is enough
    // for the count list to exist, though it is empty.
    record.createRecord();
    EXPECT_EQ(record.CollectCounts(), std::vector<int>{});
}

} // namespace
