/*
 * Builds the chapter chart and keeps it in step with the game. Awake binds the widgets and
 * subscribes to the proxy and resource events, Start writes the fixed texts and calls Init, which
 * clones one row per chapter into the grid. After that the events refresh only the rows, labels
 * and bonus lines they touch, finding rows through chapterList. OnDestroy undoes the
 * subscriptions.
 */
#include "modes/ghost/GhostChartView.h"

#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "modes/ghost/GhostChartChapterTemplate.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostUtil.h"
#include "modes/ghost/GhostView.h"
#include "modes/ghost/GhostZhentuData.h"
#include "modes/rank/RankController.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
constexpr size_t kBonusLines = 8;
// Reads the amount from the player's data, and gives 0 while there is no proxy or no player info,
// so the label can be written at any time.
uint32_t Held(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->GetBaseRes(type) : 0;
}
}  // namespace

void GhostChartView::WriteBonusLines(const std::vector<Engine::Ref<Engine::UILabel>>& lines, uint32_t word,
                                     const Game::PropertyData& add, const Game::PropertyData& percent) {
    // Blanking all labels first removes lines of an earlier, longer list.
    for (const auto& line : lines) Text(line, "");
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&add, &percent, nullptr, nullptr, names, values, true, 100000, true);
    // The shortest of the three lists ends the loop. With 8 labels and 5 properties, 5 lines are
    // written and 3 stay blank; with 10 properties the last 2 are not shown.
    for (size_t k = 0; k < lines.size() && k < names.size() && k < values.size(); ++k)
        Text(lines[k], Language::GetLanguageById(word, names[k], values[k]));
}

void GhostChartView::Awake() {
    using M = Engine::MessageArg;
    // The names registered here are the ones by which messages reach the methods, so a renamed
    // method must keep its string or have the sender changed too.
    RegisterMessage("ClickArrowHandle", [this](const M&) { ClickArrowHandle(); });
    RegisterMessage("ClickRankHandler", [this](const M&) { ClickRankHandler(); });
    RegisterMessage("ClickDiagramAchievementHandler", [this](const M&) { ClickDiagramAchievementHandler(); });
    RegisterMessage("ClickBagHandler", [this](const M&) { ClickBagHandler(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    grid = b.TryGet<Engine::UIGrid>("core/list/grid");
    chapterTemplate = b.TryGet<GhostChartChapterTemplate>("core/chapterTemplate");
    tweenPosition = b.TryGet<Engine::TweenPosition>("core/bonus");
    arrow = b.root()->Find("core/bonus/arrow");
    achievemengReminder = b.root()->Find("core/btnAchievement/reminder");
    scrollView = b.TryGet<Engine::UIScrollView>("core/list");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
    propertyAddTip = b.TryGet<Engine::UILabel>("core/bonus/tip");
    propertyTitle = b.TryGet<Engine::UILabel>("core/bonus/title");
    diagramRankLabel = b.TryGet<Engine::UILabel>("core/btnRank/Label");
    diagramAchievementLable = b.TryGet<Engine::UILabel>("core/btnAchievement/Label");
    diagramValue = b.TryGet<Engine::UILabel>("core/diagramValue");
    activateDiagramCount = b.TryGet<Engine::UILabel>("core/activated");
    bg = b.TryGet<Engine::UITexture>("core/bg");
    // Labels that the prefab lacks are skipped, so the list may be shorter than kBonusLines;
    // WriteBonusLines goes by the list's real size.
    for (size_t k = 0; k < kBonusLines; ++k)
        if (auto* line = b.TryGet<Engine::UILabel>("core/bonus/lines/line" + std::to_string(k)))
            propertyDescList.emplace_back(line);
    if (Model::GhostProxy* proxy = Model::GhostProxy::Instance()) {
        proxy->updateDiagramChapterHandler.Add(this, &GhostChartView::UpdateDiagramChapterHandler);
        proxy->updataDiagramActivateHandler.Add(this, &GhostChartView::UpdataDiagramActivateHandler);
        proxy->updataAchievementHandler.Add(this, &GhostChartView::UpdataAchievementHandler);
        // Remembers that the handlers were really added, so that OnDestroy takes out only what
        // Awake put in.
        m_proxyHooked = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &GhostChartView::UpdateGhostCoin);
        m_gameHooked = true;
    }
    // The bonus panel begins closed, and the flag has to agree with it because the first tap on
    // the arrow simply inverts the flag.
    isShow = false;
    if (Engine::TweenPosition* tween = tweenPosition.get())
        tween->PlayReverse();
    // The template only serves as the source for the clones made in Init and must not show up as a
    // row itself.
    ShowWidget(chapterTemplate.get(), false);
    Texture(bg.get(), "texture/star_bg");
}

void GhostChartView::OnDestroy() {
    // The singletons are looked up again instead of being kept from Awake, as either may be gone
    // by the time this view is destroyed.
    if (m_proxyHooked)
        if (Model::GhostProxy* proxy = Model::GhostProxy::Instance()) {
            proxy->updateDiagramChapterHandler.Remove(this, &GhostChartView::UpdateDiagramChapterHandler);
            proxy->updataDiagramActivateHandler.Remove(this, &GhostChartView::UpdataDiagramActivateHandler);
            proxy->updataAchievementHandler.Remove(this, &GhostChartView::UpdataAchievementHandler);
        }
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &GhostChartView::UpdateGhostCoin);
}

void GhostChartView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(titleLabel, Language::GetLanguageById(WordTitle));
    Text(propertyAddTip, Language::GetLanguageById(WordBonusTip));
    Text(propertyTitle, Language::GetLanguageById(WordBonusTitle));
    Text(diagramRankLabel, Language::GetLanguageById(WordRank));
    Text(diagramAchievementLable, Language::GetLanguageById(WordAchievements));
    // The arguments are placeholders: the method ignores them and reads the current amount itself.
    UpdateGhostCoin(Game::EBaseResType::Diagram, 0, 0);
    Init();
}

void GhostChartView::SetActivatedText() {
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    Text(activateDiagramCount,
         Language::GetLanguageById(WordActivated, proxy ? proxy->GetAllChapterNum() : 0));
}

void GhostChartView::SetAchievementMark() {
    Show(achievemengReminder, GhostUtil::CheckAchievement());
}

// Rebuilds the list from nothing: old rows are removed, one clone is made per chapter of the
// table, and the grid, bonus lines and reminder follow. It can run repeatedly because it clears
// both the scene objects and the references to them.
void GhostChartView::Init() {
    SetActivatedText();
    UI::TransformUtil::ClearChildren((grid ? grid->gameObject() : nullptr), true);
    // The references are dropped together with the objects, or later events would search among
    // rows that no longer belong to the grid.
    chapterList.clear();
    Engine::SceneObject* templ = chapterTemplate ? chapterTemplate->gameObject() : nullptr;
    Engine::SceneObject* parent = (grid ? grid->gameObject() : nullptr);
    // Without a template or a grid no row can be made. Leaving here also skips the bonus lines and
    // the reminder.
    if (!templ || !parent) {
        GameBase::MDebug::LogError("Clone item btn failed: null item info.");
        return;
    }
    for (const auto& [chapter, rows] : Model::GhostZhentuData::GetChapterGhostZhentuDataDic()) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, parent);
        copy->name("chapter" + std::to_string(chapter));
        copy->localPosition(Engine::Vector3::zero());
        copy->localScale({1, 1, 1});
        // The template was hidden in Awake, so each clone is switched on explicitly, and before
        // its texts are filled in.
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<GhostChartChapterTemplate>()) {
            row->Init(chapter, rows);
            // Rows are added in the order of the chapter dictionary, and only clones that carry
            // the row component get a reference.
            chapterList.emplace_back(row);
        }
    }
    // All clones sit at the zero position until the grid lays them out, so this comes after the
    // loop, and the scroll view is reset only once the rows have their places. The grid needs no
    // test here, because a null one has already left with parent.
    grid->Reposition();
    if (Engine::UIScrollView* sc = scrollView.get())
        sc->ResetPosition();
    ShowDiagromProperty();
    SetAchievementMark();
}

// Sums the bonus afresh from the current activations instead of adding to the shown values, so
// repeated calls cannot drift.
void GhostChartView::ShowDiagromProperty() {
    Game::PropertyData add, percent;
    GhostUtil::GetGhostDiagramProperty(add, percent);
    WriteBonusLines(propertyDescList, WordBonusLine, add, percent);
}

void GhostChartView::UpdateDiagramChapterHandler() {
    // No rows means that Init has not run yet or could not build the list; Init writes the same
    // texts itself when it does run.
    if (chapterList.empty())
        return;
    SetActivatedText();
    // Refreshes just the rows whose chapter is in the proxy's active list. SetInfo is enough for
    // them, since name, picture and tint do not change.
    if (const Model::GhostProxy* proxy = Model::GhostProxy::Instance())
        for (uint32_t chapter : proxy->ActiveChapterList())
            for (const auto& ref : chapterList)
                if (GhostChartChapterTemplate* row = ref.get(); row && row->CharpterID() == chapter)
                    row->SetInfo(chapter);
    SetAchievementMark();
}

// Does not look at which resource changed: it reads the diagram amount again on each call, so an
// unrelated change merely rewrites the same text. The reminder is checked along with it.
void GhostChartView::UpdateGhostCoin(Game::EBaseResType, uint32_t, uint32_t) {
    Text(diagramValue, Language::GetLanguageById(WordValue, Held(Game::EBaseResType::Diagram)));
    SetAchievementMark();
}

// One diagram was activated: its chapter's progress, the total count and the summed bonus are
// brought up to date, while the other rows stay untouched.
void GhostChartView::UpdataDiagramActivateHandler(uint32_t, uint32_t chapterId) {
    SetActivatedText();
    for (const auto& ref : chapterList)
        if (GhostChartChapterTemplate* row = ref.get(); row && row->CharpterID() == chapterId) {
            row->SetInfo(chapterId);
            // Init makes a single row per chapter of the dictionary, so there is no second match
            // to look for.
            break;
        }
    ShowDiagromProperty();
}

void GhostChartView::UpdataAchievementHandler(uint32_t) {
    SetAchievementMark();
    Text(diagramValue, Language::GetLanguageById(WordValue, Held(Game::EBaseResType::Diagram)));
}

void GhostChartView::ClickArrowHandle() {
    isShow = !isShow;
    if (Engine::SceneObject* a = arrow.get()) {
        Engine::Vector3 scale = a->localScale();
        // Mirrors the arrow through the sign of x and keeps y and z. The first tap turns isShow to
        // true and gives 1, the next one gives -1.
        scale.x = isShow ? 1.0f : -1.0f;
        a->localScale(scale);
    }
    if (Engine::TweenPosition* tween = tweenPosition.get()) {
        // The tween is rewound before it is played, and the direction comes from the flag that was
        // just inverted.
        tween->ResetToBeginning();
        tween->Play(isShow);
    }
}

void GhostChartView::ClickRankHandler() {
    if (Rank::Controller::RankController* c = Rank::Controller::RankController::Instance())
        c->RequestRankData(GhostView::DiagramRankType, true);
}

void GhostChartView::ClickDiagramAchievementHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open("ui/ghost/ghost_achievement_view");
}

void GhostChartView::ClickBagHandler() {
    // Goes through the function registry instead of opening the bag by path;
    // GhostController::Start registers the window for this function type.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::GhostBag, 0);
}

void GhostChartView::ClickClose() {
    // Closing has two steps: this plays the animation and hands over the message name "RealClose",
    // which Awake registered for the method that closes the view. The two strings must stay equal.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostChartView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
