/*
 * Runs the main arena screen: the player's rank with its rewards, the defence line-up, the
 * opponent cards and the counters for challenges and refreshes. Opening it asks ArenaController
 * for the arena info; the answer comes back through ArenaProxy's handlers, is kept in arenaInfo
 * and is spread over the widgets from there. A click on a card is passed up to the screen, which
 * checks attempts or energy before it sends a request. RegisterDelegates has to run before
 * InitFixedObjects, because it binds the cards, seats and tip areas that the latter uses.
 */
#include "modes/arena/ArenaView.h"

#include <algorithm>

#include "campaign/map/ArrangeHeroMainView.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EChallengeType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/tips/TipsView.h"
#include "modes/arena/ArenaController.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/arena/ArenaRewardData.h"
#include "modes/rank/RankController.h"
#include "protocol/proto/enums.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Arena::View {

using Controller::ArenaController;
using GameBase::Language::Language;
using Model::ArenaProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::LabelText;
using UI::ViewParts::Part;
using UI::ViewParts::Show;
Game::GameProxy* Game() {
    return Game::GameProxy::Instance();
}
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* g = Game();
    return g ? g->GetBaseRes(type) : 0;
}
// Bought + free − used, counted signed so that more used than held shows 0, not a wrapped number.
uint32_t Left(Game::ERefershType type, uint32_t free) {
    const Game::GameProxy* g = Game();
    // Without a game proxy nothing is known of purchases or use, so the free allowance is returned
    // whole.
    if (!g)
        return free;
    // With 2 bought, 5 free and 4 used this gives 3; with 9 used it gives -2, which becomes 0.
    const int64_t left = int64_t{g->GetBuyTimes(type)} + free - int64_t{g->GetRefreshCount(type)};
    return static_cast<uint32_t>(std::max<int64_t>(left, 0));
}
std::string Count(uint32_t left, uint32_t limit) {
    return Language::GetLanguageById(ArenaView::WordCount, left, limit);
}
}  // namespace

// --- a defence seat

void ArenaHeroView::Bind() {
    // No flag is needed here: each part is looked up until it is found and then kept, so SetData
    // and ClearData can both call this freely.
    if (!frame)
        frame = gameObject()->Find("frame");
    if (!root)
        root = gameObject()->Find("root");
}

void ArenaHeroView::SetData(uint32_t heroId) {
    Bind();
    // Noted before the ownership test, so the seat remembers its hero even when it is left bare.
    m_heroId = heroId;
    gameObject()->SetActive(true);
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    const bool owned = heroes && heroes->GetHeroByDataID(heroId);
    // A hero the player does not own (the server's list ahead of the hero model) leaves the slot bare.
    Show(frame.get(), owned);
    Show(root.get(), owned);
    if (!owned)
        return;
    // The icon is made once per seat and then reused for later heroes, so its scale needs setting
    // just this once.
    if (!m_icon)
        if (Engine::SceneObject* parent = root.get())
            if (UI::GameResBigView* made = UI::GameResUtil::GetGameResBigView(parent)) {
                made->Scale(IconSize);
                m_icon = made;
            }
    UI::GameResBigView* icon = m_icon.get();
    if (!icon)
        return;
    icon->IsShowDetail = true;
    icon->isShowName = true;
    icon->isShowCount = false;
    icon->GameResData(Game::GameResData(Game::EGameResType::HERO, heroId, 1));
    // Done after the icon has received its data, so that the player's own coloured name is the
    // last text set when the seat holds the main hero.
    if (Engine::UILabel* name = icon->nameLabel.get()) {
        name->fontSize(NameFontSize);
        const Game::GameProxy* g = Game();
        if (UI::GameUtil::IsMainHeroId(heroId) && g && g->playerInfo())
            name->text(g->playerInfo()->ColorName());
    }
}

// Hides the hero but leaves the frame as it is, so an emptied seat can still show its frame.
void ArenaHeroView::ClearData() {
    Bind();
    m_heroId = 0;
    Show(root.get(), false);
}

bool ArenaHeroView::FrameShown() const {
    return frame && frame->activeSelf();
}

// --- an opponent card

void AreanEnemyView::Awake() {
    // The buttons reach the card by message name; the card itself decides nothing and passes the
    // click to the open ArenaView.
    RegisterMessage("ClickChallenge", [this](const Engine::MessageArg&) { ClickChallenge(); });
    RegisterMessage("ClickFastFight", [this](const Engine::MessageArg&) { ClickFastFight(); });
    Engine::SceneObject* o = gameObject();
    vip = o->Find("vip");
    photo = Part<Engine::UITexture>(o, "photo");
    level = Part<Engine::UILabel>(o, "level");
    name = Part<Engine::UILabel>(o, "name");
    rank = Part<Engine::UILabel>(o, "rank");
    power = Part<Engine::UILabel>(o, "power");
    buttons = Part<Engine::UITable>(o, "buttons");
    btnChallenge = o->Find("buttons/Btn_Challenge");
    btnFastFight = o->Find("buttons/btnFastFight");
    challengeLabel = Part<Engine::UILabel>(o, "buttons/Btn_Challenge/label");
    fastFightLabel = Part<Engine::UILabel>(o, "buttons/btnFastFight/label");
    nationalSprite = Part<PlayerInfoMsg::View::NationalSpriteTemp>(o, "nationalSprite");
    Label(challengeLabel.get(), Language::GetLanguageById(WordChallenge));
    Label(fastFightLabel.get(), Language::GetLanguageById(WordFastFight));
}

void AreanEnemyView::SetData(const Protocol::ClientArenaOpponent& opponent, int32_t index) {
    // The card keeps a copy of its own, because PressTip reads it later through GetData(), when
    // the screen's opponent list may have been replaced.
    _enemy = opponent;
    // The place in the opponent list. It is what the challenge and fast-fight requests send to
    // name the opponent.
    iIndex = index;
    uiMapId = Game::GameData::GetGameData().pvpMapID;
    const Protocol::ClientBattlePlayer& p = opponent.battle_player();
    Show(vip.get(), p.viplevel() != 0);
    // The body picture of the opponent's portrait hero; none when it shows no half body.
    if (Engine::UITexture* texture = photo.get()) {
        auto row = Hero::Model::HeroData::GetHeroData(p.photo());
        if (row)
            Hero::Model::ShowHeroBodyMat(texture, row.get());
        else
            texture->material(std::string());
    }
    Label(level.get(), std::to_string(p.charlevel()));
    Label(name.get(), p.charname());
    Label(rank.get(), opponent.rank() == 0 ? Language::GetLanguageById(WordNotRanked)
                                           : Language::GetLanguageById(WordRank, opponent.rank()));
    Label(power.get(), Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(p.effect64())));
    if (PlayerInfoMsg::View::NationalSpriteTemp* flag = nationalSprite.get())
        flag->setInfo(p.nationalid(), false);
    const ArenaProxy* proxy = ArenaProxy::Instance();
    const uint32_t myRank = proxy ? proxy->GetArenaInfo().rank : 0;
    // A smaller number is a better rank. At rank 5 the player can fast-fight an opponent at rank
    // 8, but not the other way round. An unranked opponent can be fast-fought by anyone; an
    // unranked player gets the button against no ranked one.
    Show(btnFastFight.get(), opponent.rank() == 0 || (myRank != 0 && myRank < opponent.rank()));
    // The challenge button takes the whole row when there is no fast fight.
    if (Engine::UITable* table = buttons.get())
        table->Reposition();
}

std::string AreanEnemyView::ShownName() const {
    return name ? name->text() : std::string();
}

// Tests the button's own switch, so it can be true while the card itself is hidden.
bool AreanEnemyView::FastFightShown() const {
    return btnFastFight && btnFastFight->activeSelf();
}

std::string AreanEnemyView::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

// The card holds no pointer to its screen; it looks the screen up by prefab path, and the click
// does nothing when the screen is not there.
void AreanEnemyView::ClickChallenge() {
    if (Engine::SceneObject* view =
            UI::UIMgr::Instance() ? UI::UIMgr::Instance()->Get(ArenaView::PrefabPath) : nullptr)
        if (auto* arena = view->GetComponent<ArenaView>())
            arena->Challenge(this);
}

// Goes straight to SendChallenge, past the interval and the attempts check that Challenge makes on
// the click.
void AreanEnemyView::OnChallengeEffectEnd() {
    if (Engine::SceneObject* view =
            UI::UIMgr::Instance() ? UI::UIMgr::Instance()->Get(ArenaView::PrefabPath) : nullptr)
        if (auto* arena = view->GetComponent<ArenaView>())
            arena->SendChallenge(this);
}

void AreanEnemyView::ClickFastFight() {
    if (Engine::SceneObject* view =
            UI::UIMgr::Instance() ? UI::UIMgr::Instance()->Get(ArenaView::PrefabPath) : nullptr)
        if (auto* arena = view->GetComponent<ArenaView>())
            arena->FastFight(this);
}

// --- the screen

void ArenaView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    // A card that is missing from the layout is skipped, not stored as null, so the ones after it
    // move up a place in the list.
    for (size_t i = 0; i < CardCount; ++i)
        if (Engine::SceneObject* o = gameObject()->Find("core/enemies/enemy" + std::to_string(i)))
            if (auto* card = o->GetComponent<AreanEnemyView>())
                enemy.emplace_back(card);
    for (size_t i = 0; i < SeatCount; ++i)
        if (Engine::SceneObject* o = gameObject()->Find("core/defence/hero" + std::to_string(i)))
            if (auto* seat = o->GetComponent<ArenaHeroView>())
                hero.emplace_back(seat);
    // Needs the cards collected above, as each tip area is searched for below its card.
    for (const auto& card : enemy)
        if (Engine::SceneObject* area = card.get() ? card->gameObject()->Find(TipAreaPath) : nullptr)
            goBtnTips.emplace_back(area);
    for (size_t i = 0; i < RewardSlots; ++i) {
        const std::string slot = "core/rewards/reward" + std::to_string(i);
        rewardSlots[i].background = Part<Engine::UISprite>(gameObject(), slot);
        rewardSlots[i].icon = Part<Engine::UISprite>(gameObject(), slot + "/icon");
        rewardSlots[i].label = Part<Engine::UILabel>(gameObject(), slot + "/count");
    }
}

void ArenaView::RegisterDelegates() {
    // Binding comes first because InitFixedObjects and the handlers added below use the cards,
    // seats and reward slots without binding them.
    Bind();
    RegisterMessage("ClickRefresh", [this](const Engine::MessageArg&) { ClickRefresh(); });
    RegisterMessage("ClickReset", [this](const Engine::MessageArg&) { ClickReset(); });
    RegisterMessage("ClickAddChallenges", [this](const Engine::MessageArg&) { ClickAddChallenges(); });
    RegisterMessage("ClickScore", [this](const Engine::MessageArg&) { ClickScore(); });
    RegisterMessage("ClickRules", [this](const Engine::MessageArg&) { ClickRules(); });
    RegisterMessage("ClickFormation", [](const Engine::MessageArg&) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* view =
                ui ? ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH)
                   : nullptr)
            view->SetInfo(Game::EChallengeType::Arena, nullptr);
    });
    RegisterMessage("ClickLeaderboard", [](const Engine::MessageArg&) {
        if (auto* rank = Rank::Controller::RankController::Instance())
            rank->RequestRankData(Protocol::ERankType_Arena, false);
    });
    RegisterMessage("ClickShop", [](const Engine::MessageArg&) {
        if (Game::GameProxy* g = Game())
            g->OpenFunctionWindow(Game::FunctionType::ArenaShop, 0);
    });
    // Asks for the arena info again, as on opening, provided the arena function is open.
    RegisterMessage("ClickReload", [](const Engine::MessageArg&) {
        Game::GameProxy* g = Game();
        if (g && g->FunctionIsOpen(Game::FunctionType::Arena, false))
            if (ArenaController* c = ArenaController::Instance())
                c->C2SGetArenaInfo(true);
    });
    if (ArenaProxy* proxy = ArenaProxy::Instance()) {
        proxy->getArenaInfoHandler.Add(this, &ArenaView::OnArenaInfo);
        proxy->refreshArenaDefenceHandler.Add(this, &ArenaView::RefreshDefence);
        proxy->refreshArenaRankingHandler.Add(this, &ArenaView::OnRanking);
        proxy->resetOppHandler.Add(this, &ArenaView::OnReset);
        // The score and the daily signal share one handler, since both come down to testing the
        // red dot again.
        proxy->refreshArenaScoreHandler.Add(this, &ArenaView::OnScore);
        proxy->dailyRefreshArenaHandler.Add(this, &ArenaView::OnScore);
        m_hooked = true;
    }
    // Not covered by m_hooked, which speaks for the proxy's handlers alone.
    UI::ReminderFeed::Get().changed.Add(this, &ArenaView::OnFeedChanged);
    if (Game::GameProxy* g = Game()) {
        g->setBaseResHandler.Add(this, &ArenaView::OnBaseRes);
        g->setBuyTimeCountHandler.Add(this, &ArenaView::OnBuyTimes);
        g->setRefreshCountHandler.Add(this, &ArenaView::OnBuyTimes);
    }
}

void ArenaView::UnregisterDelegates() {
    if (m_hooked)
        if (ArenaProxy* proxy = ArenaProxy::Instance()) {
            proxy->getArenaInfoHandler.Remove(this, &ArenaView::OnArenaInfo);
            proxy->refreshArenaDefenceHandler.Remove(this, &ArenaView::RefreshDefence);
            proxy->refreshArenaRankingHandler.Remove(this, &ArenaView::OnRanking);
            proxy->resetOppHandler.Remove(this, &ArenaView::OnReset);
            proxy->refreshArenaScoreHandler.Remove(this, &ArenaView::OnScore);
            proxy->dailyRefreshArenaHandler.Remove(this, &ArenaView::OnScore);
        }
    UI::ReminderFeed::Get().changed.Remove(this, &ArenaView::OnFeedChanged);
    // Takes off the press handlers that InitFixedObjects added. They capture this screen, so left
    // in place they could call it after it is gone.
    for (const auto& area : goBtnTips)
        if (area.get())
            if (auto* listener = area->GetComponent<Engine::UIEventListener>())
                listener->onPress.Remove(this);
    if (Game::GameProxy* g = Game()) {
        g->setBaseResHandler.Remove(this, &ArenaView::OnBaseRes);
        g->setBuyTimeCountHandler.Remove(this, &ArenaView::OnBuyTimes);
        g->setRefreshCountHandler.Remove(this, &ArenaView::OnBuyTimes);
    }
}

void ArenaView::InitFixedObjects() {
    // Starts empty, so nothing from an earlier opening is used before the server's answer arrives.
    arenaInfo = {};
    Engine::SceneObject* o = gameObject();
    Label(o, "core/rankTitle", Language::GetLanguageById(WordRankTitle));
    Label(o, "core/notRanked", Language::GetLanguageById(WordNotRanked));
    Label(o, "core/rankRewardTitle", Language::GetLanguageById(WordRankReward));
    Label(o, "core/challengesTitle", Language::GetLanguageById(WordTodayChallenges));
    Label(o, "core/noReward", Language::GetLanguageById(WordNoReward));
    Label(o, "core/btnFormation/label", Language::GetLanguageById(WordFormation));
    Label(o, "core/btnRules/label", Language::GetLanguageById(WordRules));
    Label(o, "core/btnLeaderboard/label", Language::GetLanguageById(WordLeaderboard));
    Label(o, "core/btnScore/label", Language::GetLanguageById(WordScore));
    Label(o, "core/btnShop/label", Language::GetLanguageById(WordShop));
    Label(o, "core/btnReset/label", Language::GetLanguageById(WordReset));
    // The amounts at opening; from then on OnBaseRes keeps both labels up to date.
    Label(o, "core/coin", std::to_string(BaseRes(Game::EBaseResType::CoinJingJi)));
    Label(o, "core/energy", std::to_string(BaseRes(Game::EBaseResType::JingLi)));
    Game::GameProxy* g = Game();
    Show(o, "core/btnScore", g && g->FunctionIsOpen(Game::FunctionType::Arena_Score, false));
    RefreshCounters();
    RefreshScoreRed();
    RefreshShopReminder();
    // Press and not click, because the tip is to stay up while the area is held and PressTip needs
    // the release as well.
    for (const auto& area : goBtnTips)
        if (area.get())
            Engine::UIEventListener::Get(area.get())
                ->onPress.Add(this, [this](Engine::SceneObject* a, bool pressed) { PressTip(a, pressed); });
    // Starts at once and repeats at a little under a second, so that ticks arriving on time do not
    // skip a second of the countdown.
    InvokeRepeating("RefreshCountdown", 0.0f, 0.9f, [this] { RefreshCountdown(); });
}

void ArenaView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core.get() ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    // The answer does not come back here: the cards, rank and defence are filled in OnArenaInfo
    // when the proxy signals it.
    if (ArenaController* c = ArenaController::Instance())
        c->C2SGetArenaInfo(true);
}

void ArenaView::OnDestroy() {
    UI::BaseView::OnDestroy();
    Game::GameController* gc = Game::GameController::Instance();
    // When a battle is about to start, the screen goes away because of it, and loading home would
    // get in its way. In other cases closing the arena leads back home.
    if (gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

void ArenaView::OnFeedChanged(const std::string& name) {
    if (name == UI::Reminder::ShopController::ArenaReminder)
        RefreshShopReminder();
}

void ArenaView::RefreshShopReminder() {
    Show(gameObject(), "core/shopRed",
         UI::ReminderFeed::Get().Test(UI::Reminder::ShopController::ArenaReminder));
}

void ArenaView::PressTip(Engine::SceneObject* area, bool pressed) {
    // Handled before the card is looked up, so a release closes the tip whatever has become of the
    // card.
    if (!pressed) {
        if (Tips::View::TipsView* tips = Tips::View::TipsView::Open())
            tips->CloseTips();
        return;
    }
    // The area sits two levels below its card.
    Engine::SceneObject* holder = area ? area->parent() : nullptr;
    Engine::SceneObject* cardObject = holder ? holder->parent() : nullptr;
    const AreanEnemyView* card = cardObject ? cardObject->GetComponent<AreanEnemyView>() : nullptr;
    if (!card || card->Index() < 0)
        return;
    const auto* box = area->GetComponent<Engine::UIBoxCollider>();
    const Engine::Vector3 at = cardObject->localPosition();
    // The tip takes x and z from the card and half the height of the area's collider as y: a box
    // 120 high gives 60, and no box gives 0.
    const Engine::Vector3 position{at.x, box ? box->size.y / 2 : 0.0f, at.z};
    // The tip gets a shared copy of the opponent, so a refill of the card while the tip is up does
    // not change what it shows.
    if (Tips::View::TipsView* tips = Tips::View::TipsView::Open())
        tips->SetTips(std::make_shared<const Protocol::ClientArenaOpponent>(card->GetData()), area, position);
}

void ArenaView::OnArenaInfo(const Model::ArenaInfo& info) {
    // Stored first, because RefreshRank and FillCards below read it and take no argument.
    arenaInfo = info;
    RefreshRank();
    const Game::GameProxy* g = Game();
    const std::vector<uint32_t>* formation = g ? g->GetFormation() : nullptr;
    std::vector<uint32_t> defence;
    // Takes at most SeatCount entries; the min keeps the end of the range inside a shorter
    // formation. Empty entries count towards that limit, as they are skipped later, in
    // RefreshDefence.
    if (formation)
        defence.assign(formation->begin(),
                       formation->begin() + std::min<size_t>(formation->size(), SeatCount));
    RefreshDefence(defence);
    FillCards();
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->refreshShopGoodsRestrictHandler.Invoke(Game::FunctionType::ArenaShop);
}

// Matches cards and opponents by position. With three cards and two opponents the third card is
// hidden; opponents beyond the last card are not shown.
void ArenaView::FillCards() {
    for (size_t i = 0; i < enemy.size(); ++i) {
        AreanEnemyView* card = enemy[i].get();
        if (!card)
            continue;
        const bool has = i < arenaInfo.opponentList.size();
        card->gameObject()->SetActive(has);
        if (has)
            card->SetData(arenaInfo.opponentList[i], static_cast<int32_t>(i));
    }
}

void ArenaView::RefreshDefence(const std::vector<uint32_t>& heroes) {
    // All seats are emptied first, so a shorter line-up leaves no hero of the old one behind.
    for (auto& seat : hero)
        if (seat)
            seat->ClearData();
    size_t k = 0;
    // Empty entries take up no seat: the list 0, 12, 0, 15 puts hero 12 in seat 0 and hero 15 in
    // seat 1.
    for (uint32_t id : heroes) {
        if (id == 0)
            continue;
        if (k >= hero.size())
            break;
        if (ArenaHeroView* seat = hero[k++].get())
            seat->SetData(id);
    }
    RefreshPower();
}

void ArenaView::RefreshRank() {
    Engine::SceneObject* o = gameObject();
    const bool ranked = arenaInfo.rank != 0;
    Show(o, "core/notRanked", !ranked);
    Show(o, "core/rank", ranked);
    Label(o, "core/rank", ranked ? std::to_string(arenaInfo.rank) : "");
    // An unranked player has no reward row, which makes the count 0, hides all the slots and shows
    // the no-reward text.
    auto row = ranked ? Model::RankRewardData::GetRankRewardDataEX(arenaInfo.rank) : nullptr;
    const size_t rewards = row ? row->RewardRes.size() : 0;
    for (size_t i = 0; i < RewardSlots; ++i) {
        const RewardSlot& slot = rewardSlots[i];
        Show(slot.background, i < rewards);
        // Past this test the row cannot be null, since a null row makes the count 0. Rewards
        // beyond RewardSlots are not drawn.
        if (i >= rewards)
            continue;
        const Game::GameResData& reward = row->RewardRes[i];
        Label(slot.label, std::to_string(reward.count));
        Engine::UISprite* sprite = slot.icon.get();
        if (!sprite)
            continue;
        const bool baseRes = reward.eGameResType == Game::EGameResType::RES;
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(reward)))
                sprite->atlas(atlas);
        sprite->spriteName(
            baseRes ? UI::GameResUtil::GetBaseResIcon(static_cast<Game::EBaseResType>(reward.subId))
                    : UI::GameResUtil::GetGameResIcon(reward));
        // Set for both kinds each time, because a slot is reused and would otherwise keep the
        // scale of the reward it showed before.
        const float k = baseRes ? 1.0f : OtherRewardScale;
        sprite->gameObject()->localScale({k, k, 1.0f});
    }
    Show(o, "core/noReward", rewards == 0);
    RefreshPower();
}

void ArenaView::RefreshPower() {
    const Game::GameProxy* g = Game();
    // Read as 0 when the proxy or the player's data is missing, so the label still gets a text.
    const uint64_t power = g && g->playerInfo() ? g->playerInfo()->PlayerEffect : 0;
    Label(gameObject(), "core/power", Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(power)));
}

// The recovery limit serves as the free allowance and bought attempts come on top. With a limit of
// 5, 3 bought and none used, 8 are left and the counter shows 8 against 5.
uint32_t ArenaView::ChallengesLeft() {
    return Left(Game::ERefershType::ArenaAttackTimes, Game::GameData::GetGameData().arenaRecoverLimit);
}

uint32_t ArenaView::RefreshesLeft() {
    return Left(Game::ERefershType::ArenaRefreshTimes, Game::GameData::GetGameData().arenaRefreshLimit);
}

void ArenaView::RefreshCounters() {
    const Game::GameData& gd = Game::GameData::GetGameData();
    Label(gameObject(), "core/refreshCount", Count(RefreshesLeft(), gd.arenaRefreshLimit));
    Label(gameObject(), "core/challengeCount", Count(ChallengesLeft(), gd.arenaRecoverLimit));
}

void ArenaView::RefreshCountdown() {
    const Game::GameProxy* g = Game();
    // At or above the limit nothing recovers, so both texts are blanked instead of showing a
    // finished countdown.
    if (!g || ChallengesLeft() >= Game::GameData::GetGameData().arenaRecoverLimit) {
        Label(gameObject(), "core/recoveryTip", "");
        Label(gameObject(), "core/recoveryTime", "");
        return;
    }
    // For this type the stored value is a point in time in server seconds, not a count. At 1000
    // with the server at 940, 60 seconds are left; once the server is past 1000, the result is
    // held at 0.
    const int64_t at = g->GetRefreshCount(Game::ERefershType::ArenaAttackRecoveryTime);
    const int64_t left = std::max<int64_t>(at - g->ServerTimeTicksSEC(), 0);
    Label(gameObject(), "core/recoveryTip", Language::GetLanguageById(WordRecovery));
    Label(gameObject(), "core/recoveryTime", UI::TimeUtil::FormatTimeToHHMMSS(left));
}

void ArenaView::Challenge(AreanEnemyView* card) {
    if (!card)
        return;
    const float now = static_cast<float>(Engine::Time::unscaledTime());
    // Drops quick repeated clicks: a click counts when more than _interval has passed since the
    // last one that did.
    if (now - _time <= _interval)
        return;
    // Stamped before the attempts are checked, so a click that ends in the request for more
    // attempts starts the interval as well.
    _time = now;
    ArenaController* c = ArenaController::Instance();
    if (!c)
        return;
    // With no attempt left the click turns into the request for attack times, and no challenge is
    // sent.
    if (ChallengesLeft() == 0) {
        c->C2SGetAttackTimesOrRefreshTimes(Game::ERefershType::ArenaAttackTimes);
        return;
    }
    SendChallenge(card);
}

void ArenaView::SendChallenge(AreanEnemyView* card) {
    ArenaController* c = ArenaController::Instance();
    if (!card || !c)
        return;
    // Stored before the request goes out, so that the proxy already knows the opponent and the map
    // when the answer arrives.
    if (ArenaProxy* proxy = ArenaProxy::Instance())
        proxy->ArenaEnemy({card->Index(), card->ShownName(), card->MapId()});
    c->C2SChallengeArena(card->Index(), card->ShownName(), Game::EChallengeType::Arena);
}

void ArenaView::FastFight(AreanEnemyView* card) {
    if (!card)
        return;
    // Energy equal to the cost is enough. Below it the player is offered energy to buy and nothing
    // is sent.
    if (BaseRes(Game::EBaseResType::JingLi) < Game::GameData::GetGameData().pvpConsumeJingLi) {
        UI::Alert::ShowBuyEnergy(ArenaController::WordBuyEnergy);
        return;
    }
    if (ArenaController* c = ArenaController::Instance()) {
        // The order matters: the index refers to the opponents now on the cards, and the reset
        // after it asks for a new arena state.
        c->C2SChallengeArena5time(card->Index());
        c->C2SResetArena(ArenaController::ResetAfterFastFight);
    }
}

void ArenaView::ClickRefresh() {
    ArenaController* c = ArenaController::Instance();
    if (!c)
        return;
    // A refresh that is still left is used up by the reset; with none left the click asks for more
    // refreshes instead.
    if (RefreshesLeft() > 0)
        c->C2SResetArena(ArenaController::ResetRefresh);
    else
        c->C2SGetAttackTimesOrRefreshTimes(Game::ERefershType::ArenaRefreshTimes);
}

// Sends the reset with a reason code of its own and does not look at the refreshes left, unlike
// ClickRefresh.
void ArenaView::ClickReset() {
    if (ArenaController* c = ArenaController::Instance())
        c->C2SResetArena(ArenaController::ResetBuy);
}

void ArenaView::ClickAddChallenges() {
    if (ArenaController* c = ArenaController::Instance())
        c->C2SGetAttackTimesOrRefreshTimes(Game::ERefershType::ArenaAttackTimes);
}

void ArenaView::ClickScore() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(ArenaProxy::ScoreViewPath);
}

void ArenaView::ClickRules() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open("ui/arenaregulation/arenaregulation_view");
}

// The signal carries no data, so the info is copied from the proxy again. The rank part is redrawn
// and the opponent cards stay as they are.
void ArenaView::OnRanking() {
    if (const ArenaProxy* proxy = ArenaProxy::Instance())
        arenaInfo = proxy->GetArenaInfo();
    RefreshRank();
}

// The counterpart of OnRanking: here the cards and the counters are redrawn and the rank is left
// alone.
void ArenaView::OnReset() {
    if (const ArenaProxy* proxy = ArenaProxy::Instance())
        arenaInfo = proxy->GetArenaInfo();
    FillCards();
    RefreshCounters();
}

void ArenaView::OnScore(int32_t, const Model::ArenaScoreInfo*) {
    RefreshScoreRed();
}

void ArenaView::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t value) {
    if (type == Game::EBaseResType::CoinJingJi)
        Label(gameObject(), "core/coin", std::to_string(value));
    if (type == Game::EBaseResType::JingLi)
        Label(gameObject(), "core/energy", std::to_string(value));
    // Runs for all resource types, not just the two with a label, as the arena score that opens
    // the chests is a base resource too.
    RefreshScoreRed();
}

// Serves both the bought and the used counts. The type is not looked at; both counters are simply
// worked out again.
void ArenaView::OnBuyTimes(Game::ERefershType, uint32_t) {
    RefreshCounters();
}

void ArenaView::RefreshScoreRed() {
    const ArenaProxy* proxy = ArenaProxy::Instance();
    // Without a proxy the red dot is hidden.
    Show(gameObject(), "core/btnScore/red", proxy && proxy->CanShowAreneScoreRed());
}

// Null past the end of the list and also for a card whose object is gone, so callers need one test
// for both.
AreanEnemyView* ArenaView::Card(size_t i) const {
    return i < enemy.size() ? enemy[i].get() : nullptr;
}

ArenaHeroView* ArenaView::Seat(size_t i) const {
    return i < hero.size() ? hero[i].get() : nullptr;
}

std::string ArenaView::Text(const char* part) const {
    return LabelText(gameObject(), std::string("core/") + part);
}

bool ArenaView::Shown(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(std::string("core/") + part);
    // False as well when a parent is hidden, so this tells whether the part can really be seen and
    // not just whether it is switched on.
    return o && o->activeInHierarchy();
}

}  // namespace Zel::Arena::View
