/*
 * Turns the non-comment children of an XML node into a first-in, first-out line, and counts each
 * node taken out as running until its end is reported.
 */
#include "tutorial/scenario/JobQueue.h"

#include "data/tables/ScenarioDB.h"
#include "platform/lib/Exceptions.h"

namespace Scenario {

JobQueue::JobQueue(std::string_view xml) { LoadString(xml); }

JobQueue::JobQueue(const pf::XmlNode& node) { EnqueueChilds(node); }

void JobQueue::LoadString(std::string_view xml) {
    const pf::XmlDocument doc = ScenarioDB::ReadXml(xml);
    EnqueueChilds(doc.DocumentElement());
}

void JobQueue::EnqueueChilds(const pf::XmlNode& xml) {
    for (pf::XmlNode child : xml.ChildNodes())
        if (child.Name() != "#comment") Enqueue(std::move(child));
}

pf::XmlNode JobQueue::Dequeue() {
    // Checked first because front() on an empty deque is undefined; the throw leaves activeCount
    // as it was.
    if (jobs.empty()) throw pf::InvalidOperationException("Queue empty.");
    pf::XmlNode node = std::move(jobs.front());
    jobs.pop_front();
    ++activeCount;
    return node;
}

} // namespace Scenario
