#pragma once
// The records a player's character collection is made of, beside the
// character itself: the skins a player holds, a character's document, character
// bans per battle mode, and the server's per-character copy of a signature.
// The record that turns a document into progress texts, which holds a
// character, is CharacterRecord (data/records/CharacterRecord.h). JSON keys are the
// server's short keys; dates travel as epoch milliseconds.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"
#include "data/records/SignatureEnums.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

// Where a skin is obtained.
PF_ENUM(ZuE_WayToGet, std::int32_t, (None, 0), (Store, 1), (SeasonRoulette, 2), (ZovuzaRoulette, 3),
        (LeagueReward, 4), (ZovuzaPass, 5), (Tournament, 6), (PickUp, 7), (Event, 8), (PvE, 9));

namespace Duskwarden::Model {

// How a skin is available.
PF_ENUM(SkinEnableType, std::int32_t, (NONE, 0), (PURCHASE, 1), (EXPERIENCE, 2), (TRIAL, 3));

// A skin as the player holds it.
struct CharacterSkin {
    std::int64_t userNum = 0;
    std::int32_t characterClass = 0;
    std::int32_t characterSkinType = 0; // skin code
    bool owned = false;
    bool activeLive2D = false; // shown with its animated rig
    std::int32_t parentSkin = 0;
    SkinEnableType skinEnableType = SkinEnableType::NONE;
    pf::DateTime enableDtm; // end of a limited availability
    ZuE_WayToGet wayToGet = ZuE_WayToGet::None;

    // The skin code written with at least four digits (zero-padded): its
    // first two characters, read as a number, are the class code.
    bool IsSameChracter(int characterClass) const;
};
PF_JSON_FIELDS(CharacterSkin, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(characterClass, "cls"),
               PF_JSON_KEY(characterSkinType, "ckt"), PF_JSON_KEY(owned, "own"), PF_JSON_KEY(activeLive2D, "live"),
               PF_JSON_KEY(parentSkin, "ps"), PF_JSON_KEY(skinEnableType, "setp"),
               PF_JSON_WITH(enableDtm, "edtm", pf::JsonEpochMs), PF_JSON_KEY(wayToGet, "wtgl"));

// The progress of a character's document, one per class: a count and a
// reward flag for each of its four sections.
struct CharacterDocument {
    std::int64_t userNum = 0;
    std::int32_t characterClass = 0;
    std::int32_t pattern = 0;
    bool patternReward = false;
    std::int32_t weakness = 0;
    bool weaknessReward = false;
    std::int32_t characterLike = 0;
    bool characterLikeReward = false;
    std::int32_t interview = 0;
    bool interviewReward = false;
};
PF_JSON_FIELDS(CharacterDocument, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(characterClass, "cls"),
               PF_JSON_KEY(pattern, "ptt"), PF_JSON_KEY(patternReward, "ptn"), PF_JSON_KEY(weakness, "wkn"),
               PF_JSON_KEY(weaknessReward, "wks"), PF_JSON_KEY(characterLike, "crl"),
               PF_JSON_KEY(characterLikeReward, "lik"), PF_JSON_KEY(interview, "itv"),
               PF_JSON_KEY(interviewReward, "itr"));

// A ban of a character from some battle modes for a time.
struct CharacterBan {
    std::vector<int> battleModeList;
    std::int32_t characterClass = 0;
    pf::DateTime beginDtm;
    pf::DateTime endDtm;
};
PF_JSON_FIELDS(CharacterBan, PF_JSON_KEY(battleModeList, "bml"), PF_JSON_KEY(characterClass, "cls"),
               PF_JSON_WITH(beginDtm, "bdtm", pf::JsonEpochMs), PF_JSON_WITH(endDtm, "edtm", pf::JsonEpochMs));

// The server's copy of one effect of a character's signature.
struct CharacterSignatureOptionData {
    ZuScript::GameDB::ZuE_SignatureOptionType type = ZuScript::GameDB::ZuE_SignatureOptionType::NONE;
    float value = 0;
    float maxLevel = 0;
};
PF_JSON_FIELDS(CharacterSignatureOptionData, PF_JSON_KEY(type, "caot"), PF_JSON_KEY(value, "val"),
               PF_JSON_KEY(maxLevel, "ml"));

// The server's copy of one signature of a character.
struct CharacterSignatureData {
    std::int32_t code = 0;
    ZuE_CharacterClass characterClass = ZuE_CharacterClass::None;
    ZuScript::GameDB::ZuE_SignatureStateType signatureState = ZuScript::GameDB::ZuE_SignatureStateType::UNAVAILABLE;
    ZuScript::GameDB::ZuE_SignatureType signatureType = ZuScript::GameDB::ZuE_SignatureType::NONE;
    std::int32_t maxLevel = 0;
    std::vector<CharacterSignatureOptionData> signatureOptionList;
    std::vector<std::string> rewardSubType;
};
PF_JSON_FIELDS(CharacterSignatureData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(characterClass, "cc"),
               PF_JSON_KEY(signatureState, "ats"), PF_JSON_KEY(signatureType, "att"), PF_JSON_KEY(maxLevel, "ml"),
               PF_JSON_KEY(signatureOptionList, "atol"), PF_JSON_KEY(rewardSubType, "rst"));

} // namespace Duskwarden::Model
