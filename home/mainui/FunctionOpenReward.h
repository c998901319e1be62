#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace Observers {
class INotification;
}
namespace Zel::Game {
class FunctionData;
}

namespace Zel::MainUI {

// The functions that carry a reward for opening, in the order of their opening level, less those whose reward
// the server reports as claimed (prize kind 5). Built from config/function when the first prize notice arrives;
// each claim raises GameProxy.refreshFunctionRewardHandler.
class FunctionOpenReward final : public Engine::Component {
    ZEL_COMPONENT(FunctionOpenReward)

public:
    static constexpr int32_t FunctionRewardPrize = 5;

    static thread_local FunctionOpenReward* instance;
    static FunctionOpenReward* Instance() { return instance; }
    // The current entry of the running client's list; null without one.
    static std::shared_ptr<const Game::FunctionData> Current() { return instance ? instance->Next() : nullptr; }

    // The current entry (the first left), or null.
    std::shared_ptr<const Game::FunctionData> Next() const;
    const std::vector<std::shared_ptr<const Game::FunctionData>>& List() const { return m_list; }
    bool Built() const { return m_built; }

    bool LOBBY2CLIENT_PRIZEINFO_NTF_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    std::vector<std::shared_ptr<const Game::FunctionData>> m_list;
    bool m_built = false;
    bool m_registered = false;
};

}  // namespace Zel::MainUI
