/*
 * Declares the detail screen of one manor and the row used for its patrol log. The screen holds a
 * shared TerritoryInfo record and shows one Face at a time, while the player's picks (hero, mode,
 * length) sit in separate fields beside the record. Public Click and Switch methods take the
 * player's input, and the private Refresh methods are split by the part of the screen they redraw.
 * The read-only getters expose that state without a way to change it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "modes/territory/TerritoryInfo.h"
#include "ui/BaseView.h"

namespace Engine {
// Only references and pointers to these types appear below, so the forward declarations are
// enough; a source file that calls into a widget must include its header itself.
class SceneObject;
class TweenPosition;
class UIGrid;
class UILabel;
class UIScrollView;
class UITable;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::UI {
class CommonCoinUI;
class GameResBigView;
}  // namespace Zel::UI

namespace Zel::Territory::View {

// One line of a patrol's log: its clock time and its text.
class PatrolEventTemplate final : public Engine::Component {
    ZEL_COMPONENT(PatrolEventTemplate)

public:
    static constexpr uint32_t WordHeroName = 139100030, WordTime = 139100046, WordDoubled = 139100054;

    // The row has no field for the manor or the event. Its two labels are all it keeps of them, so
    // TimeText and EventText have no other field to read from.
    void SetInfo(const Model::TerritoryInfo& manor, const Model::PatrolEventInfo& event);
    std::string TimeText() const;
    std::string EventText() const;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> lbTime, lbEvent;
};

// The detail of one manor ("ui/territory/territory_info_view"): its boss and the fight while it is not won,
// the patrol set-up once it is, and the running patrol with its log, gathered rewards and countdowns.
class TerritoryInfoView final : public UI::BaseView {
    ZEL_COMPONENT(TerritoryInfoView)

public:
    static constexpr const char* PrefabPath = "ui/territory/territory_info_view";
    // A prefab of its own, apart from PrefabPath: the mode is chosen in another view and not on a
    // face of this one.
    static constexpr const char* ChooseModePath = "ui/territory/choose_patrol_mode_view";
    static constexpr const char* FireEffect = "ui_fire_corp";
    static constexpr uint32_t WordRecommendPower = 139100002, WordReward = 139100003, WordFight = 139100004,
                              WordChooseHero = 139100005, WordPatrolHint = 139100006,
                              WordCommonReward = 139100007, WordSpecialReward = 139100008,
                              WordTerritoryTitle = 139100009, WordPatroling = 139100010,
                              WordPatrolEnd = 139100011, WordPossibleRewards = 139100012,
                              WordLength = 139100013, WordStartPatrol = 139100014, WordNextReward = 139100025,
                              WordTotalCountDown = 139100026, WordPatrolReward = 139100027,
                              WordReceive = 139100028, WordSuppress = 139100032, WordPatrolHero = 139100048,
                              WordSoulBadge = 139100051;

    // The argument may be left out, which passes null. The record is shared, so a change made to
    // it elsewhere is visible here without a new call, but the widgets need a refresh to show it.
    void SetInfo(std::shared_ptr<Model::TerritoryInfo> info = nullptr);
    void ClickFight();
    void ClickChoosePatrolHero();
    void ClickChoosePatrolMode();
    // The index is a position in the list of lengths, counted from 0. The toggles stand in the
    // same order, so the third toggle means index 2.
    void SwitchPatrolLength(int32_t index);
    void SwitchPatrolLength(Engine::UIToggle* toggle);
    void ClickStartPatrol();
    void ClickReceivePatrolRewards();
    void ClickSuppress();
    void ShowCountDown();
    void RealClose() override;

    // What the tests read.
    enum class Face { None, Boss, Choose, Options, Patrol };
    Face CurrentFace() const { return m_face; }
    // Returns a reference to the member, which is null until a manor is set. Copy the shared_ptr
    // if the record must outlive the view or a change of manor.
    const std::shared_ptr<Model::TerritoryInfo>& Info() const { return mInfo; }
    bool FightOnce() const { return fightOnce; }
    uint32_t TemplatePatrolHeroId() const { return mTemplatePatrolHeroId; }
    uint8_t PatrolModeIndex() const { return mPatrolModeIndex; }
    uint8_t PatrolLengthIndex() const { return mPatrolLengthIndex; }
    // The gathered rewards in their icons' order.
    std::vector<Game::GameResData> PatrolRewards() const;
    size_t EventRows() const;
    // The pointer is not an owning one; do not keep it beyond the life of the row.
    PatrolEventTemplate* EventRow(size_t index) const;
    bool PatrolAnimPlaying() const;
    // The riot's fire under its holder, shown.
    bool FireEffectShown() const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void TempChosenPatrolHero(uint32_t heroId);
    void SwitchedPatrolMode(int32_t index);
    // The id is unsigned here but signed in AddNewTerritoryPatrolEvent and ManorId(). Comparing
    // the two kinds turns a negative id into a huge one: -1 becomes 4294967295 and matches no real
    // manor.
    void RefreshTerritoryStatus(uint32_t manorId);
    void AddNewTerritoryPatrolEvent(int32_t manorId);
    void RefreshBossMapInfo(uint32_t mapId);
    void RefreshChoosePatrolInfo();
    void RefreshPatrolOptions();
    void RefreshChoosePatrolMode();
    void RefreshPatrolInfo();
    void RefreshModel(uint32_t heroId);
    void SetReceivePatrolButton(bool enabled);
    void PlayPatrolAnim(bool play);
    void ShowFire(bool show);
    // An icon of the reward in the grid, dragging the grid's scroll view.
    UI::GameResBigView* AddIcon(const Engine::Ref<Engine::UIGrid>& grid,
                                const Engine::Ref<Engine::UIScrollView>& sv, const Game::GameResData& res,
                                bool countAlways);
    void ShowFace(Face face);
    int32_t ManorId() const;

    std::shared_ptr<Model::TerritoryInfo> mInfo;
    // Starts at 0, the value that the tiles of the territory screen read as "no hero" in a
    // record's patrolingHeroId.
    uint32_t mTemplatePatrolHeroId = 0;
    // Both indexes are one byte wide while the switching methods take an int32_t, so a value must
    // lie within 0 to 255 before it is stored: 256 would become 0 and -1 would become 255.
    uint8_t mPatrolLengthIndex = 0;
    uint8_t mPatrolModeIndex = 0;
    bool fightOnce = false;
    // None stands for no face chosen yet, so the first real face always differs from the starting
    // value.
    Face m_face = Face::None;
    bool m_patrolAnim = false;
    // The patrol's looping walk.
    Engine::Ref<Engine::TweenPosition> patrolAnim;
    bool m_hooked = false;
    Engine::Ref<Engine::UILabel> lbTitle, lbAvatarDialog, lbPatrolStat, lbBossTitle, lbBossDesc, lbBossName,
        lbRecommendPower, lbCommonRewardWord, lbTerritoryTitle, lbTerritoryDesc, lbPatrolMode,
        lbPatrolHeroHint, lbNextPatrolRewardCountDown, lbTotalPatrolCountDown;
    // The fixed captions.
    Engine::Ref<Engine::UILabel> lbRecommendPowerWord, lbRewardWord, lbFightBtn, lbChoosePatrolHeroBtn,
        lbPatrolHint, lbSpecialRewardWord, lbPossibleRewardsWord, lbStartPatrolBtn, lbPatrolRewardWord,
        lbReceivePatrolRewardBtnEnable, lbReceivePatrolRewardBtnDisable, lbSuppressButton;
    Engine::Ref<UI::CommonCoinUI> coinUI;
    std::vector<Engine::Ref<Engine::UILabel>> lbPatrolLengthes;
    // One toggle per patrol length, in the order of the lengths; one group, the chosen length on.
    std::vector<Engine::Ref<Engine::UIToggle>> togglePatrolLength;
    Engine::Ref<Engine::UITexture> texBg, texAvatar;
    Engine::Ref<Engine::SceneObject> bossNode, choosePatrolNode, choosePatrolHeroBtn, choosePatrolModeNode,
        patrolingNode, patrolEventTemplate, receivePatrolRewardButton, suppressButton, goUnderSurrectEffect,
        enabledReceivePatrolRewardBtnPic, disabledReceivePatrolRewardBtnPic;
    Engine::Ref<Engine::UIGrid> gdRewards, gdCommonRewards, gdSpecialRewards, gdPossibleRewards,
        gdPatrolRewards;
    Engine::Ref<Engine::UITable> tbPatrolEvents;
    // Each reward grid's scroll view (svRewards: the boss's rewards).
    Engine::Ref<Engine::UIScrollView> svPatrolEvents, svRewards, svCommonRewards, svSpecialRewards,
        svPossibleRewards, svPatrolRewards;
};

}  // namespace Zel::Territory::View
