#pragma once

#include <cstdint>
#include <memory>

#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/EGuaJiORChongZhi.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/EMapSubType.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::MapNew::View {

// One chapter row of the chapter achievement screen: title, stars, the all-stars mark, the reward hint, the
// red dot and the go button; in the selection modes a tick box that chooses the whole chapter. The row
// object is named by its chapter id.
class ChapterAchievableTemplate final : public Engine::Component {
    ZEL_COMPONENT(ChapterAchievableTemplate)

public:
    static constexpr Engine::Vector3 offset_v3{60, 0, 0};

    void SetInfo(std::shared_ptr<Model::ChapterInfo> chapter, Game::EMapSubType type);
    void ChangeShow(Game::EGuaJiORChongZhi mode, bool isFinish);
    void changeGoTxt(Game::EGuaJiORChongZhi mode);
    void checkCanSelect();
    void update_select_txt_show(int32_t num, int32_t total);
    void select_this(bool flag);
    void update_select_data();
    void click_select();
    void setGouVisible(bool flag);
    void ClickGo();
    bool Ticked() const;

    Engine::Ref<Engine::UILabel> chapterName, chapterStar, chapterState, chapterReward, go;
    Engine::Ref<Engine::SceneObject> goBtn, reminder, sp_select, sp_gou, sp_bg;
    Game::EMapSubType mapType = Game::EMapSubType::Null;
    std::shared_ptr<Model::ChapterInfo> info;
    Engine::Vector3 chapterName_v3, chapterStar_v3, chapterState_v3, chapterReward_v3;
    bool is_finish = false;
    bool is_select_all = false;
    bool CanSelect = true;
    uint32_t chapterid = 0;
    int32_t selectCount = 0;
    bool isShow = false;
    bool reminderShow = false;
    bool once = false;
    int32_t gotStar = 0, totalStar = 0;

protected:
    void Awake() override;

private:
    void ShowStoredCount();
    bool RewardHintShown() const;
};

}  // namespace Zel::MapNew::View
