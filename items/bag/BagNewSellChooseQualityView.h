#pragma once

#include <tsl/ordered_map.h>

#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EQuality.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::BagNew::View {

class BagNewQualityTemplate;

// Chooses or unchooses every listed entry of a quality in the sell screen at once, by notification one frame
// after the toggle changed ("ui/bag_new/bag_new_sell_choose_quality_view").
class BagNewSellChooseQualityView final : public UI::BaseView {
    ZEL_COMPONENT(BagNewSellChooseQualityView)

public:
    static constexpr const char* m_strPrefabPath = "ui/bag_new/bag_new_sell_choose_quality_view";

    Engine::Ref<Engine::UIGrid> gdItems;
    Engine::Ref<Engine::SceneObject> templateCell;
    Engine::Ref<Engine::UILabel> lbTitle, lbConfirmBtn;

    void SetQualityList(const std::vector<Game::EQuality>& qualities);
    void ClickItem(BagNewQualityTemplate* quality);
    void ClickConfirm() { ClickClose(); }
    void RealClose() override;

protected:
    void InitFixedObjects() override;
    void UnregisterDelegates() override { toggleHasInitialized.clear(); }

private:
    Engine::Task SendLater(Game::EQuality quality, bool chosen);

    tsl::ordered_map<Game::EQuality, bool> toggleHasInitialized;
};

}  // namespace Zel::BagNew::View
