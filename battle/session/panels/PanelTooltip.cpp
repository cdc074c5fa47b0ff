/*
 * Builds the hint bubble's object tree and runs its timed display. BuildTemplate names the
 * children that _OnCreate later finds by path, so the two must agree. ShowTooltip opens the panel,
 * fills the parts and starts ShowRoutine, which closes the panel when the time is up; Hide ends
 * the same routine early. The handle showRoutine is what ties these together, so at most one timer
 * is kept at a time.
 */
#include "battle/session/panels/PanelTooltip.h"

#include "battle/presentation/effects/UpDownEffect.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

// Gives an empty reference when the object or the component is missing, so users of the parts test
// them first.
template <class T>
pf::Ref<T> Under(pf::Transform& root, std::string_view path) {
    pf::Transform* at = root.Find(path);
    return pf::Ref<T>(at ? at->gameObject()->GetComponent<T>() : nullptr);
}

pf::Ref<pf::SceneObject> ObjectUnder(pf::Transform& root, std::string_view path) {
    pf::Transform* at = root.Find(path);
    return pf::Ref<pf::SceneObject>(at ? at->gameObject() : nullptr);
}

} // namespace

// ---- the arrow's placement ----

pf::Vector2 TooltipArrowDirectionExtension::GetPosition(PanelTooltip::ArrowDirection direction) {
    using A = PanelTooltip::ArrowDirection;
    // The arrow is a child of the bubble, so these offsets are relative to the bubble and stay
    // right wherever ShowTooltip moves it.
    switch (direction) {
    case A::BOTTOM: return {0.f, -150.f};
    case A::TOP: return {0.f, -65.f};
    case A::LEFT: return {-179.5f, -106.4f};
    case A::RIGHT: return {179.5f, -106.4f};
    case A::BOTTOM_LEFT: return {-139.2f, -150.7f};
    default: return {0.f, 0.f};
    }
}

TooltipArrowDirectionExtension::Direction TooltipArrowDirectionExtension::GetDirection(
    PanelTooltip::ArrowDirection direction) {
    using A = PanelTooltip::ArrowDirection;
    switch (direction) {
    // BOTTOM_LEFT has its own position but points down like BOTTOM.
    case A::BOTTOM:
    case A::BOTTOM_LEFT: return Direction::DOWN;
    case A::TOP: return Direction::UP;
    case A::LEFT: return Direction::LEFT;
    case A::RIGHT: return Direction::RIGHT;
    default: return Direction::NONE;
    }
}

// ---- the panel ----

void PanelTooltip::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::SceneObject* bubble = CreateChild(root, "Tooltip", TemplateRoot::UI);
    bubble->AddComponent<pf::ui::Sprite>();
    CreateChild(*bubble, "Desc", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* tap = CreateChild(*bubble, "Button", TemplateRoot::UI);
    tap->AddComponent<pf::ui::Sprite>();
    tap->AddComponent<pf::BoxCollider>();
    tap->AddComponent<OvikTweenButton>();
    CreateChild(*bubble, "Arrow", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<PanelTooltip>();
    root.SetActive(false);
}

void PanelTooltip::_OnCreate() {
    SetOption(Options::None);
    pf::Transform& root = *gameObject()->transform();
    tooltip = ObjectUnder(root, "Tooltip");
    desc = Under<pf::ui::Label>(root, "Tooltip/Desc");
    button = ObjectUnder(root, "Tooltip/Button");
    arrow = ObjectUnder(root, "Tooltip/Arrow");
    // The callback holds a reference and not a bare pointer, so a tap that arrives after the panel
    // is destroyed does nothing.
    if (OvikTweenButton* tap = button ? button->GetComponent<OvikTweenButton>() : nullptr)
        tap->SetClickCallback(pf::ui::EventDelegate([self = pf::Ref<PanelTooltip>(this)] {
            if (self) self->OnClickButton();
        }));
}

void PanelTooltip::ShowTooltip(float position_x, float position_y, const std::string& text, float showFor,
                               ArrowDirection arrowDirection, std::function<void()> action) {
    openPopup();
    // A refused opening leaves here, before the running timer, the texts or the button action are
    // touched.
    if (!IsOpened()) return;
    // The old timer must end before the new values go in, or it would go on counting alongside the
    // new one and close the new tooltip.
    StopRoutine(showRoutine);

    if (pf::SceneObject* bubble = tooltip.Get()) {
        bubble->transform()->SetLocalPosition({position_x, position_y, 0.f});
        bubble->SetActive(true);
    }
    if (pf::ui::Label* label = desc.Get()) label->SetText(text);
    duration = showFor;
    // The action is tested before the next line moves it away; after the move the test would no
    // longer be reliable.
    if (pf::SceneObject* tap = button.Get()) tap->SetActive(static_cast<bool>(action));
    buttonEvent = std::move(action);

    // Started before the arrow is handled, because the arrow part can return early.
    showRoutine = StartRoutine(ShowRoutine());

    pf::SceneObject* shownArrow = arrow.Get();
    if (!shownArrow) return;
    if (arrowDirection == ArrowDirection::NONE) {
        shownArrow->SetActive(false);
        return;
    }
    const pf::Vector2 at = TooltipArrowDirectionExtension::GetPosition(arrowDirection);
    const auto direction = TooltipArrowDirectionExtension::GetDirection(arrowDirection);
    // The cast goes by number, so both enums must keep equal values.
    UpDownEffect::PlayOn(*shownArrow, at.x, at.y, static_cast<UpDownEffect::Direction>(direction));
}

pf::Routine PanelTooltip::ShowRoutine() {
    currentDuration = 0.f;
    // With a fixed step of 0.02 s, a duration of 3 s takes about 150 ticks. A duration of 0 or
    // less skips the loop and closes without waiting.
    while (currentDuration < duration) {
        co_await pf::WaitForFixedUpdate{};
        currentDuration += pf::Time::FixedDeltaTime();
    }
    close();
}

void PanelTooltip::Hide() {
    StopRoutine(showRoutine);
    close();
}

void PanelTooltip::OnClickButton() {
    if (buttonEvent) buttonEvent();
}
