/*
 * Gives the battle widgets their shared visibility, anchoring, marker lookup and ticking. Open and
 * Close both end in the virtual SetActive, which switches the widget's scene object. StartProgress
 * puts the virtual Progress on the battle ticker, and OnDestroy takes it off again.
 */
#include "battle/panels/ZuBattleUI.h"

#include "battle/session/IngameProgress.h"
#include "core/app/ZuAttributeManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/RectBase.h"
#include "platform/ui/UiRoot.h"

const ZuBattleUIAttribute* ZuBattleUI::MarkerOf(const std::type_info& type) {
    return ZuAttributeManager::Instance().GetIngameUIAttributeInfo(type);
}

std::string ZuBattleUI::MissingMarkerMessage(const std::type_info& type) {
    return pf::Format("{0} Not Implemented CustomAttribute. Please Add {1}.", dw::PlainClassName(type),
                      "ZuBattleUIAttribute");
}

void ZuBattleUI::Open() { SetActive(true); }

// OnBack decides the new state, so an override that answers true would leave the widget active
// after Close.
void ZuBattleUI::Close() { SetActive(OnBack()); }

void ZuBattleUI::SetActive(bool active) { gameObject()->SetActive(active); }

bool ZuBattleUI::IsActive() const { return gameObject()->ActiveInHierarchy(); }

void ZuBattleUI::SetAnchor(pf::SceneObject* target, int left, int bottom, int right, int top) {
    if (!target) return;
    auto* widget = target->GetComponent<pf::ui::RectBase>();
    if (!widget) return;
    pf::ui::UiRoot* root = widget->Root();
    if (!root) return;
    widget->SetAnchor(root->transform(), left, bottom, right, top);
}

std::vector<ZuE_BattleUIGroupType> ZuBattleUI::Groups() const {
    // typeid(*this) names the object's own subclass, so this base method finds the marker of the
    // concrete widget.
    const ZuBattleUIAttribute* marker = MarkerOf(typeid(*this));
    return marker ? marker->groups() : std::vector<ZuE_BattleUIGroupType>{};
}

void ZuBattleUI::StartProgress() {
    if (IngameProgress* ticker = IngameProgress::Instance()) ticker->p_updateObservers().Add(this, &ZuBattleUI::Progress);
}

void ZuBattleUI::StopProgress() {
    if (IngameProgress* ticker = IngameProgress::Current()) ticker->p_updateObservers().Remove(this, &ZuBattleUI::Progress);
}

// A subclass that overrides this has to call it, or its tick stays subscribed.
void ZuBattleUI::OnDestroy() { StopProgress(); }
