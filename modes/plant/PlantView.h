#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/plant/PlantInfo.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
}  // namespace Engine

namespace Zel::Protocol {
class GroundInfo;
}

namespace Zel::Plant::View {

// The ground layout of the farm scene: the object of each ground's state in its slot (the children of this
// object, named by ground id), the captions of the board and the well, the well's water, and the overlay it
// opens when the scene starts.
class PlantView final : public Engine::Component {
    ZEL_COMPONENT(PlantView)

public:
    static constexpr uint32_t WordBoard = 18010001, WordWell = 18010002, WordWater = 18010003;

    Engine::Ref<Engine::SceneObject> Farm_HuangDiObj, Farm_KeZhongZhiObj, Farm_FaYaObj;
    Engine::Ref<Engine::UILabel> m_BoardLabel, m_YueliangJin, m_waterLabel;
    Engine::Ref<Engine::UIProgressBar> m_waterSlider;

    void RefreshPlantView();
    void RefreshGround(const Protocol::GroundInfo& ground);
    void RefreshGrounds(const std::vector<Protocol::GroundInfo>& grounds);
    void RefreshWeelWater();
    void createGround(std::shared_ptr<Model::FarmInfo> info, Engine::SceneObject* slot);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* Slot(uint32_t groundId) const;
    bool m_hooked = false;
};

// Builds the farm scene: the ground slots "1001" to "1009" with the three templates, the well and the board
// with their captions, under "PlantScene".
void BuildPlantScene();

}  // namespace Zel::Plant::View
