/*
 * Fills the low-level alert and drives the finger guide that can start from it. Install connects
 * the view to MapController: one hook opens the alert, one reports the guide's state and one ends
 * the guide. SetLevelUpView decides whether the guide starts, and ClickGotoBossBattle picks the
 * stage, stores the character's mark and opens the chapter. The guide's state is static because
 * the campaign still needs it after this view has closed. The mark has to be stored before the
 * view closes, since OnDestroy reads it.
 */
#include "items/tips/LevelUpAlertTipsView.h"

#include "campaign/mapnew/ChapterData.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/SceneObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "ui/BaseView.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Tips::View {

using Game::EMapSubType;
using GameBase::MDebug;
using GameBase::Language::Language;

thread_local bool LevelUpAlertTipsView::isLevelUPNewHand = false;
thread_local uint32_t LevelUpAlertTipsView::newHandMapID = 0;
thread_local std::string LevelUpAlertTipsView::prefsKey;
thread_local std::function<bool()> LevelUpAlertTipsView::inNewHand;
thread_local std::function<bool()> LevelUpAlertTipsView::everyDayTaskHasFinish;
thread_local std::function<bool()> LevelUpAlertTipsView::isTaskRewardCanGet;

LevelUpAlertTipsView* LevelUpAlertTipsView::Open(uint32_t levelNeeded) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    LevelUpAlertTipsView* view = ui ? ui->Open<LevelUpAlertTipsView>(PrefabPath) : nullptr;
    if (view)
        view->SetLevelUpView(levelNeeded);
    return view;
}

void LevelUpAlertTipsView::Install() {
    using MapNew::Controller::MapController;
    MapController::showLevelUpAlert = [](uint32_t levelNeeded) {
        if (!Open(levelNeeded))
            MDebug::LogError(std::string("cannot open ") + PrefabPath);
    };
    // Builds the answer from the statics at each call, so the campaign gets the state of that
    // moment and not of the time of installation.
    MapController::levelUpTip = [] {
        return MapController::LevelUpTip{isLevelUPNewHand, prefsKey, newHandMapID};
    };
    // Ending the guide clears only the flag; the key and the stage id keep their last values.
    MapController::endLevelUpTip = [] { isLevelUPNewHand = false; };
}

void LevelUpAlertTipsView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    rewardReminder = gameObject()->Find("core/entry1/rewardReminder");
    taskReminder = gameObject()->Find("core/entry2/taskReminder");
    task2Reminder = gameObject()->Find("core/entry3/task2Reminder");
    newHandBtn = gameObject()->Find("core/entry1/btnGoTo");
    lbLevel = parts.TryGet<Engine::UILabel>("core/lbLevel");
    lbLevelLimit = parts.TryGet<Engine::UILabel>("core/lbLevelLimit");
    lbDesc = parts.TryGet<Engine::UILabel>("core/lbDesc");
    lbName1 = parts.TryGet<Engine::UILabel>("core/entry1/lbName");
    lbName2 = parts.TryGet<Engine::UILabel>("core/entry2/lbName");
    lbName3 = parts.TryGet<Engine::UILabel>("core/entry3/lbName");
    lbNameDesc1 = parts.TryGet<Engine::UILabel>("core/entry1/lbNameDesc");
    lbNameDesc2 = parts.TryGet<Engine::UILabel>("core/entry2/lbNameDesc");
    lbNameDesc3 = parts.TryGet<Engine::UILabel>("core/entry3/lbNameDesc");
    lbGoTo1 = parts.TryGet<Engine::UILabel>("core/entry1/btnGoTo/Label");
    lbGoTo2 = parts.TryGet<Engine::UILabel>("core/entry2/btnGoTo/Label");
    lbGoTo3 = parts.TryGet<Engine::UILabel>("core/entry3/btnGoTo/Label");
    m_heroTex = parts.TryGet<Engine::UITexture>("core/m_heroTex");
    RegisterMessage("ClickGotoBossBattle", [this](const Engine::MessageArg&) { ClickGotoBossBattle(); });
    RegisterMessage("ClickGotoTask", [this](const Engine::MessageArg&) { ClickGotoTask(); });
    RegisterMessage("ClickGotoTask2", [this](const Engine::MessageArg&) { ClickGotoTask2(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void LevelUpAlertTipsView::Start() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    if (m_heroTex)
        UI::UIUtil::SetLanguageTexture(m_heroTex.get(), HeroTexture);
}

// Following the stage entry stores prefsKey before closing, so the key test tells that exit from
// the others and leaves the guide alone.
void LevelUpAlertTipsView::OnDestroy() {
    // Closed before its entry was followed: the guide's mask would stay over the screen without the entry.
    if (isLevelUPNewHand && !Engine::PlayerPrefs::HasKey(prefsKey) && UI::BaseView::closeGuideView)
        UI::BaseView::closeGuideView();
}

void LevelUpAlertTipsView::SetLevelUpView(uint32_t levelNeeded) {
    const auto set = [](const Engine::Ref<Engine::UILabel>& l, const std::string& text) {
        if (l)
            l->text(text);
    };
    set(lbLevel, Language::GetLanguageById(10100542));
    set(lbLevelLimit, std::to_string(levelNeeded));
    set(lbDesc, Language::GetLanguageById(10130025));
    set(lbName1, Language::GetLanguageById(139700020));
    set(lbName2, Language::GetLanguageById(14840001));
    set(lbName3, Language::GetLanguageById(10130026));
    set(lbNameDesc1, Language::GetLanguageById(10130027));
    set(lbNameDesc2, Language::GetLanguageById(10130028));
    set(lbNameDesc3, Language::GetLanguageById(10130029));
    for (const auto& l : {lbGoTo1, lbGoTo2, lbGoTo3}) set(l, Language::GetLanguageById(14300005));
    auto* campaign = MapNew::Controller::MapController::Instance();
    // Without a campaign controller the dot is switched off explicitly, so the prefab's own state
    // doesn't show through. The two task dots treat an empty hook the same way.
    if (rewardReminder)
        rewardReminder->SetActive(campaign &&
                                  MapNew::MapNewUtil::CheckIsShowReminder(campaign->DefaultMapType()));
    if (taskReminder)
        taskReminder->SetActive(everyDayTaskHasFinish && everyDayTaskHasFinish());
    if (task2Reminder)
        task2Reminder->SetActive(isTaskRewardCanGet && isTaskRewardCanGet());
    // The flag is static and may still be set from an earlier alert, so it is cleared before the
    // early return below can skip the guide.
    isLevelUPNewHand = false;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t charId = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    // A character id of 1234 gives "1234NewHandTips". With no player info the id is 0, and the key
    // becomes "0NewHandTips".
    prefsKey = std::to_string(charId) + "NewHandTips";
    const auto* maps = MapNew::Model::MapProxy::Instance();
    // Any one of these blocks the guide: a stored mark, a running main-line guide or the automatic
    // campaign. An empty hook or a missing map proxy doesn't block it.
    if (Engine::PlayerPrefs::HasKey(prefsKey) || (inNewHand && inNewHand()) || (maps && maps->isAutoCarry))
        return;
    // The mark isn't stored here but when the stage entry is clicked, so a character who closes
    // the alert another way can get the guide again next time.
    isLevelUPNewHand = true;
    if (UI::BaseView::highlightGuide && newHandBtn)
        UI::BaseView::highlightGuide(newHandBtn.get(), Engine::Vector3{});
}

uint32_t LevelUpAlertTipsView::FindReplayChapter(uint32_t* lastStage) {
    auto* maps = MapNew::Model::MapProxy::Instance();
    if (!maps)
        return 0;
    // A stage without info or table data fails here, so the callers never touch a null stage.
    const auto qualifies = [&](uint32_t mapId) {
        const auto stage = maps->GetMapInfo(mapId, false);
        return stage && stage->data && stage->m_uiStar > 2 && stage->data->enterCount != 0 &&
               !stage->isLock();
    };
    // The counter is unsigned, so the loop must stop at 1: a test for >= 0 would never fail. With
    // no unlocked chapter the maximum is 0 and the body doesn't run.
    for (uint32_t chapter = maps->GetMaxUnlockedChapterId(EMapSubType::Normal); chapter >= 1; --chapter) {
        const auto info = maps->GetChapterById(chapter);
        const auto* ids = info && info->data ? info->data->GetMapIds(EMapSubType::Normal) : nullptr;
        if (!ids)
            continue;
        for (uint32_t id : *ids) {
            if (!qualifies(id))
                continue;
            // The forward scan only proves that the chapter has a fitting stage; this backward
            // scan finds the last one. If 101 and 103 of 101 to 104 qualify, the forward scan
            // stops at 101, and this one skips 104 and stores 103. It can't come up empty, because
            // id itself qualifies. When no chapter fits, lastStage is left untouched.
            if (lastStage)
                for (auto it = ids->rbegin(); it != ids->rend(); ++it)
                    if (qualifies(*it)) {
                        *lastStage = *it;
                        break;
                    }
            return chapter;
        }
    }
    return 0;
}

void LevelUpAlertTipsView::ClickGotoBossBattle() {
    uint32_t last = 0;
    const uint32_t target = FindReplayChapter(&last);
    // Set before OpenChapter, so that the campaign screens can already read the stage through
    // levelUpTip. If no chapter was found, last is 0 and the earlier id is kept.
    if (isLevelUPNewHand && target != 0)
        newHandMapID = last;
    if (isLevelUPNewHand) {
        if (UI::BaseView::clearGuideHighlight)
            UI::BaseView::clearGuideHighlight();
        // Must come before RealClose: OnDestroy looks for this key and would otherwise close the
        // guide that was just followed.
        Engine::PlayerPrefs::SetInt(prefsKey, 1);
    }
    if (auto* campaign = MapNew::Controller::MapController::Instance())
        campaign->OpenChapter(EMapSubType::Normal, target, 0);
    else
        MDebug::LogError("level-up alert: no campaign to open");
    RealClose();
}

// Serves both task entries, as ClickGotoTask2 forwards here. The alert closes even when there is
// no game proxy to open the window.
void LevelUpAlertTipsView::ClickGotoTask() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::DailyTask, 0);
    RealClose();
}

// Closes by prefab path, the same key Open used, and does nothing if the UI manager is already
// gone.
void LevelUpAlertTipsView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Tips::View
