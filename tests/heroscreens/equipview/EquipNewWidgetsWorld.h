/*
 * Supplies the config tables, effect templates and player data that equipment tests run on. The
 * EquipWorld constructor registers the views and loads the tables, so a test can start at once
 * with Piece, Hero and Globals. Piece puts an owned piece straight into the equipment proxy, while
 * Hero goes through a protocol record as a hero update would. The tests count on the qualities,
 * parts and costs in these tables, so changing a row can change what they expect.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "game/GameData.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "items/tips/AccessWayView.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/heroscreens/BonusTestWorld.h"

namespace EquipNewTest {

// Weapons 3001 (quality 4) to 3004, a helmet 3010, a horse 5001 (quality 4) and 5002 (quality 7), and a
// suit 41 of the weapons 3001 and the helmet 3010 with the boots 3020 and the armour 3030.
inline const char* kEquipNew =
    "NewEquipID,EquipName,EquipDes,EquipIcon,CollectiveDrawings,EquipQuality,EquipPart,StrengCostID,"
    "RefineLim,RefineCost,EquipSuitID,EquipUp,isnew,herostrlimit,StrengProperty,RefineProperty\n"
    "3001,14821001,0,w1,equipicon,4,1,1,5,1:103:100|1:103:200,41,3002,0,0,5:10:2:0:0,4:100:10:0:0\n"
    "3002,14821002,0,w2,equipicon,5,1,1,5,1:103:100,0,0,0,2,5:30:3:0:0,0\n"
    "3003,14821003,0,w3,equipicon,1,1,1,0,,0,0,0,0,5:1:1:0:0,0\n"
    "3004,14821004,0,w4,equipicon,7,1,1,0,,0,0,0,0,5:1:1:0:0,0\n"
    "3010,14821005,0,h1,equipicon,4,2,1,0,,41,0,0,0,4:10:1:0:0,0\n"
    "3020,14821006,0,b1,equipicon,4,4,1,0,,41,0,0,0,4:10:1:0:0,0\n"
    "3030,14821007,0,a1,equipicon,4,3,1,0,,41,0,0,0,4:10:1:0:0,0\n"
    "5001,14821008,0,t1,equipicon,4,5,1,0,,0,0,0,0,5:10:1:0:0,0\n"
    "5002,14821009,0,t2,equipicon,7,5,1,0,,0,0,0,0,5:10:1:0:0,0\n";

// The row is the level to be reached: going from level 2 to 3 costs the 300 of row 3. Every piece
// above has StrengCostID 1, and EquipStreng_1 is the one cost column.
inline const char* kEquipStreng =
    "EquipLevel,EquipStreng_1\n"
    "1,1:103:100\n"
    "2,1:103:200\n"
    "3,1:103:300\n"
    "4,1:103:400\n"
    "5,1:103:500\n";

inline const char* kEquipSuit =
    "EquipSuitID,SuitName,Suit,SuitEquipID,SuitproVal,SuitproPer\n"
    "41,14821010,4,3001;3010;3020;3030,5:15|5:30|5:60,0\n";

// The strengthen limit of 5 matches the last row of kEquipStreng. Level 50 is the only player
// level with a row.
inline const char* kPlayerExp = "PlayerLv,PlayerExp,StrengthenLimit\n50,100,5\n";

struct EquipWorld : BonusTest::BonusWorld {
    // Read after the BonusWorld constructor has run, since base classes are built before members.
    // The pointer is borrowed, not owned.
    Zel::Hero::Model::EquipNewProxy* equips = Zel::Hero::Model::EquipNewProxy::instance;

    EquipWorld() {
        Zel::Equip::View::RegisterEquipViews();
        // The detail screen's recommended panel holds the items feature's item-source widget.
        Engine::ComponentRegistry::Register<Zel::AccessWay::View::AccessWayViewInShow>();
        Table(Zel::Hero::Model::EquipNewData::PATH, kEquipNew);
        Table("config/equipstreng", kEquipStreng);
        Table("config/playerexp", kPlayerExp);
        Table("config/equipsuit", kEquipSuit);
        // Each effect of a quality frame carries a particle system of size 1.
        for (const char* kind : {"ui_equipsuit0", "ui_small_equipsuit0", "ui_middle_equipsuit0"})
            for (int i = 1; i <= 5; ++i) {
                const std::string name = std::string(kind) + std::to_string(i);
                // The name is captured by value because the template is built later, when the
                // loop's string is gone. The new object bears the same name, so tests can find it
                // under its step.
                Engine::Resources::Get().RegisterTemplate("effuinew/" + name, [name](Engine::SceneObject* p) {
                    Engine::SceneObject* e = Engine::SceneObject::Create(name, p);
                    e->AddComponent<Engine::ParticleSystem>();
                    return e;
                });
            }
    }

    // An owned piece; worn by a hero when `hero` is not 0.
    std::shared_ptr<Zel::Hero::Model::EquipNewInfo> Piece(uint64_t guid, uint32_t id, uint32_t strengthen = 0,
                                                          uint32_t refine = 0, uint64_t hero = 0) {
        // The guid and the wearer are set before the proxy receives the piece. The hero id only
        // marks it as worn; no hero record is created for it.
        auto piece = std::make_shared<Zel::Hero::Model::EquipNewInfo>(id, strengthen, refine);
        piece->guid = guid;
        piece->isEquippedOnHeroId = hero;
        equips->AddEquipList({piece});
        return piece;
    }

    // An owned hero of that template wearing the pieces (guid, config id, strengthen level, refine level).
    struct Worn {
        uint64_t guid;
        uint32_t id;
        uint32_t strengthen = 0, refine = 0;
    };
    std::shared_ptr<Zel::Hero::Model::HeroInfo> Hero(uint32_t templateId, const std::vector<Worn>& worn,
                                                     uint32_t strengthenLevel = 0) {
        Zel::Protocol::ClientHeroInfo record;
        // Template and instance id are the same number, so the GetHero call below finds the hero
        // by the template id. A second call with that template therefore describes the same hero.
        record.set_templateid(templateId);
        record.set_instanceid(templateId);
        record.set_level(10);
        record.set_exp(0);
        record.set_evolutionlevel(0);
        record.set_forcelevel(strengthenLevel);
        for (const Worn& w : worn) {
            auto* piece = record.add_equipnewlist();
            piece->set_templateid(w.id);
            piece->set_instanceid(w.guid);
            piece->set_strenglevel(w.strengthen);
            piece->set_refinelevel(w.refine);
        }
        heroes->UpdateHeroInfo(record);
        return heroes->GetHero(templateId);
    }

    // The global settings with the default pieces of the parts and the refine mode.
    void Globals(std::vector<uint32_t> defaults, uint8_t refineMode = 0) {
        // Replaces the settings as a whole: fields not set here fall back to their defaults, and
        // values from an earlier call are lost.
        auto data = std::make_unique<Zel::Game::GameData>();
        data->defaultEquipNewIdArr = std::move(defaults);
        data->equipRefineMode = refineMode;
        Zel::Game::GameData::SetGameData(std::move(data));
    }
};

}  // namespace EquipNewTest
