#pragma once

#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

class ActivityShareTemplate;

// The share page: one row per share of the activity, those that can be claimed first, claimed ones last.
// Parts "m_scrollView" with "m_grid" and the hidden row "m_template", the background "bg" and the figure
// of hero 5 "texture_hero".
class ActivityShareView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityShareView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/share_view";

    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::UITexture> bg, texture_hero;
    static constexpr uint32_t HeroId = 5;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    std::vector<ActivityShareTemplate*> Rows() const;
    // Open rows that were shared, then open rows not yet shared, then claimed rows; each in index order.
    static std::vector<Model::ClientData> Ordered(const Protocol::ClientActivity& data);

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
