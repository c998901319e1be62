/*
 * Keeps a table of named queries and runs a query each time its value is asked for, so no answer
 * is cached.
 */
#include "ui/reminder/ReminderFeed.h"

#include <exception>

#include "framework/log/MDebug.h"

namespace Zel::UI {

ReminderFeed& ReminderFeed::Get() {
    // One feed per thread: a query provided on one thread is not found from another.
    static thread_local ReminderFeed feed;
    return feed;
}

void ReminderFeed::Provide(std::string name, Query query) {
    // An empty function removes the name instead of being stored, so Value does not find an entry
    // it cannot call.
    if (!query) {
        m_queries.erase(name);
        return;
    }
    m_queries[std::move(name)] = std::move(query);
}

void ReminderFeed::Withdraw(std::string_view name) {
    m_queries.erase(std::string(name));
}

bool ReminderFeed::Has(std::string_view name) const {
    return m_queries.count(std::string(name)) > 0;
}

int64_t ReminderFeed::Value(std::string_view name) const {
    auto it = m_queries.find(std::string(name));
    if (it == m_queries.end())
        return 0;
    try {
        return it->second();
    } catch (const std::exception& e) {
        GameBase::MDebug::LogError("red dot query " + std::string(name) + " failed: " + e.what());
        return 0;
    }
}

}  // namespace Zel::UI
