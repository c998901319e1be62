#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine
namespace Zel::Item::View {
class SelectNumView;
}

namespace Zel::GetAward::View {

class TemplateSelectAward;

// The choose-one dialog ("ui/get_award/get_select_award_view"): one toggle per choice, optionally a count
// picker with a diamond price. Confirm hands (chosen index from 0, count) to the caller and closes; confirm
// without a choice shows the alert word and stays; closing hands nothing.
class GetSelectAwardView final : public Engine::Component {
    ZEL_COMPONENT(GetSelectAwardView)

public:
    static constexpr const char* PrefabPath = "ui/get_award/get_select_award_view";
    static constexpr uint32_t WordConfirm = 10010001;

    Engine::Ref<Engine::UILabel> title, tip, confim, confimMutil;
    Engine::Ref<Engine::SceneObject> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> templ;  // a TemplateSelectAward, kept hidden
    Engine::Ref<Engine::SceneObject> btn, bg, mutliBtn, mutliBtnBG;
    Engine::Ref<Item::View::SelectNumView> selectNum;
    Engine::Ref<Engine::UISprite> spriteDiamond;
    Engine::Ref<Engine::UILabel> labelDiamond;
    Engine::Ref<Engine::SceneObject> core;

    int32_t selectIndex = -1;
    // Set once the choice went to the caller: the dialog is on its way out and takes no second confirm.
    bool confirmed = false;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::function<void(int32_t, int32_t)> SelectAwardAction;
    uint32_t _alertWordsID = 0;

    void Open(std::function<void(int32_t, int32_t)> select, const std::vector<Game::GameResData>& res,
              bool isSetNum, int32_t max, uint32_t itemId, int32_t diamond, uint32_t titlewordsID,
              uint32_t tipsWordsID, uint32_t alertWordsID);
    void GameResList(const std::vector<Game::GameResData>& list);
    const std::vector<Game::GameResData>& GameResList() const { return _gameResList; }
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }
    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }

    void ClickConfirm();
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnToggle(Engine::UIToggle* toggle);

    int32_t _defaultSelectedIndex = -1;
    std::vector<Game::GameResData> _gameResList;
};

}  // namespace Zel::GetAward::View
