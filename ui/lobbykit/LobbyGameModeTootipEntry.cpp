/*
 * Fills one row of the mode tooltip and measures it. Awake binds the two labels, and SetText then
 * clears both, prefixes colour codes, writes the main text and hangs the sub-text under it. The
 * height it returns is read from the labels after the text is in, so the caller can place the next
 * row with SetPosition.
 */
#include "ui/lobbykit/LobbyGameModeTootipEntry.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"

namespace {

using Type = LobbyGameModeTootipEntry::SummaryEntryType;

// Null when the child is absent and also when it carries no Label, so Awake reports both cases as
// a missing child.
pf::ui::Label* LabelAt(pf::Transform* root, const char* name) {
    pf::Transform* found = root->Find(name);
    return found ? found->GetComponent<pf::ui::Label>() : nullptr;
}

const char* MainColour(Type type) {
    switch (type) {
    case Type::Warning: return "[eb3d3e]";
    case Type::Mode:
    case Type::Noraml:
    case Type::Reward: return "[ffffff]";
    default: return "";
    }
}

} // namespace

void LobbyGameModeTootipEntry::Awake() {
    if (!mainDesc) mainDesc = pf::Ref<pf::ui::Label>(LabelAt(transform(), "MainDesc"));
    if (!subDesc) subDesc = pf::Ref<pf::ui::Label>(LabelAt(transform(), "SubDesc"));
    if (!mainDesc) ZuLogger::LogError("[LobbyGameModeTootipEntry] missing child MainDesc under " + gameObject()->Name());
    if (!subDesc) ZuLogger::LogError("[LobbyGameModeTootipEntry] missing child SubDesc under " + gameObject()->Name());
}

void LobbyGameModeTootipEntry::SetPosition(float Y) {
    pf::Vector3 at = transform()->LocalPosition();
    at.y = Y;
    transform()->SetLocalPosition(at);
}

float LobbyGameModeTootipEntry::SetText(SummaryEntryType type, const std::string& mainText,
                                        const std::string& subText) {
    entryType = type;
    // Both labels are emptied first because the returns below can skip writing one of them, which
    // would leave the previous row's text standing.
    if (mainDesc) mainDesc->SetText("");
    if (subDesc) subDesc->SetText("");

    std::string main = MainColour(type) + mainText;
    std::string sub = (type == Type::Mode ? std::string("[4BAFEFFF]") : std::string()) + subText;

    float height = 0.0f;
    if (!main.empty() && mainDesc) {
        mainDesc->SetText(main);
        height = static_cast<float>(mainDesc->Height());
    }
    if (sub.empty()) return height - (mainDesc ? static_cast<float>(mainDesc->SpacingY()) : 0.0f);
    if (!subDesc) return height;
    subDesc->SetText(sub);
    if (mainDesc) {
        const pf::Vector3 at = mainDesc->transform()->LocalPosition();
        const pf::Vector3 old = subDesc->transform()->LocalPosition();
        // Moves down by the main text's height: main at y -10 and 24 high puts the sub-text at y
        // -34, under the same x.
        subDesc->transform()->SetLocalPosition(pf::Vector3(at.x, at.y - height, old.z));
    }
    return height + static_cast<float>(subDesc->Height());
}
