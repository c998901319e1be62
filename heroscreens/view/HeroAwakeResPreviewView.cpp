/*
 * Lists the awakening steps of a hero, each as a row with a star label and the items that step
 * needs. Init asks HeroPanelRules which rows to show, copies the row template for each and passes
 * it the matching item list from the hero's data. Each row follows item changes by itself from
 * Awake to OnDestroy, so the pop-up has no item subscription of its own. Tapping an item opens
 * HeroAwakeResView for it.
 */
#include "heroscreens/view/HeroAwakeResPreviewView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroPanelRules.h"
#include "heroscreens/view/HeroAwakeResView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewAwake.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
void Clear(Engine::SceneObject* parent) {
    if (parent)
        UI::TransformUtil::ClearChildren(parent, true);
}
}  // namespace

// --- a row

void HeroAwakeResPreviewTemplate::Awake() {
    Bind();
    HeroScreenLinks::FollowItems(this, [this] { Redraw(); });
    m_hooked = true;
}

void HeroAwakeResPreviewTemplate::OnDestroy() {
    // A row that was never awake has not subscribed and has nothing to take back.
    if (m_hooked)
        HeroScreenLinks::StopFollowingItems(this);
}

// Called from both Awake and SetInfo, so the label and grid are found whichever comes first; the
// flag turns the second call into a no-op.
void HeroAwakeResPreviewTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    awakeStar = b.TryGet<Engine::UILabel>("awakeStar");
    grid = b.TryGet<Engine::UIGrid>("grid");
}

// Counts the children of the grid object, not the entries of _resList, so it tells how many icons
// are really there. A row without a grid reports 0.
size_t HeroAwakeResPreviewTemplate::IconCount() const {
    return grid ? grid->gameObject()->children().size() : 0;
}

void HeroAwakeResPreviewTemplate::SetInfo(uint32_t star, uint32_t step,
                                          const std::vector<Game::GameResData>& items) {
    Bind();
    _star = star;
    _level = step;
    _resList = items;
    if (Engine::UILabel* l = awakeStar.get())
        l->text(Language::GetLanguageById(HeroViewAwake::WordStar, star, step));
    Engine::UIGrid* g = grid.get();
    // With an empty list only the label is updated; the grid is neither cleared nor laid out
    // again.
    if (_resList.empty() || !g)
        return;
    Clear(g->gameObject());
    for (const Game::GameResData& item : _resList) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(g->gameObject());
        if (!icon)
            break;
        icon->Scale(80);
        icon->isEnabledCollider = true;
        icon->isShowTip = true;
        icon->IsShowOwnResCount = true;
        icon->ownResCountYOffset = -65;
        // Captures nothing and works from the icon it is handed, so the callback does not depend
        // on the row still existing.
        icon->onClickAction1 = [](UI::GameResBigView* v) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            if (!v || !ui)
                return;
            if (auto* view = ui->Open<HeroAwakeResView>(HeroAwakeResView::PrefabPath))
                view->Init(v->GameResData(), EHeroAwakeSlotType::CanCompound, 0);
        };
        // One counted item is enough for the normal look; only a count of zero turns the icon
        // grey.
        if (UI::GameResUtil::GetGameResCount(item) > 0)
            icon->SetNormal();
        else
            icon->SetGray();
        icon->GameResData(item);
    }
    g->Reposition();
}

// --- the pop-up

void HeroAwakeResPreviewView::Awake() {
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    title = b.TryGet<Engine::UILabel>("core/title");
    grid = b.TryGet<Engine::UIGrid>("core/scrollView/grid");
    rowTemplate = root->Find("core/template");
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void HeroAwakeResPreviewView::Init(const std::shared_ptr<Model::HeroInfo>& shown) {
    hero = shown;
    // Row references are dropped before the grid that holds the rows is cleared.
    m_rows.clear();
    if (Engine::UILabel* l = title.get())
        l->text(Language::GetLanguageById(WordTitle));
    Engine::UIGrid* g = grid.get();
    if (!g || !rowTemplate)
        return;
    Clear(g->gameObject());
    // A missing hero, or one without data, leaves the title above an empty list.
    if (hero && hero->data) {
        const auto& levels = hero->data->wakeItemList;
        for (const auto& row : Model::HeroPanelRules::AwakePreviewRows(
                 hero->awakeLevel, static_cast<uint32_t>(levels.size()))) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(rowTemplate.get(), g->gameObject());
            // Activated explicitly because the template is hidden at the end of Init, so on a
            // second Init the copies come from an inactive object.
            copy->SetActive(true);
            auto* view = copy->GetComponent<HeroAwakeResPreviewTemplate>();
            if (!view)
                view = copy->AddComponent<HeroAwakeResPreviewTemplate>();
            // star and step are only for the label, while level is the index into wakeItemList. It
            // must stay below the size passed to AwakePreviewRows: with 20 lists, 19 is the
            // highest usable level.
            view->SetInfo(row.star, row.step, levels[row.level]);
            m_rows.emplace_back(view);
        }
    }
    rowTemplate->SetActive(false);
    g->Reposition();
}

// Plays the closing animation first; the view is closed in RealClose, reached through the message
// name given here.
void HeroAwakeResPreviewView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void HeroAwakeResPreviewView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
