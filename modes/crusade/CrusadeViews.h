#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "modes/crusade/CrusadeInfo.h"
#include "modes/crusade/CrusadeProxy.h"
#include "ui/BaseView.h"
#include "ui/component/GameResBigView.h"

namespace Engine {
class Animator;
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Crusade::View {

// One level card of the page: the level, the team holding it and its chest.
class CrusadeLevelView final : public Engine::Component {
    ZEL_COMPONENT(CrusadeLevelView)

public:
    static constexpr uint32_t WordCleared = 10510021, WordLevel = 10510004, WordPower = 10510001,
                              WordNotYet = 10510015;
    enum class State { Hidden, Cleared, Current, Ahead };
    static constexpr const char* ChestEffect = "ui_yuanzhengbox";
    static constexpr const char* ResetEffect = "ui_xuezhan_born_2";
    // The portraits of the levels, by level number mod 3.
    static constexpr uint32_t PortraitHeroes[3] = {10, 40, 21};

    void SetInfo(int32_t i);
    void UpdateState();
    void Click();
    void PlayResetEffect();
    // The chest of the level just won opens and its rewards pop up; then the ladder moves on.
    void PlayChest();

    State CurrentState() const { return m_state; }
    uint32_t Level() const { return crusadeIndex; }
    const std::string& ChestSprite() const { return m_chestSprite; }
    bool ChestPlaying() const { return m_chestPlaying; }
    // The chest's shake, on only while the chest opens.
    bool ChestShaking() const;
    int ResetEffects() const { return m_resetEffects; }
    std::string Text(const char* part) const;

protected:
    void Awake() override;

private:
    void Bind();
    Engine::Task Chest();
    void Tint(bool grey);
    uint32_t crusadeIndex = 0;
    std::shared_ptr<const Model::CrusadeInfo> info;
    State m_state = State::Hidden;
    std::string m_chestSprite;
    bool m_chestPlaying = false;
    int m_resetEffects = 0;
    bool isInit = false, m_bound = false;
    Engine::Ref<Engine::UILabel> levelIndex, levelName, fightValue;
    Engine::Ref<Engine::UISprite> levelBox, levelBoxFrame;
    Engine::Ref<Engine::SceneObject> passSprite, masking, effect, resetEffect;
    Engine::Ref<Engine::UITexture> rolePhoto, rolePhotoGray;
    // The three labels' colours as the layout first shows them: a cleared card greys them, the others get
    // them back.
    Engine::Color levelIndexColor, levelNameColor, fightValueColor;
    Engine::Ref<Engine::Animator> aniBox;
};

// The crusade ("ui/crusade/crusade_view"): progress, resets left, the page of three levels and the buttons
// reset, sweep, automatic fight, shop, rules and ranking.
class CrusadeView final : public UI::BaseView {
    ZEL_COMPONENT(CrusadeView)

public:
    static constexpr const char* PrefabPath = "ui/crusade/crusade_view";
    static constexpr const char* Background = "texture/main_bg_2";
    static constexpr uint32_t WordTitle = 10510008, WordShop = 10510006, WordReset = 10510007,
                              WordSweep = 10170012, WordRanking = 10510019, WordAutoFight = 18020003,
                              WordProgress = 10510009, WordResetsLeft = 10510010, WordResetCost = 10140006,
                              WordResetAsk = 10510018, WordRules = 10510012, WordAutoAsk = 18020004,
                              WordNothingSwept = 10510031, WordNoResetRecharge = 10610024,
                              WordNoResetVip = 10610025, WordNoResetMax = 10510014;
    static constexpr size_t CardCount = 3;

    void Init();
    // The progress text with the current level as it stands (past the total too), then the resets left.
    void SetCurrentLevelIndexHandler();
    void RefreshStages();
    void ClickResetHandler();
    void TryCloseUI();
    void Reset();
    void ClickAutoFight();
    void ClickSweep();
    void ClickRanking();
    void ClickShop();
    void ClickRules();
    void ResetCrusadeHandler(bool playEffect);
    void AutoStartCrusade();
    // A shop group's dot changed: only the crusade shop's is this screen's.
    void RefreshShopReminder(uint32_t funcType, bool show);

    CrusadeLevelView* Card(size_t i) const;
    std::string Text(const char* part) const;
    bool Shown(const char* part) const;
    bool ConfirmToRestart() const { return mConfirmToRestart; }
    // The screen's input mask, up while the automatic fight asks for its next battle.
    bool MaskShown() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    void SetResetCountHandler();
    void UpdateResetTimes();
    void OnFeedChanged(const std::string& name);
    void HideMask();
    void Bind();
    bool mConfirmToRestart = false;
    uint32_t needCount = 0;
    bool m_hooked = false;
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> title, shopBtn, resetBtn, clearLabel, rankBtn, autoFightLabel, currProgress,
        todayCount;
    Engine::Ref<Engine::UITexture> mainBg;
    Engine::Ref<Engine::SceneObject> clearBtn, autoFightBtn, shopReminder, goLevelsNode, masking;
    // The page's cards in page order.
    std::vector<Engine::Ref<CrusadeLevelView>> levels;
};

// One hero seat of the defence screen: the common hero card under "heroIcon", named in its star colour.
class DefenseView final : public Engine::Component {
    ZEL_COMPONENT(DefenseView)

public:
    static constexpr float IconSize = 90.0f;
    static constexpr int32_t NameFontSize = 19;

    // Empties the seat (hidden) and keeps the side's player name for its main hero.
    void Init(const std::string& playerName);
    // Shows the hero; an opponent's (isLocal false) also shows its quality frame, stars and level.
    void SetInfo(const std::shared_ptr<const Hero::Model::HeroInfo>& hero, bool isLocal);

    uint32_t HeroId() const { return m_heroId; }
    bool SeatShown() const { return gameObject()->activeSelf(); }
    // The card, built on the first Init; null before.
    UI::GameResBigView* Icon() const { return bigView.get(); }
    const std::string& RealName() const { return realName; }

private:
    // The parent of the hero card.
    Engine::Ref<Engine::SceneObject> heroIcon;
    std::string realName;
    Engine::Ref<UI::GameResBigView> bigView;
    uint32_t m_heroId = 0;
};

// The defence screen ("ui/crusade/crusade_defense_view"): the current level's team against my formation.
class CrusadeDefenseView final : public UI::BaseView {
    ZEL_COMPONENT(CrusadeDefenseView)

public:
    static constexpr const char* PrefabPath = "ui/crusade/crusade_defense_view";
    static constexpr uint32_t WordPower = 10510001, WordFight = 10510002, WordFormation = 13380007;
    static constexpr size_t SeatCount = 6;

    // The tens and units digits of the VIP badge; 0 hides a digit. Levels from 10 show both digits of the
    // level (20 shows 2 and 0), so no level is shown as another.
    static std::pair<uint32_t, uint32_t> VipDigits(uint32_t vipLevel);

    void Chapter(std::shared_ptr<const Model::CrusadeInfo> chapter);
    void ClickFight();
    // The formation screen for the maze challenge; nothing before a level is set.
    void ClickEmbattle();
    // The hero ids on each side's seats, 0 for a hidden seat.
    std::vector<uint32_t> DefenderSeats() const;
    std::vector<uint32_t> AttackerSeats() const;
    // The seat of a side ("defender" or "attacker"), null past the layout's seats.
    DefenseView* Seat(const char* side, size_t i);
    std::string Text(const char* part) const;
    bool Shown(const char* part) const;
    // The sprites of a side's VIP badge, tens then units ("" for a hidden digit).
    std::pair<std::string, std::string> VipSprites(const char* side) const;

    // One side's widgets: portrait, VIP badge with its tens and units digits, level, name and power.
    struct SideParts {
        Engine::Ref<Engine::UISprite> photo, vipTens, vipUnits;
        Engine::Ref<Engine::SceneObject> vip;
        Engine::Ref<Engine::UILabel> level, name, power;
    };
    // The opponent's side and mine, bound once.
    SideParts defender, attacker;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void FillDefender();
    void FillAttacker();
    void OnFormation(const std::vector<uint32_t>&) { FillAttacker(); }
    void SetVip(SideParts& side, uint32_t vipLevel);
    void BindSides();
    const SideParts& Side(const char* side) const;
    bool m_sidesBound = false;
    static bool ShowsVip();
    std::shared_ptr<const Model::CrusadeInfo> _chapter;
    // One per formation seat, in seat order: the opponent's and mine.
    std::vector<Engine::Ref<DefenseView>> defenseList, attackList;
    std::vector<uint32_t> m_defender, m_attacker;
    // The two buttons' texts.
    Engine::Ref<Engine::UILabel> btnMakeWar, btnEmbattle;
    bool m_hooked = false;
};

class CrusadeClearMapView;

// One row of the sweep result: the level and its reward cards; once filled it tells the screen.
class CrusadeClearMapResutlTempalte final : public Engine::Component {
    ZEL_COMPONENT(CrusadeClearMapResutlTempalte)

public:
    Engine::Ref<CrusadeClearMapView> clearMapView;
    Engine::Ref<Engine::SceneObject> grid;
    Engine::Ref<Engine::UILabel> levleIndex;
    float callFinishedTimer = 1.0f;

    void SetInfo(uint32_t index, const std::vector<Game::GameResData>& rewards);
    std::string LevelText() const;

protected:
    void Awake() override;
};

// The sweep result ("ui/crusade/crusade_clear_map_view"): one row per swept level as the reply is applied.
class CrusadeClearMapView final : public UI::BaseView, public Model::ISweepScreen {
    ZEL_COMPONENT(CrusadeClearMapView)

public:
    static constexpr const char* PrefabPath = "ui/crusade/crusade_clear_map_view";
    static constexpr uint32_t WordTitle = 10170027, WordFinish = 10170052, WordLevel = 10510004;
    // The row spacing when the list root has no grid.
    static constexpr float CellHeight = 100.0f;
    static constexpr float RewardSize = 75.0f;

    void SetCrusadeClear(uint32_t startLevel, uint32_t clearedLevel,
                         const std::vector<Game::GameResData>& awards) override;
    void StopClear() override;
    void isFinsh(bool value) override { _isFinsh = value; }
    void isClose(bool value) override { _isClose = value; }
    void CloseScreen() override;
    void ClearMapFinsh();
    // The timed form of a row: after waitTime (none for index 0) the row slides in from the left in duration
    // seconds to height -index x the cell height.
    void CreateTemplate(uint32_t index, uint32_t level, const std::vector<Game::GameResData>& rewards);

    static constexpr float SlideFrom = -506.0f;
    float duration = 0.4f;
    float waitTime = 0.3f;

    std::vector<CrusadeClearMapResutlTempalte*> Rows() const;
    std::vector<std::string> RowTexts() const;
    // The reward cards of each row, in row order.
    std::vector<std::vector<Game::GameResData>> RowRewards() const;
    bool MaskShown() const;
    bool ScrolledToEnd() const { return m_scrolledToEnd; }
    bool IsFinished() const { return _isFinsh; }

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    // A fresh row under the grid at height -offset x the cell height and x `x`; null without a template.
    float RowHeight() const;
    Engine::SceneObject* NewRow(uint32_t offset, float x);
    // Lays the grid out again, resets the scroll view and, past the third row, scrolls to the end.
    void LayOut(uint32_t offset);
    void FillRow(Engine::SceneObject* row, uint32_t level, const std::vector<Game::GameResData>& rewards);
    Engine::Task TimedRow(uint32_t index, uint32_t level, std::vector<Game::GameResData> rewards);

    Engine::Ref<Engine::SceneObject> finshClearBtn;
    // The row template (`template` in the layout), the input mask while rows arrive, the texts and the list.
    Engine::Ref<Engine::SceneObject> templateObject, mask;
    Engine::Ref<Engine::UILabel> titleLable, finshClearLable;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    bool _isFinsh = false;
    bool _isClose = false;
    bool m_scrolledToEnd = false;
};

}  // namespace Zel::Crusade::View
