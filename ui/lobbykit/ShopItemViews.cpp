/*
 * Fills small shop views from values their screens pass in. Part stands between the code and most
 * template fields: it returns the widget or logs the gap and returns null, and the caller then
 * skips that step. For a home page skin, Init comes first because it resets the price, sale text
 * and new mark; the new, sale and callback setters then build on that state. The other views are
 * independent of it and of each other.
 */
#include "ui/lobbykit/ShopItemViews.h"

#include <algorithm>
#include <cmath>

#include "core/Hooks.h"
#include "core/app/CoreGameTables.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/lobbykit/LobbyGoodsCard.h"

namespace {

// A part the template lacks: logged by its field name and left out.
template <class T>
T* Part(const pf::Ref<T>& ref, const char* view, const char* field) {
    // Logs on each call, so a part missing from the template is reported every time a view tries
    // to fill it.
    if (T* part = ref.Get()) return part;
    ZuLogger::LogWarning(std::string("[") + view + "] no " + field);
    return nullptr;
}

// Changes only the local height; x and z stay as they were.
void MoveY(pf::Component* part, float y) {
    pf::Vector3 position = part->transform()->LocalPosition();
    position.y = y;
    part->transform()->SetLocalPosition(position);
}

void ShowTexture(pf::ui::TextureWidget* widget, pf::Texture* texture) {
    // Part's null result is passed straight in, so a missing widget ends here.
    if (!widget) return;
    widget->SetMainTexture(texture);
    widget->gameObject()->SetActive(true);
}

} // namespace

// --- ShopHomeSkinObject ---

ShopHomeSkinObject& ShopHomeSkinObject::Init(pf::Texture* texture, const std::string& name,
                                             const std::string& priceText, bool isOwned) {
    if (auto* widget = Part(tex, "ShopHomeSkinObject", "tex")) widget->SetMainTexture(texture);
    DefaultInit(name, priceText, isOwned);
    return *this;
}

ShopHomeSkinObject& ShopHomeSkinObject::Init(pf::Texture* texture, pf::Texture* texture2, const std::string& name,
                                             const std::string& priceText, bool isOwned) {
    // Cleared so that the single picture doesn't show along with the two pack pictures.
    if (auto* widget = Part(tex, "ShopHomeSkinObject", "tex")) widget->SetMainTexture(nullptr);
    ShowTexture(Part(pack_tex, "ShopHomeSkinObject", "pack_tex"), texture);
    ShowTexture(Part(pack_tex2, "ShopHomeSkinObject", "pack_tex2"), texture2);
    DefaultInit(name, priceText, isOwned);
    return *this;
}

void ShopHomeSkinObject::DefaultInit(const std::string& name, const std::string& priceText, bool isOwned) {
    if (auto* label = Part(objName, "ShopHomeSkinObject", "objName")) label->SetText(name);
    auto* priceLabel = Part(price, "ShopHomeSkinObject", "price");
    if (priceLabel) {
        priceLabel->SetText(priceText);
        // Puts the label back at its normal height, since setSaleProduct may have lowered it when
        // the view was used before.
        MoveY(priceLabel, PRICE_Y);
    }
    if (auto* label = Part(salePrice, "ShopHomeSkinObject", "salePrice")) label->SetText("");
    button = gameObject()->GetComponent<pf::ui::Button>();
    if (auto* mark = Part(newMark, "ShopHomeSkinObject", "newMark")) mark->SetActive(false);
    if (priceLabel) {
        // An owned item has no currency icon, so its text is centred at x 0; otherwise it starts
        // at x -3, growing to the right. The position is read and written after the pivot change,
        // so the x set here is the one that stays.
        priceLabel->SetPivot(isOwned ? pf::ui::Pivot::Center : pf::ui::Pivot::Left);
        pf::Vector3 position = priceLabel->transform()->LocalPosition();
        position.x = isOwned ? 0.f : -3.f;
        priceLabel->transform()->SetLocalPosition(position);
    }
    if (auto* icon = Part(priceType, "ShopHomeSkinObject", "priceType")) icon->gameObject()->SetActive(!isOwned);
}

ShopHomeSkinObject& ShopHomeSkinObject::setNewProduct(bool isNew) {
    if (auto* mark = Part(newMark, "ShopHomeSkinObject", "newMark")) mark->SetActive(isNew);
    return *this;
}

// Needs Init to have run, since it works on the price text and position Init left. The mark and
// the percent are set for an owned item too; only the price part is skipped.
ShopHomeSkinObject& ShopHomeSkinObject::setSaleProduct(bool isPromotion, float salePriceValue, float per,
                                                       bool isOwned) {
    if (auto* mark = Part(saleMark, "ShopHomeSkinObject", "saleMark")) mark->SetActive(isPromotion);
    // Rounded down before printing: 33.7 becomes "-33%".
    if (auto* label = Part(salePer, "ShopHomeSkinObject", "salePer"))
        label->SetText("-" + pf::ToString(static_cast<int>(std::floor(per))) + "%");
    if (isOwned) return *this;
    auto* saleLabel = Part(salePrice, "ShopHomeSkinObject", "salePrice");
    if (saleLabel) saleLabel->gameObject()->SetActive(true);
    if (auto* priceLabel = Part(price, "ShopHomeSkinObject", "price")) {
        // Lowers the old price from -93 to -102, then wraps its present text in strike-through
        // tags. The text is read back from the label, so a second call without a new Init would
        // wrap it again.
        MoveY(priceLabel, SALE_PRICE_Y);
        priceLabel->SetText("[s]" + priceLabel->Text() + "[/s]");
    }
    if (saleLabel) saleLabel->SetText(LobbyGoodsCard::PriceText(salePriceValue));
    return *this;
}

ShopHomeSkinObject& ShopHomeSkinObject::setCallback(Callback callback) {
    // Looks the button up itself when Init hasn't, so a callback can be set at any point in the
    // chain.
    if (!button) button = gameObject()->GetComponent<pf::ui::Button>();
    if (auto* b = Part(button, "ShopHomeSkinObject", "button")) {
        // The new callback replaces the earlier handlers instead of joining them; an empty one
        // leaves the button with none.
        b->onClick.clear();
        if (callback) b->onClick.emplace_back(std::move(callback));
    }
    return *this;
}

// --- CharacterPackItem ---

void CharacterPackItem::init(pf::Texture* texture, int gradeValue) {
    if (auto* widget = Part(profile_texture, "CharacterPackItem", "profile_texture")) widget->SetMainTexture(texture);
    SetGrade(gradeValue);
}

// With five marks and a grade of 2, indexes 2, 3 and 4 are hidden while 0 and 1 are untouched. A
// grade at or above the list's size hides nothing. Marks are not switched back on here.
void CharacterPackItem::SetGrade(int gradeValue) {
    // A negative grade hides every mark rather than reading before the list.
    for (std::size_t i = static_cast<std::size_t>(std::max(gradeValue, 0)); i < grade.size(); ++i)
        if (pf::SceneObject* mark = grade[i].Get()) mark->SetActive(false);
}

// --- StarterPackItem ---

void StarterPackItem::Awake() {
    img = gameObject()->GetComponent<pf::ui::Sprite>();
    name_price = ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label", name_price, false);
}

std::string StarterPackItem::ConvertProductName(const std::string& productId) const {
    // Matches a part of the id, and the first match wins: an id containing "GDGM" is named as gold
    // whatever else it holds. Other ids become part of the text key, so "pack01" looks up
    // "Lobby_LUI/Shop_Item_Name/pack01".
    if (productId.find("GDGM") != std::string::npos) return LocalizationDB::Dynamic("Lobby_RUI/Record_Recent/Gold");
    if (productId.find("GMIP") != std::string::npos) return LocalizationDB::Dynamic("Lobby_RUI/Record_Recent/Jewel");
    return LocalizationDB::Dynamic("Lobby_LUI/Shop_Item_Name/" + productId);
}

// --- ProfileButton ---

void ProfileButton::UpdateProfile(const std::string& nickName, int levelValue) {
    // The nickname and level are written before the tables are looked up, so they show even when
    // the icons can't.
    if (auto* label = Part(nickNameLabel, "ProfileButton", "nickNameLabel")) label->SetText(nickName);
    if (auto* label = Part(level, "ProfileButton", "level")) label->SetText(pf::ToString(levelValue));
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    if (!gameTables) {
        ZuLogger::LogWarning("[ProfileButton.UpdateProfile] no level icons");
        return;
    }
    // One icon name serves both sides, so the left and right icons match.
    const std::string icon = gameTables->ResearchLevelIconName(levelValue);
    if (auto* sprite = Part(rightLevelIcon, "ProfileButton", "rightLevelIcon")) sprite->SetSpriteName(icon);
    if (auto* sprite = Part(leftLevelIcon, "ProfileButton", "leftLevelIcon")) sprite->SetSpriteName(icon);
}
