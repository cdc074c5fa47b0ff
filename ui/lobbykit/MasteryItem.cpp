/*
 * Ties one mastery entry (weapon icon, grade label and tooltip) to the children of a screen
 * object. Create finds the parts, wires the clicks and hands the entry back hidden; SetMasteryInfo
 * then fills and shows it. SetMasteryTooltip stores the character number, which the tooltip
 * button's click reads later to write the description.
 */
#include "ui/lobbykit/MasteryItem.h"

#include <string>

#include "core/Hooks.h"
#include "core/app/CoreGameTables.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

namespace {

pf::SceneObject* ObjectAt(pf::Transform* root, const char* path) {
    pf::Transform* found = root->Find(path);
    return found ? found->gameObject() : nullptr;
}

} // namespace

// Gives null when the object, its sprite or its "Label" child's label is missing. The tooltip
// parts may be absent: each use of them checks first.
std::shared_ptr<MasteryItem> MasteryItem::Create(pf::Transform* at) {
    if (!at) return nullptr;
    auto* sprite = at->GetComponent<pf::ui::Sprite>();
    pf::Transform* labelAt = at->Find("Label");
    auto* label = labelAt ? labelAt->GetComponent<pf::ui::Label>() : nullptr;
    if (!sprite || !label) {
        ZuLogger::LogError("[MasteryItem.Create] no sprite or Label under " + at->gameObject()->Name());
        return nullptr;
    }
    auto item = std::make_shared<MasteryItem>();
    item->masteryTransform = pf::Ref<pf::Transform>(at);
    item->masterySprite = pf::Ref<pf::ui::Sprite>(sprite);
    item->masteryLabel = pf::Ref<pf::ui::Label>(label);
    if (pf::Transform* desc = at->Find("TooltipButton/Container/Contents"))
        item->masteryDescLabel = pf::Ref<pf::ui::Label>(desc->GetComponent<pf::ui::Label>());
    item->tooltipButton = pf::Ref<pf::SceneObject>(ObjectAt(at, "TooltipButton"));
    item->tooltipContentsButton = pf::Ref<pf::SceneObject>(ObjectAt(at, "TooltipButton/Container/Contents"));
    // The same object as the button, so SetMasteryTooltip hides the button together with the
    // container beneath it.
    item->tooltip = item->tooltipButton;
    item->descContainer = pf::Ref<pf::SceneObject>(ObjectAt(at, "TooltipButton/Container"));

    // The click handlers hold the item weakly: a strong capture would keep it alive as long as a
    // button keeps its handler. After the item is gone, a click does nothing.
    std::weak_ptr<MasteryItem> weak = item;
    if (item->tooltipButton) {
        ZuUIButton::EventClick(item->tooltipButton.Get(), [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->descContainer) self->descContainer->SetActive(true);
            // Reads the number at the click, so the text follows the latest SetMasteryTooltip.
            self->SetTooltipContents(self->_characterNumber);
        });
    }
    if (item->tooltipContentsButton) {
        ZuUIButton::EventClick(item->tooltipContentsButton.Get(), [weak] {
            auto self = weak.lock();
            if (self && self->descContainer) self->descContainer->SetActive(false);
        });
    }
    at->gameObject()->SetActive(false);
    return item;
}

void MasteryItem::SetMasteryInfo(int weaponType, float familiarity, float additionalFamiliarity) {
    SetMasterySprite(weaponType);
    SetMasteryValue(weaponType, familiarity, familiarity + additionalFamiliarity);
    // Shown last, once icon and grade are in place.
    if (masteryTransform) masteryTransform->gameObject()->SetActive(true);
}

void MasteryItem::SetMasterySprite(int weaponType) {
    if (!masterySprite) return;
    // Logs the name about to be replaced, not the new one.
    ZuLogger::DebugHighlight("[MasteryItem.SetMasterySprite] sprite name : " + masterySprite->SpriteName());
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    masterySprite->SetSpriteName(gameTables ? gameTables->WeaponIconName(weaponType) : std::string());
}

void MasteryItem::SetMasteryValue(int weaponType, float baseFamiliarity, float /*maxFamiliarity*/) {
    if (!masteryLabel) return;
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    masteryLabel->SetText(gameTables ? gameTables->MasteryGradeName(weaponType, baseFamiliarity) : std::string());
}

// Stores the number even when the tooltip is hidden, and leaves the description text to the click.
void MasteryItem::SetMasteryTooltip(bool isRandomMastery, int characterNumber) {
    _characterNumber = characterNumber;
    if (tooltip) tooltip->SetActive(isRandomMastery);
}

// The number completes the text key: character 7 reads "Lobby_RUI/Character/Mastery_INFO_7".
void MasteryItem::SetTooltipContents(int characterNumber) {
    ZuLogger::Debug("[MasteryItem.SetTooltipContents] characterNumber is " + std::to_string(characterNumber));
    if (masteryDescLabel)
        masteryDescLabel->SetText(
            LocalizationDB::Dynamic("Lobby_RUI/Character/Mastery_INFO_" + std::to_string(characterNumber)));
}
