/*
 * Keeps the player's place on the ladder and turns battle results into changes of it. Init and
 * ResetCrusadeInfo set the place, FightResult moves it on, and SetRobots builds the page around
 * it. A won fight advances the internal level at once but holds the shown one back through
 * IsPlayEffect until UpdateEffect, so the chest plays on the level just beaten. A sweep skips that
 * delay and reports to the result screen held in obj. Screens learn of changes through
 * resetCrusadeHandler and updateCurrentResetCountHandler.
 */
#include "modes/crusade/CrusadeProxy.h"

#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "modes/crusade/CrusadeViews.h"
#include "ui/UIMgr.h"

namespace Zel::Crusade::Model {

using GameBase::MDebug;

thread_local CrusadeProxy* CrusadeProxy::instance = nullptr;

namespace {
constexpr uint32_t PageSize = 3;
}  // namespace

void CrusadeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "CrusadeProxy must be singleton");
    OpenClear = false;
}

void CrusadeProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

uint32_t CrusadeProxy::CurrLevelIndex() const {
    // With level 4 won and its chest still to play, the internal level is 5 and this gives 4. The
    // test for more than 1 keeps the result from dropping to 0.
    return IsPlayEffect && currLevelIndex > 1 ? currLevelIndex - 1 : currLevelIndex;
}

uint32_t CrusadeProxy::TotalCount() {
    return CrusadeData::GetTotalCount();
}

void CrusadeProxy::Init(uint32_t crusadeIndex, uint32_t maxCrusadeIndex) {
    IsPlayEffect = false;
    WinAwards.clear();
    CrusadeMaxLevel = maxCrusadeIndex;
    currLevelIndex = crusadeIndex + 1;
    SetCrusadeResetCount();
}

void CrusadeProxy::SetCrusadeResetCount() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t vipLevel = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    auto vip = Game::VipData::GetVipData(vipLevel);
    const uint32_t max = vip ? vip->crusadeCountMax : 0;
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::Conquer) : 0;
    // More resets used than the VIP row allows (a VIP level lost, a changed table) leaves none, not 4
    // billion.
    TodayResetCount = used >= max ? 0 : max - used;
    updateCurrentResetCountHandler.Invoke();
}

void CrusadeProxy::ResetCrusadeInfo(uint32_t refreshTimes) {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->SetRefreshCount(Game::ERefershType::Conquer, refreshTimes);
    // The used count is stored first because this call reads it back, and the level is set before
    // the event so that listeners already see level 1.
    SetCrusadeResetCount();
    currLevelIndex = 1;
    IsPlayEffect = false;
    resetCrusadeHandler.Invoke(true);
    WinAwards.clear();
}

void CrusadeProxy::SetRobots(const google::protobuf::RepeatedPtrField<Protocol::ClientBattlePlayer>& robots) {
    crusadeInfoList.clear();
    const uint32_t total = TotalCount();
    const uint32_t current = CurrLevelIndex();
    // The number of levels before the page: current level 5 gives 3 * (4 / 3) = 3, so the robots
    // become levels 4, 5 and 6. With 30 levels all cleared, current is 31 and first would be 30;
    // the check below moves it back to 27, the page of 28 to 30.
    uint32_t first = PageSize * ((current == 0 ? 0 : current - 1) / PageSize);
    if (first >= total)
        first = total == 0 ? 0 : PageSize * ((total - 1) / PageSize);
    for (int i = 0; i < robots.size(); ++i) {
        const uint32_t level = first + 1 + static_cast<uint32_t>(i);
        auto row = CrusadeData::GetCrusadeData(level);
        if (!row) {
            MDebug::LogWarning("crusade: an opponent for level " + std::to_string(level) +
                               ", which has no row of config/crusade; left out");
            continue;
        }
        crusadeInfoList.push_back(std::make_shared<CrusadeInfo>(level, row, robots.Get(i)));
    }
}

CrusadeProxy::InfoPtr CrusadeProxy::GetCrusadeInfo(uint32_t id) const {
    for (const InfoPtr& info : crusadeInfoList)
        if (info->data && info->data->crusadeID == id)
            return info;
    return nullptr;
}

CrusadeProxy::InfoPtr CrusadeProxy::GetCrusadeInfoAt(int32_t i) const {
    if (i < 0 || static_cast<size_t>(i) >= crusadeInfoList.size())
        return nullptr;
    return crusadeInfoList[static_cast<size_t>(i)];
}

void CrusadeProxy::FightResult(bool isSweep,
                               const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources,
                               bool isWin) {
    WinAwards.clear();
    for (const Protocol::ClientSource& s : sources) WinAwards.emplace_back(s);
    if (isSweep) {
        // After the increment, currLevelIndex - 1 is the level just swept, which is the number the
        // result screen gets.
        if (isWin)
            ++currLevelIndex;
        if (OpenClear && isWin) {
            // The result screen opens with the first level swept, so a sweep that clears nothing shows none.
            if (!obj)
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    obj = ui->Open<View::CrusadeClearMapView>(View::CrusadeClearMapView::PrefabPath);
            if (obj)
                obj->SetCrusadeClear(StartClearLevel, currLevelIndex - 1, WinAwards);
            else
                MDebug::LogWarning("crusade: level " + std::to_string(currLevelIndex - 1) +
                                   " swept; its result screen did not open");
        } else if (OpenClear) {
            if (obj)
                obj->StopClear();
            else
                OpenClear = false;
        } else if (currLevelIndex != StartClearLevel && obj) {
            obj->CloseScreen();
        }
        return;
    }
    if (!isWin)
        return;
    IsPlayEffect = true;
    if (currLevelIndex > TotalCount())
        return;
    ++currLevelIndex;
    // Beating level 4 makes currLevelIndex 5; a record of 3 then becomes 4 and the shop event goes
    // out. A level beaten again after a reset leaves both alone.
    if (currLevelIndex - 1 > CrusadeMaxLevel) {
        CrusadeMaxLevel = currLevelIndex - 1;
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->refreshShopGoodsRestrictHandler.Invoke(Game::FunctionType::CrusadeShop);
    }
}

void CrusadeProxy::UpdateEffect() {
    if (!IsPlayEffect)
        return;
    // Lowered before the event, since listeners read CurrLevelIndex() and must get the advanced
    // level. It also makes a second call for the same chest return at once.
    IsPlayEffect = false;
    // Every chest's end tells the screen whether a new page begins, so an automatic fight goes on either way.
    resetCrusadeHandler.Invoke((currLevelIndex - 1) % PageSize == 0);
    WinAwards.clear();
}

void CrusadeProxy::ClearFail() {
    OpenClear = false;
    if (currLevelIndex != StartClearLevel && obj)
        obj->CloseScreen();
}

void CrusadeProxy::CloseClear() {
    // Dropped first: the screen calls this while it is being destroyed, and handlers raised below
    // must not find it here.
    obj = nullptr;
    if (OpenClear) {
        OpenClear = false;
        resetCrusadeHandler.Invoke(true);
        return;
    }
    if (currLevelIndex != StartClearLevel)
        resetCrusadeHandler.Invoke(true);
}

std::vector<uint32_t> CrusadeProxy::GetNeedIndexList() const {
    const uint32_t total = TotalCount();
    // With no rows, total - 1 below would wrap to 4294967295.
    if (total == 0)
        return {};
    const uint32_t m = currLevelIndex < total ? currLevelIndex : total - 1;
    const uint32_t s = PageSize * (m / PageSize);
    const uint32_t e = total - 1 < s + 6 ? total - 1 : s + 6;
    std::vector<uint32_t> out;
    for (uint32_t i = s; i < e; ++i) out.push_back(i);
    return out;
}

}  // namespace Zel::Crusade::Model
