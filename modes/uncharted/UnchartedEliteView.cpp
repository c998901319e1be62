/*
 * Shows the elite bosses as a list of toggles and fills a detail area for the chosen one.
 * BuildList reads the player's progress from the proxy, gives each boss it lists a status, creates
 * its item and focuses the one to play next. Toggles and that first focus both lead to
 * ClickEliteItem, which either reports why a boss is locked or hands the item to Select. Select
 * records the item in m_current, and ClickChallenge later passes that item to the controller. Two
 * named coroutines move the list, one watching the automatic centring and one running while an
 * arrow is held.
 */
#include "modes/uncharted/UnchartedEliteView.h"

#include "battle/MapData.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/mapnew/MapRewardData.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "modes/uncharted/UnchartedViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Uncharted::View {

using Controller::UnchartedController;
using GameBase::Language::Language;
using Status = UnchartedController::EliteStatus;

namespace {
// An id without hero data gives an empty name, so callers can put the result straight into a text.
std::string BossName(uint32_t heroId) {
    auto hero = Hero::Model::HeroData::GetHeroData(heroId);
    return hero ? hero->NameWithColor() : std::string();
}
}  // namespace

// Can be called again on the same item: child objects are looked up once, while the icon, grey
// state and lock note are made anew from the arguments. Without a row it returns before touching
// the visuals.
void UnchartedEliteItemView::Init(EliteRow row, EliteRow prev, EliteStatus status) {
    m_row = std::move(row);
    m_prev = std::move(prev);
    m_status = status;
    if (!m_row)
        return;
    if (!gameResBigViewParent) {
        gameResBigViewParent = gameObject()->Find("icon");
        limitGo = gameObject()->Find("limit");
        if (Engine::SceneObject* label = gameObject()->Find("limit/label"))
            limitLabel = label->GetComponent<Engine::UILabel>();
    }
    Engine::SceneObject* holder = gameResBigViewParent.get();
    // The icon of an earlier Init is removed first, or a second call would stack two icons in the
    // holder.
    ClearChildren(holder);
    auto* icon = UI::GameResUtil::GetGameResBigView(holder);
    if (icon) {
        icon->isShowName = true;
        // The icon's own collider is switched off, so a tap on the picture is not taken by it and
        // can count for the list item.
        icon->isEnabledCollider = false;
        icon->Scale(80);
        icon->GameResData({Game::EGameResType::HERO, m_row->bossId, 1});
    }
    // Inside this class Status() is a member function, yet "Status::" still finds the alias above,
    // because a name before "::" is looked up among types and namespaces only.
    const bool open = status == Status::Attacked || status == Status::CanAttack;
    if (icon) {
        if (open)
            icon->SetNormal();
        else
            icon->SetGray();
    }
    Show(limitGo.get(), !open);
    Engine::UILabel* text = limitLabel.get();
    // The two locks need different values: the floor limit is a number from this row, while the
    // other note names the boss of the previous row. For an open boss the old text stays, but its
    // holder is hidden.
    if (status == Status::LimitBase)
        Label(text, Language::GetLanguageById(WordLimitBase, m_row->challengeLimit));
    else if (status == Status::LimitPrev)
        Label(text,
              m_prev ? Language::GetLanguageById(WordLimitPrev, BossName(m_prev->bossId)) : std::string());
}

void UnchartedEliteView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBuyTimeCountHandler.Add(this, &UnchartedEliteView::OnBuyTimes);
}

void UnchartedEliteView::UnregisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBuyTimeCountHandler.Remove(this, &UnchartedEliteView::OnBuyTimes);
}

// Connects the button messages of the prefab to the handlers and finds the child objects by path.
// Names here have to match the prefab; widgets may be absent, which is why later code tests them
// before use.
void UnchartedEliteView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    RegisterMessage("ClickChallenge", [this](const Engine::MessageArg&) { ClickChallenge(); });
    RegisterMessage("ClickAddCount", [this](const Engine::MessageArg&) { ClickAddCount(); });
    RegisterMessage("ClickArrange", [this](const Engine::MessageArg&) { ClickArrange(); });
    RegisterMessage("PressBtnLeft", [this](const Engine::MessageArg&) { PressBtnLeft(); });
    RegisterMessage("PressBtnRight", [this](const Engine::MessageArg&) { PressBtnRight(); });
    RegisterMessage("ReleaseBtnLeft", [this](const Engine::MessageArg&) { ReleaseBtnLeft(); });
    RegisterMessage("ReleaseBtnRight", [this](const Engine::MessageArg&) { ReleaseBtnRight(); });
    Engine::UIBinder p(gameObject());
    labelTitle = p.TryGet<Engine::UILabel>("core/title");
    labelFirstReward = p.TryGet<Engine::UILabel>("core/firstReward");
    labelPassReward = p.TryGet<Engine::UILabel>("core/passReward");
    labelFirstRewardStatus = p.TryGet<Engine::UILabel>("core/firstRewardStatus");
    labelArrangeBtn = p.TryGet<Engine::UILabel>("core/btnArrange/label");
    labelChallengeBtn = p.TryGet<Engine::UILabel>("core/btnChallenge/label");
    labelAddCountDesc = p.TryGet<Engine::UILabel>("core/addCount/desc");
    tabelAddCount = p.TryGet<Engine::UITable>("core/addCount");
    firstRewardTabel = p.TryGet<Engine::UITable>("core/firstRewards");
    passRewardTabel = p.TryGet<Engine::UITable>("core/passRewards");
    avatarTexture = p.TryGet<Engine::UITexture>("core/avatar");
    chapterGrid = gameObject()->Find("core/list/grid");
    eliteItemViewGO = gameObject()->Find("core/list/template");
    chapterPanel = p.TryGet<Engine::UIPanel>("core/list");
    uiCenterOnChild = p.TryGet<Engine::UICenterOnChild>("core/list");
    Label(labelFirstRewardStatus.get(), "");
}

void UnchartedEliteView::OnStartProc() {
    // The template is only a source for copies, so it is hidden here and BuildList activates each
    // copy itself.
    Show(eliteItemViewGO.get(), false);
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    Label(labelTitle.get(), "");
    Label(labelFirstReward.get(), Language::GetLanguageById(WordFirst));
    Label(labelPassReward.get(), Language::GetLanguageById(WordPass));
    Label(labelArrangeBtn.get(), Language::GetLanguageById(WordArrange));
    Label(labelChallengeBtn.get(), Language::GetLanguageById(WordChallenge));
    RefreshTries();
    StartCoroutine(BuildSoon(), "BuildList");
}

// The list is built at the end of the frame and not inside OnStartProc, so the texts and the
// opening animation are set up before items are created.
Engine::Task UnchartedEliteView::BuildSoon() {
    co_await Engine::EndOfFrame();
    BuildList();
}

// Without a proxy the count reads 0. The table is laid out again because a new number can change
// the width of the text.
void UnchartedEliteView::RefreshTries() {
    const Model::UnchartedProxy* proxy = Model::UnchartedProxy::Instance();
    Label(labelAddCountDesc.get(),
          Language::GetLanguageById(WordTries, proxy ? proxy->EliteChallengeLeftTime() : 0u));
    if (Engine::UITable* table = tabelAddCount.get())
        table->Reposition();
}

void UnchartedEliteView::OnBuyTimes(Game::ERefershType type, uint32_t) {
    // The handler hears of other bought counters too, so the type is checked. The value that comes
    // along is ignored: RefreshTries reads the count from the proxy.
    if (type == Game::ERefershType::UnChartedEliteTimes)
        RefreshTries();
}

// Rebuilds the list from nothing and chooses the focus. With best 20, maxId 1 and limits 10, 15,
// 20, 30, 40, 50 for ids 1 to 6, boss 1 is Attacked, boss 2 CanAttack with the focus, boss 3
// LimitPrev, and bosses 4 and 5 LimitBase. The fifth uses up the budget, so boss 6 gets no item.
void UnchartedEliteView::BuildList() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    m_group = ui ? ui->ToggleGroupIndex() : 1;
    m_items.clear();
    // Dropped together with the items, so ClickChallenge does nothing until a boss is selected
    // again.
    m_current = nullptr;
    Engine::SceneObject* grid = chapterGrid.get();
    Engine::SceneObject* templ = eliteItemViewGO.get();
    ClearChildren(grid);
    if (!grid || !templ)
        return;
    const Model::UnchartedProxy* proxy = Model::UnchartedProxy::Instance();
    const uint32_t maxId = proxy ? proxy->MaxEliteId() : 0;
    // A value of -1 stands for "no record". It has to be tested before the cast below, since as an
    // unsigned number it would be 4294967295 and pass any limit.
    const int32_t best = proxy ? proxy->HistoryRecordMaxStage() : -1;
    const auto rows = UnCharted::Model::UnchartedEliteData::GetUnchartedEliteDataDic();
    // Counts down on locked bosses only; beaten and open ones are listed without a cap.
    int budget = 3;
    size_t focus = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        Status status = Status::CanAttack;
        // Progress is a single highest beaten id, so each id up to it counts as beaten. This test
        // comes first, and a beaten boss stays open whatever its floor limit says.
        if (row->id <= maxId) {
            status = Status::Attacked;
            focus = i;
        } else if (best < 0 || static_cast<uint32_t>(best) < row->challengeLimit) {
            // The floor limit is checked before the previous boss, so a boss that fails both shows
            // the floor note.
            status = Status::LimitBase;
            --budget;
        } else if (i > 0 && rows[i - 1]->id > maxId) {
            status = Status::LimitPrev;
            --budget;
        } else {
            // The focus moves on with each beaten or open boss and therefore ends on the open one,
            // or on the last beaten one if none is open. It stays 0 when the first boss is locked.
            focus = i;
        }
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid);
        copy->name("elite" + std::to_string(row->id));
        copy->SetActive(true);
        auto* item = copy->GetComponent<UnchartedEliteItemView>();
        if (!item)
            item = copy->AddComponent<UnchartedEliteItemView>();
        item->Init(row, i > 0 ? rows[i - 1] : nullptr, status);
        if (auto* toggle = copy->GetComponent<Engine::UIToggle>()) {
            toggle->group = m_group;
            // The toggle that is being switched off reports as well. Only the one that is now on
            // may count as a click, or the boss just left would be selected again.
            toggle->onChange.Add(this, [this, item](Engine::UIToggle* t) {
                if (t && t->value())
                    ClickEliteItem(item);
            });
        }
        m_items.emplace_back(item);
        // Tested after the item is stored, so the boss that uses up the budget is still shown.
        if (budget < 1)
            break;
    }
    if (auto* g = grid->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (focus < m_items.size())
        if (UnchartedEliteItemView* item = m_items[focus].get()) {
            if (auto* toggle = item->GetComponent<Engine::UIToggle>())
                toggle->Set(true);
            // A toggle that has not started yet reports nothing: the focus is selected as a tap would.
            if (m_current.get() != item)
                ClickEliteItem(item);
            if (Engine::UICenterOnChild* center = uiCenterOnChild.get()) {
                // The centring ends when it arrives or when the list meets its edge; then the player
                // scrolls freely.
                center->enabled(true);
                // Removing before adding keeps a single subscription when the list is built more
                // than once.
                center->onFinished.Remove(this);
                center->onFinished.Add(this, [this] { MM_OnFinshed(true); });
                // A watch left from an earlier build is stopped first, or two would wait on the
                // same centring.
                StopCoroutine("MM_OnCenter");
                StartCoroutine(WatchCentring(), "MM_OnCenter");
                center->CenterOn(item->gameObject());
            }
        }
}

// Reached from two sides: the centring reports its arrival, or WatchCentring sees the list at its
// edge. Either way the handler is removed, so the end is handled once per CenterOn.
void UnchartedEliteView::MM_OnFinshed(bool stopWatch) {
    if (Engine::UICenterOnChild* center = uiCenterOnChild.get()) {
        center->onFinished.Remove(this);
        center->enabled(false);
    }
    if (stopWatch)
        StopCoroutine("MM_OnCenter");
}

Engine::Task UnchartedEliteView::WatchCentring() {
    for (;;) {
        // The wait comes before the first check because BuildList starts this coroutine ahead of
        // CenterOn; the list is first looked at a frame later.
        co_await Engine::NextFrame();
        Engine::SceneObject* list = chapterPanel ? chapterPanel->gameObject() : nullptr;
        auto* scroll = list ? list->GetComponent<Engine::UIScrollView>() : nullptr;
        if (!scroll || scroll->RestrictWithinBounds(false)) {
            // Passes false since this coroutine ends itself with the co_return that follows.
            MM_OnFinshed(false);
            co_return;
        }
    }
}

// The gate between a tap and a selection. Locked bosses give a message and leave m_current as it
// was; beaten and open ones go on to Select.
void UnchartedEliteView::ClickEliteItem(UnchartedEliteItemView* item) {
    if (!item || !item->EliteData())
        return;
    // The tap has already moved the toggle to the locked boss, so the toggle of the current one is
    // put back. With nothing selected yet there is nothing to restore.
    auto restore = [this] {
        if (UnchartedEliteItemView* cur = m_current.get())
            if (auto* toggle = cur->GetComponent<Engine::UIToggle>())
                toggle->Set(true, false);
    };
    switch (item->Status()) {
        case Status::LimitPrev:
            if (item->PrevEliteData())
                UI::Alert::FlyWordErr(Language::GetLanguageById(UnchartedController::WordEliteLimitPrev,
                                                                BossName(item->PrevEliteData()->bossId)));
            restore();
            return;
        case Status::LimitBase:
            UI::Alert::FlyWordErr(Language::GetLanguageById(UnchartedController::WordEliteLimitBase,
                                                            item->EliteData()->challengeLimit));
            restore();
            return;
        default:
            Select(item);
    }
}

// Expects an item with a row, which ClickEliteItem has checked. If the map or its reward data is
// missing, the title and picture still change and both reward lists end up empty.
void UnchartedEliteView::Select(UnchartedEliteItemView* item) {
    m_current = item;
    const auto& row = item->EliteData();
    auto map = MapNew::Model::MapData::GetMapData(row->mapId);
    auto reward = map ? MapNew::Model::MapRewardData::GetMapRewardData(map->mapRewardID) : nullptr;
    const Model::UnchartedProxy* proxy = Model::UnchartedProxy::Instance();
    Engine::UILabel* status = labelFirstRewardStatus.get();
    // The first-win reward counts as taken once the highest beaten id reaches this row: with
    // MaxEliteId 3, bosses 1 to 3 show the note and boss 4 does not.
    const bool taken = proxy && proxy->MaxEliteId() >= row->id;
    if (status) {
        Show(status->gameObject(), taken);
        status->text(taken ? Language::GetLanguageById(WordFirstTaken) : std::string());
    }
    Label(labelTitle.get(), BossName(row->bossId));
    if (Engine::UITexture* avatar = avatarTexture.get()) {
        Hero::Model::ShowHeroBodyMat(avatar, Hero::Model::HeroData::GetHeroData(row->bossId).get());
        // The new boss fades and grows in.
        Engine::SceneObject* o = avatar->gameObject();
        // The tweens below are given an end value only, so the start has to be set here. Without
        // it the second boss chosen would begin at full size and opacity, and nothing would be
        // seen to move.
        avatar->alpha(0);
        o->localScale({0.9f, 0.9f, 1});
        Engine::TweenAlpha::Begin(o, AvatarSeconds, 1);
        Engine::TweenScale::Begin(o, AvatarSeconds, Engine::Vector3::one());
    }
    Engine::SceneObject* first = firstRewardTabel ? firstRewardTabel->gameObject() : nullptr;
    ClearChildren(first);
    if (reward && first)
        for (const Game::GameResData& res : reward->FdRewardResData())
            if (auto* icon = UI::GameResUtil::GetGameResSmallView(first)) {
                icon->SetLabelColor(Engine::Color(0, 0, 0, 1));
                icon->useIncreaseAni = false;
                icon->GameResData(res);
                if (Engine::UISprite* picture = icon->icon.get())
                    picture->SetDimensions(32, 32);
                icon->gameObject()->localScale({0.7f, 0.7f, 1});
            }
    Engine::SceneObject* pass = passRewardTabel ? passRewardTabel->gameObject() : nullptr;
    ClearChildren(pass);
    if (reward && pass)
        for (const Game::GameResData& res : reward->NormalRewardBaseResData())
            if (auto* icon = UI::GameResUtil::GetGameResBigView(pass)) {
                icon->isShowCount = true;
                icon->isShowTip = true;
                icon->isEnabledCollider = true;
                icon->Scale(70);
                icon->GameResData(res);
            }
    // Both tables are laid out after their icons are in place; an absent one is null and is
    // skipped.
    for (Engine::SceneObject* t : {first, pass})
        if (auto* table = t ? t->GetComponent<Engine::UITable>() : nullptr)
            table->Reposition();
}

void UnchartedEliteView::ClickChallenge() {
    UnchartedEliteItemView* item = m_current.get();
    if (!item)
        return;
    // Locks and remaining tries are not checked here: the controller gets the row, the previous
    // row and the status to decide with.
    if (UnchartedController* c = UnchartedController::Instance())
        c->DoAttackEliteStart(item->EliteData(), item->PrevEliteData(), item->Status());
}

void UnchartedEliteView::ClickAddCount() {
    if (UnchartedController* c = UnchartedController::Instance())
        c->DoBuyEliteChallengeCount();
}

void UnchartedEliteView::ClickArrange() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view =
            ui ? ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH)
               : nullptr)
        view->SetInfo(Game::EChallengeType::maze, nullptr);
}

void UnchartedEliteView::Move(float speed) {
    // A running move is stopped first, so pressing the other arrow replaces the old direction and
    // does not compete with it.
    StopCoroutine("MoveEliteCoroutine");
    StartCoroutine(MoveEliteCoroutine(speed), "MoveEliteCoroutine");
}

// Runs one step per frame until the arrow is released or the list meets its edge. The target is
// the present position plus the speed, so it is renewed from wherever the panel is at that moment.
Engine::Task UnchartedEliteView::MoveEliteCoroutine(float speed) {
    Engine::SceneObject* panel = chapterPanel ? chapterPanel->gameObject() : nullptr;
    for (;;) {
        auto* scroll = panel ? panel->GetComponent<Engine::UIScrollView>() : nullptr;
        // The move ends once the list has gone past its edge and is pulled back.
        if (!scroll || scroll->RestrictWithinBounds(false))
            co_return;
        Engine::Vector3 at = panel->localPosition();
        at.x += speed;
        Engine::SpringPanel::Begin(panel, at, 8);
        co_await Engine::NextFrame();
    }
}

void UnchartedEliteView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::Uncharted::View
