#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "modes/plant/PlantInfo.h"
#include "ui/BaseView.h"
#include "ui/util/RechargeEntry.h"

namespace Engine {
class SceneObject;
class UILabel;
class UILabelWithUISprite;
class UISprite;
class UIProgressBar;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Plant::View {

// The overlay of the farm scene ("ui/plant/plant_ui_view"): the player's panel, gold and diamonds, the
// folding right-hand menu (one-key plant and harvest, auto plant, seed bag, friends), the auto-plant mark,
// the bottom menu of one growing ground (ripen, ripen all, water once or five times) and, while visiting, the
// way back. It stays open while the player is on the farm; its way out is returnHome.
class PlantUIView final : public UI::BaseView {
    ZEL_COMPONENT(PlantUIView)

public:
    static constexpr const char* PrefabPath = "ui/plant/plant_ui_view";
    static constexpr const char* RECHARGE_SHOP_VIEW = UI::RechargeEntry::RECHARGE_SHOP_VIEW;
    static constexpr uint32_t WordOneKeyPlant = 18010004, WordOneKeyHarvest = 18010005,
                              WordAutoPlant = 18010014, WordSeedBag = 18010006, WordFriends = 18010007,
                              WordRipeNow = 18010026, WordRipeAll = 18010027, WordWaterOnce = 18010028,
                              WordWaterFive = 18010029, WordReturn = 18010035, WordVipLow = 136000017,
                              WordNoSeeds = 18010018, WordNoEmptyGround = 18010019,
                              WordNothingRipe = 18010020, WordLowWater = 18010021, WordRipeCost = 18010030,
                              WordRipeAllCost = 18010031, WordLevel = 10100420, WordPower = 10020101;

    // The growing ground the bottom menu acts on; set by a tap on the ground.
    std::shared_ptr<Model::FarmInfo> curFarmInfo;

    void ShowAndHiddenPlantInfo();
    void SetAutoPlantEffect(bool isStartAuto);
    void ShowAutoPlantEffectObject(bool on);
    // A tap on a growing ground of the own farm: the bottom menu acts on it.
    void ShowBottomMenu(std::shared_ptr<Model::FarmInfo> ground);

    void ClickArrow();
    void BtnYijinazhongzhi();
    void BtnYijinashouhuo();
    void BtnZidongzhongzhi();
    void Btnzhongzibaoguo();
    void BtnFriengs();
    void BtnLijichengshu();
    void BtnQuanbuchengshu();
    void BtnJiaoshuiyici();
    void BtnJiaoshuiwuci();
    void HiddenBottomBtnList();
    void BtnReturnMyPlant();
    void returnHome();
    void ClickGold();
    void ClickDiamond();
    void RealClose() override {}

    bool BottomMenuShown() const;
    bool MenuShown() const;

    // Ripening cost of a ground: whole "farmtimecost" steps of its remaining growing time (0 when the step is
    // 0, the seed has no row or the ground is ripe).
    static double RipeCost(const Model::FarmInfo& ground);

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void SetPlayerNameHandler(const std::string&, const std::string&);
    // The name takes the main hero's colour, so a change of that hero's stars renames the player.
    void SetStarLevelHandler(uint64_t guid, uint32_t oldStar, uint32_t newStar,
                             std::shared_ptr<const Hero::Model::HeroInfo> before);
    void SetPlayerPower();
    void InitPlayerInfo();
    void SetExp();
    void SetName(std::string name);
    void SetVIPLevelSprite();
    bool VipEnough(uint32_t functionId);
    void Ripen(uint32_t word, double cost, std::function<void()> send);
    Engine::Task LackAfter();
    void Water(bool five);

    Engine::Ref<Engine::SceneObject> m_TopLeftObj, m_rightObj, m_returnHomeBtn, menuBG, bottomMenuBG,
        m_EffectAutoPlant, vipSprite;
    // The name on a background sized to its text.
    Engine::Ref<Engine::UILabelWithUISprite> nameLabel;
    Engine::Ref<Engine::UILabel> m_returnHomeLabel, levelLabel, power, goldLabel, diamondLabel,
        m_AutoPlantTimes;
    // The nine farm buttons' labels.
    Engine::Ref<Engine::UILabel> m_yijianzhongzhiLabel, m_yijianshouhuoLabel, m_zidongzhongzhiLabel,
        m_zhongzibaoguoLabel, m_friendLabel, m_lijichengshuLabel, m_quanbuchengshuLabel, m_jiaoshuiyiciLabel,
        m_jiaoshuiwuciLabel;
    Engine::Ref<Engine::UISprite> heroAvatar, vipLevelDecade, vipLevelUnit;
    Engine::Ref<Engine::UIProgressBar> sliderExp;
    bool m_hooked = false;
};

}  // namespace Zel::Plant::View
