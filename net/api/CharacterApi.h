#pragma once
// Characters, skins, bans, recovery and enhancement: the builders (each
// returns the started request; the caller hands it to RequestDelegate with
// the record named beside it) and the request wrappers (net/api/EndpointApi.h
// tells their shared steps; each notes what it does beyond them).
#include <cstdint>
#include <functional>
#include <memory>

#include "data/records/CharacterResults.h"
#include "net/api/RecoverResult.h"

namespace Tolvane::Http {
class HttpRequest;
}

class CharacterApi {
public:
    CharacterApi() = delete;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    // ---- builders ----
    static RequestPtr Characters();                     // GET /characters: CharactersResult
    static RequestPtr Characters(int mode);             // GET /characters/mode/{mode}: CharactersResult
    static RequestPtr CharacterInfo(int characterCode); // CharacterDetailInfoResult
    static RequestPtr characterBanList();               // CharacterBanListResult
    // "/users/{own}/selectDairyCharacter/{charNum}": CharacterRecord. Before
    // sign-in there is no "own": pf::InvalidOperationException.
    static RequestPtr SelectCharacterRecord(int charNum);
    static RequestPtr skins(int characterClass);              // SkinsResult
    static RequestPtr skins();                                // SkinsResult
    static RequestPtr deadCharacter(std::int64_t userNumber); // text (developer panel)
    static RequestPtr activate(int characterSkinType);        // PUT, no body: ActivateResult
    // "/characters/{characterClass}/characterEdit/{grade}": the class goes
    // first although it is the second argument (developer panel).
    static RequestPtr CharacterEdit(int grade, int characterClass);
    static RequestPtr Recover(int characterClass);                     // RecoverResult
    static RequestPtr Enhance(int characterClass, int purchaseAmount); // EnhanceResult
    static RequestPtr Enhance(int characterClass);                     // EnhanceResult
    static RequestPtr activeCharacter();                               // ActiveCharacterResult

    // ---- wrappers ----
    // On success ZuPlayerInfo.p_characters becomes `characters`, then the
    // product state takes the seven product fields, then the callback.
    static void RequestAllCharacterList(ResultCallback<CharactersResult> resCallback);
    static void RequestAllCharacterList(int playMode, ResultCallback<CharactersResult> resCallback);
    // An error goes to ZuLogger::SimpleTraceError; on success the player's
    // signature state takes the reply before the callback.
    static void RequestCharacterInfo(int characterCode, ResultCallback<CharacterDetailInfoResult> callback);
    // On success the product state's list of all skins becomes `skins`, it
    // takes the seven product fields, the callback runs, and only then the
    // tournament's start becomes `tournamentStartDtm`.
    static void RequestAllCharacterSkinList(ResultCallback<SkinsResult> resCallback);
    // No loading overlay. The callback is required (an empty one is logged
    // as an error when the reply comes).
    static void RequestCharacterSkinList(int characterNum, ResultCallback<SkinsResult> resCallback);
    static void RequestCharacterActivate(int characterSkinType, ResultCallback<ActivateResult> resCallback);
    static void RequestCharacterRecover(int characterClass, ResultCallback<RecoverResult> resCallback);
    static void RequestCharacterRecord(int characterNum, ResultCallback<Duskwarden::Model::CharacterRecord> resCallback);
    static void RequestCharacterEnhancePurchaseAmount(int characterClass, int purchaseAmount,
                                                      ResultCallback<EnhanceResult> resCallback);
    static void RequestCharacterEnhance(int characterClass, ResultCallback<EnhanceResult> resCallback);
};
