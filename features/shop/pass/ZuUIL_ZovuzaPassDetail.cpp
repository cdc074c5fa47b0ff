/*
 * Runs the detail screen of one season pass episode, from building its object tree to answering
 * its buttons. SetData requests the episode's progress through the pass manager, and the reply is
 * handed to Show, which starts the effect belonging to the status, fills in picture, texts and
 * notice, and passes the progress and rewards to the Compensation panel. While the screen follows
 * the manager's refresh event, a refresh takes the same path through OnRefresh. The progress kept
 * by Show is what the story and stop buttons work on, so both do nothing before the first
 * successful load.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassDetail.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuFlagService.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/VP_Random_Number.h"
#include "features/shop/pass/VP_SceneEffect.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassCompensation.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryArchivePopup.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/InvenApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassReward;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

// Status travels through the manager, this screen and the reward panel as a plain integer, so enum
// values pass through here before they are compared or sent.
constexpr std::int32_t DetailCode(Status status) { return static_cast<std::int32_t>(status); }
constexpr ZuE_UI_SCENE kDetailScreen = ZuE_UI_SCENE::L_ZovuzaPass_Detail;

// Takes a localization key, not finished text. A null parent or a missing child label is skipped,
// so callers can pass a lookup result unchecked.
void SetDetailText(pf::SceneObject* parent, const char* child, const std::string& key) {
    if (!parent) return;
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(parent, child, false))
        label->SetText(LocalizationDB::Dynamic(key));
}

// The opening scene of a new episode: the controller over a row of digit
// cells (three levels below it, where the cells look for it), one per
// character of the sample pass table's dates ("2026.12"), each stopping a
// few changes after the last, and the clip that plays the jingle, the keys
// and the steps and stops the cells.
void BuildOpeningEffect(pf::SceneObject& root) {
    using dw::templates::Place;
    // The cell count also fixes the layout: with the row at -180 and a spacing of 60, the seven
    // cells run from -180 to 180 and sit centred. Another count needs another row offset.
    constexpr int kCells = 7;
    constexpr int depth = 60;
    root.AddComponent<pf::ui::Panel>()->SetDepth(depth);
    auto* effect = root.AddComponent<VP_SceneEffect>();
    // Must equal the number of cells added to numberList below, hence the shared constant.
    effect->keynum = kCells;
    pf::SceneObject* row = Place(*Place(root, "Numbers", 0, 0), "Row", -180, 0);
    for (int i = 0; i < kCells; ++i) {
        pf::SceneObject* cell = Place(*row, ("Number_" + std::to_string(i)).c_str(), 60.f * i, 0);
        cell->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
        auto* digit = cell->AddComponent<VP_Random_Number>();
        // Gives 3 for the leftmost cell, 5 for the next and 15 for the seventh, so the cells come
        // to rest from left to right.
        digit->rate = 3 + 2 * i;
        digit->number = "0";
        // Cells are appended from left to right, so the list order matches the reading order of
        // the date.
        effect->numberList.emplace_back(digit);
    }
    // Static, so the controller and its clip are built on the first call and shared by later
    // builds as long as the reference holds.
    static pf::Ref<pf::AnimatorController> controller;
    if (!controller) {
        auto* made = pf::AnimatorController::Create("zovuzapass_opening");
        auto* clip = pf::AnimationClip::Create("zovuzapass_opening", 3.f);
        clip->AddEvent(pf::AnimationEvent::At(0.f, "opening"));
        clip->AddEvent(pf::AnimationEvent::At(0.2f, "keysound"));
        clip->AddEvent(pf::AnimationEvent::At(1.f, "footstep"));
        // The cells are told to stop at 1.6 of the clip's length of 3, which leaves 1.4 for them
        // to run out and show the date.
        clip->AddEvent(pf::AnimationEvent::At(1.6f, "numberstop"));
        made->Layer(0).AddState("Opening", clip).defaultState = true;
        controller = pf::Ref<pf::AnimatorController>(made);
    }
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller.Get());
}

} // namespace

// ---------------------------------------------------------------- template

void ZuUIL_ZovuzaPassDetail::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    // Base of the screen's drawing order: the pictures use 10 and 11, texts and buttons 12 and 13,
    // the two purchase effects 50 and 51. The opening scene has its own base of 60 and so lies
    // above them all.
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();

    Place(root, "Texture_CharacterShadow", 300, 60)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    Place(root, "Texture_Character", 300, 60)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    Caption(root, "Label_Ep", -540, 300, depth + 2);
    Caption(root, "Label_Title", -380, 300, depth + 2);

    pf::SceneObject* notice = Place(root, "Notice", 0, 120);
    // Both tables share one position because SetNotice shows at most one of them at a time.
    for (const auto& [table, label] : {std::pair{"Table_Expiration", "Label_Expiration"},
                                       std::pair{"Table_Clear", "Label_Clear"}}) {
        pf::SceneObject* rows = Place(*notice, table, 0, 0);
        rows->AddComponent<pf::ui::Table>()->columns = 1;
        Caption(*rows, label, 0, 0, depth + 3);
    }
    Caption(*notice, "Label_Desc", 0, -30, depth + 3);

    ZuUIL_ZovuzaPassCompensation::BuildTemplate(*Place(root, "Compensation", 0, -80));
    // Added once BuildTemplate has created the panel's children. _OnCreate later finds the
    // component by the name "Compensation".
    root.transform()->Find("Compensation")->gameObject()->AddComponent<ZuUIL_ZovuzaPassCompensation>();

    BuildOpeningEffect(*Place(root, "VP_SceneEffect", 0, 0));
    // Each effect has its own panel and a child called "Label", which _OnCreate fills with the
    // purchase text. Show switches one of the two on, and HideEffects or _OnBack switches it off.
    for (const char* effect : {"VP_OpenSecret", "VP_OpenTopSecret"}) {
        pf::SceneObject* shown = Place(root, effect, 0, 0);
        shown->AddComponent<pf::ui::Panel>()->SetDepth(depth + 40);
        Caption(*shown, "Label", 0, 0, depth + 41);
    }

    Button(root, "Btn_Story", -540, -300, depth + 2);
    Button(root, "Btn_Stop", -320, -300, depth + 2);
    Button(root, "Btn_Help", 540, 300, depth + 2);
    root.AddComponent<ZuUIL_ZovuzaPassDetail>();
}

// ---------------------------------------------------------------- lifecycle

void ZuUIL_ZovuzaPassDetail::_OnCreate() {
    // The names looked up from here on must match those given in BuildTemplate. A child that isn't
    // found leaves its reference empty, which the later methods test before use.
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "Texture_CharacterShadow", _shadowTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_Ep", _episodeLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Compensation", _compensation, false);
    if (pf::SceneObject* notice = ZuObjectFinder::FindChild(go, "Notice")) {
        _noticeObject = pf::Ref<pf::SceneObject>(notice);
        ZuObjectFinder::FindComponent(notice, "Table_Expiration", _expirationTable, false);
        ZuObjectFinder::FindComponent(notice, "Table_Clear", _clearTable, false);
        ZuObjectFinder::FindComponent(notice, "Label_Desc", _noticeLabel, false);
        SetDetailText(notice, "Label_Expiration", "ZOVUZAPASS_CONDITION_MAIN_01");
        SetDetailText(notice, "Label_Clear", "ZOVUZAPASS_CONDITION_MAIN_02");
    }
    ZuObjectFinder::FindComponent(go, "VP_SceneEffect", _openFirstEffect, false);
    _openPaidEffect = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "VP_OpenSecret"));
    _openPremiumPaidEffect = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "VP_OpenTopSecret"));
    SetDetailText(_openPaidEffect.Get(), "Label", "ZOVUZAPASS_PURCHASE_YVPASS_FX_01");
    SetDetailText(_openPremiumPaidEffect.Get(), "Label", "ZOVUZAPASS_PURCHASE_YVPASS_PLUS_FX_01");

    // The click handlers hold a reference that can be tested instead of a bare this, so a click
    // arriving after the screen is gone does nothing.
    pf::Ref<ZuUIL_ZovuzaPassDetail> self(this);
    ZuUIButton::EventClick(go, "Btn_Story", [self] {
        if (self) self->OnClickStoryButton();
    });
    ZuUIButton::EventClick(go, "Btn_Stop", [self] {
        if (self) self->OnClickStopButton();
    });
    ZuUIButton::EventClick(go, "Btn_Help", [self] {
        if (self) self->OnClickHelpButton();
    });
}

// Clears effects before anything is shown and sets the reward panel up once, which has to happen
// before Show hands it data.
void ZuUIL_ZovuzaPassDetail::_OnBegin() {
    HideEffects();
    if (_compensation) _compensation->Init();
}

// Hides the profile part of the lobby's navigation bar each time the screen is enabled. The
// overlay or its bar may be absent, in which case nothing is changed.
void ZuUIL_ZovuzaPassDetail::OnEnable() {
    ZuUIScene::OnEnable();
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->SetActiveProfile(false);
}

void ZuUIL_ZovuzaPassDetail::_ChangeScene(ZuE_UI_PART) {
    // A token means the screen already follows the manager. Without this test a second scene
    // change would subscribe twice, and one refresh would load the episode twice.
    if (_refreshToken) return;
    pf::Ref<ZuUIL_ZovuzaPassDetail> self(this);
    _refreshToken = ZuZovuzaPassManager::Instance().OnRefreshScene.Add(
        [self](std::int32_t episode, std::int32_t status, bool isForce, bool isGoLastStep) {
            if (self) self->OnRefresh(episode, status, isForce, isGoLastStep);
        });
}

// Can be called repeatedly: closing and destroying the screen both come here, and the second call
// finds no token and returns.
void ZuUIL_ZovuzaPassDetail::StopFollowing() {
    if (!_refreshToken) return;
    ZuZovuzaPassManager::Instance().OnRefreshScene.Remove(*_refreshToken);
    _refreshToken.reset();
}

void ZuUIL_ZovuzaPassDetail::OnDestroy() {
    StopFollowing();
    ZuUIScene::OnDestroy();
}

// Stops following before the requests go out, so a closed screen no longer reloads on a refresh.
// The inventory and potential lists are fetched only if their flag was set for this screen.
void ZuUIL_ZovuzaPassDetail::_CloseScene() {
    HideEffects();
    StopFollowing();
    ZuFlagService& flags = ZuFlagService::Instance();
    if (flags.IsContainsFlag(kDetailScreen, ZuE_ZovuzaPassFlagType::UPDATE_INVEN)) InvenApi::RequestInven(nullptr);
    if (flags.IsContainsFlag(kDetailScreen, ZuE_ZovuzaPassFlagType::UPDATE_POTENTIAL)) UserApi::RequestPotentialList(nullptr);
    // Has to come after both tests above, since it drops the flags they read.
    flags.ClearFlag(kDetailScreen);
}

// Closes at most one effect per call, the opening scene first, then the two purchase effects. True
// means the call was used up by closing an effect; false means none was showing.
bool ZuUIL_ZovuzaPassDetail::_OnBack() {
    for (pf::SceneObject* effect : {p_openFirstEffect(), _openPaidEffect.Get(), _openPremiumPaidEffect.Get()}) {
        if (effect && effect->ActiveSelf()) {
            effect->SetActive(false);
            return true;
        }
    }
    return false;
}

pf::SceneObject* ZuUIL_ZovuzaPassDetail::p_openFirstEffect() const {
    return _openFirstEffect ? _openFirstEffect->gameObject() : nullptr;
}

void ZuUIL_ZovuzaPassDetail::HideEffects() {
    for (pf::SceneObject* effect : {p_openFirstEffect(), _openPaidEffect.Get(), _openPremiumPaidEffect.Get()})
        if (effect) effect->SetActive(false);
}

// ---------------------------------------------------------------- data

void ZuUIL_ZovuzaPassDetail::OnRefresh(std::int32_t episode, std::int32_t status, bool isForce, bool isGoLastStep) {
    // Both popup arguments are false, so a refresh renews the content without opening the purchase
    // or story popup again.
    SetData(episode, status, isForce, false, isGoLastStep, false);
}

void ZuUIL_ZovuzaPassDetail::SetData(std::int32_t episode, std::int32_t status, bool isForce, bool isShowYVPassPopup,
                                     bool isGoLastStep, bool isShowStroyPopup) {
    // Episode numbers start at 1; zero or less is ignored without a request.
    if (episode <= 0) return;
    pf::Ref<ZuUIL_ZovuzaPassDetail> self(this);
    // isForce only affects this request and is not passed on to Show. The reply may come after the
    // screen is destroyed, so the handler tests its reference before touching members.
    ZuZovuzaPassManager::Instance().RequestZovuzaPassEpisode(
        episode,
        [self, episode, status, isShowYVPassPopup, isGoLastStep, isShowStroyPopup](
            const ZovuzaPassProgress* progress, const std::vector<ZovuzaPassReward>* claims,
            const RequestDelegateError* error) {
            // With no progress there is nothing to show, so the player is sent back to the lobby.
            if (error || !progress) {
                ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
                return;
            }
            if (!self) return;
            // A null claim list counts as no claimed rewards.
            self->Show(episode, status, isShowYVPassPopup, isGoLastStep, isShowStroyPopup, *progress,
                       claims ? *claims : std::vector<ZovuzaPassReward>{});
        },
        isForce);
}

// Status is a local copy that the switch may replace, and the notice and reward panel below
// receive the replaced value. The order matters: step-up first, then SetData on the panel, then
// the stored progress, and the popups last.
void ZuUIL_ZovuzaPassDetail::Show(std::int32_t episode, std::int32_t status, bool isShowYVPassPopup,
                                  bool isGoLastStep, bool isShowStroyPopup, const ZovuzaPassProgress& progress,
                                  const std::vector<ZovuzaPassReward>& rewardList) {
    switch (static_cast<Status>(status)) {
    case Status::DISABLE_PAID_STEP_LEVEL:
    case Status::PAID_STEP_LEVEL:
        // Before the panel takes the new progress: it counts up from the old.
        if (_compensation) _compensation->SetStepUp(progress);
        break;
    case Status::DISABLE_PAID_EPISODE:
    case Status::PAID_EPISODE:
    case Status::DISABLE_PREMIUM_PAID_EPISODE:
    case Status::PREMIUM_PAID_EPISODE: {
        const bool premium = status == DetailCode(Status::DISABLE_PREMIUM_PAID_EPISODE) ||
                             status == DetailCode(Status::PREMIUM_PAID_EPISODE);
        if (pf::SceneObject* effect = premium ? _openPremiumPaidEffect.Get() : _openPaidEffect.Get())
            effect->SetActive(true);
        // A pass bought once the episode's points are complete is shown as cleared: with
        // PAID_EPISODE and point equal to CLEAR_POINT, the purchase effect still plays, but the
        // notice and panel get CLEAR.
        if (progress.point >= CLEAR_POINT) status = DetailCode(Status::CLEAR);
        break;
    }
    case Status::FIRST:
        if (VP_SceneEffect* effect = _openFirstEffect.Get()) {
            const ZovuzaPassDB* table = GameDB::zovuzaPass();
            const std::optional<std::string> date = table ? table->GetDate(episode) : std::nullopt;
            // The date is set before the effect is switched on, so it is in place when the scene
            // starts. Without a table row or with an empty date the scene is still shown, just
            // with no new date given to it.
            if (date && !date->empty()) effect->SetShowDate(*date);
            effect->gameObject()->SetActive(true);
        }
        break;
    default: break;
    }

    const auto resource =
        Duskwarden::Resource::GoodsResource::Get(GoodsType::TICKET, pf::Format("ZOVUZA_PASS_{0}", episode));
    // Character and shadow share one texture, looked up by episode, such as "ZOVUZA_PASS_3" for
    // episode 3. If there is no resource the null is still assigned, so the picture of a
    // previously shown episode doesn't stay.
    pf::Texture* picture = resource ? resource->GetTexture() : nullptr;
    if (_characterTexture) _characterTexture->SetMainTexture(picture);
    if (_shadowTexture) _shadowTexture->SetMainTexture(picture);
    if (_episodeLabel) _episodeLabel->SetText(pf::Format("Ep. {0}", episode));
    if (_titleLabel) {
        const ProductDB* products = GameDB::product();
        const Duskwarden::Model::Product* ticket = products ? products->GetZovuzaPassTicket(episode) : nullptr;
        // An episode without a ticket product gets an empty title rather than keeping the last
        // one.
        _titleLabel->SetText(ticket && ticket->goods ? GoodsTexts::GetName(*ticket->goods) : std::string());
    }
    SetNotice(status);
    if (_compensation) _compensation->SetData(progress, rewardList, status, isGoLastStep);
    // Must be stored before the story popup is opened below, because OnClickStoryButton returns
    // early without it and otherwise would show the previous progress.
    _bindProgress = progress;
    if (isShowYVPassPopup && _compensation) _compensation->OnClickBuyPassButton();
    if (isShowStroyPopup) OnClickStoryButton();
}

// Shows the notice only for an expired or cleared episode and hides the whole object for other
// statuses. The two cases exclude each other, so one flag is enough to choose table and text.
void ZuUIL_ZovuzaPassDetail::SetNotice(std::int32_t status) {
    pf::SceneObject* notice = _noticeObject.Get();
    if (!notice) return;
    const bool expired = status == DetailCode(Status::EXPIRED);
    const bool cleared = status == DetailCode(Status::CLEAR);
    notice->SetActive(expired || cleared);
    if (!expired && !cleared) return;
    if (_expirationTable) _expirationTable->gameObject()->SetActive(expired);
    if (_clearTable) _clearTable->gameObject()->SetActive(cleared);
    if (_noticeLabel)
        _noticeLabel->SetText(LocalizationDB::Dynamic(expired ? "ZOVUZAPASS_CONDITION_SUB_01"
                                                              : "ZOVUZAPASS_CONDITION_SUB_02"));
    // Laid out last, after the chosen table has been made active.
    if (pf::ui::Table* table = expired ? _expirationTable.Get() : _clearTable.Get()) table->Reposition();
}

// ---------------------------------------------------------------- buttons

void ZuUIL_ZovuzaPassDetail::OnClickStoryButton() {
    // The popup gets a copy of the progress wrapped in std::any, so it has to unwrap exactly that
    // type.
    if (!_bindProgress) return;
    if (auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassStoryArchive()) popup->SetData(std::any(*_bindProgress));
}

void ZuUIL_ZovuzaPassDetail::OnClickStopButton() {
    if (!_bindProgress) return;
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // Copied so that the answer handler keeps the episode the player was asked about, even if a
    // refresh replaces the bound progress or the screen goes away while the box is open.
    const ZovuzaPassProgress progress = *_bindProgress;
    box->ShowCustomMessage(
        LocalizationDB::Dynamic("SB_IP_22"), LocalizationDB::Dynamic("ZOVUZAPASS_SP_03_TITLE"),
        LocalizationDB::Dynamic("SB_IP_24"), LocalizationDB::Dynamic("취소"), ZuE_MESSAGE_BOX_TYPE::YES_NO,
        [progress](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
            if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
            // Runs only on OK; other answers leave the episode as it is. The screen changes to the
            // lobby only after the request succeeds, and on failure it stays open.
            ZuZovuzaPassManager::Instance().RequestUpdateEpisodeStatus(
                progress, DetailCode(Status::DISABLE),
                [](const ZovuzaPassProgress* stopped, const RequestDelegateError* error) {
                    if (error || !stopped) return;
                    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
                });
        });
}

void ZuUIL_ZovuzaPassDetail::OnClickHelpButton() {
    // The guide popup takes its topic as std::any, here the enum value of the pass guide. It needs
    // no loaded progress, unlike the other two buttons.
    if (auto* popup = ZuUIPopupManager::Instance().p_guide())
        popup->SetData(std::any(ZuUIL_Guide_Popup::ZuE_GUIDE_TYPE::ZovuzaPassGuide));
}
