#pragma once

#include <vector>

#include "campaign/mapnew/ChapterInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EMapSubType.h"

namespace Engine {
class UILabel;
class UIProgressBar;
}  // namespace Engine

namespace Zel::MapNew::View {

class ChapterChestSubView;

// The star bar of the chapter page: stars got against stars possible and the chapter's star chests (the
// ChapterChestSubView children, chest index = their order). Children "lbTotalStar" and "progress".
class ChapterChestSubNode final : public Engine::Component {
    ZEL_COMPONENT(ChapterChestSubNode)

public:
    void RefreshProgress(Model::ChapterInfo* chapter, Game::EMapSubType type);

    Engine::Ref<Engine::UILabel> lbTotalStar;
    Engine::Ref<Engine::UIProgressBar> progress;
    std::vector<Engine::Ref<ChapterChestSubView>> chestSubViews;

protected:
    void Awake() override;
};

}  // namespace Zel::MapNew::View
