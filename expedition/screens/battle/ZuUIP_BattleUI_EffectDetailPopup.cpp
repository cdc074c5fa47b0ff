/*
 * Shows a popup that lists the skill effects of one unit. An event from the scene's event manager
 * brings the unit and its effects; OnEvent activates the popup, writes the title and hands the
 * list to the scroll view, whose rows each draw one effect. Closing empties and hides the popup
 * but keeps it registered as a receiver, which lasts until OnDestroy.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectDetailPopup.h"

#include <memory>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {
using EffectDetailList = std::vector<std::shared_ptr<ZuPvESkillEffectBase>>;
} // namespace

void ZuUIP_BattleUI_EffectDetailPopup::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* background = pf::CreateChild(root, "Sprite_Bg", pf::TemplateRoot::UI);
    background->AddComponent<pf::ui::Sprite>();
    // The background needs a collider like the close button, since Initialize binds a closing
    // click to both.
    background->AddComponent<pf::BoxCollider>();
    pf::CreateChild(root, "Label_Title", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* view = pf::CreateChild(root, "ScrollView", pf::TemplateRoot::UI);
    view->AddComponent<pf::ui::Panel>();
    // The list finds its container when it wakes, so the container comes first.
    auto* grid = pf::CreateChild(*view, "Grid", pf::TemplateRoot::UI)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    pf::SceneObject* close = pf::CreateChild(root, "Button_Close", pf::TemplateRoot::UI);
    close->AddComponent<pf::ui::Sprite>();
    close->AddComponent<pf::BoxCollider>();
    // Added last, when the children that Initialize finds by name already exist.
    root.AddComponent<ZuUIP_BattleUI_EffectDetailPopup>();
}

// Has two separately guarded parts. Lookups and click handlers are set up once, while registration
// is tried again on a later call if the event manager did not exist yet.
void ZuUIP_BattleUI_EffectDetailPopup::Initialize() {
    if (!_initialized) {
        _initialized = true;
        _titleLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Title", true));
        _scrollView = pf::Ref<ZuUIScrollView>(FindComponent<ZuUIScrollView>(transform(), "ScrollView", true));
        if (ZuUIScrollView* view = _scrollView.Get()) {
            view->p_findAlreadyItem(false);
            view->SetTemplate(ITEM_TEMPLATE);
        }
        // The click handlers capture this reference and test it before use, so a click does
        // nothing once the reference is empty.
        pf::Ref<ZuUIP_BattleUI_EffectDetailPopup> self(this);
        for (const char* closer : {"Button_Close", "Sprite_Bg"})
            ZuUIButton::EventClick(
                gameObject(), closer,
                [self] {
                    if (self) self->Close();
                },
                ZuE_SOUND_FX_TYPE::UI_BTN);
    }
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_BattleUI_EffectDetailPopup::OnDestroy() {
    // Unregisters only what was registered, and only while the event manager still exists, as it
    // may be gone before the popup.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

// Returns true only when the popup was open and this call closed it; a hidden popup returns false
// and changes nothing.
bool ZuUIP_BattleUI_EffectDetailPopup::OnBack() {
    if (!activeSelf()) return false;
    Close();
    return true;
}

// Accepts a single event id and logs any other as not defined.
void ZuUIP_BattleUI_EffectDetailPopup::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    if (eventMessage.eventId !=
        static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP)) {
        Duskwarden::Event::LogNotDefinedEvent(eventMessage);
        return;
    }
    // Parameter 0 is the unit and parameter 1 the effect list, held as exactly EffectDetailList.
    // If either is missing or of another type, the event is dropped before anything changes, so an
    // open popup keeps its content. An empty list is still accepted and opens the popup with just
    // its title.
    const auto unit = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryObject<ZuPvECharacter>();
    const auto* effects = eventMessage.param.size() < 2 ? nullptr : eventMessage.param[1].TryValue<EffectDetailList>();
    if (!unit || !effects) return;
    gameObject()->SetActive(true);
    SetLabel(_titleLabel.Get(),
             LocalizationDB::StringFormat("PVE_STATE_CONDITION_POPUP_TITLE_01", unit->p_className()));
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetData(*effects, true);
}

// Shared by the back action and both click targets. Title and rows are emptied before hiding, so
// the next opening does not start with the previous unit's content.
void ZuUIP_BattleUI_EffectDetailPopup::Close() {
    SetLabel(_titleLabel.Get(), "");
    if (ZuUIScrollView* view = _scrollView.Get()) view->Clear(false);
    gameObject()->SetActive(false);
}

void ZuUIP_BattleUI_EffectDetailPopup_Item::BuildTemplate(pf::SceneObject& root) {
    SkillLineParts::Build(root);
    root.AddComponent<ZuUIP_BattleUI_EffectDetailPopup_Item>();
}

void ZuUIP_BattleUI_EffectDetailPopup_Item::_Init() { _line.Find(transform()); }

// The value must hold a shared_ptr to the base effect type. The pointer form of any_cast yields
// null for any other type, even a shared_ptr to a derived effect, instead of throwing; the row
// then stays as it was.
void ZuUIP_BattleUI_EffectDetailPopup_Item::SetData(const std::any& data) {
    const auto* effect = std::any_cast<std::shared_ptr<ZuPvESkillEffectBase>>(&data);
    if (!effect || !*effect) return;
    // Finds the row's parts on demand, in case data arrives before _Init has run.
    if (!_line.Found()) _Init();
    _line.Show((*effect)->GetIconName(), (*effect)->GetSkillName(), (*effect)->GetSkillDesc());
}

void ZuUIP_BattleUI_EffectDetailPopup_Item::_Clear() { _line.Clear(); }

} // namespace Duskwarden::PvE
