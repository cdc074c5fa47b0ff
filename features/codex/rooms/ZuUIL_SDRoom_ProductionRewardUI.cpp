/*
 * Presents the rewards of a collected production as a row of reusable item cells with an opening
 * animation. BuildTemplate and BuildItemTemplate create the object trees, and Initialize finds
 * their parts again by name or component type, so names have to agree on both sides. Show then
 * drives the rest: it grows the item pool through AddItem, fills or hides each item, sizes the
 * grid's cells and starts the tweens. Items are kept between calls, and closing the panel only
 * deactivates it.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardUI.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardItemUI.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "startup/ZuResourceManager.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

namespace {

// Three objects that carry the same title text. BuildTemplate creates them and Initialize fills
// them from this one list, so a name added here is handled in both.
constexpr const char* kRewardTitles[] = {"Label_GetReward", "Label_GetReward (1)", "Label_GetReward (2)"};

} // namespace

void ZuUIL_SDRoom_ProductionRewardUI::Initialize() {
    pf::SceneObject* go = gameObject();
    for (const char* title : kRewardTitles)
        SetLabel(transform(), title, LocalizationDB::Dynamic("AVATAR_ROOM_GENERATE_COMPLETE_LABEL_01"));
    SetLabel(transform(), "Label_Desc", LocalizationDB::Dynamic("AVATAR_ROOM_GENERATE_COMPLETE_LABEL_02"));
    goRewardBG = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "SpriteBG"));
    if (pf::SceneObject* background = goRewardBG.Get()) {
        twScale = pf::Ref<pf::ui::TweenScale>(background->GetComponent<pf::ui::TweenScale>());
        twAlpha = pf::Ref<pf::ui::TweenAlpha>(background->GetComponent<pf::ui::TweenAlpha>());
    }
    grid = pf::Ref<pf::ui::Grid>(go->GetComponentInChildren<pf::ui::Grid>(true));
    template_DNA = ZuResourceManager::RegisteredTemplate(ITEM_TEMPLATE_NAME);
    if (!template_DNA) ZuLogger::LogError(std::string("[ZuUIL_SDRoom_ProductionRewardUI] no template : ") + ITEM_TEMPLATE_NAME);
    // The click handler holds a reference that is tested when the click arrives, so it does
    // nothing if the panel is gone by then.
    pf::Ref<ZuUIL_SDRoom_ProductionRewardUI> self(this);
    ZuUIButton::EventClick(go, "Sprite_BlockBG", [self] {
        if (self) self->Hide();
    });
}

void ZuUIL_SDRoom_ProductionRewardUI::Hide() { SetActive(false); }

// The result tells the caller whether the back key was used up: false while the panel is not
// visible, so the key can go to something else.
bool ZuUIL_SDRoom_ProductionRewardUI::OnBack() {
    if (!activeInHierarchy()) return false;
    Hide();
    return true;
}

// Adds at most one item, initialized but not yet filled. Failure shows only as an unchanged
// rewardItems size, which is what Show checks to end its loop.
void ZuUIL_SDRoom_ProductionRewardUI::AddItem() {
    pf::ui::Grid* cells = grid.Get();
    if (!template_DNA || !cells) return;
    pf::SceneObject* object = pf::BuildTemplate(template_DNA, cells->gameObject());
    auto* item = object ? object->GetComponent<ZuUIL_SDRoom_ProductionRewardItemUI>() : nullptr;
    if (!item) {
        // The object was built under the grid already; left there it would be a child that
        // rewardItems does not know and Show could never hide.
        if (object) pf::DestroyImmediate(object);
        ZuLogger::LogError(std::string("[ZuUIL_SDRoom_ProductionRewardUI] no item in : ") + ITEM_TEMPLATE_NAME);
        // Forgetting the template makes later calls return at the first check, so this error is
        // logged once rather than on every Show.
        template_DNA = nullptr;
        return;
    }
    item->Initialize();
    rewardItems.push_back(item);
}

void ZuUIL_SDRoom_ProductionRewardUI::ResetTween() {
    if (pf::ui::TweenScale* scale = twScale.Get()) scale->ResetToBeginning();
    if (pf::ui::TweenAlpha* alpha = twAlpha.Get()) alpha->ResetToBeginning();
}

void ZuUIL_SDRoom_ProductionRewardUI::PlayTween() {
    if (pf::ui::TweenScale* scale = twScale.Get()) scale->PlayForward();
    if (pf::ui::TweenAlpha* alpha = twAlpha.Get()) alpha->PlayForward();
}

void ZuUIL_SDRoom_ProductionRewardUI::Show(const std::vector<Goods>& rewards) {
    SetActive(true);
    // The tweens are rewound before the items are filled and played only after the grid is laid
    // out, so the animation runs from its start over the finished content.
    ResetTween();
    // The pool only grows. With 3 items from before and 5 rewards, two are made; a following Show
    // with 2 rewards makes none and hides the items at indexes 2 to 4.
    while (rewardItems.size() < rewards.size()) {
        const std::size_t before = rewardItems.size();
        AddItem();
        if (rewardItems.size() == before) break; // no template: show what there is
    }
    const SignatureDB* signatures = GameDB::signature();
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        ZuUIL_SDRoom_ProductionRewardItemUI* item = rewardItems[i];
        if (i >= rewards.size()) {
            item->SetActive(false);
            continue;
        }
        const std::string& subType = rewards[i].subType();
        const SignatureData* signature = nullptr;
        if (signatures && signatures->TryGetSignatureData(subType, signature)) {
            item->Set(signature);
            ZuLogger::Log("[Production Reward] DNA[" + subType + "]");
        }
    }
    if (pf::ui::Grid* cells = grid.Get()) {
        // The check avoids a division by zero; with no rewards the old width stays. On a screen
        // 1280 wide, 4 rewards would give 320 and are capped at 200, while 8 rewards give 160
        // each.
        if (!rewards.empty())
            cells->cellWidth = static_cast<float>(std::min<int>(MAX_CELL_WIDTH, pf::Screen::Width() / static_cast<int>(rewards.size())));
        cells->Reposition();
    }
    PlayTween();
}

void ZuUIL_SDRoom_ProductionRewardUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    Hit<pf::ui::Sprite>(root, "Sprite_BlockBG", 0, 0, 1280, 720, 60);
    pf::SceneObject* background = Place(root, "SpriteBG", 0, 0);
    background->AddComponent<pf::ui::Sprite>()->SetDepth(61);
    // Both tweens start disabled, since PlayTween is what sets them going once Show has prepared
    // the content.
    background->AddComponent<pf::ui::TweenScale>()->SetEnabled(false);
    background->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    for (const char* title : kRewardTitles) Caption(*background, title, 0, 200, 62);
    Caption(*background, "Label_Desc", 0, -200, 62);
    Place(*background, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    root.AddComponent<ZuUIL_SDRoom_ProductionRewardUI>();
}

void ZuUIL_SDRoom_ProductionRewardUI::BuildItemTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Item depths start at 63, above the panel's blocker at 60, background at 61 and texts at 62;
    // the item's own labels at 68 leave room for the icon built from 63.
    Place(root, "Sprite_TypeBG", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(63);
    ZuUIL_Dna_Icon::Build(*Place(root, "DnaIcon", 0, 20), 63);
    Caption(root, "Label_Type", 0, -60, 68);
    Caption(root, "Label_Name", 0, -90, 68);
    root.AddComponent<ZuUIL_SDRoom_ProductionRewardItemUI>();
}
