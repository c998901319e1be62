/*
 * Shows a list of chapters under a row of tabs, and lets the player either go to a chapter or tick
 * whole chapters for a batch action. Awake looks up the scene objects, then OnEnable wires the
 * tabs and switches on the one for the default track, which leads through ClickToggleHandler to
 * SetMapSubType and the first build of the rows. The last two tabs go through ChangeShow instead,
 * which opens the right panel and clears earlier ticks. Ticks live in the shared controller behind
 * Store(), where select-all, the cost total and the start button all find them. The lists allMapId
 * and PerfectMapIds hold chapter ids, not map ids.
 */
#include "campaign/mapnew/ChapterAchievableView.h"

#include <algorithm>

#include "battle/MapData.h"
#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterAchievableSelectView.h"
#include "campaign/mapnew/ChapterAchievableTemplate.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/ClearMapView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Controller::ChapterAchievableController;
using Controller::MapController;
using Game::EMapSubType;
using GameBase::Language::Language;

// Used both to place the first rows by hand and as the wrap component's item height; the two must
// agree, or recycled rows would not line up with the built ones.
constexpr float ROW_HEIGHT = 100;
constexpr float PANEL_SHIFT_SECONDS = 0.3f;

ChapterAchievableController& Store() {
    return ChapterAchievableController::getInstance();
}

// Clears the button's handlers before adding one, so a tap sends a single message even if the
// prefab came with its own. The method text has to match a name registered in Awake. A missing
// object or button is skipped silently.
void BindTap(Engine::SceneObject* object, Engine::Component* target, const char* method) {
    if (!object)
        return;
    if (auto* button = object->GetComponent<Engine::UIButton>()) {
        button->onClick.Clear();
        Engine::UILayoutValue::AddMessage(button->onClick, target, method);
    }
}

// A null parent or an unknown path is a no-op, so callers pass optional objects without checking
// them first.
void SetLabel(Engine::SceneObject* parent, std::string_view path, const std::string& text) {
    if (!parent)
        return;
    if (Engine::SceneObject* o = parent->Find(path))
        UI::UIUtil::SetText(o, text);
}

// Gives 0 without a game proxy, so the level and VIP comparisons treat the player as below any
// requirement above 0.
uint32_t Res(Game::EBaseResType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

bool IsOpen(Game::FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, false);
}

uint64_t Held(uint32_t itemId) {
    return UI::GameResUtil::GetGameResCount({Game::EGameResType::ITEM, itemId, 1});
}
}  // namespace

void ChapterAchievableView::Awake() {
    Engine::SceneObject* self = gameObject();
    core = self->Find("core");
    grid = Engine::UIBinder(self).TryGet<Engine::UIGrid>("core/sv/grid");
    scrollView = Engine::UIBinder(self).TryGet<Engine::UIScrollView>("core/sv");
    tagsGrid = Engine::UIBinder(self).TryGet<Engine::UIGrid>("core/tags");
    templateObj = Engine::UIBinder(self).TryGet<ChapterAchievableTemplate>("core/template");
    toggleList.clear();
    // A tab object that is not found shortens the list, while one without a toggle component adds
    // a null entry. That is why OnEnable tests for a size of 6 and each use still tests the entry
    // itself.
    for (int i = 0; i < 6; ++i)
        if (Engine::SceneObject* o = self->Find("core/tags/tab" + std::to_string(i)))
            toggleList.emplace_back(o->GetComponent<Engine::UIToggle>());
    normalReminder = self->Find("core/tags/tab0/reminder");
    hardReminder = self->Find("core/tags/tab1/reminder");
    epicReminder = self->Find("core/tags/tab2/reminder");
    legendReminder = self->Find("core/tags/tab3/reminder");
    // These names are the other end of the texts given to BindTap and to the closing animation;
    // renaming one here means renaming it there too.
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("click_select_all", [this](const Engine::MessageArg&) { click_select_all(); });
    RegisterMessage("click_start", [this](const Engine::MessageArg&) { click_start(); });
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : self, UI::UIUtil::EViewAniType::NormalView);
}

// The body runs once per view, guarded by _setUp, so switching the object off and on again does
// not add the toggle handlers and subscriptions a second time.
void ChapterAchievableView::OnEnable() {
    if (_setUp)
        return;
    _setUp = true;
    MapController* controller = MapController::Instance();
    const EMapSubType track = controller ? controller->DefaultMapType() : EMapSubType::Normal;
    // The index counts tracks from 1, so the matching tab is always index - 1: Hard gives 2 and
    // selects toggleList[1]. Null leaves the field at the value it already had.
    switch (track) {
        case EMapSubType::Hard:
            _defaultChapterTypeIndex = 2;
            break;
        case EMapSubType::Epic:
            _defaultChapterTypeIndex = 3;
            break;
        case EMapSubType::Legend:
            _defaultChapterTypeIndex = 4;
            break;
        case EMapSubType::Null:
            break;
        default:
            _defaultChapterTypeIndex = 1;
            break;
    }
    Engine::SceneObject* root = core ? core.get() : gameObject();
    sp_select_all = root->Find("sp_select_all");
    panel_right = root->Find("panel_right");
    sp_chongzhi = panel_right ? panel_right->Find("sp_chongzhi") : nullptr;
    sp_gou = sp_select_all ? sp_select_all->Find("sp_gou") : nullptr;
    // The rows hang under wraproot, a sibling of the grid, and not under the grid itself.
    wraproot = grid ? grid->gameObject()->parent()->Find("wraproot") : nullptr;
    SetLabel(sp_select_all.get(), "lb_all", Language::GetLanguageById(14844024));
    if (sp_gou)
        sp_gou->SetActive(false);
    if (panel_right)
        panel_right->SetActive(false);
    if (sp_select_all)
        sp_select_all->SetActive(false);
    BindTap(sp_select_all.get(), this, "click_select_all");
    BindTap(panel_right ? panel_right->Find("btn_start") : nullptr, this, "click_start");
    // The handlers go on before the default tab is switched on below, since that switch is what
    // reaches ClickToggleHandler and fills the list.
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (Engine::UIToggle* toggle = toggleList[i].get())
            toggle->onChange.Add(this, [this](Engine::UIToggle* t) { ClickToggleHandler(t); });
    if (toggleList.size() == 6) {
        refreshTagState();
        if (Engine::UIToggle* tab = toggleList[_defaultChapterTypeIndex - 1].get())
            tab->value(true);
    }
    if (tagsGrid)
        tagsGrid->Reposition();
    CheckAllTypeReminder();
    if (controller)
        controller->resetAllMapTimesDelegate.Add(this,
                                                 &ChapterAchievableView::Proc_RestAllMapEvaluationTimes);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                              Observers::NotifyCallback(this, &ChapterAchievableView::OpenOrCloseUIHandler));
    // Tells OnDestroy that the delegate and the hub observer were added; a view destroyed before
    // it was ever enabled has neither to remove.
    _subscribed = true;
}

// Undoes what OnEnable added. Both the controller and the hub are fetched again and tested,
// because either may be gone by the time the view is destroyed.
void ChapterAchievableView::OnDestroy() {
    for (auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Remove(this);
    if (!_subscribed)
        return;
    if (MapController* controller = MapController::Instance())
        controller->resetAllMapTimesDelegate.Remove(this,
                                                    &ChapterAchievableView::Proc_RestAllMapEvaluationTimes);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                            Observers::NotifyCallback(this, &ChapterAchievableView::OpenOrCloseUIHandler));
}

// Labels, groups and shows the tabs. At most one of the four track tabs is visible, the one for
// the default track, because each asks for a different index. The two selection tabs appear just
// for track 1 or 4, and only when the GuaJi function row says it is shown.
void ChapterAchievableView::refreshTagState() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int32_t group = ui ? ui->ToggleGroupIndex() : 0;
    auto guaji = Game::FunctionData::GetFunctionData(Game::FunctionType::GuaJi);
    const bool selectionTabs =
        (_defaultChapterTypeIndex == 1 || _defaultChapterTypeIndex == 4) && guaji && guaji->isShow;
    // The fifth tab's text depends on the track: index 1 gives 14844017 and index 4 gives
    // 14844020.
    const uint32_t words[6] = {
        14840001, 14840002, 14840003, 14840004, 14844016 + static_cast<uint32_t>(_defaultChapterTypeIndex),
        14844021};
    const bool shown[6] = {IsOpen(Game::FunctionType::NormalCopymap) && _defaultChapterTypeIndex == 1,
                           IsOpen(Game::FunctionType::Elite) && _defaultChapterTypeIndex == 2,
                           IsOpen(Game::FunctionType::Epic) && _defaultChapterTypeIndex == 3,
                           IsOpen(Game::FunctionType::Legend) && _defaultChapterTypeIndex == 4,
                           selectionTabs,
                           selectionTabs};
    for (size_t i = 0; i < toggleList.size() && i < 6; ++i) {
        Engine::UIToggle* toggle = toggleList[i].get();
        if (!toggle)
            continue;
        toggle->group = group;
        if (auto* label = toggle->gameObject()->GetComponentInChildren<Engine::UILabel>(true))
            label->text(Language::GetLanguageById(words[i]));
        toggle->gameObject()->SetActive(shown[i]);
    }
}

// The change event also arrives for the tab being switched off, so a toggle whose value is false
// is ignored and one click leads to one action.
void ChapterAchievableView::ClickToggleHandler(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    int32_t index = -1;
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i].get() == toggle)
            index = static_cast<int32_t>(i);
    if (index < 0)
        return;
    // The selection tabs need the player level from the GuaJi function row; with no row the need
    // is 0 and everyone passes. A player below it gets the alert and is put back on the track tab,
    // which calls this handler again with that tab's index.
    if (index == 4 || index == 5) {
        auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::GuaJi);
        const uint32_t need = row ? row->playerLevel : 0;
        if (Res(Game::EBaseResType::Level) < need) {
            UI::Alert::ConfirmFunctionNotAvailable(Language::GetLanguageById(
                136000027, need, Language::GetLanguageById(row ? row->functionNameWordsId : 0)));
            if (Engine::UIToggle* back = toggleList[_defaultChapterTypeIndex - 1].get())
                back->value(true);
            return;
        }
    }
    // Both arrays follow the tab order, so entry 1 is the track and the function check for tab1.
    const EMapSubType tracks[4] = {EMapSubType::Normal, EMapSubType::Hard, EMapSubType::Epic,
                                   EMapSubType::Legend};
    const Game::FunctionType functions[4] = {Game::FunctionType::NormalCopymap, Game::FunctionType::Elite,
                                             Game::FunctionType::Epic, Game::FunctionType::Legend};
    if (index <= 3) {
        if (IsOpen(functions[index]))
            SetMapSubType(tracks[index]);
    } else if (index == 4) {
        ChangeShow(Game::EGuaJiORChongZhi::GuaJi);
    } else {
        ChangeShow(Game::EGuaJiORChongZhi::ChongZhi);
    }
}

bool ChapterAchievableView::IsPerfect(uint32_t chapterId) const {
    return std::find(PerfectMapIds.begin(), PerfectMapIds.end(), chapterId) != PerfectMapIds.end();
}

// The first call collects the chapters and builds the list. Later calls come from returning to the
// track tab and just leave the selection mode, so the collected ids and their order stay as they
// were on the first call.
void ChapterAchievableView::SetMapSubType(EMapSubType type) {
    curr_select_subtype = type;
    if (init_once) {
        ChangeShow(Game::EGuaJiORChongZhi::None);
        return;
    }
    init_once = true;
    if (templateObj)
        templateObj->gameObject()->SetActive(false);
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    const uint32_t max = proxy ? proxy->GetMaxUnlockedChapterId(type) : 0;
    if (grid) {
        Engine::SceneObject* g = grid->gameObject();
        // Counts down because DestroyImmediate removes the child at once, which would shift the
        // indexes of the children still to come.
        for (int i = g->childCount() - 1; i >= 0; --i) Engine::SceneObject::DestroyImmediate(g->GetChild(i));
    }
    PerfectMapIds.clear();
    allMapId.clear();
    std::vector<uint32_t> finished;
    const bool track = type == EMapSubType::Normal || type == EMapSubType::Hard ||
                       type == EMapSubType::Epic || type == EMapSubType::Legend;
    // Splits the unlocked chapters. With four chapters, where 1 and 3 have full stars and only 3
    // passes a reward check, allMapId becomes 2, 3, 4, 1 and PerfectMapIds becomes 1, 3. Full-star
    // chapters for which both reward checks are false are held back in finished and so end up at
    // the bottom.
    for (uint32_t c = 1; c <= max && proxy; ++c) {
        auto chapter = proxy->GetChapterById(c);
        if (!chapter)
            continue;
        if (!MapNewUtil::CheckMaxStar(*chapter, type)) {
            allMapId.push_back(c);
            continue;
        }
        PerfectMapIds.push_back(c);
        if (MapNewUtil::CheckRewardGet(*chapter, type))
            allMapId.push_back(c);
        else if (track && MapNewUtil::CheckMapRewardGet(*chapter, type))
            allMapId.push_back(c);
        else if (track)
            finished.push_back(c);
    }
    allMapId.insert(allMapId.end(), finished.begin(), finished.end());
    // Keeps the display order, because ChangeShow sorts allMapId in place for the ChongZhi mode
    // and restores it from this copy afterwards.
    allMapId_01 = allMapId;
    BuildRows();
    if (scrollView)
        scrollView->ResetPosition();
}

// Creates at most limitDisplayItemCount row objects, however many chapters there are; in longer
// lists the wrap component reuses them through OnUpdateItem. Rows get their chapter here but no
// selection mode, so ChangeShow applies that in a second pass.
void ChapterAchievableView::BuildRows() {
    cleanWrap();
    if (!wraproot || !templateObj)
        return;
    for (int i = wraproot->childCount() - 1; i >= 0; --i)
        Engine::SceneObject::DestroyImmediate(wraproot->GetChild(i));
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(allMapId.size()), limitDisplayItemCount);
    for (int32_t i = 0; i < count; ++i) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(templateObj->gameObject(), wraproot.get());
        // The template was switched off in SetMapSubType, so each copy has to be switched on. Rows
        // run downwards: the third one, i = 2, sits at y = -200.
        copy->SetActive(true);
        copy->localPosition({0, -ROW_HEIGHT * static_cast<float>(i), 0});
        // ClickGoChapterHandler finds a row by this name, so it must be the chapter id.
        copy->name(std::to_string(allMapId[i]));
        if (auto* row = copy->GetComponent<ChapterAchievableTemplate>())
            row->SetInfo(proxy ? proxy->GetChapterById(allMapId[i]) : nullptr, curr_select_subtype);
    }
    // Lists of up to four chapters stay as plain rows with no wrap component.
    if (allMapId.size() > 4)
        SetUpWrap();
}

// Detaches the handler before destroying the component, so no row update arrives halfway through a
// rebuild. The destruction is immediate because SetUpWrap looks the component up again in the same
// pass and must not pick up the old one.
void ChapterAchievableView::cleanWrap() {
    if (!wraproot)
        return;
    if (auto* wrap = wraproot->GetComponent<Engine::UICustomWrapContent>()) {
        wrap->enabled(false);
        wrap->onInitializeItem.Remove(this);
        Engine::SceneObject::DestroyImmediate(wrap);
    }
}

void ChapterAchievableView::SetUpWrap() {
    auto* wrap = wraproot->GetComponent<Engine::UICustomWrapContent>();
    if (!wrap)
        wrap = wraproot->AddComponent<Engine::UICustomWrapContent>();
    wrap->enabled(false);
    wrap->itemHeight = static_cast<int>(ROW_HEIGHT);
    wrap->itemWidth = 800;
    wrap->countInEachRow = 1;
    // Indexes fall as the list goes down: 12 chapters give a range of -11 to 0, and OnUpdateItem
    // drops the sign to get the position in allMapId.
    wrap->minIndex = 1 - static_cast<int>(allMapId.size());
    wrap->maxIndex = 0;
    wrap->enabled(true);
    wrap->onInitializeItem.Add(this, [this](Engine::SceneObject* row, int wrapIndex, int realIndex) {
        OnUpdateItem(row, wrapIndex, realIndex);
    });
}

// Rebinds a recycled row to another chapter. The object still carries the old chapter's name,
// details, mode and tick, so all four are set again. An index past the end of allMapId leaves the
// row untouched.
void ChapterAchievableView::OnUpdateItem(Engine::SceneObject* rowObject, int, int realIndex) {
    const size_t index = static_cast<size_t>(realIndex < 0 ? -realIndex : realIndex);
    if (!rowObject || index >= allMapId.size())
        return;
    auto* row = rowObject->GetComponent<ChapterAchievableTemplate>();
    if (!row)
        return;
    rowObject->name(std::to_string(allMapId[index]));
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    row->SetInfo(proxy ? proxy->GetChapterById(allMapId[index]) : nullptr, curr_select_subtype);
    row->ChangeShow(curr_type, IsPerfect(allMapId[index]));
    row->select_this(is_select_all_chapter);
}

// Switches between the plain list and the two selection modes. Asking for the current mode does
// nothing, so callers that want a forced rebuild first set curr_type to None. Every real change
// resets the stored ticks, so a selection never carries over from one mode to another.
void ChapterAchievableView::ChangeShow(Game::EGuaJiORChongZhi mode) {
    if (mode == curr_type)
        return;
    is_select_all_chapter = false;
    Store().reset();
    // Must be set before ShowRightPanel, which picks its texts by curr_type.
    curr_type = mode;
    Store().curr_type = mode;
    if (mode != Game::EGuaJiORChongZhi::None) {
        if (sp_select_all)
            sp_select_all->SetActive(true);
        if (sp_gou)
            sp_gou->SetActive(false);
        ShowRightPanel();
    } else {
        HideRightPanel();
        if (sp_select_all)
            sp_select_all->SetActive(false);
        if (sp_gou)
            sp_gou->SetActive(false);
    }
    if (mode == Game::EGuaJiORChongZhi::ChongZhi) {
        std::sort(allMapId.begin(), allMapId.end(), sortChongZhi);
    } else {
        allMapId = allMapId_01;
    }
    BuildRows();
    if (wraproot)
        for (ChapterAchievableTemplate* row : wraproot->GetComponentsInChildren<ChapterAchievableTemplate>())
            row->ChangeShow(mode, IsPerfect(row->chapterid));
    if (scrollView)
        scrollView->ResetPosition();
}

// Handles the go button of a row. In the plain list, or for a chapter without full stars, it opens
// the chapter and closes this view; in a selection mode a full-star chapter opens the picker for
// its single maps instead.
void ChapterAchievableView::ClickGoChapterHandler(EMapSubType type,
                                                  const std::shared_ptr<Model::ChapterInfo>& chapter) {
    if (!chapter || !chapter->data)
        return;
    const uint32_t id = chapter->ChapterId();
    if (curr_type == Game::EGuaJiORChongZhi::None || !IsPerfect(id)) {
        if (MapController* controller = MapController::Instance())
            controller->OpenChapter(type, id, 0);
        RealClose();
        return;
    }
    Engine::SceneObject* rowObject = wraproot ? wraproot->Find(std::to_string(id)) : nullptr;
    auto* row = rowObject ? rowObject->GetComponent<ChapterAchievableTemplate>() : nullptr;
    if (!row)
        return;
    // The picker receives its input through these static fields and the stored row, so they are
    // filled in before it is opened.
    ChapterAchievableSelectView::select_chapter_id = id;
    ChapterAchievableSelectView::nameUIWordsID = chapter->data->nameUIWordsID;
    ChapterAchievableSelectView::is_select_all = row->is_select_all;
    Store().selectChapter = Engine::Ref<Engine::Object>(row);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (auto* picker = ui->Open<ChapterAchievableSelectView>(ChapterAchievableSelectView::PrefabPath))
        picker->closeEventHandler.Add(this, &ChapterAchievableView::viewCloseHandler);
}

// The picker may have changed which maps are ticked, so the total is worked out again.
void ChapterAchievableView::viewCloseHandler(ChapterAchievableSelectView*) {
    updateRefreshDiamond();
}

// Adds up the reset cost of every ticked map; three maps costing 20, 20 and 30 give 70. The sum is
// kept in resetAllNeedDiamond, which click_start passes on with the maps, so this has to run after
// each change to the ticks. Maps or chapters that cannot be looked up add nothing.
void ChapterAchievableView::updateRefreshDiamond() {
    uint32_t total = 0;
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    MapController* controller = MapController::Instance();
    if (proxy && controller)
        for (const auto& [chapterId, maps] : Store().getall()) {
            auto chapter = proxy->GetChapterById(chapterId);
            if (!chapter)
                continue;
            for (uint32_t mapId : maps)
                if (auto row = Model::MapData::GetMapData(mapId))
                    if (auto info = chapter->GetMapInfo(*row))
                        total += controller->getRefreshDiamond(*info);
        }
    resetAllNeedDiamond = total;
    SetLabel(sp_chongzhi.get(), "lb_cost_num", UI::UIUtil::ParseResCount(total));
    SetLabel(sp_chongzhi.get(), "lb_have_num", UI::UIUtil::ParseResCount(Held(RESET_ITEM)));
}

// Moves the main panel to x = -160 to make room and keeps its y and z. HideRightPanel returns it
// to x = 0, so 0 is taken as its resting place.
void ChapterAchievableView::ShowRightPanel() {
    if (core) {
        Engine::Vector3 to = core->localPosition();
        to.x = -160;
        Engine::TweenPosition::Begin(core.get(), PANEL_SHIFT_SECONDS, to);
    }
    if (panel_right)
        panel_right->SetActive(true);
    UpdateRightPanelInfo();
}

void ChapterAchievableView::HideRightPanel() {
    if (core) {
        Engine::Vector3 to = core->localPosition();
        to.x = 0;
        Engine::TweenPosition::Begin(core.get(), PANEL_SHIFT_SECONDS, to);
    }
    if (panel_right)
        panel_right->SetActive(false);
}

void ChapterAchievableView::UpdateRightPanelInfo() {
    if (!panel_right)
        return;
    // Joins the texts with one line break after each. Only 14844030 has a value to fill in, the
    // VIP level from the GuaJi function row.
    auto words = [](std::initializer_list<uint32_t> ids, uint32_t vip) {
        std::string text;
        for (uint32_t id : ids)
            text +=
                (id == 14844030 ? Language::GetLanguageById(id, vip) : Language::GetLanguageById(id)) + "\n";
        return text;
    };
    auto guaji = Game::FunctionData::GetFunctionData(Game::FunctionType::GuaJi);
    const uint32_t vip = guaji ? guaji->vipLevel : 0;
    if (curr_type == Game::EGuaJiORChongZhi::GuaJi) {
        if (sp_chongzhi)
            sp_chongzhi->SetActive(false);
        SetLabel(panel_right.get(), "lb_name", Language::GetLanguageById(14844026));
        SetLabel(panel_right.get(), "btn_start/lb", Language::GetLanguageById(14844037));
        SetLabel(
            panel_right.get(), "lb_intro",
            words({14844027, 14844028, 14844029, 14844030, 14844031, 14844032, 14844033, 14844034, 14844035},
                  vip));
    } else if (curr_type == Game::EGuaJiORChongZhi::ChongZhi) {
        if (sp_chongzhi) {
            sp_chongzhi->SetActive(true);
            SetLabel(sp_chongzhi.get(), "lb_cost", Language::GetLanguageById(14844048));
            SetLabel(sp_chongzhi.get(), "lb_cost_num", "0");
            SetLabel(sp_chongzhi.get(), "lb_have", Language::GetLanguageById(14844049));
        }
        // Replaces the "0" written just above with the real total, so it has to come after that
        // line.
        updateRefreshDiamond();
        SetLabel(panel_right.get(), "lb_name", Language::GetLanguageById(14844042));
        SetLabel(panel_right.get(), "btn_start/lb", Language::GetLanguageById(14844021));
        SetLabel(panel_right.get(), "lb_intro",
                 words({14844043, 14844044, 14844045, 14844046, 14844047, 14844051}, vip));
    } else {
        SetLabel(panel_right.get(), "lb_intro", "");
    }
}

// The tick mark's own visibility is the state being flipped. The result is also kept in
// is_select_all_chapter, from which recycled rows take their tick while scrolling. The total comes
// last because it reads the ticks that ChangeGou writes.
void ChapterAchievableView::click_select_all() {
    if (!sp_gou)
        return;
    const bool state = !sp_gou->activeSelf();
    is_select_all_chapter = state;
    sp_gou->SetActive(state);
    ChangeGou(state);
    updateRefreshDiamond();
}

// The store is updated for every full-star chapter, including those with no row object at the
// moment; the second loop then brings the existing rows into line.
void ChapterAchievableView::ChangeGou(bool state) {
    for (uint32_t id : PerfectMapIds) {
        if (state)
            Store().addChapterAllMaps(id);
        else
            Store().delChapterAllMaps(id);
    }
    if (wraproot)
        for (ChapterAchievableTemplate* row : wraproot->GetComponentsInChildren<ChapterAchievableTemplate>())
            row->select_this(state);
}

// Starts the action of the current mode with the ticked maps. ChongZhi needs at least one tick and
// sends the maps with the stored total. GuaJi checks for a full bag, then the VIP level, then the
// ticks, and stops at the first that fails. In the plain list it does nothing.
void ChapterAchievableView::click_start() {
    const std::vector<uint32_t> ticked = Store().getMapSelect();
    if (curr_type == Game::EGuaJiORChongZhi::ChongZhi) {
        if (ticked.empty()) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(14844053));
            return;
        }
        if (MapController* controller = MapController::Instance())
            controller->TryResetAllMap(ticked, resetAllNeedDiamond);
        return;
    }
    if (curr_type != Game::EGuaJiORChongZhi::GuaJi)
        return;
    if (MapController::RefusedForFullBag())
        return;
    auto guaji = Game::FunctionData::GetFunctionData(Game::FunctionType::GuaJi);
    if (guaji && Res(Game::EBaseResType::VipLevel) < guaji->vipLevel) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(136000009));
        return;
    }
    if (ticked.empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14844053));
        return;
    }
    // The treasure alert's first tick lets the sweep eat stamina buns; its second is not read.
    Engine::Ref<ChapterAchievableView> self(this);
    // The alert may be answered after this view is gone, so the callback holds a Ref and tests it
    // instead of using this directly.
    MapController::OpenStaminaAlert(14844036, [self](bool autoUse, bool) {
        if (self)
            self->ConfirmGuaJi(autoUse);
    });
}

// Tests one map only, the first one of the first chapter that has ticks, and asks whether a single
// run can be paid. With a cost of 6, holding 20 gives 20 / 6 = 3 and passes, while holding 5 gives
// 0 and fails. No ticks, an unknown map or no cost counts as enough; the zero test also guards the
// division.
bool ChapterAchievableView::haveTiLI() {
    for (const auto& [chapterId, maps] : Store().getall()) {
        if (maps.empty())
            continue;
        auto row = Model::MapData::GetMapData(maps.front());
        if (!row || !row->tokenCostRes || row->tokenCostRes->count == 0)
            return true;
        return UI::GameResUtil::GetGameResCount(*row->tokenCostRes) / row->tokenCostRes->count >= 1;
    }
    return true;
}

// The player holds a stamina bun to pay the sweep with.
bool ChapterAchievableView::haveBaoZi() {
    return Held(STAMINA_ITEM) > 0;
}

// Decides how the sweep is paid. Enough stamina starts it whatever autoUse says and also writes
// the preference. Without stamina it goes ahead only if autoUse is set and a bun is held; the
// other two cases each end in their own message.
void ChapterAchievableView::ConfirmGuaJi(bool autoUse) {
    if (haveTiLI()) {
        Store().WriteAutoSweepPreference();
        ClickClearMap(autoUse);
    } else if (autoUse) {
        if (haveBaoZi()) {
            // A sweep paid with buns keeps the stored selection as it was.
            ClickClearMap(true);
        } else {
            // The item id is also used as the id of a text, placed in front of the message.
            UI::Alert::ConfirmWithClose(
                "", Language::GetLanguageById(STAMINA_ITEM) + Language::GetLanguageById(17910029), nullptr,
                nullptr);
        }
    } else {
        UI::Alert::ConfirmWithClose("", Language::GetLanguageById(8), nullptr, nullptr);
    }
}

void ChapterAchievableView::startGuaJi(bool autoUse) {
    ClickClearMap(autoUse);
}

// Does nothing, without a message, while the Clear_Map function is closed. The ticked maps are not
// passed along; the controller gets just the autoUse choice.
void ChapterAchievableView::ClickClearMap(bool autoUse) {
    if (!IsOpen(Game::FunctionType::Clear_Map))
        return;
    ChapterInfoView::GuideCloseRule();
    MapController* controller = MapController::Instance();
    if (!controller)
        return;
    controller->TryClearMaps(autoUse);
}

// Runs when the controller reports a reset. Setting curr_type to None gets past ChangeShow's
// same-mode test, so the ticks are cleared and the chapters sorted again by what can now be
// selected.
void ChapterAchievableView::Proc_RestAllMapEvaluationTimes(uint32_t) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(14844054));
    curr_type = Game::EGuaJiORChongZhi::None;
    ChangeShow(Game::EGuaJiORChongZhi::ChongZhi);
}

// The hub reports every view that opens or closes, so this filters for the closing of the
// ClearMapView window. It then refreshes the tabs and enters the GuaJi mode afresh, with no ticks
// left from the finished sweep.
bool ChapterAchievableView::OpenOrCloseUIHandler(Observers::INotification* n) {
    if (!n || n->Type().value_or("") != "close")
        return true;
    auto path = n->Body().As<std::string>();
    if (path && path->find(ClearMapView::PrefabPath) != std::string::npos) {
        refreshTagState();
        curr_type = Game::EGuaJiORChongZhi::None;
        ChangeShow(Game::EGuaJiORChongZhi::GuaJi);
    }
    return true;
}

// Puts chapters whose getCanSelectCount is exactly 1 first and orders by id within each group: if
// 2 and 4 qualify among 1 to 4, the result is 2, 4, 1, 3. Comparing a chapter with itself gives
// false, as std::sort requires.
bool ChapterAchievableView::sortChongZhi(uint32_t a, uint32_t b) {
    const bool aSelectable = Store().getCanSelectCount(a) == 1;
    const bool bSelectable = Store().getCanSelectCount(b) == 1;
    if (aSelectable != bSelectable)
        return aSelectable;
    return a < b;
}

// Updates the dot of the default track alone, which is the one track whose tab refreshTagState can
// show.
void ChapterAchievableView::CheckAllTypeReminder() {
    MapController* controller = MapController::Instance();
    CheckReminder(controller ? controller->DefaultMapType() : EMapSubType::Normal);
}

void ChapterAchievableView::CheckReminder(EMapSubType type) {
    Engine::SceneObject* dot = type == EMapSubType::Normal   ? normalReminder.get()
                               : type == EMapSubType::Hard   ? hardReminder.get()
                               : type == EMapSubType::Epic   ? epicReminder.get()
                               : type == EMapSubType::Legend ? legendReminder.get()
                                                             : nullptr;
    if (dot)
        dot->SetActive(MapNewUtil::CheckIsShowReminder(type));
}

// Drops the ticks, then plays the closing animation, which is given the RealClose message
// registered in Awake. Without a core object there is nothing to animate and the view closes at
// once.
void ChapterAchievableView::CloseHandler() {
    Store().reset();
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

// Closes the view without touching the stored ticks; ClickGoChapterHandler calls it directly and
// so skips both the reset and the animation.
void ChapterAchievableView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::MapNew::View
