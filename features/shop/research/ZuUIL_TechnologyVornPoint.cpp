/*
 * Plays out a bought or free draw on six cards, from the request to the way back. SetData starts
 * two things side by side: a request whose reply fills the result list, and a routine that looks
 * at the cards each frame and waits until they and the list allow the next step. Touches and the
 * skip button only hand results to cards; the routine notices when the cards have finished and
 * brings up the closing button. The screen may close before a reply arrives, so each request
 * carries a serial number that SetData and _CloseScene raise, and a reply with an old number is
 * logged and dropped.
 */
#include "features/shop/research/ZuUIL_TechnologyVornPoint.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "features/shop/research/ZuUIL_TechnologyVornPoint_Item.h"
#include "net/api/EndpointApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Panel.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ProvideResult;
using CardState = ZuUIL_TechnologyVornPoint_Item::ZuE_STATE;

namespace {

// False when the result names no goods at all.
bool IsPotential(const std::optional<Duskwarden::Model::RouletteGoods>& goods) {
    return goods && goods->goodsType() == GoodsType::POTENTIAL_SKILL;
}

// Passes a granted skin on to the player's data; a result without one changes nothing.
void KeepSkin(const ProvideResult& result) {
    if (result.characterSkin) ZuPlayerInfo::Get().ChangeCharacterSkinData(*result.characterSkin);
}

void KeepInven(const ProvideResult& result) {
    ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    if (result.invenGoods && inven) inven->Update(*result.invenGoods, true);
}

} // namespace

void ZuUIL_TechnologyVornPoint::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* cards = dw::templates::Place(root, "Cards", 0, 40);
    static const char* const names[CARD_COUNT] = {"Card_01", "Card_02", "Card_03", "Card_04", "Card_05", "Card_06"};
    // Six cards 200 apart and centred: card 0 stands at -500, card 1 at -300 and card 5 at 500.
    for (int i = 0; i < CARD_COUNT; ++i)
        ZuUIL_TechnologyVornPoint_Item::BuildCard(*cards, names[i], -500.f + 200.f * i, 0);
    dw::templates::Button(root, SKIP_BUTTON, 0, -300, 10);
    root.AddComponent<ZuUIL_TechnologyVornPoint>();
}

// The order in which the cards are gathered matters: in a draw of six, the card at a position gets
// the result at the same position.
void ZuUIL_TechnologyVornPoint::_OnCreate() {
    _items.clear();
    for (ZuUIL_TechnologyVornPoint_Item* card : gameObject()->GetComponentsInChildren<ZuUIL_TechnologyVornPoint_Item>(true))
        _items.emplace_back(card);
    if (pf::SceneObject* skip = ZuObjectFinder::FindChild(gameObject(), SKIP_BUTTON)) {
        ZuUIButton* button = skip->GetComponent<ZuUIButton>();
        if (!button) button = skip->AddComponent<ZuUIButton>();
        _skipBtn = pf::Ref<ZuUIButton>(button);
        pf::Ref<ZuUIL_TechnologyVornPoint> self(this);
        // One click handler: what the button does follows the draw's step.
        ZuUIButton::EventClick(skip, [self] {
            if (!self) return;
            if (self->_skipCloses)
                self->OnClick_Btn_Close();
            else
                self->OnClick_Btn_Skip();
        });
    }
}

void ZuUIL_TechnologyVornPoint::_OnBegin() { Clear(); }

// Returns the screen to its state before a draw, and also drops the failure listener. The serial
// is not touched here; those who must shut out a pending reply raise it themselves.
void ZuUIL_TechnologyVornPoint::Clear() {
    if (_skipBtn) _skipBtn->gameObject()->SetActive(false);
    _roulletResultList.clear();
    _isAllShow = false;
    _isExistPotentialSkill = false;
    _skipCloses = false;
    _gachaType = ZuE_GACHA_TYPE::Free;
    StopWatchingFailure();
}

void ZuUIL_TechnologyVornPoint::_ChangeScene(ZuE_UI_PART) {
    for (const auto& card : _items)
        if (card) card->Init();
}

// Stops the watching routine and raises the serial first, so that neither the routine nor a late
// reply works on a cleared screen. The potential list must be asked for before Clear, which resets
// the flag it depends on.
void ZuUIL_TechnologyVornPoint::_CloseScene() {
    StopAllRoutines();
    ++_drawSerial;
    if (_isExistPotentialSkill) UserApi::RequestPotentialList(nullptr);
    Clear();
}

bool ZuUIL_TechnologyVornPoint::SkipShown() const { return _skipBtn && _skipBtn->gameObject()->ActiveSelf(); }

// True keeps the player here while results are in and the cards are still being turned; false lets
// them leave. After the last step both the flag and the visible button are required.
bool ZuUIL_TechnologyVornPoint::_OnBack() {
    if (_isAllShow && SkipShown()) return false;
    // Nothing was drawn (yet, or ever: a lost or refused reply): leaving
    // loses nothing, and the player is never held on an empty screen.
    if (_roulletResultList.empty()) return false;
    return true;
}

void ZuUIL_TechnologyVornPoint::SetSkipAction(bool close) { _skipCloses = close; }

// Begins a draw of the given kind. Old routines are stopped and the serial is raised before
// anything is sent, so a reply to an earlier draw cannot fill this one's list. The product is
// copied, as the purchase and its failure listener use it after the caller has returned.
void ZuUIL_TechnologyVornPoint::SetData(ZuE_GACHA_TYPE kind, const Duskwarden::Model::Product& product) {
    StopAllRoutines();
    ++_drawSerial;
    _roulletResultList.clear();
    _isAllShow = false;
    _skipCloses = false;
    _gachaType = kind;
    _rouletteProduct = product;
    if (kind == ZuE_GACHA_TYPE::Six) {
        // Sets the text only; the button stays hidden until WatchSix finds the cards ready.
        if (_skipBtn) ZuUIComponent::SetLabel(_skipBtn->transform(), "Label", "Skip All");
        StartRoutine(WatchSix(), "Watch");
    } else {
        StartRoutine(WatchOne(), "Watch");
    }
    SendDraw();
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_START);
    sound.PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_LOOP);
}

// Sends the draw in one of two ways. A free one is a plain request; a paid one goes through the
// purchase manager, behind a loading display that the reply or the failure has to take down again.
void ZuUIL_TechnologyVornPoint::SendDraw() {
    pf::Ref<ZuUIL_TechnologyVornPoint> self(this);
    // Kept by value, so the reply can compare the number at sending with the number at arrival.
    const std::uint32_t serial = _drawSerial;
    if (_gachaType == ZuE_GACHA_TYPE::Free) {
        UserApi::RequestFreeVpRoulette([self, serial](const ProvideResult& result) {
            if (!self || self->_drawSerial != serial) {
                ZuLogger::LogWarning("[ZuUIL_TechnologyVornPoint] the free draw's reply came after its screen closed");
                return;
            }
            // The request has added the grant's owned entry already.
            if (IsPotential(result.rouletteGoods)) self->_isExistPotentialSkill = true;
            KeepSkin(result);
            // Wrapped as a list of one, so the free draw goes through the same steps as the paid
            // ones from here on.
            self->TakeResults({result});
        });
        return;
    }
    dw::endpoint::ShowLoading();
    ZuPurchaseManager& purchases = ZuPurchaseManager::Instance();
    // Removes a listener left from an earlier draw, so this screen has one at most.
    StopWatchingFailure();
    // The event reports a product id, and failures of other products must not end this draw's
    // loading display, hence the comparison. The id is copied into the handler and does not depend
    // on the member later.
    _failureToken = purchases.onPurchaseFailed.Add([self, productId = _rouletteProduct->productId](const std::string& failed) {
        if (self && failed == productId) {
            self->StopWatchingFailure();
            dw::endpoint::HideLoading();
            ZuLogger::LogWarning("[ZuUIL_TechnologyVornPoint] the draw's purchase ended without a reply to show");
        }
    });
    purchases.Purchase(&*_rouletteProduct, [self, serial](const std::shared_ptr<ZuPurchaseManager::PurchaseResult>& res) {
        // Comes before the test of self, so the loading display goes away even when this screen no
        // longer exists.
        dw::endpoint::HideLoading();
        if (!self) return;
        self->StopWatchingFailure();
        if (self->_drawSerial != serial) {
            ZuLogger::LogWarning("[ZuUIL_TechnologyVornPoint] the draw's reply came after its screen closed");
            return;
        }
        self->OnPurchaseReply(res);
    });
}

// Emptying the token lets this be called any number of times: once the listener is removed,
// further calls do nothing.
void ZuUIL_TechnologyVornPoint::StopWatchingFailure() {
    if (_failureToken) ZuPurchaseManager::Instance().onPurchaseFailed.Remove(_failureToken);
    _failureToken = {};
}

// Books the grants into the player's data before the cards show them, so what was won is kept even
// if the player turns no card. On an empty reply the result list stays empty, and _OnBack then
// lets the player leave.
void ZuUIL_TechnologyVornPoint::OnPurchaseReply(const std::shared_ptr<ZuPurchaseManager::PurchaseResult>& res) {
    if (!res || !res->provideResult) {
        ZuLogger::LogError("[PurchaseRoulette] result is Null");
        return;
    }
    const ProvideResult& provided = *res->provideResult;
    // A single draw carries its goods in the first entry but its skin in the outer result. In a
    // draw of six each entry carries its own goods and skin.
    if (_gachaType == ZuE_GACHA_TYPE::One) {
        if (!provided.results.empty()) {
            KeepInven(provided.results.front());
            if (IsPotential(provided.results.front().rouletteGoods)) _isExistPotentialSkill = true;
        }
        KeepSkin(provided);
    } else {
        for (const ProvideResult& entry : provided.results) {
            KeepInven(entry);
            if (entry.invenGoods && entry.invenGoods->goodsType() == GoodsType::POTENTIAL_SKILL)
                _isExistPotentialSkill = true;
            KeepSkin(entry);
        }
    }
    TakeResults(provided.results);
}

// Filling the list is what lets the watching routines move on and SelectItem accept touches. An
// empty list is logged and holds both back.
void ZuUIL_TechnologyVornPoint::TakeResults(std::vector<ProvideResult> results) {
    if (results.empty()) ZuLogger::LogError("[ZuUIL_TechnologyVornPoint] the draw gave no result");
    _roulletResultList = std::move(results);
}

// Gives the card's position, or -1 for a card that is not one of this screen's.
int ZuUIL_TechnologyVornPoint::IndexOf(const ZuUIL_TechnologyVornPoint_Item* card) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i].Get() == card) return static_cast<int>(i);
    return -1;
}

// Turns the touched card. In a draw of six, the card at position 3 shows result 3; in a single or
// free draw any card may be touched and shows result 0, so the choice of card does not change the
// reward.
void ZuUIL_TechnologyVornPoint::SelectItem(ZuUIL_TechnologyVornPoint_Item* card) {
    if (!card || _isAllShow) return;
    // Cards take a touch only once the draw's results are in.
    std::size_t index = 0;
    if (_gachaType == ZuE_GACHA_TYPE::Six) {
        const int at = IndexOf(card);
        if (at < 0) return;
        index = static_cast<std::size_t>(at);
    }
    if (index >= _roulletResultList.size()) return;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_OPEN);
    // A single draw has one result, so the first touch closes the other cards to further touches.
    if (_gachaType != ZuE_GACHA_TYPE::Six) _isAllShow = true;
    card->SetData(_roulletResultList[index], true, false);
}

// Turns the cards still waiting and leaves those already touched alone. With cards 0 and 2 open,
// card 1 is turned with the sound and cards 3, 4 and 5 without it, so the sound plays once and not
// four times over.
void ZuUIL_TechnologyVornPoint::OnClick_Btn_Skip() {
    if (_isAllShow) return;
    if (_skipBtn) _skipBtn->Enable(false);
    bool sound = true;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        ZuUIL_TechnologyVornPoint_Item* card = _items[i].Get();
        if (!card || card->p_state() != CardState::Ready || i >= _roulletResultList.size()) continue;
        card->SetData(_roulletResultList[i], sound, true);
        sound = false;
    }
}

// Ends the draw: the skip button becomes the closing button. It is enabled again because a skip
// has disabled it, and setting _isAllShow also lets _OnBack leave from now on.
void ZuUIL_TechnologyVornPoint::ShowOKButton() {
    if (_skipBtn) {
        _skipBtn->gameObject()->SetActive(true);
        _skipBtn->Enable(true);
        ZuUIComponent::SetLabel(_skipBtn->transform(), "Label", LocalizationDB::Dynamic("확인"));
    }
    SetSkipAction(true);
    _isAllShow = true;
}

void ZuUIL_TechnologyVornPoint::OnClick_Btn_Close() {
    // Ends the looping effect that SetData started, which would otherwise play on in the next
    // scene.
    ZuSoundManager::Instance().StopFx();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::L_Technology_VornPoint);
}

// Waits for a single or free draw to be turned over, then shows the reward popup and, once that is
// closed, the closing button.
pf::Routine ZuUIL_TechnologyVornPoint::WatchOne() {
    for (;;) {
        co_await pf::WaitForEndOfFrame{};
        const bool shown = std::any_of(_items.begin(), _items.end(), [](const auto& card) {
            return card && card->p_state() == CardState::ShowReward;
        });
        // Both conditions are needed: the card has to finish its turn, and the list must hold an
        // entry before front() is read below.
        if (shown && !_roulletResultList.empty()) break;
    }
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::VORNPOINT_CARD_REWARD);
    const ProvideResult& first = _roulletResultList.front();
    std::string description, sprite, atlas;
    // Without goods the three texts stay empty and the popup still opens, so the draw can be
    // finished.
    if (first.rouletteGoods) {
        const Duskwarden::Model::Goods& goods = *first.rouletteGoods;
        description = LocalizationDB::StringFormat("{0}(을)를 보상으로 받았습니다", GoodsTexts::GetName(goods),
                                                   std::to_string(goods.amount));
        sprite = GoodsTexts::GetSpriteName(goods).value_or("");
        if (const std::optional<ZuE_ATLAS_TYPE> kind = GoodsTexts::GetSpriteAtlas(goods))
            atlas = PfEnumTable(*kind).ToString(*kind);
    }
    pf::Ref<ZuUIL_TechnologyVornPoint> self(this);
    auto whenClosed = [self] {
        if (self) self->ShowOKButton();
    };
    if (auto* popup = dw::RoleOf<dw::ShopRewardPopup>())
        popup->Show(description, sprite, atlas, whenClosed);
    else
        whenClosed(); // without a reward popup the draw still ends
}

// Runs a draw of six in three stages: wait until the cards are ready and offer the skip, wait
// until each card with a result shows it, then announce the rewards and offer the closing button.
pf::Routine ZuUIL_TechnologyVornPoint::WatchSix() {
    // With four results, cards 4 and 5 are passed over when waiting for ShowReward, but all six
    // are still waited for when the state is Ready.
    const auto allIn = [this](CardState state) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const ZuUIL_TechnologyVornPoint_Item* card = _items[i].Get();
            // A card without a result has nothing to wait for.
            if (!card || (state == CardState::ShowReward && i >= _roulletResultList.size())) continue;
            if (card->p_state() != state) return false;
        }
        return true;
    };
    do co_await pf::WaitForEndOfFrame{};
    while (!allIn(CardState::Ready));
    if (_skipBtn) {
        _skipBtn->gameObject()->SetActive(true);
        _skipBtn->Enable(true);
    }
    SetSkipAction(false);
    co_await pf::WaitForSeconds(1.f);
    // The test for an empty list is essential: without results allIn passes over every card and
    // answers true, which would announce the rewards before the reply is in.
    do co_await pf::WaitForEndOfFrame{};
    while (_roulletResultList.empty() || !allIn(CardState::ShowReward));
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::VORNPOINT_CARD_REWARD);
    pf::Ref<ZuUIL_TechnologyVornPoint> self(this);
    // The closing button waits for the box to be answered; without a box it comes at once, so the
    // screen can still be left.
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText("보른포인트 뽑기 보상이 모두 지급되었습니다.", ZuE_MESSAGE_BOX_TYPE::OK,
                                     [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                                         if (self) self->ShowOKButton();
                                     });
    else
        ShowOKButton();
}
