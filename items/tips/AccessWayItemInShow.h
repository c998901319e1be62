#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class LocalPositionClip;
}

namespace Zel::AccessWay::View {

// One place of the access-way panel embedded in other views: the function's icon, name, a line and an
// open/closed mark; a stage row shows the fights left today. A click jumps there.
class AccessWayItemInShow final : public Engine::Component {
    ZEL_COMPONENT(AccessWayItemInShow)

public:
    static constexpr uint32_t WordGoto = 136000003;

    Engine::Ref<Engine::UILabel> m_itemNameLabel, m_itemContentLabel, m_gotoLabel, m_unopenLabel, mapTimes;
    Engine::Ref<Engine::UISprite> m_gotoSprite, m_iconSprite, stateSprite;
    Engine::Ref<UI::LocalPositionClip> anim;
    Engine::Event<> clickAction;

    void SetData(std::pair<uint32_t, uint32_t> produce);
    bool isOpen() const { return _isOpen; }
    void isOpen(bool open);
    void title(const std::string& text);
    void content(const std::string& text);
    void atlasName(const std::string& atlas);
    void iconName(const std::string& name);
    void ClickGotoBtn();
    void UpdateMapTimes(uint32_t uiMapID);
    void PlayEasyInEffect(Engine::Vector2 startPos, Engine::Vector2 endPos, Engine::Vector2 offset,
                          float length);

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

    std::pair<uint32_t, uint32_t> _produce{0, 0};
    bool _isOpen = false;
    Engine::Color tempColor{1, 1, 1, 1};
    bool _isInit = false;
    bool _bound = false;
    bool _subscribed = false;
};

}  // namespace Zel::AccessWay::View
