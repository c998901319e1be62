/*
 * Serves the quick-chat table and draws a phrase at random in proportion to its weight. Lookups go
 * straight to one table per thread; the draw works on a second per-thread list of row copies
 * carrying running sums, built on the first draw and kept from then on. Clear empties the table
 * but leaves that list alone, so a reload needs ResetRandomList as well before draws follow the
 * new rows.
 */
#include "social/chat/ChatKeyData.h"

#include <vector>

#include "engine/Random.h"
#include "game/ConfigTable.h"

namespace Zel::Chat::Model {

namespace {
Game::ConfigTable<ChatKeyData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<ChatKeyData, uint32_t> table(ChatKeyData::PATH, ChatKeyData::KEY);
    return table;
}

struct RandomList {
    bool built = false;
    std::vector<std::shared_ptr<const ChatKeyData>> rows;
    uint64_t total = 0;
};

RandomList& Weighed() {
    static thread_local RandomList list;
    return list;
}
}  // namespace

const Game::CSVBindings<ChatKeyData>& ChatKeyData::Bindings() {
    using R = ChatKeyData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},           {"ShowPro", &R::showPro}, {"Type", &R::chatType},
        {"wordsid", &R::wordsid}, {"Award", &R::award},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const ChatKeyData>>& ChatKeyData::GetChatKeyDataDic() {
    return Table().All();
}

std::shared_ptr<const ChatKeyData> ChatKeyData::GetItemData(uint32_t id) {
    return Table().Get(id);
}

size_t ChatKeyData::GetCount() {
    return Table().All().size();
}

void ChatKeyData::Clear() {
    Table().Clear();
}

void ChatKeyData::ResetRandomList() {
    Weighed() = RandomList{};
}

std::shared_ptr<const ChatKeyData> ChatKeyData::getRandomMsg() {
    RandomList& list = Weighed();
    if (!list.built) {
        list.built = true;
        for (const auto& [id, row] : GetChatKeyDataDic()) {
            (void)id;
            auto weighed = std::make_shared<ChatKeyData>(*row);
            // Weights 2, 0 and 3 give running sums 2, 2 and 5: r of 0 or 1 takes the first row, 2
            // to 4 the third, and a row of weight 0 is passed over.
            list.total += row->showPro;
            weighed->myPro = list.total;
            list.rows.push_back(std::move(weighed));
        }
    }
    if (list.total == 0)
        return nullptr;
    const uint64_t r = static_cast<uint64_t>(Engine::Random::Range(0, static_cast<int32_t>(list.total)));
    for (const auto& row : list.rows)
        if (r < row->myPro)
            return row;
    return nullptr;
}

}  // namespace Zel::Chat::Model
