#include "ui/component/RewardShowView.h"

#include "engine/ui/UIGrid.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::UI {

void RewardShowView::InitFixedObjects() {
    closeAniType = UIUtil::EViewAniType::NormalView;
    m_gridObject = gameObject()->Find("core/grid");
    if (!m_gridObject)
        m_gridObject = gameObject();
    m_grid = m_gridObject->GetComponent<Engine::UIGrid>();
}

void RewardShowView::RefreshPreviewList(const std::vector<Game::GameResData>& rewards) {
    Engine::SceneObject* parent = m_gridObject ? m_gridObject.get() : gameObject();
    // The old icons leave the grid now (so that it lays out only the new ones) and are destroyed at the end
    // of the frame: the refresh may come from a tap on one of them.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : parent->children()) old.push_back(child.get());
    for (Engine::SceneObject* child : old) {
        child->SetActive(false);
        child->SetParent(nullptr);
        Engine::SceneObject::Destroy(child);
    }
    m_icons.clear();
    for (const Game::GameResData& reward : rewards) {
        GameResBigView* icon = GameResUtil::GetGameResBigView(parent);
        icon->isShowTip = true;
        icon->GameResData(reward);
        icon->Scale(ICON_PIXELS);
        m_icons.emplace_back(icon);
    }
    if (m_grid)
        m_grid->Reposition();
}

}  // namespace Zel::UI
