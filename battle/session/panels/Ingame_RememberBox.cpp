/*
 * Lays out a row of four item boxes, fills them from a list handed in by the caller, and turns a
 * tap on a filled box into a search for its item. BuildTemplate creates the object tree and
 * _OnCreate looks the same objects up again by path, so a renamed child has to change in both.
 * SetRememberBox and ClearRememberBox write the boxes, and RememberSearch later reads the
 * fieldItem they left there. A tap runs from the button callback through OnClickRememberItem to
 * RememberSearch, and then the popup closes.
 */
#include "battle/session/panels/Ingame_RememberBox.h"

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Texture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ButtonProperty.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

constexpr int kRememberPanelDepth = 20;
// Distance between box centres; with boxes 100 wide it leaves a gap of 10 between neighbours.
constexpr float kRememberBoxStep = 110.f;
constexpr int kRememberBoxSize = 100;
constexpr int kRememberBoxDepth = 2;
constexpr std::int32_t kPrisonCamp = 23; // RIZERAD: the match's start area, which a search cannot leave

// Yields null both when the path does not exist and when the object lacks a T, so callers need a
// single null check.
template <class T>
T* ComponentAt(pf::Transform* box, const char* path) {
    pf::Transform* at = box->Find(path);
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

void Ingame_RememberBox::BuildTemplate(pf::SceneObject& root) {
    // A popup over the HUD: the boxes in one row across the screen's middle.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetAlpha(0.f);
    panel->SetDepth(kRememberPanelDepth);
    pf::SceneObject* grid = pf::CreateChild(root, "Remember_Box_Grid", pf::TemplateRoot::UI);
    for (int i = 0; i < SLOT_MAX_COUNT; ++i) {
        // Centres the row on x = 0: with four boxes the offsets are -1.5, -0.5, 0.5 and 1.5 steps,
        // which gives x = -165, -55, 55 and 165.
        const float x = kRememberBoxStep * (static_cast<float>(i) - static_cast<float>(SLOT_MAX_COUNT - 1) / 2.f);
        pf::SceneObject* box =
            dw::templates::Place(*grid, pf::Format("Box_0{0}", i + 1).c_str(), x, 0.f, pf::TemplateRoot::UI);
        pf::CreateChild(*box, "Empty", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* tap = dw::templates::Hit<pf::ui::Sprite>(*box, "BG", 0.f, 0.f, kRememberBoxSize,
                                                                  kRememberBoxSize, kRememberBoxDepth,
                                                                  pf::TemplateRoot::UI)
                                   ->gameObject();
        tap->AddComponent<ZuUIButton>();
        // Zero-based, unlike the object's name: Box_03 carries 2. RememberSearch uses this number
        // directly as the index into RememberBox.
        tap->AddComponent<ButtonProperty>()->optionNumber = i;
        pf::CreateChild(*box, "Tx_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        pf::CreateChild(*box, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*box, "Label_Point", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*box, "BrokenMark", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    }
    // Added after the boxes exist, because _OnCreate searches for them by name.
    root.AddComponent<Ingame_RememberBox>();
    root.SetActive(false);
}

void Ingame_RememberBox::_OnCreate() {
    SetOption(Options::Closable);
    // Without a running session or game context, maxCount keeps the default from its declaration.
    if (const Ingame* session = Ingame::inst(); session && session->game) maxCount = session->game->MaxMemoryItemCount;
    pf::Transform* root = gameObject()->transform();
    for (int i = 0; i < SLOT_MAX_COUNT; ++i) {
        RememberBoxStruct& box = RememberBox[static_cast<std::size_t>(i)];
        pf::Transform* at = root->Find(pf::Format("Remember_Box_Grid/Box_0{0}", i + 1));
        if (!at) {
            ZuLogger::LogError(pf::Format("[Ingame_RememberBox] no box {0}", i + 1));
            // The slot keeps its null references. The methods that write a box test each reference
            // first, so the remaining boxes go on working.
            continue;
        }
        if (pf::Transform* empty = at->Find("Empty")) box.EmptyLock = empty->gameObject();
        if (pf::Transform* broken = at->Find("BrokenMark")) box.broken_mark = broken->gameObject();
        box.collider = ComponentAt<pf::BoxCollider>(at, "BG");
        box.ItemIcon = ComponentAt<pf::ui::TextureWidget>(at, "Tx_Item");
        box.Name = ComponentAt<pf::ui::Label>(at, "Label_Name");
        box.Point = ComponentAt<pf::ui::Label>(at, "Label_Point");
        if (pf::Transform* bg = at->Find("BG"))
            if (auto* tap = bg->gameObject()->GetComponent<ZuUIButton>()) {
                // The callback runs long after this loop, so it holds the property through a
                // pf::Ref and looks it up again on each tap; if the property is gone, the tap does
                // nothing.
                pf::Ref<ButtonProperty> property(bg->gameObject()->GetComponent<ButtonProperty>());
                tap->EventClick([this, property] {
                    if (const ButtonProperty* live = property.Get()) OnClickRememberItem(*live);
                });
            }
        // Puts the box into its empty state at once, so that it shows no stale parts and takes no
        // taps before the first list arrives.
        Empty(box);
    }
}

// Switches a box between its empty and filled looks. Only EMPTY clears the icon and texts; for
// other types they stay as ShowItem wrote them. The broken mark needs both a filled box and the
// broken flag, so it cannot stay lit on an emptied box.
void Ingame_RememberBox::RememberBoxStruct::SetType(RememberBoxType type, bool broken) {
    const bool empty = type == RememberBoxType::EMPTY;
    if (empty && ItemIcon) ItemIcon->SetMainTexture(nullptr);
    if (EmptyLock) EmptyLock->SetActive(empty);
    // An empty box loses its tap area, so a tap on it does not reach the button.
    if (collider) collider->SetEnabled(!empty);
    if (empty) {
        if (Name) Name->SetText({});
        if (Point) Point->SetText({});
    }
    if (broken_mark) broken_mark->SetActive(!empty && broken);
}

// Dropping the stored item matters as much as the look: RememberSearch decides by fieldItem
// whether there is something to search for.
void Ingame_RememberBox::Empty(RememberBoxStruct& box) {
    box.fieldItem.reset();
    box.SetType(RememberBoxType::EMPTY, false);
}

void Ingame_RememberBox::ShowItem(RememberBoxStruct& box, const Duskwarden::Model::FieldItem& item) {
    // Stores the item in the box itself, so a later search does not depend on the caller's list
    // still being there.
    box.fieldItem = item;
    if (box.ItemIcon) {
        const ItemDB* items = GameDB::item();
        // If the item table is not available the icon is cleared, so the previous item's picture
        // does not stay beside the new name.
        box.ItemIcon->SetMainTexture(items ? items->GetIconTexture(item.item) : nullptr);
    }
    if (box.Name) box.Name->SetText(item.GetFieldCompleteName());
    if (box.Point) box.Point->SetText(item.GetFieldCompletePoint());
    // Comes after the content is written, since SetType only toggles the visible parts and the
    // collider for a filled box.
    box.SetType(RememberBoxType::ITEM, item.weaponAlmostBroken);
}

// Rewrites all four boxes on every call, so a shorter list also clears what a longer one left.
// With six items the button gets 6 and items 4 and 5 have no box; with two, boxes 2 and 3 are
// emptied.
void Ingame_RememberBox::SetRememberBox(const std::vector<Duskwarden::Model::FieldItem>& items) {
    const int count = static_cast<int>(items.size());
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetRememberButton(count > 0, count > 0 ? count : 0);
    curCount = count;
    for (int i = 0; i < SLOT_MAX_COUNT; ++i) {
        RememberBoxStruct& box = RememberBox[static_cast<std::size_t>(i)];
        if (i < count)
            ShowItem(box, items[static_cast<std::size_t>(i)]);
        else
            Empty(box);
    }
}

void Ingame_RememberBox::ClearRememberBox() {
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetRememberButton(false, 0);
    for (RememberBoxStruct& box : RememberBox) Empty(box);
}

// The rest is ended before the search is started. close() runs whatever RememberSearch decides, so
// a refused search or an empty box also dismisses the popup.
void Ingame_RememberBox::OnClickRememberItem(const ButtonProperty& property) {
    ZuLogger::Debug("[OnClickRemmeberItem]");
    if (CastingUI* casting = CastingUI::Instance(); casting && casting->GetRestStatus(false))
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->EndRest();
    RememberSearch(property.optionNumber);
    close();
}

void Ingame_RememberBox::RememberSearch(int index) {
    if (index < 0 || index >= SLOT_MAX_COUNT) return;
    Ingame* session = Ingame::inst();
    // Checked before the box is read, so in this area even an empty box produces the log line, and
    // no search is started.
    if (session && session->player && session->player->currentFieldType == kPrisonCamp) {
        session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic("빨리 이곳을 빠져나가자"));
        return;
    }
    const RememberBoxStruct& box = RememberBox[static_cast<std::size_t>(index)];
    // Guards direct calls with the index of an empty box, which the disabled collider does not
    // stop.
    if (!box.fieldItem) return;
    if (SearchManager* search = SearchManager::Instance()) search->SearchFieldItem(*box.fieldItem);
}
