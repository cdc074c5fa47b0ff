/*
 * Binds one row's click, mark and label once, then refills the row for each entry it is given.
 * Init has to run before SetData, because SetData writes only to parts already found. A click
 * hands the stored type to the callback of the latest SetData, and the mark is switched from
 * outside through ActiveSelectObj.
 */
#include "ui/widgets/ZuUIL_DropDown_Item.h"

#include <utility>

#include "core/app/ObjectSearch.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/base/ZuUIButton.h"

namespace {

void LogMissing(const pf::SceneObject* item, const char* part) {
    ZuLogger::LogError(std::string("[ZuUIL_DropDown_Item.Init] ") + (item ? item->Name() : std::string()) +
                       " has no " + part);
}

} // namespace

void ZuUIL_DropDown_Item::Init() {
    if (_isInit) return;
    // Latched first: the panel calls Init on every fill, and a second pass would bind the click
    // again.
    _isInit = true;
    _widget = GetComponent<pf::ui::Widget>();
    if (!_widget) LogMissing(gameObject(), "widget");
    ZuUIButton::EventClick(
        gameObject(), [this] { OnClick(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
    _selectedObj = pf::Ref<pf::SceneObject>(ObjectSearch::FindChildObject(transform(), "Sprite_Select"));
    if (!_selectedObj) LogMissing(gameObject(), "Sprite_Select");
    _label = ObjectSearch::FindComponent<pf::ui::Label>(transform(), "Label", true);
    if (!_label) LogMissing(gameObject(), "Label");
}

void ZuUIL_DropDown_Item::SetData(dw::EnumRef type, const std::string& text, pf::Vector2 itemSize,
                                  ClickCallback clickCb, pf::ui::LabelAlignment alignment) {
    // A reused row may still carry the mark of its former entry; the panel sets the marks anew
    // once all rows are filled.
    ActiveSelectObj(false);
    p_type_ = std::move(type);
    if (pf::ui::Label* label = _label.Get()) {
        label->SetText(text);
        label->SetAlignment(alignment);
    }
    if (pf::ui::Widget* widget = _widget.Get()) widget->SetRect(0.0f, 0.0f, itemSize.x, itemSize.y);
    _clickCb = std::move(clickCb);
}

void ZuUIL_DropDown_Item::ActiveSelectObj(bool isActive) {
    if (pf::SceneObject* mark = _selectedObj.Get()) mark->SetActive(isActive);
}

void ZuUIL_DropDown_Item::OnClick() {
    // Before the first SetData the callback is empty, and calling an empty std::function throws.
    if (!_clickCb) return;
    // A copy: the panel may hand the item a new callback from inside this one.
    ClickCallback call = _clickCb;
    call(p_type_);
}

void ZuUIL_DropDown_Item::BuildTemplate(pf::SceneObject& root) {
    auto* widget = root.AddComponent<pf::ui::Sprite>();
    widget->SetDimensions(200, 40);
    widget->autoResizeBoxCollider = true;
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(200.0f, 40.0f, 0.0f));
    // Init searches for the names of these two children, so a rename has to be made in both
    // places. Depth 2 keeps the text above the mark at depth 1.
    auto* mark = pf::CreateChild(root, "Sprite_Select")->AddComponent<pf::ui::Sprite>();
    mark->SetDimensions(200, 40);
    mark->SetDepth(1);
    mark->gameObject()->SetActive(false);
    auto* label = pf::CreateChild(root, "Label")->AddComponent<pf::ui::Label>();
    label->SetDepth(2);
    root.AddComponent<ZuUIL_DropDown_Item>();
}
