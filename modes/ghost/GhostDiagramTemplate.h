#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EItemUseRestrict.h"
#include "modes/ghost/GhostZhentuData.h"

namespace Engine {
class UIGrid;
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::View {
class StarView;
}
namespace Zel::Protocol {
class ItemInfo;
}

namespace Zel::Ghost::View {

// One diagram row of the diagram screen: the items it needs, its stars and bonus, and the activate or upgrade
// button. It follows the held items through the item events.
class GhostDiagramTemplate final : public Engine::Component {
    ZEL_COMPONENT(GhostDiagramTemplate)

public:
    static constexpr uint32_t WordPreview = 13921010, WordActivate = 13921008, WordUpgrade = 13921009,
                              WordFull = 13921011, WordLine = 13921023, WordItemMissing = 13921026,
                              WordLevel = 13921027;
    static constexpr double _interval = 0.5;

    const Model::GhostZhentuData::Ptr& Data() const { return m_data; }
    bool IsActivate() const { return m_isActivate; }
    bool IsCanActivate() const { return m_isCanActivate; }
    uint32_t ActivateLevel() const { return m_level; }
    // The item icons, one per entry of the diagram's item list.
    std::vector<Engine::Ref<UI::GameResBigView>> bigViewList;

    void SetInfo(Model::GhostZhentuData::Ptr data);
    void RefreshInfo();
    void ClickUpgradeHandler();
    void ClickPreviewHandler();
    void ClickBigViewHandler(UI::GameResBigView* icon);
    // The restriction set of the current level: whether it holds and, when not, the failing kind, its value
    // and its refusal text.
    bool CheckLevelLimit(Game::EItemUseRestrict* kind = nullptr, uint32_t* value = nullptr,
                         std::string* text = nullptr) const;
    // Every item of the diagram is held in the count it asks, as held now.
    bool CheckItemLimit() const;
    bool ButtonEnabled() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnItems(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>&) { RefreshInfo(); }
    void WriteLines(const Game::PropertyData& add, const Game::PropertyData& percent);

    Model::GhostZhentuData::Ptr m_data;
    bool m_isActivate = false, m_isCanActivate = false;
    uint32_t m_level = 0;
    double _time = -1;
    bool m_hooked = false;
    std::vector<Engine::Ref<Engine::UILabel>> prepertyLabelList;
    Engine::Ref<Engine::SceneObject> previewObject, buttonObject;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Hero::View::StarView> starView;
    Engine::Ref<Engine::UILabel> preview, activation, maxLevel;
    Engine::Ref<Engine::UISprite> btnActivationSprite;
    Engine::Ref<Engine::UITexture> bg;
};

}  // namespace Zel::Ghost::View
