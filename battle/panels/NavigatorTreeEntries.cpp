/*
 * Draws the crafting recipe of one target item, either as an indented tree with a row per recipe
 * line or as a summary of four text blocks. Both views are filled through UpdateMaterials, which
 * remembers the recipe, switches the views, fills the chosen one and then measures it to size the
 * background and the scroll area. The remembered recipe lets a view switch or a map change redraw
 * without a new one from the caller. Tree rows are pooled and reused between drawings, so each
 * drawing first resets them. The measured size is kept in currentWidth and currentHeight, from
 * which Open restores the background that Close collapses.
 */
#include "battle/panels/NavigatorTreeEntries.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/panels/NaviInfo.h"
#include "battle/panels/NavigatorMatch.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"

using Duskwarden::Model::FieldItem;

namespace {

constexpr pf::Color32 kMakeableColour{51, 255, 0, 255};
constexpr pf::Color32 kHeldColour{255, 255, 255, 255};
// Wrap length of the three comma-separated summary blocks; the formula block sets its own line
// breaks and is not wrapped.
constexpr int kWrapLength = 26;
// NextFieldText stops listing areas once their summed weight reaches this: an ordinary area adds
// 1.0, a warning area 0.7 and a restricted one nothing.
constexpr double kRecommendedWeight = 3.0;

void NavigatorTreeEntriesShow(pf::SceneObject* part, bool on) {
    if (part) part->SetActive(on);
}

pf::SceneObject* NavigatorTreeEntriesChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// The label resizes with its text, so its Width() can serve as the text width when the rows and
// blocks are measured.
pf::ui::Label* FreeLabel(pf::SceneObject& parent, const std::string& name) {
    auto* label = NavigatorTreeEntriesChild(parent, name)->AddComponent<pf::ui::Label>();
    label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
    return label;
}

// An absent item gives an empty name, so callers can build their texts without checking for null.
std::string ItemName(const ItemData* item) { return item ? item->GetItemName() : std::string(); }

std::string FieldName(std::int32_t area) {
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* row = fields ? fields->Find(area) : nullptr;
    return row ? row->Name() : std::string();
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// An item missing from the map counts as zero held.
std::int32_t CountOf(const NeedItemMap& map, const ItemData* item) {
    const std::int32_t* count = map.Find(item);
    return count ? *count : 0;
}

} // namespace

// ---- NavigatorTreeEntry ----

void NavigatorTreeEntry::BuildTemplate(pf::SceneObject& row) {
    // The part names must match those in FindParts. The row component itself is added by
    // NavigatorTreeEntries::BuildTemplate once these parts exist.
    row.AddComponent<pf::ui::Widget>();
    NavigatorTreeEntriesChild(row, "iconBg")->AddComponent<pf::ui::Sprite>();
    NavigatorTreeEntriesChild(row, "icon")->AddComponent<pf::ui::Sprite>();
    FreeLabel(row, "desc");
}

void NavigatorTreeEntry::Awake() { FindParts(); }

// Looks up only the parts still missing, so it can be repeated at little cost. The status methods
// call it again and so do not depend on Awake having run first.
void NavigatorTreeEntry::FindParts() {
    if (!desc) ZuObjectFinder::FindComponent(gameObject(), "desc", desc, false);
    if (!icon) ZuObjectFinder::FindComponent(gameObject(), "icon", icon, false);
    if (!iconBg) iconBg = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "iconBg"));
}

// The local position, rotation and scale are reset after the parent changes, so a row moved from
// another place in the tree carries no old offset along. Without a parent the layer stays as it
// was.
void NavigatorTreeEntry::InitChild(pf::Transform* parent) {
    pf::Transform* self = transform();
    self->SetParent(parent, false);
    self->SetLocalPosition(pf::Vector3{0.f, 0.f, 0.f});
    self->SetLocalRotation(pf::Quaternion::identity);
    self->SetLocalScale(pf::Vector3{1.f, 1.f, 1.f});
    if (parent) gameObject()->SetLayer(parent->gameObject()->Layer());
}

// A material row becomes a transform child of its product's row. Its position is therefore
// relative to that row, and indents add up with depth.
void NavigatorTreeEntry::MoveChild(NavigatorTreeEntry& row) { row.InitChild(transform()); }

// Undoes the nesting and links of the previous drawing. A row without treeItem counts as spare:
// UpdateStatus and GetLongestWidth pass over it.
void NavigatorTreeEntry::Clear(pf::Transform* parent) {
    InitChild(parent);
    isDirty = false;
    materialEntry1 = {};
    materialEntry2 = {};
    treeItem.reset();
}

// The width is the indent given to this row's materials, the height the space the row itself
// takes; neither is the size of its text.
void NavigatorTreeEntry::InitTreeItem(const NaviTreeItem& item, float width, float height) {
    treeItem = item;
    baseWidth = width;
    baseHeight = height;
}

// Rows are nested only as a pair; with one missing, neither is moved under this row.
void NavigatorTreeEntry::AddMaterialEntries(NavigatorTreeEntry* first, NavigatorTreeEntry* second) {
    materialEntry1 = pf::Ref<NavigatorTreeEntry>(first);
    materialEntry2 = pf::Ref<NavigatorTreeEntry>(second);
    if (!first || !second) return;
    MoveChild(*first);
    MoveChild(*second);
}

void NavigatorTreeEntry::SetPosition(float x, float y) { transform()->SetLocalPosition(pf::Vector3{x, y, 0.f}); }

// Looks one level down only: both direct materials must be held, and a material that could itself
// be crafted does not count. The check for existing materials comes first because the lambda
// dereferences both rows.
bool NavigatorTreeEntry::IsMakeable() const {
    if (!IsExistMaterial()) return false;
    const auto held = [](const pf::Ref<NavigatorTreeEntry>& row) { return row->treeItem && row->treeItem->isHaveItem; };
    return held(materialEntry1) && held(materialEntry2);
}

// Height of the whole subtree. With a base height of 20, a row with two leaf materials gives 20 +
// 20 + 20 = 60.
float NavigatorTreeEntry::GetTotalHeight() const {
    float height = baseHeight;
    if (const NavigatorTreeEntry* first = materialEntry1.Get()) height += first->GetTotalHeight();
    if (const NavigatorTreeEntry* second = materialEntry2.Get()) height += second->GetTotalHeight();
    return height;
}

int NavigatorTreeEntry::GetDescWidth() const { return desc ? desc->Width() : 0; }

void NavigatorTreeEntry::UpdateStatus(bool isPickableTarget, bool isTargetItem) {
    FindParts();
    if (!treeItem) return;
    const std::string name = ItemName(treeItem->item);
    const std::string areas = treeItem->GetFieldDesc();
    // A row with linked materials is judged by them alone and its own held flag is not consulted.
    // Only rows without materials are split into held and not held.
    if (IsExistMaterial())
        SetMakeable(IsMakeable(), name, areas);
    else if (treeItem->isHaveItem)
        SetHave(name, isPickableTarget ? std::optional<std::string>(areas) : std::nullopt);
    else
        SetNoneHave(name, areas);

    // Only the parts of an unpickable target are hidden, not its row object: the material rows are
    // children of that object and would vanish with it.
    if (isTargetItem && !isPickableTarget) {
        NavigatorTreeEntriesShow(iconBg.Get(), false);
        if (icon) icon->gameObject()->SetActive(false);
        if (desc) desc->gameObject()->SetActive(false);
    } else {
        // Rows are reused, so parts hidden for an earlier target must be shown again. The icon is
        // left out because the status method above has already set it.
        NavigatorTreeEntriesShow(iconBg.Get(), true);
        if (desc) desc->gameObject()->SetActive(true);
    }
    UpdatePosition(isTargetItem);
}

void NavigatorTreeEntry::UpdatePosition(bool isTargetItem) {
    if (!IsExistMaterial()) return;
    // With a zero base size, the target's materials start at its own position without indent. The
    // target is nobody's material, so no other row's offset depends on the change.
    if (isTargetItem) {
        baseWidth = 0.f;
        baseHeight = 0.f;
    }
    // The second material goes below the first one's whole subtree, not just below its row. With a
    // base height of 20 and a first material of total height 60, they sit at -20 and -80.
    materialEntry1->SetPosition(baseWidth, -baseHeight);
    materialEntry2->SetPosition(baseWidth, -baseHeight - materialEntry1->GetTotalHeight());
}

void NavigatorTreeEntry::SetMakeable(bool makeable, const std::string& name, const std::string& areas) {
    FindParts();
    if (makeable) {
        if (icon) {
            icon->gameObject()->SetActive(true);
            icon->SetColor32(kMakeableColour);
        }
        // The Korean literal is the key passed to LocalizationDB for the text that follows the
        // item's name.
        if (desc) desc->SetText(pf::Format("{0} {1}", name, LocalizationDB::Dynamic("제작 가능")));
        return;
    }
    if (icon) icon->gameObject()->SetActive(false);
    if (desc) desc->SetText(areas.empty() ? name : pf::Format("{0} : {1}", name, areas));
}

void NavigatorTreeEntry::SetHave(const std::string& name, const std::optional<std::string>& areas) {
    FindParts();
    if (icon) {
        icon->gameObject()->SetActive(true);
        icon->SetColor32(kHeldColour);
    }
    // No areas at all and an empty area text both leave the bare name, so no dangling colon
    // appears.
    if (desc) desc->SetText(!areas || areas->empty() ? name : pf::Format("{0} : {1}", name, *areas));
}

void NavigatorTreeEntry::SetNoneHave(const std::string& name, const std::string& areas) {
    FindParts();
    if (icon) icon->gameObject()->SetActive(false);
    if (desc) desc->SetText(pf::Format("{0} : {1}", name, areas));
}

// ---- ZuUIB_NavigatorTreeItem ----

void ZuUIB_NavigatorTreeItem::BuildTemplate(pf::SceneObject& block) {
    FreeLabel(block, "Label_Title");
    FreeLabel(block, "Label_List");
    block.AddComponent<ZuUIB_NavigatorTreeItem>();
}

void ZuUIB_NavigatorTreeItem::FindLabels() {
    if (!_titleLabel) ZuObjectFinder::FindComponent(gameObject(), "Label_Title", _titleLabel, false);
    if (!_listLabel) ZuObjectFinder::FindComponent(gameObject(), "Label_List", _listLabel, false);
}

void ZuUIB_NavigatorTreeItem::SetData(const ItemInfo& info) {
    // The formula block is switched off when nothing can be made, so a block has to be turned on
    // again before it is filled.
    gameObject()->SetActive(true);
    FindLabels();
    if (_titleLabel) _titleLabel->SetText(info.titleText);
    if (_listLabel)
        _listLabel->SetText(info.isUseWordWrap ? StringUtil::GetWordWrapText(info.subText, info.wordWrapLength,
                                                                             info.splitChar, info.addSplitText)
                                               : info.subText);
}

// Empties the texts only; the block keeps its active state.
void ZuUIB_NavigatorTreeItem::Clear() {
    if (_titleLabel) _titleLabel->SetText({});
    if (_listLabel) _listLabel->SetText({});
}

// Right edge of the list text as seen from the block's parent: both x offsets, rounded down
// together, plus the label width. Offsets 10.5 and 4 with a width of 100 give 14 + 100 = 114. The
// title is not measured.
int ZuUIB_NavigatorTreeItem::GetDescWidth() {
    FindLabels();
    if (!_listLabel) return 0;
    const float x = transform()->LocalPosition().x + _listLabel->transform()->LocalPosition().x;
    return static_cast<int>(std::floor(x)) + _listLabel->Width();
}

// ---- NavigatorTreeEntries: the template and set-up ----

void NavigatorTreeEntries::BuildTemplate(pf::SceneObject& entries) {
    // Behind the rows: a tap on the list stays the list's, not the field's.
    dw::templates::Hit<pf::ui::Sprite>(entries, "Background", 0.f, 0.f, 380, 180, 4, pf::TemplateRoot::UI);
    // The panel and the scroll view sit on the same object, which is why FindParts looks up two
    // components under one name.
    pf::SceneObject* scroll = NavigatorTreeEntriesChild(entries, "ScrollView");
    scroll->AddComponent<pf::ui::Panel>();
    scroll->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    // The tree and the summary table are separate children of the scroll object, so
    // UpdateMaterials can switch each as a whole.
    pf::SceneObject* tree = NavigatorTreeEntriesChild(*scroll, "OldNavi");
    NavigatorTreeEntriesChild(*tree, "StartingPosition");
    pf::SceneObject* table = NavigatorTreeEntriesChild(*scroll, "Table_NewNavi");
    table->AddComponent<pf::ui::Table>();
    for (const char* block : {"MakeItem", "CanFoundItems", "NextField", "NeedItems"})
        ZuUIB_NavigatorTreeItem::BuildTemplate(*NavigatorTreeEntriesChild(*table, block));
    // The pattern that DrawTree copies for new rows. It stays inactive so that it is not seen
    // itself; DrawTree activates the copies it uses.
    pf::SceneObject* row = NavigatorTreeEntriesChild(entries, "RowTemplate");
    NavigatorTreeEntry::BuildTemplate(*row);
    row->AddComponent<NavigatorTreeEntry>();
    row->SetActive(false);
}

void NavigatorTreeEntries::Awake() { FindParts(); }

void NavigatorTreeEntries::FindParts() {
    pf::SceneObject* self = gameObject();
    if (!background) ZuObjectFinder::FindComponent(self, "Background", background, false);
    if (!scrollView) ZuObjectFinder::FindComponent(self, "ScrollView", scrollView, false);
    if (!scrollPanel) ZuObjectFinder::FindComponent(self, "ScrollView", scrollPanel, false);
    if (!templateNaviMateiral)
        templateNaviMateiral = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "RowTemplate"));
    if (!startingPosition)
        if (pf::SceneObject* start = ZuObjectFinder::FindChild(self, "StartingPosition"))
            startingPosition = pf::Ref<pf::Transform>(start->transform());
}

// Prepares an empty, collapsed list and draws nothing; rows appear with the next UpdateMaterials.
// The view choice is read from the user's configuration each time.
void NavigatorTreeEntries::Init() {
    FindParts();
    // A new row list: the rows of an earlier set-up go with the old list
    // rather than staying on screen with their last texts.
    for (const auto& row : entrties)
        if (row) pf::Destroy(row->gameObject());
    entrties.clear();
    SetBackground(minWidth, 0);
    FindViews();
    _useNewNavi = ZuUserConfig::Instance().GetUseNewNavi(true);
}

// Unlike FindParts, this looks everything up again on each call. Init uses it, as does
// UpdateMaterials when the tree view has not been found yet.
void NavigatorTreeEntries::FindViews() {
    _oldNaviObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "OldNavi"));
    ZuObjectFinder::FindComponent(gameObject(), "Table_NewNavi", _newNaviTable, false);
    ZuObjectFinder::FindComponent(gameObject(), "MakeItem", _newNaviMakeItemTreeItem, false);
    ZuObjectFinder::FindComponent(gameObject(), "CanFoundItems", _newNaviCanFoundItemsTreeItem, false);
    ZuObjectFinder::FindComponent(gameObject(), "NextField", _newNaviNextFieldTreeItem, false);
    ZuObjectFinder::FindComponent(gameObject(), "NeedItems", _newNaviNeedItemsTreeItem, false);
}

// Flips the view for this list and redraws; the choice is not written to ZuUserConfig here, and
// Init reads it from there again.
void NavigatorTreeEntries::ChangeNaviType() {
    _useNewNavi = !_useNewNavi;
    // A copy is passed because UpdateMaterials assigns latestRecipe from the reference it
    // receives, which would otherwise refer to latestRecipe's own content.
    if (latestRecipe) UpdateMaterials(NavigatorTreeRecipe(*latestRecipe));
}

// Material pairs and area hints depend on the map and area, so the last recipe is drawn again. A
// recipe without materials is passed over, which also avoids the error log in UpdateMaterials.
void NavigatorTreeEntries::UpdateCurrentMap() {
    if (latestRecipe && latestRecipe->materials) UpdateMaterials(NavigatorTreeRecipe(*latestRecipe));
}

void NavigatorTreeEntries::SetBackground(int width, int height) {
    if (background) background->SetDimensions(width, height);
}

void NavigatorTreeEntries::Open() {
    if (_useNewNavi) {
        UpdateBgAndScrollViewSize();
        return;
    }
    SetBackground(std::max(minWidth, currentWidth), currentHeight);
}

void NavigatorTreeEntries::Close() {
    // The tree view's size is read before the collapse, since the background has height 0
    // afterwards. The summary's size already stands in currentWidth and currentHeight from
    // SetBackgroudSize.
    if (!_useNewNavi && background) {
        currentWidth = background->Width();
        currentHeight = background->Height();
    }
    SetBackground(minWidth, 0);
}

void NavigatorTreeEntries::UpdateBgAndScrollViewSize() {
    if (background) {
        background->gameObject()->SetActive(true);
        background->SetDimensions(currentWidth, currentHeight);
        // The collider follows the new dimensions, so it has to be resized after them for the tap
        // area to match the picture.
        background->ResizeCollider();
    }
    const float width = static_cast<float>(currentWidth);
    // The region is given as centre and size. A centre x of half the width puts the left edge at
    // 0: a width of 380 spans 0 to 380.
    if (scrollPanel)
        scrollPanel->SetBaseClipRegion(pf::Vector4{width * 0.5f, 30.f, width, static_cast<float>(currentHeight - 10)});
    if (scrollView) scrollView->ResetPosition();
}

int NavigatorTreeEntries::GetLongestWidth() const {
    int longest = 0;
    for (const auto& ref : entrties) {
        const NavigatorTreeEntry* row = ref.Get();
        if (!row || !row->treeItem) continue;
        const int grade = row->treeItem->treeGrade;
        // Grade 0 is counted with one indent step, the same as grade 1; grade 3 counts three
        // steps.
        const int indent = grade == 0 ? treeGradeFrontWidth : grade * treeGradeFrontWidth;
        longest = std::max(longest, row->GetDescWidth() + indent);
    }
    return longest;
}

// ---- drawing ----

void NavigatorTreeEntries::UpdateMaterials(const NavigatorTreeRecipe& recipe) {
    // Stored before the check, so a recipe without materials also replaces the previous one.
    latestRecipe = recipe;
    if (!recipe.materials) {
        ZuLogger::LogError("[NavigatorTreeEntries.UpdateMaterials] materials is null");
        return;
    }
    // Covers a drawing requested before Init has found the views.
    if (!_oldNaviObj) {
        FindParts();
        FindViews();
    }
    NavigatorTreeEntriesShow(_oldNaviObj.Get(), !_useNewNavi);
    if (_newNaviTable) _newNaviTable->gameObject()->SetActive(_useNewNavi);
    if (_useNewNavi)
        UpdateNaviInfo(recipe.targetItem);
    else
        DrawTree(recipe);
    // Must come after the filling, because the widths are read from the labels just written.
    SetBackgroudSize();
}

void NavigatorTreeEntries::DrawTree(const NavigatorTreeRecipe& recipe) {
    const std::vector<NaviTreeItem>& lines = *recipe.materials;
    pf::SceneObject* parent = _oldNaviObj.Get();
    pf::SceneObject* rowTemplate = templateNaviMateiral.Get();
    if (!parent || !rowTemplate) return;
    // The pool only grows here, to the longest recipe drawn so far; Init is what empties it.
    while (entrties.size() < lines.size()) {
        pf::SceneObject* made = pf::Instantiate(rowTemplate, parent);
        entrties.emplace_back(made->GetComponent<NavigatorTreeEntry>());
    }
    std::vector<NavigatorTreeEntry*> rows;
    // All rows, spare ones included, return to the flat parent before any are linked. Done
    // together with the linking, a later Clear would pull a material out from under its new
    // product.
    for (std::size_t i = 0; i < entrties.size(); ++i) {
        NavigatorTreeEntry* row = entrties[i].Get();
        if (!row) continue;
        row->Clear(parent->transform());
        row->gameObject()->SetActive(i < lines.size());
        if (i < lines.size()) {
            row->InitTreeItem(lines[i], static_cast<float>(treeGradeFrontWidth), static_cast<float>(perHeight));
            rows.push_back(row);
        }
    }
    const Duskwarden::Model::MapType map = navigator::CurrentMapType();
    for (NavigatorTreeEntry* row : rows) {
        if (!ItemData::IsExsitMaterial(row->treeItem->item, map)) continue;
        const std::vector<NavigatorTreeEntry*> materials = GetMaterials(*row, rows);
        // Anything but exactly two material rows leaves this row a leaf, drawn by its own held
        // flag.
        if (materials.size() == 2) row->AddMaterialEntries(materials[0], materials[1]);
    }
    // A separate pass, since the status and the offsets of a row read its material rows, which
    // must all be filled and linked by now.
    for (NavigatorTreeEntry* row : rows) {
        const bool isTarget = row->treeItem->treeGrade == 0;
        if (isTarget && startingPosition) {
            const pf::Vector3 at = startingPosition->LocalPosition();
            row->SetPosition(at.x, at.y);
        }
        row->UpdateStatus(recipe.isPickableTarget, isTarget);
    }
}

// A material line names its product by item code and tree grade, not by row, so two rows of the
// same product at one grade match the same candidates.
std::vector<NavigatorTreeEntry*> NavigatorTreeEntries::GetMaterials(NavigatorTreeEntry& row,
                                                                    const std::vector<NavigatorTreeEntry*>& rows) {
    const NaviTreeItem& line = *row.treeItem;
    const std::int32_t code = line.item ? line.item->code : 0;
    std::vector<NavigatorTreeEntry*> candidates;
    for (NavigatorTreeEntry* other : rows)
        if (other->treeItem && other->treeItem->highTreeItemCode == code &&
            other->treeItem->highTreeTreegrade == line.treeGrade)
            candidates.push_back(other);
    // One or two candidates belong to a single product row and need no sharing out.
    if (candidates.size() < 3) return candidates;
    // The same item twice at this depth: each takes the first two distinct
    // material rows not yet taken.
    std::vector<NavigatorTreeEntry*> distinct;
    // Keeps one product from taking the same material twice. With candidates A, B, A, B the first
    // product takes the first A and B and marks them used; the second then skips those and gets
    // the other pair.
    std::vector<std::int32_t> codes;
    for (NavigatorTreeEntry* candidate : candidates) {
        if (candidate->IsUsedMateiral()) continue;
        const std::int32_t material = candidate->treeItem->item ? candidate->treeItem->item->code : 0;
        if (std::find(codes.begin(), codes.end(), material) != codes.end()) continue;
        codes.push_back(material);
        candidate->SetUsedMateiral(true);
        distinct.push_back(candidate);
    }
    return distinct;
}

void NavigatorTreeEntries::SetBackgroudSize() {
    if (_useNewNavi) {
        int widest = 0;
        for (const auto* block : {&_newNaviMakeItemTreeItem, &_newNaviCanFoundItemsTreeItem, &_newNaviNextFieldTreeItem,
                                  &_newNaviNeedItemsTreeItem})
            if (ZuUIB_NavigatorTreeItem* live = block->Get()) widest = std::max(widest, live->GetDescWidth());
        currentWidth = std::max(summaryMinWidth, widest + summaryMargin);
        currentHeight = summaryHeight;
        // While the list is not visible, the size just waits in currentWidth and currentHeight
        // until Open applies it.
        if (gameObject()->ActiveInHierarchy()) UpdateBgAndScrollViewSize();
        return;
    }
    const int count = latestRecipe && latestRecipe->materials ? static_cast<int>(latestRecipe->materials->size()) : 0;
    // An unpickable target is not drawn, so its line is taken off the height. Five lines then need
    // four row heights plus the bottom margin, up to maxHeight.
    const int hiddenTarget = latestRecipe && !latestRecipe->isPickableTarget ? perHeight : 0;
    const int height = std::min(maxHeight, perHeight * count - hiddenTarget + bottomMargin);
    const int width = std::max(minWidth, GetLongestWidth() + rightMargin);
    // An inactive list keeps its background as it is; the size is stored below in either case.
    if (gameObject()->ActiveSelf()) SetBackground(width, height);
    currentWidth = width;
    currentHeight = height;
    if (background) {
        background->gameObject()->SetActive(true);
        background->ResizeCollider();
    }
    if (scrollPanel)
        scrollPanel->SetBaseClipRegion(pf::Vector4{static_cast<float>(width) * 0.5f, 0.f, static_cast<float>(width),
                                                   static_cast<float>(panelBaseSizeY)});
    if (scrollView) scrollView->ResetPosition();
}

// ---- the summary view ----

void NavigatorTreeEntries::UpdateNaviInfo(std::int32_t targetCode) {
    const std::vector<FieldItem> held = navigator::HeldItems();
    const std::int32_t current = navigator::CurrentFieldType();
    const NaviInfo plan(current, targetCode, held);
    using Info = ZuUIB_NavigatorTreeItem::ItemInfo;
    // The text is split at commas for wrapping, so the text builders below must go on joining
    // their parts with a comma.
    const auto wrapped = [](std::string title, std::string text) {
        return Info{std::move(title), std::move(text), u',', true, kWrapLength, " "};
    };
    // Only the formula block disappears when it has nothing to show; the other three stay.
    if (ZuUIB_NavigatorTreeItem* block = _newNaviMakeItemTreeItem.Get()) {
        if (plan.makeItems.empty())
            block->gameObject()->SetActive(false);
        else
            block->SetData(Info{
                LocalizationDB::Dynamic("NAVI_UI_COMBO_FORMULA"), MakeItemText(plan.makeItems), u',', false, 0, {}});
    }
    if (ZuUIB_NavigatorTreeItem* block = _newNaviNextFieldTreeItem.Get())
        block->SetData(wrapped(LocalizationDB::Dynamic("NAVI_UI_TARGET_LOCATION"),
                               NextFieldText(plan.nextRecommandFieldDic, current)));
    if (ZuUIB_NavigatorTreeItem* block = _newNaviCanFoundItemsTreeItem.Get())
        block->SetData(wrapped(LocalizationDB::Dynamic("NAVI_UI_TARGET_ITEM"), FoundItemsText(plan.foundItemDic)));
    if (ZuUIB_NavigatorTreeItem* block = _newNaviNeedItemsTreeItem.Get())
        block->SetData(wrapped(LocalizationDB::Dynamic("NAVI_UI_REQUIRED_MATERIALS"),
                               NeedItemsText(plan.needItems, plan.existItems)));
    // Last, so that the table lays out the blocks with their new texts and with the formula
    // block's final visibility.
    if (_newNaviTable) _newNaviTable->Reposition();
}

std::string NavigatorTreeEntries::MakeItemText(const NeedItemMap& makeItems) {
    const Duskwarden::Model::MapType map = navigator::CurrentMapType();
    std::vector<std::string> formulas;
    // Each product gives two lines, "A + B" and "= C". The pair of materials is asked for the
    // current map, and the count plays no part.
    for (const auto& [item, count] : makeItems) {
        if (!item) continue;
        formulas.push_back(ItemName(item->GetMaterialData1(map)) + " + " + ItemName(item->GetMaterialData2(map)) +
                           "\n= " + item->GetItemName());
    }
    return Joined(formulas, "\n");
}

std::string NavigatorTreeEntries::NextFieldText(const pf::OrderedMap<std::int32_t, std::int32_t>& fields,
                                                std::int32_t current) {
    if (fields.empty()) return LocalizationDB::Dynamic("없음");
    const Ingame* session = Ingame::inst();
    // Without a running game no restriction is known, and each area is drawn as an ordinary one.
    const GameContext* game = session ? session->game.get() : nullptr;
    std::vector<std::string> parts;
    double weight = 0.0;
    for (const auto& [area, score] : fields) {
        const std::string name = FieldName(area);
        std::string part;
        if (game && game->IsRestrictedField(area)) {
            // A restricted area is struck through and adds no weight, so it does not use up room
            // meant for areas the player can go to.
            part = "[6E6765][s]" + name + "[/s][-]";
        } else if (game && game->IsWarningField(area)) {
            part = "[F08B2F]" + name + "[-]";
            weight += 0.7;
        } else {
            part = "[35ff94]" + name + "[-]";
            weight += 1.0;
        }
        parts.push_back(area == current ? "[b]" + part + "[/b]" : part);
        // Checked after the area is added, so the one that reaches the limit is still listed.
        // Ordinary, warning, ordinary, ordinary sums to 1.0, 1.7, 2.7, 3.7 and lists four areas.
        if (weight >= kRecommendedWeight) break;
    }
    return Joined(parts, ",");
}

std::string NavigatorTreeEntries::FoundItemsText(const NeedItemMap& found) {
    if (found.empty()) return LocalizationDB::Dynamic("없음");
    std::vector<std::string> parts;
    // The count is written only above one: a single find reads "Stone", two read "Stone(2)".
    for (const auto& [item, count] : found)
        parts.push_back(count > 1 ? pf::Format("{0}({1})", ItemName(item), count) : ItemName(item));
    return Joined(parts, ",");
}

std::string NavigatorTreeEntries::NeedItemsText(const NeedItemMap& need, const NeedItemMap& have) {
    std::vector<std::string> parts;
    for (const auto& [item, needed] : need) {
        const std::int32_t held = CountOf(have, item);
        const std::string name = ItemName(item);
        // Covered materials are struck through. Two needed and two held gives a struck "Stone(2)";
        // two needed and one held gives "Stone(1/2)"; one needed and none held gives the plain
        // name.
        if ((needed >= 2 && held == needed) || (needed == 1 && held >= 1))
            parts.push_back("[s]" + name + (needed > 1 ? pf::Format("({0})", needed) : std::string()) + "[/s]");
        else
            parts.push_back(needed > 1 ? pf::Format("{0}({1}/{2})", name, held, needed) : name);
    }
    return Joined(parts, ",");
}
