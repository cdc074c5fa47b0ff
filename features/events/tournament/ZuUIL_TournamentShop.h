#pragma once
// The tournament point shop (L_TournamentShop, template "UIL_TournamentShop"),
// opened from the tournament screen's shop button. Each opening asks for the
// shop (GET "/tournament/shop"): the products on sale and the ids to
// feature. At the top a carousel of featured skins steps every 5 s of game
// time, or at once by a swipe (which restarts the 5 s); below it a drop-down
// of goods categories (an entry only for a category with products, kept once
// made) and the list of the chosen category's products, each with its TP
// price or the owned mark. Buying goes through the shared purchase popup and
// ZuPurchaseManager, which sends a tournament-point product once to
// "/tournament/shop/purchase/{id}"; the row is drawn again after a purchase.
//
// Decided:
// - Every opening refills the list, even when ALL is still the chosen
//   category, so a reopened shop never shows the previous visit's products.
// - A row of any goods type opens the purchase popup: the shop sells what
//   the server lists, and the popup and the purchase manager decide what a
//   product may cost and whether it can be bought.
// - A failed shop request leaves the previous visit's lists and only logs.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "net/api/TournamentApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class TouchGesture;
class ZuUIScrollView;
namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Grid;
class Label;
class Panel;
class Sprite;
class TextureWidget;
class Widget;
} // namespace ui
} // namespace pf

// One entry of the categories' drop-down.
class ZuUIL_Tournament_Shop_DropBox_Item : public pf::ScriptBehaviour {
public:
    enum class ZuE_TYPE : std::int32_t {
        None = 0,
        ALL = 1,
        ART_BOOK = 2,
        LIVE2D_SKIN = 3,
        CHARACTER_SKIN = 4,
        LIVE2D_SKIN_TICKET = 5,
        MONOLOGUE = 6,
        RESEARCHER_TITLE = 7,
        STATUE = 8,
    };
    static constexpr const char* TEMPLATE_NAME = "UIL_TournamentShop_DropBox_Item";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_Tournament_Shop_DropBox_Item() = default;
    ZuUIL_Tournament_Shop_DropBox_Item(const ZuUIL_Tournament_Shop_DropBox_Item& other)
        : pf::ScriptBehaviour(other) {}

    // The category's name as its text key ends ("ALL", "ART_BOOK", ...).
    static const char* NameOf(ZuE_TYPE category);
    // The goods type a category lists; none for ALL (it lists every type).
    static std::optional<Duskwarden::Model::GoodsType> GoodsTypeOf(ZuE_TYPE category);
    static std::string LabelOf(ZuE_TYPE category);

    void Init(ZuE_TYPE category);
    void SetClickCallback(std::function<void(ZuE_TYPE)> callback) { _callback = std::move(callback); }
    void ActiveSelectObj(bool active);
    void UpdateLabel();
    ZuE_TYPE p_type() const { return _type; }

private:
    ZuE_TYPE _type = ZuE_TYPE::None;
    pf::Ref<pf::SceneObject> _selectObj;
    pf::Ref<pf::ui::Label> _label;
    std::function<void(ZuE_TYPE)> _callback;
};

// The carousel's picture pair: the next product slides in over the other.
class ZuUIL_TournamentShop_Banner_Item : public pf::ScriptBehaviour {
public:
    using Product = Duskwarden::Model::Product;
    // Seconds from a slide's start to its name being reported.
    static constexpr float NAME_DELAY_SECONDS = 1.5f;

    ZuUIL_TournamentShop_Banner_Item() = default;
    ZuUIL_TournamentShop_Banner_Item(const ZuUIL_TournamentShop_Banner_Item& other) : pf::ScriptBehaviour(other) {}

    void Init();
    // Anything but a Product is ignored.
    void SetData(const std::any& data, std::function<void(const std::string&)> callback);
    void Clear();
    bool IsPlayingAnimator() const;
    void OnClick_Btn();

    const std::optional<Product>& p_product() const { return _product; }
    int p_nextSetTextureNum() const { return _nextSetTextureNum; }
    bool p_isCanOnClick() const { return _isCanOnClick; }

    void Awake() override;
    void OnDisable() override;

private:
    pf::Routine DelayCallback(std::string name);
    pf::Routine CheckingSwipe();

    bool _initialized = false;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::TextureWidget> _texture2;
    std::optional<Product> _product;
    int _nextSetTextureNum = 0;
    bool _isShouldBeSetTheFirstData = true;
    bool _isCanOnClick = false;
    pf::Vector3 _pressPosition;
    std::function<void(const std::string&)> _cb;
    pf::RoutineHandle _swipeWatch;
};

// One product of the list; its own object is its button.
class ZuUIL_TournamentShop_Item : public ZuUIScrollViewItem {
public:
    using Product = Duskwarden::Model::Product;
    using Goods = Duskwarden::Model::Goods;
    static constexpr const char* TEMPLATE_NAME = "UIL_TournamentShop_Item";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_TournamentShop_Item() = default;
    ZuUIL_TournamentShop_Item(const ZuUIL_TournamentShop_Item& other) : ZuUIScrollViewItem(other) {}

    void SetData(const std::any& data) override;
    // Whether the player holds the goods: skins by the player's skins,
    // every other type by the inventory.
    static bool IsHaveGoods(const Goods& goods);
    void UpdateSkinGradeSprite();
    void OnClick_Item();

    const std::optional<Product>& p_product() const { return _product; }

protected:
    void _Init() override;
    void _Clear() override;

private:
    bool _initialized = false;
    pf::Ref<pf::SceneObject> _skinObj;
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::SceneObject> _skinLiveTagSpriteObj;
    pf::Ref<pf::ui::Sprite> _skinGradeBgSprite;
    pf::Ref<pf::ui::Sprite> _skinGradeLineSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _haveLabelObj;
    pf::Ref<pf::SceneObject> _tpObj;
    pf::Ref<pf::ui::Label> _tpLabel;
    pf::Ref<pf::SceneObject> _subGoodsObj;
    pf::Ref<pf::ui::Sprite> _subGoodsIconSprite;
    pf::Ref<pf::ui::Sprite> _subGoodsNameSprite;
    pf::Ref<pf::SceneObject> _monologueObj;
    pf::Ref<pf::ui::TextureWidget> _monologueChatacterTexture;
    pf::Ref<pf::SceneObject> _live2dTicketObj;
    pf::Ref<pf::ui::TextureWidget> _live2dTicketTexture;
    pf::Ref<pf::SceneObject> _offlineGoodsObj;
    std::optional<Product> _product;
};

class ZuUIL_TournamentShop : public ZuUIScene {
public:
    using Product = Duskwarden::Model::Product;
    using Category = ZuUIL_Tournament_Shop_DropBox_Item::ZuE_TYPE;

    static constexpr const char* TEMPLATE_NAME = "UIL_TournamentShop";
    static constexpr float AUTO_SHOW_BANNER_COOLTIME = 5.f;
    static constexpr float LOADING_CLOSE_SECONDS = 10.f;
    static void BuildTemplate(pf::SceneObject& root);

    // A shop reply: the products stored, the carousel built, the missing
    // drop-down entries made, ALL chosen and the list filled.
    void SetData(const std::optional<TournamentApi::TournamentShopResult>& result);
    void SetBannerData(const std::vector<std::string>& showList);
    void SetBannerData(int index);
    void CreateBannerTabItems();
    void AutoShowNextBanner();
    void ShowNextBanner();
    void ShowPrevBanner();
    void UpdateBannerName(const std::string& name);
    void CreateDropBoxItems();
    void SelectCategory(Category category);
    void OnClick_Btn_Category();
    void UpdateProducts();
    // The list of a category, in the shown order: OFFLINE first, then by
    // goods type number, then by product id as text.
    static std::vector<Product> ProductsOf(const std::vector<Product>& products, Category category);

    const std::vector<Product>& p_bannerProductList() const { return _bannerProductList; }
    const std::vector<Product>& p_productList() const { return _productList; }
    const std::vector<Product>& p_shownProducts() const { return _shownProducts; }
    int p_curBannerProductIdx() const { return _curBannerProductIdx; }
    Category p_selectCategory() const { return _selectCategory; }
    const std::map<Category, pf::Ref<ZuUIL_Tournament_Shop_DropBox_Item>>& p_dropBoxItems() const { return _dropBoxItemDic; }
    ZuUIL_TournamentShop_Banner_Item* p_bannerItem() const { return _bannerItem.Get(); }
    ZuUIScrollView* p_goodsScrollView() const { return _goodsScrollView.Get(); }
    // Whether an automatic carousel step is pending.
    bool p_isAutoStepPending() const { return _autoStep.IsRunning(); }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    pf::Routine AutoStep();

    pf::Ref<pf::ui::Label> _selectedCategoryLabel;
    pf::Ref<pf::ui::Widget> _dropBoxPanel;
    pf::Ref<pf::ui::Grid> _dropBoxGrid;
    std::map<Category, pf::Ref<ZuUIL_Tournament_Shop_DropBox_Item>> _dropBoxItemDic;
    pf::Ref<ZuUIScrollView> _goodsScrollView;
    pf::Ref<TouchGesture> _bannerTouchGesture;
    pf::Ref<ZuUIL_TournamentShop_Banner_Item> _bannerItem;
    pf::Ref<pf::ui::Label> _skinNameLabel;
    pf::Ref<pf::ui::Grid> _bannerTabGrid;
    std::vector<pf::Ref<pf::SceneObject>> _bannerTabSelectObj_list;
    pf::Ref<pf::ui::Widget> _bannerLineSpriteWidget;
    int _default_bannerLineSpriteHeight = 0;
    Category _selectCategory = Category::None;
    int _curBannerProductIdx = 0;
    std::vector<Product> _bannerProductList;
    std::vector<Product> _productList;
    std::vector<Product> _shownProducts;
    pf::RoutineHandle _autoStep;
    pf::RoutineHandle _swipeWatch;
};
