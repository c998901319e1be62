#include "battle/team/TeamBattleView.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCameraController.h"
#include "battle/BattleProxy.h"
#include "battle/team/TeamBattleController.h"
#include "battle/team/TeamBattleInstance.h"
#include "battle/team/TeamBattleProxy.h"
#include "battle/team/TeamBattleRequestView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/motion/TweenPosition.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/MonsterData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/KeyboardMover.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::TeamBattle::View::Battle {

namespace {
void DragWith(Engine::SceneObject* row, Engine::UIScrollView* scroll) {
    auto* drag = row->GetComponent<Engine::UIDragScrollView>();
    if (!drag)
        drag = row->AddComponent<Engine::UIDragScrollView>();
    drag->scrollView = scroll;
}
Model::TeamBattleProxy* Proxy() {
    return Model::TeamBattleProxy::instance;
}
Zel::Battle::Model::BattleProxy* Fight() {
    return Zel::Battle::Model::BattleProxy::instance;
}
}  // namespace

thread_local TeamBattleChatLink TeamBattleView::chatLink;
thread_local std::function<void(Engine::SceneObject*, const Game::GameResData&)> TeamBattleRewardCell::fill;

Engine::SceneObject* TeamBattleRewardCell::Clone(Engine::SceneObject* prefab, Engine::SceneObject* parent,
                                                 const Game::GameResData& reward) {
    if (!prefab || !parent)
        return nullptr;
    Engine::SceneObject* cell = Engine::SceneObject::Instantiate(prefab, parent);
    cell->SetActive(true);
    Fill(cell, reward);
    return cell;
}

void TeamBattleRewardCell::Fill(Engine::SceneObject* cell, const Game::GameResData& reward) {
    if (fill) {
        fill(cell, reward);
        return;
    }
    MDebug::LogWarning("raid reward " + std::to_string(reward.subId) + " shown as a plain icon");
    UI::GameResBigView* icon = cell->GetComponentInChildren<UI::GameResBigView>(true);
    if (!icon)
        icon = UI::GameResUtil::GetGameResBigView(cell);
    if (icon)
        icon->GameResData(reward);
}

void RegisterTeamBattleViews() {
    Engine::ComponentRegistry::Register<TeamBattleView>();
    Engine::ComponentRegistry::Register<TeamBattleRewardView>();
    Engine::ComponentRegistry::Register<TeamBattleRewardAlertView>();
    Engine::ComponentRegistry::Register<TeamBattle::View::TeamBattleRequestView>();
}

// --- TeamBattleView

void TeamBattleView::Awake() {
    RegisterMessage("ClickBoxBtn", [this](const Engine::MessageArg&) { ClickBoxBtn(); });
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
    RegisterMessage("ClickSendHandler", [this](const Engine::MessageArg&) { ClickSendHandler(); });
    RegisterMessage("ClickToggleHandler", [this](const Engine::MessageArg& arg) {
        if (const int* tab = std::get_if<int>(&arg))
            ClickToggleHandler(*tab);
    });
    Engine::UIBinder p(gameObject());
    core = gameObject();
    m_lbKillCount = p.TryGet<Engine::UILabel>("boss/killCount");
    m_lbBossName = p.TryGet<Engine::UILabel>("boss/name");
    m_lbLevel = p.TryGet<Engine::UILabel>("boss/level");
    m_sliderHp = p.TryGet<Engine::UIProgressBar>("boss/hp");
    if (Engine::SceneObject* button = gameObject()->Find("btnReward")) {
        m_transformReward = button;
        m_lbReward = Engine::UIBinder(button).TryGet<Engine::UILabel>("label");
    }
    m_chatScrollView = p.TryGet<Engine::UIScrollView>("chat/scroll");
    m_chatTable = p.TryGet<Engine::UITable>("chat/scroll/table");
    m_requestScrollView = p.TryGet<Engine::UIScrollView>("requests");
    if (Engine::SceneObject* t = gameObject()->Find("chat/template"))
        m_teamChatTemp = t;
    if (Engine::SceneObject* n = gameObject()->Find("requests/node"))
        requestNode = n;
    if (Engine::SceneObject* t = gameObject()->Find("requests/template"))
        m_requestTempView = t;
    m_lbInput = p.TryGet<Engine::UIInput>("chat/input");
    m_lbContent = p.TryGet<Engine::UILabel>("chat/input/label");
    labelSend = p.TryGet<Engine::UILabel>("chat/btnSend/label");
    m_lbAgree = p.TryGet<Engine::UILabel>("requests/template/btnAgree/label");
    m_lbRefuse = p.TryGet<Engine::UILabel>("requests/template/btnRefuse/label");
    if (Engine::SceneObject* c = gameObject()->Find("chat"))
        chatRootMover = c;
    for (int i = 0; i < TabCount; ++i)
        if (Engine::SceneObject* tab = gameObject()->Find("chat/tabs/tab" + std::to_string(i)))
            m_toggleList.emplace_back(tab);
    // The last 30 messages of the chat model, then the three channels.
    _showChatList = chatLink.received ? chatLink.received() : std::vector<ChatMessage>{};
    if (_showChatList.size() > static_cast<size_t>(MAX_SHOW_NUMBER))
        _showChatList.erase(_showChatList.begin(), _showChatList.end() - MAX_SHOW_NUMBER);
    _chatTypeDic = {{ChatTeam, 0}, {ChatGuild, 1}, {ChatWorld, 2}};
    auto setText = [](Engine::UILabel* l, uint32_t word) {
        if (l)
            l->text(Language::GetLanguageById(word));
    };
    setText(m_lbReward.get(), WordReward);
    setText(labelSend.get(), WordSend);
    // As the input's prompt, which its label shows whenever nothing is typed (a plain text would be lost at
    // the first keystroke).
    if (Engine::UIInput* input = m_lbInput.get())
        input->defaultText(Language::GetLanguageById(WordInput));
    else
        setText(m_lbContent.get(), WordInput);
    setText(m_lbAgree.get(), WordAgree);
    setText(m_lbRefuse.get(), WordRefuse);
    if (m_toggleList.size() == TabCount) {
        const uint32_t words[TabCount] = {WordTabTeam, WordTabGuild, WordTabWorld};
        UI::UIMgr* ui = UI::UIMgr::Instance();
        const int group = ui ? ui->ToggleGroupIndex() : 0;
        for (int i = 0; i < TabCount; ++i) {
            Engine::SceneObject* tab = m_toggleList[static_cast<size_t>(i)].get();
            if (!tab)
                continue;
            setText(Engine::UIBinder(tab).TryGet<Engine::UILabel>("label"), words[i]);
            if (auto* toggle = tab->GetComponent<Engine::UIToggle>()) {
                toggle->group = group;
                toggle->onChange.Add(this, [this, i](Engine::UIToggle* t) {
                    if (t && t->value())
                        ClickToggleHandler(i);
                });
            }
        }
    }
    if (chatLink.follow) {
        chatLink.follow(this, true);
        _following = true;
    }
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->createTeamBattleHandler.Add(this, &TeamBattleView::CreateTeamBattleHanlder);
        raid->changeTeamBattleMonsterHandler.Add(this, &TeamBattleView::ChangeTeamBattleMonsterHandler);
        raid->addTeamChatHandler.Add(this, &TeamBattleView::AddTeamChatHandler);
        raid->addRequestHanler.Add(this, &TeamBattleView::AddRequestHandler);
        raid->addHeroHpBarHandler.Add(this, &TeamBattleView::AddHeroHpBar);
        raid->removeHeroHpBarHandler.Add(this, &TeamBattleView::RemoveHeroHpBar);
    }
    if (auto* fight = Fight()) {
        fight->destroyTeamBattleRewardHandler.Add(this, &TeamBattleView::DestroyReward);
        fight->createTeamBattleRewardHandler.Add(this, &TeamBattleView::CreateBoxReward);
    }
    if (Engine::SceneObject* t = m_teamChatTemp.get())
        t->SetActive(true);
    for (const ChatMessage& message : _showChatList) addChatInfoToDic(message, false);
    if (Engine::SceneObject* t = m_teamChatTemp.get())
        t->SetActive(false);
    if (Engine::UITable* table = m_chatTable.get())
        table->Reposition();
    if (Engine::UIScrollView* scroll = m_chatScrollView.get())
        scroll->ResetPosition();
}

void TeamBattleView::Start() {
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(TeamBattleInstance::TEAM_BATTLE_MONSTER_CHANGE_HP,
                              Observers::NotifyCallback(this, &TeamBattleView::ChangeMonsterHP));
        _observing = true;
    }
    // The chat rises above the on-screen keyboard while its input is typed into.
    if (Engine::SceneObject* chat = chatRootMover.get())
        UI::KeyboardMover::Do(chat);
    if (Model::TeamBattleProxy* raid = Proxy())
        ShowBossLabels(raid->GetBossId(), raid->GetCount());
    if (Engine::SceneObject* t = m_teamChatTemp.get())
        t->SetActive(false);
    ShowTab(0);
    SwitchTabOn(0);
    if (Engine::SceneObject* t = m_requestTempView.get())
        t->SetActive(false);
    AddHeroHpBar();
    // Set, not multiplied: a screen opened again in the same battle must not speed it up further.
    if (auto* fight = Fight())
        fight->CurrentSpeed(RaidSpeed);
}

void TeamBattleView::OnDestroy() {
    if (Observers::IFacade* hub = Observers::Facade::Instance(); hub && _observing)
        hub->RemoveObserver(TeamBattleInstance::TEAM_BATTLE_MONSTER_CHANGE_HP,
                            Observers::NotifyCallback(this, &TeamBattleView::ChangeMonsterHP));
    if (_following && chatLink.follow)
        chatLink.follow(this, false);
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->createTeamBattleHandler.Remove(this, &TeamBattleView::CreateTeamBattleHanlder);
        raid->changeTeamBattleMonsterHandler.Remove(this, &TeamBattleView::ChangeTeamBattleMonsterHandler);
        raid->addTeamChatHandler.Remove(this, &TeamBattleView::AddTeamChatHandler);
        raid->addRequestHanler.Remove(this, &TeamBattleView::AddRequestHandler);
        raid->addHeroHpBarHandler.Remove(this, &TeamBattleView::AddHeroHpBar);
        raid->removeHeroHpBarHandler.Remove(this, &TeamBattleView::RemoveHeroHpBar);
    }
    if (auto* fight = Fight()) {
        fight->destroyTeamBattleRewardHandler.Remove(this, &TeamBattleView::DestroyReward);
        fight->createTeamBattleRewardHandler.Remove(this, &TeamBattleView::CreateBoxReward);
    }
    view = nullptr;
    viewList.clear();
}

void TeamBattleView::ShowBossLabels(uint32_t monsterId, uint32_t count) {
    if (auto* l = m_lbKillCount.get())
        l->text(Language::GetLanguageById(WordKillCount, count));
    auto row = Hero::Model::MonsterData::GetMonsterData(monsterId);
    if (!row) {
        if (monsterId != 0)
            MDebug::LogWarning("raid boss " + std::to_string(monsterId) + " has no monster row");
        return;
    }
    if (auto* l = m_lbBossName.get())
        l->text(row->monsterNameWithColor());
    if (auto* l = m_lbLevel.get())
        l->text(Language::GetLanguageById(WordLevel, row->monsterLv));
}

void TeamBattleView::ChangeTeamBattleMonsterHandler(uint32_t monsterId, uint32_t, uint32_t, uint16_t count) {
    ShowBossLabels(monsterId, count);
}

bool TeamBattleView::ChangeMonsterHP(Observers::INotification*) {
    Engine::UIProgressBar* bar = m_sliderHp.get();
    Model::TeamBattleProxy* raid = Proxy();
    if (!bar || !raid || !bar->gameObject()->activeSelf())
        return false;
    float value = raid->GetBossHpScale();
    // A living boss never shows an empty bar.
    if (value > 0 && value < 0.01f)
        value = 0.01f;
    bar->value(value);
    return true;
}

void TeamBattleView::AddHeroHpBar() {
    if (auto* bar = m_sliderHp.get())
        bar->gameObject()->SetActive(true);
}

void TeamBattleView::RemoveHeroHpBar() {
    if (auto* bar = m_sliderHp.get())
        bar->gameObject()->SetActive(false);
}

void TeamBattleView::CreateTeamBattleHanlder(const Protocol::ClientRaidTeamArmy& army) {
    ShowBossLabels(army.monsterindex(), army.count());
}

void TeamBattleView::AddTeamChatHandler(std::string text, bool effect) {
    if (text.empty())
        return;
    auto message = std::make_shared<Protocol::ClientChatInfo>();
    message->set_chattype(ChatTeam);
    message->set_issystem(1);
    message->set_chattxt(std::move(text));
    addChatInfoToDic(message, effect);
    if (Engine::UITable* table = m_chatTable.get())
        table->Reposition();
}

void TeamBattleView::AddChatListHandler(const ChatMessage& message) {
    if (!message || message->chattype() == ChatPrivate)
        return;
    addChatInfoToDic(message, false);
    if (Engine::UITable* table = m_chatTable.get())
        table->Reposition();
}

void TeamBattleView::addChatInfoToDic(const ChatMessage& message, bool effect) {
    auto it = _chatTypeDic.find(message->chattype());
    const int tab = it == _chatTypeDic.end() ? 0 : it->second;
    _chatListDic[tab].push_back(message);
    if (tab == _currentIndex)
        addChatToList(message, effect);
}

void TeamBattleView::addChatToList(const ChatMessage& message, bool effect) {
    Engine::UITable* table = m_chatTable.get();
    Engine::SceneObject* templ = m_teamChatTemp.get();
    if (!table || !templ)
        return;
    if (chatLink.shows && !chatLink.shows(message))
        return;
    const auto& rows = table->gameObject()->children();
    if (static_cast<int>(rows.size()) >= MAX_SHOW_NUMBER)
        Engine::SceneObject::DestroyImmediate(rows.front().get());
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, table->gameObject());
    row->name("line");
    row->SetActive(true);
    DragWith(row, m_chatScrollView.get());
    if (chatLink.fill) {
        chatLink.fill(row, message, effect);
    } else if (auto* label = row->GetComponent<Engine::UILabel>()) {
        label->text(message->has_srcname() && !message->srcname().empty()
                        ? message->srcname() + ":" + message->chattxt()
                        : message->chattxt());
    }
    FitRowToBackground(row);
}

void TeamBattleView::FitRowToBackground(Engine::SceneObject* row) {
    Engine::UIBinder parts(row);
    auto* bg = parts.TryGet<Engine::UISprite>("bg");
    auto* collider = row->GetComponent<Engine::UIBoxCollider>();
    if (!bg || !collider)
        return;
    // The background grows with the rows of the chat bubble, so a message of several lines takes taps on
    // each.
    if (Engine::SceneObject* bubble = row->Find("chatItemView"))
        if (auto* rows = parts.TryGet<Engine::UISprite>("chatItemView/back")) {
            const float textBottom = -bubble->localPosition().y - rows->gameObject()->localPosition().y +
                                     static_cast<float>(rows->height());
            const int needed = static_cast<int>(std::ceil(textBottom)) + RowTextMargin;
            if (needed > bg->height())
                bg->height(needed);
        }
    collider->size = {static_cast<float>(bg->width()), static_cast<float>(bg->height()), 0};
    collider->center = {0, -static_cast<float>(bg->height()) / 2, collider->center.z};
}

void TeamBattleView::ShowTab(int tab) {
    Engine::UITable* table = m_chatTable.get();
    if (table)
        UI::TransformUtil::ClearChildren(table->gameObject(), true);
    _currentIndex = tab;
    for (const ChatMessage& message : _chatListDic[tab]) addChatToList(message, false);
    if (table)
        table->Reposition();
}

void TeamBattleView::ClickToggleHandler(int tab) {
    if (tab < 0 || tab >= TabCount || tab == _currentIndex)
        return;
    if (tab == 1 && !(chatLink.hasGuild && chatLink.hasGuild())) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoGuild));
        SwitchTabOn(_currentIndex);
        return;
    }
    ShowTab(tab);
}

void TeamBattleView::SwitchTabOn(int tab) {
    if (tab < 0 || static_cast<size_t>(tab) >= m_toggleList.size())
        return;
    if (Engine::SceneObject* o = m_toggleList[static_cast<size_t>(tab)].get())
        if (auto* toggle = o->GetComponent<Engine::UIToggle>())
            toggle->value(true);
}

size_t TeamBattleView::TabMessageCount(int tab) const {
    auto it = _chatListDic.find(tab);
    return it == _chatListDic.end() ? 0 : it->second.size();
}

void TeamBattleView::ClickSendHandler() {
    Engine::UIInput* input = m_lbInput.get();
    if (!input)
        return;
    uint32_t type = ChatWorld;
    for (const auto& [chatType, tab] : _chatTypeDic)
        if (tab == _currentIndex)
            type = chatType;
    const uint64_t target = type == ChatTeam && Proxy() ? Proxy()->GetLeaderId() : 0;
    if (chatLink.send)
        chatLink.send(type, input->value(), target);
    else
        MDebug::LogWarning("raid chat line not sent");
    input->value("");
}

void TeamBattleView::AddRequestHandler() {
    Engine::SceneObject* node = requestNode.get();
    Model::TeamBattleProxy* raid = Proxy();
    if (!node || !raid || !node->children().empty() || !raid->ImLeader())
        return;
    AddNewRequest(raid->GetNextRequest());
}

void TeamBattleView::AddNewRequest(const std::optional<Model::TeamBattlePlayerInfo>& player) {
    Engine::SceneObject* node = requestNode.get();
    Engine::SceneObject* templ = m_requestTempView.get();
    if (!player || !node || !templ)
        return;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, node);
    row->name("request");
    row->SetActive(true);
    row->localScale(Engine::Vector3::one());
    row->localPosition(Engine::Vector3::zero());
    row->localRotation(Engine::Quaternion::identity());
    DragWith(row, m_requestScrollView.get());
    if (auto* request = row->GetComponent<TeamBattle::View::TeamBattleRequestView>())
        request->SetRequestData(*player);
}

uint64_t TeamBattleView::ShownRequest() const {
    if (Engine::SceneObject* node = requestNode.get())
        for (const auto& child : node->children())
            if (auto* request = child->GetComponent<TeamBattle::View::TeamBattleRequestView>())
                return request->CharId();
    return 0;
}

void TeamBattleView::ClickAgreeBtn(uint64_t charId) {
    if (auto* c = Controller::TeamBattleController::instance)
        c->C2SOptRaidTeam(Protocol::RTO_AGREE, static_cast<uint32_t>(charId),
                          Proxy() ? Proxy()->GetLeaderId() : 0);
    StartCoroutine(DelayCloseRequest(), "CloseRequestView");
}

void TeamBattleView::ClickRefuseBtn(uint64_t charId) {
    if (auto* c = Controller::TeamBattleController::instance)
        c->C2SOptRaidTeam(Protocol::RTO_REFUSE, static_cast<uint32_t>(charId),
                          Proxy() ? Proxy()->GetLeaderId() : 0);
    StartCoroutine(DelayCloseRequest(), "CloseRequestView");
}

Engine::Task TeamBattleView::DelayCloseRequest() {
    co_await Engine::WaitSeconds(0.5);
    CloseRequestView();
}

void TeamBattleView::CloseRequestView() {
    if (Engine::SceneObject* node = requestNode.get())
        UI::TransformUtil::ClearChildren(node, true);
    AddRequestHandler();
}

std::vector<std::string> TeamBattleView::ChatLines() const {
    std::vector<std::string> out;
    if (Engine::UITable* table = m_chatTable.get())
        for (const auto& row : table->gameObject()->children()) {
            // The chat's row component, or the row's own label.
            if (chatLink.text)
                out.push_back(chatLink.text(row.get()));
            else if (auto* label = row->GetComponent<Engine::UILabel>())
                out.push_back(label->text());
        }
    return out;
}

void TeamBattleView::CreateBoxReward(Engine::SceneObject* effectRoot, Engine::SceneObject* box) {
    Model::TeamBattleProxy* raid = Proxy();
    if (!raid || !effectRoot || !box)
        return;
    auto rewards = raid->GetShowBoxRewardList();
    if (!rewards)
        return;
    const int layer = Engine::LayerMask::NameToLayer("SoldierHeadView");
    for (const Game::GameResData& reward : *rewards) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(effectRoot);
        if (!icon) {
            MDebug::LogWarning("raid box reward icon could not be made");
            continue;
        }
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->isShowName = false;
        icon->GameResData(reward);
        Engine::SceneObject* o = icon->gameObject();
        o->localScale(Engine::Vector3::one());
        o->position(box->position());
        o->SetLayerRecursively(layer);
        Engine::Vector3 up = o->localPosition();
        up.y += 12;
        Engine::TweenPosition::Begin(o, 0.8f, up);
        viewList.emplace_back(o);
        view = o;
    }
    if (auto* cam = Zel::Battle::Controller::BattleCameraController::instance; cam && cam->battleCamera)
        targetTransfrom = cam->battleCamera->gameObject();
}

void TeamBattleView::Update() {
    Engine::SceneObject* camera = targetTransfrom.get();
    Engine::SceneObject* newest = view.get();
    if (camera && newest && !(newest->rotation() == camera->rotation()))
        newest->rotation(camera->rotation());
}

void TeamBattleView::DestroyReward() {
    targetTransfrom = nullptr;
    view = nullptr;
    for (auto& icon : viewList)
        if (Engine::SceneObject* o = icon.get())
            Engine::SceneObject::Destroy(o);
    viewList.clear();
}

void TeamBattleView::ClickBoxBtn() {
    if (auto* ui = UI::UIMgr::Instance())
        ui->Open(RewardViewPath);
}

void TeamBattleView::ClickCloseBtn() {
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordExitAsk), [this] { ConfirmExit(); }, {});
}

void TeamBattleView::ConfirmExit() {
    if (auto* gc = Game::GameController::Instance())
        gc->RequestPlayerList();
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t me = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    const uint64_t leader = Proxy() ? Proxy()->GetLeaderId() : 0;
    if (auto* c = Controller::TeamBattleController::instance)
        c->C2SOptRaidTeam(Protocol::RTO_CANCEL, static_cast<uint32_t>(me), leader);
    else
        MDebug::LogError("raid exit not sent: the raid controller is not running");
}

// --- TeamBattleRewardView

void TeamBattleRewardView::Awake() {
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Engine::UIBinder p(gameObject());
    titleLabel = p.TryGet<Engine::UILabel>("core/title");
    if (Engine::SceneObject* c = gameObject()->Find("core"))
        core = c;
    scrollView = p.TryGet<Engine::UIScrollView>("core/scroll");
    if (Engine::SceneObject* g = gameObject()->Find("core/scroll/grid"))
        rewardResGrid = g;
    if (Engine::SceneObject* t = gameObject()->Find("core/awardItemPrefab"))
        awardItemPrefab = t;
}

void TeamBattleRewardView::Start() {
    if (Engine::SceneObject* t = awardItemPrefab.get())
        t->SetActive(false);
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->addRewardHandler.Add(this, &TeamBattleRewardView::AddRewardHandler);
        _subscribed = true;
        for (const auto& [key, reward] : raid->GetRewardDic()) AddCell(reward);
    }
    LayOut();
    if (auto* l = titleLabel.get())
        l->text(Language::GetLanguageById(WordTitle));
}

void TeamBattleRewardView::LayOut() {
    if (Engine::SceneObject* g = rewardResGrid.get())
        if (auto* grid = g->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    if (Engine::UIScrollView* scroll = scrollView.get())
        scroll->ResetPosition();
}

void TeamBattleRewardView::OnDestroy() {
    if (Model::TeamBattleProxy* raid = Proxy(); raid && _subscribed)
        raid->addRewardHandler.Remove(this, &TeamBattleRewardView::AddRewardHandler);
}

void TeamBattleRewardView::AddCell(const Game::GameResData& reward) {
    Cell cell{reward, {}};
    if (Engine::SceneObject* o =
            TeamBattleRewardCell::Clone(awardItemPrefab.get(), rewardResGrid.get(), reward)) {
        DragWith(o, scrollView.get());
        cell.view = o;
    }
    _rewardViewDic.push_back(std::move(cell));
}

void TeamBattleRewardView::AddRewardHandler(Game::GameResData reward) {
    // One cell per kind and id, as the tally keeps them.
    auto it = std::find_if(_rewardViewDic.begin(), _rewardViewDic.end(), [&](const Cell& c) {
        return c.reward.eGameResType == reward.eGameResType && c.reward.subId == reward.subId;
    });
    if (it == _rewardViewDic.end()) {
        AddCell(reward);
    } else {
        it->reward.count += reward.count;
        // The cell shows the sum as a new reward of the kind.
        if (Engine::SceneObject* o = it->view.get())
            TeamBattleRewardCell::Fill(o, it->reward);
    }
    LayOut();
}

std::vector<Game::GameResData> TeamBattleRewardView::Shown() const {
    std::vector<Game::GameResData> out;
    for (const Cell& c : _rewardViewDic) out.push_back(c.reward);
    return out;
}

void TeamBattleRewardView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void TeamBattleRewardView::RealClose() {
    if (auto* ui = UI::UIMgr::Instance())
        ui->Close(TeamBattleView::RewardViewPath);
}

// --- TeamBattleRewardAlertView

void TeamBattleRewardAlertView::Awake() {
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Engine::UIBinder p(gameObject());
    titleLabel = p.TryGet<Engine::UILabel>("core/title");
    promptLabel = p.TryGet<Engine::UILabel>("core/prompt");
    if (Engine::SceneObject* c = gameObject()->Find("core"))
        core = c;
    if (Engine::SceneObject* g = gameObject()->Find("core/grid"))
        rewardResGrid = g;
    if (Engine::SceneObject* t = gameObject()->Find("core/awardItemPrefab")) {
        awardItemPrefab = t;
        t->SetActive(false);
    }
}

void TeamBattleRewardAlertView::SetTexts(const std::string& title, const std::string& prompt) {
    if (auto* l = titleLabel.get())
        l->text(title);
    if (auto* l = promptLabel.get())
        l->text(prompt);
}

void TeamBattleRewardAlertView::CloneRewardResItem(const Game::GameResData& reward) {
    TeamBattleRewardCell::Clone(awardItemPrefab.get(), rewardResGrid.get(), reward);
    if (Engine::SceneObject* g = rewardResGrid.get())
        if (auto* grid = g->GetComponent<Engine::UIGrid>())
            grid->Reposition();
}

size_t TeamBattleRewardAlertView::CellCount() const {
    Engine::SceneObject* grid = rewardResGrid.get();
    return grid ? grid->children().size() : 0;
}

void TeamBattleRewardAlertView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void TeamBattleRewardAlertView::RealClose() {
    if (auto* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::TeamBattle::View::Battle
