/*
 * Leads the player through a list of buttons with an arrow. Awake resolves the paths, gives each
 * button found a click callback and subscribes Remove to the handler shared by the studio buttons.
 * Play puts the arrow at the first button, OnClick moves it along, and both OnClick and Remove can
 * end the guide through Finish. The order of buttonsList is the order of the guide, and index is
 * the position in it.
 */
#include "ui/lobbykit/Lobby_Indicator.h"

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "ui/studio/OvikTweenButton.h"

void Lobby_Indicator::Awake() {
    pf::ui::UiCamera* camera = pf::ui::UiCamera::FindCameraForLayer(gameObject()->Layer());
    // With no camera for this layer, the first one in the list serves as the root for the paths.
    if (!camera && !pf::ui::UiCamera::List().empty()) camera = pf::ui::UiCamera::List().front();
    uiCamera = pf::Ref<pf::ui::UiCamera>(camera);
    if (pf::Transform* a = transform()->Find("Arrow")) arrow = pf::Ref<pf::SceneObject>(a->gameObject());
    else ZuLogger::LogError("[Lobby_Indicator] missing child Arrow under " + gameObject()->Name());
    index = 0;
    if (!camera) {
        ZuLogger::LogError("[Lobby_Indicator] no UI camera for " + gameObject()->Name());
    } else {
        for (const std::string& path : transformPaths) {
            pf::Transform* found = camera->transform()->Find(path);
            pf::ui::Widget* widget = found ? found->GetComponent<pf::ui::Widget>() : nullptr;
            if (!widget) {
                ZuLogger::LogError("[Lobby_Indicator] no widget at " + path + " under " + camera->gameObject()->Name());
                continue;
            }
            arrowTransformList.emplace_back(widget);
            // A widget without a button stays in arrowTransformList but adds no step, so the two
            // lists can differ in length; index counts in buttonsList only.
            if (auto* button = widget->GetComponent<OvikTweenButton>()) {
                // By name through the class's method table: a click after the
                // guide is gone finds no live target and is skipped.
                button->AddClickCallback(pf::ui::EventDelegate(this, "OnClick"));
                buttonsList.emplace_back(button);
            }
        }
    }
    // The callback captures this, so it must be removed before the guide is destroyed; the token
    // kept here lets OnDisable do that.
    _handlerToken = OvikTweenButton::handler().Add([this](OvikTweenButton* button) { Remove(button); });
    _subscribed = true;
}

void Lobby_Indicator::OnDisable() {
    if (!_subscribed) return;
    OvikTweenButton::handler().Remove(_handlerToken);
    _subscribed = false;
}

void Lobby_Indicator::Play() {
    if (buttonsList.empty() || !buttonsList.front()) return;
    if (arrow) arrow->SetActive(true);
    LocateArrow(buttonsList.front()->transform());
}

void Lobby_Indicator::LocateArrow(pf::Transform* button) {
    if (!arrow || !button) return;
    const auto* widget = button->GetComponent<pf::ui::Widget>();
    const pf::Vector3 at = button->Position();
    // A widget 180 wide lifts the arrow by 0.5 world units, one 360 wide by 1. The arrow keeps its
    // own z, so its depth does not follow the button.
    const float lift = widget ? static_cast<float>(widget->Width()) / 360.0f : 0.0f;
    const pf::Vector3 old = arrow->transform()->Position();
    arrow->transform()->SetPosition(pf::Vector3(at.x, at.y + lift, old.z));
}

void Lobby_Indicator::OnClick() {
    ++index;
    // With three buttons the clicks raise index to 1, 2 and 3, and the third ends the guide. Which
    // guided button was clicked is not checked.
    if (index >= static_cast<int>(buttonsList.size())) {
        Finish();
        return;
    }
    if (buttonsList[index]) LocateArrow(buttonsList[index]->transform());
}

void Lobby_Indicator::Remove(OvikTweenButton* button) {
    if (button) {
        // A guided button is left to OnClick, which moves the arrow on; ending here would stop the
        // guide at its first step. A null button counts as a foreign one and ends it.
        for (const auto& guided : buttonsList)
            if (guided && guided->transform() == button->transform()) return;
    }
    Finish();
}

void Lobby_Indicator::Finish() {
    // Makes a second call do nothing once the guide is hidden, since two click paths lead here.
    if (!gameObject()->ActiveSelf()) return;
    ZuUserConfig::Instance().SetOldUser(true);
    gameObject()->SetActive(false);
}
