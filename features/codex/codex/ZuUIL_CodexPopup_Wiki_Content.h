#pragma once
// The wiki's content area (child "Content" of the wiki page): the entry of
// the folder or file selected. Its report, profile and text-photo views are
// not built yet; it keeps the entry shown and shows itself.
#include <optional>

#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Items.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_CodexPopup_Wiki_Content : public pf::ScriptBehaviour {
public:
    using ContentData = ZuUIL_CodexPopup_Wiki_FileItem_Base::ItemData;

    void SetData(const ContentData& data);
    const ContentData* p_contentData() const { return _data ? &*_data : nullptr; }

private:
    std::optional<ContentData> _data;
};
