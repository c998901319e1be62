/*
 * Keeps the state that ties the stages of the reveal together: the cards by their position, the
 * card whose hero display is open, and the kind of draw. The public handlers are called by the
 * proxy's delegates, by button messages or by the cards, while the timed steps of the hero display
 * stay private. The part references are filled by InitFixedObjects and hold nothing useful before
 * it has run.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "economy/lottery/ELotteryBtnType.h"
#include "economy/lottery/LotteryTypes.h"
#include "economy/lottery/sReward.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UIBoxCollider;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class UITexture;
}  // namespace Engine

namespace Zel::Lottery::View {

// A declaration is enough, since the header uses the type only through pointers and references.
class LotteryTemplate;

// The results of a copper or hero draw ("ui/lottery/lottery_reward_view"): a start effect, the cards popping
// in one after another, a 3-D display for each rare hero, then the draw-again buttons and the rare counter.
class LotteryRewardView final : public UI::BaseView {
    ZEL_COMPONENT(LotteryRewardView)

public:
    static constexpr const char* PrefabPath = "ui/lottery/lottery_reward_view";
    // The first background belongs to the Normal draw, the second to the Easy one; the setter of
    // Type adds the folder in front.
    static constexpr const char* TEXTURE_BG_1 = "bg_zhaomu";
    static constexpr const char* TEXTURE_BG_2 = "bg2_zhaomu";
    static constexpr const char* START_EFFECT = "ui_zhaomuxiaoguo";
    static constexpr const char* HERO_EFFECT = "ui_wujiangchuchang";
    static constexpr const char* CLOSE_MODEL_NOTE = "NEW_HAND_LOTTERY_CLOSE_MODEL";
    // Ids into the language table. WordRareHero and WordRareEquip are filled with the remaining
    // count, WordTransform with an item count and the item's name, so their texts need matching
    // places.
    static constexpr uint32_t WordTitle = 10130024, WordClickTips = 10130023, WordBtnOne = 10130011,
                              WordBtnTen = 10130012, WordRareHero = 139001001, WordRareEquip = 139001002,
                              WordTransform = 139000501;

    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::SceneObject> templateCard, tranFxStartRecruit, buttonPanel, spriteTitles, closeBtn,
        btnOneTimes, btnTenTimes;
    Engine::Ref<Engine::UILabel> labelOnePrice, labelTenPrice, labelBtnOne, labelBtnTen, titleLabel,
        nextRareCountLabel;
    Engine::Ref<Engine::UISprite> spriteOnePrice, spriteTenPrice;
    Engine::Ref<Engine::UITexture> BgTexture, BgTexture2;
    Engine::Ref<Engine::SceneObject> goShowModel, goModel, transFxRecruitHero, goDes, goModelTrans,
        goModelCloseBtn, m_textureHeroBGRoot;
    Engine::Ref<Engine::UISprite> spriteStar;
    Engine::Ref<Engine::UITable> tableStars;
    Engine::Ref<Engine::UILabel> labelModelName, labelModelDes, labelTransform, m_lbClickTips,
        modelTitleLabel;
    Engine::Ref<Engine::UIBoxCollider> boxShowModelBg;
    const ELotteryBtnType onceType = ELotteryBtnType::One;
    const ELotteryBtnType tenType = ELotteryBtnType::Ten;

    Model::eLotteryType Type() const { return type; }
    // Call it before ShowReward: a lone card is placed against the grid position set here.
    void Type(Model::eLotteryType value);
    // The card under that index, or null.
    LotteryTemplate* GetDictTemplate(int32_t index) const;
    size_t CardCount() const { return _dictClone.size(); }
    int32_t ShownHeroCard() const { return _iIndex; }
    // The hero whose figure the display shows; 0 when it is closed.
    uint32_t ShownHero() const { return m_shownHero; }

    void RefreshPriceView();
    void ChangeRecoverTimeHandler();
    void ShowLotteryRemainTimes(bool show);
    // Clears the old counter away when a draw's result comes in; ShowBtnHandler shows the new one
    // after the reveal.
    void LotterySuccessHandler() { ShowLotteryRemainTimes(false); }
    void InstantiateObjectHandler(const std::vector<sReward>& list);
    void ShowReward(const std::vector<sReward>& list);
    void FinishEffectAnimationHandler();
    void ShowBtnHandler();
    void ShowModelInterface(uint32_t heroId, int32_t index, bool isNew, const Game::GameResData& reward);
    void OnClickCloseHeroModelHandler();
    void CloseModelInterface();
    void CallLotteryHandler(ELotteryBtnType state);
    void CloseCallHandler();
    // A card's press opens its tips at the card; the release closes them.
    void ShowTipsHandler(LotteryTemplate* card, bool pressed);
    void CloseTips();

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void CallDestroy();
    void SetButtons();
    void OnDesModelMove();
    void OnTransformLabelModel();
    // Started and stopped under the name "ShowModelDes", so the strings in the .cpp have to agree.
    Engine::Task ShowModelDes();

    // Index of the card waiting behind the hero display, or -1 when none is.
    int32_t _iIndex = -1;
    // Keys are positions in the reward list, counted from 0. The chain steps from a key to key +
    // 1, so a gap would end it early.
    std::map<int32_t, Engine::Ref<LotteryTemplate>> _dictClone;
    Model::eLotteryType type = Model::eLotteryType::Normal;
    uint32_t m_shownHero = 0;
};

}  // namespace Zel::Lottery::View
