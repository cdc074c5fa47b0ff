/*
 * Fills two popups about a roulette's goods: one lists the chances by grade band and by item, the
 * other shows the goods grouped by kind. Both start from TryGetPreviewGoodsList, which finds the
 * probability entries of an available product or reports that sales have ended. The information
 * popup sums the entries into bands for ZuSummaryList and sends sorted rows to its scroll view;
 * the preview popup sorts the goods into groups for its own. Init has to run before data is set,
 * as it finds the widgets by name and leaves the popup hidden.
 */
#include "features/shop/research/ZuUIL_Technology_GachaInfo.h"

#include <algorithm>
#include <cmath>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/ProductRecords.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/ZuUIL_Technology_Item.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::GoodsTypeExtension;
using Duskwarden::Model::RouletteGoods;
using Duskwarden::Model::RouletteGoodsGradeExtend;
using Duskwarden::Model::RoulettePmf;
using Duskwarden::Model::ZuE_GachaAppearanceGrade;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;
using Duskwarden::Model::ZuE_RouletteGoodsGrade;

constexpr pf::Color32 kWhite = ZuConstants::Colors::WHITE;
constexpr pf::Color32 kClear{0, 0, 0, 0};

// The chance in ten-thousandths, rounded half to even as .NET's Math.Round.
double TenThousandths(double ratio) { return std::nearbyint(ratio * 10000.0); }

// Does nothing when the lobby's global UI or its bar isn't there.
void SetNaviBarShown(bool show) {
    ZuUIL_LobbyGlobalUI* global = ZuUIManager::Instance().p_lobbyGlobalUI();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = global ? global->p_lobbyNaviBar() : nullptr) bar->UIActive(show);
}

// A scroll view over a one-column table, as the list finds it.
void ListView(pf::SceneObject& parent) {
    // Both popups' Init look up the name "ScrollView", so a rename here would leave them without a
    // list.
    pf::SceneObject* view = dw::templates::Place(parent, "ScrollView", 0, -60);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetDepth(40);
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 1000.f, 420.f});
    dw::templates::Place(*view, "Table", 0, 0)->AddComponent<pf::ui::Table>()->columns = 1;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
}

ZuE_RouletteGoodsGrade GradeOf(const RouletteGoods& goods) {
    return RouletteGoodsGradeExtend::GetGradeType(goods.rouletteGoodsGrade);
}

} // namespace

// ================================================================ texts

std::string ZuGachaInfoText::SummaryPercent(double ratio) { return pf::Format("{0}%", TenThousandths(ratio) / 100.0); }

// Shows two decimals at all times. A ratio of 0.0305 becomes 305 ten-thousandths and reads 3.05%,
// 0.03 reads 3.00%, and anything below half a ten-thousandth reads 0.00%.
std::string ZuGachaInfoText::GoodsPercent(double ratio) { return pf::Format("{0:F2}%", TenThousandths(ratio) * 0.01); }

// The three texts run in the same column order as the row's SetData overloads fill: grade, chance,
// credit for the summary, and kind, name, chance for the goods. Changing one side means changing
// the other. An unknown type gives blank, fully transparent headers.
std::tuple<std::string, std::string, std::string, pf::Color32> ZuGachaInfoText::GetHeaderInfo(ZuE_GachaInfoType type) {
    switch (type) {
    case ZuE_GachaInfoType::SUMMARY:
        return {LocalizationDB::Dynamic("등급"), LocalizationDB::Dynamic("획득 확률"), LocalizationDB::Dynamic("크레딧"),
                kWhite};
    case ZuE_GachaInfoType::GOODS_LIST:
        return {LocalizationDB::Dynamic("상품 종류"), LocalizationDB::Dynamic("상품명"),
                LocalizationDB::Dynamic("획득 확률"), kWhite};
    default: return {std::string(), std::string(), std::string(), kClear};
    }
}

// Folds the grades into the three bands the summary shows. NONE has no row and no sum, so goods of
// an unknown grade count toward no band.
ZuE_GachaAppearanceGrade ZuGachaInfoText::BandOf(ZuE_RouletteGoodsGrade grade) {
    switch (grade) {
    case ZuE_RouletteGoodsGrade::D:
    case ZuE_RouletteGoodsGrade::C:
    case ZuE_RouletteGoodsGrade::B: return ZuE_GachaAppearanceGrade::RARE;
    case ZuE_RouletteGoodsGrade::A: return ZuE_GachaAppearanceGrade::EPIC;
    case ZuE_RouletteGoodsGrade::S:
    case ZuE_RouletteGoodsGrade::SS: return ZuE_GachaAppearanceGrade::LEGEND;
    default: return ZuE_GachaAppearanceGrade::NONE;
    }
}

// ================================================================ a row

void ZuUIL_Technology_GachaInfo_Item::BuildRow(pf::SceneObject& root) {
    // The label names are the ones _Init searches for; a label under another name would leave its
    // column blank.
    dw::templates::Caption(root, "Label_First", -300, 0, 45);
    dw::templates::Caption(root, "Label_Second", 0, 0, 45);
    dw::templates::Caption(root, "Label_Third", 300, 0, 45);
}

void ZuUIL_Technology_GachaInfo_Item::BuildTemplate(pf::SceneObject& root) {
    BuildRow(root);
    // Rows of the scroll list get their component here. The popup's fixed rows are built with
    // BuildRow alone and receive theirs during Init.
    root.AddComponent<ZuUIL_Technology_GachaInfo_Item>();
}

// SetLabelData calls this on each write, so a row made by the scroll list works even if nobody
// called Init on it first.
void ZuUIL_Technology_GachaInfo_Item::EnsureInit() {
    if (!_isInit) _Init();
}

void ZuUIL_Technology_GachaInfo_Item::_Init() {
    if (_isInit) return;
    _isInit = true;
    const std::pair<ZuE_ColumnType, const char*> columns[] = {
        {ZuE_ColumnType::FIRST, "Label_First"}, {ZuE_ColumnType::SECOND, "Label_Second"}, {ZuE_ColumnType::THIRD, "Label_Third"}};
    for (const auto& [column, name] : columns) {
        pf::Ref<pf::ui::Label> label;
        ZuObjectFinder::FindComponent(gameObject(), name, label, false);
        // A label that isn't found gets no entry; Column then returns null and SetLabelData skips
        // that column while the others still fill.
        if (label) _labelDic.Set(column, label);
    }
}

pf::ui::Label* ZuUIL_Technology_GachaInfo_Item::Column(ZuE_ColumnType column) const {
    const pf::Ref<pf::ui::Label>* label = _labelDic.Find(column);
    return label ? label->Get() : nullptr;
}

void ZuUIL_Technology_GachaInfo_Item::SetLabelData(ZuE_ColumnType column, const std::string& text, pf::Color32 color) {
    EnsureInit();
    pf::ui::Label* label = Column(column);
    if (!label) return;
    label->SetText(text);
    label->SetColor32(color);
}

void ZuUIL_Technology_GachaInfo_Item::SetData(const std::any& data) {
    // The cast matches the exact type only. If the list passes anything but GachaInfoData, the row
    // keeps what it showed before.
    const auto* row = std::any_cast<GachaInfoData>(&data);
    if (!row) return;
    const pf::Color32 color = RouletteGoodsGradeExtend::GetLabelColor(row->rouletteGoods.rouletteGoodsGrade);
    SetLabelData(ZuE_ColumnType::FIRST, GoodsTypeExtension::GetName(row->rouletteGoods.goodsType()), color);
    SetLabelData(ZuE_ColumnType::SECOND, GoodsTexts::GetName(row->rouletteGoods), color);
    SetLabelData(ZuE_ColumnType::THIRD, ZuGachaInfoText::GoodsPercent(row->percent), color);
}

void ZuUIL_Technology_GachaInfo_Item::SetData(const SummaryData& summary) {
    const auto& [record, chance, credit] = summary;
    // Without a grade record the first column is blank and the rest is white. With one, the grade
    // name itself stays white and only the chance and credit take the grade's colour.
    const pf::Color32 color = record ? RouletteGoodsGradeExtend::GetLabelColor(*record) : kWhite;
    SetLabelData(ZuE_ColumnType::FIRST, record ? RouletteGoodsGradeExtend::GetGradeName(*record) : std::string(), kWhite);
    SetLabelData(ZuE_ColumnType::SECOND, ZuGachaInfoText::SummaryPercent(chance), color);
    SetLabelData(ZuE_ColumnType::THIRD, credit, color);
}

void ZuUIL_Technology_GachaInfo_Item::SetData(const std::string& first, const std::string& second,
                                              const std::string& third, pf::Color32 color) {
    SetLabelData(ZuE_ColumnType::FIRST, first, color);
    SetLabelData(ZuE_ColumnType::SECOND, second, color);
    SetLabelData(ZuE_ColumnType::THIRD, third, color);
}

// ================================================================ the band rows

void ZuSummaryList::Init(pf::SceneObject* summary) {
    if (!summary) return;
    const std::pair<ZuE_GachaAppearanceGrade, const char*> rows[] = {
        {ZuE_GachaAppearanceGrade::LEGEND, "UIL_Technology_GachaInfoItem_Legend"},
        {ZuE_GachaAppearanceGrade::EPIC, "UIL_Technology_GachaInfoItem_Epic"},
        {ZuE_GachaAppearanceGrade::RARE, "UIL_Technology_GachaInfoItem_Rare"}};
    for (const auto& [band, name] : rows) {
        pf::SceneObject* object = ZuObjectFinder::FindChild(summary, name);
        // A band whose object is missing is left out of the dictionary, and SetData for that band
        // then does nothing.
        if (!object) continue;
        auto* row = object->GetComponent<ZuUIL_Technology_GachaInfo_Item>();
        if (!row) row = object->AddComponent<ZuUIL_Technology_GachaInfo_Item>();
        row->Init();
        _itemDic.Set(band, pf::Ref(row));
    }
}

ZuUIL_Technology_GachaInfo_Item* ZuSummaryList::Row(ZuE_GachaAppearanceGrade gradeType) const {
    const auto* row = _itemDic.Find(gradeType);
    return row ? row->Get() : nullptr;
}

void ZuSummaryList::SetData(ZuE_ROULETTE_TYPE rouletteType, ZuE_GachaAppearanceGrade gradeType, double sumRatio) {
    ZuUIL_Technology_GachaInfo_Item* row = Row(gradeType);
    if (!row) return;
    const auto info = RouletteTypeExtension::GetAppearanceInfo(rouletteType, gradeType, sumRatio);
    // A row is hidden only when it has nothing at all to tell: no grade, a chance of 0 and no
    // credit text. A band with a chance of 0 but a credit text stays visible.
    const bool show = std::get<0>(info) || std::get<1>(info) != 0 || !std::get<2>(info).empty();
    row->gameObject()->SetActive(show);
    if (show) row->SetData(info);
}

// ================================================================ the base

void ZuUIL_TechnologyeGachaModuleBase::Close() {
    if (gameObject()->ActiveSelf()) gameObject()->SetActive(false);
}

// Reads the object's own active flag, so a popup under a hidden parent still counts as open.
bool ZuUIL_TechnologyeGachaModuleBase::IsOpen() const { return gameObject()->ActiveSelf(); }

// Fills the list with the entries of the first gem roulette product available for this type. On
// false the list is empty, the popup has been closed and the message has been shown if a message
// box exists, so callers just return.
bool ZuUIL_TechnologyeGachaModuleBase::TryGetPreviewGoodsList(ZuE_ROULETTE_TYPE rouletteType,
                                                             std::vector<RoulettePmf>& list) {
    list.clear();
    const ProductDB* table = GameDB::product();
    const Duskwarden::Model::Product* product = nullptr;
    if (table) {
        for (const Duskwarden::Model::Product* candidate :
             table->FindRouletteList(Duskwarden::Model::PurchaseMethod::GEM, 1)) {
            if (ZuProductManager::Instance().IsAvailableProduct(candidate->productId, rouletteType)) {
                product = candidate;
                break;
            }
        }
    }
    // The table needs no test here, because product can be non-null only if it was found through
    // the table. A product without goods, or goods whose sub type has no roulette data, ends in
    // the same message as no product.
    const Duskwarden::Model::RouletteData* row =
        product && product->goods ? table->FindRouletteData(product->goods->subType()) : nullptr;
    if (!row) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText("판매 기간 종료", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, nullptr);
        Close();
        return false;
    }
    for (const RoulettePmf& entry : row->pmf) {
        // Only asset entries are dropped for having no chance; other goods with a ratio of 0 stay
        // in the list. Assets with a real chance also stay, since the band sums need them.
        if (entry.goods.goodsType() == GoodsType::ASSET && entry.ratio <= 0) continue;
        list.push_back(entry);
    }
    return true;
}

// ================================================================ the information popup

void ZuUIL_Technology_GachaInfo::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>()->SetDepth(40);
    dw::templates::Caption(root, "Label_Guide", 0, 320, 45);
    dw::templates::Button(root, "Button_Back", -560, 320, 45);
    ZuUIL_Technology_GachaInfo_Item::BuildRow(*Place(root, "UIL_Technology_GachaInfoItem_Info", 0, 260));
    // The band rows are placed relative to Summary, so with it at 160 they sit at 200, 160 and
    // 120, between the first header at 260 and the second at 60.
    pf::SceneObject* summary = Place(root, "Summary", 0, 160);
    ZuUIL_Technology_GachaInfo_Item::BuildRow(*Place(*summary, "UIL_Technology_GachaInfoItem_Legend", 0, 40));
    ZuUIL_Technology_GachaInfo_Item::BuildRow(*Place(*summary, "UIL_Technology_GachaInfoItem_Epic", 0, 0));
    ZuUIL_Technology_GachaInfo_Item::BuildRow(*Place(*summary, "UIL_Technology_GachaInfoItem_Rare", 0, -40));
    ZuUIL_Technology_GachaInfo_Item::BuildRow(*Place(root, "UIL_Technology_GachaInfoItem_Info_02", 0, 60));
    ListView(root);
    root.AddComponent<ZuUIL_Technology_GachaInfo>();
}

void ZuUIL_Technology_GachaInfo::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Guide", _guideLabel, true);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, true);
    // The list makes its rows from this template, so it is set here, before SetData hands over
    // rows.
    if (_scrollView) _scrollView->SetTemplate(std::string(ZuUIL_Technology_GachaInfo_Item::TEMPLATE_NAME));
    const std::pair<ZuE_GachaInfoType, const char*> headers[] = {
        {ZuE_GachaInfoType::SUMMARY, "UIL_Technology_GachaInfoItem_Info"},
        {ZuE_GachaInfoType::GOODS_LIST, "UIL_Technology_GachaInfoItem_Info_02"}};
    for (const auto& [type, name] : headers) {
        pf::SceneObject* object = ZuObjectFinder::FindChild(go, name);
        if (!object) continue;
        auto* row = object->GetComponent<ZuUIL_Technology_GachaInfo_Item>();
        if (!row) row = object->AddComponent<ZuUIL_Technology_GachaInfo_Item>();
        row->Init();
        const auto [first, second, third, color] = ZuGachaInfoText::GetHeaderInfo(type);
        // Header texts are written once, here; SetData doesn't touch them.
        row->SetData(first, second, third, color);
        _headerItemDic.Set(type, pf::Ref(row));
    }
    _summaryList.Init(ZuObjectFinder::FindChild(go, "Summary"));
    pf::Ref<ZuUIL_Technology_GachaInfo> self(this);
    ZuUIButton::EventClick(go, "Button_Back", [self] {
        if (self) self->Close();
    });
    go->SetActive(false);
}

void ZuUIL_Technology_GachaInfo::Close() {
    // Read before the base Close, which clears the active flag this depends on.
    const bool wasOpen = IsOpen();
    ZuUIL_TechnologyeGachaModuleBase::Close();
    // Only a popup that was open hid the bar; a closed one must not show a bar
    // another screen hid.
    if (wasOpen) SetNaviBarShown(true);
}

void ZuUIL_Technology_GachaInfo::SetData(ZuE_ROULETTE_TYPE rouletteType) {
    std::vector<RoulettePmf> entries;
    // Returns before the popup is activated and the bar hidden, so a failed lookup has neither to
    // undo.
    if (!TryGetPreviewGoodsList(rouletteType, entries)) return;
    gameObject()->SetActive(true);

    // All three bands start at 0 so that each one is passed on below, even with no goods in it.
    // Otherwise a band missing from this roulette would keep the figures of the one shown before.
    pf::OrderedMap<ZuE_GachaAppearanceGrade, double> sums{
        {ZuE_GachaAppearanceGrade::LEGEND, 0.0}, {ZuE_GachaAppearanceGrade::EPIC, 0.0}, {ZuE_GachaAppearanceGrade::RARE, 0.0}};
    for (const RoulettePmf& entry : entries) {
        // Goods of grade B at 0.05 and C at 0.10 both land in RARE, which ends at 0.15. A grade
        // without a band finds no sum and is skipped.
        if (double* sum = sums.Find(ZuGachaInfoText::BandOf(GradeOf(entry.goods)))) *sum += entry.ratio;
    }
    for (const auto& [band, sum] : sums) _summaryList.SetData(rouletteType, band, sum);

    // Highest grade order first, then goods type by ascending enum value, then season-limited
    // goods ahead of the rest. Two equal entries compare false both ways, as std::sort requires;
    // their order among themselves is not fixed.
    std::sort(entries.begin(), entries.end(), [](const RoulettePmf& x, const RoulettePmf& y) {
        const auto ox = RouletteGoodsGradeExtend::GetOrder(x.goods.rouletteGoodsGrade);
        const auto oy = RouletteGoodsGradeExtend::GetOrder(y.goods.rouletteGoodsGrade);
        if (ox != oy) return ox > oy;
        const auto tx = static_cast<int>(x.goods.goodsType());
        const auto ty = static_cast<int>(y.goods.goodsType());
        if (tx != ty) return tx < ty;
        return x.goods.seasonLimit && !y.goods.seasonLimit;
    });
    std::vector<ZuUIL_Technology_GachaInfo_Item::GachaInfoData> rows;
    for (const RoulettePmf& entry : entries) {
        // Assets get no row although their ratios went into the band sums above, so the listed
        // chances can add up to less than the summary shows.
        if (entry.goods.goodsType() == GoodsType::ASSET) continue;
        rows.push_back({entry.goods, entry.ratio});
    }
    if (_scrollView) _scrollView->SetData(rows, true);

    // Close undoes this, and only if the popup was open, so the bar has to be hidden on this path
    // alone, where the popup is active.
    SetNaviBarShown(false);
    if (_guideLabel) _guideLabel->SetText(LocalizationDB::Dynamic("가챠 가이드"));
}

// ================================================================ the preview popup

void ZuUIL_Technology_GachaPreview::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(40);
    dw::templates::Button(root, "Button_Back", -560, 320, 45);
    ListView(root);
    root.AddComponent<ZuUIL_Technology_GachaPreview>();
}

void ZuUIL_Technology_GachaPreview::Init() {
    pf::SceneObject* go = gameObject();
    go->SetActive(false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, true);
    // Here a list row is a whole group of goods, not a single item as in the information popup.
    if (_scrollView) _scrollView->SetTemplate(std::string(ZuUIL_Technology_Item_Group::TEMPLATE_NAME));
    pf::Ref<ZuUIL_Technology_GachaPreview> self(this);
    ZuUIButton::EventClick(go, "Button_Back", [self] {
        if (self) self->Close();
    });
}

void ZuUIL_Technology_GachaPreview::SetDat(ZuE_ROULETTE_TYPE rouletteType) {
    std::vector<RoulettePmf> entries;
    if (!TryGetPreviewGoodsList(rouletteType, entries)) return;
    gameObject()->SetActive(true);

    const std::vector<GoodsType>& kinds = ZuConstants::Roulette::PREVIEW_GOODS_TYPE_LIST();
    pf::OrderedMap<GoodsType, std::vector<RouletteGoods>> byKind;
    // Only the kinds on this list get a bucket; goods of any other kind find none below and are
    // left out of the preview.
    for (GoodsType kind : kinds) byKind.Set(kind, {});
    for (const RoulettePmf& entry : entries) {
        GoodsType kind = entry.goods.goodsType();
        // Live2D skins have no group of their own: season-limited ones are shown with the
        // character skins, the others under the skin ticket kind.
        if (kind == GoodsType::LIVE2D_SKIN)
            kind = entry.goods.seasonLimit ? GoodsType::CHARACTER_SKIN : GoodsType::LIVE2D_SKIN_TICKET;
        if (auto* list = byKind.Find(kind)) list->push_back(entry.goods);
    }

    std::vector<ZuUIL_Technology_Item_Group::GroupData> groups;
    std::size_t total = 0;
    for (auto& [kind, goods] : byKind) {
        // Kinds that allow sorting show season-limited goods first, then higher grades first. The
        // others keep the order of the probability table.
        if (GoodsTypeExtension::IsPreviewSortAllowedType(kind)) {
            std::sort(goods.begin(), goods.end(), [](const RouletteGoods& x, const RouletteGoods& y) {
                if (x.seasonLimit != y.seasonLimit) return x.seasonLimit;
                return RouletteGoodsGradeExtend::GetOrder(x.rouletteGoodsGrade) >
                       RouletteGoodsGradeExtend::GetOrder(y.rouletteGoodsGrade);
            });
        }
        if (goods.empty()) continue;
        total += goods.size();
        groups.push_back({rouletteType, kind, goods});
    }
    // Reached when there were no entries or none had a listed kind. The popup was already
    // activated above, so it has to be closed again, or it would stand open without this
    // roulette's goods.
    if (total == 0) {
        ZuLogger::LogError("groupDataList Sum Count is Zero");
        Close();
        return;
    }
    if (rouletteType == ZuE_ROULETTE_TYPE::EVENT_ROULETTE) {
        // The event roulette has its own order of kinds. The stable sort lets kinds that compare
        // as equal keep the order they had.
        std::stable_sort(groups.begin(), groups.end(), [](const auto& x, const auto& y) {
            return GoodsTypeExtension::EventRouletteCompareTo(x.goodsType, y.goodsType) < 0;
        });
    }
    if (_scrollView) _scrollView->SetData(groups, true);
}
