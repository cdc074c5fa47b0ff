#pragma once
// The draw information popup ("Info": the chance of each grade band with the
// credit its duplicates give, then every goods with its chance) and the draw
// preview popup ("Preview": the goods as pictures, grouped by goods kind),
// both of the research room, both for the season, Zovuza and event draws.
//
// - The draw's list is the probability list of the roulette row of the first
//   one-card gem draw on sale for the kind; without one the sale has ended
//   ("판매 기간 종료") and the popup stays closed.
// - Chances are written from k = the ratio x 10000 rounded half to even: the
//   bands as k / 100 in its shortest form ("5%", "12.5%"), the goods with two
//   decimals ("1.25%", "5.00%").
// - The information popup hides the lobby's navigation bar while it shows;
//   every way of closing it (its button, the back key, a tab change) shows
//   the bar again. The preview leaves the bar alone.
#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/OrderedMap.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf
class ZuUIScrollView;

PF_ENUM(ZuE_GachaInfoType, int, (NONE, 0), (SUMMARY, 1), (GOODS_LIST, 2));
PF_ENUM(ZuE_ColumnType, int, (NONE, 0), (FIRST, 1), (SECOND, 2), (THIRD, 3));

struct ZuGachaInfoText {
    // k / 100 in its shortest form and "%": 0.125 -> "12.5%".
    static std::string SummaryPercent(double ratio);
    // k x 0.01 with two decimals and "%": 0.0125 -> "1.25%".
    static std::string GoodsPercent(double ratio);
    // The three header texts and their colour of an information kind.
    static std::tuple<std::string, std::string, std::string, pf::Color32> GetHeaderInfo(ZuE_GachaInfoType type);
    // The band a draw grade counts in (D, C, B: RARE; A: EPIC; S, SS: LEGEND).
    static Duskwarden::Model::ZuE_GachaAppearanceGrade BandOf(Duskwarden::Model::ZuE_RouletteGoodsGrade grade);
};

// One row of the information popup: three labels.
class ZuUIL_Technology_GachaInfo_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Technology_GachaInfo_Item";

    struct GachaInfoData {
        Duskwarden::Model::RouletteGoods rouletteGoods;
        double percent = 0; // the chance as a fraction of 1
    };
    using SummaryData = std::tuple<const Duskwarden::Model::RouletteGoodsGradeData*, double, std::string>;

    // Three labels "Label_First", "Label_Second", "Label_Third" on `root`.
    static void BuildRow(pf::SceneObject& root);
    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // A GachaInfoData (goods row); other data is ignored.
    void SetData(const std::any& data) override;
    void SetData(const SummaryData& summary);
    void SetData(const std::string& first, const std::string& second, const std::string& third, pf::Color32 color);
    void SetLabelData(ZuE_ColumnType column, const std::string& text, pf::Color32 color);
    pf::ui::Label* Column(ZuE_ColumnType column) const;

protected:
    void _Init() override;

private:
    void EnsureInit();
    bool _isInit = false;
    pf::OrderedMap<ZuE_ColumnType, pf::Ref<pf::ui::Label>> _labelDic;
};

// The three band rows of the information popup, under "Summary".
class ZuSummaryList {
public:
    void Init(pf::SceneObject* summary);
    // Fills or hides the band's row.
    void SetData(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType, Duskwarden::Model::ZuE_GachaAppearanceGrade gradeType,
                 double sumRatio);
    ZuUIL_Technology_GachaInfo_Item* Row(Duskwarden::Model::ZuE_GachaAppearanceGrade gradeType) const;

private:
    pf::OrderedMap<Duskwarden::Model::ZuE_GachaAppearanceGrade, pf::Ref<ZuUIL_Technology_GachaInfo_Item>> _itemDic;
};

class ZuUIL_TechnologyeGachaModuleBase : public pf::ScriptBehaviour {
public:
    virtual void Close();
    bool IsOpen() const;

protected:
    // The draw's entries without the ASSET goods whose ratio is 0 or less;
    // false (after the "sale ended" box, the popup closed) without a draw on sale.
    bool TryGetPreviewGoodsList(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType,
                                std::vector<Duskwarden::Model::RoulettePmf>& list);
};

class ZuUIL_Technology_GachaInfo : public ZuUIL_TechnologyeGachaModuleBase {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void SetData(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType);
    void Close() override;

    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    const ZuSummaryList& p_summaryList() const { return _summaryList; }
    pf::ui::Label* p_guideLabel() const { return _guideLabel.Get(); }

private:
    pf::Ref<pf::ui::Label> _guideLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    ZuSummaryList _summaryList;
    pf::OrderedMap<ZuE_GachaInfoType, pf::Ref<ZuUIL_Technology_GachaInfo_Item>> _headerItemDic;
};

class ZuUIL_Technology_GachaPreview : public ZuUIL_TechnologyeGachaModuleBase {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void SetDat(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType);

    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    pf::Ref<ZuUIScrollView> _scrollView;
};
