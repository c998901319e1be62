/*
 * Stands between the guild screens, the server and up to five feature objects. Start builds the
 * features from factories installed earlier on the same thread, registers their protocols and
 * hooks the guild into battle, map and window code; OnDestroy undoes this. Core requests are built
 * and sent here, several first noting in the core feature what was asked. Ritual, raid, technology
 * and war calls go to the feature in their slot, and an empty slot makes them do nothing or return
 * an empty value. Refreshes travel the other way, through delegates that are raised only when a
 * handler is set.
 */
#include "social/guild/GuildController.h"

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/Numbers.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "social/guild/GuildBase.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRitual.h"
#include "social/guild/GuildTech.h"
#include "social/guild/GuildView.h"
#include "social/guild/GuildWar.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

// One controller per thread: code on another thread sees its own pointer, null until a controller
// is claimed there.
thread_local GuildController* GuildController::instance = nullptr;

namespace {
constexpr uint32_t WordNoDiamonds = 136000008;
constexpr uint32_t WordToRecharge = 10610003;

using Factories =
    std::array<GuildController::FeatureFactory, static_cast<size_t>(GuildController::EFeature::Count)>;
// The table is built on first use, so a registration that runs during static initialisation finds
// it ready whatever the order of the source files. Being thread_local, it must be filled on the
// thread that later runs Start.
Factories& InstalledFactories() {
    static thread_local Factories factories;
    return factories;
}

// The ritual and raid entries open the guild window, then act as the press of their button; without a
// guild they open what the guild entry opens, the guild list.
void OpenGuildWindowThen(void (View::GuildView::*press)()) {
    Model::GuildProxy* proxy = Model::GuildProxy::Instance();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!proxy || !proxy->MyGuildInfo() || !ui) {
        UI::UIUtil::OpenGuildViewDirect();
        return;
    }
    // The button's action runs on the window just opened, and is skipped when Open gives no view.
    if (View::GuildView* view = ui->Open<View::GuildView>(View::GuildView::PATH))
        (view->*press)();
}

// GuildsList returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<P::ClientGuildInfo>& NoGuilds() {
    static const std::vector<P::ClientGuildInfo> none;
    return none;
}
}  // namespace

// Base is refused because Start makes the core itself and never reads entry 0. Count and above are
// refused because they would index past the five entries: slot 4 (War) is accepted, 5 is not.
// Start is what reads the table, so a factory installed later does not change a controller that is
// already running.
void GuildController::InstallFeature(EFeature slot, FeatureFactory make) {
    if (slot == EFeature::Base || slot >= EFeature::Count) {
        MDebug::LogError("GuildController.InstallFeature: not a feature slot");
        return;
    }
    InstalledFactories()[static_cast<size_t>(slot)] = std::move(make);
}

// This only empties the table entry. A feature that Start has already built from the factory stays
// in its slot.
void GuildController::RemoveFeatureFactory(EFeature slot) {
    if (slot < EFeature::Count)
        InstalledFactories()[static_cast<size_t>(slot)] = nullptr;
}

// Returns a copy, so a caller can keep it, install another factory and put the first back
// afterwards. Test the result before calling it: calling an empty std::function throws.
GuildController::FeatureFactory GuildController::InstalledFeatureFactory(EFeature slot) {
    return slot < EFeature::Count ? InstalledFactories()[static_cast<size_t>(slot)] : FeatureFactory();
}

// The unchecked cast holds because Start alone fills this slot, and with a GuildBase. The other
// slots come from installed factories, which is why they go through the checked FeatureAs. The
// result is null before Start and after OnDestroy.
GuildBase* GuildController::Base() const {
    return static_cast<GuildBase*>(Feature(EFeature::Base));
}

// Without a core feature the answer is 0; the paging requests below count from 1.
uint32_t GuildController::CurrentPage() const {
    return Base() ? Base()->_currentGuildPage : 0;
}
uint32_t GuildController::TotalPage() const {
    return Base() ? Base()->_totalPage : 0;
}
const std::vector<P::ClientGuildInfo>& GuildController::GuildsList() const {
    return Base() ? Base()->_lstGuilds : NoGuilds();
}
uint64_t GuildController::ApprovingCharID() const {
    return Base() ? Base()->_approvingCharID : 0;
}

// --- life cycle

void GuildController::Awake() {
    // The instance is claimed here and not in Start, because the hooks set there find the
    // controller through Instance().
    Engine::ClaimSingleton(instance, this, "GuildController must be singleton");
}

void GuildController::Start() {
    UI::UIUtil::guildEntryPath = &GuildController::GuildEntryPath;
    // The lambda captures nothing and looks the controller up at each call, so a battle that ends
    // after the controller has gone logs an error and does not touch a destroyed object.
    Battle::Controller::BattleReportLinks::Get().guildEndBattle =
        [](bool win, uint32_t mapId, const std::vector<Battle::Soldier::SoldierInstance*>& enemies) {
            if (GuildController* guild = Instance())
                guild->SendEndBattleRequest(win, mapId, enemies);
            else
                MDebug::LogError("GuildController: gone; the raid battle's result is not sent");
        };
    Battle::Controller::BattleReportLinks::Get().sendGuildWarResultRequest = [](bool win) {
        if (GuildController* guild = Instance())
            guild->SendGuildWarResultRequest(win);
        else
            MDebug::LogError("GuildController: gone; the war battle's result is not sent");
    };
    MapNew::MapNewUtil::splitExp = &GuildController::SplitExp;
    // The core comes first and without a factory, so Base() already answers while the other
    // factories run.
    _guildBase = std::make_unique<GuildBase>(*this);
    const Factories& factories = InstalledFactories();
    const auto features = Features();
    // Index 0 is the core, made above. The order of Features() must match the numbers in EFeature,
    // since one index serves both: factories[2], installed for Copy, fills _guildCopy.
    for (size_t i = 1; i < features.size(); ++i)
        if (factories[i])
            *features[i] = factories[i]();
    // Registration is a second pass, so every feature that will exist is in its slot before the
    // first one registers.
    for (FeatureSlot* feature : features)
        if (*feature)
            (*feature)->RegisterProtocol();
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->RegisterFunctionWindow(Game::FunctionType::Guild,
                                      [](uint64_t) { UI::UIUtil::OpenGuildView(); });
        proxy->RegisterFunctionWindow(Game::FunctionType::Guild_Ritual, [](uint64_t) {
            OpenGuildWindowThen(&View::GuildView::ClickGuildRitual);
        });
        proxy->RegisterFunctionWindow(Game::FunctionType::Guild_Copy, [](uint64_t) {
            OpenGuildWindowThen(&View::GuildView::OpenGuildStage);
        });
    }
    if (Game::GameController* game = Game::GameController::Instance()) {
        // _hooked records that these two handlers were really added, so OnDestroy tries to remove
        // them only in that case.
        game->guildPrizeRetHandler.Add(this, &GuildController::OnGuildPrize);
        game->newDayModelsHandler.Add(this, &GuildController::OnNewDay);
        _hooked = true;
    } else {
        MDebug::LogWarning(
            "GuildController: no game controller; guild prizes and the day change are not seen");
    }
}

void GuildController::OnDestroy() {
    // Features go while instance still points here, so their RemoveProtocol can still reach the
    // controller through Instance().
    UnregisterProtocol();
    // These hooks are shared by the whole thread. A controller that is not the registered instance
    // leaves them alone, as they serve the one that is.
    if (instance == this) {
        UI::UIUtil::guildEntryPath = nullptr;
        Battle::Controller::BattleReportLinks::Get().guildEndBattle = nullptr;
        Battle::Controller::BattleReportLinks::Get().sendGuildWarResultRequest = nullptr;
        MapNew::MapNewUtil::splitExp = nullptr;
        if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
            proxy->RemoveFunctionWindow(Game::FunctionType::Guild);
            proxy->RemoveFunctionWindow(Game::FunctionType::Guild_Ritual);
            proxy->RemoveFunctionWindow(Game::FunctionType::Guild_Copy);
        }
    }
    // The game controller may have been destroyed first; then there is no handler list left to
    // remove from.
    if (_hooked)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->guildPrizeRetHandler.Remove(this, &GuildController::OnGuildPrize);
            game->newDayModelsHandler.Remove(this, &GuildController::OnNewDay);
        }
    _hooked = false;
    // Comes last, because the test above and the features' clean-up depend on instance still being
    // set.
    Engine::ReleaseSingleton(instance, this);
}

// The pointer is borrowed: the slot keeps ownership and UnregisterProtocol ends its life. An empty
// slot gives null, as does Count. With no default label, a compiler that warns about unhandled
// enumerators will point here when a slot is added to EFeature.
GuildFeature* GuildController::Feature(EFeature slot) const {
    switch (slot) {
        case EFeature::Base:
            return _guildBase.get();
        case EFeature::Ritual:
            return _guildRitual.get();
        case EFeature::Copy:
            return _guildCopy.get();
        case EFeature::Tech:
            return _guildTech.get();
        case EFeature::War:
            return _guildWar.get();
        case EFeature::Count:
            break;
    }
    return nullptr;
}

void GuildController::UnregisterProtocol() {
    // RemoveProtocol has to precede reset, which destroys the object. The core is slot 0 and goes
    // first, so Base() is already null when the other features remove their protocols.
    for (FeatureSlot* feature : Features())
        if (*feature) {
            (*feature)->RemoveProtocol();
            feature->reset();
        }
}

// Features are asked in slot order and the first to return true ends the search. If two accepted
// the same kind of prize, the lower slot would take it and the other would never see it.
void GuildController::OnGuildPrize(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    for (FeatureSlot* feature : Features())
        if (*feature && (*feature)->OnGuildPrize(msg))
            return;
    MDebug::LogWarning("guild prize of kind " + std::to_string(static_cast<int>(msg.choose())) +
                       " that no guild feature takes");
}

// Only the arrival of the message matters; its content is not read.
void GuildController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf&) {
    DailyRefresh();
}

// Requests built in this file all leave through here. It is static, so it needs no controller
// instance.
void GuildController::Send(const google::protobuf::Message& message) {
    Game::GameController::SendProtocol(message);
}

// --- core requests

void GuildController::SendRetrieveGuildListRequest(uint32_t page) {
    P::CLIENT2LOBBY_GetGuildList_Req req;
    req.set_page(page);
    Send(req);
}

// Steps forward and wraps to page 1 after the last. With 3 pages, 2 becomes 3 and 3 becomes 1;
// with a total of 0, page 0 becomes 1. The new page is stored before the request is sent, so a
// second press counts from the page just asked for, whether or not its answer has come.
void GuildController::SendRetrieveGuildListNextPageRequest() {
    GuildBase* base = Base();
    if (!base)
        return;
    base->_currentGuildPage =
        base->_currentGuildPage + 1 > base->_totalPage ? 1 : base->_currentGuildPage + 1;
    SendRetrieveGuildListRequest(base->_currentGuildPage);
}

// Steps back and wraps to the last page. With 3 pages, 3 becomes 2 and 1 becomes 3; page 0 also
// goes to 3. Testing for less than 2 before subtracting keeps the unsigned page from reaching 0 or
// running below it.
void GuildController::SendRetrieveGuildListPrevPageRequest() {
    GuildBase* base = Base();
    if (!base)
        return;
    // With no page count known the first page is the only one.
    base->_currentGuildPage =
        base->_currentGuildPage < 2 ? std::max<uint32_t>(base->_totalPage, 1) : base->_currentGuildPage - 1;
    SendRetrieveGuildListRequest(base->_currentGuildPage);
}

void GuildController::SendCreateGuildRequest(const std::string& name, uint32_t emblem) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t diamonds = game ? game->GetBaseRes(Game::EBaseResType::Diamond) : 0;
    // Exactly the cost is enough. A missing game proxy counts as 0 diamonds, so with a cost above
    // 0 the player gets the recharge question and no request is sent.
    if (diamonds >= Game::GameData::GetGameData().createGuildCost) {
        P::CLIENT2LOBBY_CreateGuild_Req req;
        req.set_name(name);
        req.set_photo(emblem);
        Send(req);
        return;
    }
    UI::Alert::Confirm("", Language::GetLanguageById(WordNoDiamonds),
                       Language::GetLanguageById(WordToRecharge),
                       [] { UI::RechargeEntry::OpenRechargeShop(0, UI::RechargeEntry::ECheck::Quiet); });
}

void GuildController::SendLeaveGuildRequest() {
    // Raised before the send, so it is already set whenever the answer is handled.
    IsApplyingQuitGuild = true;
    Send(P::CLIENT2LOBBY_QuitGuild_Req());
}

// The id is noted in the core before the request goes out. There is one place for it, so a second
// application overwrites the first.
void GuildController::SendApplyGuildRequest(uint32_t guildId) {
    if (GuildBase* base = Base())
        base->_applyingGuildID = guildId;
    P::CLIENT2LOBBY_ApplyGuild_Req req;
    req.set_guildid(guildId);
    Send(req);
}

void GuildController::SendRetrieveApplicationListRequest() {
    Send(P::CLIENT2LOBBY_GetGuildApplyList_Req());
}

// Notes whom the answer concerns and which way it went. The noted type is 1 for agree equal to 1
// and 2 for anything else: agree 0 is kept as 2, while the request still carries the 0 unchanged.
void GuildController::SendApprovalRequest(uint64_t charId, uint32_t agree) {
    if (GuildBase* base = Base()) {
        base->_approvingCharID = charId;
        base->_approvalType = agree == 1 ? 1 : 2;
    }
    P::CLIENT2LOBBY_ApplyGuildRespond_Req req;
    req.set_charid(charId);
    req.set_isagree(agree);
    Send(req);
}

void GuildController::SendRetrieveMemberListRequest() {
    Send(P::CLIENT2LOBBY_GetGuildMemberList_Req());
}

// The type is kept in the core as well as sent. Only the latest operation is remembered.
void GuildController::SendOperateMemberRequest(uint64_t charId, uint32_t type) {
    if (GuildBase* base = Base())
        base->_operateType = type;
    P::CLIENT2LOBBY_OperateGuildMember_Req req;
    req.set_charid(charId);
    req.set_type(type);
    Send(req);
}

// One request fills one of the two texts: type 1 sets the notice, any other value the manifesto.
// The text is not checked or shortened here.
void GuildController::SendUpdateMessageRequest(uint32_t type, const std::string& text) {
    P::CLIENT2LOBBY_ModifyGuildText_Req req;
    if (type == 1)
        req.set_notice(text);
    else
        req.set_manifesto(text);
    Send(req);
}

void GuildController::SendRetrieveGuildNewsRequest() {
    Send(P::CLIENT2LOBBY_GetGuildState_Req());
}

// Builds the raid result from two sources: the hp each slot started with, from the battle's start
// info, and the hp now, from the enemies passed in. If slot 2 began at 900 and its enemy stands at
// 250, the entry is monster_id 2, hp_max 900, hp_per 250.
void GuildController::SendEndBattleRequest(bool win, uint32_t mapId,
                                           const std::vector<Battle::Soldier::SoldierInstance*>& enemies) {
    const Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    // A borrowed pointer for use within this call. It is null without a battle proxy or start
    // info; hp_max is then left unset, which protobuf reads as 0, and the result is still sent.
    const auto* info = battle && battle->BattleStartInfo() ? battle->BattleStartInfo().get() : nullptr;
    P::CLIENT2LOBBY_AttackGuildMapResult_Req req;
    // All six slots get an entry, including those without an enemy, so an entry's position in the
    // message equals its formation slot.
    for (int32_t slot = 0; slot < 6; ++slot) {
        P::GuildMapMonster* m = req.add_monster();
        m->set_monster_id(static_cast<uint32_t>(slot));
        if (info)
            if (auto it = info->enemyHpDic.find(slot); it != info->enemyHpDic.end())
                m->set_hp_max(Engine::Numbers::Truncate<uint32_t>(it->second));
        // The first enemy with this formation index and with battle info supplies the hp, and
        // later ones for the same slot are ignored. Null pointers in the list are skipped. Despite
        // the field's name, Hp() is written as it is and not divided by hp_max.
        for (Battle::Soldier::SoldierInstance* s : enemies)
            if (s && s->formationIndex == slot && s->BattleSoldierInfo()) {
                m->set_hp_per(Engine::Numbers::Truncate<uint32_t>(s->BattleSoldierInfo()->Hp()));
                break;
            }
    }
    req.set_iswin(win);
    req.set_mapid(mapId);
    // Of the requests built in this file, this is the one that sets its cmdid by hand.
    req.set_cmdid(P::CLIENT2LOBBY_ATTACKGUILDMAPRESULT_REQ);
    Send(req);
}

// Carries the outcome alone; unlike the raid result, it names no map and no hp.
void GuildController::SendGuildWarResultRequest(bool win) {
    P::CLIENT2LOBBY_AttackGuildWarEnemyResult_Req req;
    req.set_iswin(win);
    Send(req);
}

// --- other operations

void GuildController::OpenGuildInfo() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(GUILD_INFO_VIEW);
    else
        MDebug::LogWarning("guild: no view manager; the information screen is not shown");
}

// The three orders below forward to the model, so lists sorted through the controller and through
// the proxy agree. To serve std::sort they must be strict: two equal entries give false both ways
// round.
bool GuildController::CustomSortGuildList(const P::ClientGuildInfo& a, const P::ClientGuildInfo& b) {
    return Model::GuildProxy::CustomSortGuildList(a, b);
}

bool GuildController::CustomSortMemberList(const P::ClientGuildMember& a, const P::ClientGuildMember& b) {
    return Model::GuildProxy::CustomSortMemberList(a, b);
}

bool GuildController::CustomSortApprovalList(const P::ClientGuildMember& a, const P::ClientGuildMember& b) {
    return Model::GuildProxy::CustomSortApprovalList(a, b);
}

// --- raid operations

void GuildController::SendChooseAttackTargetRequest(uint32_t chapterId) {
    // FeatureAs is a dynamic_cast, so copy is null when the slot is empty and also when the
    // installed factory built some other type. In both cases the call is dropped without a log
    // line. The other forwarding methods work the same way.
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->SendChooseAttackTargetRequest(chapterId);
}

void GuildController::BuyGuildBattleTimes() {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->BuyGuildBattleTimes();
}

void GuildController::SendStartBattleRequest(uint32_t chapterId, uint32_t mapId) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->SendStartBattleRequest(chapterId, mapId);
}

void GuildController::SendRetrieveRewardListRequest(uint32_t chapterId) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->SendRetrieveRewardListRequest(chapterId);
}

void GuildController::SendGetRewardsRequest(uint32_t chapterId, uint32_t stageIndex, uint32_t chestIndex) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->SendGetRewardsRequest(chapterId, stageIndex, chestIndex);
}

void GuildController::TryReceiveRaidFistClearReward(uint32_t chapterId) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->TryReceiveRaidFistClearReward(chapterId);
}

// Goes straight to the raid feature, without the search through all features that OnGuildPrize
// makes.
void GuildController::LOBBY2CLIENT_GET_PRIZE_RET_Handler(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->LOBBY2CLIENT_GET_PRIZE_RET_Handler(msg);
}

void GuildController::LOBBY2CLIENT_GET_FIRST_CLEAR_PRIZE_RET_Handler(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->LOBBY2CLIENT_GET_FIRST_CLEAR_PRIZE_RET_Handler(msg);
}

// Static, so it works with no raid feature installed and with no controller at all.
void GuildController::CommonGotAwardProcess(const Sources& sources, bool merge) {
    GuildCopy::CommonGotAwardProcess(sources, merge);
}

void GuildController::SendRaidResetOption(int32_t choice) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->SendRaidResetOption(choice);
}

void GuildController::OpenGuildStage() {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->OpenGuildStage();
}

void GuildController::OpenCurrentTargetRaid() {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->OpenCurrentTargetRaid();
}

void GuildController::TryOpenRaidDetailView(const std::shared_ptr<Model::GuildRaidInfo>& info) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->TryOpenRaidDetailView(info);
}

void GuildController::TryEnterRaidStage(int32_t stageIndex,
                                        const std::shared_ptr<Model::GuildRaidInfo>& info) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->TryEnterRaidStage(stageIndex, info);
}

void GuildController::TryOpenRaidStageClearView(const std::shared_ptr<Model::GuildRaidInfo>& info) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->TryOpenRaidStageClearView(info);
}

void GuildController::OpenGuildCopyClearRewardPreview(const std::shared_ptr<Model::GuildRaidInfo>& info) {
    if (auto* copy = FeatureAs<GuildCopy>(EFeature::Copy))
        copy->OpenGuildCopyClearRewardPreview(info);
}

// Gives false when there is no raid feature as well as when the feature itself answers false; the
// caller cannot tell these apart.
bool GuildController::OpenHomeUIViewsWhenLeavingBattle() {
    auto* copy = FeatureAs<GuildCopy>(EFeature::Copy);
    return copy && copy->OpenHomeUIViewsWhenLeavingBattle();
}

// Returns an int where the guild list orders return a bool. std::sort would read every nonzero
// result as true, so there it needs an explicit comparison with 0.
int GuildController::CustomSortByFormation(const Battle::Soldier::SoldierInstance& a,
                                           const Battle::Soldier::SoldierInstance& b) {
    return GuildCopy::CustomSortByFormation(a, b);
}

int GuildController::CustomSortPatrolHeroList(const Hero::Model::HeroInfo& a,
                                              const Hero::Model::HeroInfo& b) {
    return GuildCopy::CustomSortPatrolHeroList(a, b);
}

// --- ritual operations

void GuildController::SendGuildRitualRequest(uint32_t index) {
    if (auto* ritual = FeatureAs<GuildRitual>(EFeature::Ritual))
        ritual->SendGuildRitualRequest(index);
}

void GuildController::SendRetriveGuildRitualRewardRequest(uint32_t index) {
    if (auto* ritual = FeatureAs<GuildRitual>(EFeature::Ritual))
        ritual->SendRetriveGuildRitualRewardRequest(index);
}

void GuildController::SendRetrieveRitualSevenDayRewardRequest() {
    if (auto* ritual = FeatureAs<GuildRitual>(EFeature::Ritual))
        ritual->SendRetrieveRitualSevenDayRewardRequest();
}

// Unlike the requests above, this needs no ritual feature: it only raises the delegate, with no
// data, so handlers must read the progress for themselves.
void GuildController::RefreshGuildRitualProgress() {
    CallRefreshDelegate(refreshGuildRitualProgressHandler);
}

void GuildController::RefreshMyRitualProgress() {
    CallRefreshDelegate(refreshMyRitualProgressHandler);
}

// --- technology and skill operations

void GuildController::TryUnlockSkill(uint32_t skillId) {
    if (auto* tech = FeatureAs<GuildTech>(EFeature::Tech))
        tech->TryUnlockSkill(skillId);
}

void GuildController::SendUnlockSkillRequest(uint32_t skillId) {
    if (auto* tech = FeatureAs<GuildTech>(EFeature::Tech))
        tech->SendUnlockSkillRequest(skillId);
}

void GuildController::SendLevelUpSkillRequest(uint32_t skillId) {
    if (auto* tech = FeatureAs<GuildTech>(EFeature::Tech))
        tech->SendLevelUpSkillRequest(skillId);
}

void GuildController::SendGetTechRewardsRequest() {
    if (auto* tech = FeatureAs<GuildTech>(EFeature::Tech))
        tech->SendGetTechRewardsRequest();
}

// A direct way into the technology feature, like the raid's prize handlers: the message's kind is
// not examined here.
void GuildController::LOBBY2CLIENT_GET_TECH_PRIZE_RET_Handler(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    if (auto* tech = FeatureAs<GuildTech>(EFeature::Tech))
        tech->LOBBY2CLIENT_GET_TECH_PRIZE_RET_Handler(msg);
}

void GuildController::GetTechRewardSuccess() {
    if (auto* tech = FeatureAs<GuildTech>(EFeature::Tech))
        tech->GetTechRewardSuccess();
}

// --- war operations

void GuildController::SendRetrieveWarInfoRequest() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->SendRetrieveWarInfoRequest();
}

void GuildController::SendRetrieveOpponentListRequest() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->SendRetrieveOpponentListRequest();
}

void GuildController::SendRetrieveOpponentMembersRequest(uint32_t targetGuildId) {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->SendRetrieveOpponentMembersRequest(targetGuildId);
}

void GuildController::SendChooseWarOpponentRequest(const P::ClientGuildInfo& targetGuild) {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->SendChooseWarOpponentRequest(targetGuild);
}

void GuildController::SendStartWarRequest() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->SendStartWarRequest();
}

void GuildController::TryStartWar() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->TryStartWar();
}

void GuildController::StartGuildWarBattle() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->StartGuildWarBattle();
}

// The static empty optional gives the reference something to refer to without a war feature. It
// has the same const type as the result, so the conditional yields a reference and not a
// temporary. With a war feature, do not keep the reference beyond the feature's life, which ends
// in UnregisterProtocol.
const std::optional<P::ClientGuildInfo>& GuildController::CurrentInWarEnemy() const {
    static const std::optional<P::ClientGuildInfo> none;
    const auto* war = FeatureAs<GuildWar>(EFeature::War);
    return war ? war->CurrentInWarEnemy() : none;
}

bool GuildController::IsWarInProgress() const {
    const auto* war = FeatureAs<GuildWar>(EFeature::War);
    return war && war->IsWarInProgress();
}

// 0 is also the answer without a war feature, so ask IsWarInProgress to learn whether a war is on.
uint32_t GuildController::WarRemainSeconds() const {
    const auto* war = FeatureAs<GuildWar>(EFeature::War);
    return war ? war->WarRemainSeconds() : 0;
}

// The caller gets a reference, not a snapshot: copy the list if it must outlast the war feature.
const std::vector<P::ClientGuildInfo>& GuildController::OpponentGuildList() const {
    static const std::vector<P::ClientGuildInfo> none;
    const auto* war = FeatureAs<GuildWar>(EFeature::War);
    return war ? war->OpponentGuildList() : none;
}

const std::optional<P::ClientBattlePlayer>& GuildController::EnemyPlayer() const {
    static const std::optional<P::ClientBattlePlayer> none;
    const auto* war = FeatureAs<GuildWar>(EFeature::War);
    return war ? war->EnemyPlayer() : none;
}

// Like its raid counterpart, false covers both a missing feature and the feature's own refusal.
bool GuildController::OpenHomeUIViewsWhenLeavingGuildWar() {
    auto* war = FeatureAs<GuildWar>(EFeature::War);
    return war && war->OpenHomeUIViewsWhenLeavingGuildWar();
}

void GuildController::OpenChooseGuildWarOpponent() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->OpenChooseGuildWarOpponent();
}

void GuildController::OpenGuildWarOpponentMembersView(uint32_t targetGuildId) {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->OpenGuildWarOpponentMembersView(targetGuildId);
}

void GuildController::OpenGuildWarRanking() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->OpenGuildWarRanking();
}

void GuildController::OpenGuildRitual() {
    if (auto* ritual = FeatureAs<GuildRitual>(EFeature::Ritual))
        ritual->OpenGuildRitual();
}

void GuildController::OpenGuildTech() {
    if (auto* tech = FeatureAs<GuildTech>(EFeature::Tech))
        tech->OpenGuildTech();
}

void GuildController::OpenGuildWar() {
    if (auto* war = FeatureAs<GuildWar>(EFeature::War))
        war->OpenGuildWar();
}

// Static, so Start can hand its address to MapNewUtil and the split works without a technology
// feature. Both results come back through the reference parameters.
void GuildController::SplitExp(uint32_t totalExp, uint32_t& baseExp, uint32_t& addExp) {
    GuildTech::SplitExp(totalExp, baseExp, addExp);
}

// Worked out anew at each call, so the answer follows the player in and out of a guild. A missing
// proxy counts as having no guild and gives the list.
std::string GuildController::GuildEntryPath() {
    Model::GuildProxy* proxy = Model::GuildProxy::Instance();
    if (!proxy || !proxy->MyGuildInfo())
        return GUILD_LIST_VIEW;
    return GUILD_VIEW;
}

void GuildController::OpenGuildMain() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(GuildEntryPath());
    else
        MDebug::LogWarning("guild: no view manager; no guild screen is shown");
}

// The order matters: first the model, then the features, and only then the delegates, so that a
// screen redrawing itself in its handler reads the new day's values. The reminder comes last
// because it depends on both.
void GuildController::DailyRefresh() {
    if (Model::GuildProxy* proxy = Model::GuildProxy::Instance())
        proxy->DailyRefresh();
    for (FeatureSlot* feature : Features())
        if (*feature)
            (*feature)->DailyRefresh();
    CallRefreshDelegate(dailyRefreshHandler);
    NotifyMainReminder();
}

void GuildController::RefreshMainReminderStat() {
    NotifyMainReminder();
}

void GuildController::RefreshGuildLevelExp() {
    CallRefreshDelegate(refreshGuildLvExpHandler);
}

// No value is passed along, so the war's flag must be changed before this is called. The war's own
// followers hear of it first, then the main reminder.
void GuildController::RefreshGuildWarStat() {
    CallRefreshDelegate(refreshGuildWarReminderHandler);
    NotifyMainReminder();
}

// Tells two separate audiences: the handlers of the delegate, and the feed, by the reminder's
// name. The feed is told even when the delegate has no handler.
void GuildController::NotifyMainReminder() {
    CallRefreshDelegate(refreshMainReminderHandler);
    UI::ReminderFeed::Get().Changed(UI::Reminder::GuildProxy::ShowMainReminder);
}

// Unlike UnregisterProtocol, this leaves the features in place with their protocols registered,
// ready for the next guild. The core is among them.
void GuildController::ClearFeatureGuildRecords() {
    for (FeatureSlot* feature : Features())
        if (*feature)
            (*feature)->ClearGuildRecords();
}

}  // namespace Zel::Guild::Controller
