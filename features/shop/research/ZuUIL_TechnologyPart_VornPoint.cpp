/*
 * Runs a shop tab that sells a draw for points, singly or by six, and lets the single one go free
 * when its waiting time is over. Showing the tab resets the single button to its price, then asks
 * the server for the remaining time; the reply either frees the button or starts a countdown that
 * does so later. Whether a press is free is read back from the button's label, so the label is the
 * state and not just its picture. A press opens a question, and its OK checks the balance, changes
 * the scene and hands the draw over. A serial number ties each time reply to the showing that
 * asked for it.
 */
#include "features/shop/research/ZuUIL_TechnologyPart_VornPoint.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/research/ZuResearchRoom.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/NumberFormat.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIScene.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;

namespace {

// Free and One both map to the amount 1 and so share one product; Six asks for the amount 6. The
// pointer belongs to the table and is null when there is no table or no match.
const Product* DrawProduct(ZuUIL_TechnologyPart_VornPoint::ZuE_GACHA_TYPE kind) {
    const ProductDB* table = GameDB::product();
    if (!table) return nullptr;
    const std::int32_t amount = kind == ZuUIL_TechnologyPart_VornPoint::ZuE_GACHA_TYPE::Six ? 6 : 1;
    return table->FindRoulette(PurchaseMethod::VORNPOINT, amount);
}

dw::IMatchingUI* Matching() {
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    return lobby ? lobby->p_matchingUI() : nullptr;
}

} // namespace

// Both draw buttons hold children with the same names, Label_Desc and Label_Money, which is why
// Awake searches below each button and not from the root.
void ZuUIL_TechnologyPart_VornPoint::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Place(root, "Texture_Promotion", 0, 100)->AddComponent<pf::ui::TextureWidget>()->SetDepth(3);
    pf::SceneObject* info = Place(root, "FreeGachaInfo", -250, -170);
    Caption(*info, "Label_Info", 0, 20, 6);
    Caption(*info, "Label_Time", 0, -10, 6);
    Button(root, "Button_Gacha_One", -250, -250, 5, false);
    pf::SceneObject* one = ZuObjectFinder::FindChild(&root, "Button_Gacha_One");
    Caption(*one, "Label_Desc", 0, 20, 6);
    pf::SceneObject* price = Place(*one, "Price", 0, -15);
    Caption(*price, "Label_Money", 0, 0, 6);
    Caption(*one, "Label_Free", 0, -15, 6);
    Button(root, "Button_Gacha_Six", 250, -250, 5, false);
    pf::SceneObject* six = ZuObjectFinder::FindChild(&root, "Button_Gacha_Six");
    Caption(*six, "Label_Desc", 0, 20, 6);
    Caption(*Place(*six, "Price", 0, -15), "Label_Money", 0, 0, 6);
    root.AddComponent<ZuUIL_TechnologyPart_VornPoint>();
}

// Finds the widgets, wires both buttons from one small table and writes the texts that stay the
// same between showings. What changes with the free draw is left to SetGachaOneBtnForFree.
void ZuUIL_TechnologyPart_VornPoint::Awake() {
    pf::SceneObject* self = gameObject();
    _promotionTexture = pf::Ref<pf::ui::TextureWidget>(
        ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(self, "Texture_Promotion", true));
    _freeGachaInfoObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "FreeGachaInfo"));
    if (_freeGachaInfoObj) {
        _freeGachaInfoTimeLabel = pf::Ref<pf::ui::Label>(
            ZuObjectFinder::FindComponent<pf::ui::Label>(_freeGachaInfoObj.Get(), "Label_Time", true));
        ZuUIComponent::SetLabel(_freeGachaInfoObj->transform(), "Label_Info",
                                LocalizationDB::Dynamic("[B]무료 뽑기 까지 남은 시간[-]"));
    }
    pf::Ref<ZuUIL_TechnologyPart_VornPoint> me(this);
    struct Draw {
        const char* button;
        const char* desc;
        ZuE_GACHA_TYPE kind;
    };
    for (const Draw& draw : {Draw{"Button_Gacha_One", "1회 뽑기", ZuE_GACHA_TYPE::One},
                             Draw{"Button_Gacha_Six", "5+1회 뽑기", ZuE_GACHA_TYPE::Six}}) {
        const ZuE_GACHA_TYPE kind = draw.kind;
        pf::SceneObject* button = ZuUIButton::EventClick(self, draw.button, [me, kind] {
            if (!me) return;
            if (kind == ZuE_GACHA_TYPE::Six)
                me->OnClick_Btn_GachaSix();
            else
                me->OnClick_Btn_GachaOne();
        });
        // A template without one of the buttons still works with the other.
        if (!button) continue;
        ZuUIComponent::SetLabel(button->transform(), "Label_Desc", LocalizationDB::Dynamic(draw.desc));
        if (const Product* product = DrawProduct(kind))
            ZuUIComponent::SetLabel(button->transform(), "Label_Money", pf::ToString(product->price));
        // Only the single draw can turn free, so only its price and free label are kept for
        // switching.
        if (kind == ZuE_GACHA_TYPE::One) {
            _gachaOneBtnPriceObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(button, "Price"));
            _gachaOneBtnFreeObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(button, "Label_Free"));
        }
    }
    if (_gachaOneBtnFreeObj)
        ZuUIComponent::SetLabel(_gachaOneBtnFreeObj->transform(), "", LocalizationDB::Dynamic("[B]무료 뽑기[-]"));
}

// Keeps three objects in step: the countdown block and the price show together, and the free label
// shows exactly when they do not. Change the free state through here only, as p_isFreeShown reads
// it back from the label.
void ZuUIL_TechnologyPart_VornPoint::SetGachaOneBtnForFree(bool isFree) {
    if (_freeGachaInfoObj) _freeGachaInfoObj->SetActive(!isFree);
    if (_gachaOneBtnPriceObj) _gachaOneBtnPriceObj->SetActive(!isFree);
    if (_gachaOneBtnFreeObj) _gachaOneBtnFreeObj->SetActive(isFree);
}

// Without a free label the answer is false, so a press is then treated as a paid draw.
bool ZuUIL_TechnologyPart_VornPoint::p_isFreeShown() const {
    return _gachaOneBtnFreeObj && _gachaOneBtnFreeObj->ActiveSelf();
}

// Starts each showing from the paid state, so a press before the time reply asks for a paid draw.
// The old countdown is stopped here as well, or it could free the button in the middle of the new
// showing.
void ZuUIL_TechnologyPart_VornPoint::_ChangePart() {
    SetGachaOneBtnForFree(false);
    StopAllRoutines();
    // Closing raises the number too. A tab shown as 1, closed (2) and shown again (3) drops the
    // late reply that carries 1 and takes only the one that carries 3.
    const unsigned serial = ++_showSerial;
    auto* room = dynamic_cast<ZuResearchRoom*>(p_scene());
    if (room) room->RequestShow(ZuE_UI_PART::L_Technology_VornPoint);
    pf::Ref<ZuUIL_TechnologyPart_VornPoint> me(this);
    UserApi::RequestFreeVpRouletteTime([me, serial](const UserApi::FreeVpRouletteTimeResult& result) {
        if (me && me->_showSerial == serial) me->OnFreeTime(result.remainTime);
    });
    if (!room) return;
    room->ShowSpinner(true, 1.5f);
    ShowPromotion();
}

// Uses the first notice of the matching sub type and stops there, so one picture at most is loaded
// for a showing.
void ZuUIL_TechnologyPart_VornPoint::ShowPromotion() {
    auto* room = dynamic_cast<ZuResearchRoom*>(p_scene());
    if (!room) return;
    pf::Ref<ZuUIL_TechnologyPart_VornPoint> me(this);
    for (const Duskwarden::Model::Notice& notice : ZuPlayerInfo::Get().p_gachaNotices) {
        if (notice.subType != "VORNPOINT_ROULETTE") continue;
        room->LoadPromotionTexture(*this, {notice.locale, notice.bigSizeImage, notice.imageHash}, [me](pf::Texture* texture) {
            if (me) me->SetPromotionTexture(texture);
        });
        break;
    }
}

// Raising the serial shuts out a reply still on its way, which stopping the routines alone would
// not do: that reply could start a new countdown on a closed tab.
void ZuUIL_TechnologyPart_VornPoint::_ClosePart() {
    ++_showSerial;
    SetGachaOneBtnForFree(false);
    StopAllRoutines();
}

// A reply of 0 frees the button at once and 90 starts a countdown of 90 steps. It is reached only
// for the current showing, as the serial was compared before the call.
void ZuUIL_TechnologyPart_VornPoint::OnFreeTime(int remainTime) {
    if (remainTime < 1) {
        SetGachaOneBtnForFree(true);
        return;
    }
    StartRoutine(CountDown(remainTime), "CountDown");
}

// Writes the label first and waits afterwards, so 3 shows 3, 2 and 1 for a second each and then
// frees the button; 0 itself is not displayed. Stopping the routine leaves the button at its
// price.
pf::Routine ZuUIL_TechnologyPart_VornPoint::CountDown(int seconds) {
    while (seconds >= 1) {
        ZuUIComponent::SetLabel(_freeGachaInfoTimeLabel.Get(),
                                ZuTimer::GetTimeToString(seconds, false, true, true, true, true));
        co_await pf::WaitForSeconds(1.f);
        --seconds;
    }
    SetGachaOneBtnForFree(true);
}

// Holding exactly the price is enough: with a price of 100, a balance of 100 returns false and 99
// shows the box and returns true. A missing user counts as a balance of 0.
bool ZuUIL_TechnologyPart_VornPoint::IsNeedVP(const Product& product) {
    const std::shared_ptr<Duskwarden::Model::User>& user = ZuPlayerInfo::Get().p_user();
    const double held = user ? user->vornPoint : 0;
    if (product.price <= held) return false;
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText("포인트부족", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
    return true;
}

// Asks before a draw and starts it on OK. The kind is fixed at the press: if the countdown ends
// while a paid question is open, OK still makes the paid draw.
void ZuUIL_TechnologyPart_VornPoint::ShowGachaMessageBox(ZuE_GACHA_TYPE kind) {
    if (dw::IMatchingUI* matching = Matching(); matching && matching->IsWaiting(true)) return;
    const Product* found = DrawProduct(kind);
    if (!found) {
        ZuLogger::LogError("[ZuUIL_TechnologyPart_VornPoint] no VornPoint draw product for this draw");
        return;
    }
    // Free has its own wording although it shares the product of the single draw.
    const char* text = kind == ZuE_GACHA_TYPE::Free  ? "보른즈룰렛 무료 뽑기팝업"
                       : kind == ZuE_GACHA_TYPE::One ? "TECH_VORNS_ROULETTE_TRY_01"
                                                     : "TECH_VORNS_ROULETTE_TRY_02";
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // Copied: the table may be replaced while the box waits.
    const Product product = *found;
    box->ShowMessageFromGameText(text, "알림", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                 [kind, product](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                     if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                                     // The balance is tested at the answer, not at the press, so
                                     // points spent while the box was open are counted. A free
                                     // draw skips the test.
                                     if (kind != ZuE_GACHA_TYPE::Free && IsNeedVP(product)) return;
                                     ZuUIManager& ui = ZuUIManager::Instance();
                                     // Reserve first, then change the scene, then hand over the
                                     // draw. The reservation needs this tab to be current, and
                                     // SetData must come after the card screen's _OnBegin, which
                                     // sets the kind back to Free.
                                     ui.SetReservationScene();
                                     ui.ChangeScene(ZuE_UI_SCENE::L_TechnologyVornPoint, ZuE_UI_PART::None);
                                     if (auto* cards = ui.p_technologyVornPointUI()) cards->SetData(kind, product);
                                 });
}

// The visible label decides between the free and the paid draw, so the player gets the kind the
// button shows.
void ZuUIL_TechnologyPart_VornPoint::OnClick_Btn_GachaOne() {
    ShowGachaMessageBox(p_isFreeShown() ? ZuE_GACHA_TYPE::Free : ZuE_GACHA_TYPE::One);
}

void ZuUIL_TechnologyPart_VornPoint::OnClick_Btn_GachaSix() { ShowGachaMessageBox(ZuE_GACHA_TYPE::Six); }

// Sets the picture and hides the spinner that _ChangePart showed, whatever texture was passed in.
void ZuUIL_TechnologyPart_VornPoint::SetPromotionTexture(pf::Texture* texture) {
    ZuUIComponent::SetTexture(_promotionTexture.Get(), texture, false);
    if (auto* room = dynamic_cast<ZuResearchRoom*>(p_scene())) room->ShowSpinner(false, 1.5f);
}
