#include "battle/session/registration/SessionRegistrationParts.h"

#include "battle/matching/MatchingSocketHooks.h"
#include "core/ui/ZuUIManager.h"
#include "ui/ZuUIG_BoxBase.h"

void RegisterMatching() {
    // A found match closes the box that is open (ZuUIG_BoxBase.Close).
    dw::MatchingSocketHooks::Get().closeMessageBox = [] {
        if (auto* box = ZuUIManager::Instance().p_messageBox<ZuUIG_BoxBase>()) box->Close();
    };
}
