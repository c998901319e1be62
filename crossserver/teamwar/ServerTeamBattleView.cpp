/*
 * Plays a decided team fight back as a chain of duels, with a view that directs two fighters and
 * the member cards of both sides. The view starts a round, the fighters report when a clip or wait
 * is over, and the view moves on once both sides have reported. A round runs through entry, duel,
 * health bar, fall and result text before the index rises; when the controller has no turn for the
 * index, the replay ends. The controller's member records are changed along the way, as each
 * duel's damage is taken off CurrentHp.
 */
#include "crossserver/teamwar/ServerTeamBattleView.h"

#include <algorithm>

#include "crossserver/teamwar/ServerTeamWarController.h"
#include "crossserver/teamwar/ServerTeamWarProxy.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerTeamWar::View {

using Controller::ServerTeamWarController;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Cards per side. The index serves both as the node suffix (card0 to card4) and as the team
// position asked of the controller.
constexpr int kCards = 5;
// Local x distance at which a fighter is parked before its entry and after its fall: -1000 for my
// side, +1000 for the other.
constexpr float kOffStage = 1000;

void Text(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
// Fetched anew at each use and never stored, because the result may be null; callers check it.
ServerTeamWarController* Wars() {
    return ServerTeamWarController::Instance();
}
}  // namespace

// --- member card

void ServerTeamPlayerTemplate::Awake() {
    Bind();
}

// Runs once. The public methods call it too, so a card can be filled before its Awake has run.
void ServerTeamPlayerTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    sprHead = p.TryGet<Engine::UISprite>("head");
    deadMark = p.TryGet<Engine::UISprite>("deadMark");
    lbName = p.TryGet<Engine::UILabel>("name");
    lbLevel = p.TryGet<Engine::UILabel>("level");
    vipMark = gameObject()->Find("vip");
}

// With null info the card keeps what it showed before. Otherwise it also drops any mark of having
// left, so a reused card starts fresh.
void ServerTeamPlayerTemplate::LoadData(const Model::ServerTeamMemberBattleInfo* info) {
    Bind();
    if (!info)
        return;
    if (sprHead)
        UI::UIUtil::SetHeroPhoto(sprHead.get(), info->heroId);
    Text(lbName.get(), info->charName);
    Text(lbLevel.get(), std::to_string(info->charLevel));
    if (vipMark)
        vipMark->SetActive(info->vipLevel != 0);
    SetLeft(false, LeftLost);
}

// When left is false, leftType has no effect: picture name and gray tint are both cleared. When
// left is true, LeftMvp and LeftLost gray the card, and a type other than the three known ones is
// treated as LeftLost.
void ServerTeamPlayerTemplate::SetLeft(bool left, uint32_t leftType) {
    Bind();
    m_left = left;
    if (deadMark)
        deadMark->gameObject()->SetActive(left);
    if (!left) {
        m_leftPicture.clear();
        ChangeGray(false);
        return;
    }
    m_leftPicture = leftType == LeftWon ? "jjc_win" : leftType == LeftMvp ? "jjc_mvp" : "jjc_lose";
    if (deadMark)
        deadMark->spriteName(m_leftPicture);
    // LeftWon keeps the current colours; it does not reset a gray tint set earlier.
    if (leftType != LeftWon)
        ChangeGray(true);
}

void ServerTeamPlayerTemplate::ChangeGray(bool gray) {
    m_gray = gray;
    const Engine::Color color = gray ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR;
    if (sprHead)
        sprHead->color(color);
    if (vipMark)
        if (auto* vip = vipMark->GetComponent<Engine::UISprite>())
            vip->color(color);
}

// --- fighter

void ServerTeamFighterSubNode::Awake() {
    Bind();
    // These names have to match the events in the fighter's clips, since the replay only advances
    // when they arrive.
    UI::ViewParts::RegisterHandlers(
        *this, {{"AnimFighterEnteredCallBack", &ServerTeamFighterSubNode::AnimFighterEnteredCallBack},
                {"AnimPlayDuelEffect", &ServerTeamFighterSubNode::AnimPlayDuelEffect},
                {"AnimFighterDueledCallBack", &ServerTeamFighterSubNode::AnimFighterDueledCallBack},
                {"AnimFighterDiedCallBack", &ServerTeamFighterSubNode::AnimFighterDiedCallBack}});
}

void ServerTeamFighterSubNode::AnimFighterEnteredCallBack() {
    Stat(idle);
    if (mainController)
        mainController->FighterEntered();
}

void ServerTeamFighterSubNode::AnimPlayDuelEffect() {
    if (mainController)
        mainController->PlayDuelEffect();
}

// The duel clip has ended: the damage number pops up and the bar drops to the value InitTurnInfo
// already worked out. The next step waits one second in the view's queue, so that the number can
// be read.
void ServerTeamFighterSubNode::AnimFighterDueledCallBack() {
    if (mainController)
        mainController->FighterDueled();
    Stat(idle);
    if (tsDamage) {
        tsDamage->ResetToBeginning();
        tsDamage->PlayForward();
    }
    if (lbDamage)
        lbDamage->gameObject()->SetActive(true);
    if (sldHpBar)
        sldHpBar->value(HpBar());
    if (mainController)
        mainController->After(1.0, [this] { DecreaseHpBar(); });
}

// Parks the fallen fighter off stage on its own side and empties its texts, ready for the next
// one. Its FighterDone is the counterpart of the one the view calls itself for a fighter that
// survives.
void ServerTeamFighterSubNode::AnimFighterDiedCallBack() {
    Stat(idle);
    if (texHero) {
        texHero->SetActive(false);
        Engine::Vector3 p = texHero->localPosition();
        texHero->localPosition({isMyTeam ? -kOffStage : kOffStage, p.y, p.z});
    }
    Text(lbName.get(), "");
    Text(lbVip.get(), "");
    Text(lbPower.get(), "");
    if (mainController)
        mainController->FighterDone();
}

void ServerTeamFighterSubNode::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    anim = gameObject()->GetComponent<Engine::Animator>();
    sldHpBar = p.TryGet<Engine::UIProgressBar>("hp");
    lbName = p.TryGet<Engine::UILabel>("name");
    lbVip = p.TryGet<Engine::UILabel>("vip");
    lbPower = p.TryGet<Engine::UILabel>("power");
    lbDamage = p.TryGet<Engine::UILabel>("damage");
    // The label and its tween sit on the same node, so "damage" is looked up twice with different
    // types.
    tsDamage = p.TryGet<Engine::TweenScale>("damage");
    texHero = gameObject()->Find("hero");
}

void ServerTeamFighterSubNode::SetSide(bool mine) {
    Bind();
    isMyTeam = mine;
    if (!anim)
        anim = gameObject()->GetComponent<Engine::Animator>();
    if (anim)
        anim->SetBool("is_my_side", mine);
}

// The animator is looked up again if Bind did not find one; without it the call does nothing, and
// no clip event follows from it.
void ServerTeamFighterSubNode::Stat(FighterStat value) {
    if (!anim)
        anim = gameObject()->GetComponent<Engine::Animator>();
    if (!anim)
        return;
    // An animator switched on again starts from its defaults: the side goes with every clip.
    anim->SetBool("is_my_side", isMyTeam);
    anim->SetInteger("stat", value);
}

const std::string& ServerTeamFighterSubNode::Name() const {
    static const std::string none;
    return _fighterInfo ? _fighterInfo->charName : none;
}

// A dead fighter shows 0 whatever its CurrentHp says, and hpMax 0 is caught before the division.
// With CurrentHp 500 and hpMax 2000 the bar stands at 0.25.
float ServerTeamFighterSubNode::HpBar() const {
    if (!_fighterInfo || _dead || _fighterInfo->hpMax == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(_fighterInfo->CurrentHp) /
                              static_cast<double>(_fighterInfo->hpMax));
}

// Loads this side's part of the current turn, which the view must have selected first. Call it
// once per round: the damage is taken off the shared member record at once, long before the bar
// shows it, and a second call would take it off again.
void ServerTeamFighterSubNode::InitTurnInfo(int round) {
    Bind();
    _currentRound = round;
    ServerTeamWarController* c = Wars();
    const Model::ServerTeamTurnInfo* turn = c ? c->CurrentTurnInfo() : nullptr;
    if (!turn)
        return;
    _fighterInfo =
        c->GetTeamMemberAtPos(isMyTeam, isMyTeam ? turn->myTeamFighterPos : turn->oppTeamFighterPos);
    _dead = isMyTeam ? turn->myTeamFighterDead : turn->oppTeamFighterDead;
    const uint64_t damage = isMyTeam ? turn->myTeamFighterDamage : turn->oppTeamFighterDamage;
    Text(lbDamage.get(), Language::GetLanguageById(ServerTeamBattleView::WordDamage, damage));
    // The number starts at the tween's first scale and hidden, so it does not flash at full size
    // when the duel clip's end switches it on.
    if (lbDamage) {
        if (tsDamage)
            lbDamage->gameObject()->localScale(tsDamage->from);
        lbDamage->gameObject()->SetActive(false);
    }
    // Clamped at zero because the damage is unsigned: 300 damage on 250 health gives 0 instead of
    // wrapping to a huge number, while 300 on 1000 leaves 700.
    if (_fighterInfo)
        _fighterInfo->CurrentHp = damage >= _fighterInfo->CurrentHp ? 0 : _fighterInfo->CurrentHp - damage;
}

// True in round 0, after the previous fighter left without falling, or after it fell. Asking
// clears the fallen flag, so ask only once per round. This flag comes from PlayerDie in an earlier
// round, unlike _dead, which is the outcome of the current turn.
bool ServerTeamFighterSubNode::IsNewFighter() {
    ServerTeamWarController* c = Wars();
    const bool left = c && c->IsAutoLeft(isMyTeam, _currentRound);
    if (_currentRound != 0 && !left && !_fighterDead)
        return false;
    _fighterDead = false;
    return true;
}

// A fighter who stays on reports its entry at once, without a clip. The view's FighterEntered can
// therefore run inside this call, so the view must have prepared both fighters beforehand.
void ServerTeamFighterSubNode::TryPlayerEnter() {
    if (!IsNewFighter()) {
        Stat(idle);
        if (mainController)
            mainController->FighterEntered();
        return;
    }
    PreloadFighter();
    FighterEnter();
}

void ServerTeamFighterSubNode::FighterEnter() {
    Stat(enter);
}

void ServerTeamFighterSubNode::PreloadFighter() {
    if (texHero) {
        ServerTeamWarController* c = Wars();
        auto row = c ? c->GetMemberBodyByRound(isMyTeam, _currentRound) : nullptr;
        // The picture is replaced only if the hero's row is found and its body material loads;
        // otherwise the old one stays.
        if (auto* picture = texHero->GetComponent<Engine::UITexture>();
            picture && row && Hero::Model::HeroUtil::LoadHeroBodyMat(row.get()))
            picture->material("texture_hero/" + row->halfBody + "/b0_m");
        Engine::Vector3 p = texHero->localPosition();
        texHero->localPosition({isMyTeam ? -kOffStage : kOffStage, p.y, p.z});
        texHero->SetActive(true);
    }
    // A new fighter enters with a full bar, although CurrentHp already lacks this duel's damage;
    // the bar drops after the duel clip.
    if (sldHpBar)
        sldHpBar->value(1.0f);
    if (!_fighterInfo)
        return;
    Text(lbName.get(), _fighterInfo->charName);
    Text(lbVip.get(),
         Model::ServerTeamWarProxy::GetVipAndRank(_fighterInfo->vipLevel, _fighterInfo->winTimes));
    Text(lbPower.get(), Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(_fighterInfo->power)));
}

void ServerTeamFighterSubNode::PlayerDuel(bool dead) {
    _dead = dead;
    Stat(duel);
}

// The flag makes IsNewFighter bring in a replacement in the next round. The view goes on only when
// the fall clip's end event arrives.
void ServerTeamFighterSubNode::PlayerDie() {
    _fighterDead = true;
    Stat(fall);
}

void ServerTeamFighterSubNode::DecreaseHpBar() {
    if (lbDamage)
        lbDamage->gameObject()->SetActive(false);
    if (mainController)
        mainController->HpBarDecreased();
}

// --- view

std::string ServerTeamBattleView::ShowRoundResultWord(uint32_t streak,
                                                      const Model::ServerTeamMemberBattleInfo& a,
                                                      const Model::ServerTeamMemberBattleInfo& d) {
    // The streak is added to the first word id: 0 is a double fall (14833100), a third win in a
    // row is 14833103. Streaks 0 to 9 stay below WordDamage, 14833110. The winner's name goes
    // first.
    return Language::GetLanguageById(WordRoundResult + streak, a.charName, d.charName);
}

void ServerTeamBattleView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    // A missing card still takes a slot, as a null entry, so list index and team position stay
    // equal.
    for (int k = 0; k < kCards; ++k) {
        myTeamMembers.emplace_back(p.TryGet<ServerTeamPlayerTemplate>("core/mine/card" + std::to_string(k)));
        oppTeamMembers.emplace_back(
            p.TryGet<ServerTeamPlayerTemplate>("core/theirs/card" + std::to_string(k)));
    }
    myFighterNode = p.TryGet<ServerTeamFighterSubNode>("core/myFighter");
    oppFighterNode = p.TryGet<ServerTeamFighterSubNode>("core/oppFighter");
    for (bool mine : {true, false})
        if (ServerTeamFighterSubNode* f = FighterNode(mine)) {
            // Without this link a fighter could not report back and the round would stop at its
            // first step.
            f->mainController = this;
            f->SetSide(mine);
        }
    labelBattleStart = p.TryGet<Engine::UILabel>("core/start");
    lbTween4 = p.TryGet<Engine::UILabel>("core/roundResult");
    animB = gameObject()->GetComponent<Engine::Animator>();
    duelEffectNode = gameObject()->Find("core/duelEffect");
    effectNode = gameObject()->Find("core/effect");
    texBg = p.TryGet<Engine::UITexture>("bg");
    RegisterMessage("AnimBattleStartEndCallback",
                    [this](const Engine::MessageArg&) { AnimBattleStartEndCallback(); });
    RegisterMessage("AnimRoundEndCallback", [this](const Engine::MessageArg&) { AnimRoundEndCallback(); });
}

void ServerTeamBattleView::Stat(int value) {
    if (animB)
        animB->SetInteger("stat", value);
}

void ServerTeamBattleView::InitFixedObjects() {
    Bind();
    if (duelEffectNode)
        duelEffectNode->SetActive(false);
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && effectNode)
        ui->AddEffect(effectNode.get(), FightEffect, gameObject(), false);
    UI::SoundMgr::PlayBG(Game::GameData::GetGameData().soundBgServerTeamBattle, true);
    if (texBg) {
        Language::Load(Background);
        texBg->material(Background);
    }
    // The fighters stay hidden until the start animation has ended; AnimBattleStartEndCallback
    // switches them on.
    for (bool mine : {true, false})
        if (ServerTeamFighterSubNode* f = FighterNode(mine))
            f->gameObject()->SetActive(false);
    _currentRound = 0;
    // The cards are filled at the end of the first frame, then the start animation plays.
    After(0, [this] {
        ServerTeamWarController* c = Wars();
        for (int k = 0; k < kCards; ++k) {
            if (ServerTeamPlayerTemplate* card = Card(true, k))
                card->LoadData(c ? c->GetTeamMemberAtPos(true, k) : nullptr);
            if (ServerTeamPlayerTemplate* card = Card(false, k))
                card->LoadData(c ? c->GetTeamMemberAtPos(false, k) : nullptr);
        }
        Text(labelBattleStart.get(), Language::GetLanguageById(WordStart));
        if (animB)
            animB->enabled(true);
        Stat(1);
    });
}

// Due times are absolute on the frame clock, and Update runs what is due. Waits of different
// lengths may be queued together.
void ServerTeamBattleView::After(double seconds, std::function<void()> action) {
    m_pending.push_back({Engine::Time::time() + seconds, std::move(action)});
}

void ServerTeamBattleView::Update() {
    const double now = Engine::Time::time();
    for (size_t k = 0; k < m_pending.size();) {
        if (m_pending[k].due > now) {
            ++k;
            continue;
        }
        // The action is moved out and its entry erased before it runs, because it may call After
        // and so reallocate the queue. The index is not raised, as the next entry has slid into
        // this place.
        std::function<void()> action = std::move(m_pending[k].action);
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(k));
        action();  // may add more; they wait for a later frame unless already due
    }
}

ServerTeamPlayerTemplate* ServerTeamBattleView::Card(bool mine, int index) const {
    const auto& list = mine ? myTeamMembers : oppTeamMembers;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get()
                                                                  : nullptr;
}

// Returns a reference, so a static empty string stands in when the label is missing.
const std::string& ServerTeamBattleView::RoundText() const {
    static const std::string none;
    return lbTween4 ? lbTween4->text() : none;
}

void ServerTeamBattleView::AnimBattleStartEndCallback() {
    Stat(0);
    for (bool mine : {true, false})
        if (ServerTeamFighterSubNode* f = FighterNode(mine))
            f->gameObject()->SetActive(true);
    RoundStartProc();
}

// Begins the duel at _currentRound, or ends the replay after a short wait if there is no such turn
// or a fighter node is missing. The order matters: the turn is selected first, then counters are
// reset and both fighters loaded, and only then may they enter, since TryPlayerEnter can report
// back immediately.
void ServerTeamBattleView::RoundStartProc() {
    ServerTeamWarController* c = Wars();
    if (c)
        c->SetTurnDetailByRound(_currentRound);
    const Model::ServerTeamTurnInfo* turn = c ? c->CurrentTurnInfo() : nullptr;
    ServerTeamFighterSubNode* mine = FighterNode(true);
    ServerTeamFighterSubNode* theirs = FighterNode(false);
    if (!turn || !mine || !theirs) {
        After(0.8, [this] { EndBattleProc(); });
        return;
    }
    _bothEntered = _bothHpBarDecreased = _startedDieHintEffect = 0;
    _startedDuelEffect = false;
    _myFighterInfo = c->GetTeamMemberAtPos(true, turn->myTeamFighterPos);
    _oppFighterInfo = c->GetTeamMemberAtPos(false, turn->oppTeamFighterPos);
    Text(lbTween4.get(), "");
    mine->InitTurnInfo(_currentRound);
    theirs->InitTurnInfo(_currentRound);
    const Model::ServerTeamTurnInfo* prev = c->PrevTurnInfo(_currentRound);
    // The fighter who left without falling is the previous one: its own card gets the mark.
    if (prev && c->IsAutoLeft(true, _currentRound)) {
        // The streak belonged to the fighter who left, so the replacement starts from zero.
        _myTeamCombo = 0;
        if (ServerTeamPlayerTemplate* card = Card(true, prev->myTeamFighterPos))
            card->SetLeft(true, ServerTeamPlayerTemplate::LeftMvp);
    }
    if (prev && c->IsAutoLeft(false, _currentRound)) {
        _oppTeamCombo = 0;
        if (ServerTeamPlayerTemplate* card = Card(false, prev->oppTeamFighterPos))
            card->SetLeft(true, ServerTeamPlayerTemplate::LeftMvp);
    }
    // Kept for HpBarDecreased, which marks the card of a fighter that falls in this duel.
    _myTeamCurPos = turn->myTeamFighterPos;
    _oppTeamCurPos = turn->oppTeamFighterPos;
    mine->TryPlayerEnter();
    theirs->TryPlayerEnter();
}

// Waits for both sides, in whichever order they report, then starts both duel clips together. The
// count is cleared first so the next round begins at zero.
void ServerTeamBattleView::FighterEntered() {
    if (++_bothEntered < 2)
        return;
    _bothEntered = 0;
    for (bool side : {true, false})
        if (ServerTeamFighterSubNode* f = FighterNode(side))
            f->PlayerDuel(f->Dead());
}

// Both fighters' clips raise this event; only the first one in a round starts the effect and the
// sound.
void ServerTeamBattleView::PlayDuelEffect() {
    if (_startedDuelEffect)
        return;
    _startedDuelEffect = true;
    if (duelEffectNode)
        duelEffectNode->SetActive(false);
    Stat(2);
    UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIServerTeamBattle, gameObject());
}

void ServerTeamBattleView::FighterDueled() {
    Stat(0);
}

// Once both bars are down, each loser's card is marked and its fall begins, while a survivor
// counts as done right away. With one loser, the count is 1 after this loop and reaches 2 when the
// fall clip ends; with two survivors it reaches 2 inside the loop.
void ServerTeamBattleView::HpBarDecreased() {
    if (++_bothHpBarDecreased < 2)
        return;
    _bothHpBarDecreased = 0;
    for (bool side : {true, false}) {
        ServerTeamFighterSubNode* f = FighterNode(side);
        if (f && f->Dead()) {
            if (ServerTeamPlayerTemplate* card = Card(side, side ? _myTeamCurPos : _oppTeamCurPos))
                card->SetLeft(true, ServerTeamPlayerTemplate::LeftLost);
            f->PlayerDie();
        } else {
            FighterDone();
        }
    }
}

void ServerTeamBattleView::FighterDone() {
    if (++_startedDieHintEffect < 2)
        return;
    _startedDieHintEffect = 0;
    After(0.5, [this] { RoundResult(); });
}

// Counts the streaks and shows the result. A win raises the winner's streak and clears the
// loser's; a double fall clears both. Two wins in a row by my side give streaks 1 and 2, so words
// 14833101 and 14833102.
void ServerTeamBattleView::RoundResult() {
    ServerTeamFighterSubNode* mineNode = FighterNode(true);
    ServerTeamFighterSubNode* theirsNode = FighterNode(false);
    const Model::ServerTeamMemberBattleInfo* mine = _myFighterInfo;
    const Model::ServerTeamMemberBattleInfo* theirs = _oppFighterInfo;
    const bool myFall = mineNode && mineNode->Dead(), theirFall = theirsNode && theirsNode->Dead();
    // With nobody fallen there is no text and no closing clip, so the next round starts directly
    // and the streaks stay as they are.
    if (!myFall && !theirFall) {
        Text(lbTween4.get(), "");
        ++_currentRound;
        RoundStartProc();
        return;
    }
    std::string text;
    if (myFall && theirFall) {
        _myTeamCombo = _oppTeamCombo = 0;
        if (mine && theirs)
            text = ShowRoundResultWord(0, *mine, *theirs);
    } else if (myFall) {
        ++_oppTeamCombo;
        _myTeamCombo = 0;
        if (mine && theirs)
            text = ShowRoundResultWord(_oppTeamCombo, *theirs, *mine);
    } else {
        ++_myTeamCombo;
        _oppTeamCombo = 0;
        if (mine && theirs)
            text = ShowRoundResultWord(_myTeamCombo, *mine, *theirs);
    }
    Text(lbTween4.get(), text);
    roundTexts.push_back(text);
    // The round's closing clip; its end event raises the index and starts the next round.
    Stat(3);
}

void ServerTeamBattleView::AnimRoundEndCallback() {
    Stat(0);
    ++_currentRound;
    RoundStartProc();
}

// Runs its body once, however often it is queued. The controller is told last, after music and
// animator have been dealt with.
void ServerTeamBattleView::EndBattleProc() {
    if (m_ended)
        return;
    m_ended = true;
    UI::SoundMgr::PlayBG(Game::GameData::GetGameData().soundBgHome, true);
    if (animB)
        animB->enabled(false);
    // The index is zero-based and points at the turn that was not played, so it equals the number
    // of duels shown.
    MDebug::Log("team war: replay of " + std::to_string(_currentRound) + " duels ended");
    if (ServerTeamWarController* c = Wars())
        c->DoEndBattleProc();
}

}  // namespace Zel::ServerTeamWar::View
