#pragma once
// The scene's toast (ZuUIP_ToastMsgUI) over a label that notes each text it is
// given, in order, repeats included: the label lets go of a noted text at
// once, so the same toast again is noted again. Made in the active scene; it
// goes with it.
#include <string>
#include <vector>

#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace dwtest {

class ToastRecorderLabel : public pf::ui::Label {
public:
    std::vector<std::string>* notes = nullptr;
    std::vector<float>* seconds = nullptr;
    std::string prefix;
    const Duskwarden::PvE::ZuUIP_ToastMsgUI* toast = nullptr;

protected:
    void OnTextChanged() override {
        if (!notes || Text().empty()) return;
        notes->push_back(prefix + Text());
        if (seconds && toast) seconds->push_back(toast->p_time());
        SetText("");
    }
};

// The toast every caller reaches from now on; each text shown goes into
// `notes`, after `prefix`, and the seconds it shows for into `seconds`.
inline Duskwarden::PvE::ZuUIP_ToastMsgUI* RecordToasts(std::vector<std::string>& notes, std::string prefix = {},
                                                       std::vector<float>* seconds = nullptr) {
    pf::SceneObject* object = pf::SceneObject::CreateUI("ZuUIP_ToastMsgUI");
    object->AddComponent<pf::ui::Panel>();
    auto* label = pf::CreateChild(*object, "label_Message", pf::TemplateRoot::UI)->AddComponent<ToastRecorderLabel>();
    label->notes = &notes;
    label->prefix = std::move(prefix);
    label->seconds = seconds;
    auto* toast = object->AddComponent<Duskwarden::PvE::ZuUIP_ToastMsgUI>();
    toast->Initialize();
    label->toast = toast;
    return toast;
}

} // namespace dwtest
