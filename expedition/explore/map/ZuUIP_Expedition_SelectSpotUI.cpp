#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

constexpr std::int32_t kSpotLaboratory = 211;
constexpr float kSpotToastSeconds = 1.5f;

using SpotKind = ZuUIP_Expedition_SelectSpotUI::SpotType;

constexpr std::pair<SpotKind, const char*> kSpotCardNames[] = {
    {SpotKind::Normal, "SelectSpotUI_SelectSpot_Nomal"},
    {SpotKind::Special, "SelectSpotUI_SelectSpot_Special"},
    {SpotKind::Unlock, "SelectSpotUI_SelectSpot_UnLock"},
};
constexpr std::pair<SpotKind, const char*> kSpotPanelNames[] = {
    {SpotKind::Normal, "SelectSpotUI_SelectSpot_Detail_Nomal"},
    {SpotKind::Special, "SelectSpotUI_SelectSpot_Detail_Special"},
    {SpotKind::Unlock, "SelectSpotUI_SelectSpot_Detail_UnLock"},
};

pf::ui::Label* SpotLabel(pf::SceneObject* object, std::string_view name) {
    return object ? ZuUIComponent::FindComponent<pf::ui::Label>(object->transform(), name, true) : nullptr;
}

void SpotToast(std::string_view key) {
    const dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    if (hooks.toastShow) hooks.toastShow(LocalizationDB::Dynamic(key), kSpotToastSeconds);
}

} // namespace

// ---- SpotUI ----

ZuUIP_Expedition_SelectSpotUI::SpotUI::SpotUI(pf::SceneObject* object, SpotType kind, ReadyAction onReady)
    : spotType(kind), object(object), onReady2Search(std::move(onReady)) {
    if (!object) return;
    label_Spot01 = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label_Spot01"));
    label_Selected = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label_Selected"));
    pf::Ref<pf::SceneObject> card(object);
    ZuUIButton::EventClick(object, "Button_Selected", [this, card] {
        if (card) OnClick_Ready2Search();
    });
    ZuUIComponent::SetActive(object, false);
}

void ZuUIP_Expedition_SelectSpotUI::SpotUI::Show(const ExpeditionAreaData& data) {
    p_Data = data;
    ZuUIComponent::SetLabel(label_Spot01.Get(), data.GetFieldName());
    ZuUIComponent::SetLabel(label_Selected.Get(), LocalizationDB::Dynamic(data.districtType == ZuE_AREA_FIELD_TYPE::PATH
                                                                              ? "PVE_EXPEDITION_SELECT_PATH_READY_BTN"
                                                                              : "PVE_EXPEDITION_SELECT_READY_BTN"));
    ZuUIComponent::SetActive(object.Get(), true);
}

void ZuUIP_Expedition_SelectSpotUI::SpotUI::Hide() {
    p_Data.reset();
    ZuUIComponent::SetActive(object.Get(), false);
}

void ZuUIP_Expedition_SelectSpotUI::SpotUI::OnClick_Ready2Search() {
    if (!onReady2Search || !p_Data) return;
    // A copy: the choice may hide this card, which empties p_Data.
    const ExpeditionAreaData data = *p_Data;
    onReady2Search(data);
}

bool ZuUIP_Expedition_SelectSpotUI::SpotUI::p_shown() const { return object && object->ActiveSelf(); }

// ---- SpotDetailUI ----

ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::SpotDetailUI(pf::SceneObject* object, SpotType kind,
                                                          ItemInfoAction itemInfo, std::function<void()> close)
    : spotType(kind), object(object), onItemInfo(std::move(itemInfo)), onClose(std::move(close)) {
    if (!object) return;
    label_Name = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label_Name"));
    label_Dialogue = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label"));
    label_Guide = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label_Guide"));
    sprite_GuideIcon = pf::Ref<pf::ui::Sprite>(
        ZuUIComponent::FindComponent<pf::ui::Sprite>(object->transform(), "Sprite_GuideIcon", true));
    panel = pf::Ref<pf::ui::Panel>(
        ZuUIComponent::FindComponent<pf::ui::Panel>(object->transform(), "Scrollview", true));
    if (panel) {
        const pf::Vector2 view = panel->ViewSize();
        originWidth = view.x;
        originHeight = view.y;
    }
    ZuUIComponent::SetLabel(SpotLabel(object, "Label_ItemInfo"),
                            LocalizationDB::Dynamic("PVE_EXPEDITION_SELECT_ITEM_INFO_BTN"));
    pf::Ref<pf::SceneObject> panel(object);
    ZuUIButton::EventClick(object, "Button_ItemInfo", [this, panel] {
        if (panel) OnItemInfo();
    });
    ZuUIButton::EventClick(object, "Button_Close", [this, panel] {
        if (panel) Hide();
    });
    ZuUIComponent::SetActive(object, false);
}

void ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::Show(const ExpeditionAreaData& data) {
    p_Data = data;
    ZuUIComponent::SetLabel(label_Name.Get(), data.GetFieldName());
    ZuUIComponent::SetLabel(label_Dialogue.Get(), LocalizationDB::Dynamic(pf::Format("PVE_EXPEDITION_{0}_{1}_DESC",
                                                                                     data.code, data.district)));
    SetGuideLabel();
    ZuUIComponent::SetActive(object.Get(), true);
}

std::string ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::GuideIcon(const ExpeditionAreaData& data) {
    const auto has = [&data](ZuE_EXPEDITION_EVENT_TYPE type) {
        for (const ExpeditionAreaEventData& event : data.eventList)
            if (event.eventType == static_cast<std::int32_t>(type)) return true;
        return false;
    };
    if (has(ZuE_EXPEDITION_EVENT_TYPE::FOUND_ALLY)) return "PvE_Alliance";
    if (has(ZuE_EXPEDITION_EVENT_TYPE::PATH_RESTRICTED)) return "PvE_UnLock";
    if (has(ZuE_EXPEDITION_EVENT_TYPE::PATH_LABORATORY) || data.code == kSpotLaboratory) return "PvE_Boss";
    return "PvE_HardEnemy";
}

void ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::SetGuideLabel() {
    if (!p_Data) return;
    const std::string text = LocalizationDB::IgnoreDynamic(
        pf::Format("PVE_EXPEDITION_{0}_{1}_ADD", p_Data->code, p_Data->district));
    if (text.empty()) {
        if (pf::ui::Panel* view = panel.Get()) {
            view->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, originWidth, originHeight));
            view->SetClipOffset(pf::Vector2(0.0f, 0.0f));
        }
        ZuUIComponent::SetActive(label_Guide.Get(), false);
        ZuUIComponent::SetActive(sprite_GuideIcon.Get(), false);
        return;
    }
    ZuUIComponent::SetLabel(label_Guide.Get(), text);
    if (pf::ui::Panel* view = panel.Get()) {
        const float room = static_cast<float>(label_Guide ? label_Guide->Height() : 0) + 5.0f;
        view->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, originWidth, originHeight - room));
        view->SetClipOffset(pf::Vector2(0.0f, room * 0.5f));
    }
    ZuUIComponent::SetActive(label_Guide.Get(), true);
    ZuUIComponent::SetSprite(sprite_GuideIcon.Get(), GuideIcon(*p_Data), false);
    ZuUIComponent::SetActive(sprite_GuideIcon.Get(), true);
}

void ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::Hide() {
    p_Data.reset();
    ZuUIComponent::SetActive(object.Get(), false);
    if (onClose) onClose();
}

void ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::OnItemInfo() {
    if (!p_Data) {
        ZuLogger::LogError("ExpeditionAreaData is null.");
        return;
    }
    if (onItemInfo) onItemInfo(&*p_Data);
}

bool ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::p_shown() const { return object && object->ActiveSelf(); }

// ---- the screen ----

void ZuUIP_Expedition_SelectSpotUI::Initialize() {
    const pf::Transform* t = transform();
    label_Guide = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(t, "Label_Guide", true));
    SetLabel(label_Guide.Get(), LocalizationDB::Dynamic("PVE_EXPEDITION_SELECT_GUIDE_LABEL_01"));
    sprite_SelectedField = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(t, "Sprite_SelectedField", true));
    label_Location = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(t, "Label_Location", true));
    label_ExploreRate = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(t, "Label_ExploreRate", true));
    sprite_Arrow_02 = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(t, "Sprite_Arrow_02", true));
    buttonDetailSpot_01 = pf::Ref<pf::SceneObject>(FindChildObject(t, "Button_Detail_Spot01"));
    buttonDetailSpot_02 = pf::Ref<pf::SceneObject>(FindChildObject(t, "Button_Detail_Spot02"));
    goExploreRate = pf::Ref<pf::SceneObject>(FindChildObject(t, "ExploreRate"));
    goBtnCheatComplete = pf::Ref<pf::SceneObject>(FindChildObject(t, "Button_CheatComplete"));

    BuildSlot("Slot_SelectSpot_01", uiSpot_01);
    BuildSlot("Slot_SelectSpot_02", uiSpot_02);
    BuildDetailSlot("Slot_SelectSpot_Detail_01", uiSpotDetail_01, buttonDetailSpot_01.Get());
    BuildDetailSlot("Slot_SelectSpot_Detail_02", uiSpotDetail_02, buttonDetailSpot_02.Get());

    pf::Ref<ZuUIP_Expedition_SelectSpotUI> self(this);
    pf::SceneObject* go = gameObject();
    ZuUIButton::EventClick(go, "Button_Detail_Spot01", [self] {
        if (self) self->OnDetail_01();
    });
    ZuUIButton::EventClick(go, "Button_Detail_Spot02", [self] {
        if (self) self->OnDetail_02();
    });
    ZuUIButton::EventClick(go, "Button_Close", [self] {
        if (self) self->Close();
    });
    // The developer button does nothing and stays hidden in every build.
    SetActive(goBtnCheatComplete.Get(), false);
}

void ZuUIP_Expedition_SelectSpotUI::BuildSlot(const std::string& slot, Cards& cards) {
    pf::SceneObject* slotObject = FindChildObject(transform(), slot);
    cards.clear();
    pf::Ref<ZuUIP_Expedition_SelectSpotUI> self(this);
    for (const auto& [kind, name] : kSpotCardNames) {
        pf::SceneObject* card = slotObject ? FindChildObject(slotObject->transform(), name) : nullptr;
        cards.emplace(std::piecewise_construct, std::forward_as_tuple(kind),
                      std::forward_as_tuple(card, kind, [self](const ExpeditionAreaData& data) {
                          if (self) self->OnReady2Search(data);
                      }));
    }
}

void ZuUIP_Expedition_SelectSpotUI::BuildDetailSlot(const std::string& slot, Panels& panels, pf::SceneObject* button) {
    pf::SceneObject* slotObject = FindChildObject(transform(), slot);
    panels.clear();
    pf::Ref<ZuUIP_Expedition_SelectSpotUI> self(this);
    pf::Ref<pf::SceneObject> detailButton(button);
    for (const auto& [kind, name] : kSpotPanelNames) {
        pf::SceneObject* panel = slotObject ? FindChildObject(slotObject->transform(), name) : nullptr;
        panels.emplace(std::piecewise_construct, std::forward_as_tuple(kind),
                       std::forward_as_tuple(
                           panel, kind,
                           [self](const ExpeditionAreaData* data) {
                               if (self) self->OnItemInfo(data);
                           },
                           [detailButton] { SetActive(detailButton.Get(), true); }));
    }
}

ZuUIP_Expedition_SelectSpotUI::SpotType ZuUIP_Expedition_SelectSpotUI::GetType(const ExpeditionAreaData* data) {
    if (!data) return SpotType::None;
    switch (data->districtType) {
    case ZuE_AREA_FIELD_TYPE::PATH: return SpotType::Unlock;
    case ZuE_AREA_FIELD_TYPE::SPECIAL: return SpotType::Special;
    default: return SpotType::Normal;
    }
}

void ZuUIP_Expedition_SelectSpotUI::ShowExplorableSpot(std::int32_t fieldType, const ExpeditionAreaData& data01,
                                                       const ExpeditionAreaData* data02) {
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* area = fields ? fields->Find(fieldType) : nullptr;
    if (!area) {
        ZuLogger::LogError(pf::Format("Failed to find FieldTypeData. fieldType[{0}]", fieldType));
        return;
    }
    p_FieldType = fieldType;
    p_fieldType = fieldType;
    p_first = data01;
    p_second = data02 ? std::optional<ExpeditionAreaData>(*data02) : std::nullopt;
    SetSprite(sprite_SelectedField.Get(), "MapOpen_" + area->MapCode(), true);
    if (pf::ui::Sprite* picture = sprite_SelectedField.Get())
        picture->transform()->SetLocalScale(picture->transform()->LocalScale() * 1.1f);
    SetLabel(label_Location.Get(), LocalizationDB::FieldName(static_cast<Model::FieldType>(fieldType)));
    SetLabel(label_ExploreRate.Get(), LocalizationDB::Dynamic("PVE_EXPEDITION_SELECT_PROGRESS_LABEL"));
    SetActive(goExploreRate.Get(), fieldType != kSpotLaboratory);

    SetSpotUI(GetType(&data01), uiSpot_01, &data01);
    SetSpotUI(GetType(data02), uiSpot_02, data02);
    SetActive(true);
    OnDetail_01();
    if (data02) {
        SetActive(sprite_Arrow_02.Get(), true);
        SetActive(buttonDetailSpot_02.Get(), true);
        OnDetail_02();
    } else {
        SetActive(sprite_Arrow_02.Get(), false);
        SetActive(buttonDetailSpot_02.Get(), false);
    }
}

void ZuUIP_Expedition_SelectSpotUI::SetSpotUI(SpotType kind, Cards& cards, const ExpeditionAreaData* data) {
    for (auto& [cardKind, card] : cards) {
        if (cardKind == kind && data)
            card.Show(*data);
        else
            card.Hide();
    }
}

void ZuUIP_Expedition_SelectSpotUI::SetDetailSpotUI(SpotType kind, Panels& panels, const ExpeditionAreaData& data) {
    for (auto& [panelKind, panel] : panels) {
        if (panelKind == kind)
            panel.Show(data);
        else if (panel.p_shown())
            panel.Hide();
    }
}

void ZuUIP_Expedition_SelectSpotUI::OpenDetail(Cards& cards, Panels& panels, pf::SceneObject* button) {
    for (auto& [kind, card] : cards) {
        if (!card.p_shown() || !card.p_Data) continue;
        const ExpeditionAreaData data = *card.p_Data;
        SetDetailSpotUI(kind, panels, data);
        SetActive(button, false);
        return;
    }
}

void ZuUIP_Expedition_SelectSpotUI::OnDetail_01() { OpenDetail(uiSpot_01, uiSpotDetail_01, buttonDetailSpot_01.Get()); }
void ZuUIP_Expedition_SelectSpotUI::OnDetail_02() { OpenDetail(uiSpot_02, uiSpotDetail_02, buttonDetailSpot_02.Get()); }

void ZuUIP_Expedition_SelectSpotUI::OnItemInfo(const ExpeditionAreaData* data) {
    if (!data) {
        ZuLogger::LogError("ExpeditionAreaData is null.");
        return;
    }
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_ITEM_DETAIL_POPUP, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE, {pf::Box(p_FieldType), pf::Box(*data)});
}

void ZuUIP_Expedition_SelectSpotUI::OnReady2Search(const ExpeditionAreaData& data) {
    ZuE_EVENT_MESSAGE_ID next = ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION;
    switch (data.districtType) {
    case ZuE_AREA_FIELD_TYPE::PATH: {
        const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        bool closedLeft = false;
        if (run)
            for (const ExpeditionData& area : run->p_ExpeditionDatas)
                closedLeft = closedLeft || (area.fieldType != kSpotLaboratory && !area.p_IsOpen);
        if (!closedLeft) {
            // A path opens a closed area: with none left the request is pointless.
            SpotToast("PVE_EXPEDITION_RESTRICT_EXCEPTION_01");
            return;
        }
        next = ZuE_EVENT_MESSAGE_ID::EXPEDITION_UNLOCKSPOT;
        break;
    }
    case ZuE_AREA_FIELD_TYPE::SPECIAL:
    case ZuE_AREA_FIELD_TYPE::NORMAL:
    case ZuE_AREA_FIELD_TYPE::ALLY: next = ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION; break;
    default: ZuLogger::LogError("Invalid DistrictType"); return;
    }
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    if (!protocol) return;
    pf::Ref<ZuUIP_Expedition_SelectSpotUI> self(this);
    protocol->OnSend_SelectDistrict(p_FieldType, &data,
                                    [self, next](std::int32_t fieldType, const ExpeditionAreaData& entered) {
                                        ZuPvEScene::RegistEvent(next, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE,
                                                                {pf::Box(fieldType), pf::Box(entered)});
                                        if (self) self->Close();
                                    });
}

bool ZuUIP_Expedition_SelectSpotUI::OnBack() {
    bool hidden = false;
    for (Panels* panels : {&uiSpotDetail_01, &uiSpotDetail_02})
        for (auto& [kind, panel] : *panels)
            if (panel.p_shown()) {
                panel.Hide();
                hidden = true;
            }
    if (hidden) return true;
    if (!activeSelf()) return false;
    Close();
    return true;
}

void ZuUIP_Expedition_SelectSpotUI::Close() {
    p_FieldType = 0;
    p_fieldType = 0;
    SetSprite(sprite_SelectedField.Get(), "", false);
    for (Cards* cards : {&uiSpot_01, &uiSpot_02})
        for (auto& [kind, card] : *cards) card.Hide();
    for (Panels* panels : {&uiSpotDetail_01, &uiSpotDetail_02})
        for (auto& [kind, panel] : *panels) panel.Hide();
    SetActive(false);
}

pf::SceneObject* ZuUIP_Expedition_SelectSpotUI::p_arrow() const {
    return sprite_Arrow_02 ? sprite_Arrow_02->gameObject() : nullptr;
}

} // namespace Duskwarden::PvE
