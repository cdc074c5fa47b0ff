/*
 * Builds the signature service's requests, sends them and writes their replies into the player's
 * state. A request operation runs its guard and overlay where it has them, has a builder make the
 * request and passes it to Run, which numbers it and sends it. A good reply goes through Apply,
 * which updates the signature cache and the owned goods, and then to the caller. The numbers live
 * in one SentOrder shared by all operations, so replies of different kinds are ordered against
 * each other.
 */
#include "features/characters/signature/SignatureApi.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/ZuSignatureManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/UrlEncoding.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

using SignatureResult = SignatureApi::SignatureResult;
using SignatureType = SignatureApi::SignatureType;
using InvenGoods = Duskwarden::Model::InvenGoods;
using GoodsType = Duskwarden::Model::GoodsType;

enum class Operation { Info, Make, Upgrade, Decompose, BatchDecompose };

std::string Segment(long long value) { return pf::EscapePathSegment(std::to_string(value)); }

// The prefix brings its own trailing slash, so a slash is added only between arguments:
// "/signature/make/" with {12, 3, 5} gives "/signature/make/12/3/5". The order in the braces is
// the order in the URL.
std::string Path(const char* prefix, std::initializer_list<long long> arguments) {
    std::string path = prefix;
    bool first = true;
    for (long long argument : arguments) {
        if (!first) path += '/';
        path += Segment(argument);
        first = false;
    }
    return path;
}

// Requests are numbered as they are sent; the state each reply wrote keeps
// the number of its request, so an older reply arriving late is not applied
// over a newer one.
struct SentOrder {
    // Raised before it is used, so the first request is number 1 and 0 can stand for "nothing
    // applied yet".
    std::uint64_t next = 0;
    std::unordered_map<int, std::uint64_t> signatures; // by character code
    // One number for all characters, because each reply carries the player's DNA goods and not
    // just those of one character.
    std::uint64_t dna = 0;
};

// Created on first use and kept until the program ends; nothing here resets the numbers.
SentOrder& Order() {
    static SentOrder order;
    return order;
}

// Without a lobby UI or a matching UI this answers false and the operation goes ahead. It is not a
// silent query: running matchmaking also brings up its box.
bool IsMatching() {
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
    return matching && matching->IsWaiting(true);
}

// True only for character DNA of exactly this character and signature type. Samples are ruled out
// first, and goods whose sub type can't be split into the two parts never match. The amount plays
// no role.
bool IsSpentDna(const InvenGoods& goods, int characterCode, SignatureType type) {
    if (goods.goodsType() != GoodsType::DNA || goods.IsValidSampleType()) return false;
    std::pair<Duskwarden::Model::ZuE_CharacterClass, SignatureType> parts;
    return goods.TryGetConvertExtractSubType(parts) && static_cast<int>(parts.first) == characterCode &&
           parts.second == type;
}

// The upgrade's merge, except that the upgraded signature's DNA goes when the
// reply no longer lists it.
void ApplyUpgradeDna(ZuInvenManager& inven, const std::vector<InvenGoods>& reply, int characterCode,
                     SignatureType type) {
    const auto spent = [&](const InvenGoods& goods) { return IsSpentDna(goods, characterCode, type); };
    const std::vector<InvenGoods> held = inven.GetInvenGoodsList(GoodsType::DNA);
    // The plain merge is enough when the reply still lists the upgraded DNA, since its new amount
    // arrives that way, or when none was held, since there is nothing to remove.
    if (std::any_of(reply.begin(), reply.end(), spent) || std::none_of(held.begin(), held.end(), spent)) {
        inven.Update(std::optional<std::vector<InvenGoods>>(reply), true);
        return;
    }
    // A merge can't remove an entry, so the complete new list is built here. With A (upgraded), B
    // and C held and a reply of C and D, the result is B, C from the reply, and D.
    std::vector<InvenGoods> merged;
    for (const InvenGoods& goods : held) {
        if (spent(goods)) continue;
        // Entries are the same goods when type and sub type agree. Keeping the held one as well
        // would list it twice, with its old and its new amount.
        const bool replaced = std::any_of(reply.begin(), reply.end(), [&](const InvenGoods& entry) {
            return entry.goodsType() == goods.goodsType() && entry.subType() == goods.subType();
        });
        if (!replaced) merged.push_back(goods);
    }
    merged.insert(merged.end(), reply.begin(), reply.end());
    // This call replaces the owned DNA, so the list must also hold the entries the reply left out.
    inven.UpdateSignature(merged);
}

// Signatures and DNA are checked separately, so one reply can be late for one and current for the
// other. If request 5 for character 2 is answered before request 4 for character 1, reply 4 still
// sets character 1's signatures, but its DNA goods are dropped because 5 was applied already.
void Apply(Operation operation, std::uint64_t sent, int characterCode, SignatureType type,
           const SignatureResult& reply) {
    SentOrder& order = Order();
    if (operation != Operation::BatchDecompose) {
        // A character seen for the first time gets a 0 entry here, which any request number
        // exceeds. The reference lets the assignment below update the map itself.
        std::uint64_t& applied = order.signatures[characterCode];
        if (sent > applied) {
            applied = sent;
            if (ZuSignatureManager* cache = ZuSignatureManager::Current())
                cache->UpdateCharacterSignature(characterCode, reply.characterSignatureList);
        } else {
            ZuLogger::LogWarning("[SignatureApi] a late reply for character " + std::to_string(characterCode) +
                                 " left the newer signatures as they were");
        }
    }
    // Returning here skips only the goods; the signatures above have been dealt with, so this
    // check must stay after them.
    if (sent <= order.dna) {
        ZuLogger::LogWarning("[SignatureApi] a late reply left the newer DNA goods as they were");
        return;
    }
    order.dna = sent;
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuInvenManager* inven = player ? player->p_invenManager.get() : nullptr;
    if (!inven) return;
    if (operation == Operation::Upgrade)
        ApplyUpgradeDna(*inven, reply.dnaInvenGoods, characterCode, type);
    else
        inven->UpdateSignature(std::optional<std::vector<InvenGoods>>(reply.dnaInvenGoods));
}

void Run(Operation operation, SignatureApi::RequestPtr request, int characterCode, SignatureType type,
         SignatureApi::Callback callback) {
    // Must name the same operations whose request functions call ShowLoading: showing happens
    // there, hiding in the reply handler below.
    const bool withOverlay = operation == Operation::Upgrade || operation == Operation::Decompose ||
                             operation == Operation::BatchDecompose;
    // Taken before sending and captured by value, so the reply keeps its own number however many
    // requests follow.
    const std::uint64_t sent = ++Order().next;
    RequestDelegate::request<SignatureResult>(
        std::move(request), [operation, sent, characterCode, type, withOverlay, callback = std::move(callback)](
                                std::optional<RequestDelegateError> error, std::optional<SignatureResult> result) {
            // Comes before the error check so that a failed request takes the overlay down too.
            if (withOverlay) dw::endpoint::HideLoading();
            // A reply without a record counts as a failure even when no error came with it; the
            // fallback text is logged then. Such replies never reach Apply, so they don't advance
            // the applied numbers.
            if (error || !result) {
                ZuLogger::SimpleTraceError(error ? error->message : std::string("[SignatureApi] no reply record"));
                return;
            }
            // Applied before the callback, so a caller that reads the cache or the goods there
            // finds the new state. An empty callback is allowed.
            Apply(operation, sent, characterCode, type, *result);
            if (callback) callback(*result);
        });
}

} // namespace

// --- builders ---

SignatureApi::RequestPtr SignatureApi::CharacterDetailInfo(int characterCode) {
    return HttpRequestFactory::Get(ApiConstants::Url(Path(INFO_PATH, {characterCode})));
}

SignatureApi::RequestPtr SignatureApi::CharacterDetailInfo(CharacterClass characterClass) {
    return CharacterDetailInfo(static_cast<int>(characterClass));
}

SignatureApi::RequestPtr SignatureApi::MakeCharacterDna(int characterCode, SignatureType type, int sampleCount) {
    return HttpRequestFactory::Get(
        ApiConstants::Url(Path(MAKE_PATH, {characterCode, static_cast<long long>(type), sampleCount})));
}

SignatureApi::RequestPtr SignatureApi::MakeCharacterDna(CharacterClass characterClass, SignatureType type,
                                                        int sampleCount) {
    return MakeCharacterDna(static_cast<int>(characterClass), type, sampleCount);
}

SignatureApi::RequestPtr SignatureApi::UpgradeCharacterDna(int characterCode, SignatureType type) {
    return HttpRequestFactory::Get(ApiConstants::Url(Path(UPGRADE_PATH, {characterCode, static_cast<long long>(type)})));
}

SignatureApi::RequestPtr SignatureApi::UpgradeCharacterDna(CharacterClass characterClass, SignatureType type) {
    return UpgradeCharacterDna(static_cast<int>(characterClass), type);
}

SignatureApi::RequestPtr SignatureApi::DecomposeCharacterDna(int characterCode, SignatureType type, int count) {
    return HttpRequestFactory::Get(
        ApiConstants::Url(Path(DECOMPOSE_PATH, {characterCode, static_cast<long long>(type), count})));
}

SignatureApi::RequestPtr SignatureApi::DecomposeCharacterDna(CharacterClass characterClass, SignatureType type,
                                                             int count) {
    return DecomposeCharacterDna(static_cast<int>(characterClass), type, count);
}

SignatureApi::RequestPtr SignatureApi::BatchDecomposeCharacterDna(const std::vector<InvenGoods>& goodsList) {
    return HttpRequestFactory::Post(ApiConstants::Url(BATCH_DECOMPOSE_PATH), dw::endpoint::Body(goodsList));
}

// --- request operations ---

void SignatureApi::RequestCharacterDetailInfo(int characterCode, Callback callback) {
    // The type is read only when an upgrade is applied, so NONE will do here.
    Run(Operation::Info, CharacterDetailInfo(characterCode), characterCode, SignatureType::NONE, std::move(callback));
}

void SignatureApi::RequestCharacterDetailInfo(CharacterClass characterClass, Callback callback) {
    RequestCharacterDetailInfo(static_cast<int>(characterClass), std::move(callback));
}

void SignatureApi::RequestCharacterDetailInfo(Callback callback) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_enterCharacter) {
        ZuLogger::LogError("[SignatureApi.RequestCharacterDetailInfo] no entered character");
        return;
    }
    RequestCharacterDetailInfo(static_cast<int>(player->p_enterCharacter->characterClass), std::move(callback));
}

void SignatureApi::RequestMakeCharacterDna(int characterCode, SignatureType type, int sampleCount,
                                           Callback callback) {
    Run(Operation::Make, MakeCharacterDna(characterCode, type, sampleCount), characterCode, type,
        std::move(callback));
}

void SignatureApi::RequestUpgradeCharacterDna(int characterCode, SignatureType type, Callback callback) {
    dw::endpoint::ShowLoading();
    Run(Operation::Upgrade, UpgradeCharacterDna(characterCode, type), characterCode, type, std::move(callback));
}

void SignatureApi::RequestDecomposeCharacterDna(int characterCode, SignatureType type, int count,
                                                Callback callback) {
    // The guard comes before the overlay: returning after ShowLoading would leave the overlay up
    // with no reply to hide it.
    if (IsMatching()) return;
    dw::endpoint::ShowLoading();
    Run(Operation::Decompose, DecomposeCharacterDna(characterCode, type, count), characterCode, type,
        std::move(callback));
}

// Forwards to the overload above, which does the guard and the overlay, so neither is repeated
// here.
void SignatureApi::RequestDecomposeCharacterDna(const SignatureData& signatureData, int count, Callback callback) {
    RequestDecomposeCharacterDna(signatureData.characterClass, signatureData.signatureType, count,
                                 std::move(callback));
}

void SignatureApi::RequestBatchDecomposeCharacterDna(const std::vector<InvenGoods>& goodsList, Callback callback) {
    if (IsMatching()) return;
    dw::endpoint::ShowLoading();
    // The batch can span several characters, so there is no single code to pass. Apply skips the
    // signatures for this operation and never reads the 0 or the NONE.
    Run(Operation::BatchDecompose, BatchDecomposeCharacterDna(goodsList), 0, SignatureType::NONE,
        std::move(callback));
}
