/*
 * Ties the visible life of a list page to its subscriptions: OnShow registers the callbacks and
 * requests the rooms, and OnClose removes them and hides the page. An update from the manager
 * arrives in RoomListRefresh, which passes the shared item list to the scroll content through
 * ListFiltering and then makes it visible. Derived pages supply the texts and override the virtual
 * handlers.
 */
#pragma once
// A list page of the broadcast panel over rooms of type Room: while shown it
// follows the panel's events and the broadcast manager's list updates, asks
// for the list when shown, and stays transparent until a list arrives.
#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "features/spectator/broadcast/BroadcastPanel.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/lobbykit/ContainerSubView.h"
#include "ui/studio/OvikWrapContent.h"

template <class Room>
class BroadcastRoomListSubView : public ContainerSubView {
public:
    using RoomList = std::vector<Room>;

    void OnShow() override {
        SetListAlpha(0.f);
        gameObject()->SetActive(true);
        BroadcastPanel* panel = BroadcastPanel::inst();
        // SUBVIEW_TEXT has no default, so a page has to set it before it is shown; otherwise an
        // error is logged and the panel keeps its former texts.
        if (IsBlank(SUBVIEW_TEXT) || IsBlank(CREATE_BUTTON_TEXT))
            ZuLogger::LogError("[BroadcastRoomListView.OnShow] Text key is Null or WhiteSpace");
        else if (panel)
            panel->SetPanelUI(LocalizationDB::Dynamic(SUBVIEW_TEXT), LocalizationDB::Dynamic(CREATE_BUTTON_TEXT));
        if (panel) {
            panel->SetButtonActive(true);
            // The callbacks capture a bare this, so each token is kept for OnClose to remove its
            // subscription.
            comboToken_ = panel->OnClickComboBox.Add([this](int language) { OnClickComboBoxItem(language); });
            settingToken_ = panel->OnClickSettingButton.Add([this] { OnClickCreateRoomButton(); });
            refreshToken_ = panel->OnClickRefreshButton.Add([this] { OnClickRefreshButton(); });
        }
        // Subscribed before the request below, so that an update it brings about finds the handler
        // in place.
        updateToken_ = ZuBroadcastManager::Instance().OnUpdate.Add([this] { RoomListRefresh(); });
        ZuBroadcastManager::Instance().ReadyRoomListAllDelay(1.f, {}, true);
    }
    void OnClose() override {
        if (BroadcastPanel* panel = BroadcastPanel::Instance()) {
            panel->OnClickComboBox.Remove(comboToken_);
            panel->OnClickSettingButton.Remove(settingToken_);
            panel->OnClickRefreshButton.Remove(refreshToken_);
        }
        ZuBroadcastManager::Instance().OnUpdate.Remove(updateToken_);
        // Emptying the tokens also tells OnDestroy that the manager subscription is already gone.
        comboToken_ = settingToken_ = refreshToken_ = updateToken_ = {};
        SetListAlpha(0.f);
        gameObject()->SetActive(false);
    }

    virtual void OnClickComboBoxItem(int language) {
        ZuLogger::Log("[BroadcastLive.OnClickComboBoxItem] : Language Code Index ==> ");
        // Index 0 stands for no filter: 0 calls ListFiltering(false, 0), while 3 calls
        // ListFiltering(true, 3).
        ListFiltering(language != 0, language);
    }
    virtual void OnClickCreateRoomButton() {}
    virtual void OnClickRefreshButton() {}
    virtual void RoomListRefresh() {
        // A new list is shown unfiltered, and it is filled in before the panel turns opaque so
        // that old rows do not flash up.
        ListFiltering(false, 0);
        SetListAlpha(1.f);
    }
    // Ignores both arguments and shows filteringItemList as it stands; a page that filters
    // overrides this and fills that list first.
    virtual void ListFiltering(bool /*filtering*/, int /*language*/) {
        if (itemWrapContent && filteringItemList) itemWrapContent->SetItemList(*filteringItemList);
        if (listScrollView) listScrollView->ResetPosition();
    }

    const std::shared_ptr<RoomList>& FilteringItemList() const { return filteringItemList; }

    pf::Ref<pf::ui::ScrollView> listScrollView;
    pf::Ref<pf::ui::Panel> listScrollViewPanel;
    pf::Ref<OvikWrapContent> itemWrapContent;
    std::string SUBVIEW_TEXT;
    std::string CREATE_BUTTON_TEXT = "VOZU_YVLive_Main_BCSetting";

protected:
    void OnDestroy() override {
        // A page destroyed while shown must not stay subscribed to the
        // manager, which outlives it.
        if (updateToken_) ZuBroadcastManager::Instance().OnUpdate.Remove(updateToken_);
        updateToken_ = {};
    }
    void SetListAlpha(float alpha) {
        if (listScrollViewPanel) listScrollViewPanel->SetAlpha(alpha);
    }
    static bool IsBlank(const std::string& text) { return pf::IsNullOrWhiteSpace(text); }

    // Starts as an empty list rather than null, so a refresh before any rooms arrive shows no
    // rows.
    std::shared_ptr<RoomList> filteringItemList = std::make_shared<RoomList>();

private:
    pf::EventToken comboToken_, settingToken_, refreshToken_, updateToken_;
};
