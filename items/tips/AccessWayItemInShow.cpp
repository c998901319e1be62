#include "items/tips/AccessWayItemInShow.h"

#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "game/StatusType.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayRowParts.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/AnimationUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/LocalPositionClip.h"

namespace Zel::AccessWay::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using MapNew::Controller::MapController;
namespace R = RowParts;

void AccessWayItemInShow::Awake() {
    Bind();
}

void AccessWayItemInShow::Bind() {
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
    m_iconSprite = parts.TryGet<Engine::UISprite>("m_iconSprite");
    stateSprite = parts.TryGet<Engine::UISprite>("stateSprite");
    anim = gameObject()->GetComponent<UI::LocalPositionClip>();
    if (!anim)
        anim = gameObject()->AddComponent<UI::LocalPositionClip>();
    RegisterMessage("ClickGotoBtn", [this](const Engine::MessageArg&) { ClickGotoBtn(); });
}

void AccessWayItemInShow::Start() {
    if (m_gotoLabel)
        m_gotoLabel->text(Language::GetLanguageById(WordGoto));
    if (m_unopenLabel)
        m_unopenLabel->text(Language::GetLanguageById(R::WordNotOpen));
    if (MapController* campaign = MapController::Instance()) {
        campaign->onClearMapResDelegate.Add(this, &AccessWayItemInShow::Proc_ChallengeRes);
        campaign->dailyRefreshDelegate.Add(this, &AccessWayItemInShow::DailyRefresh);
        campaign->resetMapTimesDelegate.Add(this, &AccessWayItemInShow::Proc_RestMapEvaluationTimes);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &AccessWayItemInShow::Proc_RefreshEnergy);
    _subscribed = true;
}

void AccessWayItemInShow::OnDestroy() {
    if (!_subscribed)
        return;
    if (MapController* campaign = MapController::Instance()) {
        campaign->onClearMapResDelegate.Remove(this, &AccessWayItemInShow::Proc_ChallengeRes);
        campaign->dailyRefreshDelegate.Remove(this, &AccessWayItemInShow::DailyRefresh);
        campaign->resetMapTimesDelegate.Remove(this, &AccessWayItemInShow::Proc_RestMapEvaluationTimes);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &AccessWayItemInShow::Proc_RefreshEnergy);
}

void AccessWayItemInShow::SetData(std::pair<uint32_t, uint32_t> produce) {
    Bind();
    if (!_isInit) {
        _isInit = true;
        if (mapTimes)
            tempColor = mapTimes->color();
    }
    _produce = produce;
    if (mapTimes)
        mapTimes->text("");
    const auto [kind, value] = produce;
    const auto function = Game::FunctionData::GetFunctionData(R::FunctionIdOf(kind));
    if (!function)
        MDebug::LogWarning("access way: no function row for kind " + std::to_string(kind));
    title(function ? Language::GetLanguageById(function->functionNameWordsId) : std::string());
    if (function) {
        atlasName(function->iconAtlas);
        iconName(function->iconName);
    }
    bool open = R::OpenByLevelAndVip(function.get());
    if (!R::IsStageKind(kind) || value == 0 || kind == Model::AccessWayData::Diff) {
        const uint32_t fixed = R::FixedContentWord(kind, value);
        content(fixed      ? Language::GetLanguageById(fixed)
                : function ? Language::GetLanguageById(function->descriptionContentWordsId)
                           : std::string());
        isOpen(open);
        return;
    }
    const auto stage = R::StageOf(value);
    auto* maps = MapNew::Model::MapProxy::Instance();
    const auto chapter =
        stage && stage->data && maps ? maps->GetChapterById(stage->data->chapterID) : nullptr;
    if (!chapter) {
        MDebug::LogWarning("access way: no chapter for stage " + std::to_string(value));
        isOpen(false);
        return;
    }
    open = open && !stage->isLock();
    const R::StageTimes t = R::TimesOf(*stage);
    if (mapTimes) {
        if (t.daily != 0 && open)
            ShowTimes(t.times, t.daily);
        else
            mapTimes->text("");
    }
    content(function ? Language::GetLanguageById(function->descriptionContentWordsId, chapter->ChapterId(),
                                                 Language::GetLanguageById(stage->data->nameWordsID))
                     : std::string());
    isOpen(open);
}

void AccessWayItemInShow::ShowTimes(uint32_t times, uint32_t daily) {
    if (times != 0) {
        mapTimes->color(tempColor);
        mapTimes->text(Language::GetLanguageById(R::WordTimesLeft, times, daily));
    } else {
        mapTimes->color(Engine::Color{1, 1, 1, 1});
        mapTimes->text(Language::GetLanguageById(R::WordNoTimesLeft, 0u, daily));
    }
}

void AccessWayItemInShow::isOpen(bool open) {
    _isOpen = open;
    if (m_gotoLabel)
        m_gotoLabel->gameObject()->SetActive(open);
    if (m_gotoSprite)
        m_gotoSprite->gameObject()->SetActive(open);
    if (m_unopenLabel)
        m_unopenLabel->gameObject()->SetActive(!open);
    if (stateSprite)
        stateSprite->spriteName(UI::UIUtil::GetStatusSpriteName(
            static_cast<int32_t>(open ? Game::StatusType::Enable : Game::StatusType::Disable)));
}

void AccessWayItemInShow::title(const std::string& text) {
    if (m_itemNameLabel)
        m_itemNameLabel->text(text);
}

void AccessWayItemInShow::content(const std::string& text) {
    if (m_itemContentLabel)
        m_itemContentLabel->text(text);
}

void AccessWayItemInShow::atlasName(const std::string& atlas) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (m_iconSprite && ui)
        if (auto a = ui->GetAtlas(atlas))
            m_iconSprite->atlas(a);
}

void AccessWayItemInShow::iconName(const std::string& name) {
    if (m_iconSprite)
        m_iconSprite->spriteName(name);
}

void AccessWayItemInShow::ClickGotoBtn() {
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
    game->OpenFunctionWindow(static_cast<Game::FunctionType>(function), value);
    clickAction.Invoke();
}

void AccessWayItemInShow::UpdateMapTimes(uint32_t uiMapID) {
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

void AccessWayItemInShow::Proc_RefreshEnergy(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::TiLi)
        UpdateMapTimes(_produce.second);
}

void AccessWayItemInShow::PlayEasyInEffect(Engine::Vector2 startPos, Engine::Vector2 endPos,
                                           Engine::Vector2 offset, float length) {
    UI::AnimationUtil::PlayEasyInAnimation(anim.get(), startPos, endPos, offset, length - 0.05f, length);
}

}  // namespace Zel::AccessWay::View
