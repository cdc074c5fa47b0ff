/*
 * Makes battle widgets on demand, keeps one per class and routes opening, closing and the back key
 * to them. _OnCreate fills the table of anchor roots that GetUI needs to place a widget, so it has
 * to run before the first one is asked for. Opening and closing by class go through Require and
 * GetUI, which may make the widget; group calls, active tests and the back key read the cache
 * alone. Group membership comes from the marker of the widget's class, not from the widget itself.
 */
#include "battle/panels/ZuBattleUIService.h"

#include <algorithm>
#include <string>

#include "core/Hooks.h"
#include "battle/panels/ZuUIB_Casting.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/panels/ZuUIB_SupplyPanel.h"
#include "core/app/BackKeyControl.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuAttributeManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"

namespace {

// BuildTemplate creates the roots under these names and _OnCreate finds them by the same names, so
// a new anchor needs its row here to get a root.
constexpr struct {
    ZuE_BattleUIAnchorType anchor;
    const char* name;
} kRoots[] = {
    {ZuE_BattleUIAnchorType::CENTER, "Root"},     {ZuE_BattleUIAnchorType::TOP, "TopRoot"},
    {ZuE_BattleUIAnchorType::BOTTOM, "BottomRoot"}, {ZuE_BattleUIAnchorType::LEFT, "LeftRoot"},
    {ZuE_BattleUIAnchorType::RIGHT, "RightRoot"},
};

bool Lists(const ZuBattleUIAttribute& marker, ZuE_BattleUIGroupType group) {
    const auto& groups = marker.groups();
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

} // namespace

void ZuBattleUIService::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    for (const auto& entry : kRoots) pf::CreateChild(root, entry.name, pf::TemplateRoot::UI);
    root.AddComponent<ZuBattleUIService>();
}

void ZuBattleUIService::_OnCreate() {
    SetOption(Options::Static);
    // A root that is not found is left out of the table; RootOf then gives null and GetUI refuses
    // widgets with that anchor.
    for (const auto& entry : kRoots)
        if (pf::SceneObject* found = ZuObjectFinder::FindChild(gameObject(), entry.name))
            _rootDic.Set(entry.anchor, pf::Ref<pf::SceneObject>(found));
    for (dw::BackKeyTarget kind :
         {dw::BackKeyTarget::SupplyPanel, dw::BackKeyTarget::StartingSetPanel, dw::BackKeyTarget::CastingPanel})
        BackKeyControl::RegisterTarget(kind, this, this);
}

bool ZuBattleUIService::IsBackKeyActive(dw::BackKeyTarget kind) const {
    switch (kind) {
    case dw::BackKeyTarget::SupplyPanel: return IsActiveUI<ZuUIB_SupplyPanel>();
    case dw::BackKeyTarget::StartingSetPanel: return IsActiveUI<ZuUIB_StartingSetPanel>();
    case dw::BackKeyTarget::CastingPanel: return IsActiveUI<ZuUIB_Casting>();
    default: return false;
    }
}

// Uses Cached instead of CloseUI<T>, which would make a widget that was never opened just to close
// it.
void ZuBattleUIService::OnBackKey(dw::BackKeyTarget kind) {
    ZuBattleUI* ui = nullptr;
    switch (kind) {
    case dw::BackKeyTarget::SupplyPanel: ui = Cached(typeid(ZuUIB_SupplyPanel)); break;
    case dw::BackKeyTarget::StartingSetPanel: ui = Cached(typeid(ZuUIB_StartingSetPanel)); break;
    case dw::BackKeyTarget::CastingPanel: ui = Cached(typeid(ZuUIB_Casting)); break;
    default: break;
    }
    if (ui) ui->Close();
}

pf::SceneObject* ZuBattleUIService::RootOf(Anchor anchor) const {
    const pf::Ref<pf::SceneObject>* root = _rootDic.Find(anchor);
    return root ? root->Get() : nullptr;
}

ZuBattleUI* ZuBattleUIService::Cached(const std::type_info& type) const {
    const pf::Ref<ZuBattleUI>* ui = _cachedUIDic.Find(std::type_index(type));
    return ui ? ui->Get() : nullptr;
}

ZuBattleUI* ZuBattleUIService::GetUI(const WidgetClass& widgetClass) {
    if (ZuBattleUI* cached = Cached(widgetClass.type)) return cached;
    const ZuBattleUIAttribute* marker = ZuBattleUI::MarkerOf(widgetClass.type);
    if (!marker) {
        ZuLogger::LogError(ZuBattleUI::MissingMarkerMessage(widgetClass.type));
        return nullptr;
    }
    const std::string className = dw::PlainClassName(widgetClass.type);
    if (marker->templates().empty()) {
        ZuLogger::LogError("[ZuBattleUIService.GetUI] the template name of " + className + " is empty");
        return nullptr;
    }
    pf::SceneObject* root = RootOf(marker->anchorType());
    if (!root) {
        ZuLogger::LogError("Available Anchor Type");
        return nullptr;
    }
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::SceneObject* made = resources ? resources->LoadInstantiate(marker->templates()) : nullptr;
    if (!made) {
        ZuLogger::LogError("[ZuBattleUIService.GetUI] the template " + marker->templates() + " is missing");
        return nullptr;
    }
    // Hidden before it is parented and initialised, so a new widget does not show until its Open.
    made->SetActive(false);
    made->transform()->SetParent(root->transform(), false);
    // find is GetComponent<T> behind a plain function pointer, which lets this one untemplated
    // body serve every widget class.
    ZuBattleUI* ui = widgetClass.find(*made);
    if (!ui) {
        ZuLogger::LogWarning("Missing Component " + className + ". If possible, directly add components");
        ui = widgetClass.add(*made);
    }
    // Init runs before the widget is cached, so an Init that asks the service for its own class
    // would find nothing and start making a second widget.
    ui->Init();
    _cachedUIDic.Set(std::type_index(widgetClass.type), pf::Ref<ZuBattleUI>(ui));
    return ui;
}

ZuBattleUI* ZuBattleUIService::Require(const WidgetClass& widgetClass) {
    ZuBattleUI* ui = GetUI(widgetClass);
    if (!ui) ZuLogger::LogError("ui is Null");
    return ui;
}

void ZuBattleUIService::OpenWith(const WidgetClass& widgetClass, const pf::Box& info) {
    ZuBattleUI* ui = Require(widgetClass);
    if (!ui) return;
    // An EARLY_OPEN widget gets its data after Open. For the others SetData comes first, so a
    // newly made widget is filled while still hidden.
    if (ContainsUIType(ui, Group::EARLY_OPEN)) {
        ui->Open();
        ui->SetData(info);
    } else {
        ui->SetData(info);
        ui->Open();
    }
}

std::vector<ZuBattleUI*> ZuBattleUIService::GetGroupUI(Group group) const {
    std::vector<ZuBattleUI*> found;
    for (const auto& [type, ui] : _cachedUIDic)
        if (ContainsUIType(ui.Get(), group)) found.push_back(ui.Get());
    return found;
}

bool ZuBattleUIService::IsActiveUI(Group group) const {
    for (ZuBattleUI* ui : GetGroupUI(group))
        if (ui->IsActive()) return true;
    return false;
}

void ZuBattleUIService::CloseUI(Group group) {
    // GetGroupUI returns a list of its own, so a Close that adds a widget to the cache does not
    // disturb this loop.
    for (ZuBattleUI* ui : GetGroupUI(group)) ui->Close();
}

// Null answers false, which lets GetGroupUI drop cache entries that no longer give a widget.
bool ZuBattleUIService::ContainsUIType(const ZuBattleUI* ui, Group group) {
    if (!ui) return false;
    const ZuBattleUIAttribute* marker = ZuBattleUI::MarkerOf(typeid(*ui));
    return marker && Lists(*marker, group);
}
