#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/FunctionType.h"
#include "home/homenew/HomeNewNpcInstance.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Home::Model {
class NpcData;
}
namespace Zel::Game {
class FunctionData;
}

namespace Zel::HomeNew::Controller {

// The new home's camera: a finger drags it sideways between the left and right limits and it eases towards
// where it is heading; a tap on a building opens its function or the pop-up of its open functions.
class HomeNewCameraController final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(HomeNewCameraController)

public:
    static thread_local HomeNewCameraController* instance;
    static HomeNewCameraController* Instance() { return instance; }

    Engine::Ref<Engine::Camera> homeCamera;
    Engine::Vector3 TargetPos;
    float dragSpeed = 0;
    int leftLimit = 0, rightLimit = 0;
    bool isChangeCamera = false;

    void ClickNpcBuilding(uint32_t npcId);
    void ChangeCameraToNpcObj(uint32_t npcId);
    // The frame's drag by the finger's movement in pixels (what the swipe gesture gives).
    void OnSwipe(Engine::Vector2 screen, Engine::Vector2 delta);
    void OnTap(Engine::Vector2 screen);
    Model::HomeNewNpcInstance* CurrentClickedNPC() const { return _currentClickedNPC.get(); }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Model::HomeNewNpcInstance> _currentClickedNPC;
    bool m_listening = false;
};

// What a tap on a building shows (installed as the UI's NPC pop-up): one function opens, or says at which
// level it opens; several give the pop-up of the open ones, or the level of the first to open while all are
// locked.
void ShowNpcFunctions(const Home::Model::NpcData& row, Engine::Vector3 screenPoint);

}  // namespace Zel::HomeNew::Controller

namespace Zel::HomeNew::Model {

// A button of the functions pop-up.
class HomeNewSubFuncTemplate final : public Engine::Component {
    ZEL_COMPONENT(HomeNewSubFuncTemplate)

public:
    Game::FunctionType type = Game::FunctionType::Null;
    // The button's parts, bound when it wakes.
    Engine::Ref<Engine::UILabel> lbName;
    Engine::Ref<Engine::UISprite> spIcon;
    Engine::Ref<Engine::SceneObject> reminder;
    void SetBtn(const Game::FunctionData& row);
    void ClickBtn();

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
};

// The pop-up of a building's open functions, one button each (at most four) on the anchors for that count.
class HomeNewSubFuncView final : public Engine::Component {
    ZEL_COMPONENT(HomeNewSubFuncView)

public:
    static constexpr const char* PrefabPath = "ui/home/home_sub_func_view";

    void SetSubFuncView(Engine::Vector3 uiWorldPoint, std::shared_ptr<const Home::Model::NpcData> row);
    Engine::SceneObject* GetSubFuncTemplate(uint32_t functionType) const;
    void ClickCloseHandler();
    size_t ButtonCount() const { return templateList.size(); }

    // Placed over the building; holds the buttons.
    Engine::Ref<Engine::SceneObject> m_root;
    // The layout's button template ("template" itself is a keyword here).
    Engine::Ref<HomeNewSubFuncTemplate> template_;

protected:
    void Awake() override;

private:
    // The anchor list for `count` buttons (2 to 4); empty for another count.
    const std::vector<Engine::Ref<Engine::SceneObject>>& AnchorsFor(size_t count) const;

    std::shared_ptr<const Home::Model::NpcData> data;
    std::unordered_map<Game::FunctionType, Engine::Ref<Engine::SceneObject>> templateList;
    // Where the buttons stand: one anchor for a single button, lists of 2, 3 and 4 anchors for more.
    Engine::Ref<Engine::SceneObject> countOneTransform;
    std::vector<Engine::Ref<Engine::SceneObject>> countTwoTransformList, countThreeTransformList,
        countFourTransformList;
};

}  // namespace Zel::HomeNew::Model
