/*
 * Fills path templates to build the character and skin requests, and offers wrappers that run
 * those requests and deliver the reply to a callback. Wrappers with nothing special to do hand
 * their request to dw::endpoint::Request, while those with their own loading or error steps go to
 * RequestDelegate::request directly. Some replies are also written to shared state reached through
 * roles (player records, shop, tournament), and a role that is not there is skipped without
 * stopping the callback. Nothing is kept in this class, so the calls need no order among
 * themselves, except that the character record needs a signed-in user.
 */
#include "net/api/CharacterApi.h"

#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"
#include "net/api/NetShopState.h"
#include "net/api/NetTournament.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Exceptions.h"

using Tolvane::Http::HttpRequestFactory;
using RequestPtr = CharacterApi::RequestPtr;

RequestPtr CharacterApi::Characters() { return HttpRequestFactory::Get(ApiConstants::Url("/characters")); }

RequestPtr CharacterApi::Characters(int mode) {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/mode/{0}", mode));
}

RequestPtr CharacterApi::CharacterInfo(int characterCode) {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/info/{0}", characterCode));
}

RequestPtr CharacterApi::characterBanList() {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/banList"));
}

RequestPtr CharacterApi::SelectCharacterRecord(int charNum) {
    // A missing session role and a session without a signed-in user both end as an empty userNum,
    // so the single check below covers the two cases before the number is dereferenced.
    const auto* player = dw::RoleOf<dw::NetSessionData>();
    const std::optional<std::int64_t> userNum = player ? player->SignedInUserNum() : std::nullopt;
    if (!userNum) throw pf::InvalidOperationException("[CharacterApi.SelectCharacterRecord] no signed-in user");
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/selectDairyCharacter/{1}", *userNum, charNum));
}

RequestPtr CharacterApi::skins(int characterClass) {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/{0}/skins", characterClass));
}

RequestPtr CharacterApi::skins() { return HttpRequestFactory::Get(ApiConstants::Url("/characters/skins")); }

RequestPtr CharacterApi::deadCharacter(std::int64_t userNumber) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/deadCharacter", userNumber));
}

// The skin type travels in the path, so the PUT gets an empty pf::Box as its body argument.
RequestPtr CharacterApi::activate(int characterSkinType) {
    return HttpRequestFactory::Put(ApiConstants::Url("/characters/activeSkin/{0}", characterSkinType), pf::Box());
}

// The placeholders are filled in the order class, grade, the reverse of the parameters:
// CharacterEdit(3, 12) gives "/characters/12/characterEdit/3". Both are plain ints, so a swapped
// call still compiles.
RequestPtr CharacterApi::CharacterEdit(int grade, int characterClass) {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/{0}/characterEdit/{1}", characterClass, grade));
}

RequestPtr CharacterApi::Recover(int characterClass) {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/recover/{0}", characterClass));
}

// The overload chooses the endpoint: with an amount the path is purchaseExp, without one it is
// enhance. Leaving out the second argument therefore requests another operation, not a default
// amount.
RequestPtr CharacterApi::Enhance(int characterClass, int purchaseAmount) {
    return HttpRequestFactory::Get(
        ApiConstants::Url("/characters/purchaseExp/{0}/{1}", characterClass, purchaseAmount));
}

RequestPtr CharacterApi::Enhance(int characterClass) {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/enhance/{0}", characterClass));
}

RequestPtr CharacterApi::activeCharacter() {
    return HttpRequestFactory::Get(ApiConstants::Url("/characters/activeCharacter"));
}

namespace {

// Shared by the full character list and the full skin list, whose replies are both passed here as
// CharacterProductFields. Without a shop role the fields are dropped.
void UpdateAllProduct(const CharacterProductFields& fields) {
    if (auto* shop = dw::RoleOf<dw::NetShopState>()) shop->UpdateAllProduct(fields);
}

} // namespace

void CharacterApi::RequestAllCharacterList(ResultCallback<CharactersResult> resCallback) {
    dw::endpoint::Request<CharactersResult>(Characters(), std::move(resCallback), [](const CharactersResult& result) {
        // The full list replaces the stored characters, so this belongs only to the request
        // without a mode; a list for one mode would overwrite it.
        if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->SetCharacters(result.characters);
        UpdateAllProduct(result);
    });
}

// Passes no storing step, unlike the overload above: the reply for one play mode reaches the
// callback and leaves the player records and the shop untouched.
void CharacterApi::RequestAllCharacterList(int playMode, ResultCallback<CharactersResult> resCallback) {
    dw::endpoint::Request<CharactersResult>(Characters(playMode), std::move(resCallback));
}

void CharacterApi::RequestCharacterInfo(int characterCode, ResultCallback<CharacterDetailInfoResult> callback) {
    dw::endpoint::ShowLoading();
    // Goes to RequestDelegate directly because errors are traced with SimpleTraceError here. The
    // handler owns the callback by move, since the reply can arrive after this method has
    // returned.
    RequestDelegate::request<CharacterDetailInfoResult>(
        CharacterInfo(characterCode),
        [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                         std::optional<CharacterDetailInfoResult> result) {
            // Comes before every early return, so the overlay shown above is taken down on error
            // and on an empty reply as well.
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::SimpleTraceError(error->message);
                // The callback does not run on an error, so a caller waiting for it gets no signal
                // that the request failed.
                return;
            }
            if (!result) return;
            if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->UpdateCharacterSignature(*result);
            // The reply is passed by reference to the handler's own parameter, so a callback must
            // copy whatever it wants to keep after it returns.
            if (callback) callback(*result);
        });
}

void CharacterApi::RequestAllCharacterSkinList(ResultCallback<SkinsResult> resCallback) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<SkinsResult>(
        skins(), [resCallback = std::move(resCallback)](std::optional<RequestDelegateError> error,
                                                        std::optional<SkinsResult> result) {
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (!result) return;
            // The skin list and the product fields are both stored before the callback, so a
            // handler that reads the shop role already finds the new values there.
            if (auto* shop = dw::RoleOf<dw::NetShopState>()) shop->SetAllSkinList(result->skins);
            UpdateAllProduct(*result);
            if (resCallback) resCallback(*result);
            // Only after the callback: its handler still reads the previous start.
            if (auto* tournament = dw::RoleOf<dw::NetTournament>()) tournament->SetStartDtm(result->tournamentStartDtm);
        });
}

// The result for one character goes to the callback alone. The shop's list of all skins is not
// touched, because this reply would replace it with a partial one.
void CharacterApi::RequestCharacterSkinList(int characterNum, ResultCallback<SkinsResult> resCallback) {
    RequestDelegate::request<SkinsResult>(
        skins(characterNum), [resCallback = std::move(resCallback)](std::optional<RequestDelegateError> error,
                                                                    std::optional<SkinsResult> result) {
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (!result) return;
            // Checked only once a reply has arrived without error, so a failed request logs its
            // own message and not this one.
            if (!resCallback) {
                ZuLogger::LogError("[CharacterApi.RequestCharacterSkinList] no callback");
                return;
            }
            resCallback(*result);
        });
}

void CharacterApi::RequestCharacterActivate(int characterSkinType, ResultCallback<ActivateResult> resCallback) {
    dw::endpoint::Request<ActivateResult>(activate(characterSkinType), std::move(resCallback));
}

void CharacterApi::RequestCharacterRecover(int characterClass, ResultCallback<RecoverResult> resCallback) {
    dw::endpoint::Request<RecoverResult>(Recover(characterClass), std::move(resCallback));
}

void CharacterApi::RequestCharacterRecord(int characterNum, ResultCallback<Duskwarden::Model::CharacterRecord> resCallback) {
    // Needed before the builder runs: SelectCharacterRecord throws when nobody is signed in, and
    // this return ends the call quietly instead, with no request and no callback.
    if (!dw::endpoint::OwnUserNum("CharacterApi.RequestCharacterRecord")) return;
    dw::endpoint::Request<Duskwarden::Model::CharacterRecord>(SelectCharacterRecord(characterNum), std::move(resCallback));
}

void CharacterApi::RequestCharacterEnhancePurchaseAmount(int characterClass, int purchaseAmount,
                                                         ResultCallback<EnhanceResult> resCallback) {
    dw::endpoint::Request<EnhanceResult>(Enhance(characterClass, purchaseAmount), std::move(resCallback));
}

void CharacterApi::RequestCharacterEnhance(int characterClass, ResultCallback<EnhanceResult> resCallback) {
    dw::endpoint::Request<EnhanceResult>(Enhance(characterClass), std::move(resCallback));
}
