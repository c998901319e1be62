/*
 * Runs the welfare panel's window: it binds the layout's parts, opens the tabs whose functions are
 * available, shows one content at a time and keeps the red dots up to date. Parts are bound in
 * InitFixedObjects, which must come before OnStartProc because the latter indexes the lists filled
 * there. Selecting a tab leads through its toggle to ClickToggleHandler, which swaps the contents.
 * Replies arrive through the model's and the controller's delegates, and the panel answers them by
 * running the reminder checks again. The offline tab listens to the same model delegate on its
 * own, to hand over the rewards and empty its grid.
 */
#include "economy/welfare/DiaoChanRewardView.h"

#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/DiaoChanRewardUtil.h"
#include "economy/welfare/NewSignView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;
using Model::DiaoChanRewardProxy;
using Model::DiaoChanRewardUtil;

namespace {
using UI::ViewParts::Label;
}  // namespace

// The model's handlers lead to CheckReminder, which reads the model and not the delegate's
// arguments. The model's state therefore has to be updated before a delegate is raised, or the
// dots show the old state. Either singleton may be absent; its delegates are then skipped.
void DiaoChanRewardView::RegisterDelegates() {
    if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance()) {
        p->getOfflineExpHandler.Add(this, &DiaoChanRewardView::OnOfflineRewards);
        p->getFindResHandler.Add(this, &DiaoChanRewardView::OnRewards);
        p->getSevenRewardHandler.Add(this, &DiaoChanRewardView::OnRewards);
        m_hooked = true;
    }
    if (auto* c = Controller::DiaoChanRewardController::Instance()) {
        c->updateSignChangeHandler.Add(this, &DiaoChanRewardView::CheckReminder);
        c->updateSignRewardStateHandler.Add(this, &DiaoChanRewardView::CheckReminder);
    }
}

// The flag covers only the model's delegates. The controller's are removed whether or not they
// were added, by owner instead of by method.
void DiaoChanRewardView::UnregisterDelegates() {
    if (m_hooked)
        if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance()) {
            p->getOfflineExpHandler.Remove(this, &DiaoChanRewardView::OnOfflineRewards);
            p->getFindResHandler.Remove(this, &DiaoChanRewardView::OnRewards);
            p->getSevenRewardHandler.Remove(this, &DiaoChanRewardView::OnRewards);
        }
    if (auto* c = Controller::DiaoChanRewardController::Instance()) {
        c->updateSignChangeHandler.RemoveAll(this);
        c->updateSignRewardStateHandler.RemoveAll(this);
    }
}

// The three tab lists get an entry for each index even when the layout lacks the part, so index i
// means the same tab in all of them and in TAB_FUNCTYPE and TAB_LANG_ID. Users must test the entry
// for null. Tab 2 has no reminder object bound.
void DiaoChanRewardView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    title = parts.TryGet<Engine::UILabel>("core/title");
    heroPhoto = parts.TryGet<Engine::UITexture>("core/heroPhoto");
    toggleGrid = gameObject()->Find("core/toggleGrid");
    for (size_t i = 0; i < TabCount; ++i) {
        const std::string tab = "core/toggleGrid/tab" + std::to_string(i);
        toggleList.emplace_back(parts.TryGet<Engine::UIToggle>(tab));
        toggleLableList.emplace_back(parts.TryGet<Engine::UILabel>(tab + "/Label"));
        contentList.emplace_back(gameObject()->Find("core/content" + std::to_string(i)));
    }
    offlineReminder = gameObject()->Find("core/toggleGrid/tab0/reminder");
    findResReminder = gameObject()->Find("core/toggleGrid/tab1/reminder");
    sevenDayReminder = gameObject()->Find("core/toggleGrid/tab3/reminder");
    newSignInReminder = gameObject()->Find("core/toggleGrid/tab4/reminder");
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
}

// The sign-in layout is built only when the last content exists and holds no NewSignView yet, so a
// layout that already contains one is not filled twice. A failed build is logged and the rest of
// the panel still starts.
void DiaoChanRewardView::OnStartProc() {
    Label(title, Language::GetLanguageById(WordTitle));
    // Through the language loader: an edition may ship its own background.
    UI::UIUtil::SetLanguageTexture(heroPhoto.get(), std::string("texture/") + TEXTURE_BG);
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    // The monthly sign-in tab is a layout of its own, built into the last content.
    if (Engine::SceneObject* signContent = contentList[TabCount - 1].get();
        signContent && !signContent->GetComponentInChildren<NewSignView>())
        if (auto asset = Language::Load(NewSignView::PrefabPath); asset && asset->extension == ".xml") {
            std::string error;
            if (!Engine::UILayout::Build(asset->bytes, signContent, NewSignView::PrefabPath, &error))
                GameBase::MDebug::LogError(std::string(NewSignView::PrefabPath) + ": " + error);
        }
    // All contents are hidden before SetToggle makes its selection. The other way round, this loop
    // would hide the content that ClickToggleHandler had just shown.
    for (const auto& content : contentList)
        if (content)
            content->SetActive(false);
    SetToggle();
    CheckReminder();
}

// Prepares each toggle and then selects one. All toggles get the same group number, which makes
// them one radio group. Without the game proxy no tab counts as open, so all are hidden and
// nothing is selected.
void DiaoChanRewardView::SetToggle() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    Game::GameProxy* game = Game::GameProxy::Instance();
    for (size_t i = 0; i < TabCount; ++i) {
        Engine::UIToggle* toggle = toggleList[i].get();
        if (!toggle)
            continue;
        Label(toggleLableList[i], Language::GetLanguageById(TAB_LANG_ID[i]));
        toggle->group = group;
        // The handler is attached before the selection below, so that switching the toggle on can
        // reach it.
        toggle->onChange.Add(this, &DiaoChanRewardView::ClickToggleHandler);
        const bool open = game && game->FunctionIsOpen(TAB_FUNCTYPE[i], false);
        toggle->gameObject()->SetActive(open);
    }
    // Switching the shown tabs on in order leaves the last of them selected in the radio group; the toggles
    // may not have started yet, so that one is switched on alone.
    for (size_t i = TabCount; i-- > 0;)
        if (Engine::UIToggle* toggle = toggleList[i].get(); toggle && toggle->gameObject()->activeSelf()) {
            // The index is tested and then lowered, so the body sees 4 down to 0 and the unsigned
            // value never wraps inside it. With tabs 0, 1 and 3 open, tab 3 is switched on and the
            // search stops.
            toggle->Set(true);
            break;
        }
    // The grid is laid out last, when it is settled which tabs are active.
    if (toggleGrid)
        if (auto* grid = toggleGrid->GetComponent<Engine::UIGrid>())
            grid->Reposition();
}

// A toggle that was switched off is ignored: the one switched on does the whole swap. The toggle's
// place in the list gives the content to show, and a toggle not in the list changes nothing.
void DiaoChanRewardView::ClickToggleHandler(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < toggleList.size(); ++i) {
        if (toggleList[i].get() != toggle)
            continue;
        // The old content is hidden before the new one is shown, so choosing the current tab again
        // still leaves it visible. The index starts at 0, so a first selection of tab 3 hides
        // content 0, which is already hidden, and then shows content 3.
        if (_currentSelectedIndex >= 0 && static_cast<size_t>(_currentSelectedIndex) < contentList.size())
            if (const auto& shown = contentList[static_cast<size_t>(_currentSelectedIndex)])
                shown->SetActive(false);
        _currentSelectedIndex = static_cast<int32_t>(i);
        if (contentList[i])
            contentList[i]->SetActive(true);
    }
}

// Sets each dot on or off from a fresh check, so it can be called at any time and in any order
// with the replies. A dot missing from the layout is skipped.
void DiaoChanRewardView::CheckReminder() {
    auto dot = [](const Engine::Ref<Engine::SceneObject>& o, bool on) {
        if (o)
            o->SetActive(on);
    };
    dot(offlineReminder, DiaoChanRewardUtil::CheckOfflineExp());
    dot(findResReminder, DiaoChanRewardUtil::CheckFindRes());
    dot(sevenDayReminder, DiaoChanRewardUtil::CheckSevenDay());
    dot(newSignInReminder, DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt());
}

void DiaoChanRewardView::CloseHandler() {
    // Without a body there is nothing to animate: the window goes at once.
    if (core)
        ClickClose();
    else
        RealClose();
}

// --- offline experience

void OffLineExpView::RegisterDelegates() {
    if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance()) {
        p->getOfflineExpHandler.Add(this, &OffLineExpView::GetOfflineExp);
        m_hooked = true;
    }
}

void OffLineExpView::UnregisterDelegates() {
    if (m_hooked)
        if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance())
            p->getOfflineExpHandler.Remove(this, &OffLineExpView::GetOfflineExp);
}

// The texts are filled in once, here. SetInfo does not touch them, so the offline time shown is
// the one the model held at this moment, or 0 without a model. The row template is switched off so
// that it does not show as a row itself.
void OffLineExpView::InitFixedObjects() {
    RegisterMessage("ClickGetRewardHandler", [this](const Engine::MessageArg&) { ClickGetRewardHandler(); });
    RegisterMessage("ClickOpenPrerogativeHandler",
                    [this](const Engine::MessageArg&) { ClickOpenPrerogativeHandler(); });
    RegisterMessage("GetRewardHandler", [this](const Engine::MessageArg&) { GetRewardHandler(); });
    const Engine::UIBinder parts(gameObject());
    grid = gameObject()->Find("scrollView/grid");
    scrollView = parts.TryGet<Engine::UIScrollView>("scrollView");
    templateRow = gameObject()->Find("template");
    topBg = parts.TryGet<Engine::UITexture>("topBg");
    offlineTitle = parts.TryGet<Engine::UILabel>("offlineTitle");
    offlineTime = parts.TryGet<Engine::UILabel>("offlineTime");
    offlineDesc = parts.TryGet<Engine::UILabel>("offlineDesc");
    prerogativeBtnLabel = parts.TryGet<Engine::UILabel>("prerogativeBtnLabel");
    if (templateRow)
        templateRow->SetActive(false);
    UI::UIUtil::SetLanguageTexture(topBg.get(), "texture/bg_qiridi");
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    Label(offlineTitle.get(), Language::GetLanguageById(WordTitle));
    Label(offlineTime.get(),
          Language::GetLanguageById(WordTime, UI::TimeUtil::FormatTimeToDHMSCN(p ? p->offlineTime : 0)));
    Label(offlineDesc.get(), Language::GetLanguageById(WordDesc));
    Label(prerogativeBtnLabel.get(), Language::GetLanguageById(WordPrerogative));
}

void OffLineExpView::OnStartProc() {
    SetInfo();
}

// Empties the grid and the list of rows together, so that the list keeps no references to rows
// removed from the grid. Calling it again on an empty tab changes nothing.
void OffLineExpView::SetInfo() {
    if (grid)
        UI::TransformUtil::ClearChildren(grid.get());
    templateList.clear();
}

// The rewards go to the award controller only when there are some, so an empty reply hands over
// nothing. The rows are cleared in either case, and the state argument is not used.
void OffLineExpView::GetOfflineExp(const std::vector<Game::GameResData>& rewards, uint32_t) {
    if (!rewards.empty())
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
    SetInfo();
}

// Paths are relative to the row's own object. The button's label and sprite sit below
// getRewardBtn, so switching that object off hides them too.
void OffLineExpTemplate::Awake() {
    const Engine::UIBinder parts(gameObject());
    title = parts.TryGet<Engine::UILabel>("title");
    expTitle = parts.TryGet<Engine::UILabel>("expTitle");
    expCount = parts.TryGet<Engine::UILabel>("expCount");
    prerogativeDesc = parts.TryGet<Engine::UILabel>("prerogativeDesc");
    getRewardState = parts.TryGet<Engine::UILabel>("getRewardState");
    getRewardBtn = gameObject()->Find("getRewardBtn");
    getRewardBtnLabel = parts.TryGet<Engine::UILabel>("getRewardBtn/getRewardBtnLabel");
    getRewardSprite = parts.TryGet<Engine::UISprite>("getRewardBtn/getRewardSprite");
}

}  // namespace Zel::Welfare::View
