#pragma once

#include <memory>

#include "economy/shop/ShopInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/FunctionType.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Shop::View {

// A tab of the shop window: a shop of the shown function (shop mode) or a shop function of the left column
// (function mode), with its red dot.
class ShopTabTemplate final : public Engine::Component {
    ZEL_COMPONENT(ShopTabTemplate)

public:
    void SetData(std::shared_ptr<Model::ShopInfo> info);
    void RefreshReminder();
    void SetShopTypeData(Game::FunctionType type);
    void LeftRefreshReminder();
    const std::shared_ptr<Model::ShopInfo>& Info() const { return _info; }
    Game::FunctionType functionType() const { return _type; }

    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::SceneObject> reminderSprite;

protected:
    void Awake() override { Bind(); }

private:
    // Bound on first use: a clone is filled before it is first shown.
    void Bind();
    bool m_bound = false;
    std::shared_ptr<Model::ShopInfo> _info;
    Game::FunctionType _type = static_cast<Game::FunctionType>(0);
};

}  // namespace Zel::Shop::View
