#pragma once
// The signature service: a character's signature levels, making character
// DNA from DNA samples, raising a level with the character's DNA, and turning
// character DNA back into samples, one at a time or in a batch. Every reply is
// a SignatureResult. The request operations write the reply into the
// signature cache (ZuSignatureManager) and the owned goods (ZuInvenManager),
// whose update event is raised, before the caller's callback runs; a failed
// request logs its message, changes neither and calls nobody back.
//
// - Paths carry the character code and the signature type as decimal
//   numbers, each one percent-encoded path segment.
// - Upgrade, decompose and batch decompose show the loading overlay (10 s)
//   before sending and hide it on the reply, success or not. Decompose and
//   batch decompose first ask the matchmaking guard: while matchmaking runs
//   its blocking box shows, nothing is sent and the callback never runs.
// - The reply is applied under the character code that was asked for; batch
//   decompose leaves the signature cache alone. Info, make and decompose
//   replace the owned DNA with the reply's; upgrade merges the reply into it.
//
// Decided:
// - Replies are applied in the order the requests were sent, not the order
//   they arrive: a reply older than one already applied (to that character's
//   signatures, or to the owned DNA) does not overwrite the newer state; it
//   is logged and still handed to its caller.
// - An upgrade spends the DNA of the upgraded signature: when the reply no
//   longer lists that entry it is used up and leaves the owned goods, rather
//   than staying shown with its old amount. Other DNA the reply leaves out
//   stays, as a merge does.
#include <functional>
#include <memory>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/CharacterCollection.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

struct SignatureData;

class SignatureApi {
public:
    SignatureApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;
    using InvenGoods = Duskwarden::Model::InvenGoods;
    using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;

    static constexpr const char* INFO_PATH = "/signature/info/";
    static constexpr const char* MAKE_PATH = "/signature/make/";
    static constexpr const char* UPGRADE_PATH = "/signature/upgrade/";
    static constexpr const char* DECOMPOSE_PATH = "/signature/decompose/";
    static constexpr const char* BATCH_DECOMPOSE_PATH = "/signature/decompose/batch";

    // The reply of every path.
    struct SignatureResult {
        // The requested character's signatures after the operation.
        std::vector<Duskwarden::Model::CharacterSignature> characterSignatureList;
        // The player's DNA goods after the operation.
        std::vector<InvenGoods> dnaInvenGoods;
    };
    using Callback = std::function<void(const SignatureResult&)>;

    // --- builders ---
    static RequestPtr CharacterDetailInfo(int characterCode);
    static RequestPtr CharacterDetailInfo(CharacterClass characterClass);
    static RequestPtr MakeCharacterDna(int characterCode, SignatureType type, int sampleCount);
    static RequestPtr MakeCharacterDna(CharacterClass characterClass, SignatureType type, int sampleCount);
    static RequestPtr UpgradeCharacterDna(int characterCode, SignatureType type);
    static RequestPtr UpgradeCharacterDna(CharacterClass characterClass, SignatureType type);
    static RequestPtr DecomposeCharacterDna(int characterCode, SignatureType type, int count);
    static RequestPtr DecomposeCharacterDna(CharacterClass characterClass, SignatureType type, int count);
    // POST with a JSON array of the entries, each with the amount to decompose.
    static RequestPtr BatchDecomposeCharacterDna(const std::vector<InvenGoods>& goodsList);

    // --- request operations ---
    static void RequestCharacterDetailInfo(int characterCode, Callback callback);
    static void RequestCharacterDetailInfo(CharacterClass characterClass, Callback callback);
    // For the entered character; nothing is sent without one (logged).
    static void RequestCharacterDetailInfo(Callback callback);
    static void RequestMakeCharacterDna(int characterCode, SignatureType type, int sampleCount, Callback callback);
    static void RequestUpgradeCharacterDna(int characterCode, SignatureType type, Callback callback);
    static void RequestDecomposeCharacterDna(int characterCode, SignatureType type, int count, Callback callback);
    // Code and type from the signature table's row.
    static void RequestDecomposeCharacterDna(const SignatureData& signatureData, int count, Callback callback);
    static void RequestBatchDecomposeCharacterDna(const std::vector<InvenGoods>& goodsList, Callback callback);
};
PF_JSON_FIELDS(SignatureApi::SignatureResult, characterSignatureList, dnaInvenGoods);
