/*
 * Runs the popup in which the player ticks the stages of one chapter, together with the code of
 * its rows. The opener sets the static inputs, the first enabling builds the rows, and each row
 * writes its tick into the shared store at once, so there is no confirm step. The tick sprite
 * itself is the state: a row adds or removes its stage depending on whether the sprite is active.
 * Closing first reports to the chapter row whether stages remain, then raises the close event and
 * plays the closing animation.
 */
#include "campaign/mapnew/ChapterAchievableSelectView.h"

#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterAchievableSelectTemplate.h"
#include "campaign/mapnew/ChapterAchievableTemplate.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Controller::ChapterAchievableController;
using Controller::MapController;
using GameBase::Language::Language;

Controller::ChapterAchievableController& Store() {
    return ChapterAchievableController::getInstance();
}

void BindTap(Engine::SceneObject* object, Engine::Component* target, const char* method) {
    if (!object)
        return;
    auto* button = object->GetComponent<Engine::UIButton>();
    if (!button)
        return;
    // Cleared first so that binding a button again does not leave two handlers, which would flip a
    // tick twice on one tap.
    button->onClick.Clear();
    Engine::UILayoutValue::AddMessage(button->onClick, target, method);
}
}  // namespace

// These must be set before the popup is enabled, because OnEnable builds the rows from them only
// once.
thread_local uint32_t ChapterAchievableSelectView::nameUIWordsID = 0;
thread_local uint32_t ChapterAchievableSelectView::select_chapter_id = 0;
thread_local bool ChapterAchievableSelectView::is_select_all = false;

// --- the stage row

void ChapterAchievableSelectTemplate::Awake() {
    sp_gou = gameObject()->Find("Button/sp_gou");
    sp_bg = gameObject()->Find("Button/sp_bg");
    // The name has to match the text that SetInfo hands to BindTap, or taps do not reach the row.
    RegisterMessage("click_this", [this](const Engine::MessageArg&) { click_this(); });
}

bool ChapterAchievableSelectTemplate::Ticked() const {
    return sp_gou && sp_gou->activeSelf();
}

void ChapterAchievableSelectTemplate::SetInfo(std::shared_ptr<Model::MapInfo> stage, bool ticked) {
    mi = std::move(stage);
    // The tick is cleared before select_this runs, because that call leaves the sprite untouched
    // for a stage that cannot be chosen. A tick left over from the template would otherwise put
    // such a stage into the store.
    if (sp_gou)
        sp_gou->SetActive(false);
    if (Engine::SceneObject* o = gameObject()->Find("Button/chapter"))
        if (auto* label = o->GetComponent<Engine::UILabel>())
            label->text(Language::GetLanguageById(
                            14841001, ChapterAchievableSelectView::select_chapter_id,
                            Language::GetLanguageById(ChapterAchievableSelectView::nameUIWordsID)) +
                        " " +
                        (mi && mi->data ? Language::GetLanguageById(mi->data->nameWordsID) : std::string()));
    BindTap(gameObject(), this, "click_this");
    select_this(ticked);
}

// Applies a wanted tick under the current mode's rule. Without stage data or a controller it
// returns early and leaves the store as it is.
void ChapterAchievableSelectTemplate::select_this(bool flag) {
    MapController* controller = MapController::Instance();
    if (!mi || !mi->data || !controller)
        return;
    const uint32_t left = controller->GetDisplayCanChallengeTimes(*mi);
    ChapterAchievableController::StageState state{mi->data->mapID, mi->data->enterCount, left,
                                                  controller->HasResetTimes(*mi)};
    const Game::EGuaJiORChongZhi mode = Store().curr_type;
    const bool selectable =
        (mode == Game::EGuaJiORChongZhi::GuaJi || mode == Game::EGuaJiORChongZhi::ChongZhi) &&
        ChapterAchievableController::Qualifies(state, mode);
    if (selectable) {
        canSelect = true;
        if (sp_gou)
            sp_gou->SetActive(flag);
    } else {
        canSelect = false;
        if (sp_bg)
            if (auto* sprite = sp_bg->GetComponent<Engine::UISprite>())
                sprite->color(UI::UIUtil::BTN_DISABLE_COLOR);
    }
    // Runs for greyed rows too. If a stage was stored while it had attempts and now has none left,
    // its row starts unticked in GuaJi mode and this call takes it out of the store.
    update_select_data();
}

void ChapterAchievableSelectTemplate::update_select_data() {
    if (!mi || !mi->data)
        return;
    // Adding a listed stage or removing an absent one changes nothing, so this can be repeated
    // after any refresh.
    if (Ticked())
        Store().addChapterOneMaps(ChapterAchievableSelectView::select_chapter_id, mi->data->mapID);
    else
        Store().delChapterOneMaps(ChapterAchievableSelectView::select_chapter_id, mi->data->mapID);
}

void ChapterAchievableSelectTemplate::click_this() {
    // Taps on a greyed row end here, so they change neither the sprite nor the store.
    if (!canSelect || !sp_gou)
        return;
    sp_gou->SetActive(!sp_gou->activeSelf());
    update_select_data();
}

// --- the picker

void ChapterAchievableSelectView::Awake() {
    core = gameObject()->Find("core");
    grid = Engine::UIBinder(gameObject()).TryGet<Engine::UIGrid>("core/sv/grid");
    scrollView = Engine::UIBinder(gameObject()).TryGet<Engine::UIScrollView>("core/sv");
    RegisterMessage("click_select_all", [this](const Engine::MessageArg&) { click_select_all(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ChapterAchievableSelectView::OnEnable() {
    // Without this flag, enabling the popup a second time would add a second set of rows to the
    // grid.
    if (_setUp)
        return;
    _setUp = true;
    Engine::SceneObject* root = core ? core.get() : gameObject();
    UI::UIUtil::PlayOpenViewAni(root, UI::UIUtil::EViewAniType::NormalView);
    sp_select_all = root->Find("sp_select_all");
    sp_gou = sp_select_all ? sp_select_all->Find("sp_gou") : nullptr;
    if (sp_gou)
        sp_gou->SetActive(is_select_all);
    BindTap(sp_select_all.get(), this, "click_select_all");
    templateObj = root->Find("Obj_Template");
    BindTap(root->Find("Btn_Close"), this, "CloseHandler");
    // The template only serves as a source for copies and stays hidden; initGrid switches each
    // copy on.
    if (templateObj)
        templateObj->SetActive(false);
    if (sp_select_all) {
        if (Engine::SceneObject* o = sp_select_all->Find("lb_all"))
            UI::UIUtil::SetText(o, Language::GetLanguageById(14844024));
        if (Engine::SceneObject* o = sp_select_all->Find("lb_name"))
            UI::UIUtil::SetText(o, Language::GetLanguageById(14844023));
    }
    maps();  // the chapter gets its (possibly empty) entry
    initGrid();
}

void ChapterAchievableSelectView::initGrid() {
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    MapController* controller = MapController::Instance();
    auto chapter = proxy ? proxy->GetChapterById(select_chapter_id) : nullptr;
    if (!chapter || !chapter->data || !controller || !grid || !templateObj)
        return;
    const Game::EMapSubType track = controller->DefaultMapType();
    const std::vector<uint32_t>* ids = chapter->data->GetMapIds(track);
    if (ids) {
        // Read the stored stages once: rows that cannot be chosen any more take themselves out of the list.
        const std::vector<uint32_t> stored = maps();
        for (size_t i = 0; i < ids->size(); ++i) {
            auto stage = chapter->GetMapInfo(track, static_cast<int32_t>(i));
            // The same limit test as in getTotalCanSelect, so stages that are not counted there
            // get no row here.
            if (!stage || !stage->data || stage->data->enterCount == 0)
                continue;
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(templateObj.get(), grid->gameObject());
            copy->name(std::to_string(stage->data->mapID));
            // The copy is switched on before SetInfo, which works with the sprites that Awake
            // looks up.
            copy->SetActive(true);
            if (auto* row = copy->GetComponent<ChapterAchievableSelectTemplate>())
                row->SetInfo(stage,
                             ChapterAchievableController::getIndexInChapter(stage->data->mapID, stored) >= 0);
        }
    }
    // Laid out once, after all rows have been added.
    grid->Reposition();
}

void ChapterAchievableSelectView::click_select_all() {
    if (!sp_gou)
        return;
    // The new state is read from the sprite, not from is_select_all, which only gives the starting
    // value.
    const bool state = !sp_gou->activeSelf();
    sp_gou->SetActive(state);
    SelectAll(state);
}

// Greyed rows are asked too, but they do not gain a tick, so selecting all adds only stages that
// qualify.
void ChapterAchievableSelectView::SelectAll(bool flag) {
    if (!grid)
        return;
    for (ChapterAchievableSelectTemplate* row :
         grid->gameObject()->GetComponentsInChildren<ChapterAchievableSelectTemplate>())
        row->select_this(flag);
}

std::vector<uint32_t>& ChapterAchievableSelectView::maps() const {
    return Store().getMapsInChapter(select_chapter_id);
}

// Asks the store, not the row sprites, so the answer also holds when no rows were built.
bool ChapterAchievableSelectView::haveGou() const {
    return !maps().empty();
}

void ChapterAchievableSelectView::CloseHandler() {
    // The chapter row is updated before the event is raised, so listeners find its tick and count
    // current. The cast gives null, and the step is skipped, when no row is set or the object is
    // of another type.
    if (auto* row = dynamic_cast<ChapterAchievableTemplate*>(Store().selectChapter.object()))
        row->setGouVisible(haveGou());
    closeEventHandler.Invoke(this);
    // The animation is handed the message name registered in Awake; without a core object there is
    // nothing to animate and the popup closes directly.
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void ChapterAchievableSelectView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::MapNew::View
