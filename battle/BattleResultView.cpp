/*
 * Shows the outcome of a battle and leads the player back out of it. Awake binds the parts and
 * sets the fixed texts; SetBattleResult then fills one of three layouts: world boss, server team
 * war or PK, and the common one with stars, rewards and the level bar. The level bar needs the
 * level and experience cached before the battle, and a gained level starts a delayed level-up
 * view. Closing goes through CloseHandler, which copies the outcome, closes the view, and then
 * continues automatic play or opens the mode's own screen. The home scene is the fallback when no
 * such screen opens.
 */
#include "battle/BattleResultView.h"

#include <algorithm>

#include "battle/BattleLostReason.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResultStarRow.h"
#include "battle/BattleScreenLinks.h"
#include "battle/MapData.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/motion/UITweener.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "platform/PlatformController.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

using GameBase::MDebug;
using GameBase::Language::Language;
using Zel::Game::EMapSubType;

namespace Zel::Battle::View {

namespace {
using UI::ViewParts::Show;
const Game::GameData& GD() {
    return Game::GameData::GetGameData();
}
BattleScreenLinks& Links() {
    return BattleScreenLinks::Get();
}
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}

// A part missing from the layout leaves a null reference. This helper and Text then do nothing, so
// their callers need no checks of their own.
template <class T>
void ShowW(const Engine::Ref<T>& w, bool on) {
    if (w)
        w->gameObject()->SetActive(on);
}
template <class T>
void Text(const Engine::Ref<T>& label, const std::string& text) {
    if (label)
        label->text(text);
}

// Gives 0 while there is no game proxy or no player info.
uint32_t PlayerRes(Game::EBaseResType type) {
    Game::GameProxy* gp = Game::GameProxy::Instance();
    return gp && gp->playerInfo() ? gp->GetBaseRes(type) : 0;
}

bool FunctionOpen(Game::FunctionType type) {
    Game::GameProxy* gp = Game::GameProxy::Instance();
    return gp && gp->FunctionIsOpen(type, true);
}

// Opens a mode screen by layout path; a screen whose layout is not in the content is not there (logged).
Engine::SceneObject* OpenScreen(const std::string& path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !Engine::Resources::Get().Exists(path)) {
        MDebug::Log("battle result: no screen \"" + path + "\" to return to");
        return nullptr;
    }
    return ui->Open(path);
}

// Without a controller the action is dropped along with the load, and only a warning remains.
void LoadHome(std::function<void()> action = {}) {
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->LoadHome(std::move(action));
    else
        MDebug::LogWarning("battle result: no main controller to load the home scene");
}

void SetTitles(Engine::SceneObject* parent, const std::string& text) {
    if (parent)
        UI::UIUtil::SetText(parent, text);
}
}  // namespace

thread_local BattleResultView::TreasureBoxOpened BattleResultView::treasureBoxOpened;

// Finds the view's parts by layout path. The paths have to match the layout's node names; a part
// that is not found stays null, and the code that fills it skips it.
void BattleResultView::BindParts() {
    Engine::UIBinder p(gameObject());
    auto obj = [&](const char* path) { return Engine::Ref<Engine::SceneObject>(gameObject()->Find(path)); };
    notBossGo = obj("notBoss");
    commonGo = obj("notBoss/common");
    succGo = obj("notBoss/common/succ");
    failGo = obj("notBoss/common/fail");
    succesLabelParent = obj("notBoss/common/succ/title");
    failureLabelParent = obj("notBoss/common/fail/title");
    starView = obj("notBoss/common/stars");
    // Each star's animation ends with the star's hit sound.
    if (starView)
        for (int i = 0; i < starView->childCount(); ++i)
            for (Engine::UITweener* tween : starView->GetChild(i)->GetComponents<Engine::UITweener>()) {
                // The tween reports its end to this object by message name, so the string has to
                // equal the one registered in Awake.
                tween->eventReceiver = gameObject();
                tween->callWhenFinished = "PlayStarHitSound";
            }
    starLabelObj = obj("notBoss/common/starLabels");
    // Three entries are added whether or not the labels exist, so the list has a fixed size of 3
    // and a missing label is a null entry.
    starLabelArr.clear();
    for (int i = 0; i < 3; ++i)
        starLabelArr.emplace_back(
            p.TryGet<Engine::UILabel>("notBoss/common/starLabels/l" + std::to_string(i)));
    expBarGo = obj("notBoss/common/expBar");
    levelLabel = p.TryGet<Engine::UILabel>("notBoss/common/expBar/level");
    levelSlider = p.TryGet<Engine::UIProgressBar>("notBoss/common/expBar/slider");
    rewardContentGo = obj("notBoss/common/reward");
    baseResTable = p.TryGet<Engine::UITable>("notBoss/common/reward/baseRes");
    rewardParent = p.TryGet<Engine::UIGrid>("notBoss/common/reward/items");
    getDebrisTips = p.TryGet<Engine::UILabel>("notBoss/common/reward/debrisTips");
    howToStrengthenContentGo = obj("notBoss/common/howTo");
    failLabelA = p.TryGet<Engine::UILabel>("notBoss/common/howTo/failA/label");
    failLabelB = p.TryGet<Engine::UILabel>("notBoss/common/howTo/failB/label");
    failLabelC = p.TryGet<Engine::UILabel>("notBoss/common/howTo/failC/label");
    failReminderA = obj("notBoss/common/howTo/failA/red");
    failReminderB = obj("notBoss/common/howTo/failB/red");
    failReminderC = obj("notBoss/common/howTo/failC/red");
    battleAgainBtn = obj("notBoss/common/battleAgain");
    battleAgainLabel = p.TryGet<Engine::UILabel>("notBoss/common/battleAgain/label");
    failReasonLabel = p.TryGet<Engine::UILabel>("notBoss/common/failReason");
    serverTeamWarGo = obj("notBoss/serverTeamWar");
    lbMvpWord = p.TryGet<Engine::UILabel>("notBoss/serverTeamWar/mvpWord");
    lbMvp1 = p.TryGet<Engine::UILabel>("notBoss/serverTeamWar/mvp1");
    lbMvp2 = p.TryGet<Engine::UILabel>("notBoss/serverTeamWar/mvp2");
    bossGo = obj("boss");
    bossLabelParent = obj("boss/title");
    bossRewardTitleLabel = p.TryGet<Engine::UILabel>("boss/rewardTitle");
    bossShangHaiLabel = p.TryGet<Engine::UILabel>("boss/shangHai");
    bossGongXunLabel = p.TryGet<Engine::UILabel>("boss/gongXun");
    bossZhanGongLabel = p.TryGet<Engine::UILabel>("boss/zhanGong");
    clickScreenLabel = p.TryGet<Engine::UILabel>("clickScreen");
    descLabel = p.TryGet<Engine::UILabel>("desc");
}

void BattleResultView::Awake() {
    BindParts();
    // Senders reach these handlers by string alone. Renaming a message here without changing its
    // sender breaks the link with no compile error.
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("ClickOpenFailA", [this](const Engine::MessageArg&) { ClickOpenFailA(); });
    RegisterMessage("ClickOpenFailB", [this](const Engine::MessageArg&) { ClickOpenFailB(); });
    RegisterMessage("ClickOpenFailC", [this](const Engine::MessageArg&) { ClickOpenFailC(); });
    RegisterMessage("ClickBattleAgain", [this](const Engine::MessageArg&) { ClickBattleAgain(); });
    RegisterMessage("PlayStarHitSound", [this](const Engine::MessageArg&) { PlayStarHitSound(); });
    // The fixed texts are set here rather than at the first frame: the outcome may be filled in the same
    // frame.
    Show(howToStrengthenContentGo, false);
    Show(starLabelObj, false);
    Show(starView, false);
    SetTitles(succesLabelParent.get(), Word(10310048));
    SetTitles(failureLabelParent.get(), Word(10310049));
    SetTitles(bossLabelParent.get(), Word(10310047));
    Text(levelLabel, Word(10310001));
    Text(descLabel, Word(10310002));
    Text(clickScreenLabel, Word(10310003));
    Text(battleAgainLabel, Word(10310004));
    Text(failLabelA, Word(10310010));
    Text(failLabelB, Word(10310011));
    Text(failLabelC, Word(10310012));
    Text(bossRewardTitleLabel, Word(10310080));
    Text(getDebrisTips, Word(10310402));
    // The defeat hints' dots: a free recruitment draw, a formation hero that can grow, equipment fragments
    // to combine.
    const UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    Show(failReminderA, feed.Test(UI::Reminder::LotteryUtil::CheckRecruit));
    Show(failReminderB, feed.Test(UI::Reminder::HeroUtil::CheckHerosRedPoint));
    Show(failReminderC, feed.Test(UI::Reminder::ItemProxy::HasChipCanCombineByPage(4)));
    Show(battleAgainBtn, false);
    // Stays hidden until ShowRewards adds an item icon in a Treasure battle.
    ShowW(getDebrisTips, false);
    // Subscribes through the hook if one is installed. The flag records it, so that OnDestroy
    // unsubscribes only a view that did subscribe.
    if (followTreasureClose) {
        followTreasureClose(this, true);
        _followsTreasure = true;
    }
}

void BattleResultView::Start() {}

// The hook is tested again because it may have been taken away since Awake.
void BattleResultView::OnDestroy() {
    if (_followsTreasure && followTreasureClose)
        followTreasureClose(this, false);
    _followsTreasure = false;
}

void BattleResultView::InitUI() {
    Show(succGo, false);
    Show(failGo, false);
}

// 0 stands for no set-up or no map row; callers pass it on as an id that matches no known map.
uint32_t BattleResultView::MapId() const {
    return _start && _start->mapData ? _start->mapData->mapID : 0;
}

// Splits the rewards by kind: plain resources go as small entries into the table, everything else
// as big icons into the grid. Only the table is emptied here; SetBattleResult empties the grid
// before it picks a layout.
void BattleResultView::ShowRewards(bool skipGuildExp, bool animateCounts) {
    // A copy, so sorting does not reorder the set-up's own list, which is read again for the
    // experience gained.
    std::vector<Game::GameResData> list =
        _start ? _start->rewardGameResDataList : std::vector<Game::GameResData>{};
    // The comparison is three-way, so a negative result means that a comes first. Rewards that
    // compare equal keep their order from the set-up.
    std::stable_sort(list.begin(), list.end(), [](const Game::GameResData& a, const Game::GameResData& b) {
        return UI::GameResUtil::CompareGameResData(a, b) < 0;
    });
    if (baseResTable)
        UI::TransformUtil::ClearChildren(baseResTable->gameObject());
    for (const auto& res : list) {
        if (res.eGameResType != Game::EGameResType::RES) {
            if (!rewardParent)
                continue;
            UI::GameResBigView* big = UI::GameResUtil::GetGameResBigView(rewardParent->gameObject());
            if (!big)
                continue;
            big->isShowTip = true;
            big->isEnabledCollider = true;
            big->isShowCount = true;
            big->isShowName = true;
            big->GameResData(res);
            ShowW(getDebrisTips, _subType == EMapSubType::Treasure);
            continue;
        }
        if (skipGuildExp && res.subId == static_cast<uint32_t>(Game::EBaseResType::GuildExp))
            continue;
        if (!baseResTable)
            continue;
        UI::GameResSmallView* small = UI::GameResUtil::GetGameResSmallView(baseResTable->gameObject());
        if (!small)
            continue;
        // Without the splitExp hook, or for other resources, base stays the full count and bonus
        // stays 0. If the hook splits 120 into 100 and 20, the label shows text 10310005 with
        // those two numbers.
        uint32_t base = res.count, bonus = 0;
        if (res.subId == static_cast<uint32_t>(Game::EBaseResType::Exp) && splitExp)
            splitExp(res.count, base, bonus);
        // A split count is a text of its own, not a number to count up.
        small->useIncreaseAni = animateCounts && bonus == 0;
        small->GameResData(res);
        // Written after the resource is assigned, so that the split text is the last one the label
        // receives.
        if (bonus != 0 && small->countLabel)
            small->countLabel->text(Language::GetLanguageById(10310005, base, bonus));
    }
}

// Fills the view for one finished battle. A win is starNum above 0; a negative number is stored as
// 0 stars. Cached level values and the MVP names are read during this call, so they have to be set
// before it.
void BattleResultView::SetBattleResult(Model::EBattleEndType, int32_t starNum, uint8_t starLoseIndex,
                                       const std::shared_ptr<Model::BattleStartInfo>& start) {
    // Closing is still allowed without a set-up, or the player could not leave the view.
    if (!start) {
        MDebug::LogError("BattleResultView.SetBattleResult without a battle set-up");
        _canClose = true;
        return;
    }
    _start = start;
    _subType = start->eMapSubType;
    _starNum = starNum > 0 ? static_cast<uint32_t>(starNum) : 0;
    _canClose = true;
    if (rewardParent)
        UI::TransformUtil::ClearChildren(rewardParent->gameObject());
    ShowW(failReasonLabel, false);
    const auto& gd = GD();
    const bool anyReward = !start->rewardGameResDataList.empty();

    // The boss layout has its own labels for rewards. It returns before the win test, the reward
    // lists and the level bar.
    if (_subType == EMapSubType::WorldBoss) {
        Show(bossGo, true);
        Show(notBossGo, false);
        Show(serverTeamWarGo, false);
        Show(expBarGo, true);
        Show(starView, true);
        bool exploits = false;
        for (const auto& r : start->rewardGameResDataList) {
            if (r.eGameResType != Game::EGameResType::RES)
                continue;
            if (r.subId == static_cast<uint32_t>(Game::EBaseResType::BattleValue))
                Text(bossZhanGongLabel, Language::GetLanguageById(10310083, r.count));
            if (r.subId == static_cast<uint32_t>(Game::EBaseResType::Exploits)) {
                // The amount comes from the set-up's worldBossExploit and not from the reward
                // entry; the entry only decides that there is something to show.
                Text(bossGongXunLabel, Language::GetLanguageById(10310082, start->worldBossExploit));
                exploits = true;
            }
        }
        // With no exploits among the rewards the label would keep its layout text, so it is set to
        // 0.
        if (!exploits)
            Text(bossGongXunLabel, Language::GetLanguageById(10310082, 0));
        Text(bossShangHaiLabel, Language::GetLanguageById(10310081, Links().WorldBossHarm()));
        return;
    }

    // Both modes use the common win and defeat panels but neither stars nor the experience bar. PK
    // stops after the panel; the team war goes on with the MVP names and rewards.
    if (_subType == EMapSubType::ServerTeamWar || _subType == EMapSubType::PK) {
        Show(notBossGo, true);
        Show(bossGo, false);
        Show(commonGo, true);
        Show(serverTeamWarGo, _subType == EMapSubType::ServerTeamWar);
        Show(expBarGo, false);
        Show(starView, false);
        succ = starNum > 0;
        if (succ) {
            UI::SoundMgr::PlayBG(gd.soundUImapwin, false);
            Show(succGo, true);
        } else {
            Show(battleAgainBtn, false);
            ShowW(baseResTable, false);
            UI::SoundMgr::PlayBG(gd.soundUImapfail, false);
            Show(succGo, false);
        }
        Show(failGo, !succ);
        if (_subType == EMapSubType::PK)
            return;
        Text(lbMvpWord, Word(14834003));
        // The first line is always filled: with the first name, or with a fixed text when there
        // are no names. The second line shows only when there are two names or more.
        Text(lbMvp1, mvpNames.empty() ? Word(14834005) : mvpNames[0]);
        ShowW(lbMvp2, mvpNames.size() >= 2);
        if (mvpNames.size() >= 2)
            Text(lbMvp2, mvpNames[1]);
        // The arguments leave guild experience out of the list and let the counts run up.
        ShowRewards(true, true);
        Show(howToStrengthenContentGo, false);
        Show(rewardContentGo, anyReward);
        // A defeat hid the table above; the team war shows it again for either outcome. It is laid
        // out only after its entries exist.
        ShowW(baseResTable, true);
        if (baseResTable)
            baseResTable->Reposition();
        if (rewardParent)
            rewardParent->Reposition();
        return;
    }

    // From here on runs the common layout for the remaining modes. An expedition is shown without
    // the star row.
    Show(starView, _subType != EMapSubType::Expedition);
    if (_subType == EMapSubType::Uncharted && failReasonLabel) {
        // The floor's winning condition, won or lost.
        ShowW(failReasonLabel, true);
        failReasonLabel->text(BattleLostReason::Of(EMapSubType::Uncharted));
    }
    Show(notBossGo, true);
    Show(commonGo, true);
    Show(expBarGo, true);
    Show(bossGo, false);
    Show(serverTeamWarGo, false);
    // Guild experience is listed here, and counts run up except in an Uncharted battle.
    ShowRewards(false, _subType != EMapSubType::Uncharted);
    succ = starNum > 0;
    if (BattleResultStarRow* stars = starView ? starView->GetComponent<BattleResultStarRow>() : nullptr) {
        // Set first: with auto-advance on a 2-star row starts its close at once.
        stars->CloseAction([self = Engine::Ref<BattleResultView>(this)] {
            if (BattleResultView* view = self.get())
                view->CloseHandler();
        });
        stars->SetStarNumForBattleResultView(_starNum, starLoseIndex);
    } else if (starView) {
        MDebug::LogWarning("BattleResultView: the star row carries no star component; its stars stay unlit");
    }
    if (starLabelArr.size() >= 3) {
        Text(starLabelArr[0], Word(10310006));
        Text(starLabelArr[1], Word(10310007));
        // The third star's condition depends on the map, so its text and value come from the map
        // row. Without a row the label keeps its text.
        if (auto row = MapNew::Model::MapData::GetMapData(MapId()))
            Text(starLabelArr[2], Language::GetLanguageById(row->mapStar3WordId, row->mapStarValue2));
    }
    if (baseResTable)
        baseResTable->Reposition();
    if (rewardParent)
        rewardParent->Reposition();
    Show(howToStrengthenContentGo, !succ);
    Show(rewardContentGo, anyReward);

    // Stays 0 on a defeat, so the level bar then shows the progress from before the battle with
    // nothing added.
    uint32_t expGained = 0;
    if (succ) {
        // A coroutine is started only on an object that is active in the hierarchy; a hidden view
        // skips the automatic step.
        if (gameObject()->activeInHierarchy())
            StartCoroutine(autoCrusadeFight(), "autoCrusadeFight");
        Show(succGo, true);
        Show(starLabelObj, true);
        Show(failGo, false);
        // A review is asked for the configured chapter only (an unset setting of 0 would match every win).
        if (_subType == EMapSubType::Normal && gd.commentMapId != 0 &&
            Links().UnlockedEffChapterId() == gd.commentMapId)
            if (auto* pc = Platform::PlatformController::Instance())
                pc->AlertComment();
        // Only the first experience entry counts for the level bar.
        for (const auto& r : start->rewardGameResDataList)
            if (r.eGameResType == Game::EGameResType::RES &&
                r.subId == static_cast<uint32_t>(Game::EBaseResType::Exp)) {
                expGained = r.count;
                break;
            }
    } else {
        // A defeat ends both kinds of automatic play, so that closing the view does not go on to
        // another fight.
        Links().IsAutoCarry(false);
        Links().AutoCrusadeFight(false);
        Show(starLabelObj, false);
        switch (_subType) {
            case EMapSubType::Normal:
                Show(battleAgainBtn, true);
                ShowW(baseResTable, false);
                break;
            case EMapSubType::Hard:
            case EMapSubType::Activity:
            case EMapSubType::Epic:
            case EMapSubType::GodChallenge:
            case EMapSubType::Legend:
            case EMapSubType::Ghost:
            case EMapSubType::Elite_Boss:
            case EMapSubType::Epic_Boss:
                ShowW(baseResTable, false);
                break;
            case EMapSubType::Arena:
                Show(battleAgainBtn, true);
                break;
            default:
                break;
        }
        if (!(Links().InNewHand() && !Links().CurrentFunctionOpenName().empty()))
            Show(battleAgainBtn, false);
        UI::SoundMgr::PlayBG(gd.soundUImapfail, false);
        Show(succGo, false);
        Show(failGo, true);
    }
    LevelBar(expGained);
}

// Works out how far the bar moves and how many levels were passed. Example with 100 needed at
// level 5 and 200 at level 6: 80 cached plus 70 gained is 150, which reaches level 6 with 50 left,
// so the bar goes from 0.8 to 0.25 with one level gained.
void BattleResultView::LevelBar(uint32_t expGained) {
    if (cachedLevel == 0) {
        // No player state was known when the battle started: nothing to animate from.
        MDebug::LogWarning("BattleResultView: no level before the battle; the level bar stays");
        return;
    }
    const uint32_t levelBefore = cachedLevel;
    uint32_t level = levelBefore;
    auto needOf = [](uint32_t lv, uint64_t total) -> uint64_t {
        auto row = Game::PlayerExpData::GetPlayerExpData(lv);
        if (row && row->playerExp > 0)
            return row->playerExp;
        // A level without a row (or with no experience to the next) fills the bar with what there is.
        return total > 0 ? total : 1;
    };
    // Added in 64 bits, so two large 32-bit amounts cannot overflow.
    uint64_t total = static_cast<uint64_t>(cachedExp) + expGained;
    // Kept apart from need, which the loop moves on to later levels: the starting fraction must be
    // measured against the level before the battle.
    const uint64_t firstNeed = needOf(level, total);
    uint64_t need = firstNeed;
    const uint32_t cap = GD().playerLvLimit;
    // Reaching the requirement exactly counts as a level: 100 of 100 goes up one and leaves 0.
    while (total >= need) {
        ++level;
        // A cap of 0 means no limit. With a cap of 50, going from 49 to 50 returns here, before
        // the bar or the level-up coroutine starts.
        if (cap > 0 && level >= cap)
            return;
        total -= need;
        need = needOf(level, total);
        if (total == 0)
            break;
    }
    const float from = static_cast<float>(cachedExp) / static_cast<float>(firstNeed);
    const float to = static_cast<float>(total) / static_cast<float>(need);
    const uint32_t gained = level - levelBefore;
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(ProgressLevelSlider(from, to, gained), "ProgressLevelSlider");
        if (gained > 0) {
            // ShowLevelUpView waits for the player data to reach this level, so it has to be
            // stored before the coroutine starts.
            _expectedLevel = level;
            RestartCoroutine(ShowLevelUpView(3), "ShowLevelUpView");
        }
    }
}

// Moves the bar from the old fraction to the new one. However many levels were gained, it fills to
// the end just once, restarts at 0 and then runs to the final fraction.
Engine::Task BattleResultView::ProgressLevelSlider(float from, float to, uint32_t levels) {
    // A frame rate that is not set, or is negative, counts as 30.
    const int fps = Engine::Time::targetFrameRate() > 0 ? Engine::Time::targetFrameRate() : 30;
    const std::string word = Word(10310001) + ":";
    float bar = from;
    if (levelSlider)
        levelSlider->value(bar);
    Text(levelLabel, word + std::to_string(cachedLevel));
    float start = from;
    if (levels > 0) {
        // The factor 2 covers the distance in half a second's worth of frames. At 30 frames and a
        // start of 0.4 the step is 0.6 / 30 * 2 = 0.04, so about 15 frames fill the bar.
        const float step = (1 - from) / static_cast<float>(fps) * 2;
        // A bar that starts full gives a step of 0; testing the step keeps the loop from running
        // without progress.
        while (step > 0 && bar < 1) {
            co_await Engine::NextFrame();
            // The sum can pass the end, so the value given to the slider is limited while bar
            // itself ends the loop.
            bar += step;
            if (levelSlider)
                levelSlider->value(std::min(bar, 1.0f));
        }
        bar = 0;
        start = 0;
        if (levelSlider)
            levelSlider->value(0);
        Text(levelLabel, word + std::to_string(cachedLevel + 1));
    }
    // The second stretch also takes half a second's worth of frames, whatever its length. If the
    // target is not above the start, the step is not positive and the loop is skipped.
    const float step = (to - start) / static_cast<float>(fps) * 2;
    while (step > 0 && bar < to) {
        co_await Engine::NextFrame();
        bar += step;
        if (levelSlider)
            levelSlider->value(std::min(bar, to));
    }
    if (levelSlider)
        levelSlider->value(to);
    // The final number is read from the player data and not from the local calculation, so it
    // shows what the game proxy holds at this moment.
    Text(levelLabel, word + std::to_string(PlayerRes(Game::EBaseResType::Level)));
}

// Waits, then lets the game proxy show the level gained, or closes the view if it has nothing to
// show. CloseHandler restarts it with 0 seconds when the player closes early.
Engine::Task BattleResultView::ShowLevelUpView(float seconds) {
    _waitingShowLevelUpView = true;
    if (seconds > 0)
        co_await Engine::WaitRealSeconds(seconds);
    // The server's new level comes in its own update after the result; it may not be here yet. Wait for it a
    // little, so that a level gained is not passed over for a message a frame late.
    for (int frame = 0; frame < kLevelUpdateWaitFrames; ++frame) {
        // The wait ends early once the level has arrived or when there is no proxy. It is limited
        // in frames, so a missing update cannot hold the view open.
        Game::GameProxy* gp = Game::GameProxy::Instance();
        if (!gp || gp->GetBaseRes(Game::EBaseResType::Level) >= _expectedLevel)
            break;
        co_await Engine::NextFrame();
    }
    // Has to be cleared before CloseHandler runs below; while it is set, CloseHandler restarts
    // this coroutine instead of closing.
    _waitingShowLevelUpView = false;
    // The callback may run after the view is destroyed, so it holds a reference that can turn null
    // instead of the plain pointer.
    Engine::Ref<BattleResultView> self(this);
    auto close = [self] {
        if (self)
            self->CloseHandler();
    };
    Game::GameProxy* gp = Game::GameProxy::Instance();
    // When the proxy takes over, the view is only hidden, because the callback still has to close
    // it and lead the player out. Otherwise that happens at once.
    if (gp && gp->TriggerLevel(close)) {
        gameObject()->SetActive(false);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(UI::EUILayer::TIPS);
    } else {
        CloseHandler();
    }
}

// The flag is read after the half second, so automatic play switched off in the meantime is
// respected.
Engine::Task BattleResultView::autoCrusadeFight() {
    co_await Engine::WaitSeconds(0.5);
    if (Links().AutoCrusadeFight())
        ShowChapter();
}

void BattleResultView::PlayStarHitSound() {
    UI::SoundMgr::PlayUISound(GD().soundUIstar, gameObject());
}

// Does nothing while the function is closed. The lottery view is passed as the action of the home
// load and not opened directly, so it depends on that load taking place.
void BattleResultView::ClickOpenFailA() {
    if (!FunctionOpen(Game::FunctionType::Explore))
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
    LoadHome([] { UI::UIUtil::OpenLotteryView(); });
}

// The result view is closed before the formation screen is opened. Loading home follows even if
// that screen does not exist.
void BattleResultView::ClickOpenFailB() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
    OpenScreen("ui/hero/hero_arrange_view");
    LoadHome();
}

void BattleResultView::ClickOpenFailC() {
    ClickOpenFailB();
}

void BattleResultView::ClickBattleAgain() {
    if (Links().InNewHand()) {
        UI::Alert::FlyWordErr(Word(10310352));
        return;
    }
    Show(battleAgainBtn, false);
    // Map battles are repeated by map id, while the arena and the world boss have no use for one
    // here and are repeated by sub type.
    switch (_subType) {
        case EMapSubType::Normal:
        case EMapSubType::Hard:
        case EMapSubType::Activity:
        case EMapSubType::Epic:
        case EMapSubType::GodChallenge:
        case EMapSubType::Legend:
        case EMapSubType::Elite_Boss:
        case EMapSubType::Epic_Boss:
            Links().ChallengeAgain(MapId());
            break;
        case EMapSubType::Arena:
        case EMapSubType::WorldBoss:
            Links().ModeBattleAgain(_subType);
            break;
        default:
            break;
    }
}

// --- return from the battle

void BattleResultView::CloseHandler() {
    // Set by SetBattleResult; a close message that comes before the result is ignored.
    if (!_canClose)
        return;
    // A close during the level-up delay does not close the view yet. It skips the remaining
    // seconds by restarting the coroutine with 0, and that run calls back here once the flag is
    // cleared.
    if (_waitingShowLevelUpView) {
        StopCoroutine("ShowLevelUpView");
        RestartCoroutine(ShowLevelUpView(0), "ShowLevelUpView");
        return;
    }
    // From here on only the copy is used: the close may destroy this view at once (a hidden view is).
    const Outcome outcome = GetOutcome();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui)
        ui->Close(PrefabPath);
    // Without a battle proxy there is no battle to leave, so closing the view is all that happens.
    if (!Model::BattleProxy::instance)
        return;
    // The team war's main view is already on screen in this case, and opening a chapter or the
    // home scene would take the player away from it.
    if (ui && ui->IsOpening(SERVER_TEAM_MAIN_VIEW))
        return;
    if (outcome.subType == EMapSubType::Treasure && outcome.succ) {
        // The box view runs the chapter step when it closes; without one the step runs here.
        Engine::SceneObject* box = OpenScreen(TREASURE_OPEN_BOX_VIEW);
        // The step runs here if the box screen did not open, no hook is installed or the hook
        // returned false. The callback carries its own copy of the outcome, as this view may be
        // gone when the box closes.
        if (!box || !treasureBoxOpened || !treasureBoxOpened(box, [outcome] { ShowChapter(outcome); }))
            ShowChapter(outcome);
        return;
    }
    BattleScreenLinks& links = Links();
    const uint32_t mapId = outcome.MapId();
    const bool firstScriptMap = mapId == 510010020 || mapId == 510010030 || mapId == 510010050;
    // The next three tests end the automatic repeat while a guided step is due, so that
    // ShowChapter is reached below instead of another fight.
    if (links.InNewHand() && GD().tutorialMode == 0 && firstScriptMap)
        links.IsAutoCarry(false);
    if (links.InNewHand() && GD().tutorialMode == 1 && !links.GuideHasStep("TW01300"))
        links.IsAutoCarry(false);
    if (links.InFunctionOpenStep())
        links.IsAutoCarry(false);
    // The flag is set before the attempt, so a later close that finds it still set skips this
    // block and leaves in the ordinary way.
    if (links.IsAutoCarry() && !links.IsUserClose()) {
        links.IsUserClose(true);
        const std::optional<Game::GameResData> cost = links.AutoCarryStageCost();
        bool canPay = false;
        if (cost) {
            const uint64_t owned = UI::GameResUtil::GetGameResCount(*cost);
            // Whole-number division asks whether at least one entry can be paid: with a cost of 6,
            // owning 5 gives 0 and owning 12 gives 2. Testing for a cost of 0 first avoids
            // dividing by it.
            canPay = cost->count == 0 || owned / cost->count > 0;
        }
        if (cost && !canPay) {
            // With automatic use on, AutoEat takes over and the repeat flags stay as they are.
            // Otherwise the repeat ends with a message and the code goes on to the chapter.
            if (links.IsAutoUse()) {
                links.AutoEat(*cost);
                return;
            }
            links.IsAutoCarry(false);
            UI::Alert::ConfirmWithClose(
                "", Word(8), [] {}, [] {});
        } else if (cost && links.TryEnterAutoCarryFight()) {
            return;
        }
    }
    // Reached when nothing above took over, including a next fight that could not be entered. Both
    // automatic modes are ended before the player is led out.
    links.IsAutoCarry(false);
    links.AutoCrusadeFight(false);
    ShowChapter(outcome);
}

// For callers that still have the view. CloseHandler uses the form with an outcome, which touches
// no member of this object.
void BattleResultView::ShowChapter() {
    ShowChapter(GetOutcome());
}
bool BattleResultView::OpenExitBattleView() {
    return OpenExitBattleView(GetOutcome());
}

// Chooses between the mode's own screen and the home scene. Home is loaded during the guided steps
// tested here, when a finished main task calls the player back after a Normal battle, and when no
// exit screen opened.
void BattleResultView::ShowChapter(const Outcome& outcome) {
    BattleScreenLinks& links = Links();
    const uint32_t mapId = outcome.MapId();
    const bool firstScriptMap = mapId == 510010020 || mapId == 510010030 || mapId == 510010050;
    if (links.InNewHand() && GD().tutorialMode == 0 && firstScriptMap) {
        LoadHome();
        return;
    }
    const bool secondScriptWithoutStep =
        links.InNewHand() && GD().tutorialMode == 1 && !links.GuideHasStep("TW01300");
    if (!secondScriptWithoutStep && !links.InFunctionOpenStep()) {
        // The flag is set before the home scene is loaded, so it is already there for whatever
        // reads it during the load.
        if (outcome.subType == EMapSubType::Normal && links.NeedCheckTask() && links.MainTaskComplete())
            Game::GameController::IsBattleToMain = true;
        else if (OpenExitBattleView(outcome))
            return;
    }
    LoadHome();
}

// Opens the screen the battle was entered from and tells whether one was opened; on false,
// ShowChapter loads the home scene instead.
bool BattleResultView::OpenExitBattleView(const Outcome& outcome) {
    BattleScreenLinks& links = Links();
    const uint32_t mapId = outcome.MapId();
    const EMapSubType type = outcome.subType;
    // The map row's own type may differ from the battle's. It picks the tab and chapter for the
    // challenge modes, and the battle's type stands in when there is no row.
    const EMapSubType rowType =
        outcome.start && outcome.start->mapData ? outcome.start->mapData->mapSubType : type;
    switch (type) {
        case EMapSubType::Normal:
        case EMapSubType::Hard:
        case EMapSubType::Epic:
        case EMapSubType::Legend:
        case EMapSubType::Elite_Boss:
        case EMapSubType::Epic_Boss:
            return links.OpenChapter(type, mapId);
        case EMapSubType::Activity:
        case EMapSubType::GodChallenge:
            // The selection screen is opened first, switched to the right type and then followed
            // by the chapter. Once it is open the result is true, whatever OpenChapter returns.
            if (Engine::SceneObject* select = OpenScreen("ui/map_new/select_challenge_chapter_view")) {
                if (switchChallengeMapType)
                    switchChallengeMapType(select, rowType);
                links.OpenChapter(rowType, mapId);
                return true;
            }
            return false;
        case EMapSubType::Arena:
        case EMapSubType::WorldBoss:
        case EMapSubType::Guild:
        case EMapSubType::Guild_War:
        case EMapSubType::Territory:
        case EMapSubType::UnchartedElite:
        case EMapSubType::Uncharted:
        case EMapSubType::Ghost:
            return links.OpenModeScreen(type, outcome.succ);
        case EMapSubType::Expedition:
            // The function test comes first, so the screen is not opened while the function is
            // closed.
            return FunctionOpen(Game::FunctionType::Crusade) && OpenScreen("ui/crusade/crusade_view");
        case EMapSubType::Treasure:
            return FunctionOpen(Game::FunctionType::Treasure) && OpenScreen("ui/treasure/treasure_view");
        case EMapSubType::ServerJiFenWar:
        case EMapSubType::ServerZhengbaWar:
            // The country war installs its way back: its main screen and over it the stage's screen.
            return links.OpenModeScreen(type, outcome.succ);
        case EMapSubType::SearchDragonPlayer:
        case EMapSubType::SearchDragonBoss:
            return OpenScreen("ui/search_dragon_get_gold/search_dragon_get_gold_view") != nullptr;
        case EMapSubType::CenterCity:
            return FunctionOpen(Game::FunctionType::ServerCenterCity) &&
                   OpenScreen("ui/center_city/center_city_view");
        // Modes without a case have no screen of their own here and end at the home scene.
        default:
            return false;
    }
}

}  // namespace Zel::Battle::View
