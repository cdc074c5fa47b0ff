/*
 * Turns a stance and five rates into icon, texts and label positions. Awake fills the widget
 * references that are still empty, and SetDesc reads the public stance field, so stance has to be
 * set before SetDesc runs. The rates go through a local table, GetColor and GetPercentText shape
 * each text, and a second pass places the labels that were written. The selected look is handled
 * apart from this and touches no text.
 */
#include "battle/session/skills/CharacterStanceButton.h"

#include <array>
#include <utility>

#include "battle/session/hud/HudWidgets.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "core/text/LocalizationDB.h"
#include "data/model/CharacterExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::CharacterStanceExtension;

// A reference that is already set is kept; the lookup by child name only fills gaps.
void CharacterStanceButton::Awake() {
    using dw::hud::ComponentAt;
    pf::SceneObject* owner = gameObject();
    if (!iconStance) iconStance = ComponentAt<pf::ui::Sprite>(owner, "Icon");
    if (!buttonStance) buttonStance = ComponentAt<pf::ui::Sprite>(owner, "Button");
    if (!labelName) labelName = ComponentAt<pf::ui::Label>(owner, "Name");
    if (!labelOffenceRate) labelOffenceRate = ComponentAt<pf::ui::Label>(owner, "Offence");
    if (!labelDeffenceRete) labelDeffenceRete = ComponentAt<pf::ui::Label>(owner, "Defence");
    if (!labelFindEnemyRate) labelFindEnemyRate = ComponentAt<pf::ui::Label>(owner, "FindEnemy");
    if (!labelBeFindRate) labelBeFindRate = ComponentAt<pf::ui::Label>(owner, "BeFind");
    if (!labelBasicRate) labelBasicRate = ComponentAt<pf::ui::Label>(owner, "Basic");
    if (!selectedBackground) selectedBackground = ComponentAt<pf::ui::Sprite>(owner, "Selected");
}

void CharacterStanceButton::SetDesc(float offenceRate, float deffenceRate, float findEnemyRate, float beFindRate,
                                    float itemFindRate) {
    if (iconStance) iconStance->SetSpriteName(CharacterStanceExtension::GetSpriteName(stance));
    if (labelName) labelName->SetText(CharacterStanceExtension::GetName(stance));

    struct Row {
        pf::ui::Label* label;
        float rate;
        const char* key;
        bool reversed;
    };
    // Table order is stacking order. Only being found is reversed, so a rate of 0.1 there takes
    // kLossColor while 0.1 offence takes kGainColor.
    const std::array<Row, 5> rows{{{labelOffenceRate.Get(), offenceRate, "공격력", false},
                                   {labelDeffenceRete.Get(), deffenceRate, "방어력", false},
                                   {labelFindEnemyRate.Get(), findEnemyRate, "적 발견", false},
                                   {labelBeFindRate.Get(), beFindRate, "발견될 확률", true},
                                   {labelBasicRate.Get(), itemFindRate, "아이템 발견률", false}}};
    std::vector<pf::ui::Label*> written;
    for (const Row& row : rows) {
        // A skipped row takes no slot, so the rows below it move up and leave no gap.
        if (row.rate == 0.f || !row.label) continue;
        row.label->SetText(pf::Format("{0}{1} [b]{2}[/b][-]", GetColor(row.rate, row.reversed),
                                      LocalizationDB::Dynamic(row.key), GetPercentText(row.rate)));
        written.push_back(row.label);
    }
    // Stacked from the top, 40 apart, centred on the button.
    const int count = static_cast<int>(written.size());
    // Placement needs the final count, hence a second loop. The mean height is 50 for any count:
    // three rows land at 90, 50 and 10, two at 70 and 30, one at 50.
    for (int i = 0; i < count; ++i) {
        pf::Transform* at = written[i]->transform();
        pf::Vector3 position = at->LocalPosition();
        position.y = static_cast<float>(count * 20 + 30 - i * 40);
        at->SetLocalPosition(position);
    }
}

// Zero is neutral whichever way the row is read. SetDesc drops zero rates beforehand, so
// kNoneColor serves other callers.
std::string CharacterStanceButton::GetColor(float rate, bool isReverse) {
    if (rate > 0.f) return isReverse ? kLossColor : kGainColor;
    if (rate < 0.f) return isReverse ? kGainColor : kLossColor;
    return kNoneColor;
}

std::string CharacterStanceButton::GetPercentText(float rate) { return Ingame_Basic::GetStancePercentText(rate); }

void CharacterStanceButton::SetSelectedBackground(bool isSelected) {
    if (buttonStance) buttonStance->SetGray(isSelected);
    if (selectedBackground) selectedBackground->gameObject()->SetActive(isSelected);
}
