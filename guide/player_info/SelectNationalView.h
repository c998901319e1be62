#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine
namespace Zel::Game {
class NationalData;
}

namespace Zel::PlayerInfoMsg::View {

class NationalTemplate;

// The nationality list ("ui/player_info/select_national_view"): every nationality in table order, the
// current one marked; a row opens the confirm window for it.
class SelectNationalView final : public Engine::Component {
    ZEL_COMPONENT(SelectNationalView)

public:
    static constexpr const char* PATH = "ui/player_info/select_national_view";
    static constexpr uint32_t WordCurrent = 19300003;

    // Fills the list; the profile calls it right after opening the window.
    void Open();
    void SelectHandler(uint32_t nationalId);
    void CloseHandler();
    void RealClose();
    const std::vector<Engine::Ref<NationalTemplate>>& Rows() const { return templetList; }
    const std::vector<std::shared_ptr<const Game::NationalData>>& SortedRows() const {
        return gameResDataList;
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    // Not used.
    Engine::Ref<Engine::SceneObject> selectAction, limitAlertAction;
    std::vector<Game::GameResData> selectResList;
    std::unordered_map<uint32_t, Engine::Ref<NationalTemplate>> templateDic;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<NationalTemplate> templateRow;
    std::vector<Engine::Ref<NationalTemplate>> templetList;
    Engine::Ref<Engine::UILabel> curLabel;
    Engine::Ref<Engine::UISprite> nationalBG;
    std::vector<std::shared_ptr<const Game::NationalData>> gameResDataList;
};

}  // namespace Zel::PlayerInfoMsg::View
