#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class TweenPosition;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine

namespace Zel::PlayerTitle::View {

class PlayerTitleTemplate;

// The title screen ("ui/player_title/player_title_view"): the titles not yet obtained and the obtained ones
// in two tabs, the worn title, the count and the summed bonus.
class PlayerTitleView final : public UI::BaseView {
    ZEL_COMPONENT(PlayerTitleView)

public:
    static constexpr const char* PATH = "ui/player_title/player_title_view";
    static constexpr float labelMaxWidth = 555;
    static constexpr uint32_t WordTitle = 139200001, WordWearing = 139200002, WordProp = 139200003,
                              WordCount = 139200004, WordTabBase = 139200100;

    void ClickToggle(Engine::UIToggle* toggle);
    // The row buttons, with the row's title id: wear it, take it off, claim its task, open its task's
    // feature.
    void ClickWearTitle(uint32_t titleId);
    void ClickTakeOffTitle(uint32_t titleId);
    void ClickActive(uint32_t titleId);
    void ClickGoGet(uint32_t titleId);
    void RefreshWearingTitle(uint32_t titleId);
    void RefreshNewObtainedTitle(uint32_t titleId);
    void RefreshAllTabReminder();
    int32_t CurrentTab() const { return mCurrentTabIndex; }
    // The rows of the list, in grid order.
    std::vector<PlayerTitleTemplate*> Rows() const;
    static int CustomSort(Engine::SceneObject* x, Engine::SceneObject* y);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void BuildList();
    void RefreshCount();
    void RefreshWearing();
    void RefreshProps();
    PlayerTitleTemplate* GetSpecifiedItem(uint32_t titleId) const;

    Engine::Ref<Engine::UILabel> lbTitle, lbWearingTitleWord, lbPropWord, lbWearingTitle, lbProps,
        lbObtainedCount;
    Engine::Ref<Engine::UISprite> sprWearingTitle;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleTabs;
    std::vector<Engine::Ref<Engine::UILabel>> lbTabs;
    std::vector<Engine::Ref<Engine::SceneObject>> tabReminders;
    Engine::Ref<Engine::UIScrollView> svItems;
    Engine::Ref<Engine::UIGrid> gdItems;
    Engine::Ref<Engine::SceneObject> goTemplate;
    Engine::Ref<Engine::TweenPosition> tp;
    int32_t mCurrentTabIndex = 0;
    Engine::Ref<PlayerTitleTemplate> mWearingTemplate;
};

}  // namespace Zel::PlayerTitle::View
