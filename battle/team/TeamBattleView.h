#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/team/TeamBattleProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "framework/Hook.h"
#include "game/GameResData.h"
#include "protocol/proto/social.pb.h"

namespace Engine {
class UIInput;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UITable;
class SceneObject;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::TeamBattle::View {
class TeamBattleRequestView;
}

namespace Zel::TeamBattle::View::Battle {

using ChatMessage = std::shared_ptr<const Protocol::ClientChatInfo>;

class TeamBattleView;

// The raid's reward lists show a layout's reward cell (`awardItemPrefab`), copied once per reward.
struct TeamBattleRewardCell {
    // Fills a copy of the cell with a reward. The cell is the reward pop-up's, which sits above the battle:
    // installed with the item screens' links. Without it the copy shows the reward as a plain icon.
    ZEL_HOOK static thread_local std::function<void(Engine::SceneObject* cell,
                                                    const Game::GameResData& reward)>
        fill;
    // A copy of `prefab` under `parent`, active, filled with the reward; null without a prefab or parent.
    static Engine::SceneObject* Clone(Engine::SceneObject* prefab, Engine::SceneObject* parent,
                                      const Game::GameResData& reward);
    static void Fill(Engine::SceneObject* cell, const Game::GameResData& reward);
};

// What the raid screen needs of the chat, which sits above the battle: installed by the raid lobby. Without
// it the screen shows the raid's own lines as plain text and sends nothing.
struct TeamBattleChatLink {
    // The chat model's received messages, oldest first.
    std::function<std::vector<ChatMessage>()> received;
    // Joins (true) or leaves the chat model's new-message event with the view's AddChatListHandler.
    std::function<void(TeamBattleView* view, bool join)> follow;
    // False for a message that is not shown (a black-listed sender, an empty red-packet link).
    std::function<bool(const ChatMessage& message)> shows;
    // Fills a copy of the row template with the message (the chat's row component).
    std::function<void(Engine::SceneObject* row, const ChatMessage& message, bool effect)> fill;
    // The text a filled row shows.
    std::function<std::string(Engine::SceneObject* row)> text;
    // Sends a line of the chat type (to `target` for the team channel).
    std::function<void(uint32_t chatType, const std::string& text, uint64_t target)> send;
    std::function<bool()> hasGuild;
};

// The screen over a raid battle ("ui/team_battle/team_battle_view"): the boss's name, level, defeated count
// and bar, the raid's system lines (members joining and leaving, rewards), the icons rising from an opened
// box, the reward tally button and the exit button. Opened by the battle in place of its HUD.
class TeamBattleView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/team_battle_view";
    static constexpr const char* RewardViewPath = "ui/team_battle/team_battle_reward_view";
    static constexpr int MAX_SHOW_NUMBER = 30;
    // Effects of the reward box falling into the battle and opening.
    static constexpr const char* BoxDownPath = "eff/treasure_down";
    static constexpr const char* BoxOpenPath = "eff/treasure_open";
    // Space kept below a chat row's text inside its background.
    static constexpr int RowTextMargin = 8;
    static constexpr uint32_t WordKillCount = 14500301, WordLevel = 10100567, WordExitAsk = 10310101,
                              WordReward = 14500309, WordSend = 10161001, WordInput = 10161002,
                              WordAgree = 14500306, WordRefuse = 14500307, WordTabTeam = 10160004,
                              WordTabGuild = 10160003, WordTabWorld = 10160001, WordNoGuild = 10161018;
    // The raid runs this much faster than a battle at normal speed.
    static constexpr float RaidSpeed = 1.5f;
    static constexpr uint32_t ChatTeam = 4, ChatGuild = 3, ChatWorld = 1, ChatPrivate = 2;
    static constexpr int TabCount = 3;

    static thread_local TeamBattleChatLink chatLink;

    Engine::Ref<Engine::UILabel> m_lbKillCount, m_lbBossName, m_lbLevel, m_lbReward;
    // The reward tally's button; its label is m_lbReward.
    Engine::Ref<Engine::SceneObject> m_transformReward;
    Engine::Ref<Engine::UIProgressBar> m_sliderHp;
    Engine::Ref<Engine::UITable> m_chatTable;
    Engine::Ref<Engine::UIScrollView> m_chatScrollView, m_requestScrollView;
    Engine::Ref<Engine::SceneObject> m_teamChatTemp;
    // The view's root object.
    Engine::Ref<Engine::SceneObject> core;
    // The chat, lifted above the on-screen keyboard while its input is typed into.
    Engine::Ref<Engine::SceneObject> chatRootMover;
    // The input's label (showing the prompt while nothing is typed), the send button's label and the request
    // template's two button labels.
    Engine::Ref<Engine::UILabel> m_lbContent, labelSend, m_lbAgree, m_lbRefuse;

    void ChangeTeamBattleMonsterHandler(uint32_t monsterId, uint32_t hp, uint32_t seconds, uint16_t count);
    bool ChangeMonsterHP(Observers::INotification* notification);
    void AddHeroHpBar();
    void RemoveHeroHpBar();
    void AddTeamChatHandler(std::string text, bool effect);
    void CreateBoxReward(Engine::SceneObject* effectRoot, Engine::SceneObject* box);
    void DestroyReward();
    void ClickBoxBtn();
    void ClickCloseBtn();
    void AddChatListHandler(const ChatMessage& message);
    void ClickToggleHandler(int tab);
    void ClickSendHandler();
    void AddRequestHandler();
    void AddNewRequest(const std::optional<Model::TeamBattlePlayerInfo>& player);
    void ClickAgreeBtn(uint64_t charId);
    void ClickRefuseBtn(uint64_t charId);
    void CloseRequestView();

    // The lines shown, oldest first.
    std::vector<std::string> ChatLines() const;
    int CurrentTab() const { return _currentIndex; }
    size_t TabMessageCount(int tab) const;
    // The applicant whose request row is shown; 0 for none.
    uint64_t ShownRequest() const;
    const std::vector<Engine::Ref<Engine::SceneObject>>& RewardIcons() const { return viewList; }
    Engine::SceneObject* NewestRewardIcon() const { return view.get(); }
    // The chat model's messages taken when the view was made.
    const std::vector<ChatMessage>& ShowChatList() const { return _showChatList; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowBossLabels(uint32_t monsterId, uint32_t count);
    void ConfirmExit();
    void CreateTeamBattleHanlder(const Protocol::ClientRaidTeamArmy& army);
    void addChatInfoToDic(const ChatMessage& message, bool effect);
    void addChatToList(const ChatMessage& message, bool effect);
    static void FitRowToBackground(Engine::SceneObject* row);
    void ShowTab(int tab);
    // Switches a channel tab's toggle on (the group switches the others off).
    void SwitchTabOn(int tab);
    Engine::Task DelayCloseRequest();

    Engine::Ref<Engine::SceneObject> view;
    std::vector<Engine::Ref<Engine::SceneObject>> viewList;
    std::vector<ChatMessage> _showChatList;
    std::map<int, std::vector<ChatMessage>> _chatListDic;
    std::map<uint32_t, int> _chatTypeDic;
    int _currentIndex = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> m_toggleList;
    Engine::Ref<Engine::SceneObject> requestNode, m_requestTempView;
    Engine::Ref<Engine::UIInput> m_lbInput;
    bool _following = false;
    Engine::Ref<Engine::SceneObject> targetTransfrom;
    bool _observing = false;
};

// The tally of the raid battle's rewards ("ui/team_battle/team_battle_reward_view"), one cell per reward,
// growing while it is open.
class TeamBattleRewardView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleRewardView)
public:
    static constexpr const char* PrefabPath = TeamBattleView::RewardViewPath;
    static constexpr uint32_t WordTitle = 14500309;

    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::SceneObject> core, rewardResGrid, awardItemPrefab;
    Engine::Ref<Engine::UIScrollView> scrollView;

    void AddRewardHandler(Game::GameResData reward);
    // Plays the closing animation; RealClose closes the view after it.
    void ClickClose();
    void RealClose();
    // The rewards the cells show, in cell order.
    std::vector<Game::GameResData> Shown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddCell(const Game::GameResData& reward);
    // Lays the cells out and scrolls the list back to its start.
    void LayOut();
    struct Cell {
        Game::GameResData reward;
        Engine::Ref<Engine::SceneObject> view;
    };
    std::vector<Cell> _rewardViewDic;
    bool _subscribed = false;
};

// A reward list with a title and a prompt ("ui/team_battle/team_battle_preview_view").
class TeamBattleRewardAlertView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleRewardAlertView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/team_battle_preview_view";

    Engine::Ref<Engine::UILabel> titleLabel, promptLabel;
    Engine::Ref<Engine::SceneObject> core, rewardResGrid, awardItemPrefab;

    void SetTexts(const std::string& title, const std::string& prompt);
    void CloneRewardResItem(const Game::GameResData& reward);
    void ClickClose();
    void RealClose();
    size_t CellCount() const;

protected:
    void Awake() override;
};

// Makes the raid battle's screens known to the layouts.
void RegisterTeamBattleViews();

}  // namespace Zel::TeamBattle::View::Battle
