#pragma once

#include <cstdint>
#include <utility>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class UILabel;
class UISprite;
class UIGrid;
}  // namespace Engine
namespace Zel::UI {
class LocalPositionClip;
}

namespace Zel::AccessWay::View {

// One place of the full access-way list: the function's name, a line about it and a jump there. A campaign
// stage row shows the fights left today, the stage's rewards and a sweep (or reset) button instead.
class AccessWayItem final : public Engine::Component {
    ZEL_COMPONENT(AccessWayItem)

public:
    static constexpr uint32_t WordGoto = 10020047;
    static constexpr uint32_t WordSweep = 10170013;  // count
    static constexpr uint32_t WordReset = 15001109;
    static constexpr float RewardScale = 50;

    Engine::Ref<Engine::UILabel> m_itemNameLabel, m_itemContentLabel, m_gotoLabel, m_unopenLabel, mapTimes;
    Engine::Ref<Engine::UISprite> m_gotoSprite, btnSprite;
    Engine::Ref<Engine::UILabel> btnLabel;
    Engine::Ref<Engine::SceneObject> bgObj, btnObj;
    Engine::Ref<Engine::UIGrid> gdRewards;
    Engine::Ref<UI::LocalPositionClip> anim;
    bool isSaoDang = false;
    Engine::Event<> clickAction;

    void SetData(std::pair<uint32_t, uint32_t> produce);
    bool isOpen() const { return _isOpen; }
    void isOpen(bool open);
    void title(const std::string& text);
    void content(const std::string& text);
    void ClickGotoBtn();
    void ClickBtn();
    void UpdateMapTimes(uint32_t uiMapID);
    void PlayEasyInEffect(Engine::Vector2 startPos, Engine::Vector2 endPos, Engine::Vector2 offset,
                          float length);

    std::pair<uint32_t, uint32_t> produce() const { return _produce; }
    uint32_t canSaoDangTimes() const { return _canSaoDangTimes; }
    uint32_t curMapID() const { return _curMapID; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void ShowTimes(uint32_t times, uint32_t daily);
    void Proc_ChallengeRes(uint32_t mapId) { UpdateMapTimes(mapId); }
    void DailyRefresh() { UpdateMapTimes(_produce.second); }
    void Proc_RefreshEnergy(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void Proc_RestMapEvaluationTimes(uint32_t mapId) { UpdateMapTimes(mapId); }
    void UpdateChooseTimes();

    std::pair<uint32_t, uint32_t> _produce{0, 0};
    bool _isOpen = false;
    uint32_t _canSaoDangTimes = 0;
    uint32_t _curMapID = 0;
    Engine::Color tempColor{1, 1, 1, 1};
    bool _isInit = false;
    bool _bound = false;
    bool _subscribed = false;
};

}  // namespace Zel::AccessWay::View
