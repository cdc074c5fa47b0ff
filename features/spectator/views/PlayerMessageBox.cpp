/*
 * Shows a caption with an icon and closes it by its own timer. Both Show forms lay out the label
 * and bar, then go through Set, which fills the content, restarts the timer and opens the box;
 * Update advances the timer, fills the bar and calls Close. Two flags are kept apart: flag says
 * the timer runs, isOpened says the box is faded in. Fading is one alpha tween played forward or
 * in reverse.
 */
#include "features/spectator/views/PlayerMessageBox.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/studio/ColorHandler.h"
#include "ui/studio/OvikImageRenderer.h"

pf::Color MessageBoxBarColorExtension::color(MessageBoxBarColor barColor) {
    switch (barColor) {
    case MessageBoxBarColor::ORANGE: return ColorHandler::HexadecimalToColor(HEX_ORANGE);
    case MessageBoxBarColor::GREEN: return ColorHandler::HexadecimalToColor(HEX_GREEN);
    case MessageBoxBarColor::BLUE: return ColorHandler::HexadecimalToColor(HEX_BLUE);
    default: return pf::Color{1.f, 1.f, 1.f, 1.f};
    }
}

void PlayerMessageBox::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    CreateChild(root, "Icon", TemplateRoot::UI)->AddComponent<OvikImageRenderer>();
    pf::SceneObject* barObject = CreateChild(root, "Bar", TemplateRoot::UI);
    barObject->AddComponent<pf::ui::Sprite>();
    auto* foreground = CreateChild(*barObject, "Foreground", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // Show reaches the bar's coloured part through this link, so without it the bar would keep its
    // template colour.
    barObject->AddComponent<pf::ui::ProgressBar>()->foregroundWidget = pf::Ref<pf::ui::Widget>(foreground);
    barObject->SetActive(false);
    CreateChild(root, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // The box starts transparent with its tween switched off, so nothing fades until Open plays
    // it.
    root.AddComponent<pf::ui::Widget>()->SetAlpha(0.f);
    auto* tween = root.AddComponent<pf::ui::TweenAlpha>();
    tween->from = 0.f;
    tween->to = 1.f;
    tween->duration = FADE_SECONDS;
    tween->SetEnabled(false);
    root.AddComponent<PlayerMessageBox>();
}

void PlayerMessageBox::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    pf::SceneObject* go = gameObject();
    const auto part = [go](const char* path) -> pf::SceneObject* {
        pf::Transform* found = go->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    if (pf::SceneObject* icon = part("Icon")) iconRenderer = pf::Ref<OvikImageRenderer>(icon->GetComponent<OvikImageRenderer>());
    if (pf::SceneObject* found = part("Bar")) bar = pf::Ref<pf::ui::ProgressBar>(found->GetComponent<pf::ui::ProgressBar>());
    if (pf::SceneObject* found = part("Label")) label = pf::Ref<pf::ui::Label>(found->GetComponent<pf::ui::Label>());
    fade = pf::Ref<pf::ui::TweenAlpha>(go->GetComponent<pf::ui::TweenAlpha>());
}

void PlayerMessageBox::Show(const std::string& text, const std::any& image) {
    FindParts();
    // Puts the label back at height 0, since an earlier timed caption may have raised it to make
    // room for the bar.
    if (pf::ui::Label* live = label.Get()) live->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    // Hiding the bar also stops Update from filling it, as that step checks whether the bar's
    // object is active.
    if (pf::ui::ProgressBar* live = bar.Get()) live->gameObject()->SetActive(false);
    currentColor = MessageBoxBarColor::NONE;
    Set(text, image, DEFAULT_DURATION);
}

void PlayerMessageBox::Show(const std::string& text, const std::any& image, MessageBoxBarColor barColor,
                            float seconds) {
    FindParts();
    if (pf::ui::Label* live = label.Get()) live->transform()->SetLocalPosition({0.f, PROGRESS_LABEL_POSITION_Y, 0.f});
    currentColor = barColor;
    if (pf::ui::ProgressBar* live = bar.Get()) {
        live->gameObject()->SetActive(true);
        if (pf::ui::Widget* foreground = live->foregroundWidget.Get())
            foreground->SetColor(MessageBoxBarColorExtension::color(barColor));
    }
    Set(text, image, seconds);
}

void PlayerMessageBox::Set(const std::string& text, const std::any& image, float seconds) {
    RenderImage(image);
    if (pf::ui::Label* live = label.Get()) live->SetText(text);
    // Counting starts again from zero even in an open box. A plain caption lasts 1.45 s plus the
    // 0.15 s delay, so one replaced after 1 s stays up for about 2.6 s in total.
    tick = 0;
    duration = seconds;
    flag = true;
    Open();
}

void PlayerMessageBox::Open() {
    if (isOpened) return;
    isOpened = true;
    if (pf::ui::TweenAlpha* tween = fade.Get()) tween->PlayForward();
}

void PlayerMessageBox::Close() {
    // Stops the timer even when the box is already closed; Closed then decides whether there is a
    // fade-out to play.
    flag = false;
    Closed();
}

void PlayerMessageBox::Closed() {
    if (!isOpened) return;
    isOpened = false;
    if (pf::ui::TweenAlpha* tween = fade.Get()) tween->PlayReverse();
}

void PlayerMessageBox::RenderImage(const std::any& image) {
    FindParts();
    OvikImageRenderer* renderer = iconRenderer.Get();
    if (!renderer) return;
    renderer->SetResource(image);
    // The widget is read after the resource is set, because its type depends on the image given
    // and decides the size below.
    pf::ui::Widget* widget = renderer->widget();
    if (!widget) return;
    // The ratio lock is released before resizing, or one left by an earlier texture could change
    // the new dimensions.
    widget->keepAspectRatio = pf::ui::AspectRatioSource::Free;
    widget->SetDepth(DEPTH);
    if (dynamic_cast<pf::ui::TextureWidget*>(widget)) {
        widget->SetDimensions(ITEM_ICON_WIDTH, ITEM_ICON_HEIGHT);
        // The ratio is 256 / 142, about 1.80, so locking the width to the height and setting that
        // to 40 gives a width of about 72. The lock has to be in place before SetHeight for the
        // width to follow.
        widget->aspectRatio = static_cast<float>(ITEM_ICON_WIDTH) / static_cast<float>(ITEM_ICON_HEIGHT);
        widget->keepAspectRatio = pf::ui::AspectRatioSource::BasedOnHeight;
        widget->SetHeight(ICON_RATIO_SIZE);
    } else {
        widget->SetDimensions(ICON_RATIO_SIZE, ICON_RATIO_SIZE);
    }
}

void PlayerMessageBox::Update() {
    if (!flag) return;
    tick += pf::Time::DeltaTime();
    pf::ui::ProgressBar* live = bar.Get();
    // The duration check avoids a division by zero. The cap is needed because the box outlives its
    // duration by the delay: at 1.5 s of 1.45 s the ratio would pass 1.
    if (live && live->gameObject()->ActiveSelf() && duration > 0)
        live->SetValue(std::min(tick / duration, 1.f));
    if (tick > duration + delay) Close();
}
