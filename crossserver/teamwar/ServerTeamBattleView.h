#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crossserver/teamwar/ServerTeamWarInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class Animator;
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
class TweenScale;
class UITexture;
}  // namespace Engine

namespace Zel::ServerTeamWar::View {

class ServerTeamBattleView;

// One member card on a side of the replay: head, name, level, VIP mark and the mark of a fighter that left.
class ServerTeamPlayerTemplate final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamPlayerTemplate)

public:
    static constexpr uint32_t LeftLost = 0, LeftWon = 1, LeftMvp = 2;

    void LoadData(const Model::ServerTeamMemberBattleInfo* info);
    void SetLeft(bool left, uint32_t leftType);
    void ChangeGray(bool gray);
    bool IsLeft() const { return m_left; }
    bool IsGray() const { return m_gray; }
    const std::string& LeftPicture() const { return m_leftPicture; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false, m_left = false, m_gray = false;
    std::string m_leftPicture;
    Engine::Ref<Engine::UISprite> sprHead, deadMark;
    Engine::Ref<Engine::UILabel> lbName, lbLevel;
    Engine::Ref<Engine::SceneObject> vipMark;
};

// One of the two fighters in the middle. Its animator's "stat" (below) calls back the view through the
// events of its clips.
class ServerTeamFighterSubNode final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamFighterSubNode)

public:
    enum FighterStat : int { idle = 0, enter = 1, duel = 2, fall = 3 };
    bool isMyTeam = true;
    ServerTeamBattleView* mainController = nullptr;

    void InitTurnInfo(int round);
    void TryPlayerEnter();
    bool IsNewFighter();
    void PreloadFighter();
    // The prepared fighter walks on: its animator plays the entry.
    void FighterEnter();
    void PlayerDuel(bool dead);
    void PlayerDie();
    void DecreaseHpBar();
    bool Dead() const { return _dead; }
    float HpBar() const;
    const Model::ServerTeamMemberBattleInfo* Fighter() const { return _fighterInfo; }
    const std::string& Name() const;
    // Both fighters share one animation: its "is_my_side" turns it to this fighter's side.
    void SetSide(bool mine);
    // The animation's events: the entry's end, the duel's effect, the duel's end, the fall's end.
    void AnimFighterEnteredCallBack();
    void AnimPlayDuelEffect();
    void AnimFighterDueledCallBack();
    void AnimFighterDiedCallBack();

protected:
    void Awake() override;

private:
    void Bind();
    void Stat(FighterStat value);
    bool m_bound = false;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::UIProgressBar> sldHpBar;
    Engine::Ref<Engine::UILabel> lbName, lbVip, lbPower, lbDamage;
    // The damage number's pop.
    Engine::Ref<Engine::TweenScale> tsDamage;
    Engine::Ref<Engine::SceneObject> texHero;
    int _currentRound = 0;
    Model::ServerTeamMemberBattleInfo* _fighterInfo = nullptr;
    bool _fighterDead = false, _dead = false;
};

// The duel replay "ui/server_team_war/server_team_battle_view": the team fight the server decided, shown
// duel by duel. It moves on only when the animations of the layout report their ends; its waits run on the
// frame clock.
class ServerTeamBattleView final : public UI::BaseView {
    ZEL_COMPONENT(ServerTeamBattleView)

public:
    static constexpr const char* PrefabPath = "ui/server_team_war/server_team_battle_view";
    static constexpr uint32_t WordStart = 14833001, WordRoundResult = 14833100, WordDamage = 14833110;
    static constexpr const char* FightEffect = "ui_serverteam_gedou";
    static constexpr const char* Background = "texture/shengxing_bg";

    static std::string ShowRoundResultWord(uint32_t streak, const Model::ServerTeamMemberBattleInfo& attacker,
                                           const Model::ServerTeamMemberBattleInfo& defender);

    // Animation events of the view's own clips.
    void AnimBattleStartEndCallback();
    void AnimRoundEndCallback();
    // Reports of the fighters.
    void FighterEntered();
    void PlayDuelEffect();
    void FighterDueled();
    void HpBarDecreased();
    void FighterDone();
    // Runs `action` after that many seconds of the frame clock.
    void After(double seconds, std::function<void()> action);

    int CurrentRound() const { return _currentRound; }
    const std::string& RoundText() const;
    std::vector<std::string> roundTexts;  // every round result shown, in order
    ServerTeamPlayerTemplate* Card(bool mine, int index) const;
    ServerTeamFighterSubNode* FighterNode(bool mine) const {
        return mine ? myFighterNode.get() : oppFighterNode.get();
    }
    bool Ended() const { return m_ended; }
    // The replay leaves only through the controller's end of the fight, which opens the result screen.
    void RealClose() override {}

protected:
    void InitFixedObjects() override;
    void Update() override;

private:
    void Bind();
    void Stat(int value);
    void RoundStartProc();
    void RoundResult();
    void EndBattleProc();

    bool m_bound = false, m_ended = false, m_filled = false;
    std::vector<Engine::Ref<ServerTeamPlayerTemplate>> myTeamMembers, oppTeamMembers;
    Engine::Ref<ServerTeamFighterSubNode> myFighterNode, oppFighterNode;
    Engine::Ref<Engine::UILabel> labelBattleStart, lbTween4;
    Engine::Ref<Engine::Animator> animB;
    Engine::Ref<Engine::SceneObject> duelEffectNode, effectNode;
    Engine::Ref<Engine::UITexture> texBg;
    int _currentRound = 0;
    uint8_t _myTeamCombo = 0, _oppTeamCombo = 0;
    int _myTeamCurPos = 0, _oppTeamCurPos = 0;
    // The fighters of the duel being shown.
    const Model::ServerTeamMemberBattleInfo* _myFighterInfo = nullptr;
    const Model::ServerTeamMemberBattleInfo* _oppFighterInfo = nullptr;
    int _bothEntered = 0, _bothHpBarDecreased = 0, _startedDieHintEffect = 0;
    bool _startedDuelEffect = false;
    struct Pending {
        double due;
        std::function<void()> action;
    };
    std::vector<Pending> m_pending;
};

}  // namespace Zel::ServerTeamWar::View
