#pragma once
// The story's nickname popup. For now only what the story screen needs of
// it: Init, and ShowPopup, which shows the popup and counts the request; the
// nickname entry, its checks and the server's creation are still to come.
#include "platform/engine/ScriptBehaviour.h"

namespace ZovuzaPass::Story {

class ZuUIT_NickChangePopup : public pf::ScriptBehaviour {
public:
    virtual void Init() {}
    void ShowPopup();

    int p_shownCount() const { return shownCount_; }

private:
    int shownCount_ = 0;
};

} // namespace ZovuzaPass::Story
