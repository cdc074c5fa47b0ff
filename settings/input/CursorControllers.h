#pragma once
// The cursor graphs of the battle panels: where each node stands, how the
// four moves link them, and the tags the key controllers jump to. Each
// controller's default node stands on its panel's own object; a part that
// the panel lacks leaves its node standing on nothing.
#include <string>

#include "settings/input/BaseCursorController.h"
#include "settings/input/CursorNodes.h"

// The plain battle screen: an invisible default and the inventory ring
// ("inven").
class IdleCursorController : public BaseCursorController {
public:
    IdleCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// A fight: the cursor is kept off the screen.
class BattleCursorContorller : public BaseCursorController {
public:
    BattleCursorContorller();

protected:
    void InitNodes() override {}
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The item popup: a default for one item ("singleItem"), one for several
// found items ("multiItem") leading to the three take buttons ("firstSlot"
// the first).
class ItemPopupCursorController : public BaseCursorController {
public:
    ItemPopupCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override;

private:
    CursorNode* defaultNode = nullptr;
    CursorNode* defaultNodeFindMultiItem = nullptr;
};

// The remembered boxes: "box1" to the fourth in a row.
class RememberCursorController : public BaseCursorController {
public:
    RememberCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The corpse: twelve slots, three columns by four rows ("inven1" the first).
class CorpseCursorController : public BaseCursorController {
public:
    CorpseCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The own character panel: the six equipment slots in two columns
// ("weapon", "arm", "trinket" left; "head", "cloth", "leg" right), and an
// invisible place on the panel's info ("itemPopup").
class CharacterCursorController : public BaseCursorController {
public:
    CharacterCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The crafting navigator's target list: the category rows ("category") over
// a page of eight results.
class NavigatorCursorController : public BaseCursorController {
public:
    NavigatorCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The crafting panel's item search: the category rows ("category") over a
// page of twelve results.
class ItemDicCursorController : public BaseCursorController {
public:
    ItemDicCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The crafting panel: the higher-rank strip ("hiRankList"), the search and
// return buttons and the recipe tree, each reached only while it can be used.
class MakeItemCursorController : public BaseCursorController {
public:
    MakeItemCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The island map: one node per area, tagged with its map code, reached by
// the stick among each area's neighbours.
class MiniMapCursorController : public BaseCursorController {
public:
    MiniMapCursorController();

protected:
    void InitNodes() override;
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

// The passcode choice and the rest panel: a default node only. No key
// controller builds them.
class HackingCursorController : public BaseCursorController {
public:
    HackingCursorController();

protected:
    void InitNodes() override {}
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};

class RestCursurController : public BaseCursorController {
public:
    RestCursurController();

protected:
    void InitNodes() override {}
    CursorNode* GetDefaultNode() override { return defaultNode; }

private:
    CursorNode* defaultNode = nullptr;
};
