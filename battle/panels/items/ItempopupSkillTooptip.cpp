/*
 * Shows an item's skill texts as a stack of widgets whose anchors are rewired to close the gap
 * left by an empty text. Build creates the children and Init caches references to them by path;
 * UpdateLabel depends on both, since it returns without a change when a label is missing. Each
 * update sets the texts, hides the empty ones, points the name block and the description at what
 * lies below them, and then recomputes the anchors.
 */
#include "battle/panels/items/ItempopupSkillTooptip.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

template <class T>
T* At(pf::SceneObject& root, const char* path) {
    pf::Transform* at = root.transform()->Find(path);
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

// The block's bottom sits on the top of the widget below it.
void AnchorBottomTo(pf::ui::Widget* widget, pf::ui::Widget* below) {
    // With either widget missing, the former anchor stays as it was.
    if (!widget || !below) return;
    widget->bottomAnchor.Set(below->gameObject()->transform(), 1.f, 0);
}

void Refresh(pf::ui::Widget* widget) {
    if (!widget) return;
    widget->ResetAnchors();
    widget->UpdateAnchors();
}

} // namespace

ItempopupSkillTooptip& ItempopupSkillTooptip::Build(pf::SceneObject& root) {
    pf::CreateChild(root, "Background", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Dummy", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* block = pf::CreateChild(root, "Area_12", pf::TemplateRoot::UI);
    block->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*block, "Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*block, "Condition", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Desc_Affecting", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    return *root.AddComponent<ItempopupSkillTooptip>();
}

void ItempopupSkillTooptip::Init() {
    pf::SceneObject& root = *gameObject();
    background = At<pf::ui::Sprite>(root, "Background");
    dummy = At<pf::ui::Sprite>(root, "Dummy");
    area = At<pf::ui::Sprite>(root, "Area_12");
    labelName = At<pf::ui::Label>(root, "Area_12/Name");
    labelCondition = At<pf::ui::Label>(root, "Area_12/Condition");
    labelDesc = At<pf::ui::Label>(root, "Desc");
    labelDescAffect = At<pf::ui::Label>(root, "Desc_Affecting");
}

void ItempopupSkillTooptip::UpdateLabel(const std::string& name, const std::string& condition, const std::string& desc,
                                        const std::string& descAffect) {
    pf::ui::Label* nameLabel = labelName.Get();
    pf::ui::Label* conditionLabel = labelCondition.Get();
    pf::ui::Label* descLabel = labelDesc.Get();
    pf::ui::Label* affectLabel = labelDescAffect.Get();
    // Tested together before the first write, so an update never leaves new texts beside old ones.
    // The sprites need no test here, because the helpers skip a null widget.
    if (!nameLabel || !conditionLabel || !descLabel || !affectLabel) return;
    nameLabel->SetText(name);
    conditionLabel->SetText(condition);
    descLabel->SetText(desc);
    affectLabel->SetText(descAffect);
    conditionLabel->gameObject()->SetActive(!condition.empty());

    // The name block rests on the first text shown below it.
    descLabel->gameObject()->SetActive(!desc.empty());
    // With desc "" and descAffect "b" the block rests on the affecting label; with desc "a" it
    // rests on the description, whatever descAffect holds.
    AnchorBottomTo(area.Get(), desc.empty() ? static_cast<pf::ui::Widget*>(affectLabel) : descLabel);
    affectLabel->gameObject()->SetActive(!descAffect.empty());
    // With desc "a" and descAffect "" the stack is name block, description, Dummy, so Dummy gives
    // the description something to rest on. The cast is needed because a Sprite* and a Label*
    // share no type the conditional could pick by itself.
    AnchorBottomTo(descLabel, descAffect.empty() ? static_cast<pf::ui::Widget*>(dummy.Get()) : affectLabel);

    Refresh(descLabel);
    Refresh(affectLabel);
    // Refreshed after both descriptions, since its bottom is taken from one of them.
    Refresh(area.Get());
    Refresh(background.Get());
}
