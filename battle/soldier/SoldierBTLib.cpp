#include "battle/soldier/SoldierBTLib.h"

#include "battle/soldier/ai/BattleActions.h"
#include "battle/soldier/ai/Find.h"
#include "battle/soldier/ai/HomeActions.h"
#include "battle/soldier/SoldierInstance.h"

namespace Zel::Battle::Soldier {

SoldierBTLib& SoldierBTLib::Instance() {
    static SoldierBTLib lib;  // read-only after construction; shared by every body
    return lib;
}

SoldierBTLib::SoldierBTLib() {
    using namespace AI;
    using GameBase::BT::BTAttributes;
    using NodePtr = std::unique_ptr<GameBase::BT::Node<SoldierInstance*>>;
    AddNodeParser("show_ani", [](const pugi::xml_node& x, std::string_view) -> NodePtr {
        return std::make_unique<ShowAni>(BTAttributes::Text(x, "ani_name").value_or(""));
    });
    AddNodeParser("find", [](const pugi::xml_node&, std::string_view) -> NodePtr { return std::make_unique<Find>(); });
    AddNodeParser("move_to_ready_pos", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<MoveToReadyPos>();
    });
    AddNodeParser("move_to_target", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<MoveToTarget>();
    });
    AddNodeParser("waiting_move", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<WaitingMove>();
    });
    AddNodeParser("attack", [](const pugi::xml_node&, std::string_view) -> NodePtr { return std::make_unique<Attack>(); });
    AddNodeParser("battle_ready", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<BattleReady>();
    });
    AddNodeParser("killed_all_enemy", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<KilledAllEnemy>();
    });
    AddNodeParser("adjust_pos", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<AdjustPos>();
    });
    Home::AddHomeActionParsers(*this);
}

}  // namespace Zel::Battle::Soldier
