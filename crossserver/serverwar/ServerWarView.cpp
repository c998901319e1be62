/*
 * Runs the war's entrance screen with its two stage panels, and the dialog in which a player picks
 * a country. InitServerWarTime is the hub: it takes the phase from ServerWarUtil, hands it to both
 * panels and stores it in the model. An open panel counts down to the boundary, and when it is
 * reached the hub runs again, as it does when the model reports a change of the opening state.
 * Clicks are judged by the stored phase and lead on to the stage views or to the country choice,
 * which sends the country and opens the score stage.
 */
#include "crossserver/serverwar/ServerWarView.h"

#include <string>

#include "crossserver/serverwar/CountryCardParts.h"
#include "crossserver/serverwar/ServerWarController.h"
#include "crossserver/serverwar/ServerWarProxy.h"
#include "economy/shop/ShopController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerWar::View {

using GameBase::Language::Language;
using Hero::Model::ECountry;
using Model::ServerWarProxy;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

namespace {
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
void FlyWord(uint32_t id) {
    UI::Alert::FlyWordErr(Word(id));
}
Controller::ServerWarController* Wars() {
    return Controller::ServerWarController::Instance();
}
constexpr const char* kCountdown = "Countdown";
constexpr const char* kReset = "DelayedReset";
}  // namespace

// Returns false and leaves the picture as it was when the object has no texture widget, the hero
// id has no row, or the body material cannot be loaded. The loading is part of the condition, so
// the material path is only set once loading has succeeded.
bool ShowHeroBody(Engine::SceneObject* texture, uint32_t heroId) {
    auto* picture = texture ? texture->GetComponent<Engine::UITexture>() : nullptr;
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    if (!picture || !row || !Hero::Model::HeroUtil::LoadHeroBodyMat(row.get()))
        return false;
    picture->material("texture_hero/" + row->halfBody + "/b0_m");
    return true;
}

// A null object or one without a texture widget is passed over, so callers can hand on parts that
// a layout does not have.
void ShowTexture(Engine::SceneObject* texture, const std::string& path) {
    if (auto* t = texture ? texture->GetComponent<Engine::UITexture>() : nullptr) {
        GameBase::Language::Language::Load(path);
        t->mainTexture(path);
    }
}

// --- a stage panel

void ServerWarTypeView::Awake() {
    Bind();
}

// Called from Awake and from SetData, whichever comes first; the flag makes the second call return
// at once.
void ServerWarTypeView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* v = gameObject();
    using UI::ViewParts::Part;
    labelTitle = Part<Engine::UILabel>(v, "labelTitle");
    labelTimeDesc = Part<Engine::UILabel>(v, "enableObj/labelTimeDesc");
    labelTime = Part<Engine::UILabel>(v, "enableObj/labelTime");
    bgLeft = Part<Engine::UITexture>(v, "bgLeft");
    bgRight = Part<Engine::UITexture>(v, "bgRight");
    enableObj = v->Find("enableObj");
    disableObj = v->Find("disableObj");
}

// Reads the answer off the block that SetData shows or hides, so there is no separate flag to keep
// in step. It is false when the layout lacks the block.
bool ServerWarTypeView::Enabled() const {
    Engine::SceneObject* o = enableObj.get();
    return o && o->activeSelf();
}

// Shows the panel either closed, with a word, or open, with a running countdown. The score panel
// is open in the two score phases and the championship panel in the two championship phases, so
// for a real phase exactly one of the two is open.
void ServerWarTypeView::SetData(const ServerWarStatus& sws) {
    using E = EServerWarStatus;
    Bind();
    // The default word for a closed panel, set before the phase is looked at; the score panel
    // replaces it below in one case.
    UI::UIUtil::SetText(disableObj.get(), Word(14810027));
    // Stopped before the early returns below, so that a panel which closes has no countdown left
    // over from its open state.
    StopCoroutine(kCountdown);
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    auto closed = [this] {
        Show(enableObj, false);
        Show(disableObj, true);
    };
    const std::string picture = isJifenWar ? "texture/kuafuzhan_jifen" : "texture/kuafuzhan_zhengba";
    ShowTexture(bgLeft ? bgLeft->gameObject() : nullptr, picture);
    ShowTexture(bgRight ? bgRight->gameObject() : nullptr, picture);
    if (isJifenWar) {
        Label(labelTitle, Word(14810102));
        switch (sws.eServerWarStatus) {
            case E::ZhengbaWaiting:
            case E::ZhengbaRunning:
                // With the war open, a championship phase means that this week's score stage is
                // over, which gets its own word. When the war is not open, InitServerWarTime also
                // passes a championship phase here, and the default word stays.
                if (proxy && proxy->IsOpening())
                    UI::UIUtil::SetText(disableObj.get(), Word(14810028));
                closed();
                return;
            case E::JifenRunning:
                Label(labelTimeDesc, Word(14810111));
                break;
            case E::JifenWaiting:
                Label(labelTimeDesc, Word(14810110));
                break;
        }
    } else {
        Label(labelTitle, Word(14810103));
        switch (sws.eServerWarStatus) {
            case E::ZhengbaRunning:
                Label(labelTimeDesc, Word(14810121));
                break;
            case E::ZhengbaWaiting:
                Label(labelTimeDesc, Word(14810120));
                break;
            case E::JifenWaiting:
            case E::JifenRunning:
                closed();
                return;
        }
    }
    // Fills the label before the block becomes visible, so the layout's own text or an old time
    // does not show first.
    ShowLeft(sws.dateTime - ServerWarUtil::Now());
    Show(enableObj, true);
    Show(disableObj, false);
    RestartCoroutine(Countdown(), kCountdown);
}

// A boundary already passed is shown as zero and not as a negative time.
void ServerWarTypeView::ShowLeft(int64_t left) {
    Label(labelTime, UI::TimeUtil::FormatTimeToDHMSCN(left < 0 ? 0 : left));
}

// Takes the time left from the server clock on each pass instead of counting a number down, so
// late ticks do not add up and a corrected clock shows at the next tick. The owner is fetched anew
// after each wait, and the loop ends when it is gone.
Engine::Task ServerWarTypeView::Countdown() {
    for (;;) {
        ServerWarView* owner = serverWarView.get();
        if (!owner)
            co_return;
        const int64_t left = owner->Sws().dateTime - ServerWarUtil::Now();
        if (left <= 0)
            break;
        ShowLeft(left);
        co_await Engine::WaitSeconds(1.0);
    }
    // The reset runs under its own name because it leads back to SetData, which stops the
    // coroutine called Countdown; run from inside this one, it would stop itself.
    RestartCoroutine(DelayedReset(), kReset);
}

// On the boundary second itself CalServerWarTime still returns that moment, so the reset can find
// the same phase with 0 seconds left. The countdown then ends at once and schedules another reset,
// until the clock has moved past the boundary.
Engine::Task ServerWarTypeView::DelayedReset() {
    co_await Engine::WaitSeconds(0.1);
    ResetServerWarView();
}

// Goes through the owner and not just this panel, because a boundary can close one panel and open
// the other.
void ServerWarTypeView::ResetServerWarView() {
    if (ServerWarView* owner = serverWarView.get())
        owner->InitServerWarTime();
}

// --- the main view

void ServerWarView::Awake() {
    core = gameObject()->FindChild("core");
    UI::ViewParts::RegisterHandlers(
        *this, {{"ClickClose", &ServerWarView::ClickClose}, {"RealClose", &ServerWarView::RealClose}});
    // Prepares both stage panels with the same steps; a panel that the layout lacks is skipped,
    // and its reference stays unset.
    for (auto [part, jifen] : {std::pair{"core/jifenWar", true}, std::pair{"core/zhengbaWar", false}}) {
        Engine::SceneObject* o = gameObject()->Find(part);
        if (!o)
            continue;
        // The layout may carry the component already; it is added only where it is missing.
        auto* panel = o->GetComponent<ServerWarTypeView>();
        if (!panel)
            panel = o->AddComponent<ServerWarTypeView>();
        // Both values must be in place before the first SetData: the flag selects the panel's
        // stage, and without the owner the countdown ends on its first pass.
        panel->isJifenWar = jifen;
        panel->serverWarView = this;
        (jifen ? jifenWar : zhengbaWar) = panel;
    }
    Engine::SceneObject* v = gameObject();
    using UI::ViewParts::Part;
    titleLabel = Part<Engine::UILabel>(v, "core/titleLabel");
    btnShop = v->Find("core/btnShop");
    labelRongyuA = Part<Engine::UILabel>(v, "core/labelRongyuA");
    labelRongyuB = Part<Engine::UILabel>(v, "core/labelRongyuB");
    spriteRongyu = Part<Engine::UISprite>(v, "core/spriteRongyu");
    bgTexture = Part<Engine::UITexture>(v, "core/bgTexture");
    RegisterMessage("ClickJifen", [this](const Engine::MessageArg&) { ClickJifen(); });
    RegisterMessage("ClickZhengba", [this](const Engine::MessageArg&) { ClickZhengba(); });
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
    RegisterMessage("ClickShop", [this](const Engine::MessageArg&) { ClickShop(); });
}

void ServerWarView::Start() {
    if (Engine::UISprite* s = spriteRongyu.get())
        s->spriteName(UI::GameResUtil::GetBaseResIcon(Game::EBaseResType::ServerHonor));
    // The view does not wait for an answer. It draws from what the model holds now, and
    // updateIsOpening redraws the panels later if the opening state changes.
    if (auto* c = Wars())
        c->DoRequestJifenInfo();
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    ShowTexture(bgTexture ? bgTexture->gameObject() : nullptr, "texture/kuafuzhan_bg");
    Label(titleLabel, Word(14810001));
    UI::ViewParts::Label(btnShop.get(), "label", Word(14810002));
    Label(labelRongyuA, Word(14810003));
    Game::GameProxy* game = Game::GameProxy::Instance();
    Label(labelRongyuB, std::to_string(game ? game->GetBaseRes(Game::EBaseResType::ServerHonor) : 0));
    InitServerWarTime();
    if (game)
        game->setBaseResHandler.Add(this, &ServerWarView::SetBaseResHandler);
    if (ServerWarProxy* proxy = ServerWarProxy::Instance())
        proxy->updateIsOpening.Add(this, &ServerWarView::InitServerWarTime);
    // Tells OnDestroy that the handlers were added; a view destroyed before Start has none to
    // remove.
    m_registered = true;
}

// Removes both handlers, since the player state and the model can outlive the view and would
// otherwise call into a destroyed object.
void ServerWarView::OnDestroy() {
    if (m_registered) {
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &ServerWarView::SetBaseResHandler);
        if (ServerWarProxy* proxy = ServerWarProxy::Instance())
            proxy->updateIsOpening.Remove(this, &ServerWarView::InitServerWarTime);
    }
    // Home is not loaded while a battle is about to be entered, because closing this view is then
    // part of going there.
    if (whenExitLoadHome)
        if (Game::GameController* gc = Game::GameController::Instance(); gc && !gc->WaitingEnterBattle())
            gc->LoadHome();
}

// Recomputes the phase and hands it to both panels. It serves Start, the opening event and the end
// of a countdown alike, so it must stay safe to repeat.
void ServerWarView::InitServerWarTime() {
    _sws = ServerWarUtil::ServerWarStatus();
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    // While the war is not open, each panel is given a phase of the other stage, which is what
    // closes it: ZhengbaRunning for the score panel and then JifenRunning for the championship
    // panel.
    if (proxy && proxy->IsOpening()) {
        if (auto* p = jifenWar.get())
            p->SetData(_sws);
    } else {
        // Both panels closed; the boundary stays the real one.
        _sws.eServerWarStatus = EServerWarStatus::ZhengbaRunning;
        if (auto* p = jifenWar.get())
            p->SetData(_sws);
        _sws.eServerWarStatus = EServerWarStatus::JifenRunning;
    }
    if (auto* p = zhengbaWar.get())
        p->SetData(_sws);
    // The model gets the phase last used above. With the war not open that is JifenRunning
    // whatever the week's real phase is, so a reader has to check IsOpening first.
    if (proxy)
        proxy->serverWarStatus = _sws;
}

// Reports changes of all base resources, so the others are filtered out; the old amount is not
// needed.
void ServerWarView::SetBaseResHandler(Game::EBaseResType eBaseResType, uint32_t, uint32_t newValue) {
    if (eBaseResType == Game::EBaseResType::ServerHonor)
        Label(labelRongyuB, std::to_string(newValue));
}

void ServerWarView::ClickJifen() {
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    // Tested before the phase, because the stored phase is only a substitute while the war is not
    // open.
    if (!proxy || !proxy->IsOpening()) {
        FlyWord(14810201);
        return;
    }
    if (_sws.eServerWarStatus == EServerWarStatus::JifenWaiting) {
        FlyWord(14810100);
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // Without a war record of his own the player always goes to the country choice. With one he
    // goes there only while the score stage runs and no country is set; in a championship phase
    // the score view opens even without a country.
    const bool choose = !proxy->_selfPlayer || (_sws.eServerWarStatus == EServerWarStatus::JifenRunning &&
                                                proxy->GetECountry() == ECountry::Null);
    ui->Open(choose ? SelectCountryPath : Controller::ServerWarController::JifenViewPath);
}

void ServerWarView::ClickZhengba() {
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    if (!proxy || !proxy->IsOpening()) {
        FlyWord(14810202);
        return;
    }
    // Only the championship's waiting phase is refused. In both score phases the championship view
    // opens, although its panel on this screen is closed.
    if (_sws.eServerWarStatus == EServerWarStatus::ZhengbaWaiting) {
        FlyWord(14810101);
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(Controller::ServerWarController::ZhengbaViewPath);
}

void ServerWarView::ClickHelp() {
    UI::Alert::Help(14810004);
}

void ServerWarView::ClickShop() {
    if (auto* shop = Shop::Controller::ShopController::Instance())
        shop->OpenShopViewDirect(Game::FunctionType::CrossServerShop);
}

// --- the country choice

void SelectCountryView::Awake() {
    core = gameObject()->FindChild("core");
    UI::ViewParts::RegisterHandlers(*this, {{"ClickClose", &SelectCountryView::ClickClose},
                                            {"RealClose", &SelectCountryView::RealClose},
                                            {"ClickBtnWei", &SelectCountryView::ClickBtnWei},
                                            {"ClickBtnShu", &SelectCountryView::ClickBtnShu},
                                            {"ClickBtnWu", &SelectCountryView::ClickBtnWu},
                                            {"ClickBtnQunxiong", &SelectCountryView::ClickBtnQunxiong}});
    Engine::SceneObject* v = gameObject();
    using UI::ViewParts::Part;
    titleLabel = Part<Engine::UILabel>(v, "core/titleLabel");
    // The tables hold the addresses of the members in the order of kCountryCards, so that one loop
    // can fill them. Index i has to mean the same country in all of them, and in Start as well.
    Engine::Ref<Engine::UILabel>* labels[4] = {&labelWei, &labelShu, &labelWu, &labelQunxiong};
    Engine::Ref<Engine::SceneObject>* labelTs[4] = {&labelWeiT, &labelShuT, &labelWuT, &labelQunxiongT};
    Engine::Ref<Engine::UITexture>* bgs[4] = {&bgWei, &bgShu, &bgWu, &bgQunxiong};
    Engine::Ref<Engine::UITexture>* avatars[4] = {&avatarWei, &avatarShu, &avatarWu, &avatarQunxiong};
    for (int i = 0; i < 4; ++i) {
        // Each card's parts lie under core, then the card's node, then the part's own name, all
        // taken from kCountryCards.
        const std::string base = std::string("core/") + kCountryCards[i].node + "/";
        *labels[i] = Part<Engine::UILabel>(v, base + kCountryCards[i].label);
        *labelTs[i] = v->Find(base + kCountryCards[i].labelT);
        *bgs[i] = Part<Engine::UITexture>(v, base + kCountryCards[i].bg);
        *avatars[i] = Part<Engine::UITexture>(v, base + kCountryCards[i].avatar);
    }
}

void SelectCountryView::Start() {
    // Hero ids by card index, in the order Wei, Shu, Wu, Qunxiong that the tables below share.
    const uint32_t heroes[] = {17, 2, 14, 36};
    const Engine::Ref<Engine::UILabel>* labels[4] = {&labelWei, &labelShu, &labelWu, &labelQunxiong};
    const Engine::Ref<Engine::SceneObject>* labelTs[4] = {&labelWeiT, &labelShuT, &labelWuT, &labelQunxiongT};
    const Engine::Ref<Engine::UITexture>* bgs[4] = {&bgWei, &bgShu, &bgWu, &bgQunxiong};
    const Engine::Ref<Engine::UITexture>* avatars[4] = {&avatarWei, &avatarShu, &avatarWu, &avatarQunxiong};
    const auto object = [](const Engine::Ref<Engine::UITexture>& t) { return t ? t->gameObject() : nullptr; };
    // The word ids are consecutive in card order: index 0 takes 100100511 and index 3 takes
    // 100100514.
    for (int i = 0; i < 4; ++i) UI::UIUtil::SetText(labelTs[i]->get(), Word(100100511 + i));
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    for (int i = 0; i < 4; ++i) {
        ShowTexture(object(*bgs[i]), "texture/juntuan_bg");
        ShowHeroBody(object(*avatars[i]), heroes[i]);
    }
    Label(titleLabel, Word(14810020));
    // The same scheme with 14810021 to 14810024.
    for (int i = 0; i < 4; ++i) Label(*labels[i], Word(14810021 + i));
}

// Only remembers the choice and asks for confirmation; nothing is sent yet. Tapping another
// country before confirming replaces the remembered one.
void SelectCountryView::ClickCountry(ECountry country) {
    _selectedCountry = country;
    // The dialog can outlast this view, so its callback holds a reference that it checks and not a
    // bare pointer.
    Engine::Ref<SelectCountryView> self(this);
    UI::SelectView* dialog = UI::Alert::ConfirmWithClose(
        "", Language::GetLanguageById(14810026, UI::GameUtil::GetCountryName(static_cast<uint32_t>(country))),
        [self] {
            if (SelectCountryView* v = self.get())
                v->SelectCountryConfirm();
        },
        {});
    if (Engine::UILabel* l = dialog ? dialog->contentLabel.get() : nullptr)
        l->color({1, 1, 1, 1});
}

// Reads the country that ClickCountry stored, so it must not run before a card has been tapped.
void SelectCountryView::SelectCountryConfirm() {
    if (auto* c = Wars())
        c->DoSelectCountry(_selectedCountry);
    // Starts the closing animation; the view itself is closed later by RealClose, so the score
    // view is opened while this one may still be on screen.
    ClickClose();
    // The score stage opens at once; the reply only records the country or shows the refusal.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(Controller::ServerWarController::JifenViewPath);
}

// RealClose is passed by name and found among the handlers registered in Awake, so renaming it
// means changing both places. The animation type matches the one used for opening.
void ServerWarView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

// Closes through the UI manager by the view's path, the same key under which views are opened.
void ServerWarView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

// Works like the main view's closing, but with the animation of a normal dialog, as in Start.
void SelectCountryView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void SelectCountryView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::ServerWar::View
