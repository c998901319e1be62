#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Event.h"

namespace Zel::UI {

// The red-dot state of the feature models that the main screen watches, by the name of the query its dot rule
// reads ("MailProxy.unReadMailNum", "TaskProxy.MainTaskHasFinish", ...; ui/reminder/ReminderNames.h names
// them). A model installs its query and raises Changed with the query's name whenever the answer may have
// changed; the open main screen then recomputes the dots that read it. A query nobody provides reads 0, so
// its dot stays off. It lives below the features so that any of them can answer.
class ReminderFeed {
public:
    using Query = std::function<int64_t()>;

    static ReminderFeed& Get();

    void Provide(std::string name, Query query);
    void Withdraw(std::string_view name);
    bool Has(std::string_view name) const;
    // The query's answer; 0 without a provider or when the provider throws (logged).
    int64_t Value(std::string_view name) const;
    bool Test(std::string_view name) const { return Value(name) != 0; }
    // Tells the watchers that the named answer may have changed.
    void Changed(const std::string& name) { changed.Invoke(name); }
    void Clear() { m_queries.clear(); }

    Engine::Event<const std::string&> changed;

private:
    std::unordered_map<std::string, Query> m_queries;
};

}  // namespace Zel::UI
