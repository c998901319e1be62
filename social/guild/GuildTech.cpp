/*
 * Handles the guild technology and guild skill traffic of the client: it sends the requests, takes
 * the replies and keeps the guild proxy up to date. A click on a skill leads through
 * TryUnlockSkill to a confirm dialog; the request is a separate step, and the stored state changes
 * when the server's reply arrives. The reply handlers write the proxy first and then call the
 * controller's refresh delegates, because listeners read their new values from the proxy. Each
 * step checks that the singletons it needs exist and skips its work without them.
 */
#include "social/guild/GuildTech.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EPrizeType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildLvUpSkillConfirmView.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildSkillData.h"
#include "social/guild/GuildTechData.h"
#include "social/guild/GuildTechItemTemplate.h"
#include "social/guild/GuildTechRewardView.h"
#include "social/guild/GuildTechView.h"
#include "social/guild/GuildUnlockSkillConfirmView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::Controller {

namespace {
namespace P = Protocol;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::GuildProxy;
using Model::GuildSkillData;

constexpr uint32_t kUnlocked = 14438007;
constexpr uint32_t kNotDeputy = 14439001;
constexpr uint32_t kTechHidden = 14439005;
constexpr uint32_t kTechLevel = 14439002;

GuildController* Ctl() {
    return GuildController::Instance();
}
// The server's return code is itself the language id of the message, so a failure needs no mapping
// here.
void FlyRet(uint32_t ret) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(ret));
}
}  // namespace

GuildTech* GuildTech::Current() {
    GuildController* c = Ctl();
    return c ? c->FeatureAs<GuildTech>(GuildController::EFeature::Tech) : nullptr;
}

// The list is built once and shared, as it holds member function pointers and no instance;
// RegisterProtocol binds it to this object. A new message needs an entry here to reach its
// handler.
const std::vector<GuildTech::Route>& GuildTech::Routes() {
    using C = GuildTech;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GUILDTECHNOLOGY_NTF), &C::LOBBY2CLIENT_GUILDTECHNOLOGY_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_UNLOCKGUILDSKILL_RET),
         &C::LOBBY2CLIENT_UNLOCKGUILDSKILL_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_UPGUILDSKILL_RET), &C::LOBBY2CLIENT_UPGUILDSKILL_RET_Handler},
    };
    return routes;
}

void GuildTech::RegisterProtocol() {
    _routes.Register(this, Routes(), "GuildTech");
    // The flag keeps a second call from adding the login handler twice. It is set only after the
    // handler was added, so without a game controller a later call can still hook in.
    if (Game::GameController* game = Game::GameController::Instance(); game && !_hooked) {
        game->charInfoModelsHandler.Add(this, &GuildTech::OnCharInfo);
        _hooked = true;
    }
}

void GuildTech::RemoveProtocol() {
    _routes.Remove();
    if (_hooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->charInfoModelsHandler.Remove(this, &GuildTech::OnCharInfo);
    // Cleared even when the game controller is already gone, so that the next RegisterProtocol
    // hooks in again.
    _hooked = false;
}

void GuildTech::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    if (GuildProxy* proxy = GuildProxy::Instance())
        proxy->SetMyGuildSkills(msg.guild_skill());
}

// The result tells whether the prize was the technology reward; any other kind is left untouched
// and gives false.
bool GuildTech::OnGuildPrize(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    if (msg.choose() != P::ePrizeGet_GuildTechnologyReward)
        return false;
    LOBBY2CLIENT_GET_TECH_PRIZE_RET_Handler(msg);
    return true;
}

void GuildTech::LOBBY2CLIENT_GET_TECH_PRIZE_RET_Handler(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    GuildController::CommonGotAwardProcess(msg.sources(), false);
    GetTechRewardSuccess();
}

void GuildTech::GetTechRewardSuccess() {
    if (GuildController* c = Ctl())
        CallRefreshDelegate(c->receivedTechRewardHandler);
}

// The unlocked skills come with the guild record and the unlock reply; the notice's list is not taken.
bool GuildTech::UpdateGuildTechLvExp(uint32_t techLevel, uint32_t techExp,
                                     [[maybe_unused]] const std::vector<uint32_t>& unlockedSkill) {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    if (!guild) {
        MDebug::LogWarning("guild technology notice without a guild");
        return false;
    }
    // An unchanged notice counts as no update, which spares the listeners a redraw.
    if (guild->techLevel == techLevel && guild->techExp == techExp)
        return false;
    guild->techLevel = techLevel;
    guild->techExp = techExp;
    return true;
}

bool GuildTech::LOBBY2CLIENT_GUILDTECHNOLOGY_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildTechnology_Ntf>(n);
    if (!msg)
        return true;
    const std::vector<uint32_t> unlocked(msg->data().unlocked_skill().begin(),
                                         msg->data().unlocked_skill().end());
    if (UpdateGuildTechLvExp(msg->data().technology_level(), msg->data().technology_exp(), unlocked))
        if (GuildController* c = Ctl())
            CallRefreshDelegate(c->refreshGuildTechHandler);
    return true;
}

bool GuildTech::LOBBY2CLIENT_UNLOCKGUILDSKILL_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UnlockGuildSkill_Ret>(n);
    if (!msg)
        return true;
    // A refusal ends here: the proxy keeps its state, no delegate is called and the confirm dialog
    // stays open.
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return false;
    }
    UI::Alert::FlyWordsProperty(Language::GetLanguageById(kUnlocked));
    // The proxy has to know the skill as unlocked before the delegate runs; a listener that asks
    // GuildSkillUnlocked would otherwise still see it locked.
    if (GuildProxy* proxy = GuildProxy::Instance())
        proxy->UnlockGuildSkill(msg->skillid());
    if (GuildController* c = Ctl())
        CallRefreshDelegate(c->guildSkillUnlockedHandler, msg->skillid());
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UNLOCK_SKILL_VIEW);
    return true;
}

bool GuildTech::LOBBY2CLIENT_UPGUILDSKILL_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UpGuildSkill_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return false;
    }
    // The skill's configuration id is the low byte of the reply's id.
    const uint32_t skill = msg->skillid() & 0xFFu;
    const uint32_t level = msg->skilllevel();
    // Rows are addressed by level - 1, so a reply with level 5 compares positions 4 and 3. Level 1
    // has no row before it, and its whole bonus is shown as the gain.
    auto now = GuildSkillData::GetSkillDataByIDAndLevel(skill, static_cast<int64_t>(level) - 1);
    auto before = level >= 2
                      ? GuildSkillData::GetSkillDataByIDAndLevel(skill, static_cast<int64_t>(level) - 2)
                      : nullptr;
    // A skill missing from the table only loses the message; its level is still stored and
    // announced below.
    if (now) {
        Game::PropertyData flat = now->pdBaseValue, percent = now->pdBasePercent;
        // Rows hold the whole bonus of their level, so the gain is a difference: 50 at level 5
        // after 40 at level 4 is shown as 10.
        if (before) {
            flat = now->pdBaseValue - before->pdBaseValue;
            percent = now->pdBasePercent - before->pdBasePercent;
        }
        UI::Alert::FlyWordsProperty(
            UI::UIUtil::GetPropertyDataDescribe(&flat, &percent, true, false, {}, false, true));
    }
    // Stored ahead of the delegate for the same reason as the unlock:
    // GuildTechItemTemplate::RefreshSkillLevel, for one, takes the level from the proxy.
    if (GuildProxy* proxy = GuildProxy::Instance())
        proxy->RefreshMyGuildSkillLevel(skill, level);
    if (GuildController* c = Ctl())
        CallRefreshDelegate(c->guildSkillLevelUpHandler, skill);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(LVUP_SKILL_VIEW);
    return true;
}

// Decides which dialog a skill click opens: level-up for an unlocked skill, unlock for a locked
// one. It sends nothing itself, and does nothing when the member has no guild.
void GuildTech::TryUnlockSkill(uint32_t skillId) {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    if (!guild)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (proxy->GuildSkillUnlocked(skillId)) {
        if (auto* view = ui ? ui->Open<View::GuildLvUpSkillConfirmView>(LVUP_SKILL_VIEW) : nullptr)
            view->SetData(skillId, proxy->MySkillLevel(skillId));
        return;
    }
    // The position limit applies to unlocking alone, as unlocked skills have returned above.
    // Positions up to 2 pass, 3 and higher are refused with a message.
    if (guild->myPosition > 2) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(kNotDeputy));
        return;
    }
    // Position 0 is the skill's first row, the one that carries the unlock cost.
    auto first = GuildSkillData::GetSkillDataByIDAndLevel(skillId, 0);
    if (!first) {
        MDebug::LogWarning("guild skill " + std::to_string(skillId) + " is not in the skill table");
        return;
    }
    if (auto* view = ui ? ui->Open<View::GuildUnlockSkillConfirmView>(UNLOCK_SKILL_VIEW) : nullptr)
        view->SetData(*first);
}

// Changes no local state; the unlock takes effect in LOBBY2CLIENT_UNLOCKGUILDSKILL_RET_Handler.
void GuildTech::SendUnlockSkillRequest(uint32_t skillId) {
    P::CLIENT2LOBBY_UnlockGuildSkill_Req req;
    req.set_skillid(skillId);
    Game::GameController::SendProtocol(req);
}

void GuildTech::SendLevelUpSkillRequest(uint32_t skillId) {
    P::CLIENT2LOBBY_UpGuildSkill_Req req;
    req.set_skillid(skillId);
    Game::GameController::SendProtocol(req);
}

void GuildTech::SendGetTechRewardsRequest() {
    P::CLIENT2LOBBYGetPrizeReq req;
    req.set_choose(P::ePrizeGet_GuildTechnologyReward);
    Game::GameController::SendProtocol(req);
}

// Looks at the first prize record alone. A missing proxy, list or record reads as not claimed.
bool GuildTech::TechRewardClaimed() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const auto* list = game ? game->GetPrizeInfo(Game::EPrizeType::GuildTechnologyReward) : nullptr;
    return list && !list->empty() && list->front().got() == 1;
}

// The checks run from guild to function switch to guild level, and the first that fails ends the
// call. Without a guild the leftGuildHandler delegate is raised instead of an error text.
void GuildTech::OpenGuildTech() {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    if (!guild) {
        if (GuildController* c = Ctl())
            CallRefreshDelegate(c->leftGuildHandler);
        return;
    }
    auto function = Game::FunctionData::GetFunctionData(Game::FunctionType::GuildTech);
    if (!function || !function->isShow) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(kTechHidden));
        return;
    }
    const uint32_t open = Game::GameData::GetGameData().guildTechOpenLevel;
    // An open level of 0 means no level limit; otherwise a guild exactly at the open level may
    // enter.
    if (open != 0 && guild->level < open) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(kTechLevel, open));
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(TECH_VIEW);
}

void GuildTech::SplitExp(uint32_t totalExp, uint32_t& baseExp, uint32_t& addExp) {
    // Set before any early return, so that without a guild or a technology row the whole amount
    // counts as base.
    baseExp = totalExp;
    addExp = 0;
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    auto row = guild ? Model::GuildTechData::GetGuildTechDataByLevel(guild->techLevel) : nullptr;
    if (!row)
        return;
    // In whole numbers: a float share of 1.05 is 1.0499999 and would show 105 at 5 % as 101 + 4.
    const uint64_t share = 100 + static_cast<uint64_t>(row->bonusPowerPercent);
    // Divides rounding up, so a fraction goes to the base: 50 at 20 % gives (5000 + 119) / 120 =
    // 42 and leaves 8 as the share. At 0 % the base is the full amount. The product needs 64 bits,
    // since a total above 42949672 times 100 no longer fits in 32.
    const uint64_t a = (static_cast<uint64_t>(totalExp) * 100 + share - 1) / share;
    baseExp = static_cast<uint32_t>(std::min<uint64_t>(totalExp, a));
    addExp = totalExp - baseExp;
}

// Registers the technology components and gives the guild controller a factory for GuildTech under
// the Tech slot, the same slot that Current looks up.
void RegisterGuildTechViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::GuildTechView>();
    ComponentRegistry::Register<View::GuildTechItemTemplate>();
    ComponentRegistry::Register<View::GuildTechRewardView>();
    ComponentRegistry::Register<View::GuildUnlockSkillConfirmView>();
    ComponentRegistry::Register<View::GuildLvUpSkillConfirmView>();
    GuildController::InstallFeature(GuildController::EFeature::Tech,
                                    [] { return std::make_unique<GuildTech>(); });
}

}  // namespace Zel::Guild::Controller
