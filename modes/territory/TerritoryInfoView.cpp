/*
 * Draws one manor's panel and the rows of its patrol log. SetInfo picks one of four faces from the
 * manor's state: boss for a manor not obtained, patrol while a hero is out, options once a hero is
 * picked, and otherwise the choice of a hero. Controller handlers store a new choice or redraw,
 * while clicks pass the stored choices on to the controller. RefreshPatrolInfo turns unread log
 * events into rows and summed reward icons, then starts a tick that runs ShowCountDown. The rows
 * and icons themselves hold the running state, so clearing them and moving the manor's read index
 * have to be kept in step.
 */
#include "modes/territory/TerritoryInfoView.h"

#include <algorithm>

#include "battle/MapData.h"
#include "campaign/mapnew/MapRewardData.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "modes/territory/ChoosePatrolHeroView.h"
#include "modes/territory/TerritoryController.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Territory::View {

using Controller::TerritoryController;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// Changes the alpha of a copy of the color and writes it back, so the widget keeps its tint. An
// empty reference is ignored.
template <class W>
void Alpha(const Engine::Ref<W>& w, float a) {
    if (W* widget = w.get()) {
        Engine::Color c = widget->color();
        c.a = a;
        widget->color(c);
    }
}
TerritoryController* Ctl() {
    return TerritoryController::Instance();
}
// Without a controller the territory counts as the player's own, which shows the receive button
// and keeps the suppress button hidden.
bool OwnTerritory() {
    const TerritoryController* c = Ctl();
    return !c || c->IsInOwnTerritory();
}
std::string HeroName(uint32_t heroId) {
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    return row ? Language::GetLanguageById(row->heroNameWordsId) : std::string();
}
void ClearGrid(const Engine::Ref<Engine::UIGrid>& grid) {
    if (Engine::UIGrid* g = grid.get()) {
        UI::TransformUtil::ClearChildren(g->gameObject(), true);
        g->Reposition();
    }
}
// The icons are laid out before the scroll view returns to its start, so that it works with their
// new places.
void Reposition(const Engine::Ref<Engine::UIGrid>& grid, const Engine::Ref<Engine::UIScrollView>& sv) {
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
    if (Engine::UIScrollView* v = sv.get())
        v->ResetPosition();
}
}  // namespace

// --- a log line

void PatrolEventTemplate::Awake() {
    Bind();
}

// Called from both Awake and SetInfo, because a row may be filled before its Awake has run.
// m_bound makes the second call do nothing.
void PatrolEventTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    lbTime = p.TryGet<Engine::UILabel>("time");
    lbEvent = p.TryGet<Engine::UILabel>("event");
}

// Fills one row from the event, with the manor supplying the hero's name and the patrol's
// duration. For the time, 3661 seconds past a whole day remain after the modulo and stand for
// 01:01:01.
void PatrolEventTemplate::SetInfo(const Model::TerritoryInfo& manor, const Model::PatrolEventInfo& event) {
    Bind();
    const std::string hero = Language::GetLanguageById(WordHeroName, HeroName(manor.patrolingHeroId));
    // The calendar seconds count whole days from year 1: their rest is the clock time of day.
    Label(lbTime, Language::GetLanguageById(WordTime,
                                            UI::TimeUtil::FormatTimeToHHMMSS(event.mEventBeginTime % 86400)));
    std::string text;
    // The order of these cases matters. A patrol word wins over all else and takes no arguments; a
    // suppressor's name comes next, so that the line names that player and not the patrolling
    // hero.
    if (event.mSurrectWordId != 0) {
        text = Language::GetLanguageById(event.mSurrectWordId);
    } else if (!event.mSuppressName.empty()) {
        text = Language::GetLanguageById(
            event.mId, Language::GetLanguageById(WordHeroName, event.mSuppressName), event.RewardsString());
    } else if (!event.mIsPatrolEndEvent) {
        text = Language::GetLanguageById(event.mId, hero, event.RewardsString());
        // The counts in RewardsString already include the rate, so this adds just the note. It
        // appears for a rate of exactly 2; with a rate of 3 the larger counts stand alone.
        if (event.mEventRate == 2)
            text += Language::GetLanguageById(WordDoubled);
    } else {
        // The summary word gets the patrol's length as a third argument: a begin of 1000 and an
        // end of 8200 give 7200 seconds, or two hours.
        text = Language::GetLanguageById(
            event.mId, hero, event.RewardsString(),
            UI::TimeUtil::FormatTimeToHMSInLang(manor.patrolEndTime - manor.patrolBeginTime));
    }
    Label(lbEvent, text);
}

std::string PatrolEventTemplate::TimeText() const {
    return lbTime ? lbTime->text() : std::string();
}
std::string PatrolEventTemplate::EventText() const {
    return lbEvent ? lbEvent->text() : std::string();
}

// --- the view

void TerritoryInfoView::RegisterDelegates() {
    if (TerritoryController* c = Ctl()) {
        c->tempChosenPatrolHeroHandler.Add(this, &TerritoryInfoView::TempChosenPatrolHero);
        c->switchedPatrolModeHandler.Add(this, &TerritoryInfoView::SwitchedPatrolMode);
        c->refreshTerritoryStatusHandler.Add(this, &TerritoryInfoView::RefreshTerritoryStatus);
        c->newTerritoryPatrolEventHandler.Add(this, &TerritoryInfoView::AddNewTerritoryPatrolEvent);
        // Set only when a controller was there to hook into, so that UnregisterDelegates knows
        // whether there is something to remove.
        m_hooked = true;
    }
}

void TerritoryInfoView::UnregisterDelegates() {
    // The repeating tick captures this view, so it is stopped first, even if no handler was ever
    // hooked.
    CancelInvoke();
    if (!m_hooked)
        return;
    // The controller is looked up again because it may be gone by now. The removals must mirror
    // RegisterDelegates, or the controller would go on calling a closed view.
    if (TerritoryController* c = Ctl()) {
        c->tempChosenPatrolHeroHandler.Remove(this, &TerritoryInfoView::TempChosenPatrolHero);
        c->switchedPatrolModeHandler.Remove(this, &TerritoryInfoView::SwitchedPatrolMode);
        c->refreshTerritoryStatusHandler.Remove(this, &TerritoryInfoView::RefreshTerritoryStatus);
        c->newTerritoryPatrolEventHandler.Remove(this, &TerritoryInfoView::AddNewTerritoryPatrolEvent);
    }
}

// Connects the click messages, finds the widgets by path and writes the captions that do not
// depend on a manor. Later methods check most widgets for null, so a path missing from the layout
// leaves that part blank.
void TerritoryInfoView::InitFixedObjects() {
    RegisterMessage("ClickFight", [this](const Engine::MessageArg&) { ClickFight(); });
    RegisterMessage("ClickChoosePatrolHero", [this](const Engine::MessageArg&) { ClickChoosePatrolHero(); });
    RegisterMessage("ClickChoosePatrolMode", [this](const Engine::MessageArg&) { ClickChoosePatrolMode(); });
    RegisterMessage("SwitchPatrolLength", [this](const Engine::MessageArg& arg) {
        // The length index travels as an int in the message; an argument of another type is
        // ignored.
        if (const int* index = std::get_if<int>(&arg))
            SwitchPatrolLength(*index);
    });
    RegisterMessage("ClickStartPatrol", [this](const Engine::MessageArg&) { ClickStartPatrol(); });
    RegisterMessage("ClickReceivePatrolRewards",
                    [this](const Engine::MessageArg&) { ClickReceivePatrolRewards(); });
    RegisterMessage("ClickSuppress", [this](const Engine::MessageArg&) { ClickSuppress(); });
    Engine::UIBinder p(gameObject());
    auto label = [&](const char* path) { return p.TryGet<Engine::UILabel>(path); };
    lbTitle = label("core/title");
    lbAvatarDialog = label("core/avatarDialog");
    lbPatrolStat = label("core/patrolStat");
    texBg = p.TryGet<Engine::UITexture>("core/bg");
    texAvatar = p.TryGet<Engine::UITexture>("core/avatar");
    bossNode = gameObject()->Find("core/boss");
    lbBossTitle = label("core/boss/title");
    lbBossDesc = label("core/boss/desc");
    lbBossName = label("core/boss/name");
    lbRecommendPower = label("core/boss/power");
    gdRewards = p.TryGet<Engine::UIGrid>("core/boss/rewards/grid");
    svRewards = p.TryGet<Engine::UIScrollView>("core/boss/rewards");
    choosePatrolNode = gameObject()->Find("core/choose");
    choosePatrolHeroBtn = gameObject()->Find("core/btnChooseHero");
    lbCommonRewardWord = label("core/choose/commonWord");
    lbTerritoryTitle = label("core/choose/title");
    lbTerritoryDesc = label("core/choose/desc");
    gdCommonRewards = p.TryGet<Engine::UIGrid>("core/choose/common/grid");
    svCommonRewards = p.TryGet<Engine::UIScrollView>("core/choose/common");
    gdSpecialRewards = p.TryGet<Engine::UIGrid>("core/choose/special/grid");
    svSpecialRewards = p.TryGet<Engine::UIScrollView>("core/choose/special");
    choosePatrolModeNode = gameObject()->Find("core/options");
    lbPatrolMode = label("core/options/btnMode/label");
    lbPatrolHeroHint = label("core/options/heroHint");
    coinUI = p.TryGet<UI::CommonCoinUI>("core/options/cost");
    gdPossibleRewards = p.TryGet<Engine::UIGrid>("core/options/possible/grid");
    svPossibleRewards = p.TryGet<Engine::UIScrollView>("core/options/possible");
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int lengthGroup = ui ? ui->ToggleGroupIndex() : 0;
    // The number of lengths comes from the layout: with length0 to length2 present, the missing
    // label of length3 ends the loop. The names must therefore run from 0 without a gap.
    for (int i = 0;; ++i) {
        const std::string path = "core/options/length" + std::to_string(i);
        auto l = label((path + "/label").c_str());
        if (!l)
            break;
        lbPatrolLengthes.push_back(l);
        // The position in togglePatrolLength is later used as the length index, so each labelled
        // length needs its toggle for the two lists to stay aligned.
        if (auto* toggle = p.TryGet<Engine::UIToggle>(path)) {
            // One shared group makes the lengths exclude each other, so picking one switches the
            // previous one off.
            toggle->group = lengthGroup;
            toggle->onChange.Add(this, [this](Engine::UIToggle* t) { SwitchPatrolLength(t); });
            togglePatrolLength.emplace_back(toggle);
        }
    }
    patrolingNode = gameObject()->Find("core/patrol");
    patrolEventTemplate = gameObject()->Find("core/patrol/eventTemplate");
    tbPatrolEvents = p.TryGet<Engine::UITable>("core/patrol/events/table");
    svPatrolEvents = p.TryGet<Engine::UIScrollView>("core/patrol/events");
    gdPatrolRewards = p.TryGet<Engine::UIGrid>("core/patrol/rewards/grid");
    svPatrolRewards = p.TryGet<Engine::UIScrollView>("core/patrol/rewards");
    lbNextPatrolRewardCountDown = label("core/patrol/nextReward");
    lbTotalPatrolCountDown = label("core/patrol/total");
    receivePatrolRewardButton = gameObject()->Find("core/patrol/btnReceive");
    enabledReceivePatrolRewardBtnPic = gameObject()->Find("core/patrol/btnReceive/enabled");
    disabledReceivePatrolRewardBtnPic = gameObject()->Find("core/patrol/btnReceive/disabled");
    suppressButton = gameObject()->Find("core/patrol/btnSuppress");
    goUnderSurrectEffect = gameObject()->Find("core/patrol/fire");
    patrolAnim = p.TryGet<Engine::TweenPosition>("core/patrol/patrolAnim");
    // The fixed captions.
    lbRecommendPowerWord = label("core/boss/powerWord");
    lbRewardWord = label("core/boss/rewardWord");
    lbFightBtn = label("core/boss/btnFight/label");
    lbChoosePatrolHeroBtn = label("core/btnChooseHero/label");
    lbPatrolHint = label("core/choose/hint");
    lbSpecialRewardWord = label("core/choose/specialWord");
    lbPossibleRewardsWord = label("core/options/possibleWord");
    lbStartPatrolBtn = label("core/options/btnStart/label");
    lbPatrolRewardWord = label("core/patrol/rewardWord");
    lbReceivePatrolRewardBtnEnable = label("core/patrol/btnReceive/enabled/label");
    lbReceivePatrolRewardBtnDisable = label("core/patrol/btnReceive/disabled/label");
    lbSuppressButton = label("core/patrol/btnSuppress/label");
    Label(lbRecommendPowerWord, Language::GetLanguageById(WordRecommendPower));
    Label(lbRewardWord, Language::GetLanguageById(WordReward));
    Label(lbFightBtn, Language::GetLanguageById(WordFight));
    Label(lbChoosePatrolHeroBtn, Language::GetLanguageById(WordChooseHero));
    Label(lbPatrolHint, Language::GetLanguageById(WordPatrolHint));
    Label(lbSpecialRewardWord, Language::GetLanguageById(WordSpecialReward));
    Label(lbPossibleRewardsWord, Language::GetLanguageById(WordPossibleRewards));
    Label(lbStartPatrolBtn, Language::GetLanguageById(WordStartPatrol));
    Label(lbPatrolRewardWord, Language::GetLanguageById(WordPatrolReward));
    Label(lbReceivePatrolRewardBtnEnable, Language::GetLanguageById(WordReceive));
    Label(lbReceivePatrolRewardBtnDisable, Language::GetLanguageById(WordReceive));
    Label(lbSuppressButton, Language::GetLanguageById(WordSuppress));
    // The template is just a pattern for copies, so it stays hidden; RefreshPatrolInfo activates
    // each row it makes from it.
    Show(patrolEventTemplate, false);
    UI::SetLanguagePicture(texBg.get(), "texture/juntuan_bg");
}

// Gives 0 when no manor is set. Ids derived from a list position start at 1, so 0 does not collide
// with those.
int32_t TerritoryInfoView::ManorId() const {
    return mInfo ? mInfo->ManorId() : 0;
}

// Shows one of the four nodes and hides the other three. The hero button lies outside the choose
// node in the layout, so it has to be switched along with it.
void TerritoryInfoView::ShowFace(Face face) {
    m_face = face;
    Show(bossNode, face == Face::Boss);
    Show(choosePatrolNode, face == Face::Choose);
    Show(choosePatrolHeroBtn, face == Face::Choose);
    Show(choosePatrolModeNode, face == Face::Options);
    Show(patrolingNode, face == Face::Patrol);
}

// m_patrolAnim records the request even if the layout has no tween. Stopping disables the tween
// where it stands and does not move the figure back.
void TerritoryInfoView::PlayPatrolAnim(bool play) {
    m_patrolAnim = play;
    if (Engine::TweenPosition* walk = patrolAnim.get()) {
        if (play)
            walk->PlayForward();
        else
            walk->enabled(false);
    }
}

// With a tween present both the request and its enabled state must hold, so a walk that has been
// disabled by other means is not reported as playing. Without a tween the request alone decides.
bool TerritoryInfoView::PatrolAnimPlaying() const {
    const Engine::TweenPosition* walk = patrolAnim.get();
    return m_patrolAnim && (!walk || walk->enabled());
}

void TerritoryInfoView::ShowFire(bool show) {
    // Hiding works on the holder and leaves the effect inside it.
    if (!show) {
        Show(goUnderSurrectEffect, false);
        return;
    }
    // The holder keeps its copy of the effect between riots.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && goUnderSurrectEffect)
        ui->AddEffect(goUnderSurrectEffect.get(), FireEffect, gameObject(), true);
}

bool TerritoryInfoView::FireEffectShown() const {
    const Engine::SceneObject* holder = goUnderSurrectEffect.get();
    // The holder must be active together with its parents and must contain the effect under its
    // path name; an empty holder does not count.
    return holder && holder->activeInHierarchy() && holder->Find(FireEffect);
}

// Redraws the whole panel. A null argument keeps the current manor, which is how the handlers
// refresh after a change.
void TerritoryInfoView::SetInfo(std::shared_ptr<Model::TerritoryInfo> info) {
    if (info)
        mInfo = std::move(info);
    // Fire and walk are switched off up front, so the branches below only have to turn them on
    // where they apply.
    ShowFire(false);
    PlayPatrolAnim(false);
    // The refresh methods further down dereference mInfo and its config row, so this check has to
    // come before them. On failure the face shown last stays.
    if (!mInfo || !mInfo->Data()) {
        MDebug::LogWarning("territory: the info view has no manor with a config row");
        return;
    }
    const Model::PatrolData& data = *mInfo->Data();
    uint32_t pictureHero = 0;
    if (!mInfo->isObtained) {
        pictureHero = data.manorBoss;
        Alpha(lbPatrolStat, 0);
        Alpha(lbAvatarDialog, 1);
        Label(lbAvatarDialog, Language::GetLanguageById(data.bossWordWordsID));
        RefreshBossMapInfo(data.mapId);
        ShowFace(Face::Boss);
    } else {
        Label(lbTitle, Language::GetLanguageById(data.manorNameId));
        // A running patrol takes precedence over a picked hero, because mTemplatePatrolHeroId may
        // still be set once the patrol has started.
        if (mInfo->patrolingHeroId != 0) {
            pictureHero = mInfo->patrolingHeroId;
            ShowFace(Face::Patrol);
            // Hidden by default in this face; the riot branch below may show it again.
            Show(suppressButton, false);
            Alpha(lbAvatarDialog, 0);
            Alpha(lbPatrolStat, 1);
            Show(receivePatrolRewardButton, OwnTerritory());
            // This flag comes from the last server update. A patrol that runs out while the panel
            // is open is picked up by ShowCountDown instead.
            if (mInfo->isPatrolEnd) {
                Label(lbPatrolStat, Language::GetLanguageById(WordPatrolEnd));
                SetReceivePatrolButton(true);
                if (Engine::UITexture* bg = texBg.get())
                    bg->color({1, 1, 1, 1});
            } else {
                if (mInfo->isUnderSurrect) {
                    // The grey tint stays on the texture, so the other branches for an obtained
                    // manor set it back to white.
                    if (Engine::UITexture* bg = texBg.get())
                        bg->color({0.39f, 0.39f, 0.39f, 1});
                    ShowFire(true);
                    // Suppressing is offered on another player's manor, while the receive button
                    // above is for the player's own.
                    Show(suppressButton, !OwnTerritory());
                } else if (Engine::UITexture* bg = texBg.get()) {
                    bg->color({1, 1, 1, 1});
                }
                PlayPatrolAnim(true);
                Label(lbPatrolStat, Language::GetLanguageById(WordPatroling));
                SetReceivePatrolButton(false);
            }
            // Comes after the receive button was set, since the tick started here enables that
            // button once the end time has passed.
            RefreshPatrolInfo();
        } else {
            if (Engine::UITexture* bg = texBg.get())
                bg->color({1, 1, 1, 1});
            // An obtained manor without a patrol shows the options once a hero is picked. With
            // hero id 0 it falls back to the choice of a hero, and pictureHero stays 0.
            if (mTemplatePatrolHeroId != 0) {
                pictureHero = mTemplatePatrolHeroId;
                ShowFace(Face::Options);
                Alpha(lbAvatarDialog, 0);
                Label(lbPatrolStat, "");
                auto hero = Hero::Model::HeroData::GetHeroData(mTemplatePatrolHeroId);
                Label(lbPatrolHeroHint, Language::GetLanguageById(
                                            WordPatrolHero, hero ? hero->NameWithColor() : std::string()));
                RefreshPatrolOptions();
            } else {
                ShowFace(Face::Choose);
                Alpha(lbAvatarDialog, 1);
                RefreshChoosePatrolInfo();
            }
        }
        Label(lbAvatarDialog, "");
    }
    RefreshModel(pictureHero);
}

void TerritoryInfoView::RefreshModel(uint32_t heroId) {
    Engine::UITexture* avatar = texAvatar.get();
    if (!avatar)
        return;
    // Id 0 means no hero to show. The avatar is made transparent and not deactivated, so a later
    // hero only needs its alpha back.
    if (heroId == 0) {
        Alpha(texAvatar, 0);
        return;
    }
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    Hero::Model::ShowHeroBodyMat(avatar, row.get());
    Alpha(texAvatar, 1);
}

// Exactly one of the two pictures is visible at a time. Both carry the same caption, so the
// picture alone tells the player whether rewards can be collected.
void TerritoryInfoView::SetReceivePatrolButton(bool enabled) {
    Show(enabledReceivePatrolRewardBtnPic, enabled);
    Show(disabledReceivePatrolRewardBtnPic, !enabled);
}

// Adds one icon to the grid and returns it, or null when the grid or the icon is missing. It does
// not lay out the grid: the caller repositions once after adding all its icons.
UI::GameResBigView* TerritoryInfoView::AddIcon(const Engine::Ref<Engine::UIGrid>& grid,
                                               const Engine::Ref<Engine::UIScrollView>& sv,
                                               const Game::GameResData& res, bool countAlways) {
    Engine::UIGrid* g = grid.get();
    if (!g)
        return nullptr;
    UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(g->gameObject());
    if (!icon)
        return nullptr;
    icon->isShowTip = true;
    icon->isEnabledCollider = true;
    // With countAlways false, a count of 1 is hidden and a count of 2 is shown.
    icon->isShowCount = countAlways || res.count > 1;
    icon->GameResData(res);
    icon->Scale(80);
    // Ties the icon to the list, so a drag that begins on an icon can still scroll it.
    icon->SetDragScrollView(sv.get());
    icon->SetNameLength(100);
    return icon;
}

// Needs a manor with a config row, which SetInfo has checked. If the map has no row, the
// recommended power reads 0 and the reward list stays empty.
void TerritoryInfoView::RefreshBossMapInfo(uint32_t mapId) {
    const Model::PatrolData& data = *mInfo->Data();
    auto map = MapNew::Model::MapData::GetMapData(mapId);
    Label(lbTitle, Language::GetLanguageById(data.manorNameId));
    Label(lbBossTitle, Language::GetLanguageById(data.manorNameId));
    Label(lbBossDesc, Language::GetLanguageById(data.chapterWordsID));
    Label(lbBossName, HeroName(data.manorBoss));
    Label(lbRecommendPower, UI::UIUtil::ParseResCount(map ? map->recommendFightCapacity : 0));
    ClearGrid(gdRewards);
    if (auto rewards = map ? MapNew::Model::MapRewardData::GetMapRewardData(map->mapRewardID) : nullptr)
        for (const Game::GameResData& r : rewards->FdRewardResData()) AddIcon(gdRewards, svRewards, r, true);
    Reposition(gdRewards, svRewards);
}

// Needs a manor with a config row, like RefreshBossMapInfo. Both reward lists are emptied before
// they are filled, because this runs again on each redraw and would otherwise double the icons.
void TerritoryInfoView::RefreshChoosePatrolInfo() {
    const Model::PatrolData& data = *mInfo->Data();
    const std::string name = Language::GetLanguageById(data.manorNameId);
    Label(lbCommonRewardWord, Language::GetLanguageById(WordCommonReward, name));
    Label(lbTerritoryTitle, Language::GetLanguageById(WordTerritoryTitle, name));
    Label(lbTerritoryDesc, Language::GetLanguageById(data.chapterWordsID));
    ClearGrid(gdCommonRewards);
    for (const Game::GameResData& r : data.commonRewards) AddIcon(gdCommonRewards, svCommonRewards, r, false);
    Reposition(gdCommonRewards, svCommonRewards);
    ClearGrid(gdSpecialRewards);
    for (const Game::GameResData& r : data.specialRewards)
        AddIcon(gdSpecialRewards, svSpecialRewards, r, false);
    Reposition(gdSpecialRewards, svSpecialRewards);
}

void TerritoryInfoView::RefreshPatrolOptions() {
    // Checked here as well, because SwitchedPatrolMode can arrive before a manor has been set.
    if (!mInfo || !mInfo->Data())
        return;
    const Model::PatrolData& data = *mInfo->Data();
    // Stops at the shorter of the two lists, so neither is read past its end. The configured time
    // is in minutes: 240 becomes 14400 seconds.
    for (size_t i = 0; i < lbPatrolLengthes.size() && i < data.patrolLengthData.size(); ++i)
        Label(lbPatrolLengthes[i],
              Language::GetLanguageById(WordLength,
                                        UI::TimeUtil::FormatTimeToHMSInLang(
                                            int64_t{data.patrolLengthData[i].totalPatrolTime} * 60)));
    // The layout may hold more toggles than the manor has lengths: one without a length would show a blank
    // label and could be chosen while the cost and the request stay on the last real length.
    for (size_t i = 0; i < togglePatrolLength.size(); ++i)
        if (Engine::UIToggle* toggle = togglePatrolLength[i].get())
            toggle->gameObject()->SetActive(i < data.patrolLengthData.size());
    RefreshChoosePatrolMode();
    Label(lbPatrolMode, mInfo->GetPatrolModeName(mPatrolModeIndex));
    // Null when the config has no cost for this pair of mode and length; the coin line below
    // depends on that.
    const Game::GameResData* cost = data.PatrolCost(mPatrolModeIndex, mPatrolLengthIndex);
    // A mode without a cost for the length cannot be started; the line is hidden rather than "free".
    if (UI::CommonCoinUI* coin = coinUI.get()) {
        coin->gameObject()->SetActive(cost != nullptr);
        if (cost)
            coin->SetGameResType(*cost, 0, -1, false);
    }
}

// Rebuilds the possible rewards: the picked hero's soul first, then the special and the common
// rewards. It runs on each change of mode or length, because the soul range depends on both.
void TerritoryInfoView::RefreshChoosePatrolMode() {
    const Model::PatrolData& data = *mInfo->Data();
    ClearGrid(gdPossibleRewards);
    auto hero = Hero::Model::HeroData::GetHeroData(mTemplatePatrolHeroId);
    if (hero && gdPossibleRewards) {
        UI::GameResBigView* soul = UI::GameResUtil::GetBaseResBigView(gdPossibleRewards->gameObject());
        if (soul) {
            soul->isShowCount = true;
            // The count of 1 just fills the resource; the text is replaced below by the range,
            // which is not a single number. That has to happen after the resource is set.
            soul->GameResData(Game::GameResData(Game::EGameResType::ITEM, hero->heroSoulID, 1));
            soul->Scale(80);
            soul->SetDragScrollView(svPossibleRewards.get());
            if (soul->count)
                soul->count->text(data.GetSoulRange(mPatrolLengthIndex, mPatrolModeIndex));
            // The discount badge is borrowed as a soul mark. It is switched on first, and then its
            // text is replaced by the badge word and the label is moved and set upright.
            soul->ShowDiscount(1);
            if (soul->labelDiscount) {
                soul->labelDiscount->text(Language::GetLanguageById(WordSoulBadge));
                soul->labelDiscount->gameObject()->localPosition({30, 30, 0});
                soul->labelDiscount->gameObject()->localRotation(Engine::Quaternion::identity());
            }
        }
    }
    for (const Game::GameResData& r : data.specialRewards)
        AddIcon(gdPossibleRewards, svPossibleRewards, r, false);
    for (const Game::GameResData& r : data.commonRewards)
        AddIcon(gdPossibleRewards, svPossibleRewards, r, false);
    Reposition(gdPossibleRewards, svPossibleRewards);
}

// Appends what the log has gained since the last call; existing rows stay. Needs mInfo to be set,
// and ends by restarting the countdown tick.
void TerritoryInfoView::RefreshPatrolInfo() {
    Engine::UITable* table = tbPatrolEvents.get();
    Engine::SceneObject* templ = patrolEventTemplate.get();
    // Taken before rows are added: 0 means this is the first fill, the one case where the reward
    // list goes back to its start. Later events leave the player's scroll position alone.
    const size_t before = EventRows();
    // Reading moves the manor's index even if the table or template is missing, so the event is
    // not offered again. The pointer holds through the loop because nothing in it appends to the
    // log.
    while (const Model::PatrolEventInfo* event = mInfo->GetNextUnreadEvent()) {
        if (table && templ) {
            // The name uses the row count before the copy is made, so the first row is event0 and
            // the next event1.
            const std::string name = "event" + std::to_string(EventRows());
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, table->gameObject());
            row->name(name);
            row->SetActive(true);
            if (auto* line = row->GetComponent<PatrolEventTemplate>())
                line->SetInfo(*mInfo, *event);
        }
        // Riot events give null here and add a row without touching the icons. Suppression lines
        // and the end summary do carry rewards and are added to the totals.
        const auto* rewards = event->Rewards();
        if (!rewards || !gdPatrolRewards)
            continue;
        for (const Game::GameResData& r : *rewards) {
            // Rewards of the same kind and id add up in one icon; a hero soul and an item may share an id.
            UI::GameResBigView* match = nullptr;
            for (UI::GameResBigView* icon :
                 gdPatrolRewards->gameObject()->GetComponentsInChildren<UI::GameResBigView>(true))
                if (icon->GameResData().eGameResType == r.eGameResType &&
                    icon->GameResData().subId == r.subId)
                    match = icon;
            if (match) {
                // The icon's value is copied, raised and set again, so the icon takes up the new
                // total. An icon at 5 that meets a reward of 10 ends at 15.
                Game::GameResData sum = match->GameResData();
                sum.count += r.count;
                match->GameResData(sum);
            } else {
                AddIcon(gdPatrolRewards, svPatrolRewards, r.Clone(), true);
            }
        }
    }
    if (table)
        table->Reposition();
    if (Engine::UIGrid* g = gdPatrolRewards.get())
        g->Reposition();
    if (Engine::UIScrollView* sv = svPatrolRewards.get(); sv && before == 0)
        sv->ResetPosition();
    if (Engine::UIScrollView* sv = svPatrolEvents.get()) {
        sv->ResetPosition();
        // With more than four rows the list jumps to its end to show the newest line; with four or
        // fewer it stays at the top.
        if (EventRows() > 4)
            sv->SetDragAmount(1, 1, false);
    }
    // The old tick is stopped before a new one starts, otherwise each refresh would leave one more
    // running.
    CancelInvoke();
    InvokeRepeating("ShowCountDown", 0, 1, [this] { ShowCountDown(); });
}

// Updates both countdowns and, once the end time is reached, closes the patrol on screen. It reads
// the times from mInfo on each tick, so changed times take effect at the next one.
void TerritoryInfoView::ShowCountDown() {
    if (!mInfo)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game proxy the time is 0, so a patrol with a positive end time counts as still
    // running.
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    // Once the next event is due the line goes blank, so no negative time is shown.
    Label(lbNextPatrolRewardCountDown,
          now < mInfo->nextEventTime
              ? Language::GetLanguageById(WordNextReward,
                                          UI::TimeUtil::FormatTimeToHMS(mInfo->nextEventTime - now))
              : std::string());
    if (now < mInfo->patrolEndTime) {
        Label(lbTotalPatrolCountDown,
              Language::GetLanguageById(WordTotalCountDown,
                                        UI::TimeUtil::FormatTimeToHMS(mInfo->patrolEndTime - now)));
        return;
    }
    // At the end the tick stops itself. If the summary line is new, RefreshPatrolInfo lists it and
    // starts the tick again; that next tick finds GeneratePatrolEndEvent false and stops for good.
    // Without the once-only result the two methods would keep restarting each other.
    CancelInvoke();
    Label(lbTotalPatrolCountDown, Language::GetLanguageById(WordPatrolEnd));
    SetReceivePatrolButton(true);
    if (mInfo->GeneratePatrolEndEvent())
        RefreshPatrolInfo();
}

// Reads the totals back from the icons and not from the log, so two events with 5 and 10 of the
// same resource give one entry of 15.
std::vector<Game::GameResData> TerritoryInfoView::PatrolRewards() const {
    std::vector<Game::GameResData> out;
    if (Engine::UIGrid* g = gdPatrolRewards.get())
        for (UI::GameResBigView* icon : g->gameObject()->GetComponentsInChildren<UI::GameResBigView>(true))
            out.push_back(icon->GameResData());
    return out;
}

// The table's children are the only count of rows, so nothing but event rows may be placed under
// it. Gives 0 without a table.
size_t TerritoryInfoView::EventRows() const {
    Engine::UITable* table = tbPatrolEvents.get();
    return table ? table->gameObject()->children().size() : 0;
}

PatrolEventTemplate* TerritoryInfoView::EventRow(size_t index) const {
    Engine::UITable* table = tbPatrolEvents.get();
    if (!table || index >= table->gameObject()->children().size())
        return nullptr;
    return table->gameObject()->children()[index]->GetComponent<PatrolEventTemplate>();
}

// Stores the pick and empties both lists before redrawing. The manor's read index is not moved, so
// events already listed come back only after that index returns to 0.
void TerritoryInfoView::TempChosenPatrolHero(uint32_t heroId) {
    mTemplatePatrolHeroId = heroId;
    if (Engine::UIGrid* g = gdPatrolRewards.get())
        UI::TransformUtil::ClearChildren(g->gameObject(), true);
    if (Engine::UITable* t = tbPatrolEvents.get())
        UI::TransformUtil::ClearChildren(t->gameObject(), true);
    // Both lists start again from their top.
    Reposition(gdPatrolRewards, svPatrolRewards);
    if (Engine::UITable* t = tbPatrolEvents.get())
        t->Reposition();
    if (Engine::UIScrollView* sv = svPatrolEvents.get())
        sv->ResetPosition();
    SetInfo();
}

void TerritoryInfoView::SwitchedPatrolMode(int32_t index) {
    // The index is kept in one byte, so it is clamped first: 300 becomes 255, where a plain cast
    // would wrap it to 44. A negative index becomes 0.
    mPatrolModeIndex = static_cast<uint8_t>(std::clamp(index, 0, 255));
    RefreshPatrolOptions();
}

void TerritoryInfoView::RefreshTerritoryStatus(uint32_t manorId) {
    // The news may concern another manor, in which case this panel is left as it is.
    if (mInfo && static_cast<int32_t>(manorId) == ManorId())
        SetInfo();
}

void TerritoryInfoView::AddNewTerritoryPatrolEvent(int32_t manorId) {
    // RefreshPatrolInfo dereferences mInfo unchecked, so the null test is needed besides the id
    // comparison.
    if (!mInfo || manorId != ManorId())
        return;
    CancelInvoke();
    RefreshPatrolInfo();
}

void TerritoryInfoView::ClickFight() {
    if (fightOnce || !mInfo)
        return;
    // Set before the request goes out, so a second click cannot start another battle. A click
    // without a manor returns earlier and does not use it up.
    fightOnce = true;
    if (TerritoryController* c = Ctl())
        c->TryStartBattle(ManorId());
}

void TerritoryInfoView::ClickChoosePatrolHero() {
    if (TerritoryController* c = Ctl())
        c->TryOpenChoosePatrolHeroView(ManorId());
}

// Hands the manor and the current mode to the mode view and returns at once. mPatrolModeIndex does
// not change here but in SwitchedPatrolMode.
void TerritoryInfoView::ClickChoosePatrolMode() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<ChoosePatrolModeView>(ChooseModePath))
            view->SetInfo(mInfo, mPatrolModeIndex);
}

void TerritoryInfoView::SwitchPatrolLength(int32_t index) {
    // The limit is the number of lengths in the config, not the number of toggles, so a toggle
    // without a length cannot be selected.
    if (index < 0 || !mInfo || !mInfo->Data() ||
        static_cast<size_t>(index) >= mInfo->Data()->patrolLengthData.size())
        return;
    mPatrolLengthIndex = static_cast<uint8_t>(index);
    // Brings the toggle in line when the change came from a message and not from the toggle.
    // Should setting it call back through onChange, the value is already true on the second pass,
    // so the calls do not go round in circles.
    if (static_cast<size_t>(index) < togglePatrolLength.size())
        if (Engine::UIToggle* toggle = togglePatrolLength[static_cast<size_t>(index)].get();
            toggle && !toggle->value())
            toggle->value(true);
    RefreshPatrolOptions();
}

void TerritoryInfoView::SwitchPatrolLength(Engine::UIToggle* toggle) {
    // A toggle reports being switched off as well. That is ignored, since the length comes from
    // the one switched on.
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < togglePatrolLength.size(); ++i)
        if (togglePatrolLength[i].get() == toggle)
            return SwitchPatrolLength(static_cast<int32_t>(i));
}

// Sends the choices gathered so far: the hero from TempChosenPatrolHero, the mode from
// SwitchedPatrolMode and the length from SwitchPatrolLength.
void TerritoryInfoView::ClickStartPatrol() {
    if (TerritoryController* c = Ctl())
        c->TryStartPatrol(ManorId(), mTemplatePatrolHeroId, mPatrolModeIndex, mPatrolLengthIndex);
}

void TerritoryInfoView::ClickReceivePatrolRewards() {
    if (TerritoryController* c = Ctl())
        c->TryReceivePatrolRewards(ManorId());
}

void TerritoryInfoView::ClickSuppress() {
    if (TerritoryController* c = Ctl())
        c->TrySuppress(ManorId());
    // Hidden at once, so the player cannot press it again right away. A later SetInfo shows it
    // again if the manor is still under riot and belongs to another player.
    Show(suppressButton, false);
}

void TerritoryInfoView::RealClose() {
    CancelInvoke();
    // The manor outlives this view, but the rows do not. Putting the read index back to 0 lets the
    // next view list the whole log again; the log itself is kept.
    if (mInfo)
        mInfo->ResetPatrolRecrod();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Territory::View
