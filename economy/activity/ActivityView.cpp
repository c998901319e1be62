/*
 * Runs the activity window: it builds the tabs, selects one, loads that tab's page under viewRoot
 * and hands it the activity record. A tab press goes through ClickTabToggleHandler, LoadPage and
 * ViewSetData. The proxy's two refresh handlers update the badges, and one of them also feeds the
 * open page again without reloading it. actDic holds the records by id, currShowType the id being
 * shown or -1, and activityBaseView the loaded page. The month card and BindKestrowViewGo belong
 * to the window itself, not to the loaded pages, and have to be hidden separately.
 */
#include "economy/activity/ActivityView.h"

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityCommonDescriptionOnlyView.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityMonthlyCardView.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ActivityRecommandView.h"
#include "economy/activity/ActivityShopDiscountInfo.h"
#include "economy/activity/ActivitySignView.h"
#include "economy/activity/ActivityToggleTemplate.h"
#include "economy/activity/BindKestrowView.h"
#include "economy/welfare/SignInProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "platform/SdkBase.h"
#include "protocol/proto/activity.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::ActivityProxy;
using Model::EPseudoActivityType;

namespace {
constexpr const char* SignInViewPath = "ui/signin/signin_view";
constexpr const char* OnlinePrizeViewPath = "ui/online_prize/online_prize_view";
constexpr uint32_t WordDateRange = 137000600;
constexpr uint32_t WordSpanServerShop = 137000604;

// The three types share one tab and one page, so ActivityRed works out their badge together.
bool IsSign(uint32_t type) {
    return type == 2 || type == 8 || type == 19;
}

bool SignInOpen() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(Game::FunctionType::SignIn, false);
}

// A page layout built under a parent; null (logged) when it is missing or malformed.
Engine::SceneObject* LoadUnder(const char* path, Engine::SceneObject* parent) {
    auto asset = Language::Load(path);
    // Pages are built from XML layouts; another kind of asset under the path is treated like a
    // missing one.
    if (!asset || asset->extension != ".xml") {
        GameBase::MDebug::LogWarning(std::string("activity window: no layout ") + path);
        return nullptr;
    }
    std::string error;
    Engine::SceneObject* page = Engine::UILayout::Build(asset->bytes, parent, path, &error);
    if (!page)
        GameBase::MDebug::LogError(std::string(path) + ": " + error);
    return page;
}

std::string Date(uint32_t seconds) {
    const std::tm t = UI::TimeUtil::FormatTime(seconds, false);
    char text[48];
    // std::tm counts years from 1900 and months from 0: tm_year 124, tm_mon 0 and tm_mday 5 give
    // "2024-01-05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return text;
}
}  // namespace

void ActivityView::Awake() {
    const Engine::UIBinder b(gameObject());
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_toggleTemplate = b.TryGet<ActivityToggleTemplate>("m_scrollView/m_toggleTemplate");
    viewRoot = gameObject()->FindDeep("viewRoot");
    spriteTop = gameObject()->FindDeep("spriteTop");
    spriteBottom = gameObject()->FindDeep("spriteBottom");
    bg = b.TryGet<Engine::UITexture>("bg");
    parentPanel = gameObject()->GetComponent<Engine::UIPanel>();
    MonthlyCardGo = b.TryGet<ActivityMonthlyCardView>("MonthlyCardGo");
    BindKestrowViewGo = b.TryGet<BindKestrowView>("BindKestrowViewGo");
    if (MonthlyCardGo)
        MonthlyCardGo->gameObject()->SetActive(false);
    if (BindKestrowViewGo)
        BindKestrowViewGo->gameObject()->SetActive(false);
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // The hook captures nothing and finds the view from the window it is handed, so it doesn't
    // hold on to this instance, and setting it again in a later Awake changes nothing.
    Controller::ActivityController::chooseActivity = [](Engine::SceneObject* window, uint32_t id) {
        if (ActivityView* view = window ? window->GetComponent<ActivityView>() : nullptr)
            view->ChooseActivity(id);
    };
}

void ActivityView::Start() {
    // Runs as a coroutine because the final layout has to wait for the next frame.
    StartCoroutine(StartSequence(), "ActivityView.Start");
}

void ActivityView::OnDestroy() {
    chooseId = 0;
    // Set once StartSequence has added the handlers. A window destroyed before that has none to
    // remove; one destroyed later must remove both, or the proxy would keep handlers bound to a
    // dead object.
    if (!m_delegates)
        return;
    if (ActivityProxy* proxy = ActivityProxy::Instance()) {
        proxy->refreshCurrentViewHandle.Remove(this, &ActivityView::RefreshCurrentView);
        proxy->refreshNotActivityHandle.Remove(this, &ActivityView::RefreshNotActivityView);
    }
}

Engine::Task ActivityView::StartSequence() {
    if (ActivityProxy* proxy = ActivityProxy::Instance()) {
        proxy->refreshCurrentViewHandle.Add(this, &ActivityView::RefreshCurrentView);
        proxy->refreshNotActivityHandle.Add(this, &ActivityView::RefreshNotActivityView);
        m_delegates = true;
    }
    // Read before ShowToggle, which assigns this group to the toggles it creates.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        toggleGroupIndex = ui->ToggleGroupIndex();
    ShowToggle();
    // The code, password and recommend pages take typed text.
    UI::KeyboardMover::Do(gameObject());
    // ShowToggle hides the template itself, but not when it returns early for want of a proxy or a
    // grid.
    if (m_toggleTemplate)
        m_toggleTemplate->gameObject()->SetActive(false);
    const ActivityProxy* proxy = ActivityProxy::Instance();
    const bool welfare = proxy && proxy->ActivityViewType() == Game::EActivityViewType::Welfare;
    // Through the language loader: an edition may ship its own background.
    UI::UIUtil::SetLanguageTexture(bg.get(),
                                   std::string("texture/") + (welfare ? "bg_welfare" : "bg_huodongdi"));
    if (spriteTop)
        spriteTop->SetActive(welfare);
    if (spriteBottom)
        spriteBottom->SetActive(welfare);
    // ShowToggle has laid the grid out once already. This second pass waits until the new tabs
    // have been through a frame, and the scroll position is reset after it so that it starts from
    // the final layout.
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    if (m_grid)
        m_grid->Reposition();
    if (m_scrollView)
        m_scrollView->ResetPosition();
}

// Meant to run once per window: it adds to m_grid, m_tabs and the badge maps without clearing them
// first.
void ActivityView::ShowToggle() {
    ActivityProxy* proxy = ActivityProxy::Instance();
    if (!proxy || !m_toggleTemplate || !m_grid)
        return;
    const Model::ActivityTabList list = Model::ActivityTabList::Build(*proxy);
    actDic = list.actDic;
    isfoundsign = list.isfoundsign;
    Engine::SceneObject* templ = m_toggleTemplate->gameObject();
    // Switched on for cloning and off again after the loop, or it would stay visible as an empty
    // tab.
    templ->SetActive(true);
    ActivityToggleTemplate* firstPseudo = nullptr;
    for (const Model::ActivityTab& tab : list.tabs) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, m_grid->gameObject());
        // Named by what it shows, so that a script can press a tab.
        copy->name("tab" + std::to_string(tab.IsPseudo() ? tab.activityType : tab.clientAcivityID));
        copy->SetActive(true);
        copy->localPosition({0, 0, 0});
        copy->localScale({1, 1, 1});
        auto* t = copy->GetComponent<ActivityToggleTemplate>();
        if (!t)
            continue;
        t->activityType = tab.activityType;
        t->clientAcivityID = tab.clientAcivityID;
        if (tab.IsPseudo()) {
            if (t->toggleName)
                t->toggleName->text(Language::GetLanguageById(tab.info.nameWordsID));
            if (t->icon)
                t->icon->spriteName(tab.info.iconName);
            if (t->red)
                t->red->SetActive(PseudoRed(static_cast<EPseudoActivityType>(tab.activityType)));
            // Keyed by the pseudo type, since these tabs share the id -1. The reference is stored
            // even when null; RefreshNotActivityView checks it.
            m_redChipSprNotActivity[tab.activityType] = t->red;
            if (!firstPseudo)
                firstPseudo = t;
        } else {
            if (t->toggleName)
                t->toggleName->text(Model::ActivityText(tab.activity->name_l()));
            if (t->icon)
                t->icon->spriteName(tab.activity->icon());
            if (t->red)
                t->red->SetActive(ActivityRed(*tab.activity));
            m_redChipSpr[tab.activity->id()] = t->red;
            m_toggleBtn[tab.activity->id()] = t->toggle;
        }
        if (t->toggle) {
            t->toggle->group = toggleGroupIndex;
            // Switched off before the handler is attached, so that building the tabs doesn't load
            // pages.
            t->toggle->Set(false, false);
            const int32_t id = t->clientAcivityID, type = t->activityType;
            t->toggle->onChange.Add(this, [this, id, type](Engine::UIToggle* toggle) {
                ClickTabToggleHandler(toggle, id, type);
            });
        }
        m_tabs.emplace_back(t);
    }
    templ->SetActive(false);
    m_grid->Reposition();

    ActivityToggleTemplate* select = nullptr;
    // With sign-in closed or its mark for today already set, chooseId decides: 512 selects the tab
    // of activity 512, while 0 or an id without a tab selects the first activity tab. Pseudo tabs
    // stand first in m_tabs but serve here just as the fallback. Otherwise the mark is set and the
    // first pseudo tab goes ahead of chooseId.
    if (!SignInOpen() || UI::GameUtil::GetTodayAlert(TodayFirstLoginKey)) {
        auto chosen = chooseId != 0 ? m_toggleBtn.find(chooseId) : m_toggleBtn.end();
        if (chooseId != 0 && chosen == m_toggleBtn.end())
            GameBase::MDebug::LogWarning("activity window: activity " + std::to_string(chooseId) +
                                         " has no tab here, the first tab is shown");
        for (const auto& tab : m_tabs)
            if (tab && !tab->IsPseudoTab() &&
                (chosen == m_toggleBtn.end() ? true : uint32_t(tab->clientAcivityID) == chooseId)) {
                select = tab.get();
                break;
            }
        if (!select)
            select = firstPseudo;
    } else {
        UI::GameUtil::SetTodayNeverAlert(TodayFirstLoginKey);
        select = firstPseudo;
    }
    SelectTab(select);
}

void ActivityView::SelectTab(ActivityToggleTemplate* tab) {
    // Setting the toggle on is what loads the page, through the onChange handler added in
    // ShowToggle. A null tab, when there was none to select, leaves the window without a page.
    if (tab && tab->toggle)
        tab->toggle->Set(true, true);
}

Engine::SceneObject* ActivityView::RedOf(uint32_t activityId) const {
    // An id without a tab gives null, and so does a tab whose layout has no badge.
    auto it = m_redChipSpr.find(activityId);
    return it == m_redChipSpr.end() ? nullptr : it->second.get();
}

Engine::SceneObject* ActivityView::PseudoRedOf(EPseudoActivityType type) const {
    auto it = m_redChipSprNotActivity.find(static_cast<int32_t>(type));
    return it == m_redChipSprNotActivity.end() ? nullptr : it->second.get();
}

bool ActivityView::ActivityRed(const Protocol::ClientActivity& ca) const {
    const ActivityProxy* proxy = ActivityProxy::Instance();
    if (!proxy)
        return false;
    if (IsSign(ca.actype())) {
        // A sign activity counts in the window of its own list: the welfare ones in the welfare window, the
        // others in the activity window.
        const bool welfareWindow = proxy->ActivityViewType() != Game::EActivityViewType::Activity;
        // One tab stands for the three types, so one claimable record is enough. The comparison is
        // between two booleans: a type 8 record with the welfare iconindex counts in the welfare
        // window (true == true) and is passed over in the activity window (true == false).
        for (int32_t t : {2, 8, 19})
            if (auto held = proxy->GetClientActivityByType(t);
                held && proxy->CanGetReward(held.get()) &&
                (held->iconindex() == static_cast<uint32_t>(Game::EActivityViewType::Welfare)) ==
                    welfareWindow)
                return true;
        return false;
    }
    bool red = proxy->CanGetReward(ca.id());
    // Type 14 gets no tab of its own and is handed to the page of type 13, so its reward has to
    // light the badge there.
    if (ca.actype() == 13)
        if (auto gift = proxy->GetClientActivityByType(14))
            red = red || proxy->CanGetReward(gift.get());
    return red;
}

bool ActivityView::PseudoRed(EPseudoActivityType type) {
    switch (type) {
        case EPseudoActivityType::EveryDaySign: {
            const Welfare::Model::SignInProxy* sign = Welfare::Model::SignInProxy::Instance();
            return SignInOpen() && sign && !sign->CurrDayIsSign;
        }
        case EPseudoActivityType::Online: {
            const ActivityProxy* proxy = ActivityProxy::Instance();
            return proxy && proxy->CanGetPrize();
        }
        case EPseudoActivityType::BindKestrow: {
            const Platform::SdkBase* sdk = Platform::SdkBase::Instance();
            // These are two separate rewards, one for the account binding and one for the email
            // binding; either one bound and not yet collected lights the badge.
            return sdk && ((sdk->isKestrowBound && !sdk->isGotAccountReward) ||
                           (sdk->isEmailBound && !sdk->isGotEmailReward));
        }
    }
    // Reached for a number outside the enum, which the casts in the callers let through.
    return false;
}

void ActivityView::ResetView() {
    // -1 says that no server activity is shown, so RefreshCurrentView stops after the badges. The
    // month card is hidden here because ClearViewRoot doesn't reach it.
    currShowType = -1;
    if (MonthlyCardGo)
        MonthlyCardGo->gameObject()->SetActive(false);
    ClearViewRoot();
}

void ActivityView::ClearViewRoot() {
    if (viewRoot)
        UI::TransformUtil::ClearChildren(viewRoot.get(), true);
    // Has to be reset together with the children: LoadPage returns this member even if its layout
    // fails to load, and an old value would then pass for the new page.
    activityBaseView = nullptr;
}

// Expects viewRoot to have been cleared. The result is null when the layout can't be built, and
// also when the page has no ActivityBaseView; in that second case the page still stands under
// viewRoot but gets no depth from here.
ActivityBaseView* ActivityView::LoadPage(const char* path) {
    if (!viewRoot)
        return nullptr;
    if (Engine::SceneObject* page = LoadUnder(path, viewRoot.get())) {
        activityBaseView = page->GetComponent<ActivityBaseView>();
        if (activityBaseView)
            activityBaseView->SetPanleDepthAndSortOrder(parentPanel.get());
    }
    return activityBaseView.get();
}

void ActivityView::ClickTabToggleHandler(Engine::UIToggle* toggle, int32_t activityId, int32_t activityType) {
    // A toggle that has been switched off is ignored, or the tab being left would load its page
    // again.
    if (!toggle || !toggle->value())
        return;
    if (BindKestrowViewGo)
        BindKestrowViewGo->gameObject()->SetActive(false);
    // Server types such as 2 or 99 match no case here, since the pseudo types start at 1001. The
    // enum has a fixed int32_t base, so casting those numbers to it is well defined.
    switch (static_cast<EPseudoActivityType>(activityType)) {
        case EPseudoActivityType::EveryDaySign:
        case EPseudoActivityType::Online:
            ResetView();
            LoadPage(activityType == 1001 ? SignInViewPath : OnlinePrizeViewPath);
            return;
        case EPseudoActivityType::BindKestrow:
            ResetView();
            if (BindKestrowViewGo) {
                BindKestrowViewGo->gameObject()->SetActive(true);
                BindKestrowViewGo->SetInfo();
            }
            return;
    }
    ActivityProxy* proxy = ActivityProxy::Instance();
    const uint32_t id = static_cast<uint32_t>(activityId);
    if (activityId < 0 || !proxy || !actDic.contains(id))
        return;
    // The record of the activity being left is updated first; its type then tells whether the
    // month card has to be hidden, which ClearViewRoot would not do.
    if (currShowType >= 0) {
        const uint32_t old = static_cast<uint32_t>(currShowType);
        if (auto fresh = proxy->GetClientActivityById(old))
            actDic[old] = fresh;
        if (auto shown = actDic.find(old);
            shown != actDic.end() && shown->second->actype() == 15 && MonthlyCardGo)
            MonthlyCardGo->gameObject()->SetActive(false);
    }
    currShowType = id;
    if (auto fresh = proxy->GetClientActivityById(id))
        actDic[id] = fresh;
    ClearViewRoot();
    int32_t type = activityType;
    // Types 8 and 19 use the page of type 2. ViewSetData below still gets the original type.
    if (type == 8 || type == 19)
        type = 2;
    // A null path loads nothing and leaves activityBaseView null, which ViewSetData accepts.
    if (const char* path = Controller::ActivityController::LoadSubView(type))
        LoadPage(path);
    ViewSetData(activityType, id, activityBaseView.get(), true);
}

// Hands the record to the page in the way its type needs. The record comes from actDic and not
// from the proxy, so callers update actDic first. view may be null: dynamic_cast then yields null
// and the case does nothing, and the default case checks it.
void ActivityView::ViewSetData(int32_t type, uint32_t id, ActivityBaseView* view, bool isResetPosition) {
    const ActivityProxy* proxy = ActivityProxy::Instance();
    auto it = actDic.find(id);
    if (!proxy || it == actDic.end())
        return;
    const Model::ClientActivityPtr& activity = it->second;
    switch (type) {
        case 2:
        case 8:
        case 19:
            if (auto* sign = dynamic_cast<ActivitySignView*>(view)) {
                sign->InitData();
                // The page gets the records of the three sign types, whichever of them made the
                // tab. InitData comes before them and RefreshView last, once the data is in place.
                sign->SetNomalData(proxy->GetClientActivityByType(2));
                sign->SetSuperData(proxy->GetClientActivityByType(8));
                sign->SetShareData(proxy->GetClientActivityByType(19));
                sign->RefreshView(isResetPosition);
            }
            return;
        case 33:
            if (auto* sign = dynamic_cast<ActivitySignView*>(view)) {
                sign->InitData();
                sign->SetNomalData(activity);
                sign->RefreshView(isResetPosition);
            }
            return;
        case 13:
            if (auto* recommend = dynamic_cast<ActivityRecommandView*>(view))
                recommend->SetRecommandData(activity, proxy->GetClientActivityByType(14), isResetPosition);
            return;
        case 14:
        // These types get no data from here, even if a page was loaded for them.
        case 30:
        case 49:
        case 51:
        case 52:
        case 53:
            return;
        case 15:
            if (MonthlyCardGo) {
                MonthlyCardGo->gameObject()->SetActive(true);
                MonthlyCardGo->SetData(activity, isResetPosition);
            }
            return;
        case 38:
            if (auto* only = dynamic_cast<ActivityCommonDescriptionOnlyView*>(view)) {
                // Null when the proxy has no info for the id or one of another class; the page
                // then gets empty words and a zero function type. The function type is copied into
                // the button callback, because info ends with this block.
                auto info = std::dynamic_pointer_cast<Model::ActivityShopDiscountInfo>(
                    proxy->GetClientActivityInfo(id));
                const Game::FunctionType go = info ? info->GoShopFuncType() : Game::FunctionType{};
                only->SetData(activity, info ? info->DateRangeWord() : std::string(),
                              info ? info->DiscountWord() : std::string(), [go] {
                                  if (Game::GameProxy* game = Game::GameProxy::Instance())
                                      game->OpenFunctionWindow(go);
                              });
            }
            return;
        case 99:
            if (auto* only = dynamic_cast<ActivityCommonDescriptionOnlyView*>(view))
                only->SetData(activity,
                              Language::GetLanguageById(WordDateRange, Date(activity->begintime()),
                                                        Date(activity->endtime())),
                              Language::GetLanguageById(WordSpanServerShop), [] {
                                  if (Game::GameProxy* game = Game::GameProxy::Instance())
                                      game->OpenFunctionWindow(Game::FunctionType::SpanServerShop);
                              });
            return;
        default:
            // Types from 1 to 68 without a case of their own pass the record straight to the page;
            // other numbers are left alone.
            if (view && type >= 1 && type <= 68)
                view->SetData(activity, isResetPosition);
            return;
    }
}

void ActivityView::RefreshCurrentView() {
    ActivityProxy* proxy = ActivityProxy::Instance();
    if (!proxy)
        return;
    for (const auto& [id, red] : m_redChipSpr)
        if (red) {
            // An activity the proxy no longer holds loses its badge, while its tab stays.
            auto ca = proxy->GetClientActivityById(id);
            red->SetActive(ca ? ActivityRed(*ca) : false);
        }
    if (currShowType < 0)
        return;
    const uint32_t id = static_cast<uint32_t>(currShowType);
    auto fresh = proxy->GetClientActivityById(id);
    // If the shown activity is gone, the page keeps its last content.
    if (!fresh)
        return;
    actDic[id] = fresh;
    // The loaded page is reused, and false leaves its scroll position where the player put it. The
    // type is taken from the fresh record.
    ViewSetData(static_cast<int32_t>(fresh->actype()), id, activityBaseView.get(), false);
}

void ActivityView::RefreshNotActivityView() {
    // The map is empty outside the welfare window, where no pseudo tabs are built.
    for (const auto& [type, red] : m_redChipSprNotActivity)
        if (red)
            red->SetActive(PseudoRed(static_cast<EPseudoActivityType>(type)));
}

void ActivityView::ClickGameResBigView(UI::GameResBigView* icon) {
    if (icon)
        UI::UIUtil::ShowResTips(icon->GameResData(), Game::ResTipsType::Normal);
}

void ActivityView::ClickClose() {
    RealClose();
}

void ActivityView::RealClose() {
    // Closes by path through the window manager, so PrefabPath has to be the path the window was
    // opened with.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Activity::View
