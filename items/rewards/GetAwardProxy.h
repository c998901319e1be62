#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Zel::GetAward::Model {

// The rewards the reward pop-up shows: one list, refilled for every pop-up and read by the open one. A list
// that holds a title shows only its titles. A singleton component of the start scene.
class GetAwardProxy final : public Engine::Component {
    ZEL_COMPONENT(GetAwardProxy)

public:
    using Award = std::shared_ptr<Game::GameResData>;
    using InitedAwardProxyHandler = Engine::Event<const std::vector<Game::GameResData>&>;
    using AddAwardHandler = Engine::Event<const Award&>;
    using RemoveAwardProxyHandler = Engine::Event<const Award&>;

    static thread_local GetAwardProxy* instance;
    static GetAwardProxy* Instance() { return instance; }

    // Tells the title model that the player now holds these titles; the title feature installs it.
    ZEL_HOOK static thread_local std::function<void(const std::vector<uint32_t>& titleIds)>
        reportObtainedTitles;

    InitedAwardProxyHandler initedAwardHandler;
    AddAwardHandler addAwardHandler;
    RemoveAwardProxyHandler removeAwardProxyHandler;

    // Copies the list until its first title; from there on only its titles. The kept titles are reported as
    // obtained.
    void InitAward(const std::vector<Game::GameResData>& listGetAwardList);
    const std::vector<Award>& GetAwardList() const { return _getAwardList; }
    // Entries are compared by identity; adding one already in the list moves it to the end.
    bool AddAward(const Award& res);
    bool RemoveAward(const Award& res);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Award> _getAwardList;
};

}  // namespace Zel::GetAward::Model
