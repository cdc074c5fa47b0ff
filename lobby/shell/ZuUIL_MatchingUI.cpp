#include "lobby/shell/ZuUIL_MatchingUI.h"

bool ZuUIL_MatchingUI::IsWaiting(bool /*isShowPopup*/) { return false; }
void ZuUIL_MatchingUI::CancelMatch() {}
