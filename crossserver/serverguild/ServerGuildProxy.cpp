/*
 * Holds the guild data that the screens read and announces changes through events. Its setters
 * take protocol messages, convert them into shared member objects or plain lists, and then invoke
 * the matching delegates where there are any. Data is changed before the delegates run, because
 * listeners read it back from here. The member list is sorted when it is filled or extended, while
 * a job change leaves the order alone.
 */
#include "crossserver/serverguild/ServerGuildProxy.h"

#include <algorithm>

#include "engine/SafeSort.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::ServerGuild::Model {

// Each thread has its own pointer, so an instance claimed on one thread is not visible through
// Instance() on another.
thread_local ServerGuildProxy* ServerGuildProxy::instance = nullptr;

void ServerGuildProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerGuildProxy must be singleton");
    // GameController receives the address of a member of this object, so it must be withdrawn
    // before the object dies.
    Game::GameController::serverGuildBeRemoved = &beRemovedDelegate;
}

void ServerGuildProxy::OnDestroy() {
    // Withdraws the pointer only if this object is the current instance and the pointer is still
    // its own, so another proxy's registration survives. It runs before ReleaseSingleton because
    // it depends on instance.
    if (instance == this && Game::GameController::serverGuildBeRemoved == &beRemovedDelegate)
        Game::GameController::serverGuildBeRemoved = nullptr;
    Engine::ReleaseSingleton(instance, this);
}

// Gives 0 while no player info exists.
uint64_t ServerGuildProxy::MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me ? me->charId : 0;
}

int64_t ServerGuildProxy::Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

void ServerGuildProxy::SetMyServerGuildInfo(const Protocol::CenterGuildInfo& info, uint32_t jobLV) {
    // Builds a new object instead of changing the old one, so a raw pointer taken from
    // myServerGuildInfo earlier must not be kept across this call.
    myServerGuildInfo = std::make_shared<ServerGuildInfo>(info, jobLV);
}

void ServerGuildProxy::SetApplyInfoList(
    const google::protobuf::RepeatedPtrField<Protocol::PlayerSynopsis>& list) {
    applyInfoList.clear();
    for (const Protocol::PlayerSynopsis& p : list) applyInfoList.emplace_back(p);
    refreshManagerBtnReminderDelegate.Invoke();
}

void ServerGuildProxy::RefreshApplyInfosList(uint64_t charID, bool isAgree) {
    auto it = std::find_if(applyInfoList.begin(), applyInfoList.end(),
                           [charID](const ServerGuildApplyInfo& a) { return a.charID == charID; });
    // An applicant who is not in the list is no error; both events still fire, so the screens can
    // react to the answer.
    if (it != applyInfoList.end())
        applyInfoList.erase(it);
    refreshApplyInfoListHandler.Invoke(charID, isAgree);
    refreshManagerBtnReminderDelegate.Invoke();
}

void ServerGuildProxy::RefreshAllApplyInfosList() {
    applyInfoList.clear();
    refreshManagerBtnReminderDelegate.Invoke();
}

// The first difference decides: an online member of job 1 goes before an offline member of job 3,
// because being online is compared before the job. Full ties return false in both directions, as a
// sort comparison requires.
bool ServerGuildProxy::CompareMembersInfo(const ServerGuildMemberInfo& a, const ServerGuildMemberInfo& b) {
    const uint64_t me = MyCharId();
    const bool aMe = a.charID == me, bMe = b.charID == me;
    if (aMe != bMe)
        return aMe;
    const bool aOnline = a.time == 0, bOnline = b.time == 0;
    if (aOnline != bOnline)
        return aOnline;
    if (a.jobLv != b.jobLv)
        return a.jobLv > b.jobLv;
    if (a.level != b.level)
        return a.level > b.level;
    return a.effect > b.effect;
}

// The comparison dereferences both pointers, so memberInfoList must hold no null entry. The two
// methods that fill it add freshly made objects only.
void ServerGuildProxy::SortMembers() {
    Engine::SafeSort(memberInfoList,
                     [](const MemberPtr& a, const MemberPtr& b) { return CompareMembersInfo(*a, *b); });
}

void ServerGuildProxy::SetMemberInfoList(
    const google::protobuf::RepeatedPtrField<Protocol::CenterGuildMember>& list) {
    // One time is taken for the whole batch, so all members are measured against the same moment.
    const int64_t now = Now();
    memberInfoList.clear();
    for (const Protocol::CenterGuildMember& m : list)
        memberInfoList.push_back(std::make_shared<ServerGuildMemberInfo>(m, now));
    SortMembers();
}

void ServerGuildProxy::AddMemberInfoList(const std::vector<const Protocol::CenterGuildMember*>& list) {
    const int64_t now = Now();
    std::vector<MemberPtr> added;
    for (const Protocol::CenterGuildMember* m : list) {
        if (!m)
            continue;
        added.push_back(std::make_shared<ServerGuildMemberInfo>(*m, now));
        // The event's list and memberInfoList share the same object, so a later job change is seen
        // through both.
        memberInfoList.push_back(added.back());
    }
    SortMembers();
    // Counts what was really added: three entries with one null raise the count by 2.
    if (myServerGuildInfo)
        myServerGuildInfo->membersCount += static_cast<uint32_t>(added.size());
    // Fired after sorting and counting, since listeners read the new membersCount.
    addMemberInfoList.Invoke(added);
    refreshMemberCountDelegate.Invoke();
}

// Handles three cases: a leadership change when replace is set, a new job when jobLV is not 0, and
// a removal when jobLV is 0.
void ServerGuildProxy::RefreshMemberInfosList(uint64_t charID, uint32_t jobLV,
                                              const Protocol::CenterGuildLeaderReplace* replace) {
    auto it = std::find_if(memberInfoList.begin(), memberInfoList.end(),
                           [charID](const MemberPtr& m) { return m->charID == charID; });
    if (replace) {
        if (it != memberInfoList.end())
            (*it)->refreshJobLv(jobLV);
        // In a hand-over two members change: the one named by charID, if listed, and the player,
        // whose new job comes from the message.
        const uint64_t me = MyCharId();
        for (const MemberPtr& m : memberInfoList)
            if (m->charID == me)
                m->refreshJobLv(replace->self_job_lv());
        if (myServerGuildInfo)
            myServerGuildInfo->RefreshServerGuildInfo(*replace);
        // Comes last because the listeners work out buttons and rights from the jobs and guild
        // info updated above.
        refreshMemberLeaderInfoList.Invoke();
        return;
    }
    if (it == memberInfoList.end())
        return;
    if (jobLV != 0) {
        // The copied pointer keeps the member alive during the event, even if a listener changes
        // the list.
        MemberPtr member = *it;
        member->refreshJobLv(jobLV);
        refreshMemberInfoList.Invoke(member, charID);
        return;
    }
    memberInfoList.erase(it);
    // The check keeps the count from being lowered below 0.
    if (myServerGuildInfo && myServerGuildInfo->membersCount > 0)
        --myServerGuildInfo->membersCount;
    // The member is already out of the list here, so a listener that counts job holders no longer
    // includes them. The null pointer tells it that this is a removal.
    refreshMemberInfoList.Invoke(nullptr, charID);
    refreshMemberCountDelegate.Invoke();
}

void ServerGuildProxy::SetInsideBoard(const std::string& content) {
    if (myServerGuildInfo)
        myServerGuildInfo->insideNotify = content;
    // Fires even when no guild info is there to store the text; SetOutSideBoard, in contrast,
    // fires nothing.
    changeInsideBoardDelegate.Invoke();
}

void ServerGuildProxy::SetOutSideBoard(const std::string& content) {
    if (myServerGuildInfo)
        myServerGuildInfo->outsideNotify = content;
}

// Counts over the loaded member list, the player included, so it gives 0 until that list is
// filled.
uint32_t ServerGuildProxy::GetJobNumByJobLv(uint32_t jobLV) const {
    return static_cast<uint32_t>(std::count_if(memberInfoList.begin(), memberInfoList.end(),
                                               [jobLV](const MemberPtr& m) { return m->jobLv == jobLV; }));
}

void ServerGuildProxy::SetGuildList(uint32_t totalPage, uint32_t page, GuildList guilds) {
    _listGuilds.clear();
    _totalPage = totalPage;
    _currentGuildPage = page;
    _listGuilds = std::move(guilds);
}

void ServerGuildProxy::ResetFoundingInputs() {
    _currentGuildName.clear();
    _currentFlagName.clear();
    _currentFlagPhotoID = 0;
    _currentFlagBGID = 0;
}

// The pointer leads into _listGuilds, so the caller may edit the entry in place, but must drop the
// pointer when SetGuildList replaces the page.
Protocol::CenterGuildSynopsis* ServerGuildProxy::FindListGuild(uint32_t guildId) {
    for (Protocol::CenterGuildSynopsis& g : _listGuilds)
        if (g.guildid() == guildId)
            return &g;
    return nullptr;
}

}  // namespace Zel::ServerGuild::Model
