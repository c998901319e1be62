/*
 * Binds the columns of two config tables to row fields and serves the rows either as a whole map
 * or one by one by key. Task rows are keyed by "TaskID" and tab rows by "Tab_1ID". Both tables are
 * thread-local, so each thread fills and clears its own copy, while the column bindings are shared
 * by the threads.
 */
#include "economy/regression/ReturnRewardData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Regression::Model {

namespace {

// Built on a thread's first call and destroyed when that thread ends, so a reference to it or to
// its map must not outlive the thread.
Game::ConfigTable<ReturnRewardData, uint32_t>& Rewards() {
    static thread_local Game::ConfigTable<ReturnRewardData, uint32_t> table(ReturnRewardData::PATH, "TaskID");
    return table;
}

Game::ConfigTable<ReturnTabData, uint32_t>& Tabs() {
    static thread_local Game::ConfigTable<ReturnTabData, uint32_t> table(ReturnTabData::PATH, "Tab_1ID");
    return table;
}

// Numbers split on ':', empty items dropped.
std::vector<uint32_t> ColonList(std::string_view cell) {
    // Cell order is kept and repeats stay in, so "3:1:3" gives 3, 1, 3.
    std::vector<uint32_t> out;
    for (std::string_view piece : Game::CSVCells::Split(cell, ":"))
        out.push_back(Game::CSVCells::Parse<uint32_t>(piece));
    return out;
}

}  // namespace

const Game::CSVBindings<ReturnRewardData>& ReturnRewardData::Bindings() {
    using R = ReturnRewardData;
    // Any non-zero "Isoneinfour" cell sets isFour, so 2 counts the same as 1.
    static const Game::CSVBindings<R> bindings = {
        {"TaskID", &R::taskID},
        {"WordsID", &R::taskWordsID},
        {"Tab_1ID", &R::tab_1ID},
        {"Tab_2ID", &R::tab_2ID},
        {"Tab_3ID", &R::tab_3ID},
        {"AchieveId", &R::achieveId},
        {"Num", &R::num},
        {"Reward", &R::rewardDataArr},
        {"Isoneinfour",
         [](R& r, std::string_view cell) { r.isFour = Game::CSVCells::Parse<uint32_t>(cell) != 0; }},
        {"FunctionId", &R::functionID},
        {"FunctionTargetVal", &R::functionTargetVal},
        {"Tasktype", &R::taskType},
        {"Title_1", &R::title1WordsId},
        {"Title_2", &R::title2WordsId},
        {"Title_3", &R::title3WordsId},
    };
    return bindings;
}

const ReturnRewardData::Map& ReturnRewardData::GetReturnRewardDataDic() {
    return Rewards().All();
}

std::shared_ptr<const ReturnRewardData> ReturnRewardData::GetReturnRewardDataDic(uint32_t taskID) {
    return Rewards().Get(taskID);
}

// Reaches only the calling thread's table; rows held by other threads stay as they are.
void ReturnRewardData::Clear() {
    Rewards().Clear();
}

const Game::CSVBindings<ReturnTabData>& ReturnTabData::Bindings() {
    using R = ReturnTabData;
    // "Tab_3ID" and "WordsID" are split separately, each into its own list.
    static const Game::CSVBindings<R> bindings = {
        {"Tab_1ID", &R::tab1ID},
        {"Tab_2ID", &R::tab2ID},
        {"Tab_1IDWordsID", &R::tab1Words},
        {"Tab_3ID", [](R& r, std::string_view cell) { r.tab3Arr = ColonList(cell); }},
        {"WordsID", [](R& r, std::string_view cell) { r.wordsIDList = ColonList(cell); }},
    };
    return bindings;
}

const ReturnTabData::Map& ReturnTabData::GetReturnTabDataDic() {
    return Tabs().All();
}

// Despite its name, this looks up a tab row by "Tab_1ID", not a reward row.
std::shared_ptr<const ReturnTabData> ReturnTabData::GetReturnRewardDataDic(uint32_t tabID) {
    return Tabs().Get(tabID);
}

void ReturnTabData::Clear() {
    Tabs().Clear();
}

}  // namespace Zel::Regression::Model
