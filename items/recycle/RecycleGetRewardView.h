#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "items/recycle/ERecycleType.h"
#include "items/recycle/RecycleProxy.h"
#include "protocol/proto/hero.pb.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Recycle::View {

// The confirmation of a recycling ("ui/recycle/recycle_get_reward_view"): what the server would give, the
// kind of recycling and a warning for a valuable choice; confirm sends the resolve, cancel sends nothing.
class RecycleGetRewardView final : public Engine::Component {
    ZEL_COMPONENT(RecycleGetRewardView)

public:
    static constexpr const char* PrefabPath = "ui/recycle/recycle_get_reward_view";

    Engine::Ref<Engine::SceneObject> core, tutorialConfirmBtn;
    Engine::Ref<Engine::UILabel> title, desc, hint, confim, cancle;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Game::ERecycleType _recycleType = Game::ERecycleType::Null;
    std::optional<std::vector<Model::RecycleProxy::Record>> rewardList;
    std::vector<Game::GameResData> perviewResList;
    std::vector<Protocol::ResolveItem> resolveList;
    std::vector<Engine::Ref<UI::GameResBigView>> templateList;

    void Open(Game::ERecycleType type, const std::optional<std::vector<Model::RecycleProxy::Record>>& records,
              const std::vector<Game::GameResData>& preview,
              const std::vector<Protocol::ResolveItem>& request);
    void RewardList(const std::optional<std::vector<Model::RecycleProxy::Record>>& records);
    void Init();
    UI::GameResBigView* Create();
    void ClickConfimHandler();
    void ClickCancleHandler() { CloseHandler(); }
    void CloseHandler();
    void RealClose();
    // The warning word of a choice (0: none).
    static uint32_t HintWord(Game::ERecycleType type,
                             const std::vector<Model::RecycleProxy::Record>& records);
    static uint32_t KindWord(Game::ERecycleType type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::Recycle::View
