/*
 * Builds the community screen and switches between its three pages. One table ties each part to
 * its tab button and caption, and the template, the click handlers and the tab marker are all
 * driven by it. A click does not swap pages itself: it asks ZuUIManager to change to the part, and
 * _ChangeScene then marks the tab that belongs to it. The widgets are found by name, so
 * BuildTemplate and _OnCreate have to agree on the strings.
 */
#include "features/social/community/ZuUIL_Community.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIL_Tab.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

struct CommunityTabRow {
    ZuE_UI_PART part;
    const char* tab;
    const char* textKey;
};

// The row order is the order of the tabs from left to right. A new tab also needs its page built
// in BuildTemplate and found and initialised in _OnCreate.
constexpr CommunityTabRow kCommunityTabs[] = {
    {ZuE_UI_PART::L_Community_Friend, "Btn_TabFriend", "SB_CM_015"},
    {ZuE_UI_PART::L_Community_Request, "Btn_TabRequest", "SB_CM_006"},
    {ZuE_UI_PART::L_Community_AddFriend, "Btn_TabAdd", "SB_CM_032"},
};

} // namespace

// ---------------------------------------------------------------- the screen

void ZuUIL_Community::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    // Each tab is 200 wide and the step is 220, which leaves a gap of 20: the three stand at -500,
    // -280 and -60.
    int x = -500;
    for (const CommunityTabRow& row : kCommunityTabs) {
        pf::SceneObject* tab = Hit<pf::ui::Sprite>(root, row.tab, static_cast<float>(x), 300, 200, 60, 10)->gameObject();
        Place(*tab, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*tab, "Label_Selected", 0, 0, 12);
        Caption(*tab, "Label_UnSelected", 0, 0, 12);
        ZuUIL_Tab::Build(*tab, 13);
        x += 220;
    }
    pf::SceneObject* friends = Place(root, "Part_Friend", 0, 0);
    Caption(*friends, "Label_ListTitle", -300, 240, 12);
    Caption(*friends, "Label_ListNoData", -300, 0, 12);
    // The page's children are built before its component is added, so the component finds a
    // complete page. The list title and the no-data label are added here rather than in BuildPage,
    // though the page looks them up as its own.
    ZuUIL_CommunityPart_Friend::BuildPage(*friends);
    friends->AddComponent<ZuUIL_CommunityPart_Friend>();
    pf::SceneObject* requests = Place(root, "Part_Request", 0, 0);
    Caption(*requests, "Label_Title", 0, 240, 12);
    Caption(*requests, "Label_NoData", 0, 0, 12);
    ZuUIL_CommunityPart_Request::BuildPage(*requests);
    requests->AddComponent<ZuUIL_CommunityPart_Request>();
    pf::SceneObject* add = Place(root, "Part_Add", 0, 0);
    Caption(*add, "Label_ListTitle", 300, 240, 12);
    Caption(*add, "Label_NoData", 300, 0, 12);
    ZuUIL_CommunityPart_AddFriend::BuildPage(*add);
    add->AddComponent<ZuUIL_CommunityPart_AddFriend>();
    root.AddComponent<ZuUIL_Community>();
}

const char* ZuUIL_Community::TabOf(ZuE_UI_PART part) {
    for (const CommunityTabRow& row : kCommunityTabs)
        if (row.part == part) return row.tab;
    // Null tells the caller that the part has no tab; L_Community_Request, by contrast, gives
    // "Btn_TabRequest".
    return nullptr;
}

void ZuUIL_Community::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const CommunityTabRow& row : kCommunityTabs) {
        // Copied so that the click handler holds the part by value and does not depend on the
        // loop.
        const ZuE_UI_PART part = row.part;
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Community, go, row.tab, [part] {
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Community, part);
        });
        // A template without this button loses just this tab's captions; the other tabs are still
        // set up.
        if (!tab) continue;
        ui.SetUILabel(tab, "Label_Selected", row.textKey, true);
        ui.SetUILabel(tab, "Label_UnSelected", row.textKey, true);
    }
    _partFriend = pf::Ref<ZuUIL_CommunityPart_Friend>(
        FindPart<ZuUIL_CommunityPart_Friend>(ZuE_UI_PART::L_Community_Friend, "Part_Friend"));
    _partRequest = pf::Ref<ZuUIL_CommunityPart_Request>(
        FindPart<ZuUIL_CommunityPart_Request>(ZuE_UI_PART::L_Community_Request, "Part_Request"));
    _partAddFriend = pf::Ref<ZuUIL_CommunityPart_AddFriend>(
        FindPart<ZuUIL_CommunityPart_AddFriend>(ZuE_UI_PART::L_Community_AddFriend, "Part_Add"));
    // The casts give the three page types one common pointer type, which the list needs. A page
    // that was not found is null and skipped. Pages may call Init again later, since it does its
    // work once.
    for (ZuUIL_CommunityPart* page : {static_cast<ZuUIL_CommunityPart*>(_partFriend.Get()),
                                      static_cast<ZuUIL_CommunityPart*>(_partRequest.Get()),
                                      static_cast<ZuUIL_CommunityPart*>(_partAddFriend.Get())})
        if (page) page->Init();
}

void ZuUIL_Community::_ChangeScene(ZuE_UI_PART part) {
    // Another part highlights nothing: every tab's marker goes off.
    const char* tab = TabOf(part);
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Community, tab ? tab : "");
}
