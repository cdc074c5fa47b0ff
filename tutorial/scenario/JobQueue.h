#pragma once
// One line of the interpreter: the method elements not yet started, in
// document order, and how many of its started jobs are still running.
#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/lib/Xml.h"

namespace Scenario {

class JobQueue {
public:
    JobQueue() = default;
    // LoadString of the text.
    explicit JobQueue(std::string_view xml);
    // EnqueueChilds of the node.
    explicit JobQueue(const pf::XmlNode& node);

    // Parses the text as scenario XML (pf::XmlException when it does not
    // parse) and enqueues the children of its root element.
    void LoadString(std::string_view xml);
    // Every child node in document order but comments. Text between
    // elements is a node too ("#text") and later reads as an unregistered
    // method.
    void EnqueueChilds(const pf::XmlNode& xml);
    void Enqueue(pf::XmlNode node) { jobs.push_back(std::move(node)); }
    // The first node; the line has one more running job. An empty line is
    // pf::InvalidOperationException.
    pf::XmlNode Dequeue();

    int Count() const { return static_cast<int>(jobs.size()); }
    int ActiveCount() const { return activeCount; }
    // A job of the line finished (never below 0).
    void Report() {
        if (activeCount > 0) --activeCount;
    }
    // Drops every node; no job counts as running.
    void ClearQueue() {
        jobs.clear();
        activeCount = 0;
    }

    // Dropped from the interpreter's lines once empty and idle.
    bool anonymous = false;

private:
    std::deque<pf::XmlNode> jobs;
    int activeCount = 0;
};

} // namespace Scenario
