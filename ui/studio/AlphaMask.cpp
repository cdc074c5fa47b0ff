/*
 * Spotlights a region by sliding and scaling a mask texture's UV rectangle over the screen, and
 * optionally pulses the material's cut-off. The MaskScale and MaskPosition tables supply the
 * rectangle, SetMask applies it and shows the widget, and Play starts one routine that writes
 * "_CutOff" through SetProperty. The isPlaying flag is shared by both sides: it blocks a second
 * start and tells the routine's loop whether to go on. Stop hides the widget and ends the pulse;
 * Close also undoes the size and rotation that the Frame region sets.
 */
#include "ui/studio/AlphaMask.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"

// The width is how much of the texture's UV range spans the widget, so a larger value draws a
// smaller hole. Profile's 3.26 leaves one texture width about 31% of the widget (1 / 3.26), while
// PopUp's 0.688 stretches part of the texture over all of it.
float MaskExtension::GetWidth(MaskScale scale) {
    switch (scale) {
    case MaskScale::Profile: return 3.26f;
    case MaskScale::MailBox: return 3.5f;
    case MaskScale::SmallButton: return 2.358f;
    case MaskScale::MiddleButton: return 1.7f;
    case MaskScale::LargeButton: return 0.f;
    case MaskScale::PopUp: return 0.688f;
    case MaskScale::Frame: return 1.054f;
    case MaskScale::Record: return 1.25f;
    default: return 0.f;
    }
}

float MaskExtension::GetHight(MaskScale scale) {
    switch (scale) {
    case MaskScale::Profile: return 1.396f;
    case MaskScale::MailBox: return 2.65f;
    case MaskScale::SmallButton: return 2.765f;
    case MaskScale::MiddleButton: return 2.9f;
    case MaskScale::LargeButton: return 0.f;
    case MaskScale::PopUp: return 0.6f;
    case MaskScale::Frame: return 0.545f;
    case MaskScale::Record: return 2.9f;
    default: return 0.f;
    }
}

// The place is the rectangle's corner, so it only fits together with a matching size. PopUp with
// the PopUp size samples 0.1567 to 0.8447 across and 0.199 to 0.799 in height, almost centred on
// the texture.
float MaskExtension::GetRextX(MaskPosition position) {
    switch (position) {
    case MaskPosition::PopUp: return 0.1567f;
    case MaskPosition::MainCharacter: return -0.9667f;
    case MaskPosition::SelectCharacter1: return -0.5064f;
    case MaskPosition::Upgrade: return -1.05f;
    case MaskPosition::MailBox: return 0.05f;
    case MaskPosition::Dictionary: return -0.33f;
    case MaskPosition::Frame: return -0.056f;
    case MaskPosition::Revival: return -1.047f;
    case MaskPosition::Record: return -0.57f;
    default: return 0.f;
    }
}

float MaskExtension::GetRextY(MaskPosition position) {
    switch (position) {
    case MaskPosition::PopUp: return 0.199f;
    case MaskPosition::MainCharacter: return -1.4f;
    case MaskPosition::SelectCharacter1: return -0.3155f;
    case MaskPosition::Upgrade: return -0.192f;
    case MaskPosition::MailBox: return -1.6f;
    case MaskPosition::Dictionary: return -1.6f;
    case MaskPosition::Frame: return 0.25f;
    case MaskPosition::Revival: return -0.192f;
    case MaskPosition::Record: return -2.2f;
    default: return 0.f;
    }
}

void AlphaMask::Awake() { Init(); }

void AlphaMask::Init() {
    // A panel already assigned is kept. Finding none is not logged, and SetDepth then does
    // nothing.
    if (!uiPanel) uiPanel = pf::Ref<pf::ui::Panel>(gameObject()->GetComponent<pf::ui::Panel>());
    if (!texture) ZuLogger::LogError("[AlphaMask.Init] " + gameObject()->Name() + " has no mask texture");
}

void AlphaMask::SetDepth(int depth) {
    if (pf::ui::Panel* panel = uiPanel.Get()) panel->SetDepth(depth);
}

void AlphaMask::SetMask(float rectX, float rectY, float width, float height, bool isPlay) {
    ZuLogger::Debug(pf::Format("[SetMask] rectX = {0} / rectY = {1} / width = {2} / height = {3}", rectX, rectY,
                               width, height));
    pf::ui::TextureWidget* tex = texture.Get();
    if (!tex) {
        ZuLogger::LogError("[AlphaMask.SetMask] " + gameObject()->Name() + " has no mask texture");
        return;
    }
    // Close() deactivates the object and Stop() disables the widget, so both have to be switched
    // on again here.
    tex->gameObject()->SetActive(true);
    tex->SetUvRect(pf::Rect(rectX, rectY, width, height));
    tex->SetEnabled(true);
    if (isPlay) {
        Play();
    } else {
        isPlaying = false;
        SetProperty("_CutOff", 1.f);
    }
}

void AlphaMask::SetMask(MaskScale maskType, MaskPosition maskPosition, bool isPlay) {
    if (maskType == MaskScale::Frame) {
        if (pf::ui::TextureWidget* tex = texture.Get()) {
            // The tilted widget is made larger than 1280 x 720 so that its corners still cover the
            // screen. Size and tilt stay until Close() puts them back.
            tex->SetDimensions(1500, 900);
            tex->transform()->SetLocalRotation(pf::Quaternion::Euler(pf::Vector3(0.f, 0.f, -2.32f)));
        }
    }
    SetMask(MaskExtension::GetRextX(maskPosition), MaskExtension::GetRextY(maskPosition),
            MaskExtension::GetWidth(maskType), MaskExtension::GetHight(maskType), isPlay);
}

// Leaves the widget enabled whatever its state was before, so a pulse step that ran after Stop()
// would show the mask again.
void AlphaMask::SetProperty(const char* propertyName, float value) {
    pf::ui::TextureWidget* tex = texture.Get();
    pf::Material* material = tex ? tex->GetMaterial() : nullptr;
    if (!material || !material->HasProperty(propertyName)) {
        const pf::Shader* shader = material ? material->GetShader() : nullptr;
        ZuLogger::LogError(std::string("[AlphaMask.SetProperty] no property ") + propertyName + " on shader " +
                           (shader ? shader->Name() : std::string("(none)")));
        return;
    }
    // Off and on again, so the kit draws again with the changed material.
    tex->SetEnabled(false);
    material->SetFloat(propertyName, value);
    tex->SetEnabled(true);
}

void AlphaMask::Play() {
    if (isPlaying) return;
    // Set before the routine starts, because its loop reads the flag to decide whether to repeat.
    isPlaying = true;
    StartRoutine(PlayPingPong(), "PlayPingPong");
}

// The flag is tested only after a full round, so clearing it alone lets the current dim and
// brighten finish, ending at 1.0. Stop() cuts the round short.
pf::Routine AlphaMask::PlayPingPong() {
    do {
        co_await PalyAlpha(0.5f, false);
        co_await PalyAlpha(0.5f, true);
    } while (isPlaying);
}

// With a duration of 0.5, dimming passes 0.85 at 0.25 s. The last step takes elapsed beyond the
// duration, and Clamp01 turns that into exactly 1, so each half ends on its target value.
pf::Routine AlphaMask::PalyAlpha(float duration, bool isBright) {
    const float from = isBright ? 0.7f : 1.0f;
    const float to = isBright ? 1.0f : 0.7f;
    float elapsed = 0.f;
    while (elapsed <= duration) {
        elapsed += pf::Time::DeltaTime();
        co_await pf::WaitForFixedUpdate{};
        SetProperty("_CutOff", pf::Mathf::SmoothStep(from, to, pf::Mathf::Clamp01(elapsed / duration)));
    }
}

void AlphaMask::Stop() {
    isPlaying = false;
    if (pf::ui::TextureWidget* tex = texture.Get()) tex->SetEnabled(false);
    StopAllRoutines();
}

void AlphaMask::Close() {
    Stop();
    if (pf::ui::TextureWidget* tex = texture.Get()) {
        tex->transform()->SetLocalRotation(pf::Quaternion::identity);
        tex->SetDimensions(1280, 720);
        tex->gameObject()->SetActive(false);
    }
}

void AlphaMask::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(texture, remap);
    pf::RemapClonedRef(uiPanel, remap);
}
