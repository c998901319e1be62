/*
 * Fills and drives the championship screen. Awake finds the widgets by path, collects the ladder's
 * slots and backgrounds, and registers the taps as named messages. Start picks one of two data
 * sources by the war status, subscribes to the shared proxy and sends the requests. Whichever list
 * arrives goes through SetOpponentListData, which hands a player or null to each slot. A tap on a
 * filled slot stores its column and starts the attack, and that column is where the next running
 * ladder begins. The proxy holds handlers bound to this view, so OnDestroy takes them off again.
 */
#include "crossserver/serverwar/ZhengbaView.h"

#include <algorithm>
#include <string>

#include "campaign/map/ArrangeHeroMainView.h"
#include "crossserver/serverwar/JifenView.h"
#include "crossserver/serverwar/ServerWarController.h"
#include "crossserver/serverwar/ServerWarRankView.h"
#include "economy/shop/ShopController.h"
#include "engine/SceneObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EChallengeType.h"
#include "game/FunctionType.h"
#include "hero/model/HeroData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::ServerWar::View {

using GameBase::Language::Language;
using Model::ServerWarProxy;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

namespace {
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
constexpr const char* kCountdown = "Countdown";
}  // namespace

void ZhengbaOpponentView::Awake() {
    Bind();
}

// Runs from both Awake and Data, whichever comes first. The flag makes the second call a no-op, so
// the widgets are looked up once.
void ZhengbaOpponentView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    serverNameLabel = Part<Engine::UILabel>(o, "serverNameLabel");
    rankLabel = Part<Engine::UILabel>(o, "rankLabel");
    powerLabel = Part<Engine::UILabel>(o, "powerLabel");
    avatarSprite = Part<Engine::UISprite>(o, "avatarSprite");
    nationalSprite = Part<PlayerInfoMsg::View::NationalSpriteTemp>(o, "nationalSprite");
}

void ZhengbaOpponentView::Data(const Model::Player* player) {
    Bind();
    if (!player) {
        // Emptying the stored player as well as hiding the slot matters, because ClickOpponent
        // takes an empty value as a slot that cannot be attacked.
        _data.reset();
        gameObject()->SetActive(false);
        return;
    }
    // The slot keeps its own copy, so the caller's pointer needs to be valid only during this
    // call, while a later tap still has a full player to attack.
    _data = *player;
    gameObject()->SetActive(true);
    const auto& b = player->battle_player();
    Label(serverNameLabel, b.server_name() + " " + b.charname());
    Label(rankLabel, Language::GetLanguageById(14810074, player->rank()));
    Label(powerLabel, Language::GetLanguageById(14810058, b.effect64()));
    // If the photo id has no hero row, the portrait is left as it was; the texts and the flag are
    // still updated.
    if (auto row = Hero::Model::HeroData::GetHeroData(b.photo()))
        if (Engine::UISprite* s = avatarSprite.get()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                s->atlas(ui->GetAtlas(row->iconAtlas100));
            s->spriteName(row->iconName);
        }
    ShowFlag(nationalSprite.get(), b.nationalid());
}

void ZhengbaView::Awake() {
    core = gameObject()->FindChild("core");
    auto label = [this](const char* path) {
        return UI::ViewParts::Part<Engine::UILabel>(gameObject(), path);
    };
    btnLabelReward = label("core/btnReward/btnLabelReward");
    btnLabelRank = label("core/btnRank/btnLabelRank");
    btnLabelShop = label("core/btnShop/btnLabelShop");
    btnLabelRule = label("core/btnRule/btnLabelRule");
    btnLabelArrange = label("core/btnArrange/btnLabelArrange");
    labelTitle2 = label("core/labelTitle2");
    labelRank = label("core/labelRank");
    labelTime = label("core/labelTime");
    uiScrollView = UI::ViewParts::Part<Engine::UIScrollView>(gameObject(), "core/uiScrollView");
    UI::ViewParts::RegisterHandlers(
        *this, {{"ClickClose", &ZhengbaView::ClickClose}, {"RealClose", &ZhengbaView::RealClose}});
    // One pass fills both lists in child order. SetOpponentListData uses the same index for slot
    // and background, so the two line up only while every grid child has both a "bg" and a "slot"
    // carrying the component.
    if (Engine::SceneObject* ladder = gameObject()->Find("core/uiScrollView/grid"))
        for (const auto& child : ladder->children()) {
            if (Engine::SceneObject* bg = child->Find("bg"))
                opponentBgList.emplace_back(bg);
            if (Engine::SceneObject* slot = child->Find("slot"))
                if (auto* view = slot->GetComponent<ZhengbaOpponentView>())
                    opponentList.emplace_back(view);
        }
    // Must follow the filling of opponentList, since its size decides how many messages exist:
    // ClickOpponent0, ClickOpponent1 and so on. The handler captures the index and looks the slot
    // up at tap time.
    for (size_t i = 0; i < opponentList.size(); ++i)
        RegisterMessage("ClickOpponent" + std::to_string(i),
                        [this, i](const Engine::MessageArg&) { ClickOpponent(opponentList[i].get()); });
    RegisterMessage("ClickReward", [this](const Engine::MessageArg&) { ClickReward(); });
    RegisterMessage("ClickRank", [this](const Engine::MessageArg&) { ClickRank(); });
    RegisterMessage("ClickShop", [this](const Engine::MessageArg&) { ClickShop(); });
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
    RegisterMessage("ClickArrange", [this](const Engine::MessageArg&) { ClickArrange(); });
}

void ZhengbaView::Start() {
    // The ladder stays hidden until SetOpponentListData has filled it.
    Show(uiScrollView, false);
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    Label(btnLabelReward, Word(14810130));
    Label(btnLabelRank, Word(14810131));
    Label(btnLabelShop, Word(14810132));
    Label(btnLabelRule, Word(14810133));
    Label(btnLabelArrange, Word(14810134));
    ShowRankLine();
    RestartCoroutine(Countdown(), kCountdown);
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    const bool running = proxy && proxy->serverWarStatus.eServerWarStatus == EServerWarStatus::ZhengbaRunning;
    // The limit is set in each branch before anything can fill the ladder, because
    // SetOpponentListData cuts the list by it.
    if (running) {
        _maxOpponentCount = 15;
        Label(labelTitle2, Word(14810103));
        proxy->updateZhengbaOpponentsHandler.Add(this, &ZhengbaView::UpdateZhengbaOpponentsHandler);
    } else {
        _maxOpponentCount = 10;
        Label(labelTitle2, Word(14810135));
        Label(labelTime, "");
        // Subscribing comes before the request below. When that returns true the handler is called
        // directly and unsubscribes itself; added afterwards, it would stay on and fill the ladder
        // a second time.
        if (proxy)
            proxy->updateZhengbaRankDataHandler.Add(this, &ZhengbaView::UpdateZhengbaRankDataHandler);
        if (auto* c = Controller::ServerWarController::Instance(); c && c->DoRequestZhengbaRankData()) {
            UpdateZhengbaRankDataHandler();
            ShowRankLine();
        }
    }
    if (proxy) {
        proxy->changeZhengbaRankHandler.Add(this, &ZhengbaView::ChangeZhengbaRankHandler);
        m_registered = true;
    }
    // Sent in both states and last, so that the handlers are already in place for whatever it sets
    // off.
    if (auto* c = Controller::ServerWarController::Instance())
        c->DoRequestZhengbaInfo();
}

void ZhengbaView::OnDestroy() {
    if (m_registered)
        if (ServerWarProxy* proxy = ServerWarProxy::Instance()) {
            // Start added just one of these first two handlers, and it may have removed itself
            // after its first run; all are removed here regardless of the branch taken.
            proxy->updateZhengbaOpponentsHandler.Remove(this, &ZhengbaView::UpdateZhengbaOpponentsHandler);
            proxy->updateZhengbaRankDataHandler.Remove(this, &ZhengbaView::UpdateZhengbaRankDataHandler);
            proxy->changeZhengbaRankHandler.Remove(this, &ZhengbaView::ChangeZhengbaRankHandler);
        }
}

void ZhengbaView::ShowRankLine() {
    const ServerWarProxy* proxy = ServerWarProxy::Instance();
    // Rank 0, also used when there is no proxy, stands for unranked and selects the text without a
    // number.
    const uint32_t rank = proxy ? proxy->ZhengbaRank() : 0;
    Label(labelRank, rank ? Language::GetLanguageById(14810136, std::to_string(rank)) : Word(14810139));
}

// The passed value is ignored and the rank is read again from the proxy, so the proxy has to store
// the new rank before it raises this event.
void ZhengbaView::ChangeZhengbaRankHandler(uint32_t) {
    ShowRankLine();
}

Engine::Task ZhengbaView::Countdown() {
    for (;;) {
        // The time left is computed anew on each pass, so delays in the one-second waits do not
        // add up. At 1 the label still shows; at 0 it is hidden and the task ends for good.
        const int t = ServerWarUtil::ZhengbaWarLeftSecond();
        if (t < 1) {
            Show(labelTime, false);
            co_return;
        }
        Show(labelTime, true);
        Label(labelTime, Language::GetLanguageById(14810137, UI::TimeUtil::FormatTimeToDHMSCN(t)));
        co_await Engine::WaitSeconds(1.0);
    }
}

void ZhengbaView::UpdateZhengbaRankDataHandler() {
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    if (!proxy)
        return;
    // Unsubscribing first makes this a one-time fill, so later ranking updates do not rearrange an
    // open ladder.
    proxy->updateZhengbaRankDataHandler.Remove(this, &ZhengbaView::UpdateZhengbaRankDataHandler);
    // These pointers lead into the proxy's data and are used only within this call. With no data
    // the list stays empty, and the ladder is still shown, with all slots hidden.
    std::vector<const Model::Player*> list;
    if (const auto& data = proxy->ZhengbaRankData())
        for (const Model::Player& p : data->item()) list.push_back(&p);
    SetOpponentListData(list, 3);
}

void ZhengbaView::UpdateZhengbaOpponentsHandler() {
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    if (!proxy)
        return;
    proxy->updateZhengbaOpponentsHandler.Remove(this, &ZhengbaView::UpdateZhengbaOpponentsHandler);
    std::vector<const Model::Player*> list;
    if (const auto& opponents = proxy->ZhengbaOpponentList())
        for (const Model::Player& p : *opponents) list.push_back(&p);
    // The column saved by the last tap, or 0 if none was saved yet.
    SetOpponentListData(list, Engine::PlayerPrefs::GetInt(POS_INDEX_KEY, 0));
}

void ZhengbaView::SetOpponentListData(const std::vector<const Model::Player*>& cswpList, int posIndex) {
    std::vector<const Model::Player*> shown(
        cswpList.begin(), cswpList.begin() + std::min<size_t>(cswpList.size(), _maxOpponentCount));
    // The cut comes before the reversal, so the front of the incoming list is kept and ends up
    // last. Ten players from column 3 take slots 3 to 12, with the first player in slot 12.
    std::reverse(shown.begin(), shown.end());
    const size_t slots = opponentList.size(), bgs = opponentBgList.size();
    // The range is checked before the cast, as a negative value would turn into a huge unsigned
    // one. A stored column outside 0 to 4 falls back to 0.
    const size_t start = posIndex >= 0 && posIndex < Columns ? static_cast<size_t>(posIndex) : 0;
    // The ladder writes stop at the layout's end: a layout with fewer slots shows fewer players.
    for (size_t k = 0; k < slots; ++k) {
        ZhengbaOpponentView* slot = opponentList[k].get();
        if (!slot)
            continue;
        // The first test guards the unsigned subtraction, which would wrap around for slots before
        // the start.
        if (k >= start && k - start < shown.size()) {
            slot->Data(shown[k - start]);
            slot->posIndex = static_cast<int>(k % Columns);
        } else {
            slot->Data(nullptr);
        }
    }
    // One background more than there are players, and at least a full row. Ten players from column
    // 3 light backgrounds 3 to 13; an empty list from column 0 lights 0 to 4.
    const size_t b = std::max<size_t>(Columns, shown.size() + 1);
    for (size_t k = 0; k < bgs; ++k)
        if (Engine::SceneObject* bg = opponentBgList[k].get())
            bg->SetActive(k >= start && k < start + b);
    Show(uiScrollView, true);
    if (Engine::UIScrollView* s = uiScrollView.get())
        s->ResetPosition();
}

void ZhengbaView::ClickOpponent(ZhengbaOpponentView* zhengbaOpponentView) {
    if (!zhengbaOpponentView || !zhengbaOpponentView->Data())
        return;
    // Slot 12 carries column 2, so after a tap on it the next running ladder starts at column 2.
    Engine::PlayerPrefs::SetInt(POS_INDEX_KEY, zhengbaOpponentView->posIndex);
    if (auto* c = Controller::ServerWarController::Instance())
        c->DoAttackServerWarPlayerStart(&*zhengbaOpponentView->Data(), Game::EMapSubType::ServerZhengbaWar);
}

void ZhengbaView::ClickReward() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(ZhengbaRankView::PREFAB_PATH);
}

void ZhengbaView::ClickRank() {
    // The flag is set once Open has returned, so code that runs inside Open still sees its earlier
    // value.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<ServerWarRankView>(ServerWarRankView::PREFAB_PATH))
            view->isJifen = false;
}

void ZhengbaView::ClickShop() {
    if (auto* shop = Shop::Controller::ShopController::Instance())
        shop->OpenShopViewDirect(Game::FunctionType::CrossServerShop);
}

void ZhengbaView::ClickHelp() {
    UI::Alert::Help(14810006);
}

void ZhengbaView::ClickArrange() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view =
                ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH))
            view->SetInfo(Game::EChallengeType::maze);
}

void ZhengbaView::ClickClose() {
    // "RealClose" has to match the name registered in Awake, since the animation's end reaches the
    // method through that string.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void ZhengbaView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::ServerWar::View
