#include "social/guild/GuildProxy.h"

#include <algorithm>

#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildText.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Guild::Model {

using GameBase::Language::Language;
namespace P = Zel::Protocol;
namespace R = Zel::UI::Reminder;

thread_local GuildProxy* GuildProxy::instance = nullptr;

namespace {
constexpr uint32_t WordPositionBase = 14409100;
constexpr uint32_t WordRitualOptionBase = 14409300;

// The ritual option's name (three options; another index names the first).
std::string RitualOptionName(uint32_t index) {
    return Language::GetLanguageById(WordRitualOptionBase + (index <= 2 ? index : 0));
}

uint32_t RitualOptionExp(uint32_t index) {
    const auto& options = Game::GameData::GetGameData().GuildRitualDataList;
    return index < options.size() ? options[index].guildExp : 0;
}
}  // namespace

void GuildProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "GuildProxy must be singleton");
    UI::ReminderFeed::Get().Provide(R::GuildProxy::ShowMainReminder,
                                    [] { return instance && instance->ShowMainReminder() ? 1 : 0; });
}

void GuildProxy::OnDestroy() {
    if (instance == this)
        UI::ReminderFeed::Get().Withdraw(R::GuildProxy::ShowMainReminder);
    Engine::ReleaseSingleton(instance, this);
}

// --- lists

void GuildProxy::AddApproval(const Member& member) {
    if (m_approvals)
        m_approvals->push_back(member);
}

void GuildProxy::SetApprovalList(MemberList list) {
    m_approvals = std::move(list);
}

void GuildProxy::SetGuildMemberList(MemberList list) {
    std::stable_sort(list.begin(), list.end(), CustomSortMemberList);
    m_members = std::move(list);
    RefreshGuildMemberList();
}

void GuildProxy::RefreshSpecificMemberInfo(const Member& member) {
    if (!m_members)
        return;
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
    std::stable_sort(m_members->begin(), m_members->end(), CustomSortMemberList);
    RefreshGuildMemberList();
}

void GuildProxy::RefreshGuildMemberList() {
    if (m_members && m_myGuild)
        m_myGuild->memberCount = static_cast<uint32_t>(m_members->size());
}

void GuildProxy::SetGuildNews(const google::protobuf::RepeatedPtrField<P::ClientGuildState>& states) {
    if (!m_news)
        m_news.emplace();
    for (const P::ClientGuildState& state : states) m_news->push_back(GetNewsString(state));
}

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

void GuildProxy::ClearAllGuildInfo() {
    m_news.reset();
    m_members.reset();
    m_approvals.reset();
}

void GuildProxy::DailyRefresh() {
    if (m_myGuild)
        m_myGuild->todayRitualProgress = 0;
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
            if (state.value() == 1)
                return Language::GetLanguageById(14409204, name, GetPositionDescription(state.job() + 1),
                                                 GetPositionDescription(state.job()));
            return Language::GetLanguageById(14409205, name, GetPositionDescription(state.job() - 1),
                                             GetPositionDescription(state.job()));
        case eGuildStateType::LeaderChange:
            return Language::GetLanguageById(14409206, name, PlainText(state.name2()));
    }
    return {};
}

std::string GuildProxy::GetPositionDescription(uint32_t job) {
    return Language::GetLanguageById(WordPositionBase + job);
}

// --- reminders

bool GuildProxy::ShowApprovalReminder() const {
    return m_approvals && !m_approvals->empty() && m_myGuild && m_myGuild->myPosition < 3;
}

bool GuildProxy::ShowTerritoryReminder() const {
    return m_myGuild && territorySuppressed;
}

bool GuildProxy::ShowMainReminder() const {
    using Controller::GuildController;
    using F = GuildController::EFeature;
    const GuildController* guild = GuildController::Instance();
    auto feature = [guild](F which) {
        const Controller::GuildFeature* f = guild ? guild->Feature(which) : nullptr;
        return f && f->ShowMainReminder();
    };
    return ShowApprovalReminder() || feature(F::Ritual) || feature(F::Copy) || ShowTerritoryReminder() ||
           feature(F::War);
}

// --- orders

bool GuildProxy::CustomSortGuildList(const P::ClientGuildInfo& a, const P::ClientGuildInfo& b) {
    if (a.info().level() != b.info().level())
        return a.info().level() > b.info().level();
    return a.info().id() < b.info().id();
}

bool GuildProxy::CustomSortMemberList(const Member& a, const Member& b) {
    if (a.online() != b.online())
        return a.online() > b.online();
    if (a.job() != b.job())
        return a.job() < b.job();
    if (a.level() != b.level())
        return a.level() > b.level();
    return a.charid() < b.charid();
}

bool GuildProxy::CustomSortApprovalList(const Member& a, const Member& b) {
    if (a.level() != b.level())
        return a.level() > b.level();
    if (a.vip() != b.vip())
        return a.vip() > b.vip();
    return a.charid() < b.charid();
}

}  // namespace Zel::Guild::Model
