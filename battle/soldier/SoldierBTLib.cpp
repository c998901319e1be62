/*
 * Builds the tag library that turns soldier tree XML into nodes, and hands out the newest one.
 * Instance and AddActionTags work on one process-wide store under its mutex: tag functions are
 * gathered in a list, and a library comes from its constructor followed by a run of the gathered
 * functions over it. The constructor registers the battle actions, each tag name with a factory
 * that makes a fresh node.
 */
#include "battle/soldier/SoldierBTLib.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "battle/soldier/SoldierInstance.h"
#include "battle/soldier/ai/BattleActions.h"
#include "battle/soldier/ai/Find.h"

namespace Zel::Battle::Soldier {

namespace {

// Libraries are read-only once built and shared by every body (of every client thread); a tag set added later
// builds a new one, and the older ones stay alive for the trees being parsed with them.
struct Libraries {
    std::mutex mutex;
    std::vector<SoldierBTLib::AddTags> tagSets;
    std::deque<SoldierBTLib> built;
};

// A function-local static is built at its first use, so tags can be added even during static
// initialization.
Libraries& Libs() {
    static Libraries libs;
    return libs;
}

// The caller must hold the mutex. Growing a deque at its end leaves references to the earlier
// libraries valid; a vector would move them.
SoldierBTLib& Latest(Libraries& libs) {
    if (libs.built.empty()) {
        SoldierBTLib& lib = libs.built.emplace_back();
        for (SoldierBTLib::AddTags add : libs.tagSets) add(lib);
    }
    return libs.built.back();
}

}  // namespace

SoldierBTLib& SoldierBTLib::Instance() {
    Libraries& libs = Libs();
    std::lock_guard lock(libs.mutex);
    return Latest(libs);
}

void SoldierBTLib::AddActionTags(AddTags addTags) {
    if (!addTags)
        return;
    Libraries& libs = Libs();
    std::lock_guard lock(libs.mutex);
    if (std::find(libs.tagSets.begin(), libs.tagSets.end(), addTags) != libs.tagSets.end())
        return;
    libs.tagSets.push_back(addTags);
    // With no library built yet the gathered list is enough: Latest runs it when the first one is
    // asked for.
    if (libs.built.empty())
        return;
    SoldierBTLib& lib = libs.built.emplace_back();
    for (AddTags add : libs.tagSets) add(lib);
}

SoldierBTLib::SoldierBTLib() {
    using namespace AI;
    using GameBase::BT::BTAttributes;
    using NodePtr = std::unique_ptr<GameBase::BT::Node<SoldierInstance*>>;
    // A missing ani_name gives the node an empty name; the other tags here read no attributes.
    AddNodeParser("show_ani", [](const pugi::xml_node& x, std::string_view) -> NodePtr {
        return std::make_unique<ShowAni>(BTAttributes::Text(x, "ani_name").value_or(""));
    });
    AddNodeParser(
        "find", [](const pugi::xml_node&, std::string_view) -> NodePtr { return std::make_unique<Find>(); });
    AddNodeParser("move_to_ready_pos", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<MoveToReadyPos>();
    });
    AddNodeParser("move_to_target", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<MoveToTarget>();
    });
    AddNodeParser("waiting_move", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<WaitingMove>();
    });
    AddNodeParser("attack", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<Attack>();
    });
    AddNodeParser("battle_ready", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<BattleReady>();
    });
    AddNodeParser("killed_all_enemy", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<KilledAllEnemy>();
    });
    AddNodeParser("adjust_pos", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<AdjustPos>();
    });
}

}  // namespace Zel::Battle::Soldier
