/*
 * Turns the configured command list into key hint labels on a screen root, in one pass run from
 * the constructor. For each entry Build asks KeyName for a desktop key, finds the target object by
 * its path, makes a label from the template, places it, writes LabelText's result and shows it.
 * BuildTemplate and Build are tied together by the child name "Frame" and by that frame's size,
 * which feeds the placement.
 */
#include "expedition/explore/input/ZuPvECommandOverlay.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Duskwarden::PvE {

namespace {
constexpr int kOverlayLastDesktopKey = 329;
constexpr int kOverlayFrameSize = 36;
constexpr const char* kOverlayFrameAtlas = "IngameUI_1st";
constexpr const char* kOverlayFrameSprite = "Ingame_Common_Frame";
} // namespace

void ZuPvECommandOverlay::BuildTemplate(pf::SceneObject& root) {
    // Shown by the build once placed and named.
    root.SetActive(false);
    auto* label = root.AddComponent<pf::ui::Label>();
    label->SetDimensions(kOverlayFrameSize, kOverlayFrameSize);
    auto* frame = pf::CreateChild(root, "Frame", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    frame->SetType(pf::ui::SpriteType::Sliced);
    frame->SetDimensions(kOverlayFrameSize, kOverlayFrameSize);
    // Without the resources role the frame stays without an atlas but still exists, so Build's
    // lookup of "Frame" succeeds and the hint keeps its text.
    if (auto* resources = dw::RoleOf<dw::CoreResources>()) frame->SetAtlas(resources->LoadAtlas(kOverlayFrameAtlas));
    frame->SetSpriteName(kOverlayFrameSprite);
}

// The list is walked only here: a later change to rootObject or to the key bindings does not move
// or rewrite the labels.
ZuPvECommandOverlay::ZuPvECommandOverlay(pf::SceneObject* root) : rootObject(root) { Build(); }

std::optional<std::string> ZuPvECommandOverlay::KeyName(const Duskwarden::Input::OvikInput& input) {
    for (const std::string& name : input.GetKeyCodes()) {
        const std::optional<pf::KeyCode> key = pf::ParseKeyCode(name);
        // An unreadable name, or one outside the range below, only moves the search on, so a pad
        // button listed before "Space" still yields "Space".
        if (!key) continue;
        const int value = static_cast<int>(*key);
        if (value >= 1 && value <= kOverlayLastDesktopKey) return name;
    }
    return std::nullopt;
}

// The length test returns a bare "Alpha" whole, as it has no sixth character to cut out.
std::string ZuPvECommandOverlay::LabelText(std::string_view keyName) {
    // "Alpha1".."Alpha9": the digit, the sixth character.
    if (keyName.find("Alpha") != std::string_view::npos && keyName.size() > 5) return std::string(keyName.substr(5, 1));
    return std::string(keyName);
}

void ZuPvECommandOverlay::Build() {
    if (!pf::IsValid(rootObject)) {
        ZuLogger::Log("rootObject is Null. Skip Set Command Overlay");
        return;
    }
    for (const ZuConstants::Command::CommandInfo& info : ZuConstants::Command::COMMAND_PVE_LIST()) {
        const std::optional<std::string> keyName =
            KeyName(Duskwarden::Input::OvikInputManager::GetInput(info.actionCode));
        if (!keyName) {
            ZuLogger::Log("OvikActionCode is Missing Key");
            continue;
        }
        pf::SceneObject* target = ZuObjectFinder::FindChild(rootObject->transform(), info.path);
        if (!target) {
            ZuLogger::Log("{0} is Null || {1}", "targetObject", info.actionCode);
            continue;
        }
        auto* label = ZuUIManager::Instance().CreateUI<pf::ui::Label>(
            target, std::string(ZuConstants::Command::OVERLAY_TEMPLATES), true);
        if (!label) {
            ZuLogger::Log("overlayLabel is Null");
            continue;
        }
        pf::SceneObject* labelObject = label->gameObject();
        labelObject->SetName("OverlayCommand_" + *keyName);
        pf::Transform* frameAt = labelObject->transform()->Find("Frame");
        auto* frame = frameAt ? frameAt->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr;
        if (!frame) {
            ZuLogger::Log("frame is Null");
            continue;
        }
        // World position first, so the label lands on the target wherever its parent sits; the
        // shift is then added in local space and z is kept.
        labelObject->transform()->SetPosition(target->transform()->Position());
        const pf::Vector2 shift = ZuUIManager::GetDirectionPos(
            info.direction, pf::Vector2{static_cast<float>(frame->Width()), static_cast<float>(frame->Height())},
            info.addPosX, info.addPosY);
        const pf::Vector3 local = labelObject->transform()->LocalPosition();
        labelObject->transform()->SetLocalPosition(pf::Vector3{local.x + shift.x, local.y + shift.y, local.z});
        label->SetText(LabelText(*keyName));
        labelObject->SetActive(true);
        // Reached only when key, target, label and frame were all there, so skipped entries are
        // not counted.
        ++labelCount_;
    }
}

} // namespace Duskwarden::PvE
