/*
 * Loads the notice table on first use and answers lookups by id, with the column names bound to
 * the row's fields.
 */
#include "social/chat/NoticeNewData.h"

#include "game/ConfigTable.h"

namespace Zel::Chat::Model {

namespace {
Game::ConfigTable<NoticeNewData, uint32_t>& Table() {
    // Each thread builds a table of its own, so Clear affects only the calling thread's copy.
    static thread_local Game::ConfigTable<NoticeNewData, uint32_t> table(NoticeNewData::PATH,
                                                                         NoticeNewData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<NoticeNewData>& NoticeNewData::Bindings() {
    using R = NoticeNewData;
    // The keys must match the table's column headings; the "Id" column is also the lookup key.
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},
        {"Words", &R::Words},
        {"Functionid", &R::Functionid},
        {"Chatshow", &R::Chatshow},
        {"Noticeshow", &R::Noticeshow},
        {"PRI", &R::PRI},
    };
    return bindings;
}

std::shared_ptr<const NoticeNewData> NoticeNewData::GetItemData(uint32_t id) {
    return Table().Get(id);
}

size_t NoticeNewData::GetCount() {
    return Table().All().size();
}

void NoticeNewData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Chat::Model
