/*
 * Keeps the player's manors, their skills and the heroes on patrol in step with the records handed
 * to it. Methods that take a manor id from a record go through ManorOfRecord, which turns the
 * one-based id into a zero-based position or rejects it; methods that take a position go straight
 * to TryGetTerritoryInfo, which clamps it and creates entries on demand. Updates that alter patrol
 * state from a record end in Changed(), so that the reminder asks HasRewardToReceive again.
 */
#include "modes/territory/TerritoryProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "hero/model/HeroInfo.h"
#include "items/recycle/RecycleUtil.h"
#include "protocol/proto/territory.pb.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Territory::Model {

using GameBase::MDebug;
namespace R = UI::Reminder::TerritoryProxy;

// Each thread has its own pointer, null at first, so Instance() gives null on a thread where no
// proxy was claimed and callers have to check it.
thread_local TerritoryProxy* TerritoryProxy::instance = nullptr;

void TerritoryProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "TerritoryProxy must be singleton");
    // Both hooks look the proxy up on every call instead of capturing this, so they answer 0 or
    // false once no proxy is registered.
    UI::ReminderFeed::Get().Provide(R::HasRewardToReceive, [] {
        TerritoryProxy* proxy = Instance();
        return proxy && proxy->HasRewardToReceive() ? 1 : 0;
    });
    Recycle::RecycleUtil::heroIsPatroling = [](uint32_t heroId) {
        const TerritoryProxy* proxy = Instance();
        return proxy && proxy->HeroIsPatroling(heroId);
    };
}

void TerritoryProxy::OnDestroy() {
    // A proxy that is not the registered one must leave the hooks of the other in place. The test
    // comes before ReleaseSingleton, while instance still tells the two apart.
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(R::HasRewardToReceive);
        Recycle::RecycleUtil::heroIsPatroling = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

void TerritoryProxy::Changed() const {
    UI::ReminderFeed::Get().Changed(R::HasRewardToReceive);
}

TerritoryProxy::InfoPtr TerritoryProxy::TryGetTerritoryInfo(int32_t position) {
    const int32_t count = PatrolData::GetTotalCount();
    if (count <= 0)
        return nullptr;
    // With 10 manors, position -3 becomes 0 and 12 becomes 9, so a wrong position yields a real
    // manor rather than null.
    position = std::clamp(position, 0, count - 1);
    // Fills every gap up to the position, which keeps index and position equal: asking an empty
    // list for position 4 creates 0 to 4.
    while (mTerritories.size() < static_cast<size_t>(position) + 1)
        mTerritories.push_back(std::make_shared<TerritoryInfo>(static_cast<int32_t>(mTerritories.size())));
    // Only the manor asked for gets a skill entry here. Manors created merely to fill a gap get
    // theirs when they are asked for themselves.
    const int32_t manorId = position + 1;
    if (!mSkills.count(manorId))
        mSkills[manorId] = std::make_shared<TerritorySkillInfo>(manorId);
    return mTerritories[static_cast<size_t>(position)];
}

TerritoryProxy::InfoPtr TerritoryProxy::ManorOfRecord(uint32_t manorId, const char* what) {
    // Id 0 has to be caught here, since it would become position -1 and clamp to the first manor.
    // With 10 manors, ids 1 to 10 pass as positions 0 to 9; std::max stops a negative count from
    // turning into a huge unsigned limit.
    if (manorId == 0 || manorId > static_cast<uint32_t>(std::max(PatrolData::GetTotalCount(), 0))) {
        MDebug::LogWarning(std::string("territory: ") + what + " of manor " + std::to_string(manorId) +
                           ", which the table does not have, left out");
        return nullptr;
    }
    return TryGetTerritoryInfo(static_cast<int32_t>(manorId) - 1);
}

void TerritoryProxy::AddPatrolingHero(uint32_t heroId) {
    // Hero id 0 means nobody is on patrol. Repeated records for the same patrol do not add the
    // hero twice.
    if (heroId != 0 && !HeroIsPatroling(heroId))
        mPatrolingHeroIds.push_back(heroId);
}

void TerritoryProxy::UpdateTerritoryInfos(const Protocol::PlayerTerritoryInfo& record) {
    for (const Protocol::PlayerTerritoryChapter& c : record.item()) {
        InfoPtr info = ManorOfRecord(c.chapter_id(), "record");
        if (!info)
            continue;
        // Manors up to the passed id count as passed: with 3 passed, ids 1 to 3 give true and 4
        // gives false.
        info->UpdateTerritoryInfo(c, record.passed_chapterid() >= c.chapter_id());
        AddPatrolingHero(info->patrolingHeroId);
    }
    for (const Protocol::TerritorySkill& s : record.skill()) {
        const auto id = static_cast<int32_t>(s.id());
        // A reference to the map's own slot, so the assignment below stores a new entry in
        // mSkills.
        SkillPtr& skill = mSkills[id];
        if (!skill)
            skill = std::make_shared<TerritorySkillInfo>(id);
        // Only the low byte is kept, so a level of 300 would be stored as 44.
        skill->skillLevel = static_cast<uint8_t>(s.level() & 0xFF);
    }
    UpdateTerritoryProgress(record.passed_chapterid());
    Changed();
}

void TerritoryProxy::UpdateTerritoryInfo(const Protocol::PlayerTerritoryChapter& c) {
    InfoPtr info = ManorOfRecord(c.chapter_id(), "patrol record");
    if (!info)
        return;
    info->UpdateTerritoryInfo(c);
    AddPatrolingHero(info->patrolingHeroId);
    Changed();
}

// Passed id 0 targets position 0, which is manor 1, and passed id 3 targets manor 4. After the
// last manor the clamp returns that same manor, and IsNextTarget turns it down once it is
// obtained. The cap at INT32_MAX keeps the cast from going negative.
void TerritoryProxy::UpdateTerritoryProgress(uint32_t passedManorId) {
    // The manor after the passed one sits at the position of the passed id.
    InfoPtr next = TryGetTerritoryInfo(static_cast<int32_t>(std::min<uint32_t>(passedManorId, INT32_MAX)));
    if (!next)
        return;
    next->SetAsNextTarget();
    mNextTargetTerritory = next;
}

void TerritoryProxy::UnlockTerritory(int32_t position) {
    if (InfoPtr info = TryGetTerritoryInfo(position)) {
        info->isObtained = true;
        info->canEnter = true;
    }
}

void TerritoryProxy::UpdatePatrolEvents(
    uint32_t manorId, const google::protobuf::RepeatedPtrField<Protocol::PlayerTerritoryEvent>& events,
    int64_t nextEventTime) {
    if (InfoPtr info = ManorOfRecord(manorId, "events")) {
        info->AddPatrolEvents(events);
        info->UpdateNextRewardTime(nextEventTime);
    }
}

void TerritoryProxy::UpdatePatrolSurrectStat(uint32_t manorId, uint32_t eventIndex, const std::string& name,
                                             uint32_t wordId, uint32_t unixTime,
                                             std::vector<Game::GameResData> rewards) {
    if (InfoPtr info = ManorOfRecord(manorId, "riot end")) {
        info->FinishSurrectEvent(eventIndex);
        info->AddSuppressEvent(name, wordId, unixTime, std::move(rewards));
    }
}

void TerritoryProxy::FinishedPatrol(uint32_t manorId) {
    InfoPtr info = ManorOfRecord(manorId, "patrol end");
    if (!info)
        return;
    // The hero id is read before the reset, while the manor still names the hero of the ended
    // patrol.
    std::erase(mPatrolingHeroIds, info->patrolingHeroId);
    info->ResetPatrolStat();
    Changed();
}

bool TerritoryProxy::UpdateTerritorySkillLevel(int32_t manorId, uint8_t level) {
    // Uses find, because operator[] would add an empty entry for an unknown manor.
    auto it = mSkills.find(manorId);
    if (it == mSkills.end() || !it->second) {
        MDebug::LogWarning("territory: skill level of manor " + std::to_string(manorId) +
                           ", which has no skill entry");
        return false;
    }
    it->second->skillLevel = level;
    return true;
}

void TerritoryProxy::UpdateTerritoryPatrolHero(int32_t position, uint32_t heroId) {
    if (InfoPtr info = TryGetTerritoryInfo(position))
        info->patrolingHeroId = heroId;
}

TerritoryProxy::SkillPtr TerritoryProxy::TryGetSkillInfo(int32_t manorId) const {
    auto it = mSkills.find(manorId);
    return it == mSkills.end() ? nullptr : it->second;
}

// The target stays stored after it is conquered, so the isObtained test is what ends its being
// next.
bool TerritoryProxy::IsNextTarget(int32_t position) const {
    return mNextTargetTerritory && mNextTargetTerritory->Data() &&
           mNextTargetTerritory->Data()->manorID == position + 1 && !mNextTargetTerritory->isObtained;
}

// The loop does not stop at the first hit, so afterwards every configured manor and its skill
// exist. This creation is also why the method is not const.
bool TerritoryProxy::HasRewardToReceive() {
    const int32_t count = PatrolData::GetTotalCount();
    bool any = false;
    for (int32_t i = 0; i < count; ++i)
        if (InfoPtr info = TryGetTerritoryInfo(i))
            any = any || (info->isObtained && info->patrolingHeroId != 0 && info->isPatrolEnd);
    return any;
}

bool TerritoryProxy::HeroIsPatroling(uint32_t heroId) const {
    return std::find(mPatrolingHeroIds.begin(), mPatrolingHeroIds.end(), heroId) != mPatrolingHeroIds.end();
}

uint32_t TerritoryProxy::GetRemainSuppressTimes() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return 0;
    auto vip = Game::VipData::GetVipData(game->GetBaseRes(Game::EBaseResType::VipLevel));
    const uint32_t allowed = vip ? vip->territorySurrectTimes : 0;
    const uint32_t used = game->GetRefreshCount(Game::ERefershType::TerritorySurrectTimes);
    // Guards the unsigned subtraction: 3 allowed and 5 used gives 0 instead of wrapping round.
    // Without a VIP row nothing is allowed.
    return allowed > used ? allowed - used : 0;
}

uint32_t TerritoryProxy::GetTotalPatrolHour() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Whole hours only: 119 minutes count as 1.
    return game ? game->GetBaseRes(Game::EBaseResType::TerritoryPatrolTotalMinutes) / 60 : 0;
}

int TerritoryProxy::CustomSortPatrolHeroList(const Hero::Model::HeroInfo& a, const Hero::Model::HeroInfo& b) {
    if (&a == &b)
        return 0;
    if (a.StarLevel() != b.StarLevel())
        return a.StarLevel() > b.StarLevel() ? -1 : 1;
    if (a.level != b.level)
        return a.level > b.level ? -1 : 1;
    if (a.TemplateId() != b.TemplateId())
        return a.TemplateId() < b.TemplateId() ? -1 : 1;
    return 0;
}

}  // namespace Zel::Territory::Model
