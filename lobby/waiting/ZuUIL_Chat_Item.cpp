/*
 * Shows one chat line: SetData takes an entry as std::any and writes it to the label when it holds
 * a std::string.
 */
#include "lobby/waiting/ZuUIL_Chat_Item.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

void ZuUIL_Chat_Item::_Init() {
    if (pf::SceneObject* label = ZuObjectFinder::FindChild(gameObject(), "Label"))
        _chatLabel = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());
}

void ZuUIL_Chat_Item::SetData(const std::any& data) {
    const auto* text = std::any_cast<std::string>(&data);
    if (!text) return;
    // An entry can arrive before _Init has run, so the label is looked up on first need.
    if (!_chatLabel) _Init();
    if (_chatLabel) _chatLabel->SetText(*text);
}

void ZuUIL_Chat_Item::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Widget>()->SetDimensions(600, 30);
    pf::CreateChild(root, "Label")->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_Chat_Item>();
}
