#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/lottery/LotteryTypes.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseView.h"

namespace Engine {
class UICenterOnChild;
class UIGrid;
class UILabel;
class UIScrollView;
class UITable;
}  // namespace Engine
namespace Observers {
class INotification;
}
namespace Zel::Hero::Model {
class HeroData;
class HeroInfo;
}  // namespace Zel::Hero::Model
namespace Zel::Hero::View {
class StarView;
}

namespace Zel::Lottery::View {

class LotteryNewNormalBtnView;
class LotteryLuckerUserTemplate;
class LotteryRewardView;

// The recruitment window ("ui/lottery/lottery_view"): the hero page and the equipment page flipped with
// arrows, the two draw buttons of the page, a rotating showcase of a high-star hero with its skills, the
// counter to the next rare reward, the lucky players and the links to the previews. A draw kind opens the
// chooser; a successful draw opens the results.
class LotteryView final : public UI::BaseView {
    ZEL_COMPONENT(LotteryView)

public:
    using HeroRow = std::shared_ptr<const Hero::Model::HeroData>;

    static constexpr const char* PrefabPath = "ui/lottery/lottery_view";
    static constexpr const char* CHOOSE_VIEW = "ui/lottery/lottery_choose_view";
    static constexpr const char* REWARD_VIEW = "ui/lottery/lottery_reward_view";
    static constexpr const char* ASTROLOGY_VIEW = "ui/lottery/lottery_astrology_view";
    static constexpr const char* RECRUIT_PREVIEW_VIEW = "ui/lottery/recruit_preview_view";
    static constexpr const char* EQUIP_PREVIEW_VIEW = "ui/recycle/recruit_preview_equip_new_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_zhaomu";
    static constexpr const char* TEXTURE_BG_2 = "bg2_zhaomu";
    static constexpr uint32_t WordRecruitPreview = 139000001, WordEquipPreview = 10710056,
                              WordZhuanji = 10100439;
    static constexpr uint32_t WordRareHero = 139001001, WordRareHeroNext = 10130007;
    static constexpr uint32_t WordRareEquip = 139001002, WordRareEquipNext = 10130006;
    static constexpr uint32_t WordLuck = 139001009, WordLuckTime = 139001010;
    static constexpr float ShowcaseFirst = 1, ShowcaseEvery = 5, ButtonRefresh = 0.5f;

    Engine::Ref<Engine::SceneObject> objNormal, closeBtn, showHeroRootTransfrom, parent, stv, luckerObj;
    Engine::Ref<Engine::SceneObject> backGround, luckTemplate;
    Engine::Ref<Engine::UILabel> recruitPreviewLabel, recruitPreviewEquipNewLabel, zhuanjiLabel,
        showHeroNameLabel, showHeroDesc, labelNeedNum, lbLuck, lbLuckTime;
    Engine::Ref<Hero::View::StarView> showHeroStarView;
    Engine::Ref<LotteryNewNormalBtnView> m_OneNormalBtn, m_TenNormalBtn;
    Engine::Ref<Engine::UITable> table;
    Engine::Ref<Engine::UIScrollView> scrollView, svLuck, backGroundSv;
    Engine::Ref<Engine::UIGrid> gdLuck, backGroundGd;
    Engine::Ref<Engine::UICenterOnChild> backGroundCenter;

    std::vector<Engine::Ref<Engine::SceneObject>> tempList;
    std::vector<Engine::Ref<Engine::SceneObject>> backGrounds;
    std::vector<std::string> TEXTURE_BG;
    std::vector<HeroRow> _showHeroDataList;
    std::vector<uint32_t> _hotLotteryList;
    Model::eLotteryType curLotteryType = Model::eLotteryType::Invalid;
    bool is_OnRecruitPreviewClose = false;
    int32_t currentIndex = 1;
    bool IsNormal = true;
    float speed = 60;
    Engine::Ref<LotteryRewardView> lotteryRewardView;

    Model::eLotteryType CurLotteryType() const { return curLotteryType; }
    // The hero the showcase shows now; 0 when none.
    uint32_t ShowcaseHero() const { return m_showcaseHero; }

    void ClickLotteryStateHandler(Model::eLotteryType state);
    void ClickPageLeft();
    void ClickPageRight();
    void ClickRecruitPreview();
    void ClickEquipNewPreviewHandler();
    void CloseHandler();
    void RealClose() override;

    void GenerateNewShowHero();
    void RefreshRemainCount();
    void UpdateLotteryHandler();
    void OpenRewardHandler();
    void RefreshLuckerUserListHandler();
    void OnRecruitPreviewClose();
    void InitHotLottery(const std::vector<uint32_t>& list);
    bool OpenOrCloseUIHandler(Observers::INotification* n);
    void OnChangeEasyLotteryTimesHandler() {}

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    // The hot boxes' list, followed apart from the other model changes.
    void RegisterLotteryChange();
    void UnRegisterLotteryChange();
    void InitFixedObjects() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    // The window's first state: the open animation, the labels, the counts and the showcase hero's rotation.
    void Initialize();
    void CreateBackground();
    void RefreshSize();
    void InitShowHeroDataList();
    void SetHeroInfo(const std::shared_ptr<Hero::Model::HeroInfo>& heroInfo);
    void StartRotation();
    void StopRotation();
    void OnCenterOn();
    void OnCenter();
    void RefreshButtons();
    void ShowRemainCount();
    Engine::Task MoveCoroutine(float step);

    float _startY = 0, _boundsHeight = 0, _clipHeight = 0;
    bool _hasUpdatedSize = false;
    bool m_observing = false;
    uint32_t m_showcaseHero = 0;
};

}  // namespace Zel::Lottery::View
