/*
 * Shows the player's inventory goods as a tabbed, sortable grid, with a batch mode that picks DNA
 * to decompose. SetData copies the goods from ZuInvenManager, sorts them and wraps them as entries
 * in _infoList; FilteringCollection picks one tab's entries into _shownList and hands that to the
 * scroll view, whose recycled cells each bind one entry. Entries are shared pointers, so a mark or
 * amount set through a cell is what GetBatchList later reads. _selectedTabSortType holds the
 * previous tab until a fill ends, and several branches depend on that. Inventory updates re-enter
 * through OnRefresh, subscribed while the scene is open.
 */
#include "features/characters/collection/ZuUIL_Collection.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/collection/ZuUIL_CollectionBatchDecompose.h"
#include "features/characters/collection/ZuUIL_Collection_Info.h"
#include "net/api/InvenApi.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuUIComboBox.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUIWrapContent.h"

using Duskwarden::Model::BoosterType;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::GoodsTypeExtension;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::ZuE_CharacterClass;
using SignatureType = ZuScript::GameDB::ZuE_SignatureType;

namespace {

// Text key of the manage button outside batch mode; ShowDnaControls and OnClickManage swap it with
// CLOSE_KEY by _isBatchMode.
constexpr const char* MANAGE_KEY = "MYBAG_ITEM_BTN_01";
constexpr const char* CLOSE_KEY = "닫기";

// Pads with a zero to at least two digits, as the numbered text keys need: 7 gives "07", 12 gives
// "12". The buffer has room for any 32-bit int with its sign.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The types DefaultKeyOf orders by expiry date instead of by amount or number.
bool IsPeriodType(GoodsType type) {
    return type == GoodsType::BOOSTER_DURATION || type == GoodsType::MEMBERSHIP || type == GoodsType::EXPERIENCE_SKIN;
}

// What orders two DNA entries: samples first, then those whose sub type
// names a character and a signature, by those; the rest tie among
// themselves.
struct DnaKey {
    int group = 2; // 0 sample, 1 parsed, 2 neither
    int characterClass = 0;
    int signatureType = 0;
};

// A sample is settled first. Otherwise both halves of the sub type must be readable and not None;
// if one fails, the key stays in group 2 with zeros, so such entries tie with each other and come
// last.
DnaKey ParseDnaKey(const InvenGoods& goods) {
    DnaKey key;
    if (goods.IsValidSampleType()) {
        key.group = 0;
        return key;
    }
    std::pair<ZuE_CharacterClass, SignatureType> parts;
    if (goods.TryGetConvertExtractSubType(parts) && parts.first != ZuE_CharacterClass::None &&
        parts.second != SignatureType::NONE) {
        key.group = 1;
        key.characterClass = static_cast<int>(parts.first);
        key.signatureType = static_cast<int>(parts.second);
    }
    return key;
}

// Reading a sub type as a class and a signature tries several letter cases
// of each name; every rebuild of the list and every sort change would do it
// for every DNA entry again. A player owns few distinct DNA sub types, and
// what one names never changes, so each is read once (main thread only).
DnaKey DnaKeyOf(const InvenGoods& goods) {
    // The key is the sub type alone, without the goods type, so callers pass DNA goods only; goods
    // of another type with the same text would share the entry.
    static std::unordered_map<std::string, DnaKey> read;
    const std::string& subType = goods.subType();
    if (const auto found = read.find(subType); found != read.end()) return found->second;
    const DnaKey key = ParseDnaKey(goods);
    read.emplace(subType, key);
    return key;
}

// The default order's key within one goods type.
std::tuple<std::int64_t, std::int64_t, std::int64_t> DefaultKeyOf(const InvenGoods& goods) {
    const GoodsType type = goods.goodsType();
    // Ticks grow with time, so what expires first stands first.
    if (IsPeriodType(type)) return {goods.expireDtm.Ticks(), 0, 0};
    switch (type) {
    case GoodsType::LANTERN:
    case GoodsType::BGM: return {goods.num, 0, 0};
    case GoodsType::CHARACTER_VOICE: {
        // The product table may not be loaded; every voice pack then gets the key for a missing
        // row and they all tie.
        const ProductDB* products = GameDB::product();
        const auto* voice = products ? products->FindCharacterVoice(goods.subType()) : nullptr;
        // A voice pack without its row has no skin to sort by: after the rest.
        return {voice ? 0 : 1, voice ? voice->p_skinCode() : 0, 0};
    }
    case GoodsType::DNA: {
        const DnaKey key = DnaKeyOf(goods);
        return {key.group, key.characterClass, key.signatureType};
    }
    // Ascending, so the smaller amount comes first: 3 pieces stand before 20.
    default: return {goods.amount, 0, 0};
    }
}

// Tells the boosters SetData hides from players outside the herbivore league. Both the plain and
// the timed booster count, and the sub type must equal the enum's text for RANKPOINT.
bool IsRankPointBooster(const InvenGoods& goods) {
    const GoodsType type = goods.goodsType();
    if (type != GoodsType::BOOSTER && type != GoodsType::BOOSTER_DURATION) return false;
    return goods.subType() == PfEnumTable(BoosterType::RANKPOINT).ToString(BoosterType::RANKPOINT);
}

// Null while there is no player object or it has no inventory manager, so each caller checks
// before use.
ZuInvenManager* Inven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- entries

ZuCollectionItemInfo::ZuCollectionItemInfo(std::shared_ptr<InvenGoods> goods) : invenGoods(std::move(goods)) {
    ResetDecomposeAmount();
}

// Back to the full owned amount: a freshly marked entry gives up everything until the player picks
// less.
void ZuCollectionItemInfo::ResetDecomposeAmount() { decomposeAmount = invenGoods ? invenGoods->amount : 0; }

// Text for the cell's amount box. With 10 owned, a chosen 3 reads "3 / 10" and a chosen 15 is cut
// to "10 / 10"; without goods it reads "0 / 0".
std::string ZuCollectionItemInfo::GetBatchCount() const {
    const int owned = invenGoods ? invenGoods->amount : 0;
    const int taken = invenGoods ? std::min(decomposeAmount, owned) : 0;
    return std::to_string(taken) + " / " + std::to_string(owned);
}

// DNA_BATCH gets NONE here, but batch mode is entered from the DNA tab, where a filter has already
// been set and is kept.
ZuE_FilteringSortType ZuCollectionSortExtension::GetDefaultSortType(ZuE_TabSortType tab) {
    return tab == ZuE_TabSortType::DNA ? ZuE_FilteringSortType::TESTER : ZuE_FilteringSortType::NONE;
}

// The enum's number is part of the text key, so renumbering ZuE_FilteringSortType would change
// which text each choice shows.
std::string ZuCollectionSortExtension::GetComboBoxLabel(ZuE_FilteringSortType filter) {
    return LocalizationDB::Dynamic("MYBAG_ITEM_FILTER_" + TwoDigits(static_cast<int>(filter)));
}

// ---------------------------------------------------------------- the orders

const std::vector<ZuUIL_Collection::TabInfo>& ZuUIL_Collection::tabInfoList() {
    // Ties each tab to its button's object name and caption key. BuildTemplate creates the buttons
    // from this table and _OnBegin finds them by the same names, so a new tab needs a row here and
    // a case in IsOnTab. DNA_BATCH has no row because the manage button opens it.
    static const std::vector<TabInfo> tabs = {
        {ZuE_TabSortType::ALL, "BTN_All", "MYBAG_TAB_01"},
        {ZuE_TabSortType::PERIOD, "BTN_Period", "MYBAG_TAB_02"},
        {ZuE_TabSortType::ITEM, "BTN_Item", "MYBAG_TAB_03"},
        {ZuE_TabSortType::DNA, "BTN_Dna", "MYBAG_TAB_10"},
        {ZuE_TabSortType::LANTERN, "BTN_Lantern", "MYBAG_TAB_04"},
        {ZuE_TabSortType::VOICE_PACK, "BTN_VoicePack", "MYBAG_TAB_05"},
        {ZuE_TabSortType::BGM, "BTN_Bgm", "MYBAG_TAB_06"},
        {ZuE_TabSortType::EMOTICON, "BTN_Emoticon", "MYBAG_TAB_07"},
        {ZuE_TabSortType::MATCHING_EFFECT, "BTN_MatchingEffect", "MYBAG_TAB_09"},
        {ZuE_TabSortType::SPECIAL_EFFECT, "BTN_SpecialEffect", "MYBAG_TAB_08"},
    };
    return tabs;
}

// Orders by goods type first, then by DefaultKeyOf within the type. Null pointers are dropped, so
// the vector can come back shorter.
void ZuUIL_Collection::SortDefault(std::vector<std::shared_ptr<InvenGoods>>& goods) {
    // Keys once per entry: the voice row and the DNA sub type are lookups.
    struct Keyed {
        GoodsType type;
        std::tuple<std::int64_t, std::int64_t, std::int64_t> key;
        std::shared_ptr<InvenGoods> goods;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(goods.size());
    // The pointer is moved in the last member of the braces. Braced initializers run left to
    // right, so the type and the key are read while g still holds the goods.
    for (std::shared_ptr<InvenGoods>& g : goods)
        if (g) keyed.push_back({g->goodsType(), DefaultKeyOf(*g), std::move(g)});
    // Stable, so goods with equal keys keep the order the inventory gave them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        // Keys of different types can't be compared, since their first number may be ticks, an
        // amount or a group; they count only once the types are equal.
        if (x.type != y.type) return GoodsTypeExtension::InvenCompareTo(x.type, y.type) < 0;
        return x.key < y.key;
    });
    goods.clear();
    for (Keyed& k : keyed) goods.push_back(std::move(k.goods));
}

// Same order for goods held by value: each is moved into a shared pointer, sorted by the overload
// above and moved back. No pointer is null here, so the count stays the same.
void ZuUIL_Collection::SortDefault(std::vector<InvenGoods>& goods) {
    std::vector<std::shared_ptr<InvenGoods>> shared;
    shared.reserve(goods.size());
    for (InvenGoods& g : goods) shared.push_back(std::make_shared<InvenGoods>(std::move(g)));
    SortDefault(shared);
    goods.clear();
    for (const auto& g : shared) goods.push_back(std::move(*g));
}

// Sorts for the DNA filters; NONE leaves the list as it is. The key's first number is the block: 0
// samples, 1 DNA with a known class and signature, 2 other goods, 3 entries without goods. The
// filter decides the order only inside block 1.
void ZuUIL_Collection::SortByFilter(std::vector<InfoPtr>& entries, ZuE_FilteringSortType filter) {
    if (filter == ZuE_FilteringSortType::NONE) return;
    struct Keyed {
        std::tuple<int, int, int, int, int> key;
        InfoPtr entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (InfoPtr& entry : entries) {
        // Read before the entry is moved into keyed. The goods stay alive through the moved
        // pointer, so this raw pointer remains valid for the rest of the turn.
        const InvenGoods* goods = entry ? entry->invenGoods.get() : nullptr;
        if (!goods) {
            keyed.push_back({{3, 0, 0, 0, 0}, std::move(entry)});
            continue;
        }
        // Goods that aren't DNA get the default key, group 2, and so never reach the shared sub
        // type cache.
        const DnaKey dna = goods->goodsType() == GoodsType::DNA ? DnaKeyOf(*goods) : DnaKey{};
        if (dna.group != 1) {
            // Unsorted by the filter: the sample first, the rest by goods type.
            keyed.push_back({{dna.group == 0 ? 0 : 2, static_cast<int>(goods->goodsType()), 0, 0, 0}, std::move(entry)});
            continue;
        }
        const int c = dna.characterClass, t = dna.signatureType;
        switch (filter) {
        case ZuE_FilteringSortType::DNA_TYPE: keyed.push_back({{1, t, c, 0, 0}, std::move(entry)}); break;
        // Negated to put the largest amount first: 12 and 5 become -12 and -5, and -12 sorts
        // ahead. Equal amounts then go by class and signature.
        case ZuE_FilteringSortType::AMOUNT: keyed.push_back({{1, -goods->amount, c, t, 0}, std::move(entry)}); break;
        default: keyed.push_back({{1, c, t, 0, 0}, std::move(entry)}); break;
        }
    }
    // Not stable on purpose: the caller shuffles first so ties come out in
    // a random order.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) { return x.key < y.key; });
    // Every entry pushed exactly one key, null entries included, so keyed and entries have the
    // same size and each slot is refilled.
    for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = std::move(keyed[i].entry);
}

bool ZuUIL_Collection::IsOnTab(ZuE_TabSortType tab, const InvenGoods& goods) {
    const GoodsType type = goods.goodsType();
    switch (tab) {
    case ZuE_TabSortType::ALL: return true;
    case ZuE_TabSortType::PERIOD: return goods.IsPeriodCategory();
    case ZuE_TabSortType::ITEM: return goods.IsItemCategory();
    case ZuE_TabSortType::DNA: return type == GoodsType::DNA;
    case ZuE_TabSortType::LANTERN: return type == GoodsType::LANTERN;
    case ZuE_TabSortType::VOICE_PACK: return type == GoodsType::CHARACTER_VOICE;
    case ZuE_TabSortType::BGM: return type == GoodsType::BGM;
    case ZuE_TabSortType::EMOTICON: return type == GoodsType::EMOTICON;
    case ZuE_TabSortType::MATCHING_EFFECT: return goods.IsMatchingEffectCategory();
    case ZuE_TabSortType::SPECIAL_EFFECT: return goods.IsSpecialEffectCategory();
    // Samples show on the DNA tab but not in batch mode, so they can't be clicked there for
    // decomposing.
    case ZuE_TabSortType::DNA_BATCH: return type == GoodsType::DNA && !goods.IsValidSampleType();
    default: return false;
    }
}

// ---------------------------------------------------------------- template

void ZuUIL_Collection::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();

    pf::SceneObject* tabs = Place(root, "Grid_Tab", -560, 280);
    auto* tabGrid = tabs->AddComponent<pf::ui::Grid>();
    tabGrid->cellWidth = 120.f;
    tabGrid->cellHeight = 64.f;
    // As many cells per line as there are tabs, which keeps them all in one row when the table
    // grows.
    tabGrid->maxPerLine = static_cast<int>(tabInfoList().size());
    tabGrid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    // The child names "Selected", "Label_Selected" and "Label_UnSelected" are looked up by name
    // later; _OnBegin writes the captions into the two labels.
    for (const TabInfo& tab : tabInfoList()) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*tabs, tab.button, 0, 0, 116, 60, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*button, "Label_Selected", 0, 0, 12);
        Caption(*button, "Label_UnSelected", 0, 0, 12);
    }

    Caption(root, "Label_NoData", -160, 0, 20);

    // The list: a recycling grid of five per row. Before the combo box,
    // whose own list is a "ScrollView" too: the screen finds the first.
    pf::SceneObject* view = Place(root, "ScrollView", -160, -40);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The 1000 width holds five cells of 200 (ITEMS_PER_ROW); the 560 height shows a little under
    // three rows, so the last one is cut by the clip.
    clip->SetBaseClipRegion({0.f, 0.f, 1000.f, 560.f});
    pf::SceneObject* content = Place(*view, "Grid", -400, 180);
    auto* grid = content->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 200.f;
    grid->cellHeight = 200.f;
    grid->maxPerLine = ITEMS_PER_ROW;
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    // The recycling step equals the grid's cellHeight of 200; change the two together or rows
    // drift apart while scrolling.
    content->AddComponent<ZuUIWrapContent>()->itemSize = 200;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    // The sort choice: a select button over a list box of three rows.
    ZuUIComboBox::BuildTemplate(root, "SortingComboBox", 420, 280, 200, 3, 30)->SetActive(false);

    Hit<pf::ui::Widget>(root, "DragScrollView", -160, -40, 1000, 560, 4)
        ->gameObject()
        ->AddComponent<pf::ui::DragScrollView>();

    pf::SceneObject* info = Place(root, ZuUIL_CollectionItemInfoView::CHILD_NAME, 480, -40);
    ZuUIL_CollectionItemInfoView::BuildTemplate(*info);
    // Added only if the view's own BuildTemplate hasn't done so, so the object never carries it
    // twice.
    if (!info->GetComponent<ZuUIL_CollectionItemInfoView>()) info->AddComponent<ZuUIL_CollectionItemInfoView>();
    // Sits at the same place as the item info. SetNoData shows at most one of the two.
    pf::SceneObject* batch = Place(root, ZuUIL_CollectionBatchInfoView::CHILD_NAME, 480, -40);
    ZuUIL_CollectionBatchInfoView::BuildTemplate(*batch);
    batch->AddComponent<ZuUIL_CollectionBatchInfoView>();

    Button(root, "ManageButton", 200, 280, 20);
    root.AddComponent<ZuUIL_Collection>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_Collection::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Grid_Tab", _tabGrid, false);
    ZuObjectFinder::FindComponent(go, "Label_NoData", _noDataLabel, false);
    ZuObjectFinder::FindComponent(go, "SortingComboBox", _filterComboBox, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    _dragScrollView = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "DragScrollView"));
    ZuObjectFinder::FindComponent(go, ZuUIL_CollectionItemInfoView::CHILD_NAME, _collectionItemInfoView, false);
    ZuObjectFinder::FindComponent(go, ZuUIL_CollectionBatchInfoView::CHILD_NAME, _collectionBatchInfoView, false);
    _manageButtonObject =
        pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "ManageButton", [this] { OnClickManage(); }));
    if (pf::SceneObject* manage = _manageButtonObject.Get()) {
        ZuObjectFinder::FindComponent(manage, "Label", _manageButtonLabel, false);
        // Hidden until ShowDnaControls turns it on for the DNA tabs.
        manage->SetActive(false);
    }
}

void ZuUIL_Collection::_OnBegin() {
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const TabInfo& info : tabInfoList()) {
        // Copied into the handler by value, so each button keeps its own tab after the loop has
        // moved on.
        const ZuE_TabSortType tab = info.tab;
        pf::SceneObject* button = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Collection, gameObject(), info.button,
                                                            [this, tab] { OnClickTabButton(tab); });
        if (!button) continue;
        ui.SetUILabel(button, "Label_Selected", info.captionKey, true);
        ui.SetUILabel(button, "Label_UnSelected", info.captionKey, true);
    }
    if (pf::SceneObject* drag = _dragScrollView.Get()) {
        // The drag area is a sibling of the list, not its child, so it has to be told here which
        // scroll view to move.
        if (auto* relay = drag->GetComponent<pf::ui::DragScrollView>())
            relay->scrollView = pf::Ref<pf::ui::ScrollView>(_scrollView.Get());
    }
    if (_scrollView) _scrollView->SetTemplate(COLLECTION_ITEM_PREFAB);
    if (_collectionItemInfoView) _collectionItemInfoView->Init();
    if (_collectionBatchInfoView) _collectionBatchInfoView->Init();
    if (_tabGrid) _tabGrid->Reposition();
}

// ---------------------------------------------------------------- opening and closing

void ZuUIL_Collection::Subscribe() {
    // Drops an earlier subscription first: opening the scene twice without a close would otherwise
    // register a second handler and rebuild the list twice per update.
    Unsubscribe();
    if (ZuInvenManager* inven = Inven()) _invenHandler = inven->AddOnUpdateInven([this] { OnRefresh(); });
}

void ZuUIL_Collection::Unsubscribe() {
    // Without a token there is nothing to remove, which makes a repeated call harmless. If the
    // inventory manager is gone, only the token is dropped.
    if (!_invenHandler) return;
    if (ZuInvenManager* inven = Inven()) inven->RemoveOnUpdateInven(*_invenHandler);
    _invenHandler.reset();
}

void ZuUIL_Collection::_ChangeScene(ZuE_UI_PART) {
    // Subscribed before the request below, since that path relies on the inventory event to fill
    // the list.
    Subscribe();
    // NONE makes OnRefresh open the ALL tab and keeps the first fill out of the same-tab branch of
    // FilteringCollection.
    _selectedTabSortType = ZuE_TabSortType::NONE;
    _selectedItem = {};
    ZuInvenManager* inven = Inven();
    if (inven && inven->p_isInstantForceRefresh()) {
        // The reply replaces the owned goods, whose event builds the list.
        InvenApi::RequestInven(nullptr);
        return;
    }
    SetData(ZuE_TabSortType::ALL);
}

void ZuUIL_Collection::_CloseScene() {
    Unsubscribe();
    _isBatchMode = false;
    if (_collectionBatchInfoView) _collectionBatchInfoView->gameObject()->SetActive(false);
    _selectedTabSortType = ZuE_TabSortType::NONE;
    _selectedFilterSortType = ZuE_FilteringSortType::NONE;
    _selectedItem = {};
    ZuSoundManager& sound = ZuSoundManager::Instance();
    // Clicking a cell may have started an announcement or a voice; neither should go on after the
    // screen closes.
    sound.StopAnnounce();
    sound.StopVoice();
}

// ---------------------------------------------------------------- the list

void ZuUIL_Collection::SetData(ZuE_TabSortType tab) {
    _cacheList.clear();
    if (ZuInvenManager* inven = Inven()) {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        const bool herbivore = player && player->IsHerbivoreLeague();
        for (const InvenGoods& goods : inven->GetInvenGoodsList()) {
            if (IsRankPointBooster(goods) && !herbivore) continue;
            // Skips goods of types not meant for this list, potential skills, and goods used up to
            // an amount of zero.
            if (!goods.IsShowInvenType() || goods.goodsType() == GoodsType::POTENTIAL_SKILL || goods.amount <= 0)
                continue;
            // A copy, so later changes in the inventory reach the screen only through the next
            // rebuild.
            _cacheList.push_back(std::make_shared<InvenGoods>(goods));
        }
    }
    SortDefault(_cacheList);
    _infoList.clear();
    _infoList.reserve(_cacheList.size());
    for (const std::shared_ptr<InvenGoods>& goods : _cacheList)
        _infoList.push_back(std::make_shared<ZuCollectionItemInfo>(goods));
    // Batch mode has no tab button of its own, so the highlight stays as it was.
    if (tab != ZuE_TabSortType::DNA_BATCH) {
        for (const TabInfo& info : tabInfoList())
            if (info.tab == tab) ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Collection, info.button);
    }
    FilteringCollection(tab);
}

// Replaces the entries with copies of the given ones, unsorted and unfiltered. Both lists then
// share the same entries, but the scroll view isn't refilled here.
void ZuUIL_Collection::SetInfoList(const std::vector<ZuCollectionItemInfo>& infoList) {
    _infoList.clear();
    for (const ZuCollectionItemInfo& info : infoList) _infoList.push_back(std::make_shared<ZuCollectionItemInfo>(info));
    _shownList = _infoList;
}

void ZuUIL_Collection::ShowDnaControls() {
    if (ZuUIComboBox* combo = _filterComboBox.Get()) {
        std::vector<ZuUIComboBox::Entry> entries;
        for (ZuE_FilteringSortType filter :
             {ZuE_FilteringSortType::TESTER, ZuE_FilteringSortType::DNA_TYPE, ZuE_FilteringSortType::AMOUNT})
            entries.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(
                dw::EnumObject::Make(filter), ZuCollectionSortExtension::GetComboBoxLabel(filter)));
        combo->gameObject()->SetActive(true);
        // The box starts on the current filter. A choice without a value is passed on as -1 and
        // has to get through the IsDefined check in OnChangeFiltering.
        combo->SetData(dw::EnumObject::Make(_selectedFilterSortType), entries, [this](const dw::EnumRef& type) {
            const auto filter = type ? type->As<ZuE_FilteringSortType>() : std::nullopt;
            OnChangeFiltering(filter ? static_cast<std::int32_t>(*filter) : -1);
        });
    }
    if (pf::SceneObject* manage = _manageButtonObject.Get()) manage->SetActive(true);
    if (pf::ui::Label* label = _manageButtonLabel.Get())
        label->SetText(LocalizationDB::Dynamic(_isBatchMode ? CLOSE_KEY : MANAGE_KEY));
}

// Shows one tab from _infoList without reading the inventory again. Tab clicks, filter changes,
// batch updates and SetData all end here.
void ZuUIL_Collection::FilteringCollection(ZuE_TabSortType tab) {
    // The DNA controls are hidden first and brought back by ShowDnaControls, so no other tab has
    // to switch them off.
    if (_filterComboBox) _filterComboBox->gameObject()->SetActive(false);
    if (pf::SceneObject* manage = _manageButtonObject.Get()) manage->SetActive(false);
    // Runs before ShowDnaControls, which shows the current filter in the combo box. On the DNA tab
    // an unset filter becomes TESTER; on other tabs it stays NONE and the default order remains.
    if (_selectedFilterSortType == ZuE_FilteringSortType::NONE)
        _selectedFilterSortType = ZuCollectionSortExtension::GetDefaultSortType(tab);

    const bool known = tab != ZuE_TabSortType::NONE && PfEnumTable(tab).IsDefined(tab);
    if (!known) {
        ZuLogger::LogError("findList is Null");
        SetNoData(true, tab);
        return;
    }
    if (tab == ZuE_TabSortType::DNA || tab == ZuE_TabSortType::DNA_BATCH) ShowDnaControls();

    std::vector<InfoPtr> list;
    // The list takes the pointers, not copies, so _infoList keeps its order and sees every mark
    // made through the shown entries.
    for (const InfoPtr& entry : _infoList)
        if (entry && entry->invenGoods && IsOnTab(tab, *entry->invenGoods)) list.push_back(entry);
    if (_selectedFilterSortType != ZuE_FilteringSortType::NONE) {
        // Entries that tie under the filter change places with each fill; the shuffle has to come
        // before the sort.
        std::shuffle(list.begin(), list.end(), _random);
        SortByFilter(list, _selectedFilterSortType);
    }
    _shownList = list;

    // The tab shown until now picks the branch. DNA_BATCH covers both a refill inside batch mode
    // and the way out of it; the same tab again is a refresh that keeps the selection; anything
    // else is a fresh tab.
    const ZuE_TabSortType before = _selectedTabSortType;
    if (list.empty()) {
        SetNoData(true, tab);
    } else if (before == ZuE_TabSortType::DNA_BATCH) {
        SetNoData(false, tab);
        if (_scrollView) _scrollView->SetData(_shownList, false, false);
    } else {
        SetNoData(false, tab);
        if (before == tab) {
            ZuUIL_CollectionItem* selected = _selectedItem.Get();
            if (_scrollView) _scrollView->SetData(_shownList, true, selected == nullptr);
            // After a refill the selected cell may bind new goods, so it is selected again and
            // OnSelectItem passes its present goods to the info view.
            if (selected) {
                selected->SelectItem(true);
                OnSelectItem(selected);
            }
        } else if (_scrollView) {
            _scrollView->SetData(_shownList, true, true);
        }
    }
    // Set last, because SetNoData and the branches above still need the previous tab.
    _selectedTabSortType = tab;
}

// Switches between the list with its side panel and the "no data" text, whose key ends in the
// tab's two-digit number.
void ZuUIL_Collection::SetNoData(bool empty, ZuE_TabSortType tab) {
    if (pf::ui::Label* label = _noDataLabel.Get()) {
        if (empty) label->SetText(LocalizationDB::Dynamic("MYBAG_EMPTY_" + TwoDigits(static_cast<int>(tab))));
        label->gameObject()->SetActive(empty);
    }
    if (_scrollView) _scrollView->gameObject()->SetActive(!empty);
    pf::SceneObject* info = _collectionItemInfoView ? _collectionItemInfoView->gameObject() : nullptr;
    pf::SceneObject* batch = _collectionBatchInfoView ? _collectionBatchInfoView->gameObject() : nullptr;
    // This is the tab before the current fill, or DNA_BATCH when SetBatchMode set it in advance.
    // Here _isBatchMode chooses the panel, so the same branch shows the batch view on entering and
    // the item info on leaving.
    if (_selectedTabSortType == ZuE_TabSortType::DNA_BATCH) {
        if (info) info->SetActive(!empty && !_isBatchMode);
        if (batch) batch->SetActive(!empty && _isBatchMode);
        return;
    }
    if (batch) batch->SetActive(false);
    if (info) info->SetActive(!empty);
}

// ---------------------------------------------------------------- the user's controls

void ZuUIL_Collection::OnClickTabButton(ZuE_TabSortType tab) {
    if (tab == ZuE_TabSortType::DNA || tab == ZuE_TabSortType::DNA_BATCH) {
        // The DNA order is the player's stored choice; every other tab goes back to NONE, or the
        // DNA order would be applied there too.
        _selectedFilterSortType = ZuUserConfig::Instance().GetFilteringSortTyp();
        for (const InfoPtr& entry : _infoList)
            if (entry) entry->isBatchCheck = false;
    } else {
        _selectedFilterSortType = ZuE_FilteringSortType::NONE;
    }
    // Clicking the current tab doesn't refill the list. In batch mode the current tab is
    // DNA_BATCH, so a click on the DNA button gets past this line and leaves batch mode.
    if (tab == _selectedTabSortType) return;
    _isBatchMode = false;
    FilteringCollection(tab);
}

void ZuUIL_Collection::OnChangeFiltering(std::int32_t value) {
    const auto filter = static_cast<ZuE_FilteringSortType>(value);
    // Drops values that aren't a defined filter, and the filter already in use, which saves a
    // config write and a reshuffle of ties.
    if (!PfEnumTable(filter).IsDefined(filter) || filter == _selectedFilterSortType) return;
    ZuUserConfig::Instance().SetFilteringSortType(filter);
    _selectedFilterSortType = filter;
    // Refills the current tab, so the filter works the same on the DNA tab and in batch mode.
    FilteringCollection(_selectedTabSortType);
}

void ZuUIL_Collection::OnClickManage() {
    SetBatchMode(!_isBatchMode);
    if (pf::ui::Label* label = _manageButtonLabel.Get())
        label->SetText(LocalizationDB::Dynamic(_isBatchMode ? CLOSE_KEY : MANAGE_KEY));
}

void ZuUIL_Collection::OnSelectItem(ZuUIL_CollectionItem* item) {
    if (!item) {
        ZuLogger::LogError("item is Null");
        return;
    }
    // Remembered in batch mode as well, but there the item info is hidden and isn't filled.
    _selectedItem = pf::Ref<ZuUIL_CollectionItem>(item);
    if (_isBatchMode || !_collectionItemInfoView) return;
    const ZuCollectionItemInfo* info = item->p_bindItemInfo();
    _collectionItemInfoView->SetData(info ? info->invenGoods : nullptr);
}

void ZuUIL_Collection::OnRefresh() {
    // NONE means nothing has been shown since the scene opened, as when the forced inventory
    // request is still under way; the first update then opens ALL.
    SetData(_selectedTabSortType == ZuE_TabSortType::NONE ? ZuE_TabSortType::ALL : _selectedTabSortType);
}

// ---------------------------------------------------------------- batch mode

void ZuUIL_Collection::SetBatchMode(bool on) {
    // Set before the refill, since SetNoData, ShowDnaControls and the cells' SetData all read it.
    _isBatchMode = on;
    if (on) {
        ZuLogger::LogTrace("ZuUIL_Collection", "SetBatchMode", "Batch Mode Active");
        if (_collectionItemInfoView) _collectionItemInfoView->gameObject()->SetActive(false);
        // Set ahead of FilteringCollection so that SetNoData already takes its batch branch and
        // shows the batch view in place of the item info.
        _selectedTabSortType = ZuE_TabSortType::DNA_BATCH;
        FilteringCollection(ZuE_TabSortType::DNA_BATCH);
        if (_collectionBatchInfoView) _collectionBatchInfoView->SetData(ZuE_TabSortType::DNA_BATCH);
        return;
    }
    ZuLogger::LogTrace("ZuUIL_Collection", "SetBatchMode", "Batch Mode InActive");
    if (_collectionItemInfoView) _collectionItemInfoView->gameObject()->SetActive(true);
    if (_collectionBatchInfoView) _collectionBatchInfoView->gameObject()->SetActive(false);
    // Marks go before the refill, so the cells bind entries that are already unmarked.
    // _selectedTabSortType is still DNA_BATCH here, which steers the refill through the batch
    // branch.
    ClearBatchInfo();
    FilteringCollection(ZuE_TabSortType::DNA);
}

// Outside batch mode there is no list at all (nullopt); in batch mode with nothing marked the list
// is empty. Callers can tell the two apart.
std::optional<std::vector<InvenGoods>> ZuUIL_Collection::GetBatchList() const {
    if (!_isBatchMode) return std::nullopt;
    std::vector<InvenGoods> list;
    for (const InfoPtr& entry : _infoList) {
        if (!entry || !entry->isBatchCheck || !entry->invenGoods) continue;
        InvenGoods copy = *entry->invenGoods;
        // The copy's amount is what to decompose, not what is owned: with 10 owned and 3 chosen it
        // says 3, while the entry's goods keep 10.
        copy.amount = entry->decomposeAmount;
        list.push_back(std::move(copy));
    }
    return list;
}

// Hands the batch view all DNA entries, marked or not; the view reads the marks from the entries
// themselves.
void ZuUIL_Collection::UpdateBatchInfo() {
    if (!_isBatchMode || !_collectionBatchInfoView) return;
    std::vector<InfoPtr> dna;
    for (const InfoPtr& entry : _infoList)
        if (entry && entry->invenGoods && entry->invenGoods->IsDnaType()) dna.push_back(entry);
    _collectionBatchInfoView->UpdateBatchInfo(dna);
}

// Sets the chosen amount of one entry, found by goods type and sub type, not by pointer, so goods
// from before a rebuild still match.
void ZuUIL_Collection::UpdateBatchInfo(const InvenGoods* goods, int amount) {
    if (!goods) {
        ZuLogger::LogError("updateGoods is Null");
        return;
    }
    const auto found = std::find_if(_infoList.begin(), _infoList.end(), [&](const InfoPtr& entry) {
        return entry && entry->invenGoods && entry->invenGoods->goodsType() == goods->goodsType() &&
               entry->invenGoods->subType() == goods->subType();
    });
    if (found == _infoList.end()) {
        ZuLogger::LogError("Missing Decompose Goods || " + goods->subType());
        return;
    }
    ZuCollectionItemInfo& entry = **found;
    // Choosing less than 1 takes the entry out of the batch. From 1 up only the amount changes and
    // the mark stays as it was.
    if (amount < 1) {
        entry.decomposeAmount = 0;
        entry.isBatchCheck = false;
    } else {
        entry.decomposeAmount = amount;
    }
    FilteringCollection(ZuE_TabSortType::DNA_BATCH);
    UpdateBatchInfo();
}

// Marks by signature. NONE sets every DNA entry to active. Otherwise the choice is exclusive: with
// active true, entries of that signature are marked and other readable ones unmarked; with active
// false, all readable ones are unmarked. The chosen amounts aren't touched.
void ZuUIL_Collection::UpdateBatchInfo(SignatureType signatureType, bool active) {
    for (const InfoPtr& entry : _infoList) {
        if (!entry || !entry->invenGoods || !entry->invenGoods->IsDnaType()) continue;
        if (signatureType == SignatureType::NONE) {
            entry->isBatchCheck = active;
            continue;
        }
        std::pair<ZuE_CharacterClass, SignatureType> parts;
        // A sub type that can't be read belongs to no signature, so the entry keeps its mark.
        if (!entry->invenGoods->TryGetConvertExtractSubType(parts)) continue;
        entry->isBatchCheck = active && parts.second == signatureType;
    }
    FilteringCollection(ZuE_TabSortType::DNA_BATCH);
    UpdateBatchInfo();
}

void ZuUIL_Collection::ClearBatchInfo() {
    // Only the marks go. The chosen amounts stay and are reset when a click marks the entry again.
    for (const InfoPtr& entry : _infoList)
        if (entry) entry->isBatchCheck = false;
    // The items on show redraw their marks at once, not at the next refill.
    if (!_scrollView) return;
    for (ZuUIL_CollectionItem* item : _scrollView->GetItemList<ZuUIL_CollectionItem>(false).value_or(
             std::vector<ZuUIL_CollectionItem*>{})) {
        if (!item->p_bindItemInfo()) continue;
        item->SetBatchCheck();
        item->SetBatchCount();
    }
}

// ---------------------------------------------------------------- scrolling to a product

bool ZuUIL_Collection::MoveScrollView(Duskwarden::Model::ProductName product,
                                      std::function<void(pf::SceneObject*)> callback) {
    const std::string name = PfEnumTable(product).ToString(product);
    for (std::size_t i = 0; i < _infoList.size(); ++i) {
        const InfoPtr& info = _infoList[i];
        if (!info || !info->invenGoods || info->invenGoods->subType() != name) continue;
        const int index = static_cast<int>(i);
        // Rows count from 0 with ITEMS_PER_ROW entries each: with five per row, index 12 lies in
        // row 12 / 5 = 2.
        _scrolledRow = index / ITEMS_PER_ROW;
        if (_scrollView) _scrollView->MoveToItemPos(_scrolledRow, false);
        // True means the product was found; the callback runs later, once the list has had time to
        // scroll and bind the cell.
        StartRoutine(CallBackLater(index, std::move(callback)), "MoveScrollView");
        return true;
    }
    return false;
}

// The index and the callback are taken by value because they must outlive the caller, which
// returns before the wait ends.
pf::Routine ZuUIL_Collection::CallBackLater(int index, std::function<void(pf::SceneObject*)> callback) {
    co_await pf::WaitForSeconds(SCROLL_CALLBACK_DELAY);
    // The list may have been rebuilt in the meantime: the entry at the index now.
    if (callback && index < static_cast<int>(_infoList.size()) && _infoList[static_cast<std::size_t>(index)])
        callback(_infoList[static_cast<std::size_t>(index)]->bindItem.Get());
}

// ---------------------------------------------------------------- the list item

void ZuUIL_CollectionItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // Depths set what lies in front: background 6, picture 7, icon, check box and text 8, check
    // mark 9, amount box 10 with its label 11, selection frame 12.
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(180, 180);
    back->SetDepth(6);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 180.f, 0.f));
    auto* sprite = Place(root, "Sprite_Item", 0, 10)->AddComponent<pf::ui::Sprite>();
    // This 120 by 120 is also the box all pictures are fitted into: _Init reads it from the sprite
    // as the default size.
    sprite->SetDimensions(120, 120);
    sprite->SetDepth(7);
    auto* texture = Place(root, "Texture_Item", 0, 10)->AddComponent<pf::ui::TextureWidget>();
    texture->SetDimensions(120, 120);
    texture->SetDepth(7);
    ZuUIL_Dna_Icon::Build(*Place(root, "Dna_Item", 0, 10), 7);
    Place(root, "Sprite_TypeIcon", -60, 60)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    pf::SceneObject* box = Place(root, "CheckBox", 60, 60);
    box->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Place(*box, "CheckSprite", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(9);
    pf::SceneObject* amount = Hit<pf::ui::Sprite>(root, "BatchAmountInfo", 0, -50, 160, 36, 10)->gameObject();
    Caption(*amount, "AmountLabel", 0, 0, 11);
    Caption(root, "Label_Desc", 0, -70, 8);
    Place(root, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    root.AddComponent<ZuUIL_CollectionItem>();
}

void ZuUIL_CollectionItem::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_Item", _itemSprite, false);
    ZuObjectFinder::FindComponent(go, "Texture_Item", _itemTexture, false);
    ZuObjectFinder::FindComponent(go, "Dna_Item", _itemDna, false);
    ZuObjectFinder::FindComponent(go, "Sprite_TypeIcon", _typeIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    _itemSelected = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Selected"));
    _checkBoxObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "CheckBox"));
    _checkObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "CheckSprite"));
    // The amount box has its own click handler, which opens the amount popup; a click elsewhere on
    // the cell toggles the mark.
    _batchInfoObject =
        pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "BatchAmountInfo", [this] { OnClickBatchInteraction(); }));
    if (pf::SceneObject* amount = _batchInfoObject.Get())
        ZuObjectFinder::FindComponent(amount, "AmountLabel", _batchCountLabel, false);
    ZuUIButton::EventClick(go, [this] { _OnClick_Btn(); });
    // Read once, before the first SetDimensions resizes the sprite. Read later, the default would
    // be the size of the last picture and change from one to the next.
    if (pf::ui::Sprite* sprite = _itemSprite.Get()) {
        _defaultWidth = sprite->Width();
        _defaultHeight = sprite->Height();
    }
}

// Cells are recycled, so whatever the last entry switched on is switched off here and SetData
// turns on what the new one needs. The texture is emptied, not hidden, because the DNA icon branch
// doesn't touch its widget and would otherwise leave the old picture behind the icon.
void ZuUIL_CollectionItem::_Clear() {
    for (const pf::Ref<pf::SceneObject>* object : {&_itemSelected, &_checkBoxObject, &_checkObject, &_batchInfoObject})
        if (pf::SceneObject* o = object->Get()) o->SetActive(false);
    if (_typeIconSprite) _typeIconSprite->gameObject()->SetActive(false);
    if (_itemDna) _itemDna->gameObject()->SetActive(false);
    if (_itemTexture) _itemTexture->SetMainTexture(nullptr);
    if (_batchCountLabel) _batchCountLabel->SetText("");
}

void ZuUIL_CollectionItem::SetData(const std::any& data) {
    _Clear();
    // The pointer form of any_cast gives null instead of throwing when the type differs. The type
    // must match exactly: the list has to hold shared pointers to ZuCollectionItemInfo.
    const auto* held = std::any_cast<std::shared_ptr<ZuCollectionItemInfo>>(&data);
    if (!held || !*held || !(*held)->invenGoods) {
        _bindItemInfo.reset();
        return;
    }
    _bindItemInfo = *held;
    const InvenGoods& goods = *_bindItemInfo->invenGoods;
    if (_itemSprite) _itemSprite->gameObject()->SetActive(false);
    if (_descLabel) _descLabel->SetText(goods.GetAmountText());

    const GoodsType type = goods.goodsType();
    switch (type) {
    case GoodsType::LANTERN:
    case GoodsType::CHARACTER_VOICE:
    case GoodsType::EMOTICON:
    case GoodsType::BGM:
    case GoodsType::EXPERIENCE_SKIN:
    case GoodsType::MONOLOGUE:
    case GoodsType::MATCHING_CARD:
    case GoodsType::ANNOUNCE: {
        const auto resource = Duskwarden::Resource::GoodsResource::Get(type, goods.subType());
        pf::Texture* texture = nullptr;
        // Both casts also give null for a null resource; the cell then shows an empty texture.
        const auto* thumbnail = dynamic_cast<const Duskwarden::Resource::ZuThumbnailGoodsResource*>(resource.get());
        // Goods without a catalogue row (the default music) have no picture to
        // ask for: the cell shows their sprite.
        if (thumbnail && thumbnail->GetArtResourceType() != Duskwarden::Model::ArtResourceType::Texture) {
            if (_itemSprite)
                ZuUIComponent::SetSprite(_itemSprite.Get(), GoodsTexts::GetSpriteName(goods).value_or(""), false);
            SetDimensions(true);
            SetItemTypeIcon(type);
            break;
        }
        if (thumbnail)
            texture = thumbnail->GetThumTexture();
        else if (const auto* announce =
                     dynamic_cast<const Duskwarden::Resource::ZuAnnounceGoodsResource*>(resource.get()))
            texture = announce->GetThumTexture();
        if (_itemTexture) _itemTexture->SetMainTexture(texture);
        SetDimensions(false);
        if (type != GoodsType::ANNOUNCE) SetItemTypeIcon(type);
        break;
    }
    // Three looks: a sample has one fixed sprite, DNA with a readable signature uses the composed
    // icon, and the rest falls through to the plain sprite of the default case.
    case GoodsType::DNA: {
        if (goods.IsValidSampleType()) {
            if (_itemSprite) ZuUIComponent::SetSprite(_itemSprite.Get(), ZuUIL_CollectionBatchInfoView::SAMPLE_SPRITE, false);
            SetDimensions(true);
            break;
        }
        std::pair<std::string, std::string> parts;
        std::pair<ZuE_CharacterClass, SignatureType> named;
        if (goods.TryGetExtractSubType(parts) && goods.TryGetConvertExtractSubType(named) &&
            named.second != SignatureType::NONE) {
            if (_itemDna) {
                _itemDna->gameObject()->SetActive(true);
                _itemDna->SetData(parts);
            }
            break;
        }
        [[fallthrough]];
    }
    default: {
        const std::optional<std::string> name = GoodsTexts::GetSpriteName(goods);
        if (_itemSprite) ZuUIComponent::SetSprite(_itemSprite.Get(), name.value_or(""), false);
        SetDimensions(true);
        break;
    }
    }

    if (_itemSelected) _itemSelected->SetActive(IsSelectedItem());
    // Lets the entry find its cell, which CallBackLater passes to its callback. It is empty until
    // a cell has bound the entry, so that callback can get null.
    _bindItemInfo->bindItem = pf::Ref<pf::SceneObject>(gameObject());
    auto* screen = ZuUIManager::Instance().p_collectionUI();
    // _Clear has hidden the check box and the amount box, so a cell scrolled into view in batch
    // mode has to draw them again from its entry.
    if (screen && screen->p_isBatchMode()) {
        if (_checkBoxObject) _checkBoxObject->SetActive(true);
        SetBatchCheck();
        SetBatchCount();
    }
}

// Shows either the sprite or the texture and scales it to the default box with its proportions
// kept. In a 120 by 120 box a 240 by 160 picture is scaled by 0.5 to 120 by 80; a 60 by 30 one
// grows to 120 by 60.
void ZuUIL_CollectionItem::SetDimensions(bool isSprite) {
    pf::ui::Widget* shown = isSprite ? static_cast<pf::ui::Widget*>(_itemSprite.Get())
                                     : static_cast<pf::ui::Widget*>(_itemTexture.Get());
    if (_itemSprite) _itemSprite->gameObject()->SetActive(isSprite);
    if (_itemTexture) _itemTexture->gameObject()->SetActive(!isSprite);
    if (!shown) return;
    // Back to the picture's own size first; the widget still has the size fitted for the previous
    // entry, and the scale would be taken from that.
    shown->MakePixelPerfect();
    const int width = shown->Width(), height = shown->Height();
    // Guards the division below. The widget then keeps its own pixel size.
    if (width <= 0 || height <= 0 || _defaultWidth <= 0 || _defaultHeight <= 0) return;
    const float scale = width > height ? static_cast<float>(_defaultWidth) / static_cast<float>(width)
                                       : static_cast<float>(_defaultHeight) / static_cast<float>(height);
    shown->SetDimensions(static_cast<int>(scale * static_cast<float>(width)),
                         static_cast<int>(scale * static_cast<float>(height)));
}

void ZuUIL_CollectionItem::SetItemTypeIcon(GoodsType goodsType) {
    pf::ui::Sprite* icon = _typeIconSprite.Get();
    if (!icon) return;
    // Types other than these two have no icon name, and the icon is hidden for them.
    const char* name = goodsType == GoodsType::CHARACTER_VOICE ? "Lobby_Icon_Voicepack"
                       : goodsType == GoodsType::MONOLOGUE     ? "Lobby_Icon_Monologue"
                                                               : nullptr;
    icon->gameObject()->SetActive(name != nullptr);
    if (name) ZuUIComponent::SetSprite(icon, name, false);
}

void ZuUIL_CollectionItem::SetBatchCheck() {
    if (_checkObject && _bindItemInfo) _checkObject->SetActive(_bindItemInfo->isBatchCheck);
}

void ZuUIL_CollectionItem::SetBatchCount() {
    pf::SceneObject* amount = _batchInfoObject.Get();
    if (!amount || !_bindItemInfo) return;
    // The amount box belongs to marked entries, so it comes and goes with the check mark.
    amount->SetActive(_bindItemInfo->isBatchCheck);
    if (_bindItemInfo->isBatchCheck && _batchCountLabel) _batchCountLabel->SetText(_bindItemInfo->GetBatchCount());
}

void ZuUIL_CollectionItem::_SelectItem(bool isSelected) {
    if (_itemSelected) _itemSelected->SetActive(isSelected);
}

void ZuUIL_CollectionItem::_OnClick_Btn() {
    if (!_bindItemInfo || !_bindItemInfo->invenGoods) return;
    SelectItem();
    const InvenGoods& goods = *_bindItemInfo->invenGoods;
    PlayCharacterSound(goods.goodsType(), goods.subType());
    PlayAnnounceSound(goods.goodsType(), goods.subType());
    auto* screen = ZuUIManager::Instance().p_collectionUI();
    if (!screen) return;
    if (!screen->p_isBatchMode()) {
        screen->OnSelectItem(this);
        return;
    }
    // Runs while the entry is still unmarked, so marking it offers the full owned amount again
    // instead of one chosen earlier; unmarking leaves the amount alone.
    if (!_bindItemInfo->isBatchCheck) _bindItemInfo->ResetDecomposeAmount();
    // The new mark is the opposite of what the cell shows. Without a check object, a click marks
    // the entry.
    _bindItemInfo->isBatchCheck = !(_checkObject && _checkObject->ActiveSelf());
    SetBatchCheck();
    SetBatchCount();
    screen->UpdateBatchInfo();
}

void ZuUIL_CollectionItem::PlayCharacterSound(GoodsType goodsType, const std::string& subType) {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    // Before the type check on purpose: clicking goods of any type silences the voice still
    // playing.
    sound.StopVoice();
    if (goodsType != GoodsType::CHARACTER_VOICE) return;
    const ProductDB* products = GameDB::product();
    const auto* voice = products ? products->FindCharacterVoice(subType) : nullptr;
    const CharacterDB* characters = GameDB::character();
    // From the voice's skin to the character it belongs to, whose number PlayVoice needs. If
    // either table or row is missing, nothing is played.
    const auto* character = voice && characters ? characters->FindClassDataBySkinType(voice->p_skinCode(), true) : nullptr;
    if (!voice || !character) return;
    sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, character->characterNum, ZuE_CHARACTER_SITUATION::SELECT, voice->p_soundName());
}

void ZuUIL_CollectionItem::PlayAnnounceSound(GoodsType goodsType, const std::string& subType) {
    const ProductDB* products = GameDB::product();
    if (!products) return;
    // Holds either kind of row through the common AnnounceType. The row is copied, so playback
    // doesn't depend on a pointer into the table; it stays null for other goods and for unknown
    // sub types.
    std::shared_ptr<const Duskwarden::Model::AnnounceType> row;
    if (goodsType == GoodsType::MONOLOGUE) {
        if (const auto* monologue = products->FindMonologue(subType))
            row = std::make_shared<Duskwarden::Model::MonologueType>(*monologue);
    } else if (goodsType == GoodsType::ANNOUNCE) {
        if (const auto* announce = products->FindAnnounce(subType))
            row = std::make_shared<Duskwarden::Model::AnnounceType>(*announce);
    }
    if (row) ZuSoundManager::Instance().PlayLobbyAnnounce(row, ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_select);
}

void ZuUIL_CollectionItem::OnClickBatchInteraction() {
    auto* screen = ZuUIManager::Instance().p_collectionUI();
    const SignatureDB* signatures = GameDB::signature();
    const SignatureData* row = nullptr;
    // The popup needs a signature row, so goods whose sub type has none don't open it, not even in
    // batch mode.
    if (screen && screen->p_isBatchMode() && _bindItemInfo && _bindItemInfo->invenGoods && signatures &&
        signatures->TryGetSignatureData(_bindItemInfo->invenGoods->subType(), row) && row) {
        if (auto* popup = ZuUIPopupManager::Instance().p_collectionDecompose())
            popup->SetData(std::any(std::make_shared<ZuCollectionBatchDecomposeInfo>(
                _bindItemInfo->decomposeAmount, _bindItemInfo->invenGoods, row)));
        return;
    }
    // Reached when any condition above fails, a missing signature row included, not just outside
    // batch mode. The player is sent back to the lobby.
    ZuLogger::LogError("Not Batch Mode");
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
}
