#pragma once

#include <cstdint>

#include "economy/lottery/ELotteryBtnType.h"
#include "economy/lottery/LotteryTypes.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Lottery::View {

class LotteryRewardView;

// The pop-up in which the player picks a single or a ten draw of one draw kind
// ("ui/lottery/lottery_choose_view"); it sends the draw and hands over to the results window.
class LotteryChooseView final : public UI::BaseView {
    ZEL_COMPONENT(LotteryChooseView)

public:
    static constexpr const char* PrefabPath = "ui/lottery/lottery_choose_view";
    static constexpr uint32_t WordOne = 10130013, WordTen = 10130016;
    static constexpr uint32_t WordRareHero = 139001001, WordRareHeroNext = 10130007;
    static constexpr uint32_t WordRareEquip = 139001004, WordRareEquipNext = 10130006;

    Engine::Ref<Engine::UILabel> labelDes, labelOnePrice, labelTenPrice, labelBtnLabelOne, labelBtnLabelTen,
        labelNeedNum, labelTitle;
    Engine::Ref<Engine::UISprite> spriteOnePrice, spriteTenPrice;
    Engine::Ref<Engine::SceneObject> btnTenTimes, btnOneTimes;
    const ELotteryBtnType onceType = ELotteryBtnType::One;
    const ELotteryBtnType tenType = ELotteryBtnType::Ten;
    Engine::Ref<LotteryRewardView> lotteryRewardView;

    Model::eLotteryType Type() const { return type; }
    void Type(Model::eLotteryType value);
    void CallLotteryHandler(ELotteryBtnType state);
    void OpenRewardHandler();
    void CloseHandler();
    void RealClose() override;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    Model::eLotteryType type = Model::eLotteryType::Normal;
};

}  // namespace Zel::Lottery::View
