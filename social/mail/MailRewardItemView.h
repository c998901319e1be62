#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Mail::View {

// An attachment cell: icon, count and, for item fragments and soul stones, a corner marker.
class MailRewardItemView final : public Engine::Component {
    ZEL_COMPONENT(MailRewardItemView)

public:
    void SetTempletValue(const Game::GameResData& res);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UISprite> m_spItemIcon, m_spIsChip;
    Engine::Ref<Engine::UILabel> m_lbItemCount;
};

// A currency cell: the sprite of the "item_6" atlas and "x" with the count.
class MailRewardMoneyView final : public Engine::Component {
    ZEL_COMPONENT(MailRewardMoneyView)

public:
    void SetTempletValue(const std::string& sprite, uint32_t count);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UISprite> m_spMoneyIcon;
    Engine::Ref<Engine::UILabel> m_lbMoneyCount;
};

}  // namespace Zel::Mail::View
