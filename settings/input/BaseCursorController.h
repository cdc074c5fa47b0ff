#pragma once
// The base of the per-panel cursor controllers: a graph of nodes laid over
// the panel's controls, the node the cursor stands on, and tags by which the
// key controllers jump to nodes. The controller owns its nodes.
//
// A derived controller makes its default node(s), then calls Setup(), which
// runs InitNodes and stands the cursor on GetDefaultNode().
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/OrderedMap.h"
#include "settings/input/CursorNode.h"
#include "settings/input/ICursorController.h"

class BaseCursorController : public ICursorController {
public:
    // Nothing for an unknown tag, a tag without a node, or the current node
    // (the cursor is not re-placed then).
    void SetNode(const std::string& tag) override;
    bool CheckNode(const std::string& tag) override;
    // The first tag, in the order tags were added, of the current node.
    std::optional<std::string> GetCurrentNodeTag() override;
    void Move(CursorMover mover) override;
    void Move(pf::Vector2 vector) override;
    void Select() override;
    // Back to the default node, then the sprite hidden.
    void Cancel() override;
    CursorNode* GetCursorNode(const std::string& tag) override;

    // Adds the tag, or points an existing tag at the node.
    void SetTag(const std::string& tag, CursorNode* node);
    // Goes to the node (none stays) and re-places the cursor on the current
    // node either way.
    void ChangeNode(CursorNode* node);

    CursorNode* p_currentNode() const { return currentNode; }

protected:
    virtual void InitNodes() = 0;
    virtual CursorNode* GetDefaultNode() = 0;
    void Setup();

    template <class T, class... Args>
    T* MakeNode(Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = node.get();
        nodes_.push_back(std::move(node));
        return raw;
    }

    CursorNode* currentNode = nullptr;
    pf::OrderedMap<std::string, CursorNode*> taggedCursor;

private:
    std::vector<std::unique_ptr<CursorNode>> nodes_;
};
