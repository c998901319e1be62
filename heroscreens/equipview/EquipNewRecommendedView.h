#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Vector.h"
#include "framework/Hook.h"
#include "game/GameResData.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"

namespace Zel::EquipNew::View {

// Panel 5 of the detail screen: the better piece the piece's row recommends and where to get it, shown by the
// item-source widget laid out as "recommended".
class EquipNewRecommendedView final : public AbstractEquipNewView {
    ZEL_COMPONENT(EquipNewRecommendedView)

public:
    static constexpr uint32_t WordTitle = 136000001;
    static Engine::Vector3 IconPosition() { return {-152, 154, 0}; }

    // The item-source widget belongs to the items feature, which installs how it is filled: the widget's
    // object, the recommended piece, the title and the icon's position.
    using ShowAccessWay = std::function<void(Engine::SceneObject* recommended, const Game::GameResData& res,
                                             const std::string& title, Engine::Vector3 iconPosition)>;
    ZEL_HOOK static thread_local ShowAccessWay showAccessWay;

    Engine::Ref<Engine::SceneObject> recommended;
    // The piece last drawn (type EQUIP, the recommended row's id); count 0 when nothing was drawn.
    Game::GameResData shown;

    using AbstractEquipNewView::Equip;
    void Equip(Piece piece) override;
    // Stores the piece (drawn when there is one) and the hero; no description or background here.
    void OpenUI(Piece piece, HeroPtr wearer) override;
    void SetInfo();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The container fills a panel before it shows it; a hidden widget is filled when the panel shows.
    bool m_pending = false;
};

}  // namespace Zel::EquipNew::View
