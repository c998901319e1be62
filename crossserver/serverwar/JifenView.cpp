/*
 * Drives the score stage's screen, which shows opponents to attack while the stage is running and
 * the top player of each country otherwise. Start draws what is already known, subscribes to
 * ServerWarProxy and GameProxy and then asks the controller for the stage's info. After that the
 * handlers redraw one part each, reading the current values back from the proxies. Clicks go out
 * to controllers or open other views and do not change the labels themselves. Each opponent slot
 * receives a player through Data and builds the figure a little later in CreateModel.
 */
#include "crossserver/serverwar/JifenView.h"

#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "crossserver/serverwar/CountryCardParts.h"
#include "crossserver/serverwar/JifenRewardView.h"
#include "crossserver/serverwar/ServerWarController.h"
#include "crossserver/serverwar/ServerWarRankView.h"
#include "crossserver/serverwar/ServerWarView.h"
#include "economy/shop/ShopController.h"
#include "engine/SceneObject.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenValue.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::ServerWar::View {

using Battle::Soldier::SoldierInstance;
using GameBase::Language::Language;
using Hero::Model::ECountry;
using Model::ServerWarProxy;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

namespace {
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
Controller::ServerWarController* Wars() {
    return Controller::ServerWarController::Instance();
}
// The row for the player's current VIP level, which holds the free refresh and challenge
// allowances. It is null without a GameProxy, and both counters then leave their labels alone.
std::shared_ptr<const Game::VipData> MyVipRow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? Game::VipData::GetVipData(game->GetBaseRes(Game::EBaseResType::VipLevel)) : nullptr;
}
// The key under which a slot's delayed build is started and stopped; both calls in Data must use
// the same one.
constexpr const char* kModel = "DelayedModel";
}  // namespace

// --- a slot

void JifenOpponentView::Awake() {
    Engine::SceneObject* v = gameObject();
    using UI::ViewParts::Part;
    modelContainer = v->Find("modelContainer");
    parentPanel = v->GetComponentInParent<Engine::UIPanel>();
    serverLabel = Part<Engine::UILabel>(v, "msgGO/serverLabel");
    nameLabel = Part<Engine::UILabel>(v, "msgGO/nameLabel");
    powerLabel = Part<Engine::UILabel>(v, "msgGO/powerLabel");
    shadowTexture = Part<Engine::UITexture>(v, "shadowTexture");
    bornEffGo = v->Find("bornEffGo");
    msgGO = v->Find("msgGO");
    nationalSprite = Part<PlayerInfoMsg::View::NationalSpriteTemp>(v, "msgGO/nationalSprite");
    // A slot starts out hidden and appears when Data brings a player.
    v->SetActive(false);
    Show(bornEffGo, false);
    Show(msgGO, false);
}

void JifenOpponentView::Start() {
    ShowTexture(shadowTexture ? shadowTexture->gameObject() : nullptr, "texture/guanka_chuzhan_guangquan");
}

// Puts a player in the slot, or empties it on null. The player's figure and texts do not appear at
// once: the born effect plays first and CreateModel adds them after ModelDelay seconds.
void JifenOpponentView::Data(const Model::Player* player) {
    if (!player) {
        _data.reset();
        // Stops a build that is still waiting, so an emptied slot does not get a figure
        // afterwards. A figure already built stays in modelContainer, hidden with the slot, until
        // the next player clears it.
        StopCoroutine(kModel);
        gameObject()->SetActive(false);
        Show(bornEffGo, false);
        Show(msgGO, false);
        return;
    }
    // The slot keeps its own copy, so it does not depend on the proxy's list staying unchanged
    // during the delay or until a click.
    _data = *player;
    Show(msgGO, false);
    gameObject()->SetActive(true);
    // Switching the effect off and on again starts it afresh even when the slot was already
    // showing a player.
    Show(bornEffGo, false);
    Show(bornEffGo, true);
    if (Engine::SceneObject* holder = modelContainer.get())
        UI::TransformUtil::ClearChildren(holder, true);
    // Restarting under the same key replaces a build that is still waiting. Two quick updates
    // therefore lead to one figure, for the later player.
    RestartCoroutine(DelayedModel(), kModel);
}

Engine::Task JifenOpponentView::DelayedModel() {
    co_await Engine::WaitSeconds(ModelDelay);
    CreateModel();
}

// The slot's figure is the first child of modelContainer. The result is null before the delay has
// passed, or when no figure could be made.
SoldierInstance* JifenOpponentView::Figure() const {
    Engine::SceneObject* holder = modelContainer.get();
    if (!holder || holder->children().empty())
        return nullptr;
    return holder->children().front()->GetComponent<SoldierInstance>();
}

void JifenOpponentView::CreateModel() {
    // Without a player there is nothing to build. The texts below are filled before the container
    // and figure are checked, so a slot whose figure cannot be made still names its opponent.
    if (!_data)
        return;
    const auto& b = _data->battle_player();
    Show(msgGO, true);
    Label(serverLabel, b.server_name());
    Label(nameLabel, b.charname());
    Label(powerLabel, Language::GetLanguageById(14810058, b.effect64()));
    if (auto* flag = nationalSprite.get())
        flag->setInfo(b.nationalid(), false);
    Engine::SceneObject* holder = modelContainer.get();
    if (!holder)
        return;
    // The hero is looked up by the player's photo value; its data row may be missing, which is why
    // the hero effect further down is conditional.
    auto hero = std::make_shared<Hero::Model::HeroInfo>(b.photo());
    SoldierInstance* figure = SoldierInstance::CreateSoldierInstance(hero, "idle");
    if (!figure)
        return;
    // Counts figures really created, not attempts: the returns above leave it unchanged.
    ++builds;
    Engine::SceneObject* body = figure->gameObject();
    if (auto* head = figure->SoldierHeadView())
        head->ShowNameLabel(false);
    body->SetParent(holder, false);
    UI::ParticleSystemScaler::SetParticleSystemScale(holder, ParticleScale);
    const Engine::UIPanel* panel = parentPanel.get();
    // The figure is drawn one step above the panel it sits in: a panel at order 10 puts it at 11.
    // Without a panel the base is 0 and the figure gets 1. The hero effect is given the base order
    // itself.
    const int32_t order = panel ? panel->sortingOrder() : 0;
    body->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    // Fully transparent until the tween at the end of this method fades it in; without this the
    // figure would flash up at full strength first.
    figure->SetAlpha(0);
    figure->ShowDetail();
    // A player whose win() is set is drawn grey, and ClickOpponent refuses an attack on the same
    // flag.
    figure->Gray(_data->win());
    if (hero->data)
        Hero::Model::HeroUtil::LoadHeroEffect(body, hero->data->model, order);
    // Applied to the body and its descendants, so the parts of the model share the layer used for
    // hero figures in the interface.
    UI::TransformUtil::SetLayerRecursion(body, Hero::View::HeroFigure::UILayer());
    // The tween outlives this call, and a new player can clear the figure during the fade. The
    // callback therefore holds a Ref and checks it on each step instead of using the raw pointer.
    Engine::Ref<SoldierInstance> fading(figure);
    Engine::Tween::Value(body, 0.0001f, 1.0f, FadeSeconds, [fading](float a) {
        if (SoldierInstance* f = fading.get())
            f->SetAlpha(a);
    });
}

// --- the screen

void JifenView::Awake() {
    core = gameObject()->FindChild("core");
    Engine::SceneObject* v = gameObject();
    using UI::ViewParts::Part;
    mainBG = Part<Engine::UITexture>(v, "core/mainBG");
    titleLabel = Part<Engine::UILabel>(v, "core/titleLabel");
    closeBtn = v->Find("core/closeBtn");
    btnLabelRank = Part<Engine::UILabel>(v, "core/btnRank/btnLabelRank");
    btnLabelReward = Part<Engine::UILabel>(v, "core/btnReward/btnLabelReward");
    btnLabelShop = Part<Engine::UILabel>(v, "core/btnShop/btnLabelShop");
    btnLabelRefresh = Part<Engine::UILabel>(v, "core/btnRefresh/btnLabelRefresh");
    refreshCostGO = v->Find("core/refreshCostGO");
    diamondLabel = Part<Engine::UILabel>(v, "core/refreshCostGO/diamondLabel");
    bottomDescLabel = Part<Engine::UILabel>(v, "core/bottomDescLabel");
    challengeCountLabel = Part<Engine::UILabel>(v, "core/challengeGroup/challengeCountLabel");
    nullOpponentDescLabel = Part<Engine::UILabel>(v, "core/nullOpponentDescLabel");
    opponentGO = v->Find("core/opponentGO");
    top4GO = v->Find("core/top4GO");
    top4TitleLabel = Part<Engine::UILabel>(v, "core/top4GO/top4TitleLabel");
    // Pointers to the members of one country's card, so that the loop below can fill the four sets
    // of separate fields.
    struct Card {
        Engine::Ref<Engine::UILabel>* label;
        Engine::Ref<Engine::SceneObject>* labelT;
        Engine::Ref<Engine::UITexture>*bg, *avatar;
        Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp>* nationalSprite;
    };
    // The order must match kCountryCards, because both arrays are read with the same index.
    // Swapping two entries in one of them would bind a country's controls to another's fields.
    const Card cards[4] = {
        {&labelWei, &labelWeiT, &bgWei, &avatarWei, &nationalSpriteWei},
        {&labelShu, &labelShuT, &bgShu, &avatarShu, &nationalSpriteShu},
        {&labelWu, &labelWuT, &bgWu, &avatarWu, &nationalSpriteWu},
        {&labelQunxiong, &labelQunxiongT, &bgQunxiong, &avatarQunxiong, &nationalSpriteQunxiong}};
    for (int i = 0; i < 4; ++i) {
        const CountryCardParts& names = kCountryCards[i];
        // For index 0 the base is "core/top4GO/Wei/", so the name label is found at
        // "core/top4GO/Wei/labelWei".
        const std::string base = std::string("core/top4GO/") + names.node + "/";
        *cards[i].label = Part<Engine::UILabel>(v, base + names.label);
        *cards[i].labelT = v->Find(base + names.labelT);
        *cards[i].bg = Part<Engine::UITexture>(v, base + names.bg);
        *cards[i].avatar = Part<Engine::UITexture>(v, base + names.avatar);
        *cards[i].nationalSprite =
            Part<PlayerInfoMsg::View::NationalSpriteTemp>(v, base + names.nationalSprite);
    }
    UI::ViewParts::RegisterHandlers(
        *this, {{"ClickClose", &JifenView::ClickClose}, {"RealClose", &JifenView::RealClose}});
    // Slots are collected in child order, and children without a JifenOpponentView are skipped
    // without using up an index. This must come before the click messages below, whose number
    // depends on the list's size.
    if (Engine::SceneObject* group = opponentGO.get())
        for (const auto& child : group->children())
            if (auto* slot = child->GetComponent<JifenOpponentView>())
                opponentList.emplace_back(slot);
    // One message per slot, numbered from 0: three slots give ClickOpponent0 to ClickOpponent2.
    // The lambda keeps the index and fetches the slot at click time, and ClickOpponent copes with
    // a null result.
    for (size_t i = 0; i < opponentList.size(); ++i)
        RegisterMessage("ClickOpponent" + std::to_string(i),
                        [this, i](const Engine::MessageArg&) { ClickOpponent(opponentList[i].get()); });
    RegisterMessage("ClickRefreshOpponent", [this](const Engine::MessageArg&) { ClickRefreshOpponent(); });
    RegisterMessage("ClickBuyChallengeCount",
                    [this](const Engine::MessageArg&) { ClickBuyChallengeCount(); });
    RegisterMessage("ClickReward", [this](const Engine::MessageArg&) { ClickReward(); });
    RegisterMessage("ClickRank", [this](const Engine::MessageArg&) { ClickRank(); });
    RegisterMessage("ClickShop", [this](const Engine::MessageArg&) { ClickShop(); });
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
}

// Draws the parts that local data can fill, then subscribes, then sends the request. The handlers
// are in place before the request so that an answer finds them registered.
void JifenView::Start() {
    // Blank for now: whether there are no opponents is known once UpdateJifenOpponentsHandler
    // runs.
    Label(nullOpponentDescLabel, "");
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    UpdateLeftFreeRefreshCountHandler();
    UpdateLeftChallengeCountHandler();
    ShowTexture(mainBG ? mainBG->gameObject() : nullptr, "texture/kuafuzhan_bg");
    Label(titleLabel, Word(14810102));
    Label(btnLabelRank, Word(14810051));
    Label(btnLabelReward, Word(14810052));
    Label(diamondLabel, std::to_string(Game::GameData::GetGameData().jifenRefreshOpponentCost));
    Label(btnLabelShop, Word(14810053));
    SetBottomLine();
    if (ServerWarProxy* proxy = ServerWarProxy::Instance()) {
        proxy->updateJifenOpponentsHandler.Add(this, &JifenView::UpdateJifenOpponentsHandler);
        proxy->changeScoreHandler.Add(this, &JifenView::ChangeScoreHandler);
        proxy->changeJifenRankHandler.Add(this, &JifenView::ChangeJifenRankHandler);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setRefreshCountHandler.Add(this, &JifenView::SetRefreshCountHandler);
        game->setBuyTimeCountHandler.Add(this, &JifenView::SetBuyTimeCountHandler);
        game->setBaseResHandler.Add(this, &JifenView::SetBaseResHandler);
    }
    m_registered = true;
    // Outside the running stage the top four take the place of the opponents. The info is
    // requested in both cases, since the bottom line shows score and rank either way.
    if (ServerWarUtil::ServerWarStatus().eServerWarStatus != EServerWarStatus::JifenRunning)
        SetTop4Info();
    if (auto* c = Wars())
        c->DoRequestJifenInfo();
}

void JifenView::OnDestroy() {
    // Set at the end of the subscriptions in Start, so a screen destroyed before Start has nothing
    // to remove. Each proxy is fetched again and checked, as it may be gone by now.
    if (m_registered) {
        if (ServerWarProxy* proxy = ServerWarProxy::Instance()) {
            proxy->updateJifenOpponentsHandler.Remove(this, &JifenView::UpdateJifenOpponentsHandler);
            proxy->changeScoreHandler.Remove(this, &JifenView::ChangeScoreHandler);
            proxy->changeJifenRankHandler.Remove(this, &JifenView::ChangeJifenRankHandler);
        }
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            game->setRefreshCountHandler.Remove(this, &JifenView::SetRefreshCountHandler);
            game->setBuyTimeCountHandler.Remove(this, &JifenView::SetBuyTimeCountHandler);
            game->setBaseResHandler.Remove(this, &JifenView::SetBaseResHandler);
        }
    }
}

void JifenView::UpdateJifenOpponentsHandler() {
    // A list that arrives while the stage is not running is ignored; otherwise it would bring the
    // opponents back over the top four.
    if (ServerWarUtil::ServerWarStatus().eServerWarStatus != EServerWarStatus::JifenRunning)
        return;
    Show(opponentGO, true);
    Show(ChallengeGroup(), true);
    Show(top4GO, false);
    const ServerWarProxy* proxy = ServerWarProxy::Instance();
    // The list is optional: null here means that none has been received, which is treated below
    // like an empty one.
    const auto* list = proxy && proxy->JifenOpponentList() ? &*proxy->JifenOpponentList() : nullptr;
    // Limited by both sides. With three slots and two opponents, slots 0 and 1 are filled and slot
    // 2 is emptied by a null player; opponents beyond the last slot are not shown.
    const size_t n = list ? std::min(list->size(), opponentList.size()) : 0;
    for (size_t i = 0; i < opponentList.size(); ++i)
        if (JifenOpponentView* slot = opponentList[i].get())
            slot->Data(i < n ? &(*list)[i] : nullptr);
    // The "no opponents" text appears for a missing or empty list and is wiped as soon as there is
    // at least one opponent.
    Label(nullOpponentDescLabel, list && !list->empty() ? "" : Word(14810141));
}

// Rebuilds the whole line from honor, score and rank, so a change to one of them needs no
// knowledge of the others. A missing proxy counts as 0.
void JifenView::SetBottomLine() {
    const ServerWarProxy* proxy = ServerWarProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t rank = proxy ? proxy->JifenRank() : 0;
    // A rank of 0 is not printed as a number but replaced by a word.
    Label(bottomDescLabel, Language::GetLanguageById(
                               14810055, game ? game->GetBaseRes(Game::EBaseResType::ServerHonor) : 0u,
                               proxy ? proxy->Score() : 0u, rank ? std::to_string(rank) : Word(14810062)));
}

// Switches the refresh button between its free and its paid look.
void JifenView::UpdateLeftFreeRefreshCountHandler() {
    const auto vip = MyVipRow();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!vip || !game)
        return;
    // Allowance minus used refreshes: 3 allowed and 1 used leave 2, shown on the button with the
    // cost hidden; 3 used leave 0 and show the cost. The signed 64-bit type lets the result drop
    // below zero, for example after the allowance shrinks, where an unsigned one would wrap to a
    // huge count.
    const int64_t left = int64_t{vip->serverJifenRefreshOpponentTimes} -
                         int64_t{game->GetRefreshCount(Game::ERefershType::JifenFreeRefreshTimes)};
    if (left < 1) {
        Label(btnLabelRefresh, Word(14810057));
        Show(refreshCostGO, true);
    } else {
        Label(btnLabelRefresh, Language::GetLanguageById(14810056, left));
        Show(refreshCostGO, false);
    }
}

void JifenView::UpdateLeftChallengeCountHandler() {
    const auto vip = MyVipRow();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!vip || !game)
        return;
    // Free challenges plus bought ones minus those used: 5 free, 2 bought and 4 used leave 3.
    const int64_t left = int64_t{vip->serverJifenFreeTimes} +
                         int64_t{game->GetBuyTimes(Game::ERefershType::JifenChallengeTimes)} -
                         int64_t{game->GetRefreshCount(Game::ERefershType::JifenChallengeTimes)};
    std::string text = Language::GetLanguageById(14810054, left);
    // The count's background follows the text's length.
    Engine::SceneObject* group = ChallengeGroup();
    // When the group has the combined label and sprite component, the text must go through it so
    // that the background is resized; the plain label is the fallback.
    if (auto* boxed = group ? group->GetComponent<Engine::UILabelWithUISprite>() : nullptr)
        boxed->text(std::move(text));
    else
        Label(challengeCountLabel, text);
}

// Shows the top player of each country in place of the opponents and the challenge counter.
// UpdateJifenOpponentsHandler does the reverse switch.
void JifenView::SetTop4Info() {
    Show(opponentGO, false);
    Show(ChallengeGroup(), false);
    Show(top4GO, true);
    Label(top4TitleLabel, Word(14810059));
    const ServerWarProxy* proxy = ServerWarProxy::Instance();
    struct Card {
        const Engine::Ref<Engine::UILabel>& label;
        const Engine::Ref<Engine::SceneObject>& labelT;
        const Engine::Ref<Engine::UITexture>&bg, &avatar;
        const Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp>& nationalSprite;
    };
    // References to the card members in country order; the index also selects the country word,
    // the top player and the portrait.
    const Card cards[4] = {
        {labelWei, labelWeiT, bgWei, avatarWei, nationalSpriteWei},
        {labelShu, labelShuT, bgShu, avatarShu, nationalSpriteShu},
        {labelWu, labelWuT, bgWu, avatarWu, nationalSpriteWu},
        {labelQunxiong, labelQunxiongT, bgQunxiong, avatarQunxiong, nationalSpriteQunxiong}};
    for (int i = 0; i < 4; ++i) {
        const Card& card = cards[i];
        // The words run in country order from index 0, while the ECountry values used here start
        // at 1: index 2 takes word 100100513 and country 3.
        UI::UIUtil::SetText(card.labelT.get(), Word(100100511 + i));
        const auto* top = proxy ? proxy->TopPlayer(static_cast<ECountry>(i + 1)) : nullptr;
        // Two things can be missing: the entry for the country and the player inside it. Either
        // way the card shows the placeholder text, and its flag is left as it was.
        const bool has = top && *top;
        if (has) {
            const auto& b = (*top)->battle_player();
            Label(card.label, b.server_name() + "\n" + b.charname());
            if (auto* flag = card.nationalSprite.get())
                flag->setInfo(b.nationalid(), false);
        } else {
            Label(card.label, Word(14810143));
        }
        ShowTexture(card.bg ? card.bg->gameObject() : nullptr, "texture/juntuan_bg");
        // The portrait belongs to the country and not to the player, so it is shown on a card
        // without a top player too.
        ShowHeroBody(card.avatar ? card.avatar->gameObject() : nullptr, Portraits[i]);
    }
}

// The group has no field of its own and is reached as the parent of the count label. Moving that
// label in the layout would change what gets hidden here and where the resizing component is
// looked for.
Engine::SceneObject* JifenView::ChallengeGroup() const {
    return challengeCountLabel ? challengeCountLabel->gameObject()->parent() : nullptr;
}

// The new value is ignored here and in the rank handler, since SetBottomLine reads it from the
// proxy.
void JifenView::ChangeScoreHandler(uint32_t) {
    SetBottomLine();
}

void JifenView::ChangeJifenRankHandler(uint32_t) {
    SetBottomLine();
}

// Fires for other resources too; the bottom line is rebuilt just for the two that concern it.
void JifenView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::ServerHonor || type == Game::EBaseResType::ServerScore)
        SetBottomLine();
}

// Use of a free refresh lowers the number on the refresh button, or turns the button to its paid
// look after the last one.
void JifenView::SetRefreshCountHandler(Game::ERefershType type, uint32_t) {
    if (type == Game::ERefershType::JifenFreeRefreshTimes)
        UpdateLeftFreeRefreshCountHandler();
}

// A bought challenge raises the number left, so the counter is worked out again.
void JifenView::SetBuyTimeCountHandler(Game::ERefershType type, uint32_t) {
    if (type == Game::ERefershType::JifenChallengeTimes)
        UpdateLeftChallengeCountHandler();
}

void JifenView::ClickOpponent(JifenOpponentView* slot) {
    // An empty slot has no player to attack. Both this case and a beaten opponent are settled
    // here, before the controller is asked.
    if (!slot || !slot->Data())
        return;
    if (slot->Data()->win()) {
        UI::Alert::FlyWordErr(Word(14810142));
        return;
    }
    if (auto* c = Wars())
        c->DoAttackServerWarPlayerStart(&*slot->Data(), Game::EMapSubType::ServerJiFenWar);
}

void JifenView::ClickRefreshOpponent() {
    if (auto* c = Wars())
        c->DoRefreshJifenOpponent();
    // The mask is put up whether or not a controller was there to take the request. A changed list
    // of opponents reaches the slots through UpdateJifenOpponentsHandler.
    UI::Alert::ShowMaskView(1.2f);
}

void JifenView::ClickBuyChallengeCount() {
    if (auto* c = Wars())
        c->DoBuyChallengeCount();
}

void JifenView::ClickReward() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(JifenRewardView::PREFAB_PATH);
}

void JifenView::ClickRank() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<ServerWarRankView>(ServerWarRankView::PREFAB_PATH))
            view->isJifen = true;
}

void JifenView::ClickShop() {
    if (auto* shop = Shop::Controller::ShopController::Instance())
        shop->OpenShopViewDirect(Game::FunctionType::CrossServerShop);
}

void JifenView::ClickHelp() {
    UI::Alert::Help(14810005);
}

void JifenView::ClickClose() {
    // Closing takes two steps: the animation gets the name of the RealClose handler registered in
    // Awake, and that handler closes the screen by its path.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void JifenView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::ServerWar::View
