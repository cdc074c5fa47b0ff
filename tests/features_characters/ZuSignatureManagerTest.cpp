// The signatures of each character as the detail replies carried them: the
// entered character's level of a type, a reply replacing its class's list,
// and records that cannot be read passed over.
#include "features/characters/ZuSignatureManager.h"

#include <gtest/gtest.h>

#include <string>

#include "features/characters/CharactersRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"

namespace {

using SignatureType = ZuSignatureManager::SignatureType;

// Each array element is stored as raw JSON in its own signature, with no look at its shape. That
// lets a test hand the manager entries it can't read, such as a bare number or a type given as
// text. Apart from the class and this list the reply keeps its default values, so its document is
// a default one too.
CharacterDetailInfoResult Detail(int characterClass, const std::string& signaturesJson) {
    CharacterDetailInfoResult result;
    result.character.characterClass = characterClass;
    const pf::JsonValue list = pf::JsonValue::Parse(signaturesJson);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        Duskwarden::Model::CharacterSignature signature;
        signature.json = list.At(i);
        result.characterSignatureList.push_back(signature);
    }
    return result;
}

// The one-argument lookup goes through the entered character, so the test moves from no character,
// to a character with nothing stored, to stored replies.
TEST(ZuSignatureManagerTest, TheEnteredCharactersLevelOfATypeFromTheLastReply) {
    pf::Engine engine;
    // Registration comes before the player state is created, because creating that state is what
    // makes the manager that Current() returns.
    RegisterFeaturesCharacters();
    ZuPlayerInfo::Create().Initialize({}, {});
    ZuSignatureManager* manager = ZuSignatureManager::Current();
    ASSERT_NE(manager, nullptr) << "the player state made the manager";
    EXPECT_FALSE(manager->TryGetCharacterSignature(SignatureType::C_GROWTH)) << "no entered character";

    ZuPlayerInfo::Get().p_enterCharacter = Duskwarden::Model::Character{};
    ZuPlayerInfo::Get().p_enterCharacter->characterClass = 3;
    EXPECT_FALSE(manager->TryGetCharacterSignature(SignatureType::C_GROWTH)) << "nothing stored";

    // Of these six entries the text type and the bare 7 are passed over. C_GROWTH then finds two
    // entries of type 301, with levels 4 and 8, and takes 4 because it comes first.
    manager->UpdateCharacterSignature(Detail(3, R"([{"characterClass":3,"type":"bad","level":9},
        {"characterClass":3,"type":201,"level":2}, 7, {"characterClass":3,"type":301,"level":4},
        {"characterClass":3,"type":301,"level":8}, {"characterClass":3,"type":401}])"));
    // A reply for class 5 must leave class 3 alone: the lookups that follow still read class 3's
    // levels through the entered character.
    manager->UpdateCharacterSignature(Detail(5, R"([{"characterClass":5,"type":301,"level":1}])"));
    EXPECT_EQ(manager->TryGetCharacterSignature(SignatureType::C_GROWTH), 4) << "the first of the type";
    EXPECT_EQ(manager->TryGetCharacterSignature(SignatureType::B_GROWTH), 2);
    // The 401 entry has no level and reads as 0, which is a hit. A type with no entry at all gives
    // a false result instead, so callers can tell the two apart.
    EXPECT_EQ(manager->TryGetCharacterSignature(SignatureType::D_GROWTH), 0) << "never made: level 0";
    EXPECT_FALSE(manager->TryGetCharacterSignature(SignatureType::A_GROWTH)) << "no such signature";
    EXPECT_EQ(manager->TryGetCharacterSignature(5, SignatureType::C_GROWTH), 1) << "each class its own";

    manager->UpdateCharacterSignature(Detail(3, "[]"));
    EXPECT_FALSE(manager->TryGetCharacterSignature(SignatureType::C_GROWTH)) << "a new reply replaces the list";
    // Class 3 has a document because its replies carried a default one; no reply named class 4.
    EXPECT_NE(manager->GetCharacterDocument(3), nullptr);
    EXPECT_EQ(manager->GetCharacterDocument(4), nullptr);
}

} // namespace

namespace {

TEST(ZuSignatureManagerTest, TheReadersOfAListADocumentAndSkinsAnswerFromTheLastWrite) {
    using Duskwarden::Model::CharacterSignature;
    // A manager made directly needs no registration or entered character, since the calls below
    // pass the class themselves.
    ZuSignatureManager manager;
    const ZuSignatureManager::SignatureList* list = nullptr;
    EXPECT_FALSE(manager.TryGetCharacterSignature(7, list));
    EXPECT_EQ(list, nullptr);

    // Storing an empty list separates the two answers of the lookup: the return value stays false,
    // yet the pointer is now set, unlike for the unknown class above.
    manager.UpdateCharacterSignature(7, {});
    EXPECT_FALSE(manager.TryGetCharacterSignature(7, list)) << "an empty list is not a hit";
    ASSERT_NE(list, nullptr) << "but it is handed out";
    EXPECT_TRUE(list->empty());

    manager.UpdateCharacterSignature(7, {CharacterSignature::Make(7, 101, 301, 3), CharacterSignature::Make(7, 101, 301, 9)});
    const CharacterSignature* found = nullptr;
    ASSERT_TRUE(manager.TryGetCharacterSignature(7, SignatureType::C_GROWTH, found));
    EXPECT_EQ(found->level(), 3) << "the first of two of one type";
    // The pointer still holds the entry found before. A miss has to set it back to null, or a
    // caller would go on reading the level 3 signature.
    EXPECT_FALSE(manager.TryGetCharacterSignature(7, SignatureType::A_GROWTH, found));
    EXPECT_EQ(found, nullptr);

    // One detail reply writes the signatures, the document and the skins of its class together.
    // Its signature list is left empty here, so the two signatures stored before must go.
    CharacterDetailInfoResult detail;
    detail.character.characterClass = 7;
    detail.characterDocument.pattern = 4;
    detail.characterSkins.resize(2);
    manager.UpdateCharacterSignature(detail);
    EXPECT_EQ(manager.GetCharacterDocument(7)->pattern, 4);
    EXPECT_EQ(manager.GetCharacterSkin(7)->size(), 2u);
    EXPECT_FALSE(manager.TryGetCharacterSignature(7, list)) << "the detail reply's empty list replaced it";
    // A null document reads as an empty one and replaces the one before.
    manager.UpdateCharacterSignature(pf::FromJson<CharacterDetailInfoResult>(
        R"({"character":{"cls":7},"characterDocument":null})"));
    // The lookup succeeds although the reply's document was null, and the pattern drops from 4 to
    // 0, which shows the old document was not kept.
    const Duskwarden::Model::CharacterDocument* document = nullptr;
    ASSERT_TRUE(manager.TryGetCharacterDocument(7, document));
    EXPECT_EQ(document->pattern, 0);

    // Class 7 has an entry in all three stores at this point, so the null results below come from
    // the reset.
    manager.InitSignature();
    EXPECT_EQ(manager.GetCharacterSignature(7), nullptr);
    EXPECT_EQ(manager.GetCharacterDocument(7), nullptr);
    EXPECT_EQ(manager.GetCharacterSkin(7), nullptr);
}

} // namespace
