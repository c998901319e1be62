#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "modes/crusade/CrusadeInfo.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Crusade::Model {

// What the ladder asks of the open sweep result screen.
class ISweepScreen {
public:
    virtual ~ISweepScreen() = default;
    // One more level swept: the level the sweep started on, the level just cleared and its rewards.
    virtual void SetCrusadeClear(uint32_t startLevel, uint32_t clearedLevel,
                                 const std::vector<Game::GameResData>& awards) = 0;
    virtual void StopClear() = 0;
    // The sweep reply was applied whole: the screen is marked finished and closing.
    virtual void isFinsh(bool value) = 0;
    virtual void isClose(bool value) = 0;
    virtual void CloseScreen() = 0;
};

// The state of the expedition ladder: the current and the highest level, the resets left today, the
// opponents of the current page, the rewards of the last fight and the sweep in progress. A singleton
// component of the start scene.
class CrusadeProxy final : public Engine::Component {
    ZEL_COMPONENT(CrusadeProxy)

public:
    static thread_local CrusadeProxy* instance;
    static CrusadeProxy* Instance() { return instance; }

    using InfoPtr = std::shared_ptr<const CrusadeInfo>;

    // The flag: play the reset (new page) effect.
    Engine::Event<bool> resetCrusadeHandler;
    Engine::Event<> updateCurrentResetCountHandler;

    uint32_t TodayResetCount = 0;
    uint32_t CrusadeMaxLevel = 0;
    uint32_t StartClearLevel = 0;
    bool OpenClear = false;
    bool IsPlayEffect = false;
    std::vector<Game::GameResData> WinAwards;

    // The level shown as current: one below the internal one while a won fight's chest has not played.
    uint32_t CurrLevelIndex() const;
    uint32_t RawCurrLevelIndex() const { return currLevelIndex; }
    static uint32_t TotalCount();

    // The login bundle: levels cleared since the last reset and the highest level ever cleared.
    void Init(uint32_t crusadeIndex, uint32_t maxCrusadeIndex);
    void SetCrusadeResetCount();
    void ResetCrusadeInfo(uint32_t refreshTimes);
    // The page of three levels that holds the current level (the last page once all are cleared).
    void SetRobots(const google::protobuf::RepeatedPtrField<Protocol::ClientBattlePlayer>& robots);
    InfoPtr GetCrusadeInfo(uint32_t id) const;
    InfoPtr GetCrusadeInfoAt(int32_t i) const;
    const std::vector<InfoPtr>& GetCrusadeInfoList() const { return crusadeInfoList; }
    void FightResult(bool isSweep, const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources,
                     bool isWin);
    void UpdateEffect();
    void ClearFail();
    void CloseClear();
    std::vector<uint32_t> GetNeedIndexList() const;

    void SetSweepScreen(ISweepScreen* screen) { obj = screen; }
    ISweepScreen* SweepScreen() const { return obj; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    uint32_t currLevelIndex = 1;
    std::vector<InfoPtr> crusadeInfoList;
    ISweepScreen* obj = nullptr;
};

}  // namespace Zel::Crusade::Model
