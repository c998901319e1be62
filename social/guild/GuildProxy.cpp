/*
 * Holds the client's copy of the player's guild state: members, applicants, news, ritual progress,
 * skill levels and the war flag. Setters take in server data and recompute what depends on it,
 * such as the member count and the skill bonuses. The bonuses travel on to hero stats through
 * providers that Awake registers and OnDestroy withdraws. The reminder methods only read this
 * state and are joined into one main reminder. An unset list or guild is an ordinary state here,
 * so the code tests for it before use.
 */
#include "social/guild/GuildProxy.h"

#include <algorithm>

#include "battle/ClientBattlePlayerSources.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildData.h"
#include "social/guild/GuildRitualBoxData.h"
#include "social/guild/GuildSkillData.h"
#include "social/guild/GuildText.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Guild::Model {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;
namespace R = Zel::UI::Reminder;

thread_local GuildProxy* GuildProxy::instance = nullptr;

namespace {
// Text ids are a base plus a number: job 2 reads 14409102, ritual option 1 reads 14409301.
constexpr uint32_t WordPositionBase = 14409100;
constexpr uint32_t WordRitualOptionBase = 14409300;

// The ritual option's name (three options; another index names the first).
std::string RitualOptionName(uint32_t index) {
    return Language::GetLanguageById(WordRitualOptionBase + (index <= 2 ? index : 0));
}

// Past the end of the table the experience is 0, whereas the name above falls back to the first
// option.
uint32_t RitualOptionExp(uint32_t index) {
    const auto& options = Game::GameData::GetGameData().GuildRitualDataList;
    return index < options.size() ? options[index].guildExp : 0;
}
}  // namespace

void GuildProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "GuildProxy must be singleton");
    // The callbacks go through the static instance and do not capture this, so once it is null
    // they report 0 or a default pair.
    UI::ReminderFeed::Get().Provide(R::GuildProxy::ShowMainReminder,
                                    [] { return instance && instance->ShowMainReminder() ? 1 : 0; });
    // The member's skill bonus reaches every hero outside battle; in battle each side's comes from its
    // record.
    Hero::Model::StatSources::Provide(Hero::Model::EStatSource::GuildTech,
                                      [](const Hero::Model::HeroInfo&, bool) {
                                          Hero::Model::PropertyPair pair;
                                          if (instance)
                                              instance->ReadTotalBonusPropertyData(pair.value, pair.percent);
                                          return pair;
                                      });
    // Works from the levels in the battle record on each call and leaves the player's own levels
    // and bonuses alone.
    Battle::Model::ClientBattlePlayerSources::guildSkills = [](const P::ClientBattlePlayer& player) {
        Hero::Model::PropertyPair pair;
        ReadAllPropBySkillLevels(player.guild_skill(), pair.value, pair.percent);
        return pair;
    };
}

void GuildProxy::OnDestroy() {
    // Only the registered instance withdraws the providers; otherwise destroying a second object
    // would unplug the live one. The test must come before ReleaseSingleton gives up the claim.
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(R::GuildProxy::ShowMainReminder);
        Hero::Model::StatSources::Provide(Hero::Model::EStatSource::GuildTech, nullptr);
        Battle::Model::ClientBattlePlayerSources::guildSkills = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- lists

void GuildProxy::AddApproval(const Member& member) {
    // An applicant who arrives before the list was set is dropped, so this never starts a list
    // that holds only the latest arrivals. The entry goes to the end, without sorting.
    if (m_approvals)
        m_approvals->push_back(member);
}

void GuildProxy::SetApprovalList(MemberList list) {
    m_approvals = std::move(list);
}

void GuildProxy::SetGuildMemberList(MemberList list) {
    // Takes the list in any order; the later single-member changes sort again with the same
    // comparison.
    std::stable_sort(list.begin(), list.end(), CustomSortMemberList);
    m_members = std::move(list);
    RefreshGuildMemberList();
}

void GuildProxy::RefreshSpecificMemberInfo(const Member& member) {
    if (!m_members)
        return;
    // The message's type tells what happened to the member. Quit erases a listed member, Update
    // replaces the whole record, and New appends one not yet listed. New for a listed member, or
    // Quit and Update for an unlisted one, changes nothing.
    const auto kind = static_cast<eGuildMemberType>(member.type());
    auto it = std::find_if(m_members->begin(), m_members->end(),
                           [&](const Member& m) { return m.charid() == member.charid(); });
    if (it != m_members->end()) {
        if (kind == eGuildMemberType::Quit)
            m_members->erase(it);
        else if (kind == eGuildMemberType::Update)
            *it = member;
    } else if (kind == eGuildMemberType::New) {
        m_members->push_back(member);
    }
    // A changed online state, job or level can move a member, so the list is sorted again. The
    // iterator above must not be used from here on, since the erase, append or sort may have made
    // it stale.
    std::stable_sort(m_members->begin(), m_members->end(), CustomSortMemberList);
    RefreshGuildMemberList();
}

void GuildProxy::RefreshGuildMemberList() {
    // The count is derived from the list, so each method that changes the list's length has to end
    // with this call.
    if (m_members && m_myGuild)
        m_myGuild->memberCount = static_cast<uint32_t>(m_members->size());
}

void GuildProxy::SetGuildNews(const google::protobuf::RepeatedPtrField<P::ClientGuildState>& states) {
    // News piles up: a second batch is appended to the first, until ClearAllGuildInfo drops the
    // list. Even an empty batch turns an unset list into an empty one.
    if (!m_news)
        m_news.emplace();
    for (const P::ClientGuildState& state : states) m_news->push_back(GetNewsString(state));
}

// Tells whether the applicant was still listed; a second call with the same id returns false.
bool GuildProxy::OnMemberApproved(uint64_t charId) {
    if (!m_approvals)
        return false;
    auto it = std::find_if(m_approvals->begin(), m_approvals->end(),
                           [&](const Member& m) { return m.charid() == charId; });
    if (it == m_approvals->end())
        return false;
    m_approvals->erase(it);
    return true;
}

// Drops the lists and the ritual state; the own guild record, the skill levels and their bonuses
// stay.
void GuildProxy::ClearAllGuildInfo() {
    m_news.reset();
    m_members.reset();
    m_approvals.reset();
    m_myRitual.reset();
}

void GuildProxy::DailyRefresh() {
    // Only the day's values are reset. The ritual day count and the seven-day reward flag run
    // across days and are kept.
    if (m_myGuild)
        m_myGuild->todayRitualProgress = 0;
    if (m_myRitual) {
        m_myRitual->ritualIndex = 0;
        m_myRitual->hasReceivedProgressReward.fill(false);
    }
}

// --- ritual

void GuildProxy::MyRitualInfo(std::shared_ptr<GuildRitualInfo> info) {
    // A ritual already chosen is not undone by data that says 0: with 2 stored and 0 arriving, 2
    // is kept. DailyRefresh clears the stored index itself, so the old choice does not carry into
    // the next day. The fix-up is written into the object passed in, and a null info clears the
    // state.
    if (info && m_myRitual && m_myRitual->ritualIndex != 0 && info->ritualIndex == 0)
        info->ritualIndex = m_myRitual->ritualIndex;
    m_myRitual = std::move(info);
}

void GuildProxy::UpdateGuildLvExp(uint32_t lv, uint32_t exp, uint32_t rate) {
    if (!m_myGuild)
        return;
    // Kept before the overwrite, because only a change of level refreshes the shop; gained
    // experience alone does not.
    const uint32_t old = m_myGuild->level;
    m_myGuild->level = lv;
    m_myGuild->exp = exp;
    auto row = GuildData::GetGuildData(lv);
    // A level without a data row gets a maximum of 0.
    m_myGuild->maxExp = row ? row->guildExp : 0;
    m_myGuild->todayRitualProgress = rate;
    if (lv != old)
        RefreshGuildShop();
}

void GuildProxy::RefreshGuildShop() {
    if (Game::GameController* game = Game::GameController::Instance())
        game->refreshShopGoodsRestrictHandler.Invoke(Game::FunctionType::GuildShop);
}

std::string GuildProxy::GetRitualOption(uint32_t index) {
    return RitualOptionName(index);
}

uint32_t GuildProxy::GetRitualExp(uint32_t index) {
    return RitualOptionExp(index);
}

bool GuildProxy::ShowRitualReminder() const {
    if (!m_myRitual)
        return false;
    if (m_myGuild) {
        auto box = GuildRitualBoxData::GetData(m_myGuild->level);
        // One chest that is reached and not yet taken is enough. With progress 50 and scores 30
        // and 60, the first chest lights the reminder until it is taken, and the second does not
        // count yet. The loop ends at the shorter of the chest count and the score list.
        for (size_t i = 0; box && i < GuildRitualInfo::CHEST_COUNT && i < box->scores.size(); ++i)
            if (!m_myRitual->HasReceivedChest(i) && m_myGuild->todayRitualProgress >= box->scores[i])
                return true;
    }
    // From the seventh ritual day on the seven-day reward waits until it is taken.
    return m_myRitual->ritualIndex == 0 ||
           (m_myRitual->myRitualDays >= 7 && !m_myRitual->hasReceivedSevenDayReward);
}

// --- skills

bool GuildProxy::GuildSkillUnlocked(uint32_t skillId) const {
    // Skill ids start at 1 and the slots at 0, so id 3 is slot 2. The lower bound is tested before
    // the subtraction, as id 0 would wrap around; an id out of range counts as locked.
    return m_myGuild && skillId >= 1 && skillId <= m_myGuild->guildSkillUnlocked.size() &&
           m_myGuild->guildSkillUnlocked[skillId - 1];
}

uint32_t GuildProxy::MySkillLevel(uint32_t skillId) const {
    return skillId >= 1 && skillId <= _myGuildSkillLevel.size() ? _myGuildSkillLevel[skillId - 1] : 0;
}

void GuildProxy::UnlockGuildSkill(uint32_t skillId) {
    if (!m_myGuild)
        return;
    auto& flags = m_myGuild->guildSkillUnlocked;
    // The limit is the larger of the flags held and the skills configured. With 3 flags and 8
    // skills, id 5 passes: the list grows to 5 with the new slots false, then slot 4 is set.
    if (skillId < 1 || skillId > std::max<size_t>(flags.size(), GuildSkillData::GetTotalTechNum())) {
        MDebug::LogWarning("guild skill " + std::to_string(skillId) + " unlocked: no such skill");
        return;
    }
    if (flags.size() < skillId)
        flags.resize(skillId, false);
    flags[skillId - 1] = true;
}

bool GuildProxy::RefreshMyGuildSkillLevel(uint32_t skillId, uint32_t skillLevel) {
    // Unlike unlocking, this never grows the list: an id beyond the slots built by SetSkillLevels
    // is refused, and an empty list refuses every id.
    if (skillId < 1 || skillId > _myGuildSkillLevel.size()) {
        MDebug::LogWarning("guild skill " + std::to_string(skillId) + " levelled: not in the skill list");
        return false;
    }
    _myGuildSkillLevel[skillId - 1] = skillLevel;
    RefreshGuildSkillBonusProp(_myGuildSkillLevel, _guildTechPropAddBonus, _guildTechPropPercentBonus, true);
    return true;
}

void GuildProxy::RefreshGuildSkillBonusProp(const std::vector<uint32_t>& skillLevels,
                                            Game::PropertyData& basePropData,
                                            Game::PropertyData& percentPropData, bool shouldChangeMyData) {
    // The rows are added up below, so the totals must start from empty; otherwise each refresh
    // would count the old bonuses again.
    basePropData = Game::PropertyData();
    percentPropData = Game::PropertyData();
    for (size_t i = 0; i < skillLevels.size(); ++i) {
        if (skillLevels[i] == 0)
            continue;
        // The slot gives the id and the level counts from 1 while the lookup starts at 0. For
        // levels 0 and 3, slot 0 is skipped and slot 1 asks for id 2 at index 2.
        auto row = GuildSkillData::GetSkillDataByIDAndLevel(static_cast<uint32_t>(i + 1),
                                                            static_cast<int64_t>(skillLevels[i]) - 1);
        if (!row)
            continue;
        basePropData += row->pdBaseValue;
        percentPropData += row->pdBasePercent;
    }
    // Comes after the sums, so that the provider registered in Awake already hands out the new
    // totals. Callers working on someone else's levels pass false and leave the own heroes
    // untouched.
    if (shouldChangeMyData)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
            heroes->SetAllHeroPropertyData();
}

// Turns the message into one slot per configured skill, in id order. With 4 skills and a message
// holding only id 3 at level 2 the result is 0, 0, 2, 0. Ids above the total are left out, and of
// two entries with the same id the first counts.
void GuildProxy::SetSkillLevels(const SkillList& guildSkills, std::vector<uint32_t>& clientSkillLevel,
                                bool shouldChangeData) {
    clientSkillLevel.clear();
    const uint32_t total = GuildSkillData::GetTotalTechNum();
    for (uint32_t id = 1; id <= total; ++id) {
        uint32_t level = 0;
        for (const P::GuildSkill& skill : guildSkills)
            if (skill.id() == id) {
                level = skill.level();
                break;
            }
        clientSkillLevel.push_back(level);
    }
    // The bonuses are computed from the instance's own levels, not from clientSkillLevel, so a
    // caller passing true must have handed in that same vector, as SetMyGuildSkills does.
    if (shouldChangeData && instance)
        RefreshGuildSkillBonusProp(instance->_myGuildSkillLevel, instance->_guildTechPropAddBonus,
                                   instance->_guildTechPropPercentBonus, true);
}

void GuildProxy::SetMyGuildSkills(const SkillList& myGuildSkills) {
    SetSkillLevels(myGuildSkills, _myGuildSkillLevel, true);
}

void GuildProxy::ReadAllPropBySkillLevels(const SkillList& skills, Game::PropertyData& basePropData,
                                          Game::PropertyData& percentPropData) {
    // A local list and two false flags keep this calculation away from the player's own levels,
    // bonuses and heroes.
    std::vector<uint32_t> levels;
    SetSkillLevels(skills, levels, false);
    RefreshGuildSkillBonusProp(levels, basePropData, percentPropData, false);
}

void GuildProxy::ReadTotalBonusPropertyData(Game::PropertyData& baseProp,
                                            Game::PropertyData& percentProp) const {
    baseProp = _guildTechPropAddBonus;
    percentProp = _guildTechPropPercentBonus;
}

// --- war

void GuildProxy::RefreshWarStat() {
    const Controller::GuildController* c = Controller::GuildController::Instance();
    if (!c) {
        MDebug::LogWarning("guild war: no guild controller to read the war's phase from");
        return;
    }
    RefreshWarStat(c->IsWarInProgress(), c->WarRemainSeconds());
}

void GuildProxy::RefreshWarStat(bool isWarInProgress, uint32_t warRemainSeconds) {
    // With no time left the call is ignored: the flag keeps its last value and the controller is
    // not told.
    if (warRemainSeconds == 0)
        return;
    // Set before the controller is called, so that whatever it refreshes can read the new value.
    _canStartGuildBattle = isWarInProgress;
    if (Controller::GuildController* c = Controller::GuildController::Instance())
        c->RefreshGuildWarStat();
}

uint32_t GuildProxy::GetRemainWarTimes() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return 0;
    auto vip = Game::VipData::GetVipData(game->GetBaseRes(Game::EBaseResType::VipLevel));
    const uint32_t allowed = vip ? vip->guildWarTimes : 0;
    const uint32_t used = game->GetRefreshCount(Game::ERefershType::GuildWarTimes);
    // The numbers are unsigned, so the comparison comes first: 2 allowed and 3 used gives 0, not a
    // huge number. Without a VIP row nothing is allowed.
    return used > allowed ? 0 : allowed - used;
}

bool GuildProxy::ShowGuildWarReminder() const {
    if (!m_myGuild)
        return false;
    const uint32_t open = Game::GameData::GetGameData().guildWarOpenLevel;
    // The dot waits for a level gate: a war without one opens from its button but lights no dot.
    return open != 0 && m_myGuild->level >= open && _canStartGuildBattle;
}

// --- texts

std::string GuildProxy::GetNewsString(const P::ClientGuildState& state) {
    const std::string name = PlainText(state.name());
    switch (static_cast<eGuildStateType>(state.type())) {
        case eGuildStateType::Ritual: {
            // Option numbers start at 1; 0 would read before the first option.
            const uint32_t option = state.value() > 0 ? state.value() - 1 : 0;
            return Language::GetLanguageById(14409201, GetPositionDescription(state.job()), name,
                                             RitualOptionName(option), RitualOptionExp(option));
        }
        case eGuildStateType::NewMember:
            return Language::GetLanguageById(14409203, name);
        case eGuildStateType::JobChange:
            // A lower job number is the higher position, so value 1 is a promotion from job + 1: a
            // member now at job 2 came from 3. Any other value is read as a demotion from job - 1.
            if (state.value() == 1)
                return Language::GetLanguageById(14409204, name, GetPositionDescription(state.job() + 1),
                                                 GetPositionDescription(state.job()));
            return Language::GetLanguageById(14409205, name, GetPositionDescription(state.job() - 1),
                                             GetPositionDescription(state.job()));
        case eGuildStateType::LeaderChange:
            return Language::GetLanguageById(14409206, name, PlainText(state.name2()));
    }
    // A type that matches no case gives an empty text.
    return {};
}

std::string GuildProxy::GetPositionDescription(uint32_t job) {
    return Language::GetLanguageById(WordPositionBase + job);
}

// --- reminders

bool GuildProxy::ShowApprovalReminder() const {
    // Only positions below 3 are reminded of waiting applicants.
    return m_approvals && !m_approvals->empty() && m_myGuild && m_myGuild->myPosition < 3;
}

bool GuildProxy::ShowTerritoryReminder() const {
    return m_myGuild && territorySuppressed;
}

bool GuildProxy::ShowMainReminder() const {
    // Every share of the dot belongs to the own guild; without one a feature's stale state lights nothing.
    if (!m_myGuild)
        return false;
    using Controller::GuildController;
    using F = GuildController::EFeature;
    const GuildController* guild = GuildController::Instance();
    // A missing controller or an unregistered feature counts as having nothing to show.
    auto feature = [guild](F which) {
        const Controller::GuildFeature* f = guild ? guild->Feature(which) : nullptr;
        return f && f->ShowMainReminder();
    };
    return ShowApprovalReminder() || feature(F::Ritual) || feature(F::Copy) || ShowTerritoryReminder() ||
           feature(F::War);
}

// --- orders

bool GuildProxy::CustomSortGuildList(const P::ClientGuildInfo& a, const P::ClientGuildInfo& b) {
    // Higher levels come first; the lower id settles a tie.
    if (a.info().level() != b.info().level())
        return a.info().level() > b.info().level();
    return a.info().id() < b.info().id();
}

// Larger online values come first, then lower job numbers, then higher levels. The character id
// comes last, so the order of members with different ids does not depend on how they arrived.
bool GuildProxy::CustomSortMemberList(const Member& a, const Member& b) {
    if (a.online() != b.online())
        return a.online() > b.online();
    if (a.job() != b.job())
        return a.job() < b.job();
    if (a.level() != b.level())
        return a.level() > b.level();
    return a.charid() < b.charid();
}

// Applicants are ranked by level, then by VIP level, both from high to low, with the id again
// settling ties.
bool GuildProxy::CustomSortApprovalList(const Member& a, const Member& b) {
    if (a.level() != b.level())
        return a.level() > b.level();
    if (a.vip() != b.vip())
        return a.vip() > b.vip();
    return a.charid() < b.charid();
}

}  // namespace Zel::Guild::Model
