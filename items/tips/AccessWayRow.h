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
class UIBinder;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class LocalPositionClip;
}
namespace Zel::Game {
class FunctionData;
}
namespace Zel::MapNew::Model {
class MapInfo;
}
namespace Zel::MapNew::Controller {
class MapController;
}

namespace Zel::AccessWay::View {

// What every access-way row shows: the function's name and line, the open or closed mark, the fights left
// today of a stage row, and the jump there. The full list's row and the embedded panel's row add their parts
// through the hooks below.
class AccessWayRow : public Engine::Component {
public:
    Engine::Ref<Engine::UILabel> m_itemNameLabel, m_itemContentLabel, m_gotoLabel, m_unopenLabel, mapTimes;
    Engine::Ref<Engine::UISprite> m_gotoSprite;
    Engine::Ref<UI::LocalPositionClip> anim;
    Engine::Event<> clickAction;

    void SetData(std::pair<uint32_t, uint32_t> produce);
    bool isOpen() const { return _isOpen; }
    void isOpen(bool open);
    void title(const std::string& text);
    void content(const std::string& text);
    void ClickGotoBtn();
    void UpdateMapTimes(uint32_t uiMapID);
    void PlayEasyInEffect(Engine::Vector2 startPos, Engine::Vector2 endPos, Engine::Vector2 offset,
                          float length);

    std::pair<uint32_t, uint32_t> produce() const { return _produce; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Bind();
    virtual uint32_t GotoWord() const = 0;
    virtual void BindParts(Engine::UIBinder& parts) = 0;
    // Adds (or removes) the row's own campaign subscriptions beside the shared ones.
    virtual void SubscribeCampaign(MapNew::Controller::MapController& campaign, bool add) = 0;
    virtual void BeginData() {}
    virtual void ShowFunction(const Game::FunctionData&) {}
    // A stage row, before its times and line are shown.
    virtual void BeginStage(uint32_t) {}
    // A stage row, after its line: the row's own parts of the stage.
    virtual void ShowStage(const MapNew::Model::MapInfo&) {}
    virtual void ShowTimes(uint32_t times, uint32_t daily);
    // After the shared open and closed marks.
    virtual void ShowOpen(bool) {}
    // Whether the go button jumps to the function (a row with its own button for the stage does not).
    virtual bool Jumps() const { return true; }

    std::pair<uint32_t, uint32_t> _produce{0, 0};
    bool _isOpen = false;
    Engine::Color tempColor{1, 1, 1, 1};

private:
    void Subscribe(bool add);
    void Proc_ChallengeRes(uint32_t mapId) { UpdateMapTimes(mapId); }
    void DailyRefresh() { UpdateMapTimes(_produce.second); }
    void Proc_RefreshEnergy(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void Proc_RestMapEvaluationTimes(uint32_t mapId) { UpdateMapTimes(mapId); }

    bool _isInit = false;
    bool _bound = false;
    bool _subscribed = false;
};

}  // namespace Zel::AccessWay::View
