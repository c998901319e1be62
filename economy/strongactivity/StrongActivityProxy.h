#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/activity/ClientActivityPtr.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"

namespace Zel::StrongActivity::Model {

enum class eStrongBtnStatus : int32_t {
    Null = 0,
    GoPay = 1,
    CanGetReward = 2,
    AlReadyGot = 3,
};

// The paid daily pack (activity type 30): the current step, whether it is paid and claimed, its prices and
// rewards, taken from the activity list whenever it changes. A payment changes nothing here; the server's
// activity update brings the paid, claimed or next step. A singleton component of the start scene; it keeps
// the last state when a later list no longer holds the pack.
class StrongActivityProxy final : public Engine::Component {
    ZEL_COMPONENT(StrongActivityProxy)

public:
    using UpdateActivityHandler = Engine::Event<>;
    static constexpr uint32_t ActivityType = 30;
    static constexpr uint32_t WordDaysLeft = 137000131;

    static thread_local StrongActivityProxy* instance;
    static StrongActivityProxy* Instance() { return instance; }

    UpdateActivityHandler updateActivityHandler;

    void SetStrongInfo();
    eStrongBtnStatus GetBtnStatus() const;
    std::string GetActivityOverDay() const;
    void RequestActivityReward() const;

    const Activity::Model::ConstClientActivityPtr& clientActivity() const { return m_clientActivity; }
    uint32_t curPayIndex() const { return m_curPayIndex; }
    bool isPay() const { return m_isPay; }
    const std::vector<Game::GameResData>& Rewards() const { return m_rewards; }
    uint32_t maxPayTimes() const { return m_maxPayTimes; }
    uint32_t rewardGot() const { return m_rewardGot; }
    uint32_t LastPrice() const { return m_lastPrice; }
    uint32_t NewPrice() const { return m_newPrice; }
    const std::string& Content() const { return m_content; }
    const std::string& ActivityName() const { return activityName; }
    uint32_t startTime() const { return m_startTime; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Provide();

    Activity::Model::ConstClientActivityPtr m_clientActivity;
    uint32_t m_curPayIndex = 0;
    bool m_isPay = false;
    std::vector<Game::GameResData> m_rewards;
    uint32_t m_maxPayTimes = 0;
    uint32_t m_rewardGot = 0;
    uint32_t m_lastPrice = 0;
    uint32_t m_newPrice = 0;
    std::string m_content;
    std::string activityName;
    uint32_t m_startTime = 0;
};

// Adds the pack's model to the start scene's root.
void AddStrongActivityComponents(Engine::SceneObject* root);

}  // namespace Zel::StrongActivity::Model
