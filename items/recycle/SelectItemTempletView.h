#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/RecycleResData.h"
#include "items/recycle/ERecycleType.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroInfo;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Recycle::View {

// A cell of the selection list: the entry it stands for, its selection mark and its fate count. Its click
// ("ClickCell" in the layout) hands `templetID` to the list.
class SelectItemTempletView final : public Engine::Component {
    ZEL_COMPONENT(SelectItemTempletView)

public:
    static constexpr uint32_t WordEquipLimit = 10100607;
    static constexpr uint32_t WordFateCount = 13380204;

    // The entry shown (shared with the opener's list).
    const std::shared_ptr<Game::RecycleResData>& CurrRes() const { return _currRes; }
    uint64_t templetID = 0;
    bool isEnough = true;
    Game::ERecycleType recycleType = Game::ERecycleType::Null;
    Engine::Ref<Engine::SceneObject> equipIconRoot;
    Engine::Ref<Engine::UISprite> selectIcon;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Engine::UILabel> fateCount, equipLimit;

    void SetInfo(std::shared_ptr<Game::RecycleResData> res);
    void SetSelect(bool selected);
    bool IsSelected() const;
    void ShowFateCount(const Hero::Model::HeroInfo* hero);
    void LoadGameResBigView();

protected:
    void Awake() override;

private:
    std::shared_ptr<Game::RecycleResData> _currRes;
    void Bind();
    // Hands the cell to its list: the list above it, or the open one for a guide's copy of the cell.
    void ChooseThis();
    bool m_bound = false;
};

}  // namespace Zel::Recycle::View
