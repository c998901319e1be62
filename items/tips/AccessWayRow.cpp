/*
 * Fills one access-way row from a (kind, value) pair and keeps its count of fights current.
 * SetData binds the parts, looks up the function row and then takes one of two paths: a plain row
 * gets a fixed or described line, while a stage row also checks chapter, lock and daily limit.
 * Both paths end in isOpen, which stores the state that ClickGotoBtn reads later. Start subscribes
 * to campaign and resource events, whose handlers lead to UpdateMapTimes, and OnDestroy undoes
 * this. Derived rows add their parts through hooks called at fixed points of SetData.
 */
#include "items/tips/AccessWayRow.h"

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
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayRowParts.h"
#include "ui/Alert.h"
#include "ui/util/AnimationUtil.h"
#include "ui/widgets/LocalPositionClip.h"

namespace Zel::AccessWay::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using MapNew::Controller::MapController;
namespace R = RowParts;

namespace {
// A stage kind alone is not enough: the value must name a stage. With kind Elite, value 205 makes
// a stage row, while value 0 stands for the whole function and takes the plain path.
bool IsStageRow(std::pair<uint32_t, uint32_t> produce) {
    const auto [kind, value] = produce;
    return R::IsStageKind(kind) && value != 0 && kind != Model::AccessWayData::Diff;
}
}  // namespace

void AccessWayRow::Awake() {
    Bind();
}

// Runs from Awake and from SetData, whichever comes first, because a row can be filled while its
// object is still inactive. The flag keeps the message and the derived parts from being registered
// twice.
void AccessWayRow::Bind() {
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
    anim = gameObject()->GetComponent<UI::LocalPositionClip>();
    if (!anim)
        anim = gameObject()->AddComponent<UI::LocalPositionClip>();
    RegisterMessage("ClickGotoBtn", [this](const Engine::MessageArg&) { ClickGotoBtn(); });
    BindParts(parts);
}

void AccessWayRow::Start() {
    if (m_gotoLabel)
        m_gotoLabel->text(Language::GetLanguageById(GotoWord()));
    if (m_unopenLabel)
        m_unopenLabel->text(Language::GetLanguageById(R::WordNotOpen));
    Subscribe(true);
    _subscribed = true;
}

// A row destroyed before its Start ran has added no handlers, so there is nothing to remove.
void AccessWayRow::OnDestroy() {
    if (_subscribed)
        Subscribe(false);
}

// Each Add here needs its matching Remove, otherwise a delegate would keep pointing at a destroyed
// row. The singletons are fetched anew on both calls, and one that is absent is skipped.
void AccessWayRow::Subscribe(bool add) {
    if (MapController* campaign = MapController::Instance()) {
        if (add) {
            campaign->onClearMapResDelegate.Add(this, &AccessWayRow::Proc_ChallengeRes);
            campaign->dailyRefreshDelegate.Add(this, &AccessWayRow::DailyRefresh);
            campaign->resetMapTimesDelegate.Add(this, &AccessWayRow::Proc_RestMapEvaluationTimes);
        } else {
            campaign->onClearMapResDelegate.Remove(this, &AccessWayRow::Proc_ChallengeRes);
            campaign->dailyRefreshDelegate.Remove(this, &AccessWayRow::DailyRefresh);
            campaign->resetMapTimesDelegate.Remove(this, &AccessWayRow::Proc_RestMapEvaluationTimes);
        }
        SubscribeCampaign(*campaign, add);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        if (add)
            game->setBaseResHandler.Add(this, &AccessWayRow::Proc_RefreshEnergy);
        else
            game->setBaseResHandler.Remove(this, &AccessWayRow::Proc_RefreshEnergy);
    }
}

void AccessWayRow::SetData(std::pair<uint32_t, uint32_t> produce) {
    Bind();
    // The label's own colour is taken once, before the first fill. ShowTimes paints the label
    // white when no fights are left, so reading the colour on a later fill could store that white
    // instead.
    if (!_isInit) {
        _isInit = true;
        if (mapTimes)
            tempColor = mapTimes->color();
    }
    // Stored before any hook runs, since clicks and later events work from this pair.
    _produce = produce;
    BeginData();
    if (mapTimes)
        mapTimes->text("");
    const auto [kind, value] = produce;
    const auto function = Game::FunctionData::GetFunctionData(R::FunctionIdOf(kind));
    if (!function)
        MDebug::LogWarning("access way: no function row for kind " + std::to_string(kind));
    title(function ? Language::GetLanguageById(function->functionNameWordsId) : std::string());
    if (function)
        ShowFunction(*function);
    // A missing function row gives false here, so such a row ends up closed with an empty title.
    bool open = R::OpenByLevelAndVip(function.get());
    if (!IsStageRow(produce)) {
        // Zero means there is no fixed word, and the line then falls back to the function's own
        // description.
        const uint32_t fixed = R::FixedContentWord(kind, value);
        content(fixed      ? Language::GetLanguageById(fixed)
                : function ? Language::GetLanguageById(function->descriptionContentWordsId)
                           : std::string());
        isOpen(open);
        return;
    }
    BeginStage(value);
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
    // A stage row needs both the level and VIP rule and an unlocked stage. The chapter check above
    // already proved that stage and its data are not null.
    open = open && !stage->isLock();
    const R::StageTimes t = R::TimesOf(*stage);
    if (mapTimes) {
        // A count is shown just for an open stage with a daily limit; a limit of 0 leaves the
        // label empty.
        if (t.daily != 0 && open)
            ShowTimes(t.times, t.daily);
        else
            mapTimes->text("");
    }
    // The description word takes the chapter id and the stage name as its arguments.
    content(function ? Language::GetLanguageById(function->descriptionContentWordsId, chapter->ChapterId(),
                                                 Language::GetLanguageById(stage->data->nameWordsID))
                     : std::string());
    ShowStage(*stage);
    isOpen(open);
}

// With 2 fights left of 5 the label gets its original colour and the arguments 2 and 5; with none
// left it turns white and uses the other word with 0 and 5. Callers must have checked mapTimes for
// null.
void AccessWayRow::ShowTimes(uint32_t times, uint32_t daily) {
    if (times != 0) {
        mapTimes->color(tempColor);
        mapTimes->text(Language::GetLanguageById(R::WordTimesLeft, times, daily));
    } else {
        mapTimes->color(Engine::Color{1, 1, 1, 1});
        mapTimes->text(Language::GetLanguageById(R::WordNoTimesLeft, 0u, daily));
    }
}

// The go label and sprite are shown exactly when the "not open" label is hidden. The derived mark
// follows last, through ShowOpen.
void AccessWayRow::isOpen(bool open) {
    _isOpen = open;
    if (m_gotoLabel)
        m_gotoLabel->gameObject()->SetActive(open);
    if (m_gotoSprite)
        m_gotoSprite->gameObject()->SetActive(open);
    if (m_unopenLabel)
        m_unopenLabel->gameObject()->SetActive(!open);
    ShowOpen(open);
}

void AccessWayRow::title(const std::string& text) {
    if (m_itemNameLabel)
        m_itemNameLabel->text(text);
}

void AccessWayRow::content(const std::string& text) {
    if (m_itemContentLabel)
        m_itemContentLabel->text(text);
}

void AccessWayRow::ClickGotoBtn() {
    const auto [kind, value] = _produce;
    const uint32_t function = R::FunctionIdOf(kind);
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    // The locked message appears when the function itself is open and the stage alone is what
    // blocks the row. Other closed rows go on to OpenFunctionWindow below.
    if (!_isOpen && IsStageRow(_produce)) {
        const auto stage = R::StageOf(value);
        if (game->FunctionIsOpen(static_cast<Game::FunctionType>(function)) && stage && stage->isLock()) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(R::WordStageLocked));
            return;
        }
    }
    if (!Jumps())
        return;
    game->OpenFunctionWindow(static_cast<Game::FunctionType>(function), value);
    // Listeners hear of a click after the window call, and not at all when the row was locked or
    // does not jump.
    clickAction.Invoke();
}

void AccessWayRow::UpdateMapTimes(uint32_t uiMapID) {
    if (!IsStageRow(_produce))
        return;
    const auto stage = R::StageOf(_produce.second);
    // Campaign events carry the id of whichever stage changed, so a row ignores ids other than its
    // own.
    if (!stage || !stage->data || uiMapID != stage->MapId() || !mapTimes)
        return;
    const R::StageTimes t = R::TimesOf(*stage);
    if (t.daily == 0 || stage->isLock())
        mapTimes->text("");
    else
        ShowTimes(t.times, t.daily);
}

void AccessWayRow::Proc_RefreshEnergy(Game::EBaseResType type, uint32_t, uint32_t) {
    // Changes of other resources are ignored. Passing the row's own value names its own stage to
    // the id check.
    if (type == Game::EBaseResType::TiLi)
        UpdateMapTimes(_produce.second);
}

void AccessWayRow::PlayEasyInEffect(Engine::Vector2 startPos, Engine::Vector2 endPos, Engine::Vector2 offset,
                                    float length) {
    UI::AnimationUtil::PlayEasyInAnimation(anim.get(), startPos, endPos, offset, length - 0.05f, length);
}

}  // namespace Zel::AccessWay::View
