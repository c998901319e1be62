#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutTarget.h"
#include "engine/ui/UIWidget.h"
#include "game/EBaseResType.h"

namespace Engine {
class UILabel;
}

namespace Zel::Home::Model {
class NpcData;
}

namespace Zel::HomeNew::View {
class HomeNewNpcView;
}

namespace Zel::HomeNew::Model {

// A building of the new home: its row and its name plate view.
class HomeNewNpcInstance final : public Engine::Component {
    ZEL_COMPONENT(HomeNewNpcInstance)

public:
    static constexpr const char* TAG = "HomeNewNpc";

    // A new building object for the row (name plate, core size, red point, click box), or null without a row.
    static HomeNewNpcInstance* CreateNpcInstance(std::shared_ptr<const Home::Model::NpcData> row);

    std::shared_ptr<const Home::Model::NpcData> npcData;
    View::HomeNewNpcView* HomeNewNpcView() const { return _npcView.get(); }
    void SetView(View::HomeNewNpcView* view);

protected:
    void Awake() override;

private:
    Engine::Ref<View::HomeNewNpcView> _npcView;
};

}  // namespace Zel::HomeNew::Model

namespace Zel::HomeNew::View {

// A building's name plate, core picture and red point. Widgets draw by the building's depth in the scene.
class HomeNewNpcView final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(HomeNewNpcView)

public:
    static constexpr const char* PrefabPath = "ui/home/home_new_npc_view";
    static constexpr float Z_WEIGHT = -10000000.0f;

    Engine::Ref<Engine::SceneObject> reminder, core, nameBG;
    Engine::Ref<Engine::UILabel> nameLabel;
    Model::HomeNewNpcInstance* npci() const { return _npci.get(); }
    void npci(Model::HomeNewNpcInstance* building) { _npci = building; }

    // Empty hides the plate.
    void NpcName(const std::string& text);
    const std::string& NpcName() const { return m_name; }
    void coreSize(float factor);
    void SetReminder(bool show);
    bool ReminderShown() const;
    // While on, every widget of the view draws at its layout depth shifted by the building's depth in the
    // scene (nearer buildings over farther ones), applied each frame.
    bool EnableDepth() const { return _enableDepth; }
    void EnableDepth(bool enable);
    // Recomputes the plate and the red point from the building's row.
    void Refresh();

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

    Engine::Ref<Model::HomeNewNpcInstance> _npci;
    std::string m_name;
    std::vector<Engine::Ref<Engine::UIWidget>> _needChangeDepthUIWidget;
    std::vector<int> _needChangeDepthUIWidgetDepth;
    bool _enableDepth = false;
    bool isCache = false;
    bool m_subscribed = false;
};

}  // namespace Zel::HomeNew::View
