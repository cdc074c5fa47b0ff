/*
 * Runs the screen on which the player picks one of up to two districts of a field to explore.
 * Initialize has to come first: it builds, per slot, a map of cards and a map of detail panels
 * keyed by district kind. ShowExplorableSpot then draws two guides from the team, shows the card
 * that fits each district and opens the matching panels, which take their district from the shown
 * card. A press on a card travels through OnReady2Search to the scene protocol, and its answer
 * posts the next event and closes the screen. Hiding a panel switches its slot's detail button
 * back on, so several steps depend on their order.
 */
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"

#include <utility>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace Duskwarden::PvE {

namespace {

// Compared with a field type as well as with a district's code. The field of this number shows no
// explore rate and is left out when closed areas are looked for; a district of this code gets the
// "PvE_Boss" icon.
constexpr std::int32_t kSpotLaboratory = 211;
constexpr float kSpotToastSeconds = 1.5f;

using SpotKind = ZuUIP_Expedition_SelectSpotUI::SpotType;

// BuildTemplate creates the cards under these names and BuildSlot finds them by the same ones, so
// the spelling must stay equal to the layout's. SpotKind::None has no entry, which is how a slot
// without a district ends up with no card shown.
constexpr std::pair<SpotKind, const char*> kSpotCardNames[] = {
    {SpotKind::Normal, "SelectSpotUI_SelectSpot_Nomal"},
    {SpotKind::Special, "SelectSpotUI_SelectSpot_Special"},
    {SpotKind::Unlock, "SelectSpotUI_SelectSpot_UnLock"},
};
// Has to cover the same kinds as the cards: OpenDetail passes the shown card's kind on, and a kind
// without an entry here would open no panel.
constexpr std::pair<SpotKind, const char*> kSpotPanelNames[] = {
    {SpotKind::Normal, "SelectSpotUI_SelectSpot_Detail_Nomal"},
    {SpotKind::Special, "SelectSpotUI_SelectSpot_Detail_Special"},
    {SpotKind::Unlock, "SelectSpotUI_SelectSpot_Detail_UnLock"},
};

pf::ui::Label* SpotLabel(pf::SceneObject* object, std::string_view name) {
    return object ? ZuUIComponent::FindComponent<pf::ui::Label>(object->transform(), name, true) : nullptr;
}

pf::ui::Label* SpotTemplateLabel(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

// Each button of the layout has a place of its own on a grid (its parents
// stay at the screen's origin), so a press lands on one button only.
pf::SceneObject* SpotTemplateButton(pf::SceneObject& parent, const char* name, int& placed) {
    pf::SceneObject* button = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(56.0f, 56.0f, 0.0f));
    // Fourteen columns, 65 units apart, then a new row. Number 0 sits at (-455, 255), number 13 at
    // (390, 255), and number 14 wraps to (-455, 190). With boxes 56 wide, 9 units stay free
    // between neighbours.
    button->transform()->SetLocalPosition(pf::Vector3(-455.0f + 65.0f * static_cast<float>(placed % 14),
                                                      255.0f - 65.0f * static_cast<float>(placed / 14), 0.0f));
    ++placed;
    return button;
}

void SpotToast(std::string_view key) {
    ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::Dynamic(key), kSpotToastSeconds, nullptr);
}

} // namespace

// ---- SpotUI ----

ZuUIP_Expedition_SelectSpotUI::SpotUI::SpotUI(pf::SceneObject* object, SpotType kind, ReadyAction onReady)
    : spotType(kind), object(object), onReady2Search(std::move(onReady)) {
    // A card missing from the layout still gets its entry in the map, with empty references and no
    // click handler; p_shown() then stays false, so OpenDetail passes over it.
    if (!object) return;
    label_Spot01 = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label_Spot01"));
    label_Dialogue = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label_Dialogue"));
    label_Selected = pf::Ref<pf::ui::Label>(SpotLabel(object, "Label_Selected"));
    if (pf::SceneObject* view = ZuUIComponent::FindChildObject(object->transform(), "UIP_SkinRender")) {
        auto* render = view->GetComponent<ZuUIP_SkinRenderTexture>();
        // The built template already carries this component; a layout that doesn't gets it here,
        // before Collect is called on it.
        if (!render) render = view->AddComponent<ZuUIP_SkinRenderTexture>();
        render->Collect();
        skinTexture = pf::Ref<ZuUIP_SkinRenderTexture>(render);
    }
    if (pf::SceneObject* still = ZuUIComponent::FindChildObject(object->transform(), "UIL_SkinRenderer"))
        skinRenderer = pf::Ref<pf::Component>(dynamic_cast<pf::Component*>(still->GetComponent<ISkinCameraRenderer>()));
    pf::Ref<pf::SceneObject> card(object);
    // The handler keeps a bare this, so the SpotUI has to stay at one address while its button can
    // be pressed. BuildSlot constructs it in place inside the map for that reason. The card
    // reference is tested before this is touched.
    ZuUIButton::EventClick(object, "Button_Selected", [this, card] {
        if (card) OnClick_Ready2Search();
    });
    // Without animated portraits only the still picture is used: the render
    // view goes at once, its textures let go first.
    if (!ZuUserConfig::Instance().p_isPVELive2D() && skinTexture) {
        skinTexture->Delete();
        pf::DestroyImmediate(skinTexture->gameObject());
        skinTexture.Reset();
    }
    ZuUIComponent::SetActive(object, false);
}

// Goes from the skin to its class row and puts the name of the class enumerator into the key: one
// named ABC gives PVE_EXPEDITION_ABC_DEFAULT_0_00. A skin without a class row, or a missing
// character table, falls back to enumerator value 0.
std::string ZuUIP_Expedition_SelectSpotUI::SpotUI::GuideLineKey(std::int32_t skinCode) {
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* owner = characters ? characters->FindClassDataBySkinType(skinCode, false) : nullptr;
    const auto unitClass = static_cast<ZuE_UNIT_CLASS>(owner ? owner->characterNum : 0);
    return pf::Format("PVE_EXPEDITION_{0}_DEFAULT_0_00", PfEnumTable(unitClass).ToString(unitClass));
}

// The animated portrait is picked by characterId, used as the texture's index, and the still one
// by skinCode, so callers have to pass both. The spoken line depends on skinCode in either mode.
void ZuUIP_Expedition_SelectSpotUI::SpotUI::Show(const ExpeditionAreaData& data, std::int32_t skinCode,
                                                 std::int32_t characterId) {
    p_Data = data;
    if (ZuUserConfig::Instance().p_isPVELive2D()) {
        // One texture per team slot; a slot past the last leaves them as they are.
        if (ZuUIP_SkinRenderTexture* view = skinTexture.Get(); view && characterId >= 0)
            view->ActiveSkinTexture(characterId);
    } else if (auto* still = dynamic_cast<ISkinCameraRenderer*>(skinRenderer.Get())) {
        still->SetSkin(skinCode, false, 0, true);
    }
    ZuUIComponent::SetLabel(label_Spot01.Get(), data.GetFieldName());
    ZuUIComponent::SetLabel(label_Selected.Get(), LocalizationDB::Dynamic(data.districtType == ZuE_AREA_FIELD_TYPE::PATH
                                                                              ? "PVE_EXPEDITION_SELECT_PATH_READY_BTN"
                                                                              : "PVE_EXPEDITION_SELECT_READY_BTN"));
    ZuUIComponent::SetLabel(label_Dialogue.Get(), LocalizationDB::Dynamic(GuideLineKey(skinCode)));
    ZuUIComponent::SetActive(object.Get(), true);
}

// Also called on cards that are hidden already, since SetSpotUI and Close don't ask first. The
// emptied p_Data makes a late press on the button do nothing and makes OpenDetail skip the card.
void ZuUIP_Expedition_SelectSpotUI::SpotUI::Hide() {
    if (auto* still = dynamic_cast<ISkinCameraRenderer*>(skinRenderer.Get())) still->ClearSkin();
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
    // The full view size is taken once, before SetGuideLabel changes the clip region. Reading it
    // again at each Show would start from an already reduced height and shrink the view further
    // with every guide text.
    if (panel) {
        const pf::Vector2 view = panel->ViewSize();
        originWidth = view.x;
        originHeight = view.y;
    }
    ZuUIComponent::SetLabel(SpotLabel(object, "Label_ItemInfo"),
                            LocalizationDB::Dynamic("PVE_EXPEDITION_SELECT_ITEM_INFO_BTN"));
    _dropItemUpObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(object->transform(), "DropItemUp"));
    _targetItemObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(object->transform(), "TargetItem"));
    // From here to the end of the constructor, panel means this reference to the whole detail
    // object and hides the member of the same name, which holds the scroll view's clip panel.
    pf::Ref<pf::SceneObject> panel(object);
    // As with the cards, the handlers keep a bare this, so the SpotDetailUI must not be moved
    // after construction.
    ZuUIButton::EventClick(object, "Button_ItemInfo", [this, panel] {
        if (panel) OnItemInfo();
    });
    ZuUIButton::EventClick(object, "Button_Close", [this, panel] {
        if (panel) Hide();
    });
    // Switched off directly and not through Hide(), which would also run onClose and touch the
    // detail button while the screen is still being built.
    ZuUIComponent::SetActive(object, false);
}

// p_Data has to be filled first: SetGuideLabel returns early without it and SetDropMarkers
// dereferences it unchecked. For code 101 and district 2 the description key is
// PVE_EXPEDITION_101_2_DESC.
void ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::Show(const ExpeditionAreaData& data) {
    p_Data = data;
    ZuUIComponent::SetLabel(label_Name.Get(), data.GetFieldName());
    ZuUIComponent::SetLabel(label_Dialogue.Get(), LocalizationDB::Dynamic(pf::Format("PVE_EXPEDITION_{0}_{1}_DESC",
                                                                                     data.code, data.district)));
    SetGuideLabel();
    SetDropMarkers();
    ZuUIComponent::SetActive(object.Get(), true);
}

// Needs p_Data to be set. The two markers are independent: "TargetItem" asks for at least one
// LEGEND item among the drops, "DropItemUp" for a non-empty set of rates. If the area table is
// missing both are hidden; if just the item table is missing, the rate marker still works.
void ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::SetDropMarkers() {
    std::optional<ExpeditionAreaDB::DropRates> rates;
    std::optional<ExpeditionAreaDB::DropItems> drops;
    if (const ExpeditionAreaDB* areas = GameDB::expeditionArea())
        drops = areas->GetDropItems(p_Data->fieldType, p_Data->code, p_Data->district, rates);
    bool legend = false;
    if (const ItemDB* items = GameDB::item(); drops && items)
        for (const auto& [code, count] : *drops)
            if (const ItemData* row = nullptr;
                items->TryFind(code, row) && row && row->itemGrade == Duskwarden::Model::ItemGrade::LEGEND)
                legend = true;
    ZuUIComponent::SetActive(_targetItemObj.Get(), legend);
    ZuUIComponent::SetActive(_dropItemUpObj.Get(), rates && !rates->empty());
}

// The first match wins, so the order of the tests is the priority: a district with both FOUND_ALLY
// and PATH_RESTRICTED events gets "PvE_Alliance". One with none of the tested events, and a code
// other than the laboratory's, ends at "PvE_HardEnemy".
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
    // A panel is reused for other districts, and an earlier guide text may have reduced its view.
    // The full region and a zero offset therefore have to be restored here, not just the label and
    // icon hidden.
    if (text.empty()) {
        if (pf::ui::Panel* view = panel.Get()) {
            view->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, originWidth, originHeight));
            view->SetClipOffset(pf::Vector2(0.0f, 0.0f));
        }
        ZuUIComponent::SetActive(label_Guide.Get(), false);
        ZuUIComponent::SetActive(sprite_GuideIcon.Get(), false);
        return;
    }
    // The text goes in before the label's height is read below, so that the room is measured for
    // this text and not for the previous one.
    ZuUIComponent::SetLabel(label_Guide.Get(), text);
    if (pf::ui::Panel* view = panel.Get()) {
        // Cuts the label's height plus a gap of 5 off one end of the view. With a label 24 high
        // and a view 240 high, room is 29: the region becomes 211 high and its centre moves to
        // 14.5. The upper edge stays at 14.5 + 105.5 = 120, while the lower one rises from -120 to
        // -91. Without the half-room offset both edges would move in.
        const float room = static_cast<float>(label_Guide ? label_Guide->Height() : 0) + 5.0f;
        view->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, originWidth, originHeight - room));
        view->SetClipOffset(pf::Vector2(0.0f, room * 0.5f));
    }
    ZuUIComponent::SetActive(label_Guide.Get(), true);
    ZuUIComponent::SetSprite(sprite_GuideIcon.Get(), GuideIcon(*p_Data), false);
    ZuUIComponent::SetActive(sprite_GuideIcon.Get(), true);
}

// onClose runs even if the panel was hidden before the call, so each call switches the slot's
// detail button on. Code that wants the button off must switch it off after the last Hide().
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
    // The pointer leads into this panel's own p_Data and is good until Hide() or the next Show()
    // changes it; the receiver must not keep it.
    if (onItemInfo) onItemInfo(&*p_Data);
}

bool ZuUIP_Expedition_SelectSpotUI::SpotDetailUI::p_shown() const { return object && object->ActiveSelf(); }

// ---- the screen ----

void ZuUIP_Expedition_SelectSpotUI::BuildTemplate(pf::SceneObject& root) {
    const auto child = [](pf::SceneObject& parent, const char* name) {
        return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    };
    // One counter runs through all buttons, nested ones included, because they share one grid. The
    // 23 buttons take the numbers 0 to 22: one full row and nine places of the second.
    int placed = 0;
    SpotTemplateLabel(root, "Label_Guide");
    SpotTemplateButton(root, "Button_Close", placed);
    child(root, "Sprite_SelectedField")->AddComponent<pf::ui::Sprite>();
    SpotTemplateLabel(root, "Label_Location");
    pf::SceneObject* progress = child(root, "ExploreRate");
    SpotTemplateLabel(*progress, "Label_ExploreRate");
    pf::SceneObject* slider = child(*progress, "Slider_ExploreRate");
    SpotTemplateLabel(*slider, "Label_Count");
    slider->AddComponent<ZuUISlider>();
    SpotTemplateButton(*progress, "Sprite_Tip", placed)->AddComponent<pf::ui::Sprite>();
    child(root, "Sprite_Arrow_02")->AddComponent<pf::ui::Sprite>();
    for (const char* slot : {"Slot_SelectSpot_01", "Slot_SelectSpot_02"}) {
        pf::SceneObject* slotObject = child(root, slot);
        for (const auto& [kind, name] : kSpotCardNames) {
            pf::SceneObject* card = child(*slotObject, name);
            // One texture per team slot.
            pf::SceneObject* view = child(*card, "UIP_SkinRender");
            for (const char* index : {"0", "1", "2"}) child(*view, index)->AddComponent<pf::ui::TextureWidget>();
            view->AddComponent<ZuUIP_SkinRenderTexture>();
            child(*card, "UIL_SkinRenderer");
            SpotTemplateLabel(*card, "Label_Spot01");
            SpotTemplateLabel(*card, "Label_Dialogue");
            SpotTemplateLabel(*SpotTemplateButton(*card, "Button_Selected", placed), "Label_Selected");
        }
    }
    for (const char* slot : {"Slot_SelectSpot_Detail_01", "Slot_SelectSpot_Detail_02"}) {
        pf::SceneObject* slotObject = child(root, slot);
        for (const auto& [kind, name] : kSpotPanelNames) {
            pf::SceneObject* panel = child(*slotObject, name);
            SpotTemplateLabel(*panel, "Label_Name");
            SpotTemplateLabel(*panel, "Label_Guide")->SetHeight(24);
            child(*panel, "Sprite_GuideIcon")->AddComponent<pf::ui::Sprite>();
            pf::SceneObject* view = child(*panel, "Scrollview");
            auto* clip = view->AddComponent<pf::ui::Panel>();
            clip->SetClipping(pf::ui::Clipping::SoftClip);
            // Becomes the panel's full view size: the SpotDetailUI constructor reads it back, and
            // SetGuideLabel reduces the height from there.
            clip->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, 360.0f, 240.0f));
            SpotTemplateLabel(*view, "Label");
            child(*panel, "DragScrollView");
            SpotTemplateLabel(*SpotTemplateButton(*panel, "Button_ItemInfo", placed), "Label_ItemInfo");
            SpotTemplateButton(*panel, "Button_Close", placed);
            child(*panel, "DropItemUp");
            child(*panel, "TargetItem");
        }
    }
    SpotTemplateButton(root, "Button_Detail_Spot01", placed);
    SpotTemplateButton(root, "Button_Detail_Spot02", placed);
    SpotTemplateButton(root, "Button_CheatComplete", placed);
    root.AddComponent<ZuUIP_Expedition_SelectSpotUI>();
}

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
    goToolTipTarget = pf::Ref<pf::SceneObject>(FindChildObject(t, "Sprite_Tip"));
    if (pf::SceneObject* go = gameObject())
        slider_ExploreRate = pf::Ref<ZuUISlider>(go->GetComponentInChildren<ZuUISlider>(true));
    if (ZuUISlider* slider = slider_ExploreRate.Get()) slider->SetLabel("Label_Count");

    BuildSlot("Slot_SelectSpot_01", uiSpot_01);
    BuildSlot("Slot_SelectSpot_02", uiSpot_02);
    // The detail buttons must have been looked up above, since each panel of the slot stores the
    // reference passed here and uses it to bring the button back when it hides.
    BuildDetailSlot("Slot_SelectSpot_Detail_01", uiSpotDetail_01, buttonDetailSpot_01.Get());
    BuildDetailSlot("Slot_SelectSpot_Detail_02", uiSpotDetail_02, buttonDetailSpot_02.Get());

    // The handlers go through this reference and test it at each press instead of holding a bare
    // this.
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
    ZuUIButton::EventClick(go, "Sprite_Tip", [self] {
        if (self) self->OnToolTip();
    });
    if (pf::Application::IsDevelopmentBuild()) {
        ZuUIButton::EventClick(go, "Button_CheatComplete", [self] {
            if (self) self->OnCheatComplete();
        });
        // In a development build the button is wired but starts out hidden.
        SetActive(goBtnCheatComplete.Get(), false);
    } else if (pf::SceneObject* cheat = goBtnCheatComplete.Get()) {
        // A player build carries no developer button at all.
        pf::DestroyImmediate(cheat);
        goBtnCheatComplete.Reset();
    }
}

void ZuUIP_Expedition_SelectSpotUI::OnToolTip() {
    if (ZuUIG_ToolTipBox* tooltip = ZuUIP_SceneUI::p_tooltipBox())
        tooltip->ShowMessage(LocalizationDB::Dynamic("PVE_EXPEDITION_SELECT_PROGRESS_LABEL"),
                             LocalizationDB::Dynamic("PVE_EXPEDITION_SELECT_PROGRESS_TOOLTIP"), goToolTipTarget.Get(),
                             E_DIRECTION::TopRight, 0.0f, 0.0f);
}

// Leaves guides either empty or with exactly two pairs of skin code and character id, which
// ShowExplorableSpot relies on when it indexes them. A team of two or more has two entries drawn
// from it; a lone member speaks for both slots. No run, no team or no units leaves the list empty.
void ZuUIP_Expedition_SelectSpotUI::ChooseGuides() {
    guides.clear();
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    std::vector<ZuPvETeam::Unit> units;
    if (run && run->myTeam)
        for (const ZuPvETeam::Unit& unit : run->myTeam->GetCharacters())
            if (unit) units.push_back(unit);
    if (units.empty()) return;
    std::vector<ZuChoose::ZuChoosObject> entries;
    // Every member gets the same weight, for example 0.25 each in a team of four. The return above
    // keeps the divisor from being zero.
    const float weight = 1.0f / static_cast<float>(units.size());
    for (const ZuPvETeam::Unit& unit : units)
        entries.emplace_back(weight, unit->p_SkinCode, static_cast<std::int32_t>(unit->p_characterID));
    const int count = units.size() >= 2 ? 2 : 1;
    const auto chosen = ZuChoose::ChooseMultiple(entries, count, count < 2);
    if (!chosen || chosen->empty()) return;
    // std::any_cast throws unless the stored type matches exactly, so both values have to go into
    // the entry as std::int32_t; that is why the character id is cast when the entries are made.
    for (const ZuChoose::ZuChoosObject* entry : *chosen)
        guides.emplace_back(std::any_cast<std::int32_t>(entry->data), std::any_cast<std::int32_t>(entry->data2));
    // Doubles a single result: a team of just A gives the pairs A, A, so guides[1] exists whenever
    // guides[0] does.
    if (guides.size() < 2) guides.push_back(guides.front());
}

void ZuUIP_Expedition_SelectSpotUI::BuildSlot(const std::string& slot, Cards& cards) {
    pf::SceneObject* slotObject = FindChildObject(transform(), slot);
    cards.clear();
    pf::Ref<ZuUIP_Expedition_SelectSpotUI> self(this);
    for (const auto& [kind, name] : kSpotCardNames) {
        pf::SceneObject* card = slotObject ? FindChildObject(slotObject->transform(), name) : nullptr;
        // Built in place, not constructed and then moved in: the SpotUI constructor hands its own
        // address to the button handler. A card that isn't found is passed as null and still gets
        // an entry.
        cards.emplace(std::piecewise_construct, std::forward_as_tuple(kind),
                      std::forward_as_tuple(card, kind, [self](const ExpeditionAreaData& data) {
                          if (self) self->OnReady2Search(data);
                      }));
    }
}

// The panels of one slot share one detail button; whichever of them hides switches it on again.
// The entries are built in place for the same reason as the cards.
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

// A missing district gives None, for which no card exists, so the whole slot stays hidden. NORMAL,
// ALLY and any type not named here share the Normal card.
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
    // Checked before anything is stored or shown, so an unknown field leaves the screen as it was.
    if (!area) {
        ZuLogger::LogError(pf::Format("Failed to find FieldTypeData. fieldType[{0}]", fieldType));
        return;
    }
    // Two separate members hold the same field number. Requests and the item popup read
    // p_FieldType; both are set here and cleared in Close, and have to be kept in step.
    p_FieldType = fieldType;
    p_fieldType = fieldType;
    p_first = data01;
    p_second = data02 ? std::optional<ExpeditionAreaData>(*data02) : std::nullopt;
    SetSprite(sprite_SelectedField.Get(), "MapOpen_" + area->MapCode(), true);
    if (pf::ui::Sprite* picture = sprite_SelectedField.Get())
        picture->transform()->SetLocalScale(picture->transform()->LocalScale() * 1.1f);
    SetLabel(label_Location.Get(), LocalizationDB::FieldName(static_cast<Model::FieldType>(fieldType)));
    SetLabel(label_ExploreRate.Get(), LocalizationDB::Dynamic("PVE_EXPEDITION_SELECT_PROGRESS_LABEL"));
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (const ExpeditionData* record = run ? run->GetField(fieldType) : nullptr)
        if (ZuUISlider* slider = slider_ExploreRate.Get())
            slider->SetUI(static_cast<float>(record->p_ExpeditionCount),
                          static_cast<float>(record->p_MaxExpeditionCount));
    SetActive(goExploreRate.Get(), fieldType != kSpotLaboratory);

    ChooseGuides();
    // Stands in for the guide when the team is empty: the cards then get skin code 0 and character
    // id 0. Testing guides for empty is enough for both indices, as the list holds none or two.
    const std::pair<std::int32_t, std::int32_t> none{0, 0};
    SetSpotUI(GetType(&data01), uiSpot_01, &data01, guides.empty() ? none : guides[0]);
    SetSpotUI(GetType(data02), uiSpot_02, data02, guides.empty() ? none : guides[1]);
    SetActive(true);
    // Has to follow SetSpotUI, because OpenDetail looks for the card that is shown and takes the
    // district from it; called earlier, it would open the previous district or nothing.
    OnDetail_01();
    if (data02) {
        SetActive(sprite_Arrow_02.Get(), true);
        SetActive(buttonDetailSpot_02.Get(), true);
        OnDetail_02();
    } else {
        SetActive(sprite_Arrow_02.Get(), false);
        // Needed on every opening with a single district, not just the first: Close hides all
        // panels, and their onClose has switched this button on again.
        SetActive(buttonDetailSpot_02.Get(), false);
    }
    ZuUIP_TutorialGuideUI::Show(ZuUIP_TutorialGuideUI::PVE_TUTORIAL_KEY_EXPEDITION_CHOICE, nullptr);
}

// At most one card per slot ends up shown. Null data hides them all, whatever kind says.
void ZuUIP_Expedition_SelectSpotUI::SetSpotUI(SpotType kind, Cards& cards, const ExpeditionAreaData* data,
                                              std::pair<std::int32_t, std::int32_t> guide) {
    for (auto& [cardKind, card] : cards) {
        if (cardKind == kind && data)
            card.Show(*data, guide.first, guide.second);
        else
            card.Hide();
    }
}

// Other panels are hidden just if they are shown, as Hide() has the side effect of switching the
// detail button on.
void ZuUIP_Expedition_SelectSpotUI::SetDetailSpotUI(SpotType kind, Panels& panels, const ExpeditionAreaData& data) {
    for (auto& [panelKind, panel] : panels) {
        if (panelKind == kind)
            panel.Show(data);
        else if (panel.p_shown())
            panel.Hide();
    }
}

// Uses the first shown card that has a district; SetSpotUI shows no more than one. If there is
// none, neither the panels nor the button change.
void ZuUIP_Expedition_SelectSpotUI::OpenDetail(Cards& cards, Panels& panels, pf::SceneObject* button) {
    for (auto& [kind, card] : cards) {
        if (!card.p_shown() || !card.p_Data) continue;
        const ExpeditionAreaData data = *card.p_Data;
        SetDetailSpotUI(kind, panels, data);
        // Must come after SetDetailSpotUI: replacing a panel of another kind hides the old one,
        // and that switches this button on. In the other order the button would stay visible
        // beside the open panel.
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
    // The payload holds the field number first and the district second. The number comes from the
    // screen because the panel passes on just its district.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_ITEM_DETAIL_POPUP, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE, {pf::Box(p_FieldType), pf::Box(*data)});
}

// Maps the district type to the event that follows once the choice is answered: PATH leads to the
// unlock step, SPECIAL, NORMAL and ALLY to battle preparation. Any other type is logged and
// nothing is sent.
void ZuUIP_Expedition_SelectSpotUI::OnReady2Search(const ExpeditionAreaData& data) {
    ZuE_EVENT_MESSAGE_ID next = ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION;
    switch (data.districtType) {
    case ZuE_AREA_FIELD_TYPE::PATH: {
        const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        // Becomes true if at least one area other than the laboratory is not open. With areas 101
        // open, 102 closed and 211 closed it is true because of 102; if 102 were open as well it
        // would stay false, since 211 doesn't count. Without a run it stays false too, and the
        // toast is shown.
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
    // The screen stays open until the answer arrives. The callback works with the field number and
    // district it is given, not with the screen's members, which Close clears. It posts the event
    // even if the screen is gone by then; the reference guards just the call to Close.
    protocol->OnSend_SelectDistrict(p_FieldType, &data,
                                    [self, next](std::int32_t fieldType, const ExpeditionAreaData& entered) {
                                        ZuPvEScene::RegistEvent(next, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE,
                                                                {pf::Box(fieldType), pf::Box(entered)});
                                        if (self) self->Close();
                                    });
}

// Goes back one layer at a time. With both detail panels open, the first call hides the two
// together and keeps the cards, and the second closes the screen. False tells the caller that
// nothing was open here to take the step.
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

// Hides every card and panel whether shown or not, which empties their districts and leaves both
// detail buttons switched on for the next opening to sort out. p_first and p_second keep the last
// districts.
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
