#include "items/tips/AccessWayItem.h"

#include <algorithm>

#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayRowParts.h"
#include "items/tips/AccessWayView.h"
#include "ui/Alert.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/AnimationUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/widgets/LocalPositionClip.h"

namespace Zel::AccessWay::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using MapNew::Controller::MapController;
namespace R = RowParts;

void AccessWayItem::Awake() {
    Bind();
}

void AccessWayItem::Bind() {
    if (_bound)
        return;
    _bound = true;
    Engine::UIBinder parts(gameObject());
    m_itemNameLabel = parts.TryGet<Engine::UILabel>("m_itemNameLabel");
    m_itemContentLabel = parts.TryGet<Engine::UILabel>("m_itemContentLabel");
    m_gotoSprite = parts.TryGet<Engine::UISprite>("goto");
    m_gotoLabel = parts.TryGet<Engine::UILabel>("goto/Label");
    m_unopenLabel = parts.TryGet<Engine::UILabel>("m_unopenLabel");
    mapTimes = parts.TryGet<Engine::UILabel>("mapTimes");
    gdRewards = parts.TryGet<Engine::UIGrid>("gdRewards");
    bgObj = gameObject()->Find("bgObj");
    btnObj = gameObject()->Find("bgObj/btn");
    btnSprite = parts.TryGet<Engine::UISprite>("bgObj/btn");
    btnLabel = parts.TryGet<Engine::UILabel>("bgObj/btn/Label");
    anim = gameObject()->GetComponent<UI::LocalPositionClip>();
    if (!anim)
        anim = gameObject()->AddComponent<UI::LocalPositionClip>();
    RegisterMessage("ClickGotoBtn", [this](const Engine::MessageArg&) { ClickGotoBtn(); });
    RegisterMessage("ClickBtn", [this](const Engine::MessageArg&) { ClickBtn(); });
}

void AccessWayItem::Start() {
    if (m_gotoLabel)
        m_gotoLabel->text(Language::GetLanguageById(WordGoto));
    if (m_unopenLabel)
        m_unopenLabel->text(Language::GetLanguageById(R::WordNotOpen));
    if (MapController* campaign = MapController::Instance()) {
        campaign->onClearMapResDelegate.Add(this, &AccessWayItem::Proc_ChallengeRes);
        campaign->dailyRefreshDelegate.Add(this, &AccessWayItem::DailyRefresh);
        campaign->resetMapTimesDelegate.Add(this, &AccessWayItem::Proc_RestMapEvaluationTimes);
        campaign->OnClickChooseTimesHandler.Add(this, &AccessWayItem::UpdateChooseTimes);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &AccessWayItem::Proc_RefreshEnergy);
    _subscribed = true;
}

void AccessWayItem::OnDestroy() {
    if (!_subscribed)
        return;
    if (MapController* campaign = MapController::Instance()) {
        campaign->onClearMapResDelegate.Remove(this, &AccessWayItem::Proc_ChallengeRes);
        campaign->dailyRefreshDelegate.Remove(this, &AccessWayItem::DailyRefresh);
        campaign->resetMapTimesDelegate.Remove(this, &AccessWayItem::Proc_RestMapEvaluationTimes);
        campaign->OnClickChooseTimesHandler.Remove(this, &AccessWayItem::UpdateChooseTimes);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &AccessWayItem::Proc_RefreshEnergy);
}

void AccessWayItem::SetData(std::pair<uint32_t, uint32_t> produce) {
    Bind();
    if (!_isInit) {
        _isInit = true;
        if (mapTimes)
            tempColor = mapTimes->color();
    }
    _produce = produce;
    isSaoDang = false;
    if (mapTimes)
        mapTimes->text("");
    const auto [kind, value] = produce;
    const auto function = Game::FunctionData::GetFunctionData(R::FunctionIdOf(kind));
    if (!function)
        MDebug::LogWarning("access way: no function row for kind " + std::to_string(kind));
    title(function ? Language::GetLanguageById(function->functionNameWordsId) : std::string());
    bool open = R::OpenByLevelAndVip(function.get());
    if (!R::IsStageKind(kind) || value == 0 || kind == Model::AccessWayData::Diff) {
        const uint32_t fixed = R::FixedContentWord(kind, value);
        content(fixed      ? Language::GetLanguageById(fixed)
                : function ? Language::GetLanguageById(function->descriptionContentWordsId)
                           : std::string());
        isOpen(open);
        return;
    }
    isSaoDang = true;
    _curMapID = value;
    const auto stage = R::StageOf(value);
    auto* maps = MapNew::Model::MapProxy::Instance();
    const auto chapter =
        stage && stage->data && maps ? maps->GetChapterById(stage->data->chapterID) : nullptr;
    if (!chapter) {
        // An unknown stage or chapter cannot be fought: the row shows closed.
        MDebug::LogWarning("access way: no chapter for stage " + std::to_string(value));
        isOpen(false);
        return;
    }
    open = open && !stage->isLock();
    const R::StageTimes t = R::TimesOf(*stage);
    _isOpen = open;
    if (mapTimes) {
        if (t.daily != 0 && open)
            ShowTimes(t.times, t.daily);
        else
            mapTimes->text("");
    }
    content(function ? Language::GetLanguageById(function->descriptionContentWordsId, chapter->ChapterId(),
                                                 Language::GetLanguageById(stage->data->nameWordsID))
                     : std::string());
    if (gdRewards) {
        UI::TransformUtil::ClearChildren(gdRewards->gameObject(), true);
        gdRewards->Reposition();
        for (const Game::GameResData& reward : R::GetCorrespondingRewardGoodsList(*stage)) {
            if (reward.subId == static_cast<uint32_t>(Game::EBaseResType::Exp) ||
                reward.subId == static_cast<uint32_t>(Game::EBaseResType::Gold))
                continue;
            UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(gdRewards->gameObject(), false);
            if (!icon)
                continue;
            icon->Scale(RewardScale);
            icon->isShowCount = true;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->GameResData(reward);
        }
        gdRewards->Reposition();
    }
    isOpen(open);
}

void AccessWayItem::ShowTimes(uint32_t times, uint32_t daily) {
    if (times != 0) {
        mapTimes->color(tempColor);
        mapTimes->text(Language::GetLanguageById(R::WordTimesLeft, times, daily));
        _canSaoDangTimes = std::min(times, AccessWayView::ChooseTimes);
        if (btnSprite)
            btnSprite->spriteName("bth_3_1");
        if (btnLabel)
            btnLabel->text(Language::GetLanguageById(WordSweep, _canSaoDangTimes));
    } else {
        _canSaoDangTimes = 0;
        if (btnSprite)
            btnSprite->spriteName("bth_3_3");
        if (btnLabel)
            btnLabel->text(Language::GetLanguageById(WordReset));
        mapTimes->color(Engine::Color{1, 1, 1, 1});
        mapTimes->text(Language::GetLanguageById(R::WordNoTimesLeft, 0u, daily));
    }
}

void AccessWayItem::isOpen(bool open) {
    _isOpen = open;
    if (m_gotoLabel)
        m_gotoLabel->gameObject()->SetActive(open);
    if (m_gotoSprite)
        m_gotoSprite->gameObject()->SetActive(open);
    if (m_unopenLabel)
        m_unopenLabel->gameObject()->SetActive(!open);
    if (isSaoDang) {
        if (m_gotoLabel)
            m_gotoLabel->gameObject()->SetActive(false);
        if (m_gotoSprite)
            m_gotoSprite->gameObject()->SetActive(false);
        if (bgObj)
            bgObj->SetActive(true);
        if (btnObj)
            btnObj->SetActive(open);
    } else {
        if (bgObj)
            bgObj->SetActive(false);
        if (btnObj)
            btnObj->SetActive(false);
    }
}

void AccessWayItem::title(const std::string& text) {
    if (m_itemNameLabel)
        m_itemNameLabel->text(text);
}

void AccessWayItem::content(const std::string& text) {
    if (m_itemContentLabel)
        m_itemContentLabel->text(text);
}

void AccessWayItem::ClickGotoBtn() {
    const auto [kind, value] = _produce;
    const uint32_t function = R::FunctionIdOf(kind);
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    if (!_isOpen && R::IsStageKind(kind) && value != 0 && kind != Model::AccessWayData::Diff) {
        const auto stage = R::StageOf(value);
        if (game->FunctionIsOpen(static_cast<Game::FunctionType>(function)) && stage && stage->isLock()) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(R::WordStageLocked));
            return;
        }
    }
    if (isSaoDang)
        return;
    game->OpenFunctionWindow(static_cast<Game::FunctionType>(function), value);
    clickAction.Invoke();
}

void AccessWayItem::ClickBtn() {
    MapController* campaign = MapController::Instance();
    const auto stage = R::StageOf(_curMapID);
    if (!campaign || !stage) {
        MDebug::LogWarning("access way: no campaign for stage " + std::to_string(_curMapID));
        return;
    }
    if (_canSaoDangTimes != 0)
        campaign->TryClearMap(stage, _canSaoDangTimes);
    else
        campaign->TryResetMap(stage);
}

void AccessWayItem::UpdateMapTimes(uint32_t uiMapID) {
    const auto [kind, value] = _produce;
    if (!R::IsStageKind(kind) || value == 0 || kind == Model::AccessWayData::Diff)
        return;
    const auto stage = R::StageOf(value);
    if (!stage || !stage->data || uiMapID != stage->MapId() || !mapTimes)
        return;
    const R::StageTimes t = R::TimesOf(*stage);
    if (t.daily == 0 || stage->isLock())
        mapTimes->text("");
    else
        ShowTimes(t.times, t.daily);
}

void AccessWayItem::Proc_RefreshEnergy(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::TiLi)
        UpdateMapTimes(_produce.second);
}

void AccessWayItem::UpdateChooseTimes() {
    if (_canSaoDangTimes != 0)
        UpdateMapTimes(_curMapID);
}

void AccessWayItem::PlayEasyInEffect(Engine::Vector2 startPos, Engine::Vector2 endPos, Engine::Vector2 offset,
                                     float length) {
    UI::AnimationUtil::PlayEasyInAnimation(anim.get(), startPos, endPos, offset, length - 0.05f, length);
}

}  // namespace Zel::AccessWay::View
