/*
 * Builds the restricted-area note from two step numbers and writes it to the label that Awake
 * looks up; without a label nothing is written.
 */
#include "battle/session/hud/MiniMapDesc.h"

#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"

void MiniMapDesc::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Label_Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<MiniMapDesc>();
}

void MiniMapDesc::Awake() {
    if (pf::Transform* at = transform()->Find("Label_Desc")) desc = pf::Ref<pf::ui::Label>(at->gameObject()->GetComponent<pf::ui::Label>());
}

std::string MiniMapDesc::Text(int currentStep, int reopenableStep) {
    if (currentStep >= reopenableStep) return LocalizationDB::Dynamic("금지구역이 이제 재개방 되지 않습니다.");
    // The first step and the final one are left out of the count: with reopenableStep 6, step 3
    // reads (2/4), step 5 reads (4/4), and step 6 takes the branch above.
    return pf::Format("{0} ({1}/{2})", LocalizationDB::Dynamic("금지구역 재개방"), currentStep - 1, reopenableStep - 2);
}

void MiniMapDesc::SetRestrictionStep(int currentStep, int reopenableStep) {
    if (desc) desc->SetText(Text(currentStep, reopenableStep));
}
