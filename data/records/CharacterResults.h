#pragma once
// The replies of the character paths ("/characters...") that the data model
// and the product state read. JSON keys are the field names.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/CharacterRecord.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "data/records/SocialRecords.h"

// The base of the community-flavoured replies: the server's flag that a
// friend or invitation request is waiting.
struct CommunityRequsetResult {
    bool newRequestArrived = false;
};
PF_JSON_FIELDS(CommunityRequsetResult, newRequestArrived);

// The product fields the characters and skins replies both carry, in the
// order the product state takes them.
struct CharacterProductFields {
    std::vector<Duskwarden::Model::NewProduct> newProduct;
    std::vector<Duskwarden::Model::Promotion> promotions;
    std::vector<Duskwarden::Model::Promotion> userPromotions;
    std::vector<Duskwarden::Model::PurchaseHistory> purchaseHistories;
    std::vector<Duskwarden::Model::Character> ownCharacters;
    std::vector<Duskwarden::Model::CharacterSkin> ownSkins;
    std::vector<std::string> productIds;
};

struct CharactersResult : CommunityRequsetResult, CharacterProductFields {
    std::vector<Duskwarden::Model::Character> characters;
};
PF_JSON_FIELDS(CharactersResult, PF_JSON_BASE(CommunityRequsetResult), characters, newProduct, promotions,
               userPromotions, purchaseHistories, ownCharacters, ownSkins, productIds);

struct SkinsResult : CommunityRequsetResult, CharacterProductFields {
    std::vector<Duskwarden::Model::CharacterSkin> skins;
    pf::DateTime tournamentStartDtm;
};
PF_JSON_FIELDS(SkinsResult, PF_JSON_BASE(CommunityRequsetResult), skins, newProduct, promotions, userPromotions,
               purchaseHistories, ownCharacters, ownSkins, productIds, tournamentStartDtm);

// The detail of one character: what the signature state keeps.
struct CharacterDetailInfoResult {
    Duskwarden::Model::Character character;
    std::vector<Duskwarden::Model::CharacterSkin> characterSkins;
    std::vector<Duskwarden::Model::CharacterSignature> characterSignatureList;
    Duskwarden::Model::CharacterDocument characterDocument;
};
PF_JSON_FIELDS(CharacterDetailInfoResult, character, characterSkins, characterSignatureList, characterDocument);

struct ActiveCharacterResult : CommunityRequsetResult {
    Duskwarden::Model::Character activeCharacter;
    pf::DateTime tournamentStartDtm;
};
PF_JSON_FIELDS(ActiveCharacterResult, PF_JSON_BASE(CommunityRequsetResult), activeCharacter, tournamentStartDtm);

struct ActivateResult {
    std::int64_t activeCharacterNum = 0;
};
PF_JSON_FIELDS(ActivateResult, activeCharacterNum);

struct EnhanceResult {
    Duskwarden::Model::Character character;
    Duskwarden::Model::InvenGoods invenGoods;
};
PF_JSON_FIELDS(EnhanceResult, character, invenGoods);

// The developer panel's character edit.
struct CharacterEditResult {
    Duskwarden::Model::Character character;
};
PF_JSON_FIELDS(CharacterEditResult, character);
