/*
 * Finds the button's parts by name, fills them from the shop's running pass and routes a tap to
 * one of two pass screens. BuildTemplate lays out the tree whose names Init looks up, so Init runs
 * on a finished tree and before SetData, which skips parts that were not found. SetData and the
 * tap each ask the shop afresh, and no pass is kept between calls. The end of the countdown leads
 * back into SetData.
 */
#include "lobby/shell/ZuUIL_LobbyIsmpassButton.h"

#include <optional>
#include <string>

#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/ZovuzaPassRecords.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyShop.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::ZovuzaPassProgress;
using Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

// Empty both when nothing holds the shop role and when the shop reports no pass, so callers treat
// the two alike. The expiry is not looked at here; SetData compares it itself.
std::optional<ZovuzaPassProgress> ActivePass() {
    auto* shop = dw::RoleOf<dw::LobbyShop>();
    return shop ? shop->ActiveZovuzaPass() : std::nullopt;
}

} // namespace

void ZuUIL_LobbyIsmpassButton::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 11;
    dw::templates::Button(root, "Btn_IsmPass", 0.f, 0.f, depth);
    Caption(root, "Label_Title", 0.f, 30.f, depth + 1);
    pf::SceneObject* group = Place(root, "IsmPass_Activated", 0.f, -20.f);
    group->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Place(*group, "Label_Time", 0.f, 0.f)->AddComponent<ZuUIL_ExpiredTimeLabel>();
    pf::SceneObject* gauge = Place(*group, "Sprite_GaugeBg", 0.f, -12.f);
    auto* background = gauge->AddComponent<pf::ui::Sprite>();
    background->SetDepth(depth + 1);
    pf::SceneObject* fill = Place(*gauge, "Sprite_Gauge", 0.f, 0.f);
    auto* foreground = fill->AddComponent<pf::ui::Sprite>();
    foreground->SetDepth(depth + 2);
    // The slider sits on the gauge's background object, so Init finds it under "Sprite_GaugeBg"
    // and not under "Sprite_Gauge".
    auto* slider = gauge->AddComponent<pf::ui::Slider>();
    slider->backgroundWidget = pf::Ref<pf::ui::Widget>(background);
    slider->foregroundWidget = pf::Ref<pf::ui::Widget>(foreground);
    Caption(*group, "Label_Count", 0.f, -24.f, depth + 3);
}

void ZuUIL_LobbyIsmpassButton::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    pf::SceneObject* button = ZuObjectFinder::FindChild(go, "Btn_IsmPass");
    if (button)
        if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(button, "Label", false))
            label->SetText(LocalizationDB::Dynamic("LOBBY_SCENE_ISMPASS_BTN_01"));
    _activeObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "IsmPass_Activated"));
    // Emptied first, so that a repeated Init does not list the same sprites twice.
    _grayUiSpriteList.clear();
    if (pf::SceneObject* group = _activeObject.Get()) {
        for (pf::ui::Sprite* sprite : group->GetComponentsInChildren<pf::ui::Sprite>(true))
            _grayUiSpriteList.emplace_back(sprite);
        // These three are searched below the group only. Without the group they are left unbound,
        // and SetData passes over them.
        ZuObjectFinder::FindComponent(group, "Label_Time", _expiredTimeLabel, false);
        ZuObjectFinder::FindComponent(group, "Sprite_GaugeBg", _progressSlider, false);
        ZuObjectFinder::FindComponent(group, "Label_Count", _progressCountLabel, false);
    }
    pf::Ref<ZuUIL_LobbyIsmpassButton> self(this);
    if (pf::SceneObject* bound = ZuUIButton::EventClick(go, "Btn_IsmPass", [self] {
            if (self) self->OnClickButton();
        }))
        _btn = pf::Ref<ZuUIButton>(bound->GetComponent<ZuUIButton>());
}

void ZuUIL_LobbyIsmpassButton::SetData() {
    // False asks for the state alone; the tap passes true to bring up the blocking message as
    // well. The grey state is set before the early return below, so it also follows matchmaking
    // when there is no pass.
    const bool gray = ZuUIL_Lobby::IsWaiting(false);
    if (_btn) _btn->GrayScale(gray);
    for (const auto& sprite : _grayUiSpriteList)
        if (sprite) sprite->SetGray(gray);

    const std::optional<ZovuzaPassProgress> pass = ActivePass();
    // The comparison is strict: a pass that expires exactly now already counts as over and hides
    // the group.
    const bool active = pass && pass->expireDtm > pf::DateTime::Now();
    if (_activeObject) _activeObject->SetActive(active);
    if (!active) return;

    // The episode number is used three times. For episode 3 the text starts with "EP3. ", the key
    // is "Ismpass/Episode3/Title", and 3 is passed again as the argument of the localized title.
    if (_titleLabel)
        _titleLabel->SetText(pf::Format("EP{0}. {1}", pass->episode,
                                        LocalizationDB::StringFormat(pf::Format("Ismpass/Episode{0}/Title", pass->episode),
                                                                     pass->episode)));
    pf::Ref<ZuUIL_LobbyIsmpassButton> self(this);
    // Once the expiry has passed, the callback's SetData takes the early return above, so it hides
    // the group and starts no new timer.
    if (_expiredTimeLabel)
        _expiredTimeLabel->SetTimer(pass->expireDtm, false, false, [self] {
            if (self) self->SetData();
        });
    // A step is 100 points; a negative count (never sent) shows as 0.
    const int remainder = pass->point > 0 ? pass->point % POINTS_PER_STEP : 0;
    // 250 points leave 50, so the slider stands at 0.5 and the label reads "50/100"; 300 points
    // leave 0, so a completed step shows as an empty bar, not a full one. The cast matters: an
    // integer division of a remainder below 100 would give 0 every time.
    if (_progressSlider) _progressSlider->SetValue(static_cast<float>(remainder) / POINTS_PER_STEP);
    if (_progressCountLabel) _progressCountLabel->SetText(pf::Format("{0}/100", remainder));
}

void ZuUIL_LobbyIsmpassButton::OnClickButton() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    const std::optional<ZovuzaPassProgress> pass = ActivePass();
    if (!pass) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
        return;
    }
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
    // The episode comes from the pass read before the screen change, so the detail screen is given
    // the pass that was checked above.
    dw::Call(dw::LobbyHooks::Get().zovuzaPassDetailSetData, pass->episode,
             static_cast<std::int32_t>(ZuE_ZOVUZA_PASS_STATUS::ACTIVE), false, false, true, false);
}
