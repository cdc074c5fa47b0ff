/*
 * Runs the paid change as a chain of callbacks, with a coroutine only for the wait on the server's
 * duplicate check. The object that starts a step is often a temporary, so kept actions capture the
 * parent Ref and plain values and build a new NicknameChange when they run. Role objects and UI
 * are looked up again at each step and tested for null, since time passes between steps. A refusal
 * goes back through Reopen to the first step, where the product and its price are read afresh.
 */
#include "ui/popup/NicknameChange.h"

#include <utility>

#include "core/app/CorePlayerData.h"
#include "core/app/CoreResources.h"
#include "core/app/CoreShop.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/lib/MathUtil.h"
#include "ui/lobbykit/LobbyPanelManager.h"
#include "ui/lobbykit/Lobby_Panel.h"
#include "ui/popup/NicknameCheck.h"
#include "ui/popup/PopUpControl.h"

namespace {

constexpr const char* kInUseMessage = "사용하고 있는 닉네임입니다.";
constexpr const char* kInUseTitle = "존재하는 닉네임";
constexpr const char* kProductAtlas = "LobbyUI_4th";
constexpr float kLoadingCloseTime = 10.0f;

dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

void ShowLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(show, kLoadingCloseTime);
}

// A missing lobby or matching UI counts as not matching, so the change may go on.
bool IsMatching() {
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
    return matching && matching->IsWaiting(true);
}

// The shop screen would open under the older lobby's panels, so they close
// first: the big popup (not closable, hence by itself) and the popup panels.
void GoToShop() {
    LobbyPanelManager& panels = LobbyPanelManager::Instance();
    panels.findPanel(
        [](Lobby_Panel_Interface* panel) {
            auto* base = dynamic_cast<Lobby_PanelBase*>(panel);
            return base && base->IsBigPopup() && base->IsOpened(false);
        },
        [](Lobby_Panel_Interface* panel) { panel->close(); });
    panels.closeAllPopupPanel();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
}

} // namespace

NicknameChange::NicknameChange(pf::ScriptBehaviour* parent) : parent(parent) {}

// The sale price needs both a running promotion and a price for it; if either is missing, the
// listed price is floored. For example, a listed 99.9 without a promotion shows as 99.
int NicknameChange::DisplayPrice(const dw::NicknameChangeProduct& product) {
    auto* shop = dw::RoleOf<dw::CoreShop>();
    if (shop && shop->IsExistPromotion(product.productId))
        if (std::optional<int> sale = shop->PromotionSalePrice(product.productId)) return *sale;
    return pf::FloorToInt(product.price);
}

// Static and fed by a Ref, so a callback can use it after the NicknameChange that created it is
// gone. The temporary made here lives only until the popup is requested.
void NicknameChange::Reopen(const pf::Ref<pf::ScriptBehaviour>& parent) {
    NicknameChange(parent.Get()).OnClickShowNickNamePopUp();
}

void NicknameChange::OnClickShowNickNamePopUp() {
    auto* shop = dw::RoleOf<dw::CoreShop>();
    auto* resources = dw::RoleOf<dw::CoreResources>();
    std::optional<dw::NicknameChangeProduct> product = shop ? shop->NicknameProduct() : std::nullopt;
    // Without a shop or a product the click ends silently, before any popup is touched.
    if (!product) return;
    const int price = DisplayPrice(*product);
    ZuLogger::Debug("{0} {1} {2}", product->productId, product->price, product->purchaseMethod);

    PopUpControl* popup = PopUpControl::inst();
    if (!popup) {
        ZuLogger::LogError("[NicknameChange.OnClickShowNickNamePopUp] no popup to open");
        return;
    }
    pf::ui::Atlas* atlas = resources ? resources->LoadAtlas(kProductAtlas) : nullptr;
    // The action below captures this copy and not `this`: when called through Reopen, the object
    // is destroyed long before the player presses confirm.
    pf::Ref<pf::ScriptBehaviour> owner = parent;
    popup->NicknameChangePopup(
        0, LocalizationDB::Dynamic("닉네임 변경"), LocalizationDB::Dynamic("변경할 이름을 입력해주세요."), price,
        product->purchaseMethod, atlas, product->spriteName, "확인", false,
        [owner, product] { NicknameChange(owner.Get()).OnClickNickNameChange(product); }, nullptr);
}

void NicknameChange::OnClickNickNameChange(const std::optional<dw::NicknameChangeProduct>& product) {
    if (IsMatching()) return;
    PopUpControl* popup = PopUpControl::inst();
    if (!popup) {
        ZuLogger::LogError("[NicknameChange.OnClickNickNameChange] no popup to read the nickname from");
        return;
    }
    // Read once here; the later steps pass this text on by value, so what was checked is also what
    // is bought.
    const std::string wish = popup->GetInputValue();
    if (!product) {
        ZuLogger::LogError("[Lobby_Tab_Shop_Items] nickName product is null");
        return;
    }

    auto* shop = dw::RoleOf<dw::CoreShop>();
    std::optional<std::int64_t> gems = shop ? shop->SignedInGems() : std::nullopt;
    // No balance is different from a balance of 0: the first stops here with a log line, the
    // second goes on to the price test and its shortage popup.
    if (!gems) {
        ZuLogger::LogError("[NicknameChange.OnClickNickNameChange] no signed-in gem balance");
        return;
    }
    // Both sides become double so that a fraction in the price counts. An equal balance passes:
    // with a price of 100, 100 gems go on and 99 open the popup that offers the shop.
    if (static_cast<double>(product->price) > static_cast<double>(*gems)) {
        popup->CustomSimplePopup(PopUpControl::ButtonCountType::TWO, PopUpControl::PopupTitleType::DEFAULT,
                                 LocalizationDB::Dynamic("알림"), LocalizationDB::Dynamic("보석부족"), "구매하기",
                                 "취소", GoToShop, nullptr);
        return;
    }

    pf::Ref<pf::ScriptBehaviour> owner = parent;
    auto reopen = [owner] { Reopen(owner); };
    // When this returns true, the check has already reported the reason and holds `reopen` itself,
    // so nothing more may be shown here. It comes before the server request, which a name breaking
    // the local rules never reaches.
    if (NicknameCheck::IsException(wish, reopen)) return;

    const auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    const std::optional<dw::SignedInPlayer> current = playerData ? playerData->SignedIn() : std::nullopt;
    // Without signed-in player data this test is skipped and the server's check decides alone.
    if (current && current->nickname == wish) {
        if (dw::IMessageBox* box = Box())
            box->ShowMessageFromGameText(kInUseMessage, kInUseTitle, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                         [reopen](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { reopen(); });
        return;
    }

    // The earlier steps only pass the component along; the routine needs it to run on, so it is
    // tested just here.
    pf::ScriptBehaviour* host = parent.Get();
    if (!host) {
        ZuLogger::LogError("[NicknameChange.OnClickNickNameChange] no component to run the duplicate check on");
        return;
    }
    host->StartRoutine(CheckExistNickName(wish), "CheckExistNickName");
}

// Passes a copy of the object into a static coroutine. A member coroutine would keep only the
// `this` pointer, which dangles once the popup's action returns and its temporary is destroyed,
// while the routine is still waiting.
pf::Routine NicknameChange::CheckExistNickName(std::string name) {
    return CheckExistNickNameRoutine(*this, std::move(name));
}

pf::Routine NicknameChange::CheckExistNickNameRoutine(NicknameChange self, std::string name) {
    ShowLoading(true);
    std::optional<dw::NicknameCheckAnswer> answer;
    if (auto* shop = dw::RoleOf<dw::CoreShop>()) {
        // `answer` lives in the coroutine frame, so the reference stays good while the routine is
        // suspended on this co_await.
        co_await shop->CheckExistNickName(name, [&answer](dw::NicknameCheckAnswer a) { answer = a; });
    } else {
        ZuLogger::LogError("[NicknameChange.CheckExistNickName] no duplicate check to ask");
    }
    // Both branches meet here, so the loading overlay is taken down for every outcome and before a
    // box opens.
    ShowLoading(false);

    dw::IMessageBox* box = Box();
    pf::Ref<pf::ScriptBehaviour> owner = self.parent;
    // An answer that never came, from a missing shop or a request that ended without calling back,
    // counts as Failed, so a name is never offered as free by default.
    switch (answer.value_or(dw::NicknameCheckAnswer::Failed)) {
    case dw::NicknameCheckAnswer::Free:
        if (box)
            box->ShowMessage(
                Korean::ReplaceJosa(LocalizationDB::StringFormat("{0}(은)는 사용 가능한 닉네임입니다. 변경할까요?", name)),
                LocalizationDB::Dynamic("닉네임 변경 확인"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                [owner, name](ZuE_MESSAGE_BOX_CONFIRM_TYPE confirm) {
                    // Any choice other than OK ends the change here, with no purchase and no
                    // reopened popup.
                    if (confirm == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) NicknameChange(owner.Get()).BuyNickName(name);
                });
        break;
    case dw::NicknameCheckAnswer::Taken:
        if (box)
            box->ShowMessageFromGameText(kInUseMessage, kInUseTitle, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                         [owner](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { Reopen(owner); });
        break;
    case dw::NicknameCheckAnswer::Failed:
        ZuLogger::LogWarning("[NicknameChange.CheckExistNickName] the duplicate check failed; its error was shown");
        break;
    }
}

// Called on a temporary by the confirm box, so the reply handler captures the Ref copy and touches
// no member.
void NicknameChange::BuyNickName(const std::string& name) {
    auto* shop = dw::RoleOf<dw::CoreShop>();
    if (!shop) {
        ZuLogger::LogError("[NicknameChange.BuyNickName] no purchase to send");
        return;
    }
    pf::Ref<pf::ScriptBehaviour> owner = parent;
    shop->ModifyShopNickName(name, [owner](const dw::NicknameBuyAnswer& answer) {
        dw::IMessageBox* box = Box();
        switch (answer.outcome) {
        case dw::NicknameBuyAnswer::Outcome::Changed:
            if (box) box->ShowMessageFromGameText("닉네임 변경 성공", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
            break;
        // The earlier check reserves nothing here, so a name found free can still be refused at
        // purchase, which leads back to the change popup. The server's message is logged even when
        // there is no box.
        case dw::NicknameBuyAnswer::Outcome::Unavailable:
            if (box)
                box->ShowMessage(LocalizationDB::Dynamic("닉네임이 이미 존재합니다."), LocalizationDB::Dynamic("알림"),
                                 ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                 [owner](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { Reopen(owner); });
            ZuLogger::LogError(answer.message);
            break;
        // Ends the change without a box or a reopened popup from this handler.
        case dw::NicknameBuyAnswer::Outcome::Failed: break;
        }
    });
}
