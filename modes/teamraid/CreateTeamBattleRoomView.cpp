/*
 * Lets the player page through the raid battles and create a team room for the one shown.
 * currentBattleIndex selects the battle: the arrow handlers move it and UpdateUI repaints the
 * labels, rewards and hero figure from its row. Creating only sends a request; the screen gives
 * way to the room view when the proxy's createRoomHandler event arrives. Going back plays a
 * closing animation first and then opens the main raid view. Start adds the event handlers and
 * OnDestroy takes them off again.
 */
#include "modes/teamraid/CreateTeamBattleRoomView.h"

#include "battle/team/TeamBattleData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "items/model/ItemProxy.h"
#include "modes/teamraid/TeamBattleMainView.h"
#include "modes/teamraid/TeamRaidCommon.h"
#include "modes/teamraid/TeamRaidFigure.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

using GameBase::Language::Language;

namespace Zel::TeamBattle::View {

using namespace Raid;

namespace {
using UI::ViewParts::Label;
}  // namespace

// The handlers are reached by message name, so these strings must match what the senders use;
// "CloseHandler" is the name ClickBackHandler hands to the closing animation.
void CreateTeamBattleRoomView::Awake() {
    RegisterMessage("ClickLeftHandler", [this](const Engine::MessageArg&) { ClickLeftHandler(); });
    RegisterMessage("ClickRightHandler", [this](const Engine::MessageArg&) { ClickRightHandler(); });
    RegisterMessage("ClickCreateHandler", [this](const Engine::MessageArg&) { ClickCreateHandler(); });
    RegisterMessage("ClickBackHandler", [this](const Engine::MessageArg&) { ClickBackHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    Engine::UIBinder p(gameObject());
    if (Engine::SceneObject* c = gameObject()->Find("core"))
        core = c;
    if (Engine::SceneObject* f = gameObject()->Find("core/figure"))
        m_heroModelRoot = f;
    m_btnLeft = p.TryGet<Engine::UIButton>("core/btnLeft");
    m_btnRight = p.TryGet<Engine::UIButton>("core/btnRight");
    m_btnSure = p.TryGet<Engine::UIButton>("core/btnSure");
    m_btnBack = p.TryGet<Engine::UIButton>("core/btnBack");
    m_lbTargetTitle = p.TryGet<Engine::UILabel>("core/targetTitle");
    m_lbBattleName = p.TryGet<Engine::UILabel>("core/name");
    m_lbDescription = p.TryGet<Engine::UILabel>("core/description");
    m_lbRewardTitle = p.TryGet<Engine::UILabel>("core/rewardTitle");
    m_lbNeedLevel = p.TryGet<Engine::UILabel>("core/level");
    m_lbResidueTimes = p.TryGet<Engine::UILabel>("core/residue");
    m_lbSureBtn = p.TryGet<Engine::UILabel>("core/btnSure/label");
    m_grid = p.TryGet<Engine::UIGrid>("core/rewards/grid");
    m_scrollView = p.TryGet<Engine::UIScrollView>("core/rewards");
    heroLight = p.TryGet<Engine::UITexture>("core/heroLight");
    texture_bg = p.TryGet<Engine::UITexture>("core/texture_bg");
}

void CreateTeamBattleRoomView::Start() {
    LoadTexture(heroLight.get(), HERO_LIGHT);
    LoadTexture(texture_bg.get(), TEXTURE_BG);
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // m_subscribed records that the handler was really added, so OnDestroy removes it only in that
    // case.
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->createRoomHandler.Add(this, &CreateTeamBattleRoomView::CreateRoomView);
        m_subscribed = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &CreateTeamBattleRoomView::OnBaseRes);
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
        items->Event_CombineChipHandler.Add(this, &CreateTeamBattleRoomView::SetCombineInfo);
    UpdateUI(currentBattleIndex);
    SetCombineInfo();
}

// Mirrors the subscriptions of Start. A handler added there needs its removal here, or the event
// would keep a callback to a destroyed view.
void CreateTeamBattleRoomView::OnDestroy() {
    if (Model::TeamBattleProxy* raid = Proxy(); raid && m_subscribed)
        raid->createRoomHandler.Remove(this, &CreateTeamBattleRoomView::CreateRoomView);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &CreateTeamBattleRoomView::OnBaseRes);
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
        items->Event_CombineChipHandler.Remove(this, &CreateTeamBattleRoomView::SetCombineInfo);
}

// The old and new values are ignored because SetCombineInfo reads the current count itself.
void CreateTeamBattleRoomView::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::RaidTeamCount)
        SetCombineInfo();
}

// Also the callback of the item proxy's combine event, so it takes no arguments. Shows 0 while
// there is no game proxy.
void CreateTeamBattleRoomView::SetCombineInfo() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    Label(m_lbResidueTimes, Language::GetLanguageById(
                                WordResidue, game ? game->GetBaseRes(Game::EBaseResType::RaidTeamCount) : 0));
}

// The fixed captions are set before the row lookup, so they appear even when the row is missing.
// In that case the other parts keep what they showed before.
void CreateTeamBattleRoomView::UpdateUI(uint32_t index) {
    Label(m_lbTargetTitle, Language::GetLanguageById(WordTargetTitle));
    Label(m_lbRewardTitle, Language::GetLanguageById(WordRewardTitle));
    Label(m_lbSureBtn, Language::GetLanguageById(WordCreate));
    auto row = Model::TeamBattleData::GetTeamBattleDataByIndex(index);
    if (!row) {
        GameBase::MDebug::LogWarning("raid create screen: config/raid has no row " + std::to_string(index));
        return;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game proxy the level counts as 0. The comparison is inclusive: with needlv 30,
    // level 30 gets WordLevelMet and level 29 gets WordLevelShort.
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    Label(m_lbNeedLevel,
          Language::GetLanguageById(level >= row->needlv ? WordLevelMet : WordLevelShort, row->needlv));
    Label(m_lbBattleName, Language::GetLanguageById(row->NameWordId()));
    Label(m_lbDescription, Language::GetLanguageById(row->explain));
    CreateItems(row->reward);
    CreateHeroSoldier(row->icon);
}

void CreateTeamBattleRoomView::CreateItems(const std::vector<Game::GameResData>& rewards) {
    Engine::UIGrid* grid = m_grid.get();
    if (!grid)
        return;
    // The icons of the battle shown before go first, otherwise paging would pile up rewards in the
    // grid.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    // The cap counts rewards tried, not icons made: one whose icon can't be created is skipped but
    // still uses up a place.
    for (size_t i = 0; i < rewards.size() && i < MaxRewards; ++i) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(grid->gameObject());
        if (!icon)
            continue;
        icon->isEnabledCollider = true;
        icon->isShowCount = true;
        icon->isShowResDrop = true;
        // The callback holds a Ref instead of a bare this and asks it again on the click, which
        // does nothing once the Ref yields no view.
        Engine::Ref<CreateTeamBattleRoomView> self(this);
        icon->onClickAction1 = [self](UI::GameResBigView* v) {
            if (CreateTeamBattleRoomView* view = self.get())
                view->ClickGameResBigView(v);
        };
        icon->GameResData(rewards[i]);
    }
    // Laid out once, after the last icon is in; then the scroll view is reset so that a new battle
    // doesn't inherit the old scroll position.
    grid->Reposition();
    if (Engine::UIScrollView* scroll = m_scrollView.get())
        scroll->ResetPosition();
}

void CreateTeamBattleRoomView::ClickGameResBigView(UI::GameResBigView* icon) {
    if (icon)
        UI::UIUtil::ShowResTips(icon->GameResData(), Game::ResTipsType::Normal);
}

// Replaces the previous figure under the model root. The new one gets this view's panel sorting
// order, or 0 when the object has no panel.
void CreateTeamBattleRoomView::CreateHeroSoldier(uint32_t heroId) {
    Engine::SceneObject* root = m_heroModelRoot.get();
    if (!root)
        return;
    UI::TransformUtil::ClearChildren(root, true);
    const auto* panel = gameObject()->GetComponent<Engine::UIPanel>();
    ShowFigure(root, panel ? panel->sortingOrder() : 0, heroId);
}

// Asks the model root instead of a stored id, so there is no second copy to keep in step with the
// figure.
uint32_t CreateTeamBattleRoomView::ShownFigure() const {
    return FigureHero(m_heroModelRoot.get());
}

void CreateTeamBattleRoomView::ClickLeftHandler() {
    // The zero test must come first: the lookup takes a uint32_t, so 0 - 1 would arrive as
    // 4294967295.
    if (currentBattleIndex == 0 || !Model::TeamBattleData::GetTeamBattleDataByIndex(currentBattleIndex - 1))
        return;
    UpdateUI(--currentBattleIndex);
}

// The table itself sets the upper end: with rows 0 to 2 and index 2, the lookup of 3 gives null
// and the index stays. It moves only after the neighbour is known to exist.
void CreateTeamBattleRoomView::ClickRightHandler() {
    if (!Model::TeamBattleData::GetTeamBattleDataByIndex(currentBattleIndex + 1))
        return;
    UpdateUI(++currentBattleIndex);
}

// Sends the row's id, not the paging index. Nothing closes here; the screen stays open until
// CreateRoomView runs.
void CreateTeamBattleRoomView::ClickCreateHandler() {
    auto row = Model::TeamBattleData::GetTeamBattleDataByIndex(currentBattleIndex);
    if (!row)
        return;
    if (Controller::TeamBattleController* c = Control())
        c->C2SCreateRaidTeam(row->id);
}

// Only starts the animation; the actual closing is left to CloseHandler, passed by its message
// name.
void CreateTeamBattleRoomView::ClickBackHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "CloseHandler",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void CreateTeamBattleRoomView::CloseHandler() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // No member of this view is touched after Close; the rest uses the local manager pointer and a
    // static path.
    ui->Close(PrefabPath);
    ui->Open(TeamBattleMainView::PrefabPath);
}

// The member map is ignored, as the event alone is the signal to move on. Unlike the way back,
// this swap plays no closing animation.
void CreateTeamBattleRoomView::CreateRoomView(const Model::TeamBattleProxy::MemberDic&) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    ui->Close(PrefabPath);
    ui->Open(Controller::TeamBattleController::RoomViewPath);
}

}  // namespace Zel::TeamBattle::View
