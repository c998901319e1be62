/*
 * Shows the country war's rankings and their rewards in two views: a tabbed one for either stage,
 * and one that puts championship players beside the rewards of their places. Both subscribe to the
 * proxy's ranking event in Start and then ask the controller for data. If the held ranking is
 * still fresh they fill at once, otherwise the event fills them when the reply is stored. Rows are
 * not created here: the views fill the row components already under their grids and hide the ones
 * left over, so the number of those children limits what can be shown.
 */
#include "crossserver/serverwar/ServerWarRankView.h"

#include <algorithm>
#include <string>

#include "crossserver/serverwar/ServerWarController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroData.h"
#include "social/friend/FriendDetailInfoView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::ServerWar::View {

using GameBase::Language::Language;
using Model::ServerWarProxy;
using Model::ServerWarRankData;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

namespace {
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
Controller::ServerWarController* Wars() {
    return Controller::ServerWarController::Instance();
}
void Relay(Engine::SceneObject* o) {
    if (auto* g = o ? o->GetComponent<Engine::UIGrid>() : nullptr)
        g->Reposition();
}
// Collects the component from the direct children, in child order, passing over children without
// it. That order decides which row gets which place. A null grid gives an empty list.
template <class T>
std::vector<T*> ChildrenOf(Engine::SceneObject* grid) {
    std::vector<T*> out;
    if (grid)
        for (const auto& child : grid->children())
            if (auto* c = child->GetComponent<T>())
                out.push_back(c);
    return out;
}
void ShowHeroIcon(Engine::UISprite* s, uint32_t heroId) {
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    // An unknown hero id leaves the sprite as it was.
    if (!s || !row)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        s->atlas(ui->GetAtlas(row->iconAtlas100));
    s->spriteName(row->iconName);
}
// The ranking entries of the chosen stage, or null without a proxy or before the first reply. The
// pointer leads into the message the proxy holds, so it must not be kept past the current call:
// the next reply replaces that message.
const google::protobuf::RepeatedPtrField<Model::Player>* Items(bool jifen) {
    const ServerWarProxy* proxy = ServerWarProxy::Instance();
    if (!proxy)
        return nullptr;
    if (jifen)
        return proxy->JifenRankData() ? &proxy->JifenRankData()->item() : nullptr;
    return proxy->ZhengbaRankData() ? &proxy->ZhengbaRankData()->item() : nullptr;
}
constexpr const char* kCountdown = "Countdown";
}  // namespace

void ShowRewardIcons(Engine::SceneObject* grid, const std::vector<Game::GameResData>& rewards) {
    if (!grid)
        return;
    // Old icons go first, so that filling a reused row again does not add to the earlier rewards.
    UI::TransformUtil::ClearChildren(grid, true);
    for (const Game::GameResData& reward : rewards) {
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid, false);
        if (!icon)
            continue;
        icon->isShowCount = true;
        icon->isShowName = true;
        if (Engine::UILabel* name = icon->nameLabel.get()) {
            name->gameObject()->localPosition({0, -65, 0});
            name->fontSize(26);
        }
        icon->GameResData(reward);
    }
    Relay(grid);
}

void ShowFlag(PlayerInfoMsg::View::NationalSpriteTemp* flag, uint32_t nationalId) {
    if (flag)
        flag->setInfo(nationalId, false);
}

// --- a ranking row

void ServerWarRankItemView::Awake() {
    Bind();
    RegisterMessage("ClickAvatar", [this](const Engine::MessageArg&) { ClickAvatar(); });
}

// Looks the parts up once. The setters call this as well as Awake, so a row can be filled before
// its Awake has run.
void ServerWarRankItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    labelRank = Part<Engine::UILabel>(o, "labelRank");
    labelServer = Part<Engine::UILabel>(o, "labelServer");
    labelName = Part<Engine::UILabel>(o, "labelName");
    labelPower = Part<Engine::UILabel>(o, "labelPower");
    labelScore = Part<Engine::UILabel>(o, "labelScore");
    avatarSprite = Part<Engine::UISprite>(o, "avatarSprite");
    nationalSprite = Part<PlayerInfoMsg::View::NationalSpriteTemp>(o, "nationalSprite");
}

// Null empties and hides the row, which is how the view gets rid of unused ones.
void ServerWarRankItemView::ClientServerWarPlayer(const Model::Player* player) {
    Bind();
    if (!player) {
        _clientServerWarPlayer.reset();
        gameObject()->SetActive(false);
        return;
    }
    // A copy is kept because a click may come long after the ranking message that the pointer
    // leads into has been replaced.
    _clientServerWarPlayer = *player;
    gameObject()->SetActive(true);
    const auto& b = player->battle_player();
    Label(labelRank, Language::GetLanguageById(14810074, player->rank()));
    Label(labelServer, b.server_name());
    Label(labelName, b.charname());
    Label(labelPower, Language::GetLanguageById(14810058, b.effect64()));
    Label(labelScore, Language::GetLanguageById(14810072, player->score()));
    ShowHeroIcon(avatarSprite.get(), b.photo());
    ShowFlag(nationalSprite.get(), b.nationalid());
}

// Opens the detail card of the player in this row; on my own row a short notice appears instead. A
// row without a player ignores the click.
void ServerWarRankItemView::ClickAvatar() {
    if (!_clientServerWarPlayer)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    const auto& b = _clientServerWarPlayer->battle_player();
    // Ids of different servers may meet: only the same id with the same name is me.
    if (me && b.charid() == me->charId && b.charname() == me->playerName) {
        UI::Alert::FlyWordErr(Word(14810076));
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The card is filled only if it could be opened.
    if (auto* card = ui ? ui->Open<Friend::View::FriendDetailInfoView>(
                              Friend::View::FriendDetailInfoView::m_strPrefabPath)
                        : nullptr)
        card->CreateFormationHeros(*_clientServerWarPlayer);
}

// --- a reward row

void ServerWarRankRewardItemView::Awake() {
    Bind();
}

void ServerWarRankRewardItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    labelRank = UI::ViewParts::Part<Engine::UILabel>(gameObject(), "labelRank");
    rewardGrid = gameObject()->Find("rewardGrid");
}

// Builds the caption from the end of the row before. After a row for rank 3, a row for rank 10
// reads "4-" with "10" on the next line, while a row for rank 4 reads just "4". Without a previous
// row only the row's own rank is shown. The ranks are unsigned, so the difference is meaningful
// only when they ascend.
std::string ServerWarRankRewardItemView::RankText(const ServerWarRankData* prev,
                                                  const ServerWarRankData& current) {
    if (prev && current.rank - prev->rank >= 2)
        return std::to_string(prev->rank + 1) + "-\n" + std::to_string(current.rank);
    return std::to_string(current.rank);
}

// Shows the rewards only; the caption also needs the preceding row and is set by SetData.
void ServerWarRankRewardItemView::SetServerWarRankData(ServerWarRankData::Ptr row) {
    Bind();
    _serverWarRankData = std::move(row);
    if (!_serverWarRankData) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    ShowRewardIcons(rewardGrid.get(), _serverWarRankData->rewards);
}

void ServerWarRankRewardItemView::SetData(const ServerWarRankData* prev,
                                          const ServerWarRankData::Ptr& current) {
    SetServerWarRankData(current);
    // The row is already hidden at this point, and RankText needs a real row.
    if (!current)
        return;
    Label(labelRank, Language::GetLanguageById(14810074, RankText(prev, *current)));
}

// --- the ranking view

void ServerWarRankView::Awake() {
    core = gameObject()->FindChild("core");
    UI::ViewParts::RegisterHandlers(*this, {{"ClickClose", &ServerWarRankView::ClickClose},
                                            {"RealClose", &ServerWarRankView::RealClose}});
    Engine::SceneObject* v = gameObject();
    using UI::ViewParts::Part;
    // The panel and the scroll view are two components of the same object: the first is used for
    // clipping and visibility, the second for returning to the top.
    rankPanel = Part<Engine::UIPanel>(v, "core/rankPanel");
    rewardPanel = Part<Engine::UIPanel>(v, "core/rewardPanel");
    rankScrollView = Part<Engine::UIScrollView>(v, "core/rankPanel");
    rewardScrollView = Part<Engine::UIScrollView>(v, "core/rewardPanel");
    rankItemViewGrid = v->Find("core/rankPanel/rankItemViewGrid");
    rewardItemViewGrid = v->Find("core/rewardPanel/rewardItemViewGrid");
    jifenAndZhengBaBg = Part<Engine::UISprite>(v, "core/jifenAndZhengBaBg");
    labelRank = Part<Engine::UILabel>(v, "core/labelRank");
    labelScore = Part<Engine::UILabel>(v, "core/labelScore");
    labelReward = Part<Engine::UILabel>(v, "core/labelReward");
    bgReward = v->Find("core/bgReward");
    tabGrid = v->Find("core/tabGrid");
    jifenObj = v->Find("core/jifenObj");
    zhengbaObj = v->Find("core/zhengbaObj");
    RegisterMessage("ClickToggleHandler",
                    [this](const Engine::MessageArg&) { ClickToggleHandler(Engine::UIToggle::current()); });
}

// Lays the view out for its stage, prepares the tabs, then subscribes and requests the ranking.
// The layout, the tabs and the subscription all depend on isJifen, so it has to be settled before
// this runs.
void ServerWarRankView::Start() {
    Engine::SceneObject* v = gameObject();
    for (const auto* l : {&labelRank, &labelScore, &labelReward}) Label(*l, "");
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    const float y = isJifen ? JIFEN_PANEL_Y : ZHENGBA_PANEL_Y;
    const float height = isJifen ? JIFEN_PANEL_HEIGHT : ZHENGBA_PANEL_HEIGHT;
    for (const auto* p : {&rankPanel, &rewardPanel})
        if (Engine::UIPanel* panel = p->get()) {
            Engine::SceneObject* o = panel->gameObject();
            Engine::Vector3 pos = o->localPosition();
            // Only the height on screen and the clip height differ between the stages; the other
            // coordinates are kept.
            o->localPosition({pos.x, y, pos.z});
            Engine::Vector4 clip = panel->baseClipRegion();
            panel->baseClipRegion({clip.x, clip.y, clip.z, height});
        }
    if (Engine::UISprite* bg = jifenAndZhengBaBg.get())
        bg->height(static_cast<int>(isJifen ? JIFEN_BG_HEIGHT : ZHENGBA_BG_HEIGHT));
    Show(jifenObj, isJifen);
    Show(zhengbaObj, !isJifen);
    // Tabs 0 to 3 are the four countries in the score stage, and tab 4 holds the rewards. The
    // championship has a single ranking, so its tab 0 gets another caption and tabs 1 to 3 are
    // hidden below.
    const uint32_t captions[TAB_COUNT] = {isJifen ? 100100501u : 14810069u, 100100502, 100100503, 100100504,
                                          14810070};
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    Engine::UIBinder parts(v);
    toggleList.clear();
    toggleLableList.clear();
    for (int i = 0; i < TAB_COUNT; ++i) {
        const std::string tab = "core/tabGrid/tab" + std::to_string(i);
        // An entry is added even when the tab's object is not found, so that a position in the
        // list stays equal to the tab number, which ClickToggleHandler relies on.
        toggleList.emplace_back(parts.TryGet<Engine::UIToggle>(tab));
        toggleLableList.emplace_back(parts.TryGet<Engine::UILabel>(tab + "/label"));
        Show(toggleList.back(), isJifen || i == 0 || i == 4);
        if (Engine::UILabel* caption = toggleLableList.back().get())
            caption->text(Word(captions[i]));
        if (Engine::UIToggle* t = toggleList.back().get())
            t->group = group;
    }
    Relay(tabGrid.get());
    // Set here rather than left to the toggle's message, so that a default index without a toggle
    // still counts: SetRankData shows the rewards for an index outside 0 to 3.
    _currentSelectedIndex = _defaultSelectedIndex;
    if (_defaultSelectedIndex >= 0 && _defaultSelectedIndex < TAB_COUNT)
        if (Engine::UIToggle* t = toggleList[_defaultSelectedIndex].get())
            t->value(true);
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    // Subscribed before the request goes out, so the reply cannot arrive unheard.
    if (proxy) {
        if (isJifen)
            proxy->updateJifenRankDataHandler.Add(this, &ServerWarRankView::InitData);
        else
            proxy->updateZhengbaRankDataHandler.Add(this, &ServerWarRankView::InitData);
        m_registered = true;
    }
    auto* c = Wars();
    // True means that nothing was sent and hence no event will follow, so the view has to fill
    // itself from the held data.
    const bool fresh = c && (isJifen ? c->DoRequestJifenRankData() : c->DoRequestZhengbaRankData());
    if (fresh)
        InitData();
}

void ServerWarRankView::OnDestroy() {
    // Removes from both events, so the clean-up does not depend on which stage was shown.
    if (m_registered)
        if (ServerWarProxy* proxy = ServerWarProxy::Instance()) {
            proxy->updateJifenRankDataHandler.Remove(this, &ServerWarRankView::InitData);
            proxy->updateZhengbaRankDataHandler.Remove(this, &ServerWarRankView::InitData);
        }
}

// Runs for fresh held data and again whenever a new ranking is stored while the view is open. My
// own rank and score are shown for the score stage only.
void ServerWarRankView::InitData() {
    if (isJifen)
        if (const ServerWarProxy* proxy = ServerWarProxy::Instance()) {
            const std::string country =
                UI::GameUtil::GetCountryName(static_cast<uint32_t>(proxy->GetECountry()));
            // Rank 0 stands for being unranked and gets a fixed text in place of the country and
            // number.
            Label(labelRank, proxy->JifenRank()
                                 ? Language::GetLanguageById(14810071, country, proxy->JifenRank())
                                 : Word(14810075));
            Label(labelScore, Language::GetLanguageById(14810072, proxy->Score()));
        }
    // Restarted under one name, so that a second ranking does not leave two countdowns writing to
    // the same label.
    RestartCoroutine(Countdown(), kCountdown);
    SetRankData();
}

// Asks for the remaining time anew on each pass instead of counting down itself, so late frames
// add no drift. The first pass runs without waiting. Once less than a second is left, the label
// and its background are hidden and the loop ends; only another InitData starts it again.
Engine::Task ServerWarRankView::Countdown() {
    for (;;) {
        const int t = ServerWarUtil::JifenWarLeftSecond();
        if (t < 1) {
            Show(labelReward, false);
            Show(bgReward, false);
            co_return;
        }
        Show(labelReward, true);
        Show(bgReward, true);
        Label(labelReward, Language::GetLanguageById(14810073, UI::TimeUtil::FormatTimeToDHMSCN(t)));
        co_await Engine::WaitSeconds(1.0);
    }
}

void ServerWarRankView::ClickToggleHandler(Engine::UIToggle* uiToggle) {
    // Switching tabs also concerns the toggle being turned off; only the one now on may choose the
    // page.
    if (!uiToggle || !uiToggle->value())
        return;
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i].get() == uiToggle) {
            _currentSelectedIndex = static_cast<int>(i);
            SetRankData();
            return;
        }
}

// Fills the page of the current tab: rewards for an index outside 0 to 3, otherwise the ranking.
// It works from the data held at the moment, and a missing ranking simply hides all the rows.
void ServerWarRankView::SetRankData() {
    const int i = _currentSelectedIndex;
    if (i < 0 || i > 3) {
        Show(rankPanel, false);
        Show(rewardPanel, true);
        // The rewards come from the config table and not from the server, so they are filled on
        // the first visit only. Later visits just scroll back to the top.
        if (!_isInitedRewardView) {
            _isInitedRewardView = true;
            const auto rows = ServerWarRankData::GetServerWarRankData(
                isJifen ? EServerWarRankType::Jifen : EServerWarRankType::ZhengbaPersonal);
            const auto items = RewardRows();
            // Row k also gets table row k - 1, from which its caption takes the start of the
            // range. For table ranks 1, 3 and 10, the third row receives 3 and 10 and reads 4 to
            // 10. Rows past the table's end or past MAX_REWARD_COUNT receive null and hide.
            for (size_t k = 0; k < items.size(); ++k)
                items[k]->SetData(
                    k > 0 && k - 1 < rows.size() ? rows[k - 1].get() : nullptr,
                    k < rows.size() && k < static_cast<size_t>(MAX_REWARD_COUNT) ? rows[k] : nullptr);
            Relay(rewardItemViewGrid.get());
        }
        if (Engine::UIScrollView* scroll = rewardScrollView.get())
            scroll->ResetPosition();
        return;
    }
    Show(rankPanel, true);
    Show(rewardPanel, false);
    // Pointers into the proxy's message suffice here, since the rows copy their player before this
    // method returns.
    std::vector<const Model::Player*> list;
    if (const auto* items = Items(isJifen))
        for (const Model::Player& p : *items) {
            if (list.size() >= static_cast<size_t>(MAX_RANK_COUNT))
                break;
            // Countries count from 1 and tabs from 0, so tab 2 lists country 3. The championship
            // takes everyone, whatever the tab. The limit above counts accepted players, so
            // entries of other countries use up no places.
            if (!isJifen || p.country() == static_cast<uint32_t>(i + 1))
                list.push_back(&p);
        }
    const auto rows = RankRows();
    // Goes through the rows and not the players, so rows left from a longer list are cleared and
    // surplus players are dropped.
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k]->ClientServerWarPlayer(k < list.size() ? list[k] : nullptr);
    Relay(rankItemViewGrid.get());
    if (Engine::UIScrollView* scroll = rankScrollView.get())
        scroll->ResetPosition();
}

std::vector<ServerWarRankItemView*> ServerWarRankView::RankRows() const {
    return ChildrenOf<ServerWarRankItemView>(rankItemViewGrid.get());
}

std::vector<ServerWarRankRewardItemView*> ServerWarRankView::RewardRows() const {
    return ChildrenOf<ServerWarRankRewardItemView>(rewardItemViewGrid.get());
}

// --- the championship's reward ranking

void ZhengbaRankItemView::SetData(const ServerWarRankData::Ptr& serverWarRankData,
                                  const Model::Player* clientServerWarPlayer) {
    const ServerWarRankData::Ptr& row = serverWarRankData;
    const Model::Player* player = clientServerWarPlayer;
    Bind();
    // A row needs both a player and a reward; if either is missing it is cleared and hidden.
    if (!row || !player) {
        _serverWarRankData = nullptr;
        _clientServerWarPlayer.reset();
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    _serverWarRankData = row;
    _clientServerWarPlayer = *player;
    Label(labelRank, Language::GetLanguageById(14810074, player->rank()));
    Label(labelServer, player->battle_player().server_name());
    Label(labelName, player->battle_player().charname());
    ShowRewardIcons(rewardGrid.get(), row->rewards);
}

void ZhengbaRankItemView::Awake() {
    Bind();
}

void ZhengbaRankItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    labelRank = Part<Engine::UILabel>(o, "labelRank");
    labelServer = Part<Engine::UILabel>(o, "labelServer");
    labelName = Part<Engine::UILabel>(o, "labelName");
    rewardGrid = o->Find("rewardGrid");
}

void ZhengbaRankView::Awake() {
    core = gameObject()->FindChild("core");
    descLabel = UI::ViewParts::Part<Engine::UILabel>(gameObject(), "core/descLabel");
    rankItemViewGrid = gameObject()->Find("core/rankScrollView/rankItemViewGrid");
    rankScrollView = UI::ViewParts::Part<Engine::UIScrollView>(gameObject(), "core/rankScrollView");
    UI::ViewParts::RegisterHandlers(
        *this, {{"ClickClose", &ZhengbaRankView::ClickClose}, {"RealClose", &ZhengbaRankView::RealClose}});
}

void ZhengbaRankView::Start() {
    // Hidden until SetRankData has filled the rows, so their unfilled state does not show while
    // the request is under way.
    Show(rankItemViewGrid, false);
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Label(descLabel, Word(14810138));
    if (ServerWarProxy* proxy = ServerWarProxy::Instance()) {
        proxy->updateZhengbaRankDataHandler.Add(this, &ZhengbaRankView::SetRankData);
        m_registered = true;
    }
    // With fresh held data no event will come, so the rows are filled directly.
    if (auto* c = Wars(); c && c->DoRequestZhengbaRankData())
        SetRankData();
}

void ZhengbaRankView::OnDestroy() {
    if (m_registered)
        if (ServerWarProxy* proxy = ServerWarProxy::Instance())
            proxy->updateZhengbaRankDataHandler.Remove(this, &ZhengbaRankView::SetRankData);
}

void ZhengbaRankView::SetRankData() {
    // Each ranked player beside the reward row whose range of places holds his rank, in ranking order.
    std::vector<std::pair<ServerWarRankData::Ptr, const Model::Player*>> pairs;
    if (const auto* items = Items(false))
        for (const Model::Player& p : *items) {
            if (pairs.size() >= static_cast<size_t>(MAX_RANK_COUNT))
                break;
            // Players whose rank no reward row covers, rank 0 included, are left out, and the next
            // player moves up without a gap. With reward rows for ranks 1, 3 and 10, the players
            // ranked 2 and 3 both get row 3, and one ranked 11 is not listed.
            if (auto row = ServerWarRankData::GetServerWarRankDataByRank(EServerWarRankType::ZhengbaAllServer,
                                                                         p.rank()))
                pairs.emplace_back(std::move(row), &p);
        }
    const auto rows = Rows();
    for (size_t k = 0; k < rows.size(); ++k) {
        if (k < pairs.size())
            rows[k]->SetData(pairs[k].first, pairs[k].second);
        else
            rows[k]->SetData(nullptr, nullptr);
    }
    Engine::SceneObject* grid = rankItemViewGrid.get();
    // Undoes the hiding done in Start, also when no player qualified; the grid is then shown with
    // its rows hidden.
    if (grid)
        grid->SetActive(true);
    Relay(grid);
}

std::vector<ZhengbaRankItemView*> ZhengbaRankView::Rows() const {
    return ChildrenOf<ZhengbaRankItemView>(rankItemViewGrid.get());
}

// Closing takes two steps: the animation plays first, and the view is closed through the message
// named here. The name must match the one registered in Awake, or the view would stay open.
void ServerWarRankView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerWarRankView::RealClose() {
    // Closes by prefab path, so the view has to have been opened under the same path.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

// The same two steps as in the tabbed view, with this class's own RealClose registered for the
// message.
void ZhengbaRankView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ZhengbaRankView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::ServerWar::View
