/*
 * Gives the farm code its list orders, unlock checks, restriction texts, plant models and growth
 * timing. The functions keep no state of their own: conditions are compared with the player's
 * values in the game and crusade proxies, and time is read from the server clock. PlantView relies
 * on them while filling a slot: CheckFarmLimit decides on the marker of unreclaimed ground,
 * Elapsed separates growing from ripe, and LoadTreeModel supplies the ripe plant.
 */
#include "modes/plant/PlantUtil.h"

#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/lang/Language.h"
#include "framework/lang/LanguageObjects.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "guide/newhand/NewHandController.h"
#include "modes/crusade/CrusadeProxy.h"

namespace Zel::Plant {

using Game::EItemUseRestrict;
using GameBase::Language::Language;

namespace {
// Reads as 0 without a proxy, so a condition above 0 then fails while a condition of 0 still
// passes.
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
uint64_t PlayerPower() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
}
}  // namespace

// Orders seeds by ascending id with null entries last. While the newcomer guide names a seed, that
// seed goes ahead of the others: with 12 forced, the pair 5 and 12 gives 1, so 12 comes first.
int PlantUtil::CompareSeedInfo(const std::shared_ptr<Model::SeedsInfo>& a,
                               const std::shared_ptr<Model::SeedsInfo>& b) {
    const NewHand::Controller::NewHandController* guide = NewHand::Controller::NewHandController::instance;
    const uint32_t forced = guide ? guide->SpeicificItemID() : 0;
    // Has to run before the id comparison, which would otherwise put lower ids ahead of the
    // guide's seed. An id of 0 means that nothing is forced.
    if (forced != 0) {
        if (b && b->SeedId() == forced)
            return 1;
        if (a && a->SeedId() == forced)
            return -1;
    }
    if (!a && !b)
        return 0;
    if (!b)
        return -1;
    if (!a)
        return 1;
    if (a->SeedId() > b->SeedId())
        return 1;
    if (a->SeedId() < b->SeedId())
        return -1;
    return 0;
}

// Newest notice first: times 200 and 100 give -1. Null entries go to the front here, the opposite
// of CompareSeedInfo.
int PlantUtil::CompareNoticeInfo(const std::shared_ptr<Model::NoticeInfo>& a,
                                 const std::shared_ptr<Model::NoticeInfo>& b) {
    if (!a && !b)
        return 0;
    if (!b)
        return 1;
    if (!a)
        return -1;
    if (a->noticeTime() > b->noticeTime())
        return -1;
    if (a->noticeTime() < b->noticeTime())
        return 1;
    return 0;
}

std::pair<bool, std::string> PlantUtil::CheckFarmLimit(const Model::FarmData* data) {
    // Ground without a data row has no conditions to fail and counts as allowed.
    if (!data)
        return {true, {}};
    return CheckFarmLimit(data->unlocklimitDic);
}

// Stops at the first condition the player fails, so the text then belongs to that condition. On
// success the text is merely that of the last known kind visited, or empty. Values equal to the
// limit pass: level 10 meets a limit of 10.
std::pair<bool, std::string> PlantUtil::CheckFarmLimit(const Model::RestrictDic& limits) {
    std::string text;
    for (const auto& [kind, value] : limits) {
        bool allowed = true;
        switch (kind) {
            case EItemUseRestrict::Level:
                allowed = BaseRes(Game::EBaseResType::Level) >= value;
                text = Language::GetLanguageById(WordCondition, std::string(), value);
                break;
            case EItemUseRestrict::FightingCapacity:
                allowed = PlayerPower() >= value;
                text = Language::GetLanguageById(WordCondition, std::string("FightingCapacity"), value);
                break;
            case EItemUseRestrict::VIP:
                allowed = BaseRes(Game::EBaseResType::VipLevel) >= value;
                text = Language::GetLanguageById(WordCondition, std::string("VIP"), value);
                break;
            case EItemUseRestrict::CrusadeMax: {
                const Crusade::Model::CrusadeProxy* crusade = Crusade::Model::CrusadeProxy::Instance();
                allowed = (crusade ? crusade->CrusadeMaxLevel : 0) >= value;
                text = Language::GetLanguageById(WordCrusadeCondition, value);
                break;
            }
            // A kind not listed above leaves allowed at true and so never blocks.
            default:
                break;
        }
        if (!allowed)
            return {false, text};
    }
    return {true, text};
}

// Joins one piece per known restriction, each followed by a comma, and closes with the end phrase.
// It describes the restrictions without testing them against the player.
std::string PlantUtil::GetSeedRestric(const Model::SeedData* data) {
    if (!data || data->restrictDic.empty())
        return {};
    std::string text;
    for (const auto& [kind, value] : data->restrictDic) {
        switch (kind) {
            case EItemUseRestrict::Level:
                text += Language::GetLanguageById(WordSeedLevel, value) + ",";
                break;
            case EItemUseRestrict::FightingCapacity:
                text += Language::GetLanguageById(WordSeedPower, value) + ",";
                break;
            case EItemUseRestrict::VIP:
                text += Language::GetLanguageById(WordSeedVip, value) + ",";
                break;
            case EItemUseRestrict::Genders:
                text += Language::GetLanguageById(
                            WordSeedGender, Language::GetLanguageById(value == 1 ? WordMale : WordFemale)) +
                        ",";
                break;
            default:
                break;
        }
    }
    return text + Language::GetLanguageById(WordSeedEnd);
}

// The result has no parent yet; the caller places it. The substitute cube gets a collider here,
// while its FarmObjControl is added by createGround.
Engine::SceneObject* PlantUtil::LoadTreeModel(const std::string& modelName) {
    if (Engine::SceneObject* model = GameBase::Language::InstantiateLanguageObject(modelName))
        return model;
    Engine::SceneObject* cube = Engine::SceneObject::Create(FALLBACK_MODEL);
    cube->AddComponent<Engine::BoxCollider>();
    return cube;
}

// Signed on purpose: now 1000 and plantTime 1003 give -3, where unsigned arithmetic would wrap to
// a huge age and make the ground look ripe.
int64_t PlantUtil::Elapsed(const Model::FarmInfo& ground) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    return now - static_cast<int64_t>(ground.plantTime);
}

// An empty result keeps an unknown seed apart from a seed whose growing time is 0.
std::optional<uint32_t> PlantUtil::GrowTime(const Model::FarmInfo& ground) {
    auto seed = Model::SeedData::GetSeedData(ground.seedId);
    if (!seed)
        return std::nullopt;
    return seed->time;
}

}  // namespace Zel::Plant
