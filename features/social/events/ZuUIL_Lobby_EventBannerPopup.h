#pragma once
// The dimmed popups of the lobby entry, one object per kind under the popup
// viewer's "Center" (ZuUIL_Lobby_EventBannerPopupViewer). Each shows one
// queued entry: pictures and texts from the banner table, prices from the
// product manager, a countdown to the promotion's end, and a button that
// leads to the shop or the event popup; nothing is bought here.
//
// - Showing a pack's entry sets its flag in ZuPlayerInfo's
//   p_needShowEventBannerPopup to false: once a run.
// - The promotion, first-purchase pack, skin pack and daily pack popups
//   count down to the promotion's end ("Label_Date", hidden without one) and
//   move the queue on when it reaches zero.
// - The first-purchase popup writes today into LatestShownFirstIAPEventDay
//   when it is hidden, the gem accumulation popup into
//   LatestShowGemAccumulateEventDay when it is shown: each once a day.
//
// Decided: the first-purchase popup marks the day only when it is hidden
// after it was shown. Every kind's object is made when the queue opens and
// the ones not shown are hidden at once; a first-purchase popup queued
// behind a pack the player then buys would otherwise count as seen today.
#include <optional>
#include <string>

#include "data/records/ProductRecords.h"
#include "features/shop/ZuBannerConfig.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_Lobby_EventBannerPopup_Base : public pf::ScriptBehaviour {
public:
    using ProductName = Duskwarden::Model::ProductName;

    struct PopupInfo {
        std::optional<Duskwarden::Model::Product> product; // none for the event popups
        ZuBannerConfig::Definition bannerConfig;
        pf::DateTime expireDtm = pf::DateTime::MinValue; // the gem accumulation event's end
    };

    ZuUIL_Lobby_EventBannerPopup_Base() = default;
    ZuUIL_Lobby_EventBannerPopup_Base(const ZuUIL_Lobby_EventBannerPopup_Base& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;
    virtual void SetData(const PopupInfo& info);
    const PopupInfo& p_popupInfo() const { return _popupInfo; }

    // The popup's button, as a tap runs it.
    virtual void OnClickButton() {}

protected:
    static void BuildBaseTemplate(pf::SceneObject& root, const char* buttonName, const char* buttonLabel);
    virtual void _OnCreate() {}
    void Bind();
    pf::ui::Label* LabelOf(std::string_view name) const;
    pf::ui::TextureWidget* TextureOf(std::string_view name) const;
    void SetText(std::string_view name, const std::string& text) const;
    // The product's promotion end on "Label_Date", moving the queue on at
    // zero; hidden without a promotion end.
    void SetCountdown() const;
    // The promotion's sale price, else the price rounded down, as the
    // product manager writes it, on "Label_Price".
    void SetPrice() const;
    // The shop's package page, then the next popup.
    static void GoToPackagePage();

    PopupInfo _popupInfo;

private:
    bool _created = false;
};

class ZuUIL_Lobby_EventBannerPopup_PromotionPack : public ZuUIL_Lobby_EventBannerPopup_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerPopup_PromotionPack";
    ZuUIL_Lobby_EventBannerPopup_PromotionPack() = default;
    ZuUIL_Lobby_EventBannerPopup_PromotionPack(const ZuUIL_Lobby_EventBannerPopup_PromotionPack& other)
        : ZuUIL_Lobby_EventBannerPopup_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const PopupInfo& info) override;
    void OnClickButton() override { GoToPackagePage(); }

protected:
    void _OnCreate() override;
};

class ZuUIL_Lobby_EventBannerPopup_FirstInApp : public ZuUIL_Lobby_EventBannerPopup_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerPopup_FirstInapp";
    // The characters the first-purchase event offers, slot by slot.
    static constexpr std::int32_t SLOT_CHARACTERS[] = {31, 33, 34};
    ZuUIL_Lobby_EventBannerPopup_FirstInApp() = default;
    ZuUIL_Lobby_EventBannerPopup_FirstInApp(const ZuUIL_Lobby_EventBannerPopup_FirstInApp& other)
        : ZuUIL_Lobby_EventBannerPopup_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const PopupInfo& info) override;
    void OnClickButton() override;
    void OnDisable() override;

protected:
    void _OnCreate() override;

private:
    // Filled since it was last hidden: only a popup the player saw marks the day.
    bool _shown = false;
};

class ZuUIL_Lobby_EventBannerPopup_FirstInAppPack : public ZuUIL_Lobby_EventBannerPopup_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerPopup_FIRSTIAP_PACK_01";
    ZuUIL_Lobby_EventBannerPopup_FirstInAppPack() = default;
    ZuUIL_Lobby_EventBannerPopup_FirstInAppPack(const ZuUIL_Lobby_EventBannerPopup_FirstInAppPack& other)
        : ZuUIL_Lobby_EventBannerPopup_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const PopupInfo& info) override;
    void OnClickButton() override { GoToPackagePage(); }
};

class ZuUIL_Lobby_EventBannerPopup_SkinPack : public ZuUIL_Lobby_EventBannerPopup_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerPopup_SkinPack";
    ZuUIL_Lobby_EventBannerPopup_SkinPack() = default;
    ZuUIL_Lobby_EventBannerPopup_SkinPack(const ZuUIL_Lobby_EventBannerPopup_SkinPack& other)
        : ZuUIL_Lobby_EventBannerPopup_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const PopupInfo& info) override;
    void OnClickButton() override { GoToPackagePage(); }
};

class ZuUIL_Lobby_EventBannerPopup_DailyPack : public ZuUIL_Lobby_EventBannerPopup_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerPopup_Dailypack";
    ZuUIL_Lobby_EventBannerPopup_DailyPack() = default;
    ZuUIL_Lobby_EventBannerPopup_DailyPack(const ZuUIL_Lobby_EventBannerPopup_DailyPack& other)
        : ZuUIL_Lobby_EventBannerPopup_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const PopupInfo& info) override;
    void OnClickButton() override { GoToPackagePage(); }

protected:
    void _OnCreate() override;
};

class ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent : public ZuUIL_Lobby_EventBannerPopup_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerPopup_GemCharge";
    ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent() = default;
    ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent(const ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent& other)
        : ZuUIL_Lobby_EventBannerPopup_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const PopupInfo& info) override;
    // The next popup first, then the event popup's gem page.
    void OnClickButton() override;
};
