/*
 * Places one building per NPC row under npcRoot and works out when each building's red point is
 * lit. InitNpcs, called from Start, fills two maps under the same NPC ids: the building object and
 * the function ids it stands for. Lookups by NPC or by function read those maps, so they find
 * nothing until InitNpcs has run. Red points come from the open state of a function plus the named
 * queries that ReminderFeed tests, and SetFuncReminder pushes the combined result to the
 * building's view.
 */
#include "home/homenew/HomeNewProxy.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "battle/soldier/CacheProxy.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "home/NpcData.h"
#include "home/homenew/HomeNewNpcInstance.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/MainUIView.h"
#include "platform/SdkBase.h"
#include "ui/EUILayer.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::HomeNew::Model {

namespace R = Zel::UI::Reminder;

using GameBase::MDebug;
using Home::Model::NpcData;

// Each thread has its own pointer; Awake claims it and OnDestroy gives it up, so Instance() is
// null outside that span.
thread_local HomeNewProxy* HomeNewProxy::instance = nullptr;

namespace {
constexpr const char* kLoadingView = "ui/loading/loading_view";

// Without a GameProxy the answer is the same as for a closed function, so callers see nothing as
// open.
bool Open(uint32_t functionId) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<Game::FunctionType>(functionId), false);
}

// What lights a building's red point, by function: the queries of the feature models behind it.
const std::vector<std::pair<uint32_t, std::vector<std::string>>>& ReminderSources() {
    // Built once, on the first call. Each string names a query for ReminderFeed, and one that
    // holds is enough to light the function; a function with no entry here is never lit by
    // GetReminderShowByFunc.
    static const std::vector<std::pair<uint32_t, std::vector<std::string>>> table = {
        {7, {R::LotteryUtil::CheckRecruit}},
        {25, {R::ShopController::ArenaReminder, R::ArenaProxy::CanShowAreneScoreRed}},
        {43, {R::WorldBossProxy::MainUIReminder}},
        {54, {R::GuildProxy::ShowMainReminder}},
        {76,
         {R::TreasureProxy::HasUpopenedChest, R::TreasureProxy::CanShowReminder(2),
          R::TreasureProxy::CanShowReminder(5)}},
        {82, {R::OfficialRankController::RefreshOfficialRankReminder}},
        {87, {R::MapProxy::CalTotalRemainTimes(14)}},
        {102, {R::ServerTeamWarController::ShowReminder}},
        {133, {R::TerritoryProxy::HasRewardToReceive}},
        {142, {R::MedalProxy::CanShowReminder}},
        {196, {R::ComposeUtil::CheckComposeRestric}},
        {218,
         {R::ShopProxy::CheckReminder(37), R::ShopProxy::CheckReminder(26), R::ShopProxy::CheckReminder(41),
          R::ShopProxy::CheckReminder(55), R::ShopProxy::CheckReminder(44),
          R::ShopProxy::CheckReminder(103)}},
        {219, {R::ShopProxy::CheckReminder(110)}},
    };
    return table;
}
}  // namespace

// True means the key was npcRoot and the reference was really assigned; InitNpcs places nothing
// without that root.
bool HomeNewProxy::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "npcRoot") {
        npcRoot = value.Object();
        return npcRoot.assigned();
    }
    return false;
}

void HomeNewProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "HomeNewProxy must be singleton");
    // The main screen is up as soon as the home scene is: whoever sees the scene switch sees the screen too.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open<MainUI::MainUIView>(MainUI::MainUIView::PrefabPath, UI::EUILayer::MainUI);
}

void HomeNewProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void HomeNewProxy::Start() {
    InitNpcs();
    const std::string& music = Game::GameData::GetGameData().soundBgHome;
    if (!music.empty())
        UI::SoundMgr::PlayBG(music, true);
    // The loading view is closed only after the buildings are placed and the main screen is
    // opened, so both steps happen behind it.
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        ui->Open<MainUI::MainUIView>(MainUI::MainUIView::PrefabPath, UI::EUILayer::MainUI);
        ui->Close(kLoadingView);
    }
    // The flag is cleared whether or not the guide is running; the SDK call itself is left out
    // during the guide.
    if (_isFirstOpen) {
        _isFirstOpen = false;
        if (!MainUI::HomeLinks::InNewHand())
            if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
                sdk->CommonUnityCallSdk("Default", "ShowAdView", "");
    }
}

// Both maps are emptied before the root is checked, so a call without a root leaves lookups
// finding nothing rather than the previous buildings. Children are destroyed immediately because
// the loop waits for childCount to reach zero.
void HomeNewProxy::InitNpcs() {
    _npcDic.clear();
    _npcFuncDic.clear();
    if (!npcRoot.get()) {
        MDebug::LogError("HomeNewProxy: no npcRoot; no buildings placed");
        return;
    }
    while (npcRoot->childCount() > 0) Engine::SceneObject::DestroyImmediate(npcRoot->GetChild(0));
    // The buildings the model cache kept over a battle or the farm come back instead of new ones.
    Helper::CacheProxy* cache = Helper::CacheProxy::instance;
    for (const auto& [id, row] : NpcData::GetNpcDataDic()) {
        HomeNewNpcInstance* building =
            cache ? cache->GetHomeNewNpc(id) : HomeNewNpcInstance::CreateNpcInstance(row);
        // When a cache exists it is the only source asked, and a null from it skips the row. The
        // id then stays out of both maps, which keeps their key sets equal.
        if (!building)
            continue;
        building->gameObject()->SetParent(npcRoot.get(), false);
        _npcDic[id] = building;
        _npcFuncDic[id] = row->FunctionIDList;
    }
}

HomeNewNpcInstance* HomeNewProxy::GetNpcById(uint32_t npcId) const {
    auto it = _npcDic.find(npcId);
    return it == _npcDic.end() ? nullptr : it->second.get();
}

// Example: three closed functions with opening levels 20, 12 and 30 give 12; if any of them is
// open the result is 0 at once. Functions without a data row are passed over.
uint32_t HomeNewProxy::IsCanShowSubFuncView(const NpcData& npc) {
    uint32_t lowest = std::numeric_limits<uint32_t>::max();
    for (uint32_t f : npc.FunctionIDList) {
        if (Open(f))
            return 0;
        if (auto row = Game::FunctionData::GetFunctionData(f))
            lowest = std::min<uint32_t>(lowest, row->playerLevel);
    }
    // The maximum value still standing means that no level was found, because the list was empty
    // or no function had a row, and it is turned into 0.
    return lowest == std::numeric_limits<uint32_t>::max() ? 0 : lowest;
}

// Keeps the order of the row's function list; empty when none is open.
std::vector<uint32_t> HomeNewProxy::GetShowSubFunc(const NpcData& npc) {
    std::vector<uint32_t> open;
    for (uint32_t f : npc.FunctionIDList)
        if (Open(f))
            open.push_back(f);
    return open;
}

// The open check comes first, so a closed function stays dark even if one of its queries holds.
bool HomeNewProxy::GetReminderShowByFunc(uint32_t functionId) {
    if (!Open(functionId))
        return false;
    const UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    for (const auto& [func, sources] : ReminderSources()) {
        if (func != functionId)
            continue;
        return std::any_of(sources.begin(), sources.end(),
                           [&](const std::string& s) { return feed.Test(s); });
    }
    return false;
}

// An NPC that was placed is answered from the map; for any other id the list is read from the
// table row, so the answer does not depend on a building being there. An id unknown to both gives
// false.
bool HomeNewProxy::GetReminderShowByNpcID(uint32_t npcId) const {
    auto it = _npcFuncDic.find(npcId);
    if (it == _npcFuncDic.end()) {
        auto row = NpcData::GetNpcData(npcId);
        if (!row)
            return false;
        return std::any_of(row->FunctionIDList.begin(), row->FunctionIDList.end(), GetReminderShowByFunc);
    }
    return std::any_of(it->second.begin(), it->second.end(), GetReminderShowByFunc);
}

// The map iterates in insertion order, so when several buildings share a function the one placed
// first wins. 0 stands for "no building", and SetFuncReminder relies on that.
uint32_t HomeNewProxy::GetNpcIDByFuncID(uint32_t functionId) const {
    for (const auto& [id, funcs] : _npcFuncDic)
        if (std::find(funcs.begin(), funcs.end(), functionId) != funcs.end())
            return id;
    return 0;
}

// A building has one red point for all its functions, so turning it on is direct but turning it
// off needs a look at the others. Example: for a building with functions 25 and 54, a call with 25
// and false leaves the point lit while 54 still has a reminder. The given function is left out of
// that check, so the caller's false counts for it.
void HomeNewProxy::SetFuncReminder(uint32_t functionId, bool show) {
    const uint32_t npcId = GetNpcIDByFuncID(functionId);
    if (npcId == 0)
        return;
    bool value = show;
    if (!show) {
        // The id was just found in this same map, so at() has an entry to return.
        for (uint32_t f : _npcFuncDic.at(npcId))
            if (f != functionId && GetReminderShowByFunc(f))
                value = true;
    }
    if (HomeNewNpcInstance* building = GetNpcById(npcId))
        if (View::HomeNewNpcView* view = building->HomeNewNpcView())
            view->SetReminder(value);
}

// The scene and the UI are drawn by different cameras, so the position goes from world to screen
// through the main camera and from screen to world through the UI camera.
Engine::Vector3 HomeNewProxy::GetNpcWorldPosition(uint32_t npcId) const {
    HomeNewNpcInstance* building = GetNpcById(npcId);
    if (!building) {
        MDebug::LogWarning("找不到npc");
        return {};
    }
    Engine::Vector3 world = building->gameObject()->position();
    Engine::Camera* camera = Engine::Camera::main();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Without either camera the plain scene position is returned, not converted to UI space.
    if (!camera || !ui || !ui->uiCamera.get())
        return world;
    Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Drops the depth measured from the main camera, which has no meaning for the UI camera.
    screen.z = 0;
    return ui->uiCamera->ScreenToWorldPoint(screen);
}

}  // namespace Zel::HomeNew::Model
