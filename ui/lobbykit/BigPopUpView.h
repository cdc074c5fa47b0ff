#pragma once
// A view of the big popup (BigPopupControl.h): a component on a direct child
// of the panel, identified by the kind set on its object. Open() shows the
// view, asks for its data and, on success, runs OnOpen; hiding the object
// runs OnClose.
#include <functional>
#include <string_view>

#include "platform/engine/ScriptBehaviour.h"

enum class BigPopupCategory : int {
    LeagueView = 0,
    MatchingReadyView = 1,
    SettingView = 2,
    MailListView = 3,
    ProfileView = 4,
    ItemView = 5,
    MapView = 6,
    MonsterView = 7,
    Admin = 8,
    TermsAgree = 9,
    EventView = 10,
    BanView = 11,
    VoteView = 12,
    BroadcastSettingView = 13,
    BroadcastReadyView = 14,
    ZovuzaPassView = 15,
    ZovuzaPassStoryView = 16,
    TextView = 17,
};

// The kind's name; the number for a value outside the enumeration.
std::string BigPopupCategoryName(BigPopupCategory kind);

class BigPopUpView : public pf::ScriptBehaviour {
public:
    void Open();

    virtual void OnOpen() {}
    virtual void OnClose() {}
    // Reports success (true) or failure through the callback.
    virtual void RequestData(std::function<void(bool)> callback) = 0;

    bool IsDoingAction() const { return isDoingAction_; }
    void SetDoingAction(bool value) { isDoingAction_ = value; }

    BigPopupCategory category = BigPopupCategory::LeagueView;
    bool isOpend = false;

protected:
    void OnDisable() override;

private:
    bool isDoingAction_ = false;
};
