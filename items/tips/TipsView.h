#pragma once

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "items/model/ItemInfo.h"
#include "items/tips/ETipsType.h"

namespace Engine {
class UILabel;
}

namespace Zel::Tips::View {

// The floating tip beside a touched widget ("ui/tips/tips_view", opened on the TIPS layer). The opener calls
// one SetTips in the same frame; the tip is filled when the view starts. So far it shows the thing's name
// and, for an item, the held count.
class TipsView final : public Engine::Component {
    ZEL_COMPONENT(TipsView)

public:
    static constexpr const char* m_strPrefabPath = "ui/tips/tips_view";

    Engine::Ref<Engine::SceneObject> m_goCore;
    Game::ETipsType m_eType = Game::ETipsType::Null;
    Engine::Ref<Engine::SceneObject> m_tranTipsPos;
    std::shared_ptr<Item::Model::ItemInfo> m_ItemInfo;
    std::optional<Game::GameResData> m_gameResData;
    Engine::Ref<Engine::UILabel> labelName;
    Engine::Ref<Engine::UILabel> labelCount;

    // An item: the player's stack, or a stack of count 0 when none is held.
    void SetTips(const Item::Model::ItemData& item, Engine::SceneObject* anchor);
    // A base resource.
    void SetTips(const Game::GameResData& res, Engine::SceneObject* anchor);
    void CloseTips();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Tips::View
