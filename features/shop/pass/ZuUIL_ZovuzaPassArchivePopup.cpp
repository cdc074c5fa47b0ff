/*
 * Shows one episode's ticket and, on the button, sends either an open or a status update request
 * for it. _SetData stores the entry and the isFirst flag, and OnClickButton later chooses the
 * request from them. Both requests share one kind of callback, which moves to the detail screen
 * and then closes the popup.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassArchivePopup.h"

#include <string>
#include <utility>

#include "core/app/SlotCalls.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/records/ZovuzaPassRecords.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassProgress;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

// The status request and the detail hook take the status as an integer.
constexpr std::int32_t PopupCode(Status status) { return static_cast<std::int32_t>(status); }

// The detail screen of the episode just started or resumed, at its reached
// step and without the story list.
void ShowDetail(std::int32_t episode, Status status) {
    // The scene is changed first and the episode is handed over afterwards, so the data goes to
    // the detail screen once it has been asked for.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
    dw::Call(dw::LobbyHooks::Get().zovuzaPassDetailSetData, episode, PopupCode(status), false, false, true, false);
}

} // namespace

void ZuUIL_ZovuzaPassArchivePopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 2;
    root.AddComponent<pf::ui::Panel>();
    Place(root, "Texture_Skin", -200, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    Caption(root, "Label_Title", 150, 200, depth + 1);
    Caption(root, "Label_Desc", 150, 80, depth + 1);
    Caption(root, "Label_Info", 150, -80, depth + 1);
    dw::templates::Button(root, "Button_Action", 150, -200, depth + 1);
    // The lookup is dereferenced unchecked, which relies on the line above having just made a
    // child of this very name.
    Caption(*ZuObjectFinder::FindChild(&root, "Button_Action"), "Label_Name", 0, -30, depth + 2);
    root.AddComponent<ZuUIL_ZovuzaPassArchivePopup>();
}

void ZuUIL_ZovuzaPassArchivePopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Skin", _texture, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Info", _infoLabel, false);
    if (pf::SceneObject* button = ZuObjectFinder::FindChild(go, "Button_Action")) {
        pf::Ref<ZuUIL_ZovuzaPassArchivePopup> self(this);
        ZuUIButton::EventClick(button, [self] {
            if (self) self->OnClickButton();
        });
        ZuObjectFinder::FindComponent(button, "Label", _buttonLabel, false);
        if (_buttonLabel) _buttonLabel->SetText(LocalizationDB::Dynamic("ZOVUZAPASS_REVIEW_BTN_01"));
        if (auto* name = ZuObjectFinder::FindComponent<pf::ui::Label>(button, "Label_Name", false))
            name->SetText(LocalizationDB::Dynamic("SB_IP_01"));
    }
}

void ZuUIL_ZovuzaPassArchivePopup::_SetData(const std::any& data) {
    // The cast needs exactly this pair type; a pair of other types counts as wrong data and closes
    // the popup.
    const auto* pair = std::any_cast<std::pair<ZuArchiveItemInfo, bool>>(&data);
    // The ticket is required because the title and description are both read from it.
    if (!pair || !pair->first.ticket) {
        Close();
        return;
    }
    const ZuArchiveItemInfo& info = pair->first;
    if (_texture) {
        // The resource name is not padded: episode 3 asks for "ZOVUZA_PASS_3", unlike the two
        // digits of the archive's pictures.
        const auto resource =
            Duskwarden::Resource::GoodsResource::Get(GoodsType::TICKET, pf::Format("ZOVUZA_PASS_{0}", info.episode));
        // A missing resource empties the widget, so the picture of an episode shown earlier does
        // not remain.
        _texture->SetMainTexture(resource ? resource->GetTexture() : nullptr);
    }
    if (_titleLabel) _titleLabel->SetText(pf::Format("Ep{0}. {1}", info.episode, GoodsTexts::GetName(*info.ticket)));
    if (_descLabel) _descLabel->SetText(GoodsTexts::GetDesc(*info.ticket));
    if (_infoLabel) _infoLabel->SetText(LocalizationDB::Dynamic(pair->second ? "SB_IP_08" : "SB_IP_26"));
    _isFirst = pair->second;
    // Stored as a copy, since the caller's data need not outlive this call while the click comes
    // later.
    _bindItemInfo = info;
}

void ZuUIL_ZovuzaPassArchivePopup::OnClickButton() {
    if (!_bindItemInfo) {
        ZuLogger::LogError("[ZuZovuzaPassArchivePopup.OnClickButton] _bindItemInfo is Null");
        Close();
        return;
    }
    const std::int32_t episode = _bindItemInfo->episode;
    // Episode 0 is the archive's placeholder and cannot be started.
    if (episode <= 0) {
        ZuLogger::LogError("[ZuZovuzaPassArchivePopup.OnClickButton] Wrong Episode");
        Close();
        return;
    }
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    // Checked before any request is sent. The popup stays open under the message.
    if (pass.p_activeZovuzaPass) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText("SB_IP_32", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    pf::Ref<ZuUIL_ZovuzaPassArchivePopup> self(this);
    // Given a status, this makes a callback that holds its own copies of the episode, the status
    // and the popup reference, so it does not depend on this function's locals when the answer
    // arrives.
    const auto done = [self, episode](Status status) {
        return [self, episode, status](const ZovuzaPassProgress* progress, const RequestDelegateError* error) {
            if (error || !progress) return;
            // Showing the detail screen does not need the popup, so it happens even if the popup
            // is gone by then; the reference is checked just for closing.
            ShowDetail(episode, status);
            if (self) self->Close();
        };
    };
    // Resuming needs the paused record; without one it can only start anew.
    if (_isFirst || !_bindItemInfo->progress)
        pass.RequestOpenEpisode(episode, done(Status::FIRST));
    else
        pass.RequestUpdateEpisodeStatus(*_bindItemInfo->progress, PopupCode(Status::ACTIVE), done(Status::ACTIVE));
}
