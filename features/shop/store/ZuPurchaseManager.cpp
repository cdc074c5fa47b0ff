/*
 * Takes a product through the matching check, the currency check and one server request, then
 * applies what was granted or raises onPurchaseFailed. The routes differ in their request and
 * share PurchasedResultProcess for the reply, which sorts out errors and empty grants and passes a
 * real grant to OnPurchased. OnPurchased chooses, by product name and granted goods, what to
 * reload and which message to show. The caller's callback travels down the whole chain and runs
 * only for a successful purchase; failures are told through the event. Two purchase histories are
 * kept beside this flow, each created empty when first needed.
 */
#include "features/shop/store/ZuPurchaseManager.h"

#include <algorithm>
#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/store/ExpeditionShopSender.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/CharacterApi.h"
#include "net/api/DailyApi.h"
#include "net/api/EndpointApi.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/TournamentApi.h"
#include "net/api/VoteApi.h"
#include "platform/lib/Format.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuProductConfig;

// Looked up at each use, so a reply that arrives late gets the box of that moment. It can be null,
// and the callers test for that.
dw::IMessageBox* PurchaseBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Without a lobby overlay or a matching UI the answer is false, so purchases outside the lobby are
// not held back.
bool IsMatching() {
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
    return matching && matching->IsWaiting(true);
}

// Chooses the daily reload in OnPurchased. IsOnceADayId holds the same four names for the history,
// so a new daily product belongs in both lists.
bool IsOnceADay(ProductName name) {
    return name == ProductName::DALIY_CHARACTER_EXP || name == ProductName::DALIY_GOLD_1000 ||
           name == ProductName::DALIY_EM_3 || name == ProductName::RANDOM_DNA;
}

bool IsOnceADayId(const std::string& productId) {
    for (ProductName name : {ProductName::DALIY_EM_3, ProductName::DALIY_CHARACTER_EXP, ProductName::DALIY_GOLD_1000,
                             ProductName::RANDOM_DNA}) {
        const std::string id = ZuProductConfig::GetProductId(name);
        // A name without an id is skipped; otherwise an empty product id would count as a daily
        // product.
        if (!id.empty() && id == productId) return true;
    }
    return false;
}

// Replies call this whenever they arrive, so it does nothing once the player has left the lobby or
// while the bar does not exist.
void RefreshCounters() {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
}

// A purchase is sent once and its failure is the flow's to tell: the runner
// shows no error box of its own and offers no retry.
template <class T>
void SendPurchase(std::shared_ptr<Tolvane::Http::HttpRequest> req,
                  std::function<void(const std::optional<RequestDelegateError>&, std::optional<T>)> done) {
    RequestDelegate::request<T>(std::move(req), false,
                                [done = std::move(done)](std::optional<RequestDelegateError> error,
                                                         std::optional<T> result) { done(error, std::move(result)); });
}

} // namespace

// --- the entry ---

void ZuPurchaseManager::Purchase(const Product* product, PurchaseCallback callback, bool isCheckCurrency) {
    if (IsMatching()) {
        // The refusal shows no message, but listeners still learn that the purchase ended. A null
        // product has no id to report.
        if (product) onPurchaseFailed.Raise(product->productId);
        return;
    }
    // Stopped here because the switch in PurchaseItem has no IAP case, and its default would send
    // the product as a normal purchase.
    if (product && product->purchaseMethod == PurchaseMethod::IAP) {
        if (auto* box = PurchaseBox())
            box->ShowMessageFromGameText("try_to_pay_IAP_popup_shop", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        onPurchaseFailed.Raise(product->productId);
        return;
    }
    PurchaseItem(product, std::move(callback), isCheckCurrency);
}

void ZuPurchaseManager::Purchase(const UserDailyProduct* dailyProduct, PurchaseCallback callback,
                                 bool isCheckCurrency) {
    if (IsMatching()) {
        if (dailyProduct) onPurchaseFailed.Raise(dailyProduct->productId);
        return;
    }
    PurchaseDailyItem(dailyProduct, std::move(callback), isCheckCurrency);
}

void ZuPurchaseManager::PurchaseItem(const Product* product, PurchaseCallback callback, bool isCheckCurrency) {
    if (product == nullptr) {
        // With no product there is no id to raise the failure event with, so the log line is the
        // only trace.
        ZuLogger::LogError("[ZuPurchaseManager.PurchaseItem] product is Null");
        return;
    }
    // Looked up before anything else because a promotion changes both the price to check and the
    // route to take.
    const std::optional<Duskwarden::Model::Promotion> promotion =
        ZuProductManager::Instance().GetPromotion(product->productId);
    // If the list price is 100 and the promotion's sale price is 70, a player holding 80 passes
    // the check below; without the promotion the same player is refused.
    const std::int64_t price = promotion ? promotion->getSalePrice(product) : static_cast<std::int64_t>(product->price);
    // With isCheckCurrency false the player's balance is not tested here and the request goes out
    // as it is.
    if (isCheckCurrency && !CheckAssetCurrency(product->purchaseMethod, price)) {
        onPurchaseFailed.Raise(product->productId);
        return;
    }
    // A promotion goes before the payment method: a product paid in TOURNAMENT_POINT takes the
    // promotion route while it has one, not the tournament route.
    if (promotion) {
        PurchasePromotionItem(product->productId, promotion->promotionType, promotion->promotionId,
                              std::move(callback));
        return;
    }
    switch (product->purchaseMethod) {
    case PurchaseMethod::TOURNAMENT_POINT: PurchaseTournamentItem(product->productId, std::move(callback)); return;
    case PurchaseMethod::VOTE_STAMP: PurchaseVoteItem(product->productId, std::move(callback)); return;
    case PurchaseMethod::LABYRINTH_POINT: {
        auto* sender = dw::RoleOf<dw::ExpeditionShopSender>();
        if (!sender) {
            ZuLogger::LogWarning("no sender for LABYRINTH_POINT: " + product->productId);
            onPurchaseFailed.Raise(product->productId);
            return;
        }
        // Copied because the reply comes later, when the product the pointer refers to may be
        // gone.
        const std::string productId = product->productId;
        // The sender's reply brings the title code as a separate value, so it goes straight to the
        // common reply step. Unlike the routes below, this one raises no loading overlay itself.
        sender->SendPurchase(productId, [this, productId, callback = std::move(callback)](
                                     const std::optional<RequestDelegateError>& error,
                                     std::optional<PurchaseResult> result, std::optional<std::int32_t> titleCode) {
            PurchasedResultProcess(productId, error, std::move(result), titleCode, callback);
        });
        return;
    }
    // Every method without a case of its own lands here, so a new currency with a separate
    // endpoint needs a case above.
    default: PurchaseNormalItem(product->productId, std::move(callback)); return;
    }
}

void ZuPurchaseManager::PurchaseDailyItem(const UserDailyProduct* dailyProduct, PurchaseCallback callback,
                                          bool isCheckCurrency) {
    if (dailyProduct == nullptr) {
        ZuLogger::LogError("dailyProduct is Null");
        return;
    }
    // A daily product carries its own pay type and amount, so no promotion is looked up and no
    // route is chosen by currency.
    if (isCheckCurrency && !CheckAssetCurrency(dailyProduct->paySubType, dailyProduct->payAmount)) {
        onPurchaseFailed.Raise(dailyProduct->productId);
        return;
    }
    PurchaseDailyProduct(dailyProduct->productId, std::move(callback));
}

// --- the currency check ---

bool ZuPurchaseManager::CheckAssetCurrency(PurchaseMethod checkMethod, std::int64_t price) {
    // NONE passes whatever the price, before the player's balance is asked for.
    if (checkMethod == PurchaseMethod::NONE) return true;
    if (ZuPlayerInfo::Get().IsEnoughCurrency(checkMethod, static_cast<double>(price))) return true;
    dw::IMessageBox* box = PurchaseBox();
    // Still a refusal when there is no box to explain it; the caller raises the failure event.
    if (!box) return false;
    const std::string alert = LocalizationDB::Dynamic(Duskwarden::Model::PurchaseMethodExtension::GetAlertTextKey(checkMethod));
    // For these four currencies the message offers a way to the shop; for any other it only states
    // the shortage.
    const bool offersShop = checkMethod == PurchaseMethod::GOLD || checkMethod == PurchaseMethod::GEM ||
                            checkMethod == PurchaseMethod::CREDIT || checkMethod == PurchaseMethod::EXPERIMENT_MEMORY;
    if (!offersShop) {
        box->ShowMessage(alert, std::string(), ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return false;
    }
    // EXPERIMENT_MEMORY leads to the item page, and the other three lead to the IAP page.
    const ZuE_UI_PART page =
        checkMethod == PurchaseMethod::EXPERIMENT_MEMORY ? ZuE_UI_PART::L_Shop_Item : ZuE_UI_PART::L_Shop_IAP;
    box->ShowCustomMessage(alert, LocalizationDB::Dynamic("알림"), LocalizationDB::Dynamic("구매하기"),
                           LocalizationDB::Dynamic("취소"), ZuE_MESSAGE_BOX_TYPE::YES_NO,
                           [page](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                   ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, page);
                           });
    // False even if the player then goes to the shop: the answer to the box comes later, so this
    // purchase is over and has to be started again.
    return false;
}

// --- the routes ---

void ZuPurchaseManager::PurchaseNormalItem(const std::string& productId, PurchaseCallback callback) {
    // Raised before the request and lowered first in the reply, so that it does not cover an error
    // box or a success message. The other routes in this section do the same.
    dw::endpoint::ShowLoading();
    // The reply handler keeps its own copy of the id and the raw this pointer, so the manager has
    // to outlive the request.
    SendPurchase<PurchaseResult>(ProductApi::purchase(productId),
                                 [this, productId, callback = std::move(callback)](
                                     const std::optional<RequestDelegateError>& error,
                                     std::optional<PurchaseResult> result) {
                                     dw::endpoint::HideLoading();
                                     // This reply has no title code, and passing none leaves the
                                     // player's researcher title as it is.
                                     PurchasedResultProcess(productId, error, std::move(result), std::nullopt, callback);
                                 });
}

void ZuPurchaseManager::PurchasePromotionItem(const std::string& productId, std::int32_t promotionType,
                                              std::int32_t promotionId, PurchaseCallback callback) {
    dw::endpoint::ShowLoading();
    // The request names the promotion but carries no price: the sale price worked out in
    // PurchaseItem serves only the currency check.
    SendPurchase<PurchaseResult>(ProductApi::purchasePromotion(productId, promotionType, promotionId),
                                 [this, productId, callback = std::move(callback)](
                                     const std::optional<RequestDelegateError>& error,
                                     std::optional<PurchaseResult> result) {
                                     dw::endpoint::HideLoading();
                                     PurchasedResultProcess(productId, error, std::move(result), std::nullopt, callback);
                                 });
}

void ZuPurchaseManager::PurchaseTournamentItem(const std::string& productId, PurchaseCallback callback) {
    dw::endpoint::ShowLoading();
    SendPurchase<ProductApi::TournamentPurchaseResult>(
        TournamentApi::purchase(productId),
        [this, productId, callback = std::move(callback)](const std::optional<RequestDelegateError>& error,
                                                          std::optional<ProductApi::TournamentPurchaseResult> result) {
            dw::endpoint::HideLoading();
            // Both stay empty when no result came, and the common reply step then treats the
            // purchase as failed.
            std::optional<PurchaseResult> plain;
            std::optional<std::int32_t> titleCode;
            if (result) {
                titleCode = result->titleCode;
                // Only the PurchaseResult part is moved on, because the common step takes that
                // type; the title code travels beside it.
                plain = static_cast<PurchaseResult&&>(std::move(*result));
            }
            PurchasedResultProcess(productId, error, std::move(plain), titleCode, callback);
        });
}

void ZuPurchaseManager::PurchaseVoteItem(const std::string& productId, PurchaseCallback callback) {
    dw::endpoint::ShowLoading();
    // The vote shop has its own endpoint but answers with the same result type as a normal
    // purchase, so nothing needs converting.
    SendPurchase<PurchaseResult>(VoteApi::VoteShopPurchase(productId),
                                 [this, productId, callback = std::move(callback)](
                                     const std::optional<RequestDelegateError>& error,
                                     std::optional<PurchaseResult> result) {
                                     dw::endpoint::HideLoading();
                                     PurchasedResultProcess(productId, error, std::move(result), std::nullopt, callback);
                                 });
}

void ZuPurchaseManager::PurchaseDailyProduct(const std::string& productId, PurchaseCallback callback) {
    dw::endpoint::ShowLoading();
    // Daily products also have their own endpoint, and the product id is all it is given.
    SendPurchase<PurchaseResult>(ProductApi::purchaseDaily(productId),
                                 [this, productId, callback = std::move(callback)](
                                     const std::optional<RequestDelegateError>& error,
                                     std::optional<PurchaseResult> result) {
                                     dw::endpoint::HideLoading();
                                     PurchasedResultProcess(productId, error, std::move(result), std::nullopt, callback);
                                 });
}

// --- the reply ---

void ZuPurchaseManager::ReloadAfterFailure() {
    // The purchase may have been carried out before its reply was lost: the
    // products and the owned goods are read again (their replies carry the
    // balances in their headers) instead of sending the purchase twice.
    try {
        // The balances read back are shown as a successful purchase shows them.
        ZuProductManager::Instance().UpdateAllProduct([this](const ProductApi::ProductAllResult*) {
            RefreshCounters();
            OnRefresh();
        });
        // Sent without waiting for the product reply. The two answers may arrive in either order,
        // so each refreshes the counters and raises onRefresh itself.
        InvenApi::RequestInven([this](const InvenApi::InvenResult&) {
            RefreshCounters();
            OnRefresh();
        });
    } catch (const std::exception& e) {
        // Caught here so that an exception while sending these requests does not keep the caller
        // from raising onPurchaseFailed afterwards.
        ZuLogger::LogError(std::string("[ZuPurchaseManager] the state could not be read again: ") + e.what());
    }
}

void ZuPurchaseManager::PurchasedResultProcess(const std::string& productId,
                                               const std::optional<RequestDelegateError>& err,
                                               std::optional<PurchaseResult> res,
                                               std::optional<std::int32_t> titleCode, PurchaseCallback callback) {
    // A reply without a result is a failure even when no error came with it; the message is then
    // "no reply".
    if (err || !res) {
        const std::string message = err ? err->message : std::string("no reply");
        ZuLogger::LogError("[ZuPurchaseManager] purchase of " + productId + " failed: " + message);
        if (auto* box = PurchaseBox())
            box->ShowMessage(LocalizationDB::Dynamic("실패"), message, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, nullptr);
        ReloadAfterFailure();
        onPurchaseFailed.Raise(productId);
        return;
    }
    if (!res->provideResult) {
        // Nothing was granted: the state stays as it is, and nobody is told
        // of a purchase.
        ZuLogger::LogWarning("[ZuPurchaseManager] the purchase reply of " + productId + " has no provideResult");
        dw::endpoint::HideLoading();
        onPurchaseFailed.Raise(productId);
        return;
    }
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_PURCHASE);
    // Updated before OnPurchased, so the callback and the listeners of onRefresh find the goods
    // already in the inventory.
    if (res->provideResult->invenGoods && ZuPlayerInfo::Get().p_invenManager)
        ZuPlayerInfo::Get().p_invenManager->Update(*res->provideResult->invenGoods, true);
    // Only the daily products are noted here, by their id, and before the refresh that may make a
    // listener read the history.
    if (IsOnceADayId(productId)) AddTodayPurchaseHistory(productId);
    if (titleCode) {
        // Reached only for replies that carry a title code; without a loaded user there is nothing
        // to change.
        if (const auto& user = ZuPlayerInfo::Get().p_user()) user->researcherTitleCode = *titleCode;
    }
    // The result moves into shared ownership because the requests and message boxes that follow
    // finish later, and each of them holds on to it. The product name is worked out again from the
    // id, which is all the routes pass along.
    OnPurchased(std::make_shared<PurchaseResult>(std::move(*res)), ZuProductConfig::GetProductName(productId),
                std::move(callback));
}

namespace {

// The player's character and skin lists take the granted ones; goods of a
// class or skin this client has no row of are skipped with a log line.
void ApplyGrantedSkin(const Duskwarden::Model::CharacterSkin& skin) {
    // Without a character table the skin cannot be checked, and it is applied as it came.
    const CharacterDB* characters = GameDB::character();
    if (characters && !characters->FindClassDataBySkinType(skin.characterSkinType, false)) {
        ZuLogger::LogWarning(pf::Format("[ZuPurchaseManager] granted skin {0} is unknown: skipped", skin.characterSkinType));
        return;
    }
    ZuPlayerInfo::Get().ChangeCharacterSkinData(skin);
}

void ApplyGrantedSkins(const Duskwarden::Model::ProvideResult& provided) {
    // A skin at the top level ends the work, and the list of results is then not walked.
    if (provided.characterSkin) {
        ApplyGrantedSkin(*provided.characterSkin);
        return;
    }
    // For a grant of several things: an entry with a skin goes to the character data, one with
    // only goods goes to the inventory, and one with both counts as a skin.
    for (const auto& entry : provided.results) {
        if (entry.characterSkin)
            ApplyGrantedSkin(*entry.characterSkin);
        else if (entry.invenGoods && ZuPlayerInfo::Get().p_invenManager)
            ZuPlayerInfo::Get().p_invenManager->Update(*entry.invenGoods, false);
    }
}

} // namespace

void ZuPurchaseManager::OnPurchased(const std::shared_ptr<PurchaseResult>& res, ProductName purchasedProductName,
                                    PurchaseCallback callback) {
    // Repeats the test made in PurchasedResultProcess because the next line dereferences
    // provideResult.
    if (!res || !res->provideResult) return;
    // This reference points into res. The handlers below capture res instead, which keeps the
    // grant alive until they run.
    const Duskwarden::Model::ProvideResult& provided = *res->provideResult;
    dw::endpoint::HideLoading();
    // Done before any message opens, so the new balance is visible behind it.
    RefreshCounters();

    if (IsOnceADay(purchasedProductName)) {
        // The daily list is read again first, and the success message waits for that reply, so the
        // refresh after it works with the new list.
        DailyApi::RequestAllDailyProduct([this, res, callback](const DailyApi::DailyProductResult&) {
            dw::IMessageBox* box = PurchaseBox();
            // Used both as the box's answer handler and directly when there is no box, so the
            // callback is not lost without one.
            auto finish = [this, res, callback](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                OnRefresh();
                if (callback) callback(res);
            };
            if (box)
                box->ShowMessage(LocalizationDB::Dynamic("상품 구매 성공"), std::string(), ZuE_MESSAGE_BOX_TYPE::OK,
                                 finish);
            else
                finish(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        });
        return;
    }

    const bool actuation = ZuProductConfig::IsActuationSkinProduct(purchasedProductName);
    // For these grants no message is shown here and the callback takes over. Without a callback,
    // or for an actuation skin, the code goes on to the notice below.
    if (!actuation && callback && (provided.character || !provided.results.empty() || provided.rouletteGoods)) {
        const bool grantsCharacter =
            std::any_of(provided.results.begin(), provided.results.end(), [](const Duskwarden::Model::ProvideResult& r) {
                return r.goods && r.goods->goodsType() == GoodsType::CHARACTER;
            });
        if (grantsCharacter) {
            // The character list is read before the callback runs, so the callback can already
            // find the new character. It is called without a test because the condition above
            // requires it.
            CharacterApi::RequestAllCharacterList([this, res, callback](const CharactersResult&) {
                OnRefresh();
                callback(res);
            });
            return;
        }
        OnRefresh();
        callback(res);
        return;
    }

    // The same notice serves as the whole message for plain goods and as the second text of the
    // offer to switch.
    const std::string notice = LocalizationDB::Dynamic("processed_payment_iap") + "\n";
    dw::IMessageBox* box = PurchaseBox();
    const bool switchable = provided.invenGoods && provided.invenGoods->IsAvailableChange();
    if (!switchable) {
        ZuProductManager::Instance().UpdateAllProduct([res](const ProductApi::ProductAllResult*) {
            // The skins are applied when the product reply arrives, which may be before or after
            // the player closes the box. Sharing res keeps the grant available for either order.
            if (res->provideResult) ApplyGrantedSkins(*res->provideResult);
        });
        // The callback runs before onRefresh here, the reverse of the daily and character branches
        // above.
        auto closed = [this, res, callback](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
            if (callback) callback(res);
            OnRefresh();
        };
        if (box)
            box->ShowMessage(notice, std::string(), ZuE_MESSAGE_BOX_TYPE::OK, closed);
        else
            closed(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        return;
    }

    // A switchable cosmetic: offer to put it on now.
    const Duskwarden::Model::InvenGoods& granted = *provided.invenGoods;
    // Built only to look up the display name, so the count of 1 has no effect on what is owned.
    const Duskwarden::Model::Goods goods(granted.goodsType(), granted.subType(), 1);
    std::string message;
    // A voice is announced with its character's name, which takes two steps: the voice row gives a
    // skin code, and the skin code gives the character class.
    if (granted.goodsType() == GoodsType::CHARACTER_VOICE) {
        const ProductDB* products = GameDB::product();
        const auto* voice = products ? products->FindCharacterVoice(granted.subType()) : nullptr;
        const CharacterDB* characters = GameDB::character();
        const auto* owner = voice && characters ? characters->FindClassDataBySkinType(voice->p_skinCode(), true) : nullptr;
        if (!owner) {
            ZuLogger::LogWarning("[ZuPurchaseManager] no voice or character row for " + granted.subType());
            return;
        }
        // The sentence holds both forms of a Korean particle, as in "(으)로". The right one depends
        // on the last sound of the word before it, so ReplaceJosa can run only after the names are
        // filled in.
        message = Korean::ReplaceJosa(LocalizationDB::StringFormat("바로 {0}의 목소리를 {1}(으)로 변경하겠습니까?",
                                                                   characters->GetCharacterName(static_cast<std::int32_t>(owner->CharacterClassType())),
                                                                   GoodsTexts::GetName(goods)));
    } else {
        message = Korean::ReplaceJosa(LocalizationDB::StringFormat(
            "바로 {0}(을)를 {1}(으)로 변경하겠습니까?",
            Duskwarden::Model::GoodsTypeExtension::GetName(granted.goodsType()), GoodsTexts::GetName(goods)));
    }
    if (!box) return;
    box->ShowMessage(message, notice, ZuE_MESSAGE_BOX_TYPE::YES_NO, [this, res, notice](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) {
            // The change is made first, so the listeners of onRefresh already see the new item in
            // use.
            OnChange(*res);
            OnRefresh();
        } else if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL) {
            // Declining leaves the goods owned and only not put on. The box is looked up again
            // because the answer may come much later, and onRefresh waits until this second
            // message is closed.
            if (auto* again = PurchaseBox())
                again->ShowMessage(notice + "\n" + LocalizationDB::Dynamic("Lobby_LUI/Shop_Item_PopUp_Desc/EffectItem"),
                                   std::string(), ZuE_MESSAGE_BOX_TYPE::OK,
                                   [this](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { OnRefresh(); });
        }
    });
    // Runs as soon as the question is open, before the player has answered it, while the other
    // branches call back after their reply or message.
    if (callback) callback(res);
}

void ZuPurchaseManager::OnRefresh() { onRefresh.Raise(); }

void ZuPurchaseManager::OnChange(const PurchaseResult& res) {
    // Without an inventory manager or a grant there is nothing to put on, and the call does
    // nothing.
    if (res.provideResult && ZuPlayerInfo::Get().p_invenManager)
        ZuPlayerInfo::Get().p_invenManager->OnChange(*res.provideResult);
}

// --- purchase histories ---

const std::vector<ZuPurchaseManager::PurchaseHistory>& ZuPurchaseManager::GetTodayPurchaseHistory() {
    // The first read creates an empty list. The returned reference shows later additions, and
    // since those can move the entries, iterators into it must not be kept.
    if (!_todayPurchaseHistories) _todayPurchaseHistories.emplace();
    return *_todayPurchaseHistories;
}

void ZuPurchaseManager::AddTodayPurchaseHistory(const std::string& productId) {
    if (!_todayPurchaseHistories) _todayPurchaseHistories.emplace();
    // Only the product id is filled in. Nothing filters duplicates, so buying the same product
    // twice leaves two entries.
    PurchaseHistory entry;
    entry.productId = productId;
    _todayPurchaseHistories->push_back(std::move(entry));
}

void ZuPurchaseManager::AddTodayPurchaseHistory(const std::vector<PurchaseHistory>& list) {
    // Replaces the list instead of appending: if it holds A and the argument holds B, only B
    // remains, including when A was added by a purchase made here.
    _todayPurchaseHistories = list;
}

const std::vector<ZuPurchaseManager::PurchaseHistory>& ZuPurchaseManager::GetPurchaseHistory() {
    // Separate from today's list: a purchase noted there does not appear here until
    // AddPurchaseHistory brings in a new list.
    if (!_allPurchaseHistories) _allPurchaseHistories.emplace();
    return *_allPurchaseHistories;
}

// Like the overload for today's list, this replaces everything held before.
void ZuPurchaseManager::AddPurchaseHistory(const std::vector<PurchaseHistory>& list) { _allPurchaseHistories = list; }

std::vector<ZuPurchaseManager::PurchaseHistory> ZuPurchaseManager::GetPurchaseHistory(const std::string& productId) {
    // The matches are copied in list order, so the caller may keep or change them; an unknown id
    // gives an empty vector.
    std::vector<PurchaseHistory> ofProduct;
    for (const auto& history : GetPurchaseHistory())
        if (history.productId == productId) ofProduct.push_back(history);
    return ofProduct;
}

bool ZuPurchaseManager::TryGetPurchaseHistory(const std::string& productId, std::vector<PurchaseHistory>& entries) {
    // Overwrites the caller's vector in both cases, so after false it is empty and its earlier
    // contents are gone.
    entries = GetPurchaseHistory(productId);
    return !entries.empty();
}
