#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/PerkDB.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "startup/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

void ShowBox(const char* key, ZuE_MESSAGE_BOX_TYPE type) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>()) box->ShowMessageFromGameText(key, type, {});
}

void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowFilled(const pf::Ref<pf::SceneObject>& empty, const pf::Ref<pf::SceneObject>& fill, bool filled) {
    if (empty) empty->SetActive(!filled);
    if (fill) fill->SetActive(filled);
}

} // namespace

PerkApi::PerkPreset ZuUIL_Experiment_Perk_Edit::WithChoice(const PerkApi::PerkPreset& page, const PerkData& row) {
    PerkApi::PerkPreset next(page.num, page.userNum, page.name, page.category, page.baseFirst, page.baseSecond);
    using Type = PerkDB::ZuE_PERK_TYPE;
    switch (PerkDB::GetPerkType(row.level)) {
    case Type::Main:
        next.category = row.category;
        next.baseFirst = 0;
        next.baseSecond = 0;
        break;
    case Type::Normal_1:
        next.category = row.category;
        next.baseFirst = row.id;
        break;
    case Type::Normal_2:
        next.category = row.category;
        next.baseSecond = row.id;
        break;
    default: break;
    }
    return next;
}

void ZuUIL_Experiment_Perk_Edit::_OnCreate() {
    pf::SceneObject* root = gameObject();
    ZuObjectFinder::FindComponent(root, "Label_CustomName", _customNameLabel, false);
    if (pf::SceneObject* main = ZuObjectFinder::FindChild(root, "Button_PerkIcon")) {
        _perkIconEmptyObj = ZuObjectFinder::FindChild(main, "Empty");
        _perkIconFillObj = ZuObjectFinder::FindChild(main, "Fill");
    }
    ZuObjectFinder::FindComponent(root, "Label_PerkName", _perkIconNameLabel, false);
    ZuObjectFinder::FindComponent(root, "Label_PerkDesc", _perkDescLabel, false);
    const char* normals[] = {"Perk_Normal_1", "Perk_Normal_2"};
    for (int i = 0; i < 2; ++i) {
        pf::SceneObject* normal = ZuObjectFinder::FindChild(root, normals[i]);
        if (!normal) continue;
        _perkIconNormalEmptyObjs[i] = ZuObjectFinder::FindChild(normal, "Empty");
        _perkIconNormalFillObjs[i] = ZuObjectFinder::FindChild(normal, "Fill");
        ZuObjectFinder::FindComponent(normal, "Label_Name", _perkIconNormalNameLabels[i], false);
        ZuUIButton::EventClick(normal, "Button_Icon", [this, i] { OpenNormal(i); });
    }
}

void ZuUIL_Experiment_Perk_Edit::SetData(bool isNew, const PerkApi::PerkPreset& perk) {
    _perk = perk;
    SetText(_customNameLabel, perk.GetName());
    const PerkData* main = isNew ? nullptr : perk.GetPerkData();
    _isSetPerkMain = !isNew;
    ShowFilled(_perkIconEmptyObj, _perkIconFillObj, !isNew);
    SetText(_perkIconNameLabel,
            isNew ? LocalizationDB::Dynamic("SB_PERK_01") : (main ? main->GetPerkTitle_Main() : std::string{}));
    SetText(_perkDescLabel, isNew ? std::string("-") : (main ? main->GetPerkFeaturedText_Main() : std::string{}));
    const std::int32_t bases[] = {perk.baseFirst, perk.baseSecond};
    const char* emptyNames[] = {"SB_PERK_16", "SB_PERK_17"};
    for (int i = 0; i < 2; ++i) {
        const bool empty = isNew || bases[i] == 0;
        _isSetPerkNormals[i] = !empty;
        ShowFilled(_perkIconNormalEmptyObjs[i], _perkIconNormalFillObjs[i], !empty);
        const PerkData* row = empty ? nullptr : (i == 0 ? perk.GetPerkData_NormalFirst() : perk.GetPerkData_NormalSecond());
        SetText(_perkIconNormalNameLabels[i],
                empty ? LocalizationDB::Dynamic(emptyNames[i]) : (row ? row->GetPerkTitle_Normal() : std::string{}));
    }
}

void ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconNormal1() { OpenNormal(0); }
void ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconNormal2() { OpenNormal(1); }

void ZuUIL_Experiment_Perk_Edit::OpenNormal(int /*slot*/) {
    if (!_isSetPerkMain) {
        ShowBox("SB_PERK_21", ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        return;
    }
    // The selection list of the slot opens with the selection popup.
}

void ZuUIL_Experiment_Perk_Edit::ChangedCustomName(const std::string& name) {
    _perk = PerkApi::PerkPreset(_perk.num, _perk.userNum, name, _perk.category, _perk.baseFirst, _perk.baseSecond);
    SetText(_customNameLabel, _perk.GetName());
    ShowBox("SB_PERK_23", ZuE_MESSAGE_BOX_TYPE::OK);
}

bool ZuUIL_Experiment_Perk_Edit::_OnBack() {
    if (!_isSetPerkMain || !_isSetPerkNormals[0] || !_isSetPerkNormals[1]) {
        ShowBox("SB_PERK_12", ZuE_MESSAGE_BOX_TYPE::OK);
        return true;
    }
    pf::Ref<ZuUIL_Experiment_Perk_Edit> self(this);
    const PerkApi::PerkPreset saved = _perk;
    PerkApi::RequestPerkUpdate(saved, [self, saved](const PerkApi::PerkResult&) {
        if (self) self->SavePerk(saved);
    });
    return true;
}

void ZuUIL_Experiment_Perk_Edit::SavePerk(const PerkApi::PerkPreset& saved) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuUIL_Experiment* screen = ui.p_experimentUI();
    if (player && player->p_perkPresetList && screen && screen->p_partPerk()) {
        std::optional<PerkApi::PerkPreset> wanted;
        for (const PerkApi::PerkPreset& page : *player->p_perkPresetList)
            if (page.num == saved.num) wanted = page;
        screen->p_partPerk()->SetData(*player->p_perkPresetList, wanted);
    }
    ui.ChangeScene(ZuE_UI_SCENE::L_Experiment, ZuE_UI_PART::L_Experiment_Perk);
}

void ZuUIL_Experiment_Perk_Edit::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Caption(root, "Label_CustomName", 0, 400, 5);
    Button(root, "Button_Edit", 300, 400, 5, false);
    auto* main = Hit<pf::ui::Sprite>(root, "Button_PerkIcon", -400, 100, 200, 200, 5);
    Place(*main->gameObject(), "Empty", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    Place(*main->gameObject(), "Fill", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    Caption(root, "Label_PerkName", -400, -50, 5);
    Caption(root, "Label_PerkDesc", -400, -100, 5);
    pf::SceneObject* right = Place(root, "RightInfo", 300, 0);
    const char* normals[] = {"Perk_Normal_1", "Perk_Normal_2"};
    for (int i = 0; i < 2; ++i) {
        pf::SceneObject* normal = Place(*right, normals[i], 0, -150.f * i);
        auto* icon = Hit<pf::ui::Sprite>(*normal, "Button_Icon", -100, 0, 100, 100, 5);
        Place(*icon->gameObject(), "Empty", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
        Place(*icon->gameObject(), "Fill", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
        Caption(*normal, "Label_Name", 50, 0, 5);
    }
    root.AddComponent<ZuUIL_Experiment_Perk_Edit>();
}
